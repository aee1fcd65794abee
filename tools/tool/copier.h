// The child's literal manner: it watches what a cue's object does and copies just that with its finger, and it
// counts how often a step had to be copied. Positions are in stage units.
#pragma once

#include <functional>

#include "tools/tool/finger.h"
#include "tools/tool/sight.h"

class Cue;

namespace tool {

/// What a cue showed over one run of its motion: one point a frame, or a single point for a tap.
struct Gesture {
  std::vector<Vec2> path;

  bool IsTap() const { return path.size() == 1; }
};

/// Watches the cue's object frame by frame until it has shown one whole gesture: a run of its motion between two
/// jumps back or rests, one round of a motion that comes back by itself, or a stand that asks for a tap. Nothing when
/// the cue went away first.
std::optional<Gesture> Watch(Trial& trial, const ObjectRef& cue);

class Copier {
 public:
  Copier(Trial& trial, Finger& finger) : trial(trial), finger(finger) {}

  /// Each time the child looks. While no cue shows for a while, the game is at work: the steps shown before are over.
  void Notice(const Sight& sight);
  /// Watches the hint's cue and copies it once. Throws a Failure when one step has been copied so often that it
  /// cannot be finished by copying.
  void Copy(const Hint& hint);
  /// Once its scene has gone: throws a Failure naming each step that needed more copies than its cue shows.
  void Judge();
  /// The same, said rather than thrown; empty when there is nothing to say.
  std::string Overdone();

 private:
  struct Step {
    std::string things;  ///< Under the gesture's ends.
    Vec2 start, end;     ///< Of its first copy.
    std::string cue;     ///< That showed it last: a reminder may show it again with a hand of its own.
    std::string shown;   ///< The gesture that was copied last, and what lay under its ends.
    int limit = 0, copies = 0;
  };

  static bool Shows(const Step& step, const std::string& things, const Gesture& gesture);
  Step& StepOf(const Gesture& gesture, const std::string& things, const Cue& cue);
  /// Those that are over, and fails those among them that needed more copies than shown, once their scene ends.
  void EndSteps(const std::function<bool(const Step&)>& which = [](const Step&) { return true; });
  static std::string Name(const Step& step);

  Trial& trial;
  Finger& finger;
  std::vector<Step> steps;            ///< Those going on, in the order of their first copies.
  std::vector<std::string> overdone;  ///< Of the scene, those that were over when they needed more copies than shown.
  int visit = -1;
  std::string scene;
  double lastCued = 0;
};

}  // namespace tool
