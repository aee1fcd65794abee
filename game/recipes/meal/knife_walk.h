// A food that goes through its stages stroke by stroke: the potato, and the chicken of the soup and the spaghetti.
#pragma once

#include "engine/input/handlers.h"
#include "game/recipes/meal/meal_step.h"

/// The child taps `knife`; then `knife2` follows the finger over an area, whose strokes cut. `Arrow` 0 shows at first.
class KnifeWalk : public MealStep {
 public:
  /// Subclasses describe `Arrow` and `cCount`.
  static void Describe(Schema<KnifeWalk>& schema);

 protected:
  void OnFirstFrame() override { cook::Visible(Arrow[0], true); }

  /// Takes the knife off the table and lets `area` take strokes.
  void TakeKnife(const ObjectRef& area) const;
  /// Shows `tool` under the pointer.
  void Wield(const ObjectRef& tool) const;
  /// Counts a stroke and shows `tool`; up to the stage `last`, `food` shows that stage. True for the stroke that
  /// reaches it, which also disables `area`.
  static bool Stroke(int& count, int last, const ObjectRef& tool, const ObjectRef& food, const List<SpriteRef>& stages,
                     const ObjectRef& area);

  ObjectRef knife, knife2, next;
  List<ObjectRef> Arrow;
  int cCount = 0;  ///< The stage of the cutting.
};

/// The area of a knife walk. Rubbing to and fro makes strokes as well as single swipes and taps do. It falls silent as
/// soon as its object stops taking input, even in the middle of a drag.
class StrokeArea : public Component, public engine::DragHandler, public engine::ClickHandler {
 public:
  static void Describe(Schema<StrokeArea>& schema);

  /// Where the finger went for the last stroke, on the stage: from where that stroke began to where it struck. A tap
  /// is a stroke of no length.
  std::pair<Vec3, Vec3> LastStroke() const { return struck; }

 private:
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;
  bool TakesInput() const;
  void Strike();

  float length = 2;    ///< The world units that the finger travels for one stroke.
  float pause = 0.4F;  ///< The least time between two strokes of one drag.
  SceneEvent Moved, Stroke;

  Vec3 last{0}, strokeFrom{0};
  std::pair<Vec3, Vec3> struck;
  float travelled = 0;
  bool hasStruck = false, resting = false;
};
