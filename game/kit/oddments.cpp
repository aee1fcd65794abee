/*
 * Tests a set of sides held as bits, and logs the outcome for four single sides.
 */
#include "game/kit/oddments.h"

void EnumTest::Describe(Schema<EnumTest>& schema) {
  schema.Optional(MEMBER(Dir)).Methods(MEMBER(SetDirection), MEMBER(Check));
}

bool EnumTest::CheckDirection(Direction sides) const {
  // All the bits asked for must be set: TopBottom (5) holds Top (1), but not TopRight (3), since 5
  // & 3 is 1.
  return (static_cast<int>(Dir) & static_cast<int>(sides)) == static_cast<int>(sides);
}

void EnumTest::Check() {
  SetDirection(Direction::TopBottom);
  for (const Direction side : {Direction::Top, Direction::Right, Direction::Bottom, Direction::Left}) {
    Log::Info("Has Direction : Direction.{} : {}", engine::NameOf(side), CheckDirection(side) ? "True" : "False");
  }
}
