// A tool that is rubbed over `dust` until that has faded away (or, with `isPlusMode`, in). It sits on the tool itself.
//
// `cleanId` chooses the mode, and with it the drag handlers that the scene binds:
//   1     paste: BeginDragShamp, onDragShamp and EndDragShamp drop it on `shamppastParent`, whose spots then fill;
//         BeginDragfinger, onDragFinger and EndDragFinger, on that parent, rub it in. Needs `animShamp`, `arrow`,
//         `runObj`, and one of `bloods` (and of `dust`, if there is any) for each spot
//   5     pick: as for rubbing, with EndDragZoom before EndDrag. Needs `rewP`
//   else  rub: BeginDrag, onDrag and EndDrag. 0 stands the tool upright; 99 leaves out its pop-in
#pragma once

#include "engine/animation/particles.h"
#include "game/recipes/recipe_step.h"

class CleanToolControl : public RecipeStep {
 public:
  static void Describe(Schema<CleanToolControl>& schema);

  /// Shows `myPopup` when there is one, and leaves ShowTool to the scene.
  void StartCleanTool();
  void ShowTool();
  /// Leads the hand to the first dust that still needs work, if any does.
  void ShowHint();

  void BeginDrag();
  void onDrag();
  void EndDrag();
  void EndDragZoom();

  void BeginDragShamp(const ObjectRef& obj);
  void onDragShamp();
  void EndDragShamp();

  void BeginDragfinger();
  void onDragFinger();
  void EndDragFinger() {}

  void LevelEnd() { DoInvoke(); }
  void LevelFinished1();

 private:
  static constexpr int kUpright = 0, kPaste = 1, kFinger = 2, kPick = 5, kNoPopIn = 99;

  void OnFirstFrame() override;
  std::string Fault() const;

  bool NeedsWork(const ObjectRef& spot) const;
  void Rub(int index);
  void RubIn(int index);
  void SetProgress(float share);
  void ProgressEndCheck();
  void DoInvoke();
  Routine AnimShamp();

  Sound dropSnd, revealSnd, finishSnd;
  ObjectRef arrow, hand, loader, bar, myPopup;
  ObjectRef toolHit;   ///< The part that does the work; by default the tool.
  ObjectRef animator;  ///< Runs while the tool is dragged.
  ObjectRef shamppastParent, bloodParent, animShamp, runObj;
  int cleanId = 0;
  int particleEmitRate = 0;
  float hitValue = 0;   ///< The working radius.
  float fadeValue = 0;  ///< The change of alpha for each move within it.
  bool defaultStart = false, isPlusMode = false, isLastHide = false;
  bool isParticleOnType = false;  ///< `cleanParticle` emits by itself, not on hits.
  Ref<engine::Particles> rewP, cleanParticle;
  SpriteRef dragSpr;
  List<ObjectRef> dust;
  List<ObjectRef> dust1;                ///< Each fades out as its dust fades in.
  List<ObjectRef> shampPastes, bloods;  ///< The paste spots, and what appears where each is rubbed in.
  SceneEvent OnComplete;

  bool isCleanStart = false;
  bool isComplete = false;  ///< A step completes once, however long the finger goes on.
  float scaleVal = 0;       ///< The progress, from 0 to 1.
  SpriteRef mySpr;
};
