// Cues show a child who cannot read what to do next. The automatic players follow them too.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/prelude.h"

class RubCue;
class TapCount;

/// Marks a hint hand, an arrow or a button that asks to be pressed. Its object's position is the point that it shows.
class Cue : public Component {
 public:
  static void Describe(Schema<Cue>& schema);

  /// The cues that are on screen now.
  static List<Ref<Cue>> Showing();
  bool IsShowing() const;

  /// The drag that it shows; nothing for one that asks for a tap.
  std::optional<engine::Tween::Route> Route() const;
  /// How many taps it shows are still wanted, or strokes for a drag that must be done several times: the count of its
  /// own `taps`, else that of a row inside the thing that its drag takes. A cue that shows no count asks for one.
  int TapsShown() const;

  /// What cues keep clear of, beside whatever takes input: the pan on the hob, which is tapped when an arrow lies on
  /// it.
  static constexpr std::string_view kKeepClear = "KeepClear";

 private:
  friend class CueReminder;
  struct Enabled : RunState<Enabled> {
    std::vector<Cue*> cues;
    /// Cues hidden since the reminder last looked, oldest first, each with the drag that it showed. A hand may come
    /// and go between two looks: offered after the reminder looked in one frame, hidden by a drag that a finger
    /// already down begins in the next. Kept only while a reminder looks.
    struct Hidden {
      Ref<Cue> cue;
      std::optional<engine::Tween::Route> route;
    };
    std::vector<Hidden> hidden;
    bool watched = false;
  };
  /// One of the ways in which it may be drawn.
  struct Pose {
    float turn = 0;
    bool mirrored = false;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override { Slide(); }
  void OnLateFrame() override;
  void OnDisabled() override;
  void Slide();
  /// Whether it would be seen if it were running.
  bool Visible() const;

  std::vector<Pose> Poses() const;
  void Apply(const Pose& pose);
  /// Takes the pose whose body covers least of what it should not: along the route for a hand that moves.
  void Choose();

  /// For a step without a controller: while it is shown, the hand slides between these by itself.
  ObjectRef from;
  List<ObjectRef> to;  ///< Of several places it takes the first that is active, each time that it is shown.
  /// For a cue of a panel that leaves the step as it was, such as a photo's: the drag before it is still reminded of.
  bool aside = false;
  /// The part of its picture that hides what lies beneath it. With it, the cue takes of its `turns` (degrees from the
  /// turn that the scene gave it, best first; each also mirrored with `mirrors`) the one whose body covers least of
  /// the other things that take input, of what is tagged KeepClear and of what lies off the screen.
  ObjectRef body;
  List<float> turns;
  bool mirrors = false;
  /// Drawn at its own size and upright on the stage whatever its parents' scale and turn, as a hand is.
  bool steady = false;
  /// Shows how many taps are still wanted.
  Ref<TapCount> taps;

  Vec3 sceneRotation{0}, sceneScale{1};
  Pose pose;
  bool chosen = false;
  Vec3 chosenAt{0};
  std::optional<engine::Tween::Route> chosenFor;
  Vec3 slidFrom{0};
  /// The drag that it showed at the end of its last frame: hiding it may stop its tween first.
  std::optional<engine::Tween::Route> routeShown;
};

/// A row of pips beside a thing to be tapped several times: one for each tap still wanted, and each tap pops one.
class TapCount : public Component {
 public:
  static void Describe(Schema<TapCount>& schema);

  int Left() const { return left; }
  /// Pops one pip.
  void Tap();
  /// Shows them all again, for the next thing of the same kind. Showing the row again does the same, unless it keeps.
  void Reset();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Pop(const ObjectRef& dot);

  int count = 3;
  /// Filled when first shown, it keeps its count while hidden: the row of a tool that leaves its place for each
  /// stroke.
  bool keep = false;
  bool filled = false;
  SpriteRef pip;
  float spacing = 44;
  int perRow = 10;  ///< Further ones make rows below.

  int left = 0;
  List<ObjectRef> pips;
};

/// Steps hide their hand when a drag begins, and do not bring it back when that drag fails. So when the child has
/// paused, no cue shows and the thing can still be dragged, this shows the last drag again with a hand of its own.
class CueReminder : public Component {
 public:
  static void Describe(Schema<CueReminder>& schema);

  /// For a step that is over although its thing can still be dragged.
  void Forget();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  /// Takes in one cue of a step that it saw.
  void See(const Cue& cue, const std::optional<engine::Tween::Route>& route, bool& seenInStep);
  void Remind();

  ObjectRef hand;
  float delay = 1.5F;

  std::optional<engine::Tween::Route> lastRoute;
  Ref<RubCue> lastRubbing;  ///< Shown again as it was, rather than as a slide.
  ObjectRef lastDragged;    ///< The first thing dragged since the last cue went.
  float idle = 0;
};
