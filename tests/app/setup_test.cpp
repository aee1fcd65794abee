/*
 * Checks which window sizes ParseSize accepts as text, with a table of accepted and refused
 * strings and then the value read from one of them.
 */
#include "app/setup.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseSize, TakesTheShapesThatTheRoomsAreDrawnForFromAQuarterOfTheStageUp) {
  // The rows sit on both sides of each limit. At a height of 720 the width may run from 960 (4:3)
  // to 1680 (7:3), and one pixel beyond either end is refused. 320x180 is a quarter of 1280x720 on
  // each side, so 160x120 fails by its size although its shape is allowed. 8192 is the greatest
  // width taken.
  for (const auto& [text, taken] : std::initializer_list<std::pair<const char*, bool>>{{"1280x720", true},
                                                                                       {"960x720", true},
                                                                                       {"1680x720", true},
                                                                                       {"320x180", true},
                                                                                       {"8192x4000", true},
                                                                                       {"959x720", false},
                                                                                       {"1681x720", false},
                                                                                       {"1440x360", false},
                                                                                       {"720x1280", false},
                                                                                       {"720x720", false},
                                                                                       {"160x120", false},
                                                                                       {"1280x179", false},
                                                                                       {"8193x4000", false},
                                                                                       {"1280x", false},
                                                                                       {"-1280x-720", false}}) {
    EXPECT_EQ(app::ParseSize(text).has_value(), taken) << text;
  }
  // The table looks only at whether there is a value; this checks that width and height arrive in
  // that order.
  EXPECT_EQ(app::ParseSize("1024x768"), engine::Vec2(1024, 768));
}

}  // namespace
