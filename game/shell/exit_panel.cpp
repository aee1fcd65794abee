/*
 * Shows and hides the panel through its canvas group instead of deactivating it. The back key,
 * PanelIn, PanelOut and QuitPanel all end in Show, which keeps IsPanelIn in step with what is on
 * the screen.
 */
#include "game/shell/exit_panel.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/lifetime.h"

void ExitPanel::Describe(Schema<ExitPanel>& schema) {
  schema.Required(MEMBER(Panel))
      .Optional(MEMBER(avoided), MEMBER(IsPanelIn))
      .Methods(MEMBER(PanelIn), MEMBER(PanelOut), MEMBER(QuitPanel), MEMBER(ExitApp));
}

void ExitPanel::ExitApp() { engine::Lifetime::RequestQuit(); }

void ExitPanel::OnFirstFrame() {
  // The whole name must match, and a scene that is not listed keeps the scale it was given.
  if (std::ranges::count(avoided, Scenes::Active().name) > 0) Owner()->SetLocalScale(0.76F);
}

void ExitPanel::OnFrame() {
  // IsPanelIn gives the direction, so a press after PanelOut opens the panel again.
  if (engine::Input::BackPressed()) Show(!IsPanelIn);
}

void ExitPanel::Show(bool shown) {
  // Alpha alone would leave an invisible panel that still takes taps, so both input flags change
  // together with it.
  IsPanelIn = Panel->interactable = Panel->blocksRaycasts = shown;
  Panel->SetAlpha(shown ? 1 : 0);
}

List<std::string> ExitPanel::DefaultAvoided() {
  // clang-format off
  return {
      "FullBreakfast", "Cupcake1", "Waffles1", "Waffles2", "Waffles3", "FishSticks1", "FishSticks3", "Easter2",
      "Easter3", "Spaghetti1", "Spaghetti2", "Spaghetti6", "GrilledCheeseSandwich2", "GrilledCheeseSandwich3",
      "GrilledCheeseSandwich4", "Bonbons4", "Bonbons5", "Croissant1", "Croissant2", "Croissant4", "Croissant6",
      "Croissant7", "Pancakes1", "Pancakes2", "Pancakes3", "PumkinPie1", "PumkinPie2", "PumkinPie3", "PumkinPie5",
      "PumkinPie6", "Macaroni1", "Macaroni2", "Macaroni6", "Pizza1", "Pizza2", "Pizza3", "Sushi2", "Sushi3",
      "Sushi4", "HotDog1", "HotDog3", "HotDog4", "Milkshake2", "Milkshake3", "Cake1", "Cake3", "Cake4", "Cake5",
      "IceCream1", "IceCream3", "IceCream4", "Omelette1", "Omelette2", "Omelette3", "Omelette4", "Omelette5",
      "Turkey1", "Turkey3", "XmasHam1", "XmasHam3",
  };
  // clang-format on
}
