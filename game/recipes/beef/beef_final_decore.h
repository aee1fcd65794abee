// Decorates a dish with one of four props from each category. Props may be locked behind a video.
//
// A prop's index is four times its category plus its place on the panel. The panel must not lay its children out, since
// a dragged prop becomes the last of them.
#pragma once

#include "engine/animation/particles.h"
#include "game/recipes/recipe_step.h"
#include "game/rewards/dressup_guide.h"
#include "game/rewards/panel_lock_keeper.h"

class BeefFinalDecore : public PanelLockKeeper, public DressupProgress {
 public:
  static void Describe(Schema<BeefFinalDecore>& schema);

  /// Opens the panel on that category.
  void PropsClickFun(int category);

  void OnBeginDrag(ObjectRef obj);
  void OnDrag();
  void OnEndDrag();

  int OpenPart() const override { return Panel2->IsActive() ? panelVal : -1; }
  bool IsDressed(int category) const override { return CheckArr[category] == 1; }

 private:
  const List<ObjectRef>& ItemButtons() const override { return Panel2Props; }
  const ObjectRef& ItemPanel() const override { return Panel2; }
  void Decorate();

  List<Sound> GameSnd;  ///< A category, then a drop.
  ObjectRef Panel2, Hit, DoneBtn;
  ObjectRef Panel1, NextBtn;  ///< Never read.
  Ref<engine::Particles> Starpart;
  List<ObjectRef> Panel2Props;
  List<SpriteRef> Panel2Spr, MainSpr;  ///< Each prop on the panel, and on the dish.
  List<ObjectRef> MainObj;             ///< Each category's image on the dish.
  List<int> CheckArr;                  ///< 1 for each category that is decorated.

  HeldItem held;
  int panelVal = 0;
  int CurrId = 0;
};
