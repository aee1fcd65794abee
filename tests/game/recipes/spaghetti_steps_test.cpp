// Where the spaghetti's knife and pot differ from the soup's.

#include "engine/ui/canvas.h"
#include "tests/game/recipes/meal_fixture.h"

namespace {

// Checks the spaghetti's cutting and cooking controllers on bare scenes, calling their methods by
// name instead of dragging. Call sends a message to the object named Step, and Offered reads back
// which table items accept the pointer. Many fields share one placeholder object, because only the
// few things that a test looks at need their own.
class SpaghettiStepsTest : public test::MealTest {
 protected:
  static void Call(const std::string& method) { Find("Step")->Send(method); }
  /// The names of the things on the table that can be dragged.
  static std::string Offered() {
    // Names are joined without a separator, so two items offered at once would read "SaltPepper"
    // and fail a comparison with either. An empty result means that nothing can be dragged.
    std::string names;
    for (const ObjectRef& item : Find("Table")->Children()) {
      if (item->Get<engine::CanvasGroup>()->blocksRaycasts) names += item->name;
    }
    return names;
  }
};

TEST_F(SpaghettiStepsTest, TheCutEndsAtTheLastStageGivenAndKeepsTheKnife) {
  Open(R"(
- {define: Layer, object: {sprite: ui/tick, alpha: 0}}
- {name: Chicken, sprite: soup/chicken-0}
- {use: Layer, name: Held}
- {use: Layer, name: Next}
- {use: Layer, name: X}
- name: Step
  Camera: {}
  Spaghetticut:
    {cam: self, knife: X, knife2: Held, cChick: Chicken, Hit1: X, Arrow: X, next: Next,
     cChickSp: [soup/chicken-0, soup/chicken-1, soup/chicken-4, soup/chicken-7]}
)");
  Call("clickKnife");
  Call("cutChick");
  // An empty answer means the layer is not seen; Next starts at alpha 0 and must not show after
  // the first cut.
  EXPECT_EQ(Seen("Next"), "");
  // Four stages are given. The next cut already reaches the last, chicken-7, and one more must
  // stay there, with the knife still held.
  for (int stroke = 0; stroke < 2; ++stroke) {
    Call("cutChick");
    EXPECT_EQ(Seen("Chicken"), "soup/chicken-7");
    EXPECT_NE(Seen("Next"), "");
    EXPECT_NE(Seen("Held"), "");
  }
}

TEST_F(SpaghettiStepsTest, EachDropOffersTheNextThingButNeverTheChickenOrTheSauce) {
  Open(R"(
- {define: L, object: {sprite: ui/tick, alpha: 0, input: false}}
- name: Table
  children:
    [{use: L, name: Water}, {use: L, name: Chick}, {use: L, name: Balls}, {use: L, name: Onion}, {use: L, name: Carrot},
     {use: L, name: Garlic}, {use: L, name: Salt}, {use: L, name: Pepper}, {use: L, name: Sauce}, {use: L, name: Spoon}]
- {use: L, name: Next}
- {use: L, name: X}
- {name: Fx, alpha: 0, Particles: {}, AudioSource: {sound: stir}, Animator: {states: {pour1: {}, pour2: {}, wake: {}}}}
- {name: Gone, alpha: 1}
- name: Step
  Camera: {}
  Spaghetticook:
    {cam: self, Pan: X, Stove: X, onOff: X, onSp: [ui/tick, ui/tick], panSmoke: Fx, dummy: X, next: Next,
     tWater: Water, tChick: Chick, tBalls: Balls, tOnion: Onion, tCarrot: Carrot, tGarlic: Garlic, tSauce: Sauce,
     tSalt: Salt, tPepper: Pepper, tSpoon: Spoon, Chick: X, Balls: X, Onion: X, Carrot: X, Garlic: X, Sauce: X, Salt: X,
     Pepper: X, Water: Gone, Soup: Gone, waterAni: Gone, waterPart: Fx, saltAni: Fx, pepperAni: Fx, spoonAni: Fx,
     spoonPart: Fx, Mix: Fx, dummySp: [ui/tick, ui/tick, ui/tick], Arrow: [X, X, X, X, X, X, X, X, X, X, X, X, X, X, X]}
)");
  // Each row is a call and what may be dragged right after it. The rows build on each other, so
  // their order matters: the second onOffStove offers nothing where the chicken would be due, and
  // dropSauce leaves Pepper on offer as dropSalt had set it.
  for (const auto& [method, offered] : {std::pair{"onOffStove", "Water"},
                                        {"dropWater", ""},
                                        {"onOffStove", ""},
                                        {"dropChick", "Balls"},
                                        {"dropBalls", "Onion"},
                                        {"dropOnion", "Carrot"},
                                        {"dropCarrot", "Garlic"},
                                        {"dropGarlic", "Salt"},
                                        {"dropSalt", "Pepper"},
                                        {"dropSauce", "Pepper"},
                                        {"dropPepper", "Spoon"},
                                        {"dropSpoon", ""}}) {
    Call(method);
    EXPECT_EQ(Offered(), offered) << method;
  }
  // The sauce can be seen even though no row ever offered it.
  EXPECT_NE(Seen("Sauce"), "");
  EXPECT_EQ(Seen("Next"), "");
  // No time passes during the calls, so Next can only appear in this wait, after the spoon's work.
  Run(10);
  EXPECT_EQ(Offered(), "");
  EXPECT_TRUE(Shown("Next") && !Seen("Next").empty());
}

}  // namespace
