/*
 * Drives the drag components with simulated fingers and checks which listeners fire, in which
 * order, and where things come to rest. Listeners in each scene write to the Notes object, and
 * reading Notes() also empties it, so each expectation covers just what happened since the
 * previous read. Distances in the components are in world units of 72 stage units, while the
 * scenes and drags use stage units.
 */
#include "game/kit/dragging.h"

#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using DraggingTest = KitTest;

TEST_F(DraggingTest, ADropCountsOnlyNearItsBoxAndWhileSwitchedOn) {
  Open(R"(
- {name: Pan}
- {name: Egg, at: [-400, 0], size: 100, DragReaction: {box: Pan, BeginDrag: [Notes.Add(begin)], EndDrag: [Notes.Add(end)]}}
- {name: Loose, at: [400, 0], size: 100, DragReaction: {_snapBack: false}})");
  // The two drops bracket a reach of 1.8 world units: 1.81 * 72 = 130.3 is too far and gives no
  // "end", 1.79 * 72 = 128.9 counts.
  Drag("Egg", Vec2(1.81F * 72, 0));
  EXPECT_EQ(Notes(), "begin");
  Drag("Egg", Vec2(1.79F * 72, 0));
  EXPECT_EQ(Notes(), "begin end");
  EXPECT_THAT(At("Egg"), IsAt(-400, 0));

  Call("Egg", "ActiveState", false);
  Drag("Egg", "Pan");
  // Switched off, the reaction holds back BeginDrag too, not just the drop.
  EXPECT_EQ(Notes(), "");
  EXPECT_THAT(At("Egg"), IsAt(-400, 0));

  Drag("Loose", Vec2(200, 100));
  EXPECT_THAT(At("Loose"), IsAt(200, 100));
}

TEST_F(DraggingTest, ATargetTakesOnlyWhatIsLetGoOverIt) {
  Open(R"(
- name: Toast
  size: 200
  Image: {enabled: false}
  DropTarget: {_image: self, OnDropped: [Notes.Add(target)], OnDroppedFirstTime: [Notes.Add(first)]}
- name: Jam
  at: [-400, 0]
  size: 100
  DragDropReaction: {Sprite: pantry/cherry, OnDropped: [Notes.Add(dropped)], EndDrag: [Notes.Add(end)]})");
  Drag("Jam", Vec2(400, 0));
  EXPECT_EQ(Notes(), "end");

  Drag("Jam", "Toast");
  // The target's own listeners run before those of the thing dropped, and EndDrag comes last. The
  // next drop lacks "first", which is told once.
  EXPECT_EQ(Notes(), "target first dropped end");
  EXPECT_EQ(SpriteOf("Toast"), Food("cherry"));
  EXPECT_TRUE(Find<engine::Image>("Toast")->IsEnabled());
  Drag("Jam", "Toast");
  EXPECT_EQ(Notes(), "target dropped end");

  // Hidden over the target, it must not remember it.
  Find<DragDropReaction>("Jam")->OnDropped.Listen(*Find("Jam"), [] { Find("Jam")->SetActive(false); });
  Drag("Jam", "Toast");
  // Reading here throws away the notes of the drop that hid the jam, so that the last check sees
  // the final drag alone.
  Notes();
  Find("Jam")->SetActive(true);
  Drag("Jam", Vec2(-400, 200));
  EXPECT_EQ(Notes(), "end");
}

TEST_F(DraggingTest, ThePinFlattensOncePerMovement) {
  Open(R"(
- {name: Dough, size: 300, BoxTrigger: {}, Dough: {_finalScale: 1.12, OnComplete: [Notes.Ping]}}
- {name: Pin, size: 100, BoxTrigger: {}, RollingPin: {_dough: Dough}})");
  host->Press({0, 0});
  host->MoveTo({30, 0});
  Run(1);
  // One movement adds 0.05, and the second of holding still after it adds nothing.
  EXPECT_FLOAT_EQ(Find("Dough")->LocalScale().x, 1.05F);
  // If each of these nine moves counted, the scale would reach 1.50. It stops at 1.15, the first
  // step of 0.05 past the final scale of 1.12, since 1.10 is still short of it.
  for (int i = 0; i < 9; ++i) host->MoveTo({i * 10, 20});
  EXPECT_FLOAT_EQ(Find("Dough")->LocalScale().x, 1.15F);
  EXPECT_EQ(Notes(), "ping");
}

