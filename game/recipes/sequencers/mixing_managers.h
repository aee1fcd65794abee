// The sequencers that hand over through scene events and can end on a finished dish.
#pragma once

#include "engine/animation/particles.h"
#include "game/recipes/sequencers/ingredient_sequencer.h"

/// What the mixing managers share.
class MixingManagerBase : public IngredientSequencer {
 public:
  static void Describe(Schema<MixingManagerBase>& schema);

  /// In custom mode, goes on after the event between two sets.
  void ProceedOncustomEvent();
  virtual void ShowDoneBtn();
  void ShowFinalGroup();
  virtual void PlayReveal(const ObjectRef& obj);
  void hideObjAndShowPanel();
  void DishCooked() {}

 protected:
  void OnSetDone() override;
  void OnAllAdded() override;

  List<ObjectRef> groups;  ///< The second is the finished dish.
  ObjectRef Panel;
  Ref<engine::Particles> rewP;
  std::string levelName;
  SceneEvent OnComplete;
  List<SceneEvent> CustomEvent;  ///< One for the boundary after each set.
};

/// The plain sequencer. `levelName` "G1" and "G2" choose item sounds; "steak" stands item 1 on a plate.
class MixingManager : public MixingManagerBase {
 public:
  static void Describe(Schema<MixingManager>& schema);

  void InitLevel() override;
  void ShowDoneBtn() override;
  void PlayReveal(const ObjectRef& obj) override;

 protected:
  void OnAdding(int id) override;

  List<Sound> mixSounds;

 private:
  void OnFirstFrame() override;
  void resetTool() override;
  bool StaysInBowl(int id) const override { return IsSteak() && id == 1; }
  void OnAllAdded() override;
  void LevelEnd() override;
  void waterSnd();
  bool IsSteak() const { return levelName == "steak"; }

  Sound revealSnd, finishSnd;
  ObjectRef Dummyplate;
};

/// One sound for every item and another for the tool.
class BeefMix : public MixingManager {
 public:
  static void Describe(Schema<BeefMix>& schema);

 private:
  void OnAdding(int id) override;
};

/// At the stove: its button starts the items and, pressed again, completes. It can also plate noodles and the dish.
class MixingManager2 : public MixingManagerBase {
 public:
  static void Describe(Schema<MixingManager2>& schema);

  void OnStoveButton(const ObjectRef& obj);
  void ActiveBool() { IsButtonMode = true; }
  void PlayReveal1();
  void PlateNoodles(const ObjectRef& obj);
  void panClose();
  void BeginDish(const ObjectRef& obj);
  void EndDragDish();

 private:
  void OnFirstFrame() override;
  void OnAdding(int id) override;
  void resetTool() override;
  void OnAllAdded() override;
  void ArrowVisble();

  List<Sound> oilSound;  ///< One for each item.
  ObjectRef btn;
  List<ObjectRef> Arrow;
  bool IsButtonMode = false;
  ObjectRef plateNoodles, PanelNoodles, FinalDish, plate, plateImg, BowlTop;
  List<SpriteRef> NoodleSprs, FinalDishSprs;
  int k = 0;  ///< The chosen noodles.
};

/// After the done button, the bowl moves on to the next step.
class MixingManager3 : public MixingManagerBase {
 public:
  static void Describe(Schema<MixingManager3>& schema);

  void ShowDoneBtn() override;
  void DoneClickEvt();

 private:
  void OnAdding(int id) override;
  void resetTool() override;
  void OnAllAdded() override;
  void EnableObjs();

  List<Sound> GameSounds;  ///< 1 is adding, 2 is mixing.
  ObjectRef BowlMove, BowlMovepos, SpoonsObjs, Step3process;
};
