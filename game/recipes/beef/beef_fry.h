// Prepares the beef: it goes onto the plate, is cut eight times, salted, spiced and mixed.
//
// The scene names the props "0" to "4" and starts all but the first with `input: false`. The two seasonings' layers
// start with `alpha: 0`.
#pragma once

#include "game/recipes/recipe_step.h"

class BeefFry : public RecipeStep {
 public:
  static void Describe(Schema<BeefFry>& schema);

  void OnBeginDrag(ObjectRef obj);
  void OnDrag();
  void OnEndDrag();

 private:
  enum Prop { kMeat, kKnife, kSalt, kPowder, kMixer };

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisibleCutObj();
  void ViewFinalMix();

  void Use(int prop);
  void StartCut();
  /// One frame of a seasoning; false once it is done.
  bool Sprinkle(Prop prop, const ObjectRef& layer);
  /// `prop` turns deaf, and the next one is offered.
  void MoveOnFrom(Prop prop);
  const ObjectRef& AnimationOf(int prop) const;

  List<Sound> GameSnd;  ///< 0 the meat, 2 sprinkling, 3 a cut, 4 mixing. 1 is never played.
  ObjectRef HandAnim;
  ObjectRef PlateHit;            ///< Where every prop is dropped.
  ObjectRef KnifeObj;            ///< Hidden during each cut.
  ObjectRef SaltObj, PowderObj;  ///< The seasonings on the meat.
  ObjectRef FinalPart;           ///< Shown while it is mixed.
  ObjectRef FinalOutPut;         ///< The finished meat.
  ObjectRef ArrowAnim;           ///< Leads on.
  List<ObjectRef> PropsArr;      ///< In the order of Prop.
  List<ObjectRef> MeatPieceArr;  ///< The meat after each number of cuts.
  List<ObjectRef> AnimArrr;      ///< Each cut, then the salt, the powder and the mixing.
  List<ObjectRef> VisibleArr;    ///< The first is the meat on the plate.

  int CurrId = 0;
  int MeatCutCount = 0;
  bool isCutting = false;
  bool SaltOn = false, PowderOn = false;
};
