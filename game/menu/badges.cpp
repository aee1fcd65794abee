/*
 * Shows or hides menu objects by numbers kept in the preferences: a count raised on each enabling,
 * and a value for each board.
 */
#include "game/menu/badges.h"

#include "engine/storage/prefs.h"

namespace Prefs = engine::Prefs;

void NewRecipe::Describe(Schema<NewRecipe>& schema) {
  void (NewRecipe::*setter)(int) = &NewRecipe::SeenAmount;
  schema.Optional(MEMBER(_name), MEMBER(_seenLimit), MEMBER(_object))
      .Methods(MEMBER(SetState), engine::Member{"SeenAmount", setter});
}

int NewRecipe::SeenAmount() const { return Prefs::GetInt(GetPrefsKey()); }
void NewRecipe::SeenAmount(int count) { Prefs::SetInt(GetPrefsKey(), count); }

void NewRecipe::SetState(bool shown) {
  if (_object) _object->SetActive(shown);
}

void NewRecipe::OnEnabled() {
  // Goes up before the test, so a count read there already includes this enabling.
  Prefs::Increment(GetPrefsKey());
  if (IsEnabled()) SetState(true);
}

void MyMenuControl::Describe(Schema<MyMenuControl>& schema) { schema.Required(MEMBER(newBoards)); }

void MyMenuControl::OnFirstFrame() {
  for (int i = 0; i < newBoards.Count(); ++i) {
    // Only ever hides: a board with any other value stays as the scene has it.
    if (Prefs::GetInt(PlayedKey(i)) == 1) newBoards[i]->SetActive(false);
  }
}
