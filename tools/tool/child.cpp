#include "tools/tool/child.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/ui/scroll_view.h"
#include "game/kit/cues.h"
#include "platform/local/ads/local_ads.h"
#include "tools/tool/catalogue.h"

namespace tool {
namespace {

using platform::local::LocalAds;

// In seconds.
constexpr double kGlance = 0.25;
constexpr double kLongestWithoutCue = 8;
/// With nothing to touch. The splash waits 30 s for an ad that is asked to show and never answers.
constexpr double kLongestShow = 40;
constexpr double kLongestScene = 300;

/// A scene that offers this many things beside its cue is one for decorating.
constexpr int kLeastOffer = 3;
constexpr int kChoices = 9;
/// What can only be dragged, and lies this close to the dish's middle, is on the dish already.
constexpr float kDishRadius = 260;

}  // namespace

void Child::Act() {
  if (MeetNewScene()) return;
  const Sight sight = Sight::Now();
  if (sight.dismissal) return Dismiss(*sight.dismissal);
  if (LocalAds::ShowingFullScreen() > 0) return trial.Wait(kGlance);
  if (manner.copies) copier.Notice(sight);
  if (sight.hints.empty()) return WaitForCue(sight);

  here.uncued = here.unheeded = 0;
  if (random.Chance(manner.clumsy)) return Fumble(sight);
  Follow(LeastFollowed(sight.hints), sight);
}

void Child::FinishScene() {
  try {
    PlayUntilSceneChanges([this] { Act(); });
  } catch (const Failure& failure) {
    // A dead end after steps that took too many copies is most likely where copying could not go on.
    const std::string copies = copier.Overdone();
    if (copies.empty()) throw;
    throw Failure(fmt::format("{}; {}", failure.what(), copies), failure.scene);
  }
  copier.Judge();
}

void Child::Open(const ObjectRef& card) {
  PlayUntilSceneChanges([&] { Approach(card); });
}

void Child::PlayUntilSceneChanges(const std::function<void()>& act) {
  const double end = trial.Seconds() + kLongestScene;
  for (const int visit = trial.Visits(); trial.Visits() == visit; act()) {
    if (trial.Seconds() < end) continue;
    const auto most = std::ranges::max_element(here.tries, {}, [](const auto& entry) { return entry.second; });
    throw Failure(fmt::format(
        "dead end: {} s of play lead nowhere{}", kLongestScene,
        most == here.tries.end() ? "" : fmt::format("; {} tries at the cue for {}", most->second, most->first)));
  }
}

bool Child::MeetNewScene() {
  if (here.visit == trial.Visits()) return false;
  here = {.visit = trial.Visits()};
  trial.WaitUntil([&] { return here.visit != trial.Visits(); }, 1.3);
  return true;
}

void Child::Dismiss(const Target& button) {
  const bool patient = !random.Chance(manner.clumsy / 2);
  if (patient) trial.WaitUntil([] { return !LocalAds::IsRewardPending(); }, 2 * LocalAds::kRewardSeconds);
  if (!LeadsAway(button.point)) finger.Tap(button.point);
  trial.Wait(2 * kGlance);
}

void Child::WaitForCue(const Sight& sight) {
  // Only at first: later, a lucky touch would hide that a cue is missing.
  const bool impatient = here.uncued == 0 && random.Chance(manner.clumsy);
  here.uncued += kGlance;
  if (!std::ranges::all_of(sight.things, IsInTopBar)) here.unheeded += kGlance;
  if (impatient) return Fumble(sight);

  if (here.unheeded > kLongestWithoutCue) {
    if (!manner.exacting) return LookForWayOut(sight);
    throw Failure(fmt::format("no cue shows for {} s, while '{}' takes input", kLongestWithoutCue,
                              std::ranges::find_if_not(sight.things, IsInTopBar)->object->Path()));
  }
  if (here.uncued > kLongestShow) {
    throw Failure(fmt::format("dead end: no cue and nothing to touch for {} s", kLongestShow));
  }
  trial.Wait(kGlance);
  if (atMoment && here.uncued == 3 * kGlance) atMoment(false);
}

void Child::LookForWayOut(const Sight& sight) {
  // In a recipe, going home would hide a dead end.
  const Target* exit = IsShell(Scenes::Active()) && !sight.exits.empty() ? &AnyOf(sight.exits) : nullptr;
  if (!exit || !IsInTopBar(*exit)) return Explore(sight);
  Deliberately([&] { finger.Tap(exit->point); });
}

void Child::Approach(const ObjectRef& card) {
  if (MeetNewScene()) return;
  const Sight sight = Sight::Now();
  const auto shelf = card->GetInParents<engine::ScrollView>();
  const bool canSwipe = shelf && std::ranges::count(sight.things, shelf->Owner(), &Target::object) > 0;
  if (sight.dismissal || (sight.cards.empty() && !canSwipe)) return Act();

  const auto shown = std::ranges::find(sight.cards, card, &Target::object);
  if (shown != sight.cards.end() && ReachProblem(*shown).empty()) {
    finger.Tap(shown->point);
  } else if (shelf) {
    constexpr Vec2 kLongestSwipe{400, 200};
    const Vec2 middle = ToStage({shelf->Owner()->WorldBounds().Centre(), 0});
    const Vec2 swipe = glm::clamp(middle - ToStage(card->Position()), -kLongestSwipe, kLongestSwipe);
    finger.Drag(middle, middle + swipe);
  }
  trial.WaitUntil([&] { return here.visit != trial.Visits(); }, 1);
}

/// So it takes every way out of a hub in turn. One that points at nothing comes last.
const Hint& Child::LeastFollowed(const std::vector<Hint>& hints) {
  return *std::ranges::min_element(hints, {}, [&](const Hint& hint) {
    constexpr int kHandicap = 3;
    return timesFollowed[hint.key] + (hint.subject ? 0 : kHandicap);
  });
}

/// It looks several times before it fails, because things spring and slide in.
bool Child::IsWithinReach(const Target& target) {
  constexpr int kLooks = 10;
  const std::string problem = manner.exacting ? ReachProblem(target) : "";
  here.looksAtAwkwardThing = problem.empty() ? 0 : here.looksAtAwkwardThing + 1;
  if (here.looksAtAwkwardThing > kLooks) throw Failure(problem);
  return problem.empty();
}

void Child::Follow(const Hint& hint, const Sight& sight) {
  if (hint.subject && !IsWithinReach(*hint.subject)) return trial.Wait(kGlance);
  const bool isButton = hint.subject && hint.subject->handlers.click && !hint.to;
  if (isButton && here.choices[hint.key]++ < kChoices && Choose(sight)) return;
  // It admires its work before it moves on.
  if (isButton && hint.subject->object->Get<Cue>() && here.admired.insert(hint.key).second) return trial.Wait(1.2);

  ++timesFollowed[hint.key];
  const int tries = here.tries[hint.key]++;
  if (hint.to) here.dish = *hint.to;
  // The cue may be early, lie under a pop-up, or mark the place to which something should be brought.
  if (!hint.subject && tries < 4) return trial.Wait(2 * kGlance);
  if (manner.copies) return Deliberately([&] { copier.Copy(hint); });
  if (!hint.subject) return Explore(sight, hint.to.value_or(hint.at));
  if (tries > 8 && random.Chance(0.3F)) return Explore(sight, hint.to.value_or(hint.at));

  const Target& thing = *hint.subject;
  Deliberately([&] {
    if (hint.to && thing.handlers.drag) {
      Carry(thing.point, *hint.to, tries);
    } else if (thing.handlers.drag && !thing.handlers.click) {
      Carry(thing.point, tries % 2 == 0 ? here.dish : thing.point, tries);
    } else {
      finger.Tap(thing.point, tries % 2 == 0 ? 0.05 : std::min(tries, 6));
    }
  });
}

/// A plain drag at first. Where that has not been enough, it scrubs ever more widely and holds before it lets go.
void Child::Carry(Vec2 from, Vec2 to, int tries) {
  finger.Press(from);
  finger.SlideTo(to);
  if (tries % 4 != 0) {
    const Vec2 reach = Vec2{130, 70} * static_cast<float>(tries % 4);
    const double end = trial.Seconds() + std::min(1 + tries, 8);
    do {
      finger.SlideTo(Around(to, reach));
    } while (trial.Seconds() < end && engine::Input::Dragged());
    // A tool's working end may lie beside the finger.
    finger.SlideTo(tries > 4 ? Around(to, {100, 100}) : to);
    trial.WaitUntil([] { return !engine::Input::Dragged(); }, tries % 4 == 2 ? 3 : 0);
  }
  trial.Wait(0.1);
  if (atMoment) atMoment(false);
  finger.Lift();
}

/// Puts something that it has not tried yet on the dish. False when there is no such offer.
bool Child::Choose(const Sight& sight) {
  const std::string scene = Scenes::Active().name;
  if (hubs.contains(scene)) return false;
  std::vector<Target> offer;
  for (const Target& thing : sight.things) {
    const auto isCued = [&](const Hint& hint) {
      return !hint.to && hint.subject && hint.subject->object == thing.object;
    };
    const bool isOnDish = !thing.handlers.click && engine::Distance2D(thing.point, here.dish) < kDishRadius;
    if (!IsInTopBar(thing) && !isOnDish && std::ranges::none_of(sight.hints, isCued)) offer.push_back(thing);
  }
  if (std::ssize(offer) < kLeastOffer) return false;
  std::erase_if(offer, [&](const Target& thing) { return chosen.contains(KeyOf(thing)); });
  if (offer.empty()) return false;

  const Target& thing = AnyOf(offer);
  chosen.insert(KeyOf(thing));
  Deliberately([&] {
    const bool taps = !thing.handlers.drag || (thing.handlers.click && random.Chance(0.7F));
    taps ? finger.Tap(thing.point) : finger.Drag(thing.point, Around(here.dish, {140, 60}));
  });
  if (here.visit != trial.Visits()) hubs.insert(scene);
  return true;
}

void Child::Explore(const Sight& sight, std::optional<Vec2> towards) {
  if (sight.things.empty()) return trial.Wait(kGlance);
  const Target& thing = AnyOf(sight.things);
  Deliberately([&] {
    if (!thing.handlers.drag || (thing.handlers.click && random.Chance(0.5F))) return finger.Tap(thing.point);
    const Vec2 to = random.Chance(0.7F) ? towards.value_or(here.dish) : AnyOf(sight.things).point;
    Carry(thing.point, to, random.Int(0, 4));
  });
}

void Child::Fumble(const Sight& sight) {
  const Vec2 anywhere = Around({0, 0}, View().Size() / 2.F);
  const Vec2 anything = sight.things.empty() ? anywhere : AnyOf(sight.things).point;
  const Hint hint = sight.hints.empty() ? Hint{.at = anything} : AnyOf(sight.hints);
  const Vec2 goal = hint.to.value_or(here.dish);
  const auto tap = [&](Vec2 point) {
    if (!LeadsAway(point)) finger.Tap(point);
  };
  const auto drag = [&](Vec2 from, Vec2 to) {
    if (!LeadsAway(from)) finger.Drag(from, to);
  };

  switch (random.Int(0, 5)) {
    case 0: drag(anything, goal); break;
    case 1: drag(hint.at, anywhere); break;
    case 2: drag(hint.at, engine::Lerp(hint.at, goal, 0.5F)); break;
    case 3:
      tap(anything);
      tap(anything);
      break;
    default: tap(anywhere);
  }
  trial.Wait(random.Float(0.05F, 0.4F));
}

void Child::Deliberately(const std::function<void()>& gesture) {
  const auto hasLeft = [&] { return here.visit != trial.Visits(); };
  if (atMoment) atMoment(true);
  gesture();
  if (!trial.WaitUntil(hasLeft, 0.7) && atMoment) atMoment(false);
}

Vec2 Child::Around(Vec2 centre, Vec2 reach) { return centre + reach * Vec2{random.Float(-1, 1), random.Float(-1, 1)}; }

}  // namespace tool
