// One start-up of the ad network: request configuration, consent, then initialisation under a watchdog.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace ZelvoSDK::Ads {

/// Subscribe, then call Init: one of the two events follows, unless consent never answers. Keep the object until then;
/// destroying it, also from one of its events, drops whatever is still under way.
class GoogleAdmobMediation : public engine::Referent {
 public:
  using Hook = std::function<void(std::function<void()> proceed)>;

  engine::Event<> onInitDone;
  engine::Event<const std::string&> onInitFailed;

  /// `beforeInitialize` runs after consent and decides when to proceed.
  void Init(Hook beforeInitialize = {});

  /// Whether any start-up of this run has succeeded.
  static bool IsInitialized();
  static void Reset();

 private:
  void OnConsent(const std::string& reason, const Hook& beforeInitialize);
  void BeginAttempt();
  void Watchdog(int token);
  void Succeeded(int token);
  void Failed(int token, const std::string& reason);
  void GiveUp(const std::string& reason);
  bool IsCurrent(int token) const { return !finished && token == generation; }

  int attempt = 0;
  int generation = 0;
  bool finished = false;
};

}  // namespace ZelvoSDK::Ads
