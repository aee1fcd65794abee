// Cues show a child who cannot read what to do next. The automatic players follow them too.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/prelude.h"

/// Marks a hint hand, an arrow or a button that asks to be pressed. Its object's position is the point that it shows.
class Cue : public Component {
 public:
  static void Describe(Schema<Cue>& schema);

  /// The cues that are on screen now.
  static List<Ref<Cue>> Showing();
  bool IsShowing() const;

  /// The drag that it shows; nothing for one that asks for a tap.
  std::optional<engine::Tween::Route> Route() const { return engine::Tween::RouteOf(Owner()); }
  /// How many taps it shows are still wanted; a cue that shows no count asks for one.
  int TapsShown() const { return 1; }

 private:
  friend class CueReminder;
  struct Enabled : RunState<Enabled> {
    std::vector<Cue*> cues;
  };

  void OnEnabled() override;
  void OnFirstFrame() override { Slide(); }
  void OnDisabled() override;
  void Slide();

  /// For a step without a controller: while it is shown, the hand slides between these by itself.
  ObjectRef from;
  List<ObjectRef> to;  ///< Of several places it takes the first that is active, each time that it is shown.
  /// For a cue of a panel that leaves the step as it was, such as a photo's: the drag before it is still reminded of.
  bool aside = false;
};

/// Steps hide their hand when a drag begins, and do not bring it back when that drag fails. So when the child has
/// paused, no cue shows and the thing can still be dragged, this shows the last drag again with a hand of its own.
class CueReminder : public Component {
 public:
  static void Describe(Schema<CueReminder>& schema);

  /// For a step that is over although its thing can still be dragged.
  void Forget();

 private:
  void OnFrame() override;
  void Remind();

  ObjectRef hand;
  float delay = 1.5F;

  std::optional<engine::Tween::Route> lastRoute;
  ObjectRef lastDragged;
  float idle = 0;
};
