// The automatic players on small games of their own: they must get through sound ones, and catch broken ones.

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "game/kit/register.h"
#include "tests/support/folders.h"
#include "tools/tool/autoplay.h"
#include "tools/tool/monkey.h"

namespace {

using testing::HasSubstr;

class Stagehand : public Component {
 public:
  static void Describe(Schema<Stagehand>& schema) {
    schema.Optional(MEMBER(freezesOnPause), MEMBER(cue), MEMBER(tongs), MEMBER(eased))
        .Methods(MEMBER(Load), MEMBER(Throw), MEMBER(CallNobody), MEMBER(GetLost), MEMBER(Hold), MEMBER(LetGo),
                 MEMBER(Trace), MEMBER(Traced), MEMBER(Work), MEMBER(Eat), MEMBER(Cut), MEMBER(Take));
  }

 private:
  void Load(const SceneName& scene) {
    if (Time::Scale() > 0) Scenes::Load(scene);
  }
  void Throw() { throw std::runtime_error("burnt"); }
  void CallNobody() { Owner()->Send("Butter"); }
  void GetLost() { Owner()->SetLocalPosition({NAN, 0, 0}); }
  void Hold() { heldSince = Time::Now(); }
  void LetGo(const SceneName& scene) {
    if (Time::Now() > heldSince + 2) Load(scene);
  }
  static Vec2 Pointer() {
    return Vec2(engine::Screen::ToWorld(engine::Input::PointerPosition())) * engine::kStageUnitsPerWorldUnit;
  }
  /// While a drag goes on: where the finger is.
  void Trace() { trace.push_back(Pointer()); }
  /// At its end: on, if the finger passed every corner of a rectangle, else a fresh start.
  void Traced(const SceneName& scene) {
    constexpr Vec2 kCorners[] = {{-200, 0}, {200, 0}, {200, 150}, {-200, 150}};
    const auto passed = [&](Vec2 corner) {
      return std::ranges::any_of(trace, [&](Vec2 at) { return engine::Distance2D(at, corner) < 20; });
    };
    if (std::ranges::all_of(kCorners, passed)) Load(scene);
    trace.clear();
  }
  void Eat(const ObjectRef& thing) { thing->SetActive(false); }
  /// Hides the first of the lines that is still shown, as a knife's cut does.
  void Cut(const ObjectRef& lines) {
    for (const ObjectRef& line : lines->Children()) {
      if (line->IsActive()) return line->SetActive(false);
    }
  }
  /// Hides the cue for a while, as a pan does while it fries.
  void Work() { workUntil = Time::Now() + 3; }
  void OnFrame() override {
    if (cue) cue->SetActive(Time::Now() >= workUntil);
  }
  /// Tongs take four prawns from the bowl to the pan, one at a time, and one hand shows each move in turn.
  void Take(const SceneName& scene) {
    if (engine::Distance2D(Pointer(), carrying ? kPan : kBowl) < 100) {
      carrying = !carrying;
      if (!carrying && ++carried == 4) return Load(scene);
    }
    Show(carrying ? kBowl : kRack, carrying ? kPan : kBowl);
  }
  void Show(Vec2 from, Vec2 to) {
    const auto world = [](Vec2 stage) { return Vec3(stage / engine::kStageUnitsPerWorldUnit, 0); };
    tongs->SetPosition(world(from));
    cue->SetPosition(world(from));
    engine::Tween::StopAll(cue);
    const engine::Tween move = engine::Tween::Move(cue, world(to), 1).Looped(engine::Loop::Restart);
    if (!eased) move.Eased(engine::Ease::Linear);
  }
  void OnFirstFrame() override {
    if (tongs) Show(kRack, kBowl);
  }
  void OnPause(bool) override {
    if (freezesOnPause) Time::SetScale(0);
  }

