// Asks for the store's review prompt on the menu: once something has been cooked, at most once a run, until one
// prompt has been launched.
#pragma once

#include "engine/prelude.h"

class SimmoraReview : public Component {
 public:
  static constexpr std::string_view PlayedKey = "Simmora.PlayedOnce.v1";
  static constexpr std::string_view CompletedKey = "Simmora.ReviewFlowCompleted.v1";

  static void ResetState();
  static void Bootstrap();

  /// Whether a request is under way. Not the component's own state.
  static bool IsRunning();
  static void MarkCompleted();
  void TryRequest();

 private:
  void SceneLoaded(const engine::SceneInfo& scene);
  Routine Request();

  RoutineHandle running;
  bool attempted = false;
};
