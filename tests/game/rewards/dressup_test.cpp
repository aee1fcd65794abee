// The two dress-up screens, played with the pointer on their templates. Parts are plate, garnish, cloth and drink.

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/input/hit_test.h"
#include "engine/ui/slider.h"
#include "game/kit/common_manager.h"
#include "tests/game/rewards/reward_fixture.h"

namespace {

namespace Prefs = engine::Prefs;

// Opens a dress-up template with manager fields and scene objects written in as text, then plays
// it through tabs, drags and sample videos. A test calls OpenScreen or OpenPaged first and then
// OpenPart, because Put and Page work on the items of the part that is open. Page turns those
// items into one string, so a single comparison covers order, paging and locks. Launch starts the
// game anew while saved Prefs remain, which tells stored choices from those held in memory.
class DressupTest : public test::RewardTest {
 protected:
  /// `fields` go to the manager; `objects` join the scene.
  void OpenScreen(const std::string& fields = "", const std::string& objects = "") {
    OpenTemplate("DressTable", "DressupManager", fields, objects);
  }
  void OpenPaged(const std::string& fields = "", const std::string& objects = "") {
    OpenTemplate("DressTablePaged", "DressupManagerNew", fields, objects);
  }

  // The part number is the tab's place among its siblings: 0 plate, 1 garnish, 2 cloth, 3 drink.
  void OpenPart(int part) { host->Tap(host::HeadlessHost::StagePosition(Find("Tabs")->Child(part))); }
  // The drop lands on the middle of the whole setting, not on the part, so it relies on the usual
  // wide hit radius.
  void Put(int item) { Drag(fmt::format("Items/{}", item), "Setting"); }

  static SpriteRef Table(const std::string& name) { return Content::FindSprite("table/" + name); }

  /// The items on show, from the top down, with a star after each that a lock covers.
  static std::string Page() {
    List<ObjectRef> items = Find("Items")->Children();
    // Children without a number for a name are dropped. Item 0 stays, because the test is whether
    // a number was parsed, not whether it is zero.
    std::erase_if(items, [](const ObjectRef& item) { return !item->IsActive() || !engine::ParseInt(item->name); });
    std::ranges::sort(items, std::greater{}, [](const ObjectRef& item) { return item->Position().y; });
    std::vector<std::string> names;
    for (const ObjectRef& item : items) {
      // A lock lies over its item, so the topmost object at the item's centre is then something
      // else. Anything else that covers the centre, such as an open popup, would give a star too.
      const ObjectRef top = engine::HitTest(host::HeadlessHost::StagePosition(item));
      names.push_back(item->name + (top == item ? "" : "*"));
    }
    return engine::Join(names, " ");
  }

