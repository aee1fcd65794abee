/*
 * Plays one recipe inside a Trial and reports the outcome as a Verdict. Judge runs Play, which
 * launches the app, plays to the menu, and then repeats rounds of entering the recipe and playing
 * back to the menu until the recipe's scenes have been visited or a Failure is thrown. The child
 * makes the gestures; the album hooks into the child's and the trial's callbacks and is written
 * once Judge has returned.
 */
#include "tools/tool/autoplay.h"

#include <fmt/format.h>
#include <algorithm>

#include "tools/tool/album.h"
#include "tools/tool/catalogue.h"
#include "tools/tool/child.h"

namespace tool {
namespace {

/// Rounds from the menu and back that may show nothing new before the remaining scenes count as out of reach.
/// There are many, because at a hub a clumsy child may take the same wrong way several times.
constexpr int kIdleRounds = 12;
constexpr int kMostVisitsInRound = 100;

class Playthrough {
 public:
  Playthrough(const Game& game, std::string recipe, const AutoplayOptions& options)
      : trial(game),
        recipe(std::move(recipe)),
        options(options),
        child(trial, game.options.seed, {.clumsy = options.clumsy, .copies = options.copies}) {}

  Verdict Run(const Game& game) {
    Verdict verdict = Judge(
        trial, [this] { Play(); }, options.failurePicture);
    verdict.summary = fmt::format("{}/{} scenes, {:.0f} s, {} gestures{}", scenes.size() - Unseen().size(),
                                  scenes.size(), trial.Seconds(), child.Gestures(), hasCard ? "" : ", no card");
    if (album) album->Save(game, options.shots, recipe);
    return verdict;
  }

 private:
  void Play() {
    trial.Launch();
    scenes = ScenesOf(recipe);
    if (!options.shots.empty()) {
      album.emplace(trial, scenes);
      child.atMoment = [this](bool before) { album->AtMoment(before); };
    }
    trial.afterFrame = [this] {
      if (album) album->AfterFrame();
      if (options.afterFrame) options.afterFrame();
    };
    PlayToMenu();
    for (int idleRounds = 0; !Unseen().empty();) {
      const size_t before = Unseen().size();
      Enter();
      PlayToMenu();
      // Idle rounds add up over the whole run: a round that shows a new scene does not set the
      // count back.
      if (Unseen().size() == before && ++idleRounds == kIdleRounds) {
        throw Failure(fmt::format("no way was found to {}", fmt::join(Unseen(), ", ")));
      }
    }
    trial.Wait(2);  // The menu shows the finished dish.
  }

  void Enter() {
    trial.Wait(0.5);
    const List<ObjectRef> cards = Object::FindAllWithTag("Card");
    const auto card = std::ranges::find(cards, recipe, [](const ObjectRef& object) { return object->name; });
    hasCard = card != cards.end();
    if (hasCard) return child.Open(*card);
    // With no card in the menu, the recipe starts at its first scene. The step lets the load take
    // effect; PlayToMenu would return at once if the menu were still the active scene.
    Scenes::Load(FirstSceneOf(recipe));
    trial.Step();
  }

  void PlayToMenu() {
    const int first = trial.Visits();
    while (Scenes::Active().name != kMenuScene) {
      if (trial.Visits() > first + kMostVisitsInRound) throw Failure("dead end: the scenes lead round in a circle");
      child.FinishScene();
    }
  }

  std::vector<std::string> Unseen() const {
    std::vector<std::string> unseen = scenes;
    for (const std::string& scene : trial.Visited()) std::erase(unseen, scene);
    return unseen;
  }

  // Declared first because the child and the album are built on it, so it must exist before them
  // and outlive them.
  Trial trial;
  std::string recipe;
  AutoplayOptions options;
  Child child;
  std::optional<Album> album;
  std::vector<std::string> scenes;
  bool hasCard = true;
};

}  // namespace

Verdict Autoplay(const Game& game, const std::string& recipe, const AutoplayOptions& options) {
  return Playthrough(game, recipe, options).Run(game);
}

}  // namespace tool
