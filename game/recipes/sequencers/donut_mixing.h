// The sequencer over a burner: light it, add the items, put it out.
//
// Between sets it offers no item by itself; a scene with several sets calls ShowNextItem from CustomEvent.
#pragma once

#include "game/recipes/sequencers/ingredient_sequencer.h"

class DonutMixing : public IngredientSequencer {
 public:
  static void Describe(Schema<DonutMixing>& schema);

  void BtnControl();

 private:
  float DropRadius() const override { return 2; }
  bool ShowsCarriedObject() const override { return false; }
  void OnAdding(int id) override;
  void resetTool() override;
  void OnSetDone() override;
  void OnAllAdded() override;

  std::string levelMode;  ///< "" and "Masala" choose item sounds.
  Sound waterSnd, boilSnd, FlourSnd;
  SceneEvent CustomEvent;
  ObjectRef btn, arrow;
  List<SpriteRef> btnSprs;  ///< Off, then on.
  List<SpriteRef> cupSprs;  ///< Each item's look once it is empty.
  bool isOn = false;
};
