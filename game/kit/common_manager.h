// What the game's screens share for the whole run, and the sprite and layout helpers of the dress-up screen.
#pragma once

#include "engine/prelude.h"

class CommonManager : public RunState<CommonManager> {
 public:
  static constexpr int kDressParts = 15;

  /// The sprite chosen for each model part, one table per level mode of the dress-up screen.
  using DressTable = List<SpriteRef>;
  DressTable dress = DressTable(kDressParts), dress1 = dress, dress2 = dress, dress3 = dress, dress4 = dress,
             dress5 = dress, dress6 = dress, dress7 = dress;
  int objCount = 0;
  int currentPage = 0;  ///< Of the recipe book.
  bool musicStat = true, bgStat = true;
  bool IsCharFreeze = false;

  /// Shows the sprite at its bounds times `ratio`; 100 is its own size.
  static ObjectRef SetSprite(const ObjectRef& obj, const SpriteRef& spr, float ratio);
  /// An active copy of `obj` at a world position, showing `spr`.
  static ObjectRef CreateGameObject(const ObjectRef& obj, const SpriteRef& spr, Vec3 pos, const ObjectRef& parentObj,
                                    float ratio);
  /// Shows the sprite at the width of the props column.
  static ObjectRef SetSpriteG(const ObjectRef& obj, const SpriteRef& spr);

  // --- The props column: the dress-up screen sets the first four and calls checkHeight. ---

  ObjectRef panel3;      ///< The panel that the column must fit.
  ObjectRef resize;      ///< The buttons' parent, moved to centre them.
  List<ObjectRef> Btns;  ///< Top to bottom.
  float parentStartY = 0;
  List<engine::Rect> pos = List<engine::Rect>(4);
  float btnHeight = 0, btnSpace = 0;

  /// Shrinks the buttons until they fit, or can shrink no further, and then calls setPosition.
  void checkHeight();
  /// One unit narrower than `rect`, in the same proportions.
  static ObjectRef resizeButtons(const ObjectRef& obj, engine::Rect rect);
  /// Stacks the buttons and centres the column.
  void setPosition();

 private:
  float AvailableHeight() const;
};
