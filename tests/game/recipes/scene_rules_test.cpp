// A recipe scene that gives a controller too little is refused when it loads, and the scene before it plays on.

#include <fstream>
#include <sstream>

#include "tests/support/folders.h"
#include "tests/support/game_test.h"

namespace {

// Opens scene descriptions that give a controller too little and checks that the load is refused
// with a given complaint while the earlier scene stays active. Each case names a scene file or
// holds a whole scene as text, with an optional replacement of one piece of it. The test makes the
// replacement in memory, so the files under Scenes/ are left as they are.
struct Shortfall {
  std::string scene;  ///< A real scene under Scenes/, or the text of a small one.
  // The piece to find and what takes its place. An empty `to` cuts the piece out, as with
  // "fries/fingers-1, ", while an empty `from` means the scene is opened unchanged.
  std::string from, to;
  // A fragment is enough, such as "in 'arrows' (one for each of 'fryObjs')", which leaves out the
  // controller's name.
  std::string complaint;
};

std::string ReadScene(const std::string& path) {
  // A file that cannot be opened raises nothing here: the text comes back empty, and the test then
  // stops at its search for `from`.
  std::ifstream file(test::SourceFolder() + "/content/Scenes/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class SceneRulesTest : public test::GameTest, public testing::WithParamInterface<Shortfall> {};

TEST_P(SceneRulesTest, AShortSceneIsRefused) {
  const Shortfall& wrong = GetParam();
  // The ending decides how the case is read. "nachos/Nachos3.yaml" is loaded from disk, while the
  // small scenes end in "}}" and are taken as the text itself.
  std::string yaml = wrong.scene.ends_with(".yaml") ? ReadScene(wrong.scene) : wrong.scene;
  // The small scenes are already short of something, so they have nothing to replace.
  if (!wrong.from.empty()) {
    // Only the first match is changed, so `from` has to be long enough to hit the intended list.
    // For Nachos3 the run "door-open, door, door-open" shrinks to a single "door-open", which
    // leaves one sprite where three are needed.
    const size_t at = yaml.find(wrong.from);
    // Without this stop, a reworded scene would reach replace with npos, which throws out_of_range
    // instead of saying which text went missing.
    ASSERT_NE(at, std::string::npos) << "the scene has changed: " << wrong.from;
    yaml.replace(at, wrong.from.size(), wrong.to);
  }
  // A scene has to be running first, or there would be nothing to fall back on when the broken one
  // is refused.
  Launch();
  // The name is copied before the attempt, so the last check compares against the scene that was
  // really active then.
  const std::string before = Scenes::Active().name;
  Open(yaml);
  ExpectLog(wrong.complaint);
  // The complaint alone would not prove a refusal; an unchanged active scene shows that the short
  // one never took over.
  EXPECT_EQ(Scenes::Active().name, before);
}

// The real scenes, each with one list cut short or one part left out.
INSTANTIATE_TEST_SUITE_P(
    Recipes, SceneRulesTest,
    testing::Values(Shortfall{"nachos/Nachos3.yaml", "nachos/door-open, nachos/door, nachos/door-open",
                              "nachos/door-open", "NachosPrepare needs 3 in 'LidSprs'"},
                    Shortfall{"nachos/Nachos3.yaml", "ovenplate: [Raw, Baked]", "ovenplate: [Raw]",
                              "NachosPrepare needs 2 in 'ovenplate'"},
                    Shortfall{"lasagne/Lasagne3.yaml", "lidSpr: [lasagne/door, lasagne/door-open]",
                              "lidSpr: [lasagne/door]", "OvenBake needs 2 in 'lidSpr'"},
                    Shortfall{"paella/Paella1.yaml", "oilSound: [none, drop, slice]", "oilSound: [none, drop]",
                              "PalleaCut needs 3 in 'oilSound'"},
                    Shortfall{"pumpkin-pie/PumkinPie6.yaml", "pieces: [RightSlice, LeftSlice, FrontSlice]",
                              "pieces: [RightSlice, LeftSlice]", "'pieces' and 'animKnifePos' need an entry for each"},
                    Shortfall{"mashed-potatoes/MashedPotatoes3.yaml", "machinepotatos: Hopper/*",
                              "machinepotatos: [Hopper]", "in 'machinepotatos' (one for each of 'potatos')"},
                    Shortfall{"grilled-salmon/GrilledSalmon1.yaml", "FishSprs: [grilled-salmon/cut-1, ", "FishSprs: [",
                              "FishManager needs 9 in 'FishSprs'"},
                    Shortfall{"grilled-salmon/GrilledSalmon3.yaml", "GameSounds: [drop, sizzle, knob]",
                              "GameSounds: [drop, sizzle]", "FishFryManager needs 3 in 'GameSounds'"},
                    Shortfall{"grilled-salmon/GrilledSalmon4.yaml", "plateobj: [LeftPortion, RightPortion]",
                              "plateobj: [LeftPortion]", "FishFinal needs 2 in 'plateobj'"},
                    Shortfall{"fries/Fries1.yaml", "fries/fingers-1, ", "", "Fries needs 4 in 'FingerSliceSpr'"},
                    Shortfall{"fries/Fries2.yaml", "arrows: FirstTap", "arrows: []",
                              "in 'arrows' (one for each of 'fryObjs')"},
                    Shortfall{"fries/Fries2.yaml", "btnsprs: [kitchen/knob-off, kitchen/knob-on]",
                              "btnsprs: [kitchen/knob-off]", "'btnsprs' needs both sprites, or none"},
                    Shortfall{"poke-bowl/PokeBowlServe.yaml", "container: Toppings, ", "",
                              "Fixture.yaml:12: LoadPokebowl needs 'container'"},
                    Shortfall{"bonbons/Bonbons1.yaml", "covers: [Pieces]", "covers: [Pieces, Heat]",
                              "'dust1' needs one entry for each of 'dust', or none"}));

// The step tools and the controllers that no recipe scene uses yet, on small scenes of their own.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneRulesTest,
    testing::Values(
        Shortfall{"- use: Kitchen\n"
                  "- {name: Step, DragControl: {hand: Hand, runObj: Hand, dragObj: Hand, targetObj: Hand, btn: Hand,\n"
                  "   arrow: Hand, loader: Hand, bar: Hand, fryP: Hand, enobjects: [Hand]}}",
                  "", "", "'dragObj' needs 'targetObj', 'btn' and two 'enobjects'"},
        Shortfall{"- use: Kitchen\n"
                  "- {name: Step, DragControl: {hand: Hand, runObj: Hand, mixerItems: [Hand, Hand, Hand]}}",
                  "", "", "'mixerItems' needs twelve entries, or none"},
        Shortfall{"- use: Kitchen\n"
                  "- {name: Tube, CleanToolControl: {cleanId: 1, hand: Hand, loader: Hand, bar: Hand, hitValue: 1,\n"
                  "   fadeValue: 0.1, shamppastParent: Hand, animShamp: Hand, arrow: Hand}}",
                  "", "", "paste needs 'shamppastParent', 'animShamp', 'arrow' and 'runObj'"},
        Shortfall{"- use: Kitchen\n"
                  "- {name: Tool, CleanToolControl: {cleanId: 5, hand: Hand, loader: Hand, bar: Hand, hitValue: 1,\n"
                  "   dust: [Hand]}}",
                  "", "", "picking needs 'rewP'"},
        Shortfall{"- use: Kitchen\n"
                  "- {name: Step, DragToolManager: {hand: Hand, dropPos: Hand, toolObj: Hand, toolHitObj: Hand,\n"
                  "   rewP: Reward Particle, pickHitValue: 1, dropHitHitValue: 1, items: [Hand], endItems: [Hand],\n"
                  "   isFirstMove: true}}",
                  "", "", "moving in or out needs 'moveObj' and two 'movePoses'"},
        Shortfall{"- use: Kitchen\n"
                  "- {name: Step, FryMeat: {HandAnim: Hand, BowlHit: Hand, FinalMeat: Hand, Loader: Hand,\n"
                  "   LoaderBar: Hand, NextArrow: Hand, MeatFryFinal: kitchen/ladle, EmptySpoon: kitchen/ladle,\n"
                  "   AnimArrr: [Hand, Hand], PlayAnimOn: [false, false], PropsArr: [Hand, Hand, Hand],\n"
                  "   VisibleArr: [Hand, Hand, Hand], GameSnd: [plop, plop, plop, plop]}}",
                  "", "", "FryMeat needs 5 in 'GameSnd'"}));

}  // namespace
