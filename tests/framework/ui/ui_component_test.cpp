/*
 * Tests the base parts of the UI: a button with an on/off state, a text label and a grid that
 * sizes its cells. Each test builds its objects from a short scene and then works them by taps or
 * direct calls. Bell writes its own click handler and both events into one string, so the order of
 * the calls is checked along with their number.
 */
#include "framework/ui/ui_component.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/ui/register.h"
#include "tests/support/test_app.h"

namespace Kestrova::UI::Api {
namespace {

struct Bell : ButtonBase {
  void OnClick() override { heard += "ring "; }
  std::string heard;
};

struct UiComponentTest : test::AppTest {
  UiComponentTest() {
    RegisterUi(registry);
    registry.Add<Bell>();
  }
};

TEST_F(UiComponentTest, AButtonHearsEachTapOnceAndOnlyWhileItIsOn) {
  Open("- {name: Bell, size: [200, 200], Button: {}, Bell: {}}");
  Bell& bell = *Find<Bell>("Bell");
  bell.OnClickedEvent.Listen(bell, [&] { bell.heard += "event "; });
  bell.OnStateChanged.Listen(bell, [&](bool on) { bell.heard += on ? "on " : "off "; });

  // The button starts off, so the first Toggle turns it on. The tap then calls OnClick before the
  // event.
  bell.Toggle();
  Tap("Bell");
  EXPECT_EQ(std::exchange(bell.heard, ""), "on ring event ");

  bell.Toggle();
  Tap("Bell");
  EXPECT_EQ(std::exchange(bell.heard, ""), "off ");
  // The off state blocks taps but not a Click made from code.
  bell.Click();
  EXPECT_EQ(std::exchange(bell.heard, ""), "ring event ");

  bell.SetState(true);
  Tap("Bell");
  EXPECT_EQ(bell.heard, "on ring event ");
}

TEST_F(UiComponentTest, ALabelStandsInASceneByItselfAndItsStateSwitchesIt) {
  Open(R"(
- {name: Label, Text: {}, TextBase: {}}
- {name: Go, size: 100, Button: {OnClick: [Label:TextBase.SetText(Ready), Label.Toggle]}})");
  const Ref<TextBase> label = Find<TextBase>("Label");
  EXPECT_FALSE(label->State());
  Tap("Go");
  EXPECT_EQ(label->TextComponent()->text, "Ready");
  EXPECT_TRUE(label->State() && label->IsEnabled());
  label->Toggle();
  EXPECT_FALSE(label->State() || label->IsEnabled());
}

TEST_F(UiComponentTest, ADynamicGridSharesOutItsRectangleAfterItsDelay) {
  // After the delay the cells are 300 / 3 = 100 wide and 200 / 4 = 50 high. Zero columns must not
  // divide by zero; that grid gets a single cell of the full size.
  Open(R"(
- {name: Grid, size: [300, 200], GridLayout: {}, DynamicGrid: {collumns: 3, rows: 4}}
- {name: NoColumns, size: [300, 200], GridLayout: {}, DynamicGrid: {collumns: 0}}
)");
  EXPECT_EQ(Find<engine::GridLayout>("Grid")->cellSize, Vec2(0, 0));
  Run(0.25);
  EXPECT_EQ(Find<engine::GridLayout>("Grid")->cellSize, Vec2(100, 50));
  EXPECT_EQ(Find<engine::GridLayout>("NoColumns")->cellSize, Vec2(300, 200));
}

}  // namespace
}  // namespace Kestrova::UI::Api