 private:
  void OpenTemplate(const char* screen, const char* manager, const std::string& fields, const std::string& objects) {
    // Doubled braces come out as single ones. With DressupManager and the field "nonDragableIds:
    // [13]" the change reads {Step: {DressupManager: {nonDragableIds: [13]}}}. The objects follow
    // on a new line, so they must be list entries of their own.
    Open(fmt::format("- {{use: {}, with: {{dish: none}}, change: {{Step: {{{}: {{{}}}}}}}}}\n{}", screen, manager,
                     fields, objects));
    Run(0.5);
  }
};

TEST_F(DressupTest, BothKeepersLockTheirItemsAndRecordUnlocksByPosition) {
  // The number in a key is not the item's: item 11 is recorded as Kitchen1 and item 14 as
  // TableTreat1.
  const struct {
    int part, item;
    const char *locked, *open, *key, *worn, *sprite;
  } cases[] = {{2, 11, "8 9 10 11*", "8 9 10 11", "Kitchen1", "ClothPart", "cloth-night"},
               {3, 14, "12 13 14* 15", "12 13 14 15", "TableTreat1", "DrinkPart", "shake"}};
  OpenScreen();
  for (const auto& [part, item, locked, open, key, worn, sprite] : cases) {
    OpenPart(part);
    EXPECT_EQ(Page(), locked);
    // The item is still locked here, so this drag must change nothing.
    Put(item);
    EXPECT_NE(SpriteOf(worn), Table(sprite));

    Watch(fmt::format("Items/{}", item));
    EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    Put(item);
    EXPECT_EQ(SpriteOf(worn), Table(sprite));
  }

  Launch();
  OpenScreen();
  for (const auto& each : cases) {
    OpenPart(each.part);
    EXPECT_EQ(Page(), each.open);
  }
  // The lock on item 3 was never watched, so it must have outlived both unlocks.
  OpenPart(0);
  EXPECT_EQ(Page(), "0 1 2 3*");
}

TEST_F(DressupTest, ItEndsOnlyWhenEveryPartHasHadAGoodDrop) {
  OpenScreen("nonDragableIds: [13]");
  // Each part has four items on this screen, so part * 4 picks the first of each: 0, 4 and 8. The
  // drink is then the only part left to dress.
  for (int part = 0; part < 3; ++part) {
    OpenPart(part);
    Tap(fmt::format("Items/{}", part * 4));
  }
  OpenPart(3);
  const Vec2 home = At("Items/12");
  // The drop is 433 to the left of the drink, one more than 6 * 72 = 432, so it misses and the
  // item goes home. Item 13 then fails because it is listed as not draggable.
  Drag("Items/12", At("DrinkPart") - Vec2{6 * 72 + 1, 0});
  Put(13);
  EXPECT_FALSE(Shown("Done"));
  EXPECT_LT(engine::Distance2D(At("Items/12"), home), 0.01);
  Put(12);
  EXPECT_TRUE(Shown("Done"));
}

TEST_F(DressupTest, AFillEndsOnItsOwnPartWhenAnotherIsChosenMeanwhile) {
  OpenScreen();
  OpenPart(2);
  Put(9);
  // The part is changed before the cloth's fill has had its time to run, so the fill ends while
  // part 0 is the current one.
  OpenPart(0);
  Run(1);
  EXPECT_EQ(Find<engine::Image>("ClothPart")->fillAmount, 1);
  EXPECT_EQ(SpriteOf("OldCloth"), Table("cloth-daisies"));
  EXPECT_FALSE(Shown("OldCloth"));
}

TEST_F(DressupTest, PagesFollowTheirDigits) {
  // Each digit is the length of a page: "121" gives the pages 0, then 1 and 2, then 3. A lone "4"
  // puts all four items on one page.
  OpenScreen(R"(p3Groups: ["121", "4", "4", "4"], p3BtnUp: Up, p3BtnDown: Down)", R"(
- {name: Up, at: [0, 100], size: 100, Button: {OnClick: Step.ShowPanel3Props(-2)}}
- {name: Down, at: [200, 100], size: 100, Button: {OnClick: Step.ShowPanel3Props(-1)}})");
  const auto state = [] { return fmt::format("{}{}{}", Shown("Up") ? "< " : "", Page(), Shown("Down") ? " >" : ""); };
  OpenPart(0);
  EXPECT_EQ(state(), "0 >");
  for (const auto& [button, page] : {std::pair{"Down", "< 1 2 >"}, {"Down", "< 3*"}, {"Up", "< 1 2 >"}}) {
    Tap(button);
    EXPECT_EQ(state(), page);
  }
}

TEST_F(DressupTest, ChoicesAreCarriedToALaterScreenOfTheSameMode) {
  OpenScreen("levelMode: Hospital, isSpriteSetMode: true");
  OpenPart(3);
  Put(13);
  EXPECT_EQ(CommonManager::Get().dress1[3], Table("milk"));
  // Only the mode that stored the milk gets it back; the other two keep the empty drink.
  for (const auto& [mode, drink] : {std::pair{"Hospital", "milk"}, {"Kitchen", "no-drink"}, {"Other", "no-drink"}}) {
    OpenScreen(
        fmt::format("levelMode: {}, isSpriteGetMode: true, modelPartImgs: [PlatePart, GarnishPart, ClothPart, "
                    "DrinkPart]",
                    mode));
    EXPECT_EQ(SpriteOf("DrinkPart"), Table(drink)) << mode;
  }
}

TEST_F(DressupTest, OnePartTakesStampedCopiesAndOneRecolours) {
  OpenScreen(R"(extra: Extra, isRuntimeObjCreateMode: true, runtimeObjPartId: 3, runObjHitVal: 1,
                isEyeClrChangeMode: true, eyeChangPartId: 0, eyeClrs: ["#000000", "#FF0000"])",
             R"(
- name: Extra
  active: false
  Image: {}
  Draggable: {Begin: Step.BeginDragDublicateObj(self), Drag: Step.OnDragDublicateObj, End: Step.EndDragDublicateObj})");
  OpenPart(3);
  Put(12);
  // Put aims at the middle of the setting, which is too far from the drink once runObjHitVal is 1.
  EXPECT_EQ(Find("DrinkPart")->ChildCount(), 0) << "the wider radius does not apply";
  Drag("Items/12", "DrinkPart");
  ASSERT_EQ(Find("DrinkPart")->ChildCount(), 1);
  // A copy let go 60 away stays there. Let go 90 away it is refused and returns to its last good
  // place, so both rounds expect 60.
  for (const float away : {60.F, 90.F}) {
    Drag("Extra(Clone)", At("DrinkPart") + Vec2{away, 0});
    EXPECT_NEAR(At("Extra(Clone)").x - At("DrinkPart").x, 60, 0.01);
  }

