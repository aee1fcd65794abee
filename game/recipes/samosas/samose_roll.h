// Making four samosas in two rounds: roll a ball of dough out, halve it, then fold, fill and close each half.
//
// The scene binds beginDragObj to the dough ("Name-0", in `Bowl`), the roller ("Name-1"), the cutter ("Name-2") and the
// filling ("Name-3", in `masalaBowl`); beginDragSamosa to both of `samosa`; and `cutBtn`[n] to wrapSamosa(n).
#pragma once

#include "game/recipes/recipe_step.h"
#include "game/recipes/run_object.h"

class SamoseRoll : public RecipeStep {
 public:
  static void Describe(Schema<SamoseRoll>& schema);

  void beginDragObj(const ObjectRef& obj);
  void onDragObj();
  void EndDragObj();
  /// Buttons 0 and 1 fold and close the first half, 2 and 3 the second.
  void wrapSamosa(int n);
  void beginDragSamosa(const ObjectRef& obj);
  void onDragSamosa();
  void EndDragSamosa();
  void LevelEnd() { ShowEndButtons(); }

 private:
  void OnFirstFrame() override;
  void InitLevel();
  void OfferDough();
  void PlaceDough();
  void Roll();
  void FinishRolling();
  void CutDough();
  void stopKnife();
  void Fill();
  void StoreSamosa();
  void ShowFoldButton(int n, bool shown);
  void ShowPiece() const;
  /// What is carried in place of the thing with the current id, if anything is.
  ObjectRef RunObject() const;

  Sound pickSnd;
  ObjectRef RollTray, HandArrow;
  ObjectRef Bowl, runObj, doughSmall;
  ObjectRef roller, loader, bar;
  ObjectRef doughFinal;   ///< Starts at scale 0.4.
  List<ObjectRef> Tools;  ///< The first is the cutter.
  ObjectRef knifeAnim, CutPiece;
  /// 0 whole and 1 halved; 2 to 4 the first half folding, 5 filled, 6 gone; 7 to 9 the second folding, 10 filled.
  List<SpriteRef> cutSpr;
  List<ObjectRef> cutBtn;
  ObjectRef arrow, arrow2;  ///< At the first half and at the second.
  ObjectRef masalaBowl, runObj2;
  List<ObjectRef> samosa;  ///< What each half becomes.
  ObjectRef samosaBowl;
  List<ObjectRef> samosaOnBowl;
  float rollSpeed = 0.002F;  ///< The scale that the dough gains with each move of the roller.

  int cutCount = 1;  ///< The entry of `cutSpr` that the folding has reached.
  int samosaCount = 0;
  bool rub = false;          ///< The dough is on the board and not yet rolled out.
  std::optional<int> curID;  ///< Nothing while no drag counts.
  RunObjectDrag proxy;
};
