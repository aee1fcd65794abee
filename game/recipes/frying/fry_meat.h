// Fries mince: two ingredients go into the pan, a fried layer fades in over them, and a spoon serves it.
//
// The scene names the props "0", "1" and "2" (the spoon) and starts the last two with `input: false`. Prop 1's first
// child is what it holds. The layers start with `alpha: 0`, and `LoaderBar` with an x scale of 0.
#pragma once

#include "game/recipes/recipe_step.h"

class FryMeat : public RecipeStep {
 public:
  static void Describe(Schema<FryMeat>& schema);

  void OnBeginDrag(ObjectRef obj);
  void OnDrag();
  void OnEndDrag();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void StartFry() { StartFryOn = true; }

  bool HoldsIngredient() const { return CurrId == 0 || CurrId == 1; }
  const Sound& PourSound() const { return GameSnd[CurrId == 0 ? 3 : 2]; }
  void Offer(int prop, const ObjectRef& target);
  void OnPoured();
  void OnFried();
  void HintAtPlate();

  List<Sound> GameSnd;  ///< 1 the spoon, 2 the second ingredient, 3 the first, 4 the frying loop. 0 is never played.
  ObjectRef HandAnim, Loader, LoaderBar, NextArrow;
  ObjectRef BowlHit;           ///< The pan.
  ObjectRef FinalMeat;         ///< The meat on the plate, hidden at first.
  List<ObjectRef> AnimArrr;    ///< Each ingredient's pouring.
  List<ObjectRef> PropsArr;    ///< The two ingredients and the spoon.
  List<ObjectRef> VisibleArr;  ///< The layers in the pan: the two ingredients, then the fried one.
  SpriteRef MeatFryFinal, EmptySpoon;

  List<bool> PlayAnimOn;  ///< That ingredient's layer is fading in.
  bool StartFryOn = false;
  bool OnSpoonMeat = false;  ///< The spoon may serve.
  int CurrId = 0;
  std::optional<Vec3> hintedFrom;
};
