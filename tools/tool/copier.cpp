#include "tools/tool/copier.h"

#include <fmt/ranges.h>
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <span>

#include "engine/input/handlers.h"
#include "game/kit/cues.h"

namespace tool {
namespace {

/// Long enough for a loop that acts out a few seconds of rubbing to be seen from its start to its end.
constexpr double kLongestWatch = 15;  // seconds
/// So long within a small box after it moved, a cue rests: its run ends there, and the next begins.
constexpr double kRestSeconds = 0.4;
/// So long within a small box, a cue stands, and asks for a tap.
constexpr double kStandSeconds = 1;
/// An arrow's or a pulsing button's object may sway a little while it points.
constexpr float kStandReach = 12;
/// A move of this many units in one frame, and several times the fastest of its run before, is a jump back.
constexpr float kLeastJump = 40, kJumpOverPace = 3;
/// A motion that comes back by itself must first have gone this far from where it was first seen.
constexpr float kRoundTrip = 30;

/// So long without a cue, the game is at work, and the steps shown before are over. A reminder comes sooner.
constexpr double kAtWork = 2.5;
/// A gesture that starts so near one copied before, on the same things, shows the same step.
constexpr float kSamePlace = 30;
/// Copies of a step, unless its cue shows a count of taps or strokes.
constexpr int kCopies = 3;
/// After so many copies, or twice its count, a step is not finished by copying at all.
constexpr int kHopeless = 30;

std::optional<Vec2> Where(const ObjectRef& cue, int visit, const Trial& trial) {
  if (!cue || trial.Visits() != visit || !cue->IsActive()) return {};
  const Ref<Cue> shown = cue->Get<Cue>();
  if (!shown || !shown->IsShowing()) return {};
  return ToStage(cue->Position());
}

engine::Rect Box(std::span<const Vec2> points) {
  Vec2 least = points.front(), most = points.front();
  for (const Vec2& point : points) std::tie(least, most) = std::pair(glm::min(least, point), glm::max(most, point));
  return engine::Rect::Between(least, most);
}

float Extent(std::span<const Vec2> points) {
  const Vec2 size = Box(points).Size();
  return std::max(size.x, size.y);
}

/// How many of the points make the first round of a motion that never jumps: until it is back where it was first
/// seen, going the same way. All of them when it never comes back.
size_t FirstRound(const std::vector<Vec2>& seen) {
  if (seen.size() < 3) return seen.size();
  const Vec2 first = seen[0], firstStep = seen[1] - first;
  bool wentAway = false;
  for (size_t end = 2; end < seen.size(); ++end) {
    const Vec2 step = seen[end] - seen[end - 1];
    wentAway = wentAway || engine::Distance2D(seen[end], first) > kRoundTrip;
    const bool isBack = engine::Distance2D(seen[end], first) <= std::max(2.F, glm::length(step));
    // One that was first seen at rest, at the end of a stroke, is back once it is there again.
    const bool sameWay = glm::length(firstStep) < 1 || glm::dot(firstStep, step) > 0;
    if (wentAway && isBack && sameWay) return end + 1;
  }
  return seen.size();
}

bool TakesDrag(Vec2 point) {
  for (ObjectRef hit = engine::Input::ObjectAt(ToPixel(point)); hit; hit = hit->Parent()) {
    if (hit->Get<engine::DragHandler>()) return true;
  }
  return false;
}

/// The same for the same thing, even where things share a name; empty for nothing. Addresses differ from run to run,
/// so they tell things apart and are never shown.
std::string ThingAt(Vec2 point) {
  const ObjectRef hit = engine::Input::ObjectAt(ToPixel(point));
  return hit ? fmt::format("{}", fmt::ptr(hit.Get())) : "";
}

std::string ThingsUnder(const Gesture& gesture) {
  return ThingAt(gesture.path.front()) + (gesture.IsTap() ? "" : " " + ThingAt(gesture.path.back()));
}

std::string On(Vec2 point) {
  const ObjectRef hit = engine::Input::ObjectAt(ToPixel(point));
  return hit ? fmt::format("'{}'", hit->Path()) : "nothing";
}

std::string At(Vec2 point) { return fmt::format("({:.0f}, {:.0f}) on {}", point.x, point.y, On(point)); }

/// What a child sees the gesture ask for.
std::string Describe(const Gesture& gesture) {
  const std::vector<Vec2>& path = gesture.path;
  if (gesture.IsTap()) return "tap at " + At(path.front());
  return fmt::format("slide of {} frames from {} to {}", path.size(), At(path.front()), At(path.back()));
}

}  // namespace

std::optional<Gesture> Watch(Trial& trial, const ObjectRef& cue) {
  const int visit = trial.Visits();
  const auto frames = [](double seconds) { return static_cast<size_t>(std::lround(seconds * Time::kStepsPerSecond)); };
  const size_t restFrames = frames(kRestSeconds), standFrames = frames(kStandSeconds);
  std::optional<Vec2> at = Where(cue, visit, trial);
  if (!at) return {};
  std::vector<Vec2> run{*at};  // Since the watch began, or since the run began.
  enum class Began { Unseen, AtJump, AtRest } began = Began::Unseen;
  float fastest = 0;
  // A jump back is only told from a hand that sets off fast, as an eased one does, by the slower step after it.
  std::optional<std::pair<Vec2, float>> leap;
  for (size_t left = frames(kLongestWatch); left > 0; --left) {
    trial.Step();
    if (!(at = Where(cue, visit, trial))) return {};
    const float step = engine::Distance2D(leap ? leap->first : run.back(), *at);
    if (leap && step < leap->second / kJumpOverPace) {
      if (began != Began::Unseen && Extent(run) > kStandReach) return Gesture{std::move(run)};
      std::tie(began, run, fastest) = std::tuple(Began::AtJump, std::vector{leap->first}, 0.F);
    } else if (leap) {
      run.push_back(leap->first);
      fastest = std::max(fastest, leap->second);
    }
    leap.reset();
    if (step > std::max(kLeastJump, kJumpOverPace * fastest)) {
      leap.emplace(*at, step);
      continue;
    }
    const bool moved = Extent(run) > kStandReach;
    run.push_back(*at);
    fastest = std::max(fastest, step);

    const bool rests = run.size() >= restFrames && Extent(std::span(run).last(restFrames)) <= kStandReach;
    if (rests && Extent(std::span(run).first(run.size() - restFrames + 1)) > kStandReach) {
      // A rest after a motion ends a run, and the next begins from it. A run that began on nothing to drag was a
      // glide to the place where the cue now asks for a tap.
      std::vector<Vec2> rest(run.end() - static_cast<std::ptrdiff_t>(restFrames), run.end());
      if (began != Began::Unseen) {
        run.resize(run.size() - restFrames + 1);
        if (TakesDrag(run.front())) return Gesture{std::move(run)};
      }
      std::tie(began, run, fastest) = std::tuple(Began::AtRest, std::move(rest), 0.F);
      continue;
    }
    if (rests && began == Began::Unseen) began = Began::AtRest;
    // A run may pause where it begins after a jump, so a stand there has to be longer.
    if (!moved && run.size() >= (began == Began::AtJump ? 2 : 1) * standFrames) return Gesture{{Box(run).Centre()}};
  }
  // Only a cue that never jumped nor rested is taken to go round by itself: one that rubs back and forth within its
  // run passes the same point the same way several times before its run ends.
  if (began == Began::Unseen) run.resize(FirstRound(run));
  return Gesture{std::move(run)};
}

void Copier::Notice(const Sight& sight) {
  if (sight.hints.empty()) return;
  if (trial.Seconds() > lastCued + kAtWork) EndSteps();
  lastCued = trial.Seconds();
}

void Copier::Copy(const Hint& hint) {
  if (visit != trial.Visits()) Judge();
  visit = trial.Visits();
  scene = Scenes::Active().name;
  const std::optional<Gesture> gesture = Watch(trial, hint.cue);
  lastCued = trial.Seconds();
  if (!gesture) return;

  // A cue shows one step at a time: once it shows another, the one that it showed before is over.
  const std::string cue = hint.cue->Path();
  const std::string things = ThingsUnder(*gesture);
  EndSteps([&](const Step& step) { return step.cue == cue && !Shows(step, things, *gesture); });
  Step& step = StepOf(*gesture, things, *hint.cue->Get<Cue>());
  step.cue = cue;
  step.shown = Describe(*gesture);
  if (step.copies == std::max(kHopeless, 2 * step.limit)) {
    const std::string hopeless =
        fmt::format("{} is not done after {} copies of its {}", Name(step), step.copies, step.shown);
    steps.erase(steps.begin() + (&step - steps.data()));  // Said once.
    throw Failure(hopeless, scene);
  }
  ++step.copies;
  if (gesture->IsTap()) {
    finger.Tap(gesture->path.front());
  } else {
    finger.Trace(gesture->path);
  }
  lastCued = trial.Seconds();
}

/// The same things under the ends, and the same start and end: cuts of one board along other lines are other steps,
/// and so is a cut that a knife from the same rest makes at the next place shown.
bool Copier::Shows(const Step& step, const std::string& things, const Gesture& gesture) {
  return step.things == things && engine::Distance2D(step.start, gesture.path.front()) < kSamePlace &&
         engine::Distance2D(step.end, gesture.path.back()) < kSamePlace;
}

Copier::Step& Copier::StepOf(const Gesture& gesture, const std::string& things, const Cue& cue) {
  const auto known = std::ranges::find_if(steps, [&](const Step& step) { return Shows(step, things, gesture); });
  if (known != steps.end()) return *known;
  const int taps = cue.TapsShown();
  return steps.emplace_back(Step{
      .things = things, .start = gesture.path.front(), .end = gesture.path.back(), .limit = taps > 1 ? taps : kCopies});
}

void Copier::EndSteps(const std::function<bool(const Step&)>& which) {
  for (const Step& step : steps) {
    if (!which(step) || step.copies <= step.limit) continue;
    overdone.push_back(
        fmt::format("{} took {} copies of its {}, more than {}", Name(step), step.copies, step.shown, step.limit));
  }
  std::erase_if(steps, which);
}

void Copier::Judge() {
  if (const std::string found = Overdone(); !found.empty()) throw Failure(found, scene);
}

std::string Copier::Overdone() {
  EndSteps();
  return fmt::format("{}", fmt::join(std::exchange(overdone, {}), "; "));
}

std::string Copier::Name(const Step& step) { return fmt::format("the step of the cue '{}'", step.cue); }

}  // namespace tool
