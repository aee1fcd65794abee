/*
 * Each late frame asks Current for a route, from the guide's tween or from the two fixed places.
 * One that differs from `following` starts a new run: Survey finds the middle of the work that is
 * left, and the bar is placed if the route is rubbed. `elapsed` then takes the hand through hold,
 * lead and strokes, and the survey is repeated for the next run. An empty `following` means that
 * nothing is shown; `last` outlives it, so that Replay can set the guide sliding again.
 */
#include "game/kit/rub_cue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/screen.h"
#include "game/kit/extension_methods.h"

namespace {

/// How near two places must be to be taken as the same, in world units.
constexpr float kSamePlace = 0.05F;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// The tolerance lets a guide that starts the same slide again, a hair off, go on with the present
// run.
bool SameRoute(const engine::Tween::Route& a, const engine::Tween::Route& b) {
  return engine::Distance2D(a.from, b.from) < kSamePlace && engine::Distance2D(a.to, b.to) < kSamePlace;
}

}  // namespace

void RubCue::Describe(Schema<RubCue>& schema) {
  schema
      .Optional(MEMBER(guide), MEMBER(from), MEMBER(to), MEMBER(tool), MEMBER(motion), MEMBER(size), MEMBER(strokes),
                MEMBER(sweeps), MEMBER(over), MEMBER(fills), MEMBER(hold), MEMBER(lead), MEMBER(rub), MEMBER(bar),
                MEMBER(barAt))
      .Check([](const RubCue& self) -> std::string {
        // Equal means that both or neither are given, so just one of the two ways must be
        // complete.
        if (!self.guide == !(self.from && self.to)) return "it needs either a 'guide' or both 'from' and 'to'";
        // OnLateFrame divides by `lead` and `rub`, so neither may be 0.
        if (self.hold < 0 || self.lead <= 0 || self.rub <= 0)
          return "'lead' and 'rub' must be above 0, 'hold' not below";
        return self.strokes < 1 || self.sweeps < 0 ? "'strokes' must be at least 1, 'sweeps' not below 0" : "";
      });
}

std::optional<engine::Tween::Route> RubCue::Route() const {
  // A plain slide is handed on as it is; a rubbed route ends at the surveyed middle instead of the
  // guide's end.
  if (!following || !Rubs(*following)) return following;
  return engine::Tween::Route{following->from, centre, true};
}

void RubCue::OnLateFrame() {
  const auto route = Current();
  if (!route) {
    following.reset();
    return Show(false);
  }
  if (!following || !SameRoute(*following, *route)) {
    following = last = route;
    elapsed = 0;
    Survey(*route);
    if (Rubs(*route)) PlaceBar();
  } else if ((elapsed += Time::Delta()) >= RunSeconds()) {
    // A new run starts from the tool again, over what is left by then.
    elapsed = 0;
    Survey(*route);
  }
  Show(true);

  if (!Rubs(*route)) return Owner()->SetPosition(guide->Position());
  const auto toWorld = [](Vec2 stage) { return Vec3(stage / engine::kStageUnitsPerWorldUnit, 0); };
  Vec3 place;
  // With the defaults the lead lasts until 0.8 seconds and the strokes until 3; at 1.9 their share
  // is 1.1 / 2.2, or 0.5. During a hold `leading` is negative, and the max below keeps the hand on
  // the tool.
  if (const float leading = elapsed - hold; leading < lead) {
    // Leads to where the first stroke begins, so that the hand does not jump there: for a round
    // motion that is size.y above the centre.
    const Vec3 start = centre + toWorld(StrokeAt(0));
    place = route->from + (start - route->from) * engine::Evaluate(engine::Ease::Smooth, std::max(leading, 0.F) / lead);
  } else {
    place = centre + toWorld(StrokeAt((leading - lead) / rub));
  }
  place.z = route->from.z;
  Owner()->SetPosition(place);
}

void RubCue::OnDisabled() { following.reset(); }

std::optional<engine::Tween::Route> RubCue::Current() const {
  if (!guide) return engine::Tween::Route{from->Position(), to->Position(), true};
  return guide->IsActiveInHierarchy() ? engine::Tween::RouteOf(guide) : std::nullopt;
}

void RubCue::Replay() {
  if (!guide) {
    Owner()->SetActive(true);
    return ExtensionMethods::setAlpha(Owner(), 1);
  }
  // Before a first run there is nothing to repeat, and while `following` is set the cue is already
  // showing.
  if (!last || following) return;
  guide->SetActive(true);
  guide->SetPosition(last->from);
  engine::Tween::Move(guide, last->to, 1).Eased(engine::Ease::Linear).Looped(engine::Loop::Restart);
}

bool RubCue::Rubs(const engine::Tween::Route& route) const {
  return !tool || engine::Distance2D(tool->Position(), route.from) < kSamePlace;
}

bool RubCue::NeedsWork(const ObjectRef& place) const {
  const float alpha = ExtensionMethods::getAlpha(place);
  return fills ? alpha < 1 : alpha > 0;
}

void RubCue::Survey(const engine::Tween::Route& route) {
  Vec3 least{}, most{};
  bool any = false;
  for (const ObjectRef& place : over) {
    if (!place || !place->IsActiveInHierarchy() || !NeedsWork(place)) continue;
    const Vec3 at = place->Position();
    // The first place sets both corners; starting from zeros would stretch the box to the world's
    // origin.
    if (!any) least = most = at;
    for (int axis = 0; axis < 3; ++axis) {
      least[axis] = std::min(least[axis], at[axis]);
      most[axis] = std::max(most[axis], at[axis]);
    }
    any = true;
  }
  // The middle of the box, not the average: places at x 0, 1 and 4 give centre 2 and spread 2.
  // With no work left it is the route's end, without spread.
  centre = any ? (least + most) / 2.F : route.to;
  spread = any ? (most - least) / 2.F : Vec3{};
}

// Whole numbers of strokes and sweeps bring the hand back at share 1 to where it was at 0. With 5
// strokes, share 0.05 is a quarter turn, so a default stroke is then 60 units to the right of its
// sweep.
Vec2 RubCue::StrokeAt(float share) const {
  const float phase = kTurn * static_cast<float>(strokes) * share;
  // Slow sweeps out and back take the strokes over all the places that are left.
  const Vec2 sweep =
      Vec2(spread) * engine::kStageUnitsPerWorldUnit * std::sin(kTurn * static_cast<float>(sweeps) * share);
  if (motion == Motion::Round) return sweep + Vec2{size.x * std::sin(phase), size.y * std::cos(phase)};
  return sweep + size * std::sin(phase);
}

void RubCue::PlaceBar() const {
  if (!bar) return;
  // From the offer, so that the child sees what there is to do. Clear of the top bar and of the band at the bottom, and
  // whole on the stage.
  constexpr Vec2 kLeast{-420, -240}, kMost{420, 200};
  Vec2 at = Vec2(centre) * engine::kStageUnitsPerWorldUnit + barAt;
  // With the default `barAt`, work at stage y -200 asks for -350 and gets -240.
  at = {std::clamp(at.x, kLeast.x, kMost.x), std::clamp(at.y, kLeast.y, kMost.y)};
  bar->SetPosition(Vec3(at / engine::kStageUnitsPerWorldUnit, bar->Position().z));
  bar->SetActive(true);
}

void RubCue::Show(bool shown) {
  // Without a guide, whatever shows the hand hides it too.
  if (guide) ExtensionMethods::setAlpha(Owner(), shown ? 1 : 0);
}
