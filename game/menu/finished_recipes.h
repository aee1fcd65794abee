// Which recipes have been cooked to their end in this run, whether or not they have a dish store.
// A recipe is named after the folder of its scenes.
#pragma once

#include "game/menu/tiles.h"

/// Counts the recipe of its scene as finished, and its dish as served, as soon as it is shown.
class RecipeFinish : public Component {
 private:
  void OnEnabled() override;
};

/// The tile of the recipe that its object is named after.
class FinishedTile : public RecipeTile {
 private:
  bool& Done() const override;
};
