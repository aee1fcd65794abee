// The menu's rows of cards: its arrows turn them by a screenful, and they reopen where they were left.
#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

/// Sits beside a ScrollView whose content is a GridLayout of cards that scrolls sideways.
class RecipeShelf : public Component {
 public:
  static void Describe(Schema<RecipeShelf>& schema);

  void Forward() { Turn(1); }
  void Back() { Turn(-1); }

 private:
  void OnCreated() override;
  void OnFrame() override;

  void Turn(float direction);
  void ShowArrows();
  /// From one column of cards to the next.
  float Pitch() const;

  // In stage units from the start of the row.
  float Length() const;
  float Offset() const { return view->NormalizedPosition().x * Length(); }
  void SetOffset(float offset);

  ObjectRef backArrow, forwardArrow;  ///< Each is hidden at its end.

  Ref<engine::ScrollView> view;
  std::optional<float> goal;
  float width = 0;  ///< Of the screen, when it last changed shape.
};