  bool freezesOnPause = false;
  double heldSince = 0;
  std::vector<Vec2> trace;
  ObjectRef cue, tongs;
  bool eased = false;  ///< As tweens are unless told otherwise: the hand sets off fast, and slows down.
  double workUntil = 0;
  static constexpr Vec2 kRack{400, -100}, kBowl{-400, 0}, kPan{0, 0};
  bool carrying = false;
  int carried = 0;
};

/// A looping hand shows the drag.
constexpr const char* kBreadToPlate = R"(
- {name: Plate, at: [400, 0]}
- {name: Bread, at: [-400, 0], size: 120, DragReaction: {box: Plate, EndDrag: Step.Load(Selection)}}
- {name: Hand, Cue: {from: Bread, to: Plate}})";
constexpr const char* kDone = "- {name: Done, size: 120, Cue: {}, Button: {OnClick: Step.Load(Selection)}}\n";

class PlayersTest : public testing::Test {
 protected:
  PlayersTest() {
    engine::RegisterEngine(game.registry);
    RegisterKit(game.registry);
    game.registry.Add<Stagehand>();
    Write("Boot/Selection", R"(
- name: Shelf
  size: [1280, 400]
  ScrollView: {content: Cards, vertical: false}
  children:
    - name: Cards
      size: [4000, 400]
      children:
        - {name: jam, tag: Card, size: 300, Button: {OnClick: Step.Load(Selection)}}
        - {name: toast, tag: Card, at: [1800, 0], size: 300, Button: {OnClick: Step.Load(Toast1)}}
)");
  }

  void Write(const std::string& scene, const std::string& yaml) {
    game.options.contentOverrides[scene + ".yaml"] = "- {name: Step, Stagehand: {}}\n" + yaml;
  }
  tool::Verdict Play(const std::string& toast, tool::AutoplayOptions options = {}) {
    Write("Scenes/toast/Toast1", toast);
    return tool::Autoplay(game, "toast", options);
  }
  tool::Verdict Monkey(const std::string& toast) {
    Write("Scenes/toast/Toast1", toast);
    return tool::Monkey(game, 60, {});
  }

  test::TempFolder content;
  tool::Game game{{}, {.contentFolder = content.Path(), .bakedFolder = test::BuildFolder() + "/baked"}};
};

TEST_F(PlayersTest, TheChildDragsScrubsAndHoldsAndStaysOffHome) {
  const char* const scenes[] = {
      kBreadToPlate,
      R"(
- {name: Rubbed, at: [200, 0], CountReaction: {_target: 4000, OnCompleted: Step.Load(Selection)}}
- {name: Knife, size: 120, Draggable: {Drag: Rubbed.AddCurrent}}
- {name: Hand, Cue: {from: Knife, to: Rubbed}})",
      "- {name: Lever, size: 120, Cue: {}, Pressable: {Down: Step.Hold, Up: Step.LetGo(Selection)}}",
  };
  for (const std::string scene : scenes) {
    const std::string home = "- {name: Home, tag: Leave, anchor: fill, Pressable: {Down: Step.Throw}}\n";
    EXPECT_EQ(Play(home + scene).failure, "") << scene;
  }
}

TEST_F(PlayersTest, TheChildDecoratesBeforeItMovesOn) {
  const std::string scene = R"(
- {name: Three, CountReaction: {_target: 3, OnCompleted: Step.Throw}}
- {at: [-400, 0], size: 120, Button: {OnClick: Three.AddCurrent}}
- {at: [-200, 0], size: 120, Button: {OnClick: Three.AddCurrent}}
- {at: [200, 0], size: 120, Button: {OnClick: Three.AddCurrent}}
)";
  Write("Scenes/toast/Toast1", scene + kDone);
  EXPECT_THAT(tool::Autoplay(game, "toast", {.clumsy = 0}).failure, HasSubstr("burnt"));
}