  OpenPart(0);
  Put(1);
  EXPECT_EQ(Find<engine::Image>("Extra")->color.g, 0);
  Find("Step")->Send("LevelFinished");
  // The count matches the single copy that was stamped; moving it about did not add to it.
  EXPECT_EQ(CommonManager::Get().objCount, 1);
}

TEST_F(DressupTest, TheScrollingLayoutShowsAllSlotsAndTracksItsBar) {
  OpenScreen(R"(isScrollAvailable: true, panel2: none, panel3: none, Panel3PropsParent: none, rewdCoin: none,
                panel2S: PartTabs, panel3S: Shelf, panel3Content: Content, p3BtnUpS: Up, p3BtnDownS: Down)",
             R"(
- name: Shelf
  children:
    - name: Content
      children: [{at: [-500, 0], Image: {}, ObjManager: {btn: self}}, {at: [-500, -150], Image: {}, ObjManager: {btn: self}}]
    - {name: Up}
    - {name: Down, at: [300, 150], size: 100, Button: {OnClick: Step.ShowPanel3Content(1)}}
    - {name: Bar, ScrollBar: {OnValueChanged: Step.Scroll3(self)}})");
  OpenPart(1);
  // The two slots have no names in the scene text. With two slots to a part, part 1 starts at 1 *
  // 2, so they are found as items 2 and 3.
  EXPECT_TRUE(Shown("Content/2") && Shown("Content/3") && Shown("Content/Reward3"));

  Tap("Down");
  EXPECT_EQ(Find("Content")->AnchoredPosition().y, 470);
  Find<engine::ScrollBar>("Bar")->SetValue(1);
  EXPECT_FALSE(Shown("Down")) << "the bar is not followed just after a jump";
  // Time must pass after the jump before the bar is followed again.
  Run(0.3);
  // Up shows below 0.7 and Down above 0.3, so 0.9 shows only Down, 0.5 shows both and 0.1 only Up.
  for (const float value : {0.9F, 0.5F, 0.1F}) {
    Find<engine::ScrollBar>("Bar")->SetValue(value);
    EXPECT_EQ(Shown("Up"), value < 0.7F) << value;
    EXPECT_EQ(Shown("Down"), value > 0.3F) << value;
  }
}

