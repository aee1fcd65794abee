// Measures how fast the game draws, updates, changes scenes and starts, and how much memory it takes, each beside a
// bare SDL program that does the least the same job needs, on the renderer that a player's window uses.
#pragma once

#include <string>

#include "tools/tool/game.h"

namespace tool {

/// How long to measure. A quick bench only shows that each measurement works: its figures mean little.
struct BenchLength {
  bool quick = false;

  int Frames() const { return quick ? 30 : 480; }
  int Steps() const { return quick ? 30 : 600; }
  int StepRounds() const { return quick ? 1 : 6; }
  double SettleSeconds() const { return quick ? 0.25 : 2; }
  int Starts() const { return quick ? 1 : 5; }
  /// Three tours either way, since the table compares the last two; quick ones play a single recipe.
  bool AllRecipes() const { return !quick; }
};

/// Prints the table of measurements and their goals. Throws when it cannot draw.
void Bench(const Game& game, BenchLength length);

/// The part of the bench that needs a process of its own: "window", "drawing-window", "start" or "tours". Prints
/// one line of `key=value` pairs.
void BenchProbe(const Game& game, const std::string& probe, BenchLength length);

}  // namespace tool
