// The machine behind every mixing scene: items come onto the table in sets, and go into the bowl one by one, in order.
#pragma once

#include "game/recipes/recipe_step.h"

class IngredientSequencer : public RecipeStep {
 public:
  static void Describe(Schema<IngredientSequencer>& schema);

  /// Brings up the first set and offers its first item.
  virtual void InitLevel();
  /// Offers the next item, or ends the set.
  void ShowNextItem();

  void BeginDragItems(const ObjectRef& obj);
  void onDragItems();
  virtual void DropItems();

 protected:
  static constexpr float kPopTime = 1;

  void OnFirstFrame() override;
  /// Names the items by their ids and hides them and their contents.
  void ClearTable();

  /// Adds item `n` to the bowl.
  void DoRequiredAnim(int n);
  void StartMixing();
  /// The end of an item's addition: its content stays and the item is back on the table.
  virtual void resetTool();
  void checkLevelEnd();
  virtual void LevelEnd();

  void PopItems(int first, int end, bool in);
  /// The current set leaves the table; in custom mode the next one is hidden until BringUpNextSet.
  void RetireSet();
  void BringUpNextSet();
  /// Takes the held object out of the child's hand.
  void Consume();

  // What the variants differ in.
  virtual float DropRadius() const { return 3; }
  virtual ObjectRef HintTarget() const { return Bowl; }
  virtual bool ShowsCarriedObject() const { return true; }
  virtual bool OffersNextAfter(int /*id*/) const { return true; }
  /// Whether item `id` stays out of sight once it has gone in, instead of going back to the table.
  virtual bool StaysInBowl(int /*id*/) const { return false; }
  /// Item `id` has begun to go in, and mixing has started if it is the tool: the moment for its sound.
  virtual void OnAdding(int /*id*/) {}
  virtual void OnSetDone() = 0;
  /// The last set is leaving the table.
  virtual void OnAllAdded() = 0;

  List<ObjectRef> TableItems;     ///< In the order of adding; an item's position is its id.
  List<ObjectRef> BowlItems;      ///< What each puts into the bowl.
  List<ObjectRef> BowlItemsAnim;  ///< Shown while each is added. Entries, or the whole list, may be empty.
  List<ObjectRef> DragItems;      ///< Carried in place of each. Entries, or the whole list, may be empty.
  List<float> AnimTime;
  List<int> ItemSeperator;  ///< The sizes of the sets; empty for a single set.
  ObjectRef Bowl, HandArrow, MixPart, doneBtn;
  std::string skipObjects;  ///< Digits: the ids whose content appears at the end instead of fading in.
  int MixingToolID = 5;
  bool isOnStart = true;
  bool isCustomMode = false;

  int curDragID = 0, askID = 0, curCount = 0;
  int setCount = 0, startIndx = 0, endIndx = 0;
  bool isSkipped = false;

 private:
  std::string Fault() const;
};
