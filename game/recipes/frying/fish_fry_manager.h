// Fries the fish: light the stove, lay the fish in the pan, wait, put the stove out, and the plate takes it away.
//
// The scene makes `platefish` a child of `plate` with `input: false`, and `FishObj` a hidden child of `Pan`.
#pragma once

#include "game/recipes/recipe_step.h"

class FishFryManager : public RecipeStep {
 public:
  static void Describe(Schema<FishFryManager>& schema);

  /// The stove's switch, which passes itself.
  void OnOff(ObjectRef obj);
  void BeginDrag(ObjectRef obj);
  void onDrag();
  void EndDrag();

 private:
  void OnFirstFrame() override;
  void PartOn();
  void Panoff();
  void EndLevel();

  List<Sound> GameSounds;  ///< The drop, the frying loop, the switch.
  ObjectRef Hand, Pan, Arrow, btn, DoneBtn, plate, platemovepos;
  ObjectRef FishObj;    ///< The fish in the pan.
  ObjectRef platefish;  ///< The fish on the plate: raw at first, fried at the end.
  ObjectRef FishPart;   ///< The frying effect.
  SpriteRef pansprs;    ///< The hot pan.
  SpriteRef FishSprs;   ///< The fried fish.
  bool isOn = false;    ///< Frying is over.
};
