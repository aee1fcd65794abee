// The sequencer with a mould step and cake and candy modes, and the presenter of its finished dish.
#pragma once

#include "engine/animation/particles.h"
#include "game/recipes/sequencers/ingredient_sequencer.h"

class LasangeMix : public IngredientSequencer {
 public:
  static void Describe(Schema<LasangeMix>& schema);

  void DropItems() override;

  void beginDragMold(const ObjectRef& obj);
  void onDragMold();
  void EndDragMold();

  void FromDone();
  void FromDone2();
  void closeStove();
  void hideObjAndShowPanel();
  void PlayReveal(const ObjectRef& obj);

 private:
  /// In candy mode the child picks any one of these items.
  static constexpr int kFirstCandy = 2, kCandiesEnd = 7;
  static constexpr float kQuickPopTime = 0.75F;

  void OnFirstFrame() override;
  ObjectRef HintTarget() const override { return BowlItems[0]; }
  bool ShowsCarriedObject() const override { return false; }
  bool OffersNextAfter(int id) const override { return !IsCandyChoice(id); }
  void OnAdding(int id) override;
  void resetTool() override;
  void OnSetDone() override;
  void OnAllAdded() override;
  void LevelEnd() override;

  bool IsCandyChoice(int id) const { return isCandy && id >= kFirstCandy; }
  void EnableCandies(bool mode);
  void showPopup();
  void EnableDragObj();
  /// The done button's panel leaves, and `item` is offered to the mould.
  void OfferToMold(const ObjectRef& item);

  Sound boilSnd, FlourSnd, dropSnd, mixSnd, scratchSnd;
  std::string LevelName;  ///< "One" and "Two" choose item sounds.
  bool isCake = false, isCandy = false;
  SceneEvent CustomEvent, StartCookingFn;
  ObjectRef Panel, panel2, hand, mold, moldFull, bowlMixed, bowlAnim, popup, strawOut, dragObj, dragObjEnd;
  List<SpriteRef> moldFullSpr;
  Ref<engine::Particles> rewP;
};

/// Grows the plate, then its caption, then ends the level.
class LasagneDecor : public RecipeStep {
 public:
  static void Describe(Schema<LasagneDecor>& schema);

 private:
  void OnFirstFrame() override;
  void AnimTxt();
  void LevelEnd() { ShowEndButtons(); }

  ObjectRef plate, txtImg;
};