TEST_F(PlayersTest, TheChildTakesEveryWayAndMissesAnUnreachableScene) {
  const std::string fork = R"(
- {name: Left, at: [-200, 0], size: 120, Cue: {}, Button: {OnClick: Step.Load(Toast2)}}
- {name: Right, at: [200, 0], size: 120, Cue: {}, Button: {OnClick: Step.Load(Toast3)}}
)";
  Write("Scenes/toast/Toast2", kDone);
  Write("Scenes/toast/Toast3", kDone);
  EXPECT_THAT(Play(fork).summary, testing::StartsWith("3/3 scenes"));
  Write("Scenes/toast/Toast4", kDone);
  EXPECT_EQ(Play(fork).failure, "no way was found to Toast4");
}

TEST_F(PlayersTest, TheChildCatchesBrokenScenes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "dead end: no cue and nothing to touch"},
      {"- {name: Done, size: 120, Cue: {}, Button: {}}", "dead end: 300 s"},
      {"- {name: Done, size: 120, Cue: {}, Button: {OnClick: Step.Load(Toast1)}}", "circle"},
      {"- {name: Done, size: 120, Button: {}}", "no cue shows"},
      {"- {name: Done, size: 120, Cue: {}, Button: {OnClick: [Step.Throw, Step.Load(Selection)]}}", "burnt"},
      {"- {name: Done, size: 120, Cue: {}, Button: {OnClick: Step.CallNobody}}", "Butter"},
      {"- {name: Done, size: 120, Cue: {}, Button: {OnClick: Step.GetLost}}", "'Step' is not finite"},
      {"- {name: Done, size: [120, 90], Cue: {}, Button: {}}", "only 120 x 90"},
      {"- {name: Done, at: [0, -250], size: 120, Cue: {}, Button: {}}", "only 120 x 80"},
      {"- {name: Done, at: [620, 0], size: 120, Cue: {}, Button: {}}", "only 80 x 120"},
  };
  for (const auto& [scene, failure] : cases) {
    const tool::Verdict verdict = Play(scene);
    EXPECT_THAT(verdict.failure, HasSubstr(failure)) << scene;
    EXPECT_EQ(verdict.scene, "Toast1") << scene;
  }
}

TEST_F(PlayersTest, TheMonkeyCatchesBrokenScenes) {
  const std::pair<const char*, const char*> cases[] = {
      {"- {name: Crumb, at: [-500, 200], size: 20, Button: {OnClick: Step.Throw}}", "burnt"},
      {"- {name: Freezer, Stagehand: {freezesOnPause: true}}", "dead end"},
      {"- {name: Cover, active: false, anchor: fill, Image: {blocksPointer: true}}\n"
       "- {name: Crumb, at: [-500, 200], size: 20, Button: {OnClick: Cover.Show}}",
       "dead end"},
  };
  EXPECT_EQ(Monkey(kDone).failure, "");
  for (const auto& [scene, failure] : cases) {
    EXPECT_THAT(Monkey(std::string(kDone) + scene).failure, HasSubstr(failure)) << scene;
  }
}

