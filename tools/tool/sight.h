// What an automatic player makes of the screen. Positions are in stage units.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace tool {

using Target = engine::InputTarget;

/// What a cue asks for.
struct Hint {
  std::string key;                ///< The same whenever this cue shows the same thing.
  Vec2 at;                        ///< Where to touch.
  std::optional<Vec2> to;         ///< Where to drag from there.
  std::optional<Target> subject;  ///< What takes the pointer there, or close by.
  ObjectRef cue;                  ///< The object that carries the cue.
};

/// One look at the screen.
struct Sight {
  static Sight Now();

  /// What can be touched in play: no home, back or exit, no card of the menu, and nothing of an ad.
  std::vector<Target> things;
  std::vector<Target> cards;
  std::vector<Target> exits;  ///< Home and the like.
  std::vector<Hint> hints;
  /// An ad's close button, or the consent form's yes.
  std::optional<Target> dismissal;
};

/// Whether a touch there would land on home, back, exit or a card of the menu.
bool LeadsAway(Vec2 point);
bool IsInTopBar(const Target& target);
/// The same for the same thing at every visit to its scene.
std::string KeyOf(const Target& target);

/// Why a small child could not be asked to touch it; empty when it can.
std::string ReachProblem(const Target& target);

engine::Rect View();
Vec2 ToPixel(Vec2 stage);
Vec2 ToStage(Vec3 world);

}  // namespace tool
