// A small child at play. It knows no scene and no controller: it sees the cues and what takes input, and has a finger.
#pragma once

#include <map>
#include <set>

#include "engine/core/random.h"
#include "tools/tool/copier.h"
#include "tools/tool/finger.h"
#include "tools/tool/sight.h"

namespace tool {

class Child {
 public:
  struct Manner {
    float clumsy = 0;  ///< The share of its gestures that are random.
    /// Whether it fails where a cue is missing or a thing is hard to touch. If not, it tries what there is, and
    /// goes home from a screen of the shell that shows no cue.
    bool exacting = true;
    /// Whether it copies only what each cue's object does, and fails a step that needs more copies than it shows.
    /// Then it is never clumsy.
    bool copies = false;
  };

  Child(Trial& trial, uint64_t seed, Manner manner) : trial(trial), random(seed), manner(manner) {
    if (manner.copies) this->manner.clumsy = 0;
  }

  /// Makes one gesture, or waits a moment. Throws a Failure when the game has left it stranded.
  void Act();
  /// Acts until another scene opens. Throws a Failure at a dead end.
  void FinishScene();
  /// On the menu: swipes to the card and taps it, until another scene opens.
  void Open(const ObjectRef& card);

  int Gestures() const { return finger.Gestures(); }

  /// Called before each gesture that it means, and while that takes effect: the moments worth a picture.
  std::function<void(bool before)> atMoment;

 private:
  void PlayUntilSceneChanges(const std::function<void()>& act);
  bool MeetNewScene();
  void Dismiss(const Target& button);
  void WaitForCue(const Sight& sight);
  void LookForWayOut(const Sight& sight);
  void Approach(const ObjectRef& card);

  const Hint& LeastFollowed(const std::vector<Hint>& hints);
  bool IsWithinReach(const Target& target);
  void Follow(const Hint& hint, const Sight& sight);
  void Carry(Vec2 from, Vec2 to, int tries);
  bool Choose(const Sight& sight);
  void Explore(const Sight& sight, std::optional<Vec2> towards = {});
  void Fumble(const Sight& sight);

  void Deliberately(const std::function<void()>& gesture);
  Vec2 Around(Vec2 centre, Vec2 reach);
  template <class T>
  const T& AnyOf(const std::vector<T>& all) {
    return all[random.Int(0, std::ssize(all))];
  }

  Trial& trial;
  engine::Random random;
  Manner manner;
  Finger finger{trial};
  Copier copier{trial, finger};

  // Over the whole run, by key.
  std::map<std::string, int> timesFollowed;
  std::set<std::string> chosen;
  std::set<std::string> hubs;  ///< Scenes whose offer turned out to be ways into other scenes.

  /// What it keeps in mind within one scene.
  struct Memory {
    int visit = -1;
    std::map<std::string, int> tries;    ///< By a hint's key.
    std::map<std::string, int> choices;  ///< Made before it follows the hint of that key.
    std::set<std::string> admired;
    Vec2 dish{0, -80};                ///< Where the last drag was asked to go.
    double uncued = 0, unheeded = 0;  ///< Seconds without a cue; those of them in which it could have acted.
    int looksAtAwkwardThing = 0;
  } here;
};

}  // namespace tool
