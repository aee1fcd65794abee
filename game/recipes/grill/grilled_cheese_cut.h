// Slicing the grilled cheese's bread, and the reaction that hands the scene on when the last cut is made.
#pragma once

#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "game/kit/objective.h"

/// The child taps `knife`; then `knife2` follows the finger over `Hit1`, whose strokes the scene binds to cutChick.
class GrilledCheeseCut : public Component {
 public:
  static void Describe(Schema<GrilledCheeseCut>& schema);

  void clickKnife();
  void dragChick();
  void cutChick();
  void nextStep();

  bool done = false;  ///< Set by the last cut, and cleared by the CompleteReaction.

 private:
  void OnFirstFrame() override { Arrow[0]->SetActive(true); }
  void MoveKnife() const;

  Ref<engine::Camera> cam;
  ObjectRef knife, knife2, Hit1;
  List<ObjectRef> Arrow;  ///< The first points at the knife.
  Ref<engine::Image> cChick;
  List<SpriteRef> cChickSp;  ///< Untouched, ready to be cut, then one for each cut.
  int cCount = 1;
};

/// Raises `_onComplete` once when `_cut` is done, whether or not the reaction is switched on.
class CompleteReaction : public Reaction {
 public:
  static void Describe(Schema<CompleteReaction>& schema);

 private:
  void OnFrame() override;

  Ref<GrilledCheeseCut> _cut;
  SceneEvent _onComplete;
};