TEST_F(DraggingTest, TheBrushCarriesAPotsColourToTheParts) {
  Open(R"(
- name: Brush
  at: [-400, 0]
  size: 40
  Image: {}
  BoxTrigger: {}
  DragReaction: {}
  PaintObjective: {_paint: self, _toPaint: [top, bot], arrows: Arrows/*, OnComplete: [Notes.Ping, Brush.Hide]}
- {name: Pot, at: [-200, 0], size: 80, BoxTrigger: {}, PaintColor: {color: "#FF0000"}}
- {name: top, at: [0, 0], size: 80, Image: {}, BoxTrigger: {}, PaintObject: {OnPaintEvent: [Copy.SetColor]}}
- {name: bot, at: [200, 0], size: 80, Image: {}, BoxTrigger: {}, PaintObject: {}}
- {name: Copy, Image: {}}
- {name: Arrows, children: [{name: ToPots}, {name: ToEgg}]})");
  host->Press(At("Brush"));
  host->MoveTo(At("Pot"));
  // With colour on the brush the second arrow, ToEgg, shows; painting a part brings ToPots back.
  EXPECT_EQ(ActiveChildren("Arrows"), "01");
  host->MoveTo(At("top"));
  Step();
  EXPECT_EQ(ActiveChildren("Arrows"), "10");
  EXPECT_EQ(ColourOf("Copy"), Color::Hex(0xFF0000));
  EXPECT_EQ(Notes(), "");
  // The brush goes straight from one part to the other without a second visit to the pot, and the
  // colour still takes. Both parts are then painted, which completes the objective.
  host->MoveTo(At("bot"));
  Step(2);
  EXPECT_EQ(Notes(), "ping");
}

TEST_F(DraggingTest, Contacts) {
  Open(R"(
- {name: Tin, size: 144, Image: {enabled: false}, BoxTrigger: {}, PastryBehaviour: {OnTriggered: [Notes.Add(lined)]}}
- {name: Sheet, at: [-400, 0], size: 144, BoxTrigger: {}, Pastry: {}, DragReaction: {}}
- name: Spoon
  at: [400, 0]
  size: 144
  BoxTrigger: {}
  DragReaction: {EndDrag: [self.Check]}
  CheckCollision: {collision: Tin, OnHit: [Notes.Add(hit)]}
  OnEnterCollisionReaction: {TriggerEnter: [Notes.Add(enter)]})");
  // Two boxes of 144 touch when their centres are less than 144 apart: 150 leaves a gap of 6, 140
  // overlaps by 4. "enter" comes on contact, "hit" only after the release, when EndDrag calls
  // Check.
  Drag("Spoon", Vec2(150, 0));
  EXPECT_EQ(Notes(), "");
  Drag("Spoon", Vec2(140, 0));
  EXPECT_EQ(Notes(), "enter hit");
  Drag("Sheet", "Tin");
  Drag("Sheet", "Tin");
  EXPECT_EQ(Notes(), "lined");
}

TEST_F(DraggingTest, AGlassStaysPutWhileItFills) {
  Open(R"(
- name: Glass
  size: 100
  Image: {}
  DragReaction: {_snapBack: false}
  AudioSource: {sound: pour, loop: true, playOnStart: true}
  Animator: {states: {GlassFilling: {length: 1}, Filled: {length: 1}}}
  PourMilkshake: {anim: self, colour: "#FF9FB8", audioToEnd: self, milkShake: self, dragReaction: self, waitTime: 1})");
  Call("Glass", "Pour");
  Drag("Glass", Vec2(200, 0));
  // With _snapBack off a dragged glass would stay at 200, so being at 0 means that the drag never
  // moved it.
  EXPECT_THAT(At("Glass"), IsAt(0, 0));
  Run(1);
  EXPECT_EQ(Find<engine::Animator>("Glass")->CurrentState(), "Filled");
  EXPECT_FALSE(Find<engine::AudioSource>("Glass")->IsPlaying());
  Drag("Glass", Vec2(200, 0));
  EXPECT_THAT(At("Glass"), IsAt(200, 0));
}

}  // namespace
}  // namespace test
