// Cuts fries: a potato is peeled three times and sliced four times, and the slices are cut into fingers four times.
//
// The scene ends the names of what is dragged in their ids: "-0" the potato, "-2" the peeler, "-3" the slicing knife,
// "-4" the slices, "-5" the finger knife. It starts `knife2` hidden and with `input: false`.
#pragma once

#include "engine/animation/animator.h"
#include "game/recipes/recipe_step.h"

class Fries : public RecipeStep {
 public:
  static void Describe(Schema<Fries>& schema);

  void BeginPotatoDrag(ObjectRef obj);
  void OnPotatoDrag();
  void EndPotatoDrag();
  /// The button between slicing and cutting fingers.
  void FingerCut();

 private:
  enum Id { kPotato = 0, kPeeler = 2, kKnife = 3, kSlices = 4, kFingerKnife = 5 };

  void OnFirstFrame() override;
  /// The held thing has been dropped on its target.
  void Use();
  void Offer(const ObjectRef& tool);
  void PlaySkinPealAnim();
  void PlaySliceAnim();

  ObjectRef Potatoplate, plate2, CuttingTable, potatoOnTable;
  ObjectRef Slicer, Knife, knife2;   ///< The peeler, the slicing knife and the finger knife.
  ObjectRef dummySlice, dummyFries;  ///< Shown while peeling, and while cutting.
  ObjectRef hand, Arrw, CutBtn, Nextbtn;
  Sound btnSnd, Dropsnd;
  List<Ref<engine::Animator>> SkinPealAnim;  ///< With the state "potatoCutting", then with "firesCutting".
  List<SpriteRef> potatoSkinSpr, FingerSliceSpr;
  List<SpriteRef> potatoSliceSpr;  ///< Four stages, then the slices as `plate2` brings them.
  float HitValue = 0;              ///< The radius of every drop.

  int CurDragId = 0;
  int SkinCount = 0, slicesCount = 0, finalCount = 0;
};
