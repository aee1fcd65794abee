/*
 * Runs the base sequencer between two presses of a burner button, with item sounds and an empty
 * look for used items. The first press of BtnControl calls InitLevel; after the last set
 * OnAllAdded enables the button again, and the next press ends the level. Without a button,
 * OnAllAdded ends the level itself.
 */
#include "game/recipes/sequencers/donut_mixing.h"

using namespace ExtensionMethods;

void DonutMixing::Describe(Schema<DonutMixing>& schema) {
  IngredientSequencer::Describe(schema);
  schema.ParallelTo(MEMBER(TableItems), MEMBER(BowlItemsAnim))
      .Optional(MEMBER(levelMode), MEMBER(waterSnd), MEMBER(boilSnd), MEMBER(FlourSnd), MEMBER(CustomEvent),
                MEMBER(btn), MEMBER(arrow), MEMBER(btnSprs), MEMBER(cupSprs))
      .Methods(MEMBER(BtnControl))
      .Check([](const DonutMixing& self) -> std::string {
        return self.btn && (!self.arrow || self.btnSprs.Count() < 2) ? "'btn' needs 'arrow' and two 'btnSprs'" : "";
      });
}

// With an empty levelMode, item 0 plays water and items 1 and 4 flour; in "Masala", water belongs
// to item 15. Other modes stay silent.
void DonutMixing::OnAdding(int id) {
  const bool masala = levelMode == "Masala";
  if (!masala && !levelMode.empty()) return;
  if (id == (masala ? 15 : 0)) PlayIfSet(waterSnd);
  if ((masala ? List<int>{0, 2, 3, 4, 8} : List<int>{1, 4}).Contains(id)) PlayIfSet(FlourSnd);
}

void DonutMixing::resetTool() {
  StopIfSet(waterSnd);
  StopIfSet(FlourSnd);
  IngredientSequencer::resetTool();
  // A short cupSprs or an empty entry leaves the item's look as it was.
  if (cupSprs.HasIndex(curDragID) && cupSprs[curDragID])
    SetSprite(TableItems[curDragID], cupSprs[curDragID], 100, true);
}

void DonutMixing::OnSetDone() {
  // The next set is up first, so that a listener's ShowNextItem finds its item.
  RetireSet();
  BringUpNextSet();
  if (isCustomMode) CustomEvent.Invoke();
}

void DonutMixing::OnAllAdded() {
  if (!btn) return LevelEnd();
  EnableDrag(btn, true);
  arrow->SetActive(true);
}

void DonutMixing::BtnControl() {
  isOn = !isOn;
  SetSprite(btn, btnSprs[isOn ? 1 : 0], 100, true);
  if (isOn) {
    InitLevel();
    PlayIfSet(boilSnd);
  } else {
    LevelEnd();
    StopIfSet(boilSnd);
  }
  EnableDrag(btn, false);
  arrow->SetActive(false);
}
