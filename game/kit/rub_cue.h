// A hint hand that acts out rubbing: it leads from the tool to the place and then works there, back and forth or
// round, again and again. Copying one run of it with the finger does the work that the run shows.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/prelude.h"

/// On the object of a `Cue`. A controller slides `guide` from the tool to the place, as it would slide a plain hand;
/// this shows the cue (which starts with `alpha: 0`) while the guide runs and moves it through the gesture itself, so
/// that what the cue object does on screen is the gesture. A route that does not begin at `tool` is shown as a plain
/// slide. Without a guide, it rubs from `from` to `to` whenever its object is shown, as a step's own hand would slide.
class RubCue : public Component {
 public:
  enum class Motion { Stroke, Round };

  static void Describe(Schema<RubCue>& schema);

  /// From the tool to the middle of the work, for players that follow a route rather than the motion.
  std::optional<engine::Tween::Route> Route() const;
  /// Whether it is showing rubbing now, rather than a slide or nothing.
  bool IsRubbing() const { return following && Rubs(*following); }
  /// Shows it again as it last was, for a step that does not show it again by itself after a drag.
  void Replay();
  /// Seconds of one run: the hold, the lead and the rubbing.
  float RunSeconds() const { return hold + lead + rub; }

 private:
  void OnLateFrame() override;
  void OnEnabled() override { following.reset(); }
  void OnDisabled() override;
  std::optional<engine::Tween::Route> Current() const;

  bool Rubs(const engine::Tween::Route& route) const;
  bool NeedsWork(const ObjectRef& place) const;
  /// Where the strokes centre, and how far they spread, over what is left to do.
  void Survey(const engine::Tween::Route& route);
  /// In stage units from `centre`, for a share of the rubbing from 0 to 1.
  Vec2 StrokeAt(float share) const;
  void Show(bool shown);
  void PlaceBar() const;

  ObjectRef guide;
  ObjectRef from, to;  ///< Without a guide.
  ObjectRef tool;      ///< Only routes that begin here are rubbed; none: all.
  Motion motion = Motion::Stroke;
  Vec2 size{60, 0};      ///< Half a stroke, in stage units: a round one's radii.
  int strokes = 5;       ///< Back-and-forths or rounds in each run.
  int sweeps = 1;        ///< Passes out and back over the spread of the places in each run.
  List<ObjectRef> over;  ///< Where there is work; by default the end of the guide's route.
  bool fills = true;     ///< Work is left in a place while it is not opaque; false: while it is not clear.
  float hold = 0;        ///< Seconds on the tool first, as if taking hold of it.
  float lead = 0.8F;     ///< Seconds from the tool to the place.
  float rub = 2.2F;      ///< Seconds of rubbing in each run.
  ObjectRef bar;         ///< The progress, put beside the work when the hand first leads there.
  Vec2 barAt{0, -150};   ///< From the middle of the work, in stage units.

  std::optional<engine::Tween::Route> following, last;
  float elapsed = 0;
  Vec3 centre{}, spread{};  ///< World units; the spread is half the span of the places still to do.
};

ENUM_NAMES(RubCue::Motion, Stroke, Round)
