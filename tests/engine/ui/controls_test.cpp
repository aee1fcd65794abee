#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/stage_walk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

#define EXPECT_AT(actual, x, y) EXPECT_LT(Distance2D(actual, Vec2(x, y)), 0.05F) << (actual)[0] << ", " << (actual)[1]

using UiTest = test::AppTest;

TEST_F(UiTest, AScalerCoversTheScreenAtOnceAndAfterAResize) {
  Open(R"(
- name: Holder
  at: [200, 100]
  scale: 0.5
  children:
    - name: Overlay
      children: [{name: Safe, SafeArea: {}}]
)");
  const Ref<CanvasScaler> scaler = Find("Overlay")->Add<CanvasScaler>();
  EXPECT_AT(Screen::ToPixel(Find("Overlay")->WorldBounds().Max()), 1280, 720);

  host->App().SetScreen({{2000, 1000}, {100, 0, 1900, 950}});
  EXPECT_AT(Find("Overlay")->Size(), 1440, 720);
  EXPECT_AT(Screen::ToPixel(Find("Safe")->WorldBounds().Min()), 100, 0);
  EXPECT_AT(Screen::ToPixel(Find("Safe")->WorldBounds().Max()), 2000, 950);

  scaler->Configure(ScaleMode::Match, {500, 1000}, 0.5F);
  EXPECT_AT(Find("Overlay")->Size(), 1000, 500);
  EXPECT_AT(Screen::ToPixel(Find("Overlay")->WorldBounds().Max()), 2000, 1000);
}

TEST_F(UiTest, LayoutsNestFitAndSkipInactiveChildren) {
  Open(R"(
- name: Column
  ColumnLayout: {spacing: 10, padding: 5, fitWidth: true, fitHeight: true}
  children:
    - name: Row
      RowLayout: {spacing: 20, fitWidth: true, fitHeight: true}
      children: [{name: A, size: [100, 40]}, {name: B, size: [60, 40]}]
    - name: Grid
      size: [110, 0]
      GridLayout: {cellSize: 50, spacing: 10, fitHeight: true}
      children: [{name: C}, {name: D}, {name: E}]
)");
  EXPECT_AT(Find("Column")->Size(), 190, 170);
  EXPECT_AT(At("B"), 60, 60);
  EXPECT_AT(At("E"), -30, -55);

  Find("A")->SetActive(false);
  Find("C")->SetActive(false);
  Step();
  EXPECT_AT(At("B"), 0, 30);
  EXPECT_AT(At("E"), 30, -25);
}

TEST_F(UiTest, SlidersAndTogglesFollowThePointerAndTellTheirListeners) {
  Open(R"(
- name: Slider
  size: [400, 40]
  Slider: {maxValue: 4, wholeNumbers: true, fill: Fill, handle: Knob}
  children: [{name: Fill, size: [400, 40]}, {name: Knob, size: [50, 50]}]
- {name: Lock, at: [0, 200], size: [80, 80], ToggleButton: {isOn: true, whenOn: Knob, OnValueChanged: [Slider.SetInteractable]}}
)");
  host->Drag({-190, 0}, {110, 90});
  EXPECT_EQ(Find<Slider>("Slider")->Value(), 3);
  EXPECT_AT(At("Knob"), 100, 0);
  EXPECT_AT(Find("Fill")->Size(), 300, 40);

  Tap("Lock");
  host->Tap({-190, 0});
  EXPECT_EQ(Find<Slider>("Slider")->Value(), 3);
  EXPECT_FALSE(Shown("Knob"));
}

/// A window of 400 on a strip of 1200, which shows its middle.
class ScrollTest : public test::AppTest {
 protected:
  void SetUp() override {
    Open(R"(
- name: View
  size: [400, 200]
  Clip: {}
  ScrollView: {content: Strip, vertical: false, horizontalBar: Bar}
  children:
    - name: Strip
      size: [1200, 200]
      children:
        - {name: Tile, size: [100, 100], Button: {OnClick: [Tile.SetActive(false)]}}
        - {name: Item, at: [130, 0], size: [100, 100], Draggable: {}}
- name: Bar
  at: [0, -150]
  size: [300, 30]
  ScrollBar: {handle: Grip}
  children: [{name: Grip, size: [30, 30]}]
)");
    view = Find<ScrollView>("View");
  }

  Ref<ScrollView> view;
};

TEST_F(ScrollTest, AButtonScrollsInsteadOfClickingAndADraggableKeepsItsDrag) {
  Drag("Item", Vec2{-100, 0});
  EXPECT_AT(At("Strip"), 0, 0);

  view->inertia = false;
  Drag("Tile", Vec2{-100, 30});
  EXPECT_AT(At("Strip"), -100, 0);
  EXPECT_TRUE(Shown("Tile"));

  Drag("Tile", Vec2{-90, 5});
  EXPECT_FALSE(Shown("Tile"));
}

TEST_F(ScrollTest, AFlingCoastsAndComesToRestExactlyOnTheEnd) {
  for (const ScrollEnds ends : {ScrollEnds::Elastic, ScrollEnds::Clamped}) {
    view->ends = ends;
    view->SetHorizontalPosition(0.5F);
    host->Drag({0, 80}, {-180, 80}, 6);
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
      Step();
      furthest = std::max(furthest, view->NormalizedPosition().x);
    }
    EXPECT_EQ(furthest > 1, ends == ScrollEnds::Elastic);
    EXPECT_EQ(view->NormalizedPosition().x, 1);
    EXPECT_EQ(view->velocity.x, 0);
  }
}

TEST_F(ScrollTest, CulledContentOutOfTheWindowIsNeitherDrawnNorAnimated) {
  const auto drawn = [](std::string_view name) {
    std::vector<Placed> shown;
    WalkStage(WalkFor::Drawing, shown);
    return std::ranges::count(shown, Find(name).Get(), &Placed::object) > 0;
  };
  const ObjectRef far = Object::Create("Far", Find("Strip"));
  far->SetSize({100, 100});
  far->SetLocalPosition({500, 0, 0});
  far->Add<Image>();
  Step();
  EXPECT_TRUE(drawn("Far"));

  view->cullsContent = true;
  Step();
  EXPECT_FALSE(drawn("Far"));
  EXPECT_TRUE(far->IsOutOfSight() && Shown("Far"));
  // Within half its width of the window's edge, it counts as in sight.
  far->SetLocalPosition({290, 0, 0});
  Step();
  EXPECT_TRUE(drawn("Far"));

  far->SetLocalPosition({500, 0, 0});
  Step();
  view->SetHorizontalPosition(1);
  Step();
  EXPECT_TRUE(drawn("Far"));
  view->SetHorizontalPosition(0);
  Step();
  view->cullsContent = false;
  Step();
  EXPECT_TRUE(drawn("Far"));
}

TEST_F(ScrollTest, TheWheelTheBarAndAVelocityAllMoveIt) {
  host->MoveTo({0, 0});
  Input::FeedWheel({0, -100});
  Step();
  EXPECT_AT(At("Strip"), -400, 0);
  EXPECT_AT(At("Grip"), 100, -150);

  host->Drag({120, -150}, {-30, -150});
  EXPECT_NEAR(view->NormalizedPosition().x, 0.25F, 1e-3F);

  view->velocity.x -= 500;
  Run(4);
  EXPECT_NEAR(At("Strip").x, 200 - 245, 5);
}

}  // namespace
}  // namespace engine
