/*
 * Drives the pointer and the back key through the test host and compares the events that scene
 * objects hear. SetUp opens one scene and attaches listeners that append a word each to a shared
 * text; Heard returns that text and empties it, so each check covers what happened since the last.
 * The tests cover dragging and dropping, several fingers, lost focus, objects that vanish, clicks,
 * what covers or disables a button, and who receives the back key.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

/// An item on the left, a zone in the middle and a button on the right, all of which report to one text.
class PointerTest : public test::AppTest {
 protected:
  void SetUp() override {
    Open(R"(
- name: Table
  size: [1000, 400]
  children:
    - {name: Zone, size: [200, 200], DropZone: {}}
    - {name: Item, at: [-300, 0], size: [100, 100], Draggable: {}, Pressable: {}}
    - {name: Next, at: [300, 0], size: [100, 100], Button: {}}
- {name: Cover, size: [1280, 720], Image: {}}
)");
    Hear(Find<Pressable>("Item")->Down, "down");
    Hear(Find<Pressable>("Item")->Up, "up");
    Hear(Find<Draggable>("Item")->Begin, "begin");
    Hear(Find<Draggable>("Item")->Drag, "drag");
    Hear(Find<Draggable>("Item")->End, "end");
    Hear(Find<DropZone>("Zone")->Enter, "enter");
    Hear(Find<DropZone>("Zone")->Exit, "exit");
    Hear(Find<DropZone>("Zone")->Dropped, "drop");
    Hear(Find<Button>("Next")->OnClick, "click");
    // Makes the item follow the pointer, as a game would, so that it lies between the pointer and
    // the zone at the moment of the drop.
    Find<Draggable>("Item")->Drag.Listen(*Find("Item"),
                                         [] { Find("Item")->SetPosition(Screen::ToWorld(Input::PointerPosition())); });
  }

  void Hear(SceneEvent& event, std::string word) {
    event.Listen(Object::Stage(), [this, word] { heard += heard.empty() ? word : " " + word; });
  }
  // A call whose result is ignored serves to discard what was heard so far.
  std::string Heard() { return std::exchange(heard, {}); }

  // The first three are the centres of the objects in the scene; kNowhere lies above the table,
  // whose top edge is at 200.
  static constexpr Vec2 kItem{-300, 0}, kZone{0, 0}, kNext{300, 0}, kNowhere{0, 300};
  std::string heard;
};

TEST_F(PointerTest, ADragReachesTheReleasePointAndDropsThroughTheDraggedObject) {
  // Another shape and size than the stage, so that a mix-up of pixels and stage units would show.
  host->App().SetScreen({{2048, 1536}});
  host->Press(kItem);
  // Two units are too few to begin a drag.
  host->MoveTo(kItem + Vec2{2, 0});
  EXPECT_EQ(Heard(), "down");
  host->MoveTo({-150, 0});
  // Frames in which the finger rests add no further `drag`.
  Step(3);
  EXPECT_EQ(Heard(), "begin drag");
  EXPECT_TRUE(Input::IsPointerDown());

  host->Release({20, 30});
  // The release point itself still counts as a move, so the zone is entered and receives the drop
  // although no MoveTo led there.
  EXPECT_EQ(Heard(), "drag enter up drop end exit");
  EXPECT_LT(Distance2D(At("Item"), {20, 30}), 0.01F);
  EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(PointerTest, OtherFingersDoNothingButAPalmOnNothingLocksNobodyOut) {
  // Finger 1 touches nothing and so does not claim the pointer; finger 2 does, which leaves finger
  // 3 without a click.
  host->Press(kNowhere, 1);
  host->Press(kItem, 2);
  host->Press(kNext, 3);
  host->MoveTo(kZone, 1);
  host->Release(kNext, 3);
  EXPECT_EQ(Heard(), "down");

  host->Release(kItem, 2);
  host->MoveTo(kZone + 5.F, 1);
  EXPECT_EQ(Heard(), "up");
  // Finger 1 is still on the screen, but it does not inherit the pointer when finger 2 lets go.
  EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(PointerTest, LosingFocusEndsADragWithoutADrop) {
  host->Press(kItem);
  host->MoveTo(kZone);
  Heard();
  host->App().SetFocused(false);
  // The drag is closed with all its ending events except `drop`.
  EXPECT_EQ(Heard(), "up end exit");
  host->App().SetFocused(true);
  host->Release(kZone);
  // The release that arrives later belongs to no press any more.
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, ADragOutlastsItsGroupButDoesNotBeginUnderIt) {
  const Ref<CanvasGroup> group = Find("Item")->Add<CanvasGroup>();
  host->Press(kItem);
  group->blocksRaycasts = false;
  host->Release({-250, 0});
  // The item stopped taking the pointer after the press, so a move of 50 units, enough for a drag,
  // brings just the `up`.
  EXPECT_EQ(Heard(), "down up");

  group->blocksRaycasts = true;
  host->Press(kItem);
  host->MoveTo({-250, 0});
  group->blocksRaycasts = false;
  host->Release({-200, 0});
  // Here the drag had begun before the group changed, and it runs to its proper end.
  EXPECT_EQ(Heard(), "down begin drag drag up end");
}

TEST_F(PointerTest, AnObjectThatGoesAwayHearsNothingMore) {
  host->Press(kItem);
  host->MoveTo({-250, 0});
  Find("Item")->SetActive(false);
  Step();
  // Active again before the release, which must not revive the old drag.
  Find("Item")->SetActive(true);
  host->Release({-200, 0});
  EXPECT_EQ(Heard(), "down begin drag");

  // Destroys the item from within its own Begin event; the `drag` that would follow is not sent.
  Find<Draggable>("Item")->Begin.Listen(Object::Stage(), [] { Find("Item")->DestroyNow(); });
  Drag("Item", kNowhere);
  EXPECT_EQ(Heard(), "down begin");
}

TEST_F(PointerTest, AClickForgivesAWobbleButNotAChangeOfMind) {
  // The button reaches 50 units from its centre. The press at 40 is on it and the release at 75 is
  // 25 units off its edge, which still clicks.
  host->Drag(kNext + Vec2{40, 0}, kNext + Vec2{75, 0});
  EXPECT_EQ(Heard(), "click");
  host->Drag(kNext, kNext + Vec2{150, 0});
  // The leeway holds for the release alone: a press 25 units outside does not count, even when it
  // ends on the button.
  host->Drag(kNext + Vec2{75, 0}, kNext);
  EXPECT_EQ(Heard(), "");

  host->Press(kNext);
  // Something that covers the button between press and release takes the click away.
  Find<Image>("Cover")->blocksPointer = true;
  host->Release(kNext);
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, WhatKeepsThePointerFromAButton) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*change)();
    bool clicks;
  };
  const Case cases[] = {
      {"decoration", [] {}, true},
      {"transparent", [] { Find("Table")->Add<CanvasGroup>()->SetAlpha(0); }, true},
      {"shield", [] { Find<Image>("Cover")->blocksPointer = true; }, false},
      {"above the shield",
       [] {
         Find<Image>("Cover")->blocksPointer = true;
         // Lifts the table with its button over the cover, which would otherwise lie on top as the
         // later object.
         Find("Table")->Add<Canvas>()->sortingOrder = 1;
       },
       true},
      {"disabled canvas", [] { Find("Table")->Add<Canvas>()->SetEnabled(false); }, false},
      {"deaf group", [] { Find("Table")->Add<CanvasGroup>()->blocksRaycasts = false; }, false},
      {"idle group", [] { Find("Table")->Add<CanvasGroup>()->interactable = false; }, false},
      {"idle button", [] { Find<Button>("Next")->interactable = false; }, false},
      {"scale 0", [] { Find("Next")->SetLocalScale(0); }, false},
      {"clipped",
       [] {
         // The table now ends at 200, while the button begins at 250 and is cut off entirely.
         Find("Table")->SetSize({400, 400});
         Find("Table")->Add<Clip>();
       },
       false},
  };
  for (const Case& c : cases) {
    // Opens the scene anew, so that no change carries over to the next case.
    SetUp();
    c.change();
    // The list of targets has to agree with what a real tap does, so both are checked against the
    // same flag.
    const bool listed = std::ranges::count(Input::Targets(), Find("Next"), &InputTarget::object) > 0;
    EXPECT_EQ(listed, c.clicks) << c.name;
    host->Tap(kNext);
    EXPECT_EQ(Heard(), c.clicks ? "click" : "") << c.name;
  }
}

TEST_F(PointerTest, TargetsNameAPointBesideWhatCoversThem) {
  // The cover hides x from 270 to 330 of a button that spans 250 to 350, leaving a strip of 20
  // units on either side.
  Find("Cover")->SetSize({60, 200});
  Find("Cover")->SetLocalPosition({kNext, 0});
  Find<Image>("Cover")->blocksPointer = true;
  EXPECT_EQ(Input::ObjectAt(Screen::ToPixel(Find("Next")->Position())), Find("Cover"));

  const std::vector<InputTarget> targets = Input::Targets();
  ASSERT_EQ(targets.size(), 3U);
  // The bounds are those of the whole button, covered or not; only the point avoids the cover.
  EXPECT_EQ(targets[0].bounds, Rect::Around(kNext, {100, 100}));
  // The button, last among the table's children, is listed first, and the item before it comes
  // second.
  EXPECT_TRUE(targets[1].handlers.drag && !targets[1].handlers.click);
  host->Tap(targets[0].point);
  EXPECT_EQ(Heard(), "click");
}

TEST_F(PointerTest, TheBackKeyLastsOneFrame) {
  host->PressBack();
  EXPECT_TRUE(Input::BackPressed());
  Step();
  EXPECT_FALSE(Input::BackPressed());
}

TEST_F(PointerTest, TheBackKeyGoesToTheNewestClaimOnly) {
  const BackClaim below;
  std::optional<BackClaim> above{std::in_place};
  host->PressBack();
  EXPECT_TRUE(above->Pressed());
  // While a claim exists, the general query stays false too, and an older claim learns nothing of
  // the press.
  EXPECT_FALSE(below.Pressed() || Input::BackPressed());

  above.reset();  // As a layer does that the key closes: the rest must not hear the same press.
  EXPECT_FALSE(below.Pressed() || Input::BackPressed());
  // A fresh press goes to the newest claim that is left.
  host->PressBack();
  EXPECT_TRUE(below.Pressed());
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace engine
