/*
 * Checks small scene behaviours one at a time: scrolling arrows, bouncing panels, sprite switches,
 * particles, swiping and the like. A test opens a short scene, triggers methods by name with Call
 * or moves things with Drag, and lets game time pass with Run where motion matters. What is
 * checked straight after opening or calling, with no Run between, has to hold at once.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/displays.h"
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using BehavioursTest = KitTest;

TEST_F(BehavioursTest, ArrowsPushAScrollViewOffEitherEnd) {
  // Each method is named for the end it starts from: fromTheEnd must lower the position from 1,
  // fromTheStart must raise it from 0. The axis picks the matching part of NormalizedPosition.
  struct Case {
    std::string view;
    int axis;
    const char *fromTheEnd, *fromTheStart;
  };
  for (const Case& row : {
           Case{"{content: Strip, vertical: false}, children: [{name: Strip, size: [2000, 400]}]", 0, "ScrollLeft",
                "ScrollRight"},
           Case{"{content: Strip, horizontal: false}, children: [{name: Strip, size: [400, 2000]}]", 1, "ScrollDown",
                "ScrollUp"},
       }) {
    SCOPED_TRACE(row.fromTheEnd);
    Open("- {name: View, size: 400, ApplyScrollForce: {}, ScrollView: " + row.view + "}");
    const auto view = Find<engine::ScrollView>("View");
    // Stops the view first, so that speed left from one push does not carry into the next half of
    // the test.
    const auto place = [&](float position) {
      view->StopMovement();
      row.axis == 0 ? view->SetHorizontalPosition(position) : view->SetVerticalPosition(position);
    };
    place(1);
    Call("View", row.fromTheEnd);
    Run(1);
    // The strip is 2000 long in a view of 400, leaving 1600 to scroll, so the push must cover more
    // than 160 within a second.
    EXPECT_LT(view->NormalizedPosition()[row.axis], 0.9F);

    place(0);
    Call("View", row.fromTheStart);
    Run(1);
    EXPECT_GT(view->NormalizedPosition()[row.axis], 0.1F);
  }
}

// The panel's scale of 1.5 shows that it grows back to its own size and not to 1. After bouncing
// out it is shrunk to nothing yet still active.
TEST_F(BehavioursTest, PanelsBounceToTheirOwnScaleAndTraysPickTheirSide) {
  Open(R"(
- {name: Panel, active: false, scale: 1.5, Bounce: {}}
- {name: Tray, Tray: {_right: true}, Animator: {states: {in2: {length: 1}, out2: {length: 1}}}})");
  Call("Panel", "BounceIn");
  EXPECT_THAT(Vec2(Find("Panel")->LocalScale()), IsAt(0, 0));
  Run(2);
  EXPECT_THAT(Vec2(Find("Panel")->LocalScale()), IsAt(1.5, 1.5));
  Call("Panel", "BounceOut");
  Run(2);
  EXPECT_THAT(Vec2(Find("Panel")->LocalScale()), IsAt(0, 0));
  EXPECT_TRUE(Shown("Panel"));

  // The scene does not mark the tray inactive, so it has to hide itself on opening. With _right
  // set it plays in2 and out2, and it stays active while it leaves.
  EXPECT_FALSE(Shown("Tray"));
  Call("Tray", "Show");
  EXPECT_EQ(Find<engine::Animator>("Tray")->CurrentState(), "in2");
  Call("Tray", "Hide");
  EXPECT_EQ(Find<engine::Animator>("Tray")->CurrentState(), "out2");
  EXPECT_TRUE(Shown("Tray"));
}

TEST_F(BehavioursTest, SpritesSwitchToggleAndCycle) {
  Open(R"(
- {name: Straw, Image: {}, SwitchSprite: {image: self}}
- {name: Slides, Image: {}, DemoProject: {Img: self, ImgSpr: [pantry/egg, pantry/salt]}})");
  // Each call flips whether the picture is shown, even though the sprite is the same every time.
  for (const bool shown : {true, false, true}) {
    Call("Straw", "ChangeImage", Food("cherry"));
    EXPECT_EQ(Shown("Straw"), shown);
  }
  EXPECT_EQ(Find("Straw")->Size(), Food("cherry")->size);
  Call("Straw", "start");
  // The object stays active; only its Image is disabled.
  EXPECT_TRUE(Shown("Straw") && !Find<engine::Image>("Straw")->IsEnabled());

  // The first change already moves on to the second picture, and the third call shows the wrap
  // past the end of the list.
  for (const char* slide : {"salt", "egg", "salt"}) {
    Call("Slides", "ChangePic");
    EXPECT_EQ(SpriteOf("Slides"), Food(slide));
  }
}

TEST_F(BehavioursTest, AGlintsTimeWrapsAboveItsMinimum) {
  Open("- {sprite: pantry/egg, children: [{name: Glint, Shine: {}, BlingShaderAnim: {Mat: self, Min: 0.5}}]}");
  // Time runs up to 1 and falls back to 0.5, so 1.25 seconds end at 0.75; falling back to 0 would
  // give 0.25.
  Run(1.25);
  EXPECT_NEAR(Find<engine::Shine>("Glint")->time, 0.75, 0.05);
}

TEST_F(BehavioursTest, OnlyTheFirstCelebrationSurvives) {
  const std::string scene = R"(
- {name: Flowers, tag: Respawn, FlowerParticle: {FlowerP: Petals}, children: [{name: Petals, Particles: {burst: 5}}]})";
  Open(scene);
  const ObjectRef first = Find("Flowers");
  Open(scene, "Later");
  // Compares identity: the object from the first scene outlives it, and the second scene's own
  // copy is gone.
  EXPECT_THAT(Object::FindAllWithTag("Respawn"), testing::ElementsAre(first));
  EXPECT_FALSE(Shown("Petals"));
  first->Send("PlayFlowerParticle");
  EXPECT_TRUE(Find<engine::Particles>("Petals")->IsPlaying());
}

TEST_F(BehavioursTest, WhatIsSwipedOffTheDishIsThrownAwayExceptTheDummy) {
  Open(R"(
- {name: Dish, size: 400, BoxTrigger: {}}
- {name: Items, children: [
    {name: Items Dummy, at: [-100, 0], size: 50, BoxTrigger: {}, SwipeObject: {}, Draggable: {Drag: [self.OnDrag]}},
    {name: Berry, at: [100, 0], size: 50, BoxTrigger: {}, SwipeObject: {}, Draggable: {Drag: [self.OnDrag2]}}]})");
  // The dish is 400 wide around the middle and so reaches 200 each way: (100, 100) is still on it,
  // 500 is off.
  Drag("Berry", Vec2(100, 100));
  EXPECT_THAT(At("Berry"), IsAt(100, 100));
  Drag("Berry", Vec2(500, 0));
  Drag("Items Dummy", Vec2(-500, 0));
  // Only the dummy is left, though it was dragged just as far off the dish.
  EXPECT_EQ(Find("Items")->ChildCount(), 1);
  EXPECT_THAT(At("Items Dummy"), IsAt(-500, 0));
}

TEST_F(BehavioursTest, SmallMotionsStartOnTheirOwnAndAnswerTheirScenes) {
  Open(R"(
- {name: Lid, Animator: {flags: {open: {on: opened, off: shut}}, states: {shut: {length: 1}, opened: {length: 1}}},
   AnimationBoolControl: {anim: self}}
- {name: Egg, active: false, Animator: {states: {still: {length: 1}, EggNew: {length: 1}}}, AutoPlayAnim: {anim: self}}
- {name: Badge, scale: 2, Bounce: {}, BounceAwake: {}}
- {name: Coin, rotate: 30, Rotate: {}}
- {name: Spot, at: [120, -40], SnapPosition: {position: Spoon}}
- {name: Spoon})");
  EXPECT_LT(Find("Badge")->LocalScale().x, 0.1);
  // The key names the flag that ChangeBool then sets, so it has to come first.
  Call("Lid", "ChangeKey", std::string("open"));
  Call("Lid", "ChangeBool", true);
  EXPECT_EQ(Find<engine::Animator>("Lid")->CurrentState(), "opened");
  Find("Egg")->SetActive(true);
  // EggNew is the second state listed, so waking the egg must choose it rather than start in the
  // first.
  EXPECT_EQ(Find<engine::Animator>("Egg")->CurrentState(), "EggNew");
  Call("Spot", "Snap");
  EXPECT_THAT(At("Spoon"), IsAt(120, -40));

  Run(1);
  const Vec3 turned = Find("Coin")->Rotation();
  // About 100 degrees a second around y, while the tilt of 30 around z is kept.
  EXPECT_NEAR(turned.y, 100, 2);
  EXPECT_NEAR(turned.z, 30, 0.01);
  Run(1);
  // The badge began near 0 without being called and needs both seconds to settle at its own scale
  // of 2.
  EXPECT_THAT(Vec2(Find("Badge")->LocalScale()), IsAt(2, 2));
}

TEST_F(BehavioursTest, DisplaysStartClearAndSparklesStartEmitting) {
  Open(R"(
- {name: Frame, Image: {}, DisplayHandler: {}}
- {name: Stars, StarActivate: {_particle: self}, Particles: {emission: false, playOnStart: false}})");
  // The frame is written without a colour, so the clear start comes from its handler. Likewise the
  // stars are written with emission off and must turn it on themselves.
  EXPECT_EQ(Find<engine::Image>("Frame")->color, Color::White(0));
  Call("Frame", "Display", true);
  EXPECT_EQ(Find<engine::Image>("Frame")->color, Color::White(1));
  EXPECT_TRUE(Find<engine::Particles>("Stars")->emission);
}

TEST_F(BehavioursTest, TheSidesCheckSetsTopAndBottomAndSaysWhichSidesAreSet) {
  Open("- {name: Sides, EnumTest: {Dir: Left}}");
  Call("Sides", "Check");
  // The scene sets Left, yet it is reported False: Check replaces the sides instead of adding to
  // them.
  for (const char* side : {"Top : True", "Right : False", "Bottom : True", "Left : False"}) {
    ExpectLog(std::string("Has Direction : Direction.") + side);
  }
}

}  // namespace
}  // namespace test
