// What the child has chosen and finished in the fast-food meal. It lasts until the app ends.
#pragma once

#include <array>

#include "engine/prelude.h"

namespace cook {

/// Extras are the things that the child placed freely on the burger or the donut. A dish keeps this many.
inline constexpr int kMaxExtras = 50;
using ExtraSprites = std::array<SpriteRef, kMaxExtras>;
using ExtraPositions = std::array<Vec3, kMaxExtras>;

/// The indices of `Level`.
enum Dish { kBurger, kDonut, kSoup, kDishes };

/// What the hub and the final table show of a donut.
struct DonutLooks {
  SpriteRef donut;
  SpriteRef donutEye, donutCream, donutCone;
  Vec3 eyePos{0};
  int eye = 0, lines = 0;
  ExtraSprites dItems;
  ExtraPositions dPos{};
  int dCount = 0;
};

/// Flags are 0 or 1. Positions are local ones. Only flags and counts are ever reset. The state's own donut looks are
/// those of the last donut finished.
struct State : RunState<State>, DonutLooks {
  SpriteRef plate;
  int bunNo = 3;
  SpriteRef bottom, ham, top, fryBox;
  int toyNo = 0;
  int fry = 0, cool = 0;  ///< The fries and the drink are made, and not yet served.
  int pipeStat = 0, umberStat = 0, fruitStat = 0, fruit2Stat = 0;
  SpriteRef glass;
  SpriteRef pipe, umber, fruit, fruit2;  ///< The drink's straw, umbrella and two fruits.
  SpriteRef toy;

  int donutNo = 2;  ///< The cutter of the donut that is being made.
  /// The donut that is being made. It replaces the finished one only when it is finished itself, so that the hub goes
  /// on showing the child's last donut meanwhile.
  DonutLooks making;

  ExtraSprites bItems;
  ExtraPositions bPos{};
  int bCount = 0;
  Vec3 tPos{0};  ///< Of the top of the bun.

  SpriteRef soup;
  std::array<int, kDishes> Level{};  ///< Which dishes are done.
};

inline State& Get() { return State::Get(); }

/// Scenes know it as `cook`.
class LevelReset : public Component {
 public:
  static void Describe(Schema<LevelReset>& schema) { schema.Methods(MEMBER(Main)); }

  void Main() { Get().Level = {}; }
};

}  // namespace cook
