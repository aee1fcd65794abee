// A tool, such as tongs, picks up `items` by touching them, one at a time, and each is dropped where it belongs.
//
// The scene binds the tool to ToolBeginDrag, ToolDrag and ToolEndDrag (then ShowHint), and keeps it hidden or deaf
// until the step starts. `toolHitObj`, a hidden image on the tool, shows what is carried. `endItems` are hidden images.
#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/text.h"
#include "game/recipes/recipe_step.h"

class DragToolManager : public RecipeStep {
 public:
  static void Describe(Schema<DragToolManager>& schema);

  void StartDragTool();
  /// Leads the hand to the next item, or to a place for the one that is carried.
  void ShowHint();

  void ToolBeginDrag();
  void ToolDrag();
  void ToolEndDrag();

  void LevelFinished1();
  void DishCooked() {}

 private:
  void OnFirstFrame() override;

  void Pick(const ObjectRef& item);
  /// The index of the end item that a drop would fill now.
  std::optional<int> EndItemInReach() const;
  void HitActivity();
  void UpdateCountTxt();
  void PlayReveal(const ObjectRef& obj);
  void DoInvoke();

  Sound dropSnd, revealSnd, finishSnd;
  ObjectRef hand, dropPos, toolObj, toolHitObj;
  ObjectRef moveObj;          ///< Moves in before the step and out after it,
  List<ObjectRef> movePoses;  ///< between the outside and the inside place.
  Ref<engine::Particles> rewP;
  Ref<engine::Text> countTxt;
  bool isDefaultStart = false, isFirstMove = false, isLastMove = false, isLastHide = false;
  bool isIndividualEndHitMode = false;  ///< An item goes onto any free end item, not onto `dropPos`.
  float pickHitValue = 0, dropHitHitValue = 0;
  List<ObjectRef> items, endItems;
  SceneEvent OnComplete;

  bool isCatched = false, isFirst = false;
  int curStep = 0;
  Vec3 toolstartPos{0};
  Vec3 pos{0};  ///< Where the tool goes when nothing is placed.
  SpriteRef curSpr;
  List<bool> isPlaced;
};
