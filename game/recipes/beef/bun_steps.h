// The sloppy joe's bun: it is cut open, and later filled and closed.
//
// Each scene names its two props "0" and "1", and starts the second with `input: false`.
#pragma once

#include "game/recipes/recipe_step.h"

/// Two props, carried on a layer above the scene, that each go onto a plate once.
class BunStep : public RecipeStep {
 public:
  static void Describe(Schema<BunStep>& schema);

  void OnBeginDrag(ObjectRef obj);
  void OnDrag();
  void OnEndDrag();

 protected:
  virtual const ObjectRef& TargetOf(int id) const = 0;
  /// Prop `id` has reached its target, and is now deaf and hidden.
  virtual void OnPlaced(int id) = 0;

  ObjectRef Plate1, Plate2, BunTop, HalfBun, NextBtn, HandAnim;

 private:
  List<Sound> GameSnd;  ///< 1 is the drop. 0 is never played.
  ObjectRef ParentObj;  ///< The layer.

  int CurrId = 0;
  ObjectRef TempParent;
  int TempIndex = 0;
};

/// The knife `Knife1` goes to the bun on `Plate1`. Then the top, `BunTop`, goes to `Plate2`, where `HalfBun` shows it.
class BunCut : public BunStep {
 public:
  static void Describe(Schema<BunCut>& schema);

 private:
  void OnFirstFrame() override;
  const ObjectRef& TargetOf(int id) const override { return id == 0 ? Plate1 : Plate2; }
  void OnPlaced(int id) override;
  void FinishAnim();

  ObjectRef Knife1;
  ObjectRef Knife;  ///< The cutting, shown for two seconds.
};

/// The filling goes from `Bowl1` to the bun on `Plate1`. Then the top, `HalfBun`, follows from `Plate2`, and `BunTop`
/// shows it in place.
class SloppyJoeFinal : public BunStep {
 public:
  static void Describe(Schema<SloppyJoeFinal>& schema);

 private:
  void OnFirstFrame() override;
  const ObjectRef& TargetOf(int /*id*/) const override { return Plate1; }
  void OnPlaced(int id) override;

  ObjectRef Bowl1;
  ObjectRef Inc1;  ///< The filling on the bun, hidden at first.
};