/// A cloth that is done when a drag passes every corner, and a hand that moves through `keys` over and over.
std::string Rubbing(const std::string& keys) {
  return R"(
- {name: Cloth, anchor: fill, Draggable: {Drag: Step.Trace, End: Step.Traced(Selection)}}
- name: Hand
  Cue: {}
  Animator: {start: rub, states: {rub: {loop: true, tracks: [{offset: [)" +
         keys + "]}]}}}\n";
}

/// A shaker that must be shaken a while, and a hand that rests on it, then shakes it eight times, over and over.
std::string Shaking() {
  std::string keys = "[0, [0, 0]], [0.8, [0, 0]]";
  for (int stroke = 1; stroke <= 16; ++stroke)
    keys += fmt::format(", [{}, [{}, 0]]", 0.8 + stroke * 0.125, 36 * (stroke % 2) * (stroke % 4 == 1 ? 1 : -1));
  return R"(
- {name: Shaken, CountReaction: {_target: 90, OnCompleted: Step.Load(Selection)}}
- {name: Shaker, size: 160, Draggable: {Drag: Shaken.AddCurrent}}
- name: Hand
  Cue: {}
  Animator: {start: shake, states: {shake: {loop: true, tracks: [{offset: [)" +
         keys + "]}]}}}\n";
}

/// A jar that takes `needs` taps, beside pips that count `shown`.
std::string Jar(int needs, int shown) {
  return fmt::format(R"(
- {{name: Taps, CountReaction: {{_target: {}, OnCompleted: Step.Load(Selection)}}}}
- {{name: Pips, at: [300, -20], TapCount: {{count: {}, pip: ui/pip}}}}
- {{name: Jar, at: [300, 100], size: 120, Button: {{OnClick: [Taps.AddCurrent, Pips.Tap]}}}}
- {{name: Arrow, at: [300, 100], Cue: {{taps: Pips}}}})",
                     needs, shown);
}

/// A brush that must be dragged to the plate `needs` times, carrying pips that count `shown`.
std::string Brush(int needs, int shown) {
  return fmt::format(R"(
- {{name: Plate, at: [400, 0]}}
- {{name: Rubbed, CountReaction: {{_target: {}, OnCompleted: Step.Load(Selection)}}}}
- name: Brush
  at: [-400, 0]
  size: 120
  Draggable: {{End: [Rubbed.AddCurrent, Pips.Tap]}}
  children: [{{name: Pips, at: [0, 100], TapCount: {{count: {}, pip: ui/pip}}}}]
- {{name: Hand, Cue: {{from: Brush, to: Plate}}}})",
                     needs, shown);
}

/// Tongs that a hand shows the way to the bowl, then to the pan, and back to the bowl, four times. Eased, the hand
/// sets off so fast that its first frame lies far from the tongs' middle: these are large.
std::string Tongs(bool eased) {
  return fmt::format(R"(
- {{name: Cook, Stagehand: {{cue: Hand, tongs: Tongs, eased: {}}}}}
- {{name: Tongs, size: {}, Draggable: {{End: Cook.Take(Selection)}}}}
- {{name: Hand, Cue: {{}}}})",
                     eased, eased ? 240 : 120);
}

TEST_F(PlayersTest, TheCopyingChildCopiesWhatTheCueShows) {
  const std::string scenes[] = {
      // One copy of a looping slide carries the bread to the plate.
      kBreadToPlate,
      // A rub round a rectangle, shown by the cue's object itself, is replayed point by point; also when it comes
      // back without a jump.
      Rubbing("[0, [-200, 0]], [0.5, [200, 0]], [1, [200, 150]], [1.5, [-200, 150]]"),
      Rubbing("[0, [-200, 0]], [0.5, [200, 0]], [1, [200, 150]], [1.5, [-200, 150]], [2, [-200, 0]]"),
      // A run that begins with a rest, where the last one ended, is copied whole.
      Shaking(),
      // A count of taps allows as many copies.
      Jar(5, 5),
      // So does a count carried by what the hand takes.
      Brush(5, 5),
      // A knob turned on and off, twice: four steps, each shown after the game has been at work.
      R"(
- {name: Four, CountReaction: {_target: 4, OnCompleted: Step.Load(Selection)}}
- {name: Pan, Stagehand: {cue: Arrow}}
- {name: Knob, at: [300, -100], size: 120, Button: {OnClick: [Four.AddCurrent, Pan.Work]}}
- {name: Arrow, at: [300, -100], Cue: {}})",
      // One hand goes back and forth between two steps: each of its eight copies is another step. Eased, it sets off
      // at a pace that is no jump.
      Tongs(false),
      Tongs(true),
      // Four pieces of the same name, one on the other: four steps, though the hand shows the same slide.
      R"(
- {name: Four, CountReaction: {_target: 4, OnCompleted: Step.Load(Selection)}}
- {name: Hopper, at: [400, 0]}
- define: Piece
  object: {name: Piece, size: 120, DragReaction: {box: Hopper, EndDrag: [Four.AddCurrent, Step.Eat(self)]}}
- {name: Pieces, at: [-400, 0], children: [{use: Piece}, {use: Piece}, {use: Piece}, {use: Piece}]}
- {name: Hand, Cue: {from: Pieces, to: Hopper}})",
      // A knife that rests in one place cuts four lines, and the hand leads to the next one each time: four steps.
      R"(
- {name: Four, CountReaction: {_target: 4, OnCompleted: Step.Load(Selection)}}
- name: Lines
  at: [300, 0]
  children: [{name: L1, at: [0, -150]}, {name: L2, at: [0, -50]}, {name: L3, at: [0, 50]}, {name: L4, at: [0, 150]}]
- {name: Knife, at: [-400, 0], size: 120, Draggable: {End: [Four.AddCurrent, Step.Cut(Lines), Hand.Hide, Hand.Show]}}
- {name: Hand, Cue: {from: Knife, to: [L1, L2, L3, L4]}})",
      // An arrow stands still while its tip bounces: a tap where its object is.
      R"(
- {name: Twice, CountReaction: {_target: 2, OnCompleted: Step.Load(Selection)}}
- {name: Jar, at: [300, 100], size: 120, Button: {OnClick: Twice.AddCurrent}}
- name: Arrow
  at: [300, 100]
  Cue: {}
  children:
    - name: Tip
      Animator: {start: bounce, states: {bounce: {loop: true, tracks: [{offset: [[0, [0, 0]], [0.35, [0, 30]]]}]}}}
)",
  };
  for (const std::string& scene : scenes) {
    const tool::Verdict verdict = Play(scene, {.copies = true});
    EXPECT_EQ(verdict.failure, "") << scene;
    EXPECT_EQ(verdict.summary, Play(scene, {.copies = true}).summary) << "the same seed, the same run";
  }
}

TEST_F(PlayersTest, TheCopyingChildFailsAStepThatNeedsMoreThanThreeCopies) {
  const std::pair<std::string, const char*> cases[] = {
      {R"(
- {name: Four, CountReaction: {_target: 4, OnCompleted: Step.Load(Selection)}}
- {name: Jar, at: [300, 100], size: 120, Cue: {}, Button: {OnClick: Four.AddCurrent}})",
       "the step of the cue 'Jar' took 4 copies of its tap at (300, 100) on 'Jar', more than 3"},
      // Only the end of each slide counts here, as in a rub shown as a slide.
      {R"(
- {name: Plate, at: [400, 0]}
- {name: Rubbed, CountReaction: {_target: 5, OnCompleted: Step.Load(Selection)}}
- {name: Brush, at: [-400, 0], size: 120, Draggable: {End: Rubbed.AddCurrent}}
- {name: Hand, Cue: {from: Brush, to: Plate}})",
       "the step of the cue 'Hand' took 5 copies of its slide of 60 frames from (-400, 0) on 'Brush' to"},
      {"- {name: Jar, size: 120, Cue: {}, Button: {}}", "the step of the cue 'Jar' is not done after 30 copies"},
      {Jar(3, 2), "the step of the cue 'Arrow' took 3 copies of its tap at (300, 100) on 'Jar', more than 2"},
      {Brush(5, 4), "the step of the cue 'Hand' took 5 copies of its slide of 60 frames from (-400, 0) on 'Brush'"},
      {"- {name: Done, size: 120, Button: {}}", "no cue shows"},
  };
  for (const auto& [scene, failure] : cases) {
    const tool::Verdict verdict = Play(scene, {.copies = true});
    EXPECT_THAT(verdict.failure, HasSubstr(failure)) << scene;
    EXPECT_EQ(verdict.scene, "Toast1") << scene;
  }
}

}  // namespace
