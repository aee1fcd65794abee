/*
 * Exercises the free helper functions for tweens, input, alpha, lists and measures, and the column
 * layout of CommonManager. SetUp opens a scene with an inactive Egg and two markers and keeps
 * references to them, so a test that opens another scene has to look its objects up again. Tweens
 * report by method name to the Notes object, whose text shows both the order and the number of
 * calls.
 */
#include "engine/animation/tween.h"
#include "engine/storage/prefs.h"
#include "game/kit/common_manager.h"
#include "game/kit/extension_methods.h"
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HelpersTest : public KitTest {
 protected:
  void SetUp() override {
    Open(R"(
- {name: Egg, active: false, sprite: pantry/egg, Button: {OnClick: [Notes.Ping]}}
- {name: From, at: [-144, 0]}
- {name: To, at: [144, 72], rotate: 40})");
    egg = Find("Egg"), from = Find("From"), to = Find("To"), notes = Find("Notes");
  }

  ObjectRef egg, from, to, notes;
};

TEST_F(HelpersTest, TweensStartFromTheirStartAndReportByName) {
  // This overload leaves an inactive object inactive.
  moveTo(egg, from, 1, 1, 1);
  EXPECT_FALSE(egg->IsActive());

  moveTo(egg, from, to, 1, notes, "Number", 7);
  EXPECT_THAT(At("Egg"), IsAt(-144, 0));
  Run(0.5);
  // Halfway between (-144, 0) and (144, 72).
  EXPECT_THAT(At("Egg"), IsAt(0, 36));
  Run(0.5);
  EXPECT_EQ(Notes(), "7.00");

  popUp(egg, 0.2F, 2, 0.5F, notes, "Ping");
  EXPECT_EQ(GetScale(egg), Vec3(0.2F));
  RotateTo(egg, from, to, 0.5F);
  Run(0.5);
  // Given a list, GetScale adds up: 2 for the popped egg and 1 for the untouched To.
  EXPECT_EQ(GetScale({egg, to}), Vec3(3));
  EXPECT_FLOAT_EQ(egg->Rotation().z, 40);
  EXPECT_EQ(Notes(), "ping");

  ValueUpdate(egg, 0, 3, 3 * Time::kStep, notes, "Number", "Ping");
  // Three steps carry the value from 0 to 3; the two extra ones show that nothing is reported
  // after the end.
  Step(5);
  EXPECT_EQ(Notes(), "1.00 2.00 3.00 ping");

  scaleTo(egg, 1, 1, 1, 0.1F, notes, "Ping");
  notes->Destroy();
  Run(0.2);  // A receiver that is gone is no error.
}

TEST_F(HelpersTest, TheHandRepeatsUntilItIsHidden) {
  arrowhandAnim(egg, from, to, 1);
  Run(2.5);
  // After 2.5 runs of one second the hand is in the middle of its third, at x = 0. A hand that ran
  // once would rest at 144.
  EXPECT_NEAR(At("Egg").x, 0, 6);
  HideHand(egg);
  EXPECT_FALSE(egg->IsActive());
  EXPECT_EQ(engine::Tween::Count(egg), 0);
}

TEST_F(HelpersTest, InputAndAlphaNeedNoCanvasGroupBeforehand) {
  setAlpha(from, 0.5F);
  VisibleObj(egg, false);
  // The sum is 0.5 for From, 0 for the hidden egg and 1 for To, which was never given an alpha.
  EXPECT_EQ(getAlpha({egg, from, to}), 1.5F);

  egg->SetActive(true);
  // VisibleObj(false) also took the egg's input away, and activating the object does not give it
  // back; EnableDrag does.
  Tap("Egg");
  EXPECT_EQ(Notes(), "");
  EnableDrag(egg, true);
  Tap("Egg");
  EXPECT_EQ(Notes(), "ping");

  host->Press({144, -72});
  getMousePosition(egg);
  EXPECT_NEAR(getDistance(egg, to), 2, 1e-4);
}

TEST_F(HelpersTest, OnlyRenderFadesRunWhileTheGameIsPaused) {
  Open("- {name: Egg, sprite: pantry/egg, tint: '#FF0000', Fade: {speed: 1}}");
  Time::SetScale(0);
  Step();
  FadeTo(Find("Egg"), 0, 1, 0.5F);
  Call("Egg", "FadeOut");
  Run(1);
  // FadeTo went from 0 to 1 although the clock stood still. The colour's own alpha is still 1, so
  // FadeOut has not moved, and it goes on once the time scale is back.
  EXPECT_EQ(Find<engine::Image>("Egg")->RenderAlpha(), 1);
  EXPECT_EQ(ColourOf("Egg"), Color::White());

  Time::SetScale(1);
  Run(2);
  EXPECT_NEAR(AlphaOf("Egg"), 0, 0.01);
}

