// What happens when box triggers touch: painting, pastry that lands, and plain contact events.
#pragma once

#include "engine/animation/box_trigger.h"
#include "engine/ui/image.h"
#include "game/kit/objective.h"

/// A paint pot.
class PaintColor : public Component {
 public:
  static void Describe(Schema<PaintColor>& schema);

  Color color;
};

/// A part that can be painted.
class PaintObject : public Component {
 public:
  /// The exact alpha is the mark of an unpainted part.
  static constexpr Color kUnpainted = Color::White(0.99F);

  static void Describe(Schema<PaintObject>& schema);

  void SetColor(Color color);

  SceneEventOf<Color> OnPaintEvent;

 private:
  void OnFirstFrame() override { Tint(kUnpainted); }
  void Tint(Color color);
};

/// The brush: it takes the colour of a pot, and gives it to the parts that are named like whatever it touches. It
/// completes in every frame in which no part is unpainted.
class PaintObjective : public BaseObjective, public engine::TriggerHandler {
 public:
  static void Describe(Schema<PaintObjective>& schema);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::BoxTrigger& other) override;

  Ref<engine::Image> _paint;
  List<Ref<engine::Image>> _toPaint;
  List<ObjectRef> arrows;  ///< The first is shown after a part, the second after anything else.
};

/// Marks its object as pastry.
class Pastry : public Component {};

/// Enables its image when pastry first touches it.
class PastryBehaviour : public Component, public engine::TriggerHandler {
 public:
  static void Describe(Schema<PastryBehaviour>& schema);

  SceneEvent OnTriggered;

 private:
  void OnTriggerEnter(engine::BoxTrigger& other) override;
};

/// Tells, when asked, whether its box overlaps another.
class CheckCollision : public Component {
 public:
  static void Describe(Schema<CheckCollision>& schema);

  void Check();

  SceneEvent OnHit;

 private:
  Ref<engine::BoxTrigger> collision;
};

class OnEnterCollisionReaction : public Component, public engine::TriggerHandler {
 public:
  static void Describe(Schema<OnEnterCollisionReaction>& schema);

  SceneEvent TriggerEnter;

 private:
  void OnTriggerEnter(engine::BoxTrigger&) override { TriggerEnter.Invoke(); }
};
