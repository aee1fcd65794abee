// The hot dog's condiments, from scene to scene.

#include "tests/support/game_test.h"

namespace {

using HotDogTest = test::GameTest;

// Three condiments are tapped and must be the ones shown in the next scene, with the other five
// hidden. Loading the first scene again must then clear them, so no choice leaks into a second hot
// dog.
TEST_F(HotDogTest, IsServedWithTheChosenCondimentsAndASecondGoStartsBare) {
  Launch("HotDog3");
  Run(0.5);
  for (const char* condiment : {"Mustard", "Pickles", "Cheese"}) {
    Tap(condiment);
    Run(0.3);
  }
  Tap("Next");
  ASSERT_TRUE(host->RunUntil([] { return Scenes::Active().name == "HotDog4"; }, 10));
  Step();
  EXPECT_TRUE(Shown("MustardOn") && Shown("PicklesOn") && Shown("CheeseOn"));
  for (const char* layer : {"KetchupOn", "MayoOn", "OnionsOn", "BbqOn", "TomatoesOn"})
    EXPECT_FALSE(Shown(layer)) << layer;

  Scenes::Load("HotDog3");
  Run(0.5);
  EXPECT_FALSE(Shown("MustardOn") || Shown("PicklesOn") || Shown("CheeseOn"));
}

}  // namespace