TEST_F(HelpersTest, Arrays) {
  List<int> all(4), some{9, 9, 9};
  EXPECT_THAT(GenerateRandArray(all), UnorderedElementsAre(0, 1, 2, 3));
  EXPECT_THAT(GenerateRandArray(some, -1), ElementsAre(9, 9, 9));
  // Only the first two places are filled, with 0 and 1, so one 9 is left to be shuffled among
  // them.
  EXPECT_THAT(ShuffleArray(GenerateRandArray(some, 2)), UnorderedElementsAre(0, 1, 9));

  engine::Prefs::SetString("Level", "0101111");
  List<bool> open{true, false, false};
  // The saved digits open levels but close none: the first stays open despite its 0, the second is
  // opened by its 1. Digits beyond the list's three places are ignored.
  EXPECT_THAT(CheckLevels(open, "Level"), ElementsAre(true, true, false));
  BoolControl(open, false);
  EXPECT_THAT(open, ElementsAre(false, false, false));

  // A row of places is filled from the front, and grows to hold the whole group.
  const ObjectRef group = Object::Create("Group");
  const ObjectRef first = Object::Create("First", group), second = Object::Create("Second", group);
  List<ObjectRef> longer(3), shorter(1);
  getObjectsFromGroup(longer, group);
  getObjectsFromGroup(group, shorter);
  EXPECT_THAT(longer, ElementsAre(first, second, ObjectRef()));
  EXPECT_THAT(shorter, ElementsAre(first, second));
}

TEST_F(HelpersTest, NamesAndMeasures) {
  // A name counts when the whole of it is an integer, sign allowed, that fits an int; eleven nines
  // do not.
  const std::pair<const char*, bool> names[] = {{"12", true}, {"-3", true},  {"Dip-1", false},
                                                {"", false},  {"3a", false}, {"99999999999", false}};
  for (const auto& [name, number] : names) {
    egg->name = name;
    EXPECT_EQ(NameCheck(egg), number) << '"' << name << '"';
  }

  // From is 4 units left of To and 1 below it; the test is strict on both axes.
  EXPECT_TRUE(CheckHit(from, to, 4.1F, 1.1F));
  EXPECT_FALSE(CheckHit(from, to, 4, 1.1F));
  EXPECT_FALSE(CheckHit(from, to, 4.1F, 1));

  EXPECT_FLOAT_EQ(SetRange(egg, 5, 0, 10), 0.5F);
  EXPECT_FLOAT_EQ(SetRange(egg, 15, 10, 20, 100, 0), 50);
  // A source range with equal ends has no width to divide by, so callers must expect a result that
  // is not finite.
  EXPECT_FALSE(std::isfinite(SetRange(egg, 1, 2, 2)));
}

TEST_F(HelpersTest, ThePropsColumnIsStackedShrunkAndAlwaysEnds) {
  // CommonManager keeps its references from one scene to the next, so each call fills them anew
  // after Open and before checkHeight.
  const auto layOut = [&](float panelHeight) {
    Open(R"(
- {name: Panel, children: [{name: Column, children: [{size: [100, 50]}, {size: [100, 50]}, {size: [100, 50]}, {size: [100, 50]}]}]})");
    CommonManager& common = CommonManager::Get();
    common.panel3 = Find("Panel");
    common.panel3->SetSize({200, panelHeight});
    common.resize = Find("Column");
    common.Btns = common.resize->Children();
    common.checkHeight();
    return common.Btns;
  };

  const List<ObjectRef> roomy = layOut(500);
  EXPECT_THAT(Vec2(roomy[0]->LocalPosition()), IsAt(0, -25));
  // Of the 500, 77 are kept free and the items take 200; the other 223 make five gaps of 44.6. The
  // fourth item lies three pitches of 94.6 below the first: 25 + 283.8 = 308.8.
  EXPECT_THAT(Vec2(roomy[3]->LocalPosition()), IsAt(0, -308.8));
  EXPECT_THAT(Vec2(Find("Column")->LocalPosition()), IsAt(0, -44.6));

  // At full size the gaps would be (284 - 77 - 200) / 5 = 1.4. Shrunk by 2 each way, the items
  // leave 15, or 3 a gap, which is enough.
  EXPECT_EQ(layOut(77 + 15 + 4 * 48)[0]->Size(), Vec2(98, 48));
  // A panel lower than the 77 kept free can never fit the items, so shrinking has to stop while
  // they still have a size.
  EXPECT_GT(layOut(40)[0]->Size().x, 0);
}

}  // namespace
}  // namespace test
