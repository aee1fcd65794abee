// What can still be dragged is shown again when the child has let it go in the wrong place.

#include "game/kit/cues.h"
#include "tests/support/game_test.h"

namespace {

class CueReminderTest : public test::GameTest {
 protected:
  bool ACueShows() {
    return host->RunUntil([] { return !Cue::Showing().empty(); }, 5);
  }
  void Miss(std::string_view thing) {
    host->Drag(At(thing), Vec2{560, -250});
    Step();
    ASSERT_TRUE(Cue::Showing().empty());
  }
};

TEST_F(CueReminderTest, AMissedDragIsShownAgainAlsoAfterAPhoto) {
  Launch("Milkshake1");
  ASSERT_TRUE(ACueShows());
  Miss("Milk");
  EXPECT_TRUE(ACueShows());

  // The photo's panel asks for a tap of its own, which leaves the step as it was.
  Miss("Milk");
  Tap("BarCamera");
  ASSERT_TRUE(WaitUntilShown("PhotoSaved"));
  Run(0.5);
  Tap("PhotoSavedClose");
  Run(0.1);
  ASSERT_FALSE(Shown("PhotoSaved"));
  EXPECT_TRUE(ACueShows());
  Drag("Milk", "Mouth");
  EXPECT_TRUE(host->RunUntil([] { return Shown("Tub") && !Cue::Showing().empty(); }, 5));
}

TEST_F(CueReminderTest, TheExitPanelAsksToKeepCookingAndTheMissedDragIsShownAgain) {
  Launch("Milkshake1");
  ASSERT_TRUE(ACueShows());
  Miss("Milk");
  host->PressBack();
  Run(0.5);
  const List<Ref<Cue>> showing = Cue::Showing();
  ASSERT_EQ(showing.size(), 1U);
  EXPECT_EQ(showing[0]->Owner()->name, "ExitNo");

  Tap("ExitNo");
  EXPECT_TRUE(ACueShows());
  Drag("Milk", "Mouth");
  EXPECT_TRUE(host->RunUntil([] { return Shown("Tub") && !Cue::Showing().empty(); }, 5));
}

}  // namespace