TEST_F(DressupTest, ThePagedScreenLocksByItemIndex) {
  OpenPaged();
  OpenPart(3);
  EXPECT_EQ(Page(), "18 19 20*");
  Tap("PageOn");
  EXPECT_EQ(Page(), "21 22 23*");
  Put(23);
  EXPECT_EQ(SpriteOf("DrinkPart"), Table("no-drink"));

  Watch("Items/23");
  // Here the key carries the item's own number, unlike on the other screen. Item 20 on the first
  // page must stay locked.
  EXPECT_EQ(Prefs::GetInt("REWARDDress23"), 1);
  Put(23);
  EXPECT_EQ(SpriteOf("DrinkPart"), Table("melon"));
  Tap("PageBack");
  EXPECT_EQ(Page(), "18 19 20*");
  Tap("PageOn");
  EXPECT_EQ(Page(), "21 22 23");
}

TEST_F(DressupTest, NoLockLiesWhereAShortPageHasNoButton) {
  // "32" makes a page of three and one of two, so the second page holds 3 and 4 and its third
  // place is empty.
  OpenPaged(R"(Panel3BreakupSingle: "32")");
  OpenPart(0);
  Tap("PageOn");
  EXPECT_EQ(Page(), "3 4");
  EXPECT_EQ(Find("ItemLocks")->ChildCount(), 3);
}

TEST_F(DressupTest, SavedChoicesReturnWithTheirCompanionsUnlessTheyAreBeyondTheLists) {
  const auto open = [&] {
    OpenPaged("SaveSpriteMode: true, HavingExtraParts: true, ExtraModelParts2: [Twin]", "- {name: Twin, Image: {}}");
  };
  open();
  OpenPart(0);
  Put(1);
  EXPECT_EQ(Prefs::GetInt("Dress0DRESSUP"), 1);
  // Saved values count items across all parts: 19 is the second drink, while 24 is past the last
  // item, 23, and must leave the cloth bare.
  Prefs::SetInt("Dress2DRESSUP", 24);
  Prefs::SetInt("Dress3DRESSUP", 19);

  Launch();
  open();
  EXPECT_EQ(SpriteOf("PlatePart"), Table("plate-sunflower-icon"));
  EXPECT_EQ(SpriteOf("Twin"), Table("plate-sunflower-icon"));
  EXPECT_EQ(SpriteOf("ClothPart"), Table("no-cloth"));
  EXPECT_EQ(SpriteOf("DrinkPart"), Table("juice-icon"));
  EXPECT_FALSE(Shown("PlateTabTick")) << "a restored part is not a dressed one";
}

TEST_F(DressupTest, EachResetWipesWhatItSays) {
  // The item keeper's reset takes only the key named as its prefix, which holds no record of its own.
  const struct {
    const char *screen, *change;
    bool recordsKept;
  } cases[] = {{"DressTablePaged", "Step: {DressupManagerNew: {ResetAll: true}}", false},
               {"DressTable", "TreatLocks: {RewardDressup: {resetAll: true}}", true}};
  for (const auto& [screen, change, recordsKept] : cases) {
    Launch();
    // The records are written before the screen opens, because the reset runs as it opens.
    for (const char* key : {"TableTreat", "TableTreat1", "Kitchen0", "REWARDDress23"}) Prefs::SetInt(key, 1);
    Open(fmt::format("- {{use: {}, with: {{dish: none}}, change: {{{}}}}}", screen, change));
    EXPECT_FALSE(Prefs::Has("TableTreat")) << screen;
    for (const char* key : {"TableTreat1", "Kitchen0", "REWARDDress23"}) {
      EXPECT_EQ(Prefs::Has(key), recordsKept) << screen << " " << key;
    }
  }
}

TEST_F(DressupTest, TheWatchPopupDoesNothingWithoutARememberedLock) {
  for (const bool paged : {false, true}) {
    paged ? OpenPaged() : OpenScreen("isRewardTestMode: true");
    // A video has to be ready, or the final check would pass merely because none could play.
    ASSERT_TRUE(host->RunUntil(IsVideoReady, 20));
    // The popup is shown by hand, so no lock has been tapped for it to remember.
    Find("WatchPopup")->SetActive(true);
    Tap("WatchPopupButton");
    Run(1);
    EXPECT_FALSE(Shown("WatchPopup"));
    EXPECT_EQ(LocalAds::ShowingFullScreen() + Logged("Rewarding"), 0);
  }
}

}  // namespace
