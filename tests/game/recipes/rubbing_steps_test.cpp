// Rubbing steps of the real scenes, played by copying their hand: one run of its motion at a time, pressed where the
// run starts, followed frame by frame and lifted where it ends. Each must finish in three copies at most, and in five
// to twenty seconds of copying. With SIMMORA_RUB_PICTURES set to a folder, it also draws the first run as it goes.

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "game/kit/cues.h"
#include "game/kit/rub_cue.h"
#include "host/screenshot.h"
#include "tests/support/game_test.h"

namespace {

struct Call {
  std::string object, method, argument;
};

struct RubStep {
  std::string scene;
  std::string hand;
  std::vector<Call> setUp;  ///< What the scene's earlier steps leave, and the offer.
};

void PrintTo(const RubStep& step, std::ostream* out) { *out << step.scene << " " << step.hand; }

struct Copying {
  int copies = 0;
  double seconds = 0;  ///< With the finger down.
};

class RubbingStepTest : public test::GameTest, public testing::WithParamInterface<RubStep> {
 protected:
  static Vec2 ToStage(Vec3 world) { return Vec2(world) * engine::kStageUnitsPerWorldUnit; }
  static Vec2 StageOf(const ObjectRef& object) { return ToStage(object->Position()); }

  static bool HandShows(const std::string& hand) { return Find<Cue>(hand)->IsShowing(); }
  static bool HandRubs(const std::string& hand) { return HandShows(hand) && Find<RubCue>(hand)->IsRubbing(); }

  /// Watches one run of the hand from its start, and plays it back with the finger.
  void CopyOnce(const std::string& hand, Copying& copying) {
    const ObjectRef cue = Find(hand);
    std::vector<Vec2> path;
    const int frames = static_cast<int>(Find<RubCue>(hand)->RunSeconds() * 60);
    // A run starts at the tool, where the hand appears or jumps back to.
    const auto atStart = [&] {
      return HandRubs(hand) && engine::Distance2D(StageOf(cue), ToStage(Find<RubCue>(hand)->Route()->from)) < 0.5F;
    };
    ASSERT_TRUE(host->RunUntil(atStart, 4));
    const char* pictures = copying.copies == 0 ? std::getenv("SIMMORA_RUB_PICTURES") : nullptr;
    std::optional<host::Screenshot> camera;
    if (pictures) camera.emplace();
    for (int i = 0; i < frames && HandRubs(hand); ++i) {
      path.push_back(StageOf(cue));
      if (camera && i % 30 == 0) camera->Save(fmt::format("{}/{}-{:03}.png", pictures, GetParam().scene, i));
      Step();
    }
    ASSERT_GT(path.size(), 10U);
    host->Press(path.front());
    for (size_t i = 1; i < path.size(); ++i) host->MoveTo(path[i]);
    host->Release(path.back());
    ++copying.copies;
    copying.seconds += static_cast<double>(path.size() + 1) / 60;
  }

