// The milkshake and the sushi, from their cards to the table and round again.

#include "engine/ui/image.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// Plays the milkshake and the sushi by pointer and compares what is served with what was made. The
// base class holds the moves: Pick enters a dish from its card, Carry and Choose make it, and
// GoOnTo waits for Next and passes to the following scene. MilkshakeTest splits the blending in
// two, so that a test can drop fruit between StartTheBlender and BlendAndPour, which needs the
// blender already begun.
class ServedDishTest : public test::ShellTest {
 protected:
  void Pick(std::string_view card, std::string_view firstScene) {
    Go("Selection");
    // The click is sent to the card itself and not through the pointer, so the menu need not be
    // turned to bring the card into sight.
    Find(card)->Send("Click");
    ASSERT_TRUE(Reaches(firstScene));
  }
  void Carry(std::string_view thing, std::string_view onto) {
    Drag(thing, onto);
    Run(3);
  }
  void Choose(std::initializer_list<const char*> choices) {
    for (const char* choice : choices) {
      Tap(choice);
      Run(0.5);
    }
  }
  void GoOnTo(std::string_view scene) {
    ASSERT_TRUE(WaitUntilShown("Next"));
    Tap("Next");
    ASSERT_TRUE(Reaches(scene));
  }
  static bool Shows(const ObjectRef& object, const std::string& sprite) {
    // An object under an inactive parent counts as not showing, whatever its sprite.
    return object->IsActiveInHierarchy() && object->Get<engine::Image>()->sprite == Content::FindSprite(sprite);
  }
  static bool Shows(std::string_view name, const std::string& sprite) { return Shows(Find(name), sprite); }
};

class MilkshakeTest : public ServedDishTest {
 protected:
  void StartTheBlender() {
    Pick("milkshake", "Milkshake1");
    Carry("Milk", "Mouth");
    Carry("Tub", "Mouth");
  }
  void BlendAndPour(const std::string& flavour) {
    Carry("Lid", "Mouth");
    Tap("Power");
    GoOnTo("Milkshake2");
    EXPECT_TRUE(Shows("InJug", flavour));
    Carry("Jug", "Rim");
    Carry("Can", "Rim");
  }
};

TEST_F(MilkshakeTest, IsServedAsItWasMadeAndASecondGoStartsEmpty) {
  Launch();
  StartTheBlender();
  Drag("BananaHeap", Vec2{-400, 150});  // Across the blender, and let go beyond it.
  Carry("BlueberryHeap", "Mouth");
  Carry("ChocolateHeap", "Mouth");  // Too late.
  // Blueberry is the first fruit let go in the mouth, so it alone sets the flavour.
  BlendAndPour("milkshake/blueberry-shake");
  // Curly takes the place of Stripy, for there is one straw; the wafer is tapped before the cherry
  // is laid and so is child 0.
  Choose({"Stripy", "Curly", "Wafer"});
  Drag("Cherry", Vec2{-60, 150});
  Run(0.5);
  // Moves the cherry that is already laid, so the count stays at two. The bounds are read after
  // this, because the served cherry must lie at its final place.
  host->Drag({-60, 150}, {50, 90});
  ASSERT_EQ(Find("Toppings")->ChildCount(), 2);
  // Copied as plain rectangles, so that they can still be compared once the next scene has
  // replaced these objects.
  const engine::Rect wafer = Find("Toppings")->Child(0)->WorldBounds();
  const engine::Rect cherry = Find("Toppings")->Child(1)->WorldBounds();

  GoOnTo("Milkshake3");
  EXPECT_TRUE(Shows("Shake", "milkshake/blueberry-shake"));
  EXPECT_TRUE(Shows("Straw", "milkshake/curly-straw"));
  EXPECT_TRUE(Shown("Cream"));
  ASSERT_EQ(Find("Toppings")->ChildCount(), 2);
  for (const auto& [index, sprite, made] :
       {std::tuple{0, "milkshake/wafer-top", wafer}, {1, "milkshake/cherry-top", cherry}}) {
    const ObjectRef served = Find("Toppings")->Child(index);
    EXPECT_TRUE(Shows(served, sprite));
    EXPECT_LT(engine::Distance2D(served->Position(), made.Centre()), 0.01F) << sprite;
    EXPECT_NEAR(served->WorldBounds().width, made.width, 0.01F) << sprite;
  }

  // Enters from the card again within the same test, so a straw or topping still there would come
  // from the first go.
  StartTheBlender();
  Carry("BananaHeap", "Mouth");
  BlendAndPour("milkshake/banana-shake");
  EXPECT_FALSE(Shown("Straw"));
  EXPECT_EQ(Find("Toppings")->ChildCount(), 0);
  Choose({"Stripy", "Stripy"});  // On, and off again.
  GoOnTo("Milkshake3");
  EXPECT_TRUE(Shows("Shake", "milkshake/banana-shake"));
  EXPECT_FALSE(Shown("Straw"));
  EXPECT_EQ(Find("Toppings")->ChildCount(), 0);
}

using SushiTest = ServedDishTest;

// Two goes, which between them take every filling: three lists of sprites must agree on the IDs.
TEST_F(SushiTest, EachGoStartsEmptyAndServesItsOwnFillingsInOrder) {
  Launch();
  engine::Prefs::SetString("Sushi2", "11");
  using Fillings = std::array<std::string, 4>;
  for (const Fillings& fillings :
       {Fillings{"tuna", "salmon", "crab", "egg"}, {"carrot", "prawn", "cucumber", "avocado"}}) {
    Pick("sushi", "Sushi1");
    Go("Sushi2");
    Run(1);
    Carry("Nori", "Mat");
    for (const char* patch : {"RightRice", "LeftRice"}) {
      // Rubs the patch until the paddle goes, ten times at most. If the rice is never finished,
      // the loop still ends and the wait for the trays fails.
      for (int rubs = 0; rubs < 10 && Shown("Paddle"); ++rubs) {
        host->Drag(At("Paddle"), At(patch), 180);
        Run(1);
      }
    }
    ASSERT_TRUE(WaitUntilShown("Trays"));
    Run(0.5);
    for (int i = 0; i < 4; ++i) {
      // Checked before each of the four choices: strip i is still empty when its turn comes, and
      // Next stays hidden until the fourth filling is in.
      EXPECT_FALSE(Find("Strips")->Child(i)->IsActive() || Shown("Next"));
      // The tray's button has the filling's name with a capital, so "tuna" taps "Tuna", while the
      // sprites keep the small letter.
      const std::string choice = char(std::toupper(fillings[i][0])) + fillings[i].substr(1);
      Choose({choice.c_str()});
    }

    GoOnTo("Sushi3");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows(Find("Strips")->Child(i), "sushi/" + fillings[i] + "-strip")) << i;
    Go("Sushi4");
    // Every piece is a cut through the whole roll, so each must show all four fillings in the
    // order they were chosen.
    for (const ObjectRef& piece : Find("Pieces")->Children()) {
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows(piece->Child(0)->Child(i), "sushi/" + fillings[i] + "-cut")) << i;
    }
  }
}

}  // namespace
