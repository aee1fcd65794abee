// Cutting along lines: where a stroke goes decides what is cut, and the hand always leads to a line still to cut.

#include "game/recipes/meal/cut_lines.h"
#include "engine/audio/audio_source.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;

class CutLinesTest : public test::GameTest {
 protected:
  /// Three upright lines, at x = -200, 0 and 200 on the stage.
  void OpenLines(bool nearest) {
    Open(fmt::format(R"(
- use: Kitchen
- name: Lines
  children:
    - {{name: L0, at: [-200, 0], active: false, children: [{{name: S0, at: [0, 100]}}, {{name: E0, at: [0, -100]}}]}}
    - {{name: L1, at: [0, 0], active: false, children: [{{name: S1, at: [0, 100]}}, {{name: E1, at: [0, -100]}}]}}
    - {{name: L2, at: [200, 0], active: false, children: [{{name: S2, at: [0, 100]}}, {{name: E2, at: [0, -100]}}]}}
- {{name: From}}
- {{name: To}}
- {{use: Hand, name: Hint, active: true, with: {{from: From, to: To}}}}
- name: Area
  size: [700, 300]
  StrokeArea: {{Stroke: [Area.Cut, chop.Play]}}
  CutLines: {{hand: Hint, from: From, to: To, starts: [L0/S0, L1/S1, L2/S2], ends: [L0/E0, L1/E1, L2/E2],
             lines: [L0, L1, L2], nearest: {}, OnComplete: ding.Play}}
)",
                     nearest));
    Run(0.1);
  }
  static std::string Shown() {
    std::string shown;
    for (const char* line : {"L0", "L1", "L2"}) shown += Find(line)->IsActive() ? '1' : '0';
    return shown;
  }
  /// The stage x of the line that the hand slides along now.
  static float Led() { return Find("From")->Position().x * 72; }
};

TEST_F(CutLinesTest, AStrokeCutsTheNearestLineLeftAndTheHandLeadsOnToOneStillToCut) {
  OpenLines(true);
  EXPECT_FLOAT_EQ(Led(), -200);
  EXPECT_FLOAT_EQ(Find("To")->Position().y * 72, -100);

  host->Drag({180, 120}, {210, -120});
  EXPECT_EQ(Shown(), "001");
  EXPECT_FLOAT_EQ(Led(), -200);

  Run(1);
  host->Drag({-170, 120}, {-150, -120});
  EXPECT_EQ(Shown(), "101");
  EXPECT_FLOAT_EQ(Led(), 0);
  const Vec3 sliding = Find("Hint")->Position();
  Run(0.5);
  EXPECT_NEAR(Find("Hint")->Position().x * 72, 0, 1) << "the hand slides down the line left";
  EXPECT_LT(Find("Hint")->Position().y, sliding.y);

  // A stroke far off still cuts what is left, for the area took it, and that finishes the cutting.
  Run(1);
  Tap("Area");
  EXPECT_EQ(Shown(), "111");
  EXPECT_EQ(TimesPlayed("ding"), 1);
  Run(1);
  host->Drag({0, 120}, {0, -120});
  EXPECT_EQ(TimesPlayed("chop"), 4);
  EXPECT_EQ(TimesPlayed("ding"), 1) << "a stroke after the last cuts nothing more";
}

TEST_F(CutLinesTest, InOrderTheLinesAreCutOneAfterTheOtherWhereverTheStrokeGoes) {
  OpenLines(false);
  host->Drag({180, 120}, {210, -120});
  EXPECT_EQ(Shown(), "100");
  EXPECT_FLOAT_EQ(Led(), 0);
  Run(1);
  host->Drag({180, 120}, {210, -120});
  EXPECT_EQ(Shown(), "110");
  EXPECT_FLOAT_EQ(Led(), 200);
}

TEST_F(CutLinesTest, WhereLinesCrossTheOneAlongTheStrokeIsCut) {
  Open(R"(
- use: Kitchen
- {name: Rising, children: [{name: RisingFrom, at: [-100, -100]}, {name: RisingTo, at: [100, 100]}]}
- {name: Falling, children: [{name: FallingFrom, at: [-100, 100]}, {name: FallingTo, at: [100, -100]}]}
- {name: From}
- {name: To}
- {use: Hand, name: Hint, with: {from: From, to: To}}
- name: Area
  size: [500, 400]
  StrokeArea: {Stroke: Area.Cut}
  CutLines: {hand: Hint, from: From, to: To, starts: [Rising/RisingFrom, Falling/FallingFrom],
             ends: [Rising/RisingTo, Falling/FallingTo], nearest: true}
)");
  host->Drag({-33, 75}, {73, -31});
  EXPECT_EQ(Find<CutLines>("Area")->CutSoFar(), List<int>{1});
}

}  // namespace