  Copying CopyUntilDone(const std::string& hand) {
    Copying copying;
    while (copying.copies <= 3) {
      CopyOnce(hand, copying);
      // The kitchen's reminder shows it again after a pause, where the step does not.
      if (!host->RunUntil([&] { return HandRubs(hand); }, 3)) break;
    }
    return copying;
  }
};

TEST_P(RubbingStepTest, CopyingTheHandFinishesTheStep) {
  const RubStep& step = GetParam();
  Launch(step.scene);
  Run(0.5);
  for (const Call& call : step.setUp) {
    if (call.method == "Wait") {
      Run(std::stod(call.argument));
    } else if (call.method == "DragTo") {
      Drag(call.object, call.argument);
    } else if (call.method == "Show" || call.method == "Hide") {
      Find(call.object)->SetActive(call.method == "Show");
    } else if (call.argument.empty()) {
      Find(call.object)->Send(call.method);
    } else {
      Find(call.object)->Send(call.method, call.argument);
    }
  }
  const Copying copying = CopyUntilDone(step.hand);
  std::cout << step.scene << ": " << copying.copies << " copies, " << copying.seconds << " s\n";
  EXPECT_LE(copying.copies, 3);
  EXPECT_THAT(copying.seconds, testing::AllOf(testing::Ge(5), testing::Le(20)));
  EXPECT_FALSE(HandRubs(step.hand));
}

Call Offer(const std::string& tool) { return {tool, "Play", "offer"}; }
Call Wait(const std::string& seconds) { return {"", "Wait", seconds}; }

// clang-format off
const std::vector<RubStep> kSteps = {
    {"Macaroni2", "ShakerHand", {{"Colander", "Hide", ""}, {"Drips", "Show", ""}, {"Shaker", "Show", ""}, Offer("Shaker")}},
    {"Samosa2", "RollHand", {Wait("2"), {"Dough-0", "DragTo", "Board"}}},
    {"Croissant4", "BrushHand", {{"T1", "Hide", ""}, {"T2", "Hide", ""}, {"T3", "Hide", ""}, {"T4", "Hide", ""},
                             {"Raw1", "Show", ""}, {"Raw2", "Show", ""}, {"Raw3", "Show", ""}, {"Raw4", "Show", ""},
                             Offer("Brush")}},
    {"XmasHam2", "BrushHand", {Wait("1")}},
    {"Sushi2", "PaddleHand", {{"Nori", "Hide", ""}, {"Sheet", "Show", ""}, Offer("Paddle")}},
    {"Steak1", "SpoonHand", {Offer("Spoon")}},
    {"Nachos2", "MasherHand", {Offer("Masher")}},
    {"Easter1", "TowelHand", {{"Towel", "Show", ""}}},
    {"GrilledSalmon2", "BrushHand", {}},
    {"GrilledSalmon2", "ShakerHand", {{"Brush", "Hide", ""}, Offer("Shaker")}},
    {"GrilledCheeseSandwich1", "SpreaderHand", {{"Sliced", "Play", "lay-out"}, Wait("2")}},
    {"Waffles1", "MixerHand", {Offer("Mixer")}},
    {"Breakfast4", "SpoonHand", {Offer("Spoon")}},
    {"Omelette2", "WhiskHand", {Offer("Whisk")}},
    {"Tacos1", "SpatulaHand", {{"Spatula", "Show", ""}, Offer("Spatula")}},
    {"PokeBowlRice", "PaddleHand", {{"Cooked", "Show", ""}, Offer("Paddle")}},
    {"MashedPotatoes4", "SpoonHand", {Offer("Spoon")}},
    {"Waffles2", "BrushHand", {}},
    {"IceCream1", "MasherHand", {Offer("Masher")}},
    {"IceCream1", "WhiskHand", {{"Masher", "Hide", ""}, {"Whisk", "Show", ""}}},
    {"Bonbons1", "SpoonHand", {{"Spoon", "Show", ""}, Offer("Spoon")}},
    {"Fries3", "ShakerHand", {Offer("Shaker")}},
    {"HotDog1", "FanHand", {}},
    {"Nachos1", "SaltHand", {Offer("Salt")}},
    {"Turkey2", "SpoonHand", {{"Spoon", "Show", ""}}},
    {"Macaroni3", "WhiskHand", {{"Whisk", "Show", ""}, Offer("Whisk")}},
    {"Macaroni4", "SpoonHand", {{"Spoon", "Show", ""}, Offer("Spoon")}},
    {"Noodles2", "SticksHand", {{"Sticks", "Show", ""}}},
    {"Lasagne2", "LadleHand", {Offer("Ladle")}},
    {"Lasagne2", "LastLadleHand", {{"Ladle", "Hide", ""}, {"LastLadle", "Show", ""}, Offer("LastLadle")}},
    {"Lasagne2", "GraterHand", {{"Grater", "Show", ""}, Offer("Grater")}},
    {"Lasagne4", "KnifeHand", {}},
    {"PumkinPie1", "SpoonHand", {Offer("Spoon")}},
    {"PumkinPie2", "PinHand", {{"Pin", "Show", ""}}},
    {"Spaghetti1", "PinHand", {}},
    {"MashedPotatoes1", "PeelerHand", {{"Slicer", "Show", ""}}},
    {"GrilledCheeseSandwich2", "GraterHand", {Offer("Grater")}},
    {"Pizza2", "PinHand", {{"Ball", "DragTo", "Board"}}},
    {"Croissant2", "PinHand", {{"Butter", "DragTo", "Lump"}}},
    {"D2", "RollHint", {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scenes, RubbingStepTest, testing::ValuesIn(kSteps),
                         [](const auto& info) { return info.param.scene + info.param.hand; });

}  // namespace
