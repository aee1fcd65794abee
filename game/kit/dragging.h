// Things that the child drags: to a place, onto a drop target, or over dough.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/box_trigger.h"
#include "engine/audio/audio_source.h"
#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "game/kit/objective.h"

/// Follows the pointer while it is switched on, and knows the way home.
class DraggedReaction : public Reaction, public engine::DragHandler {
 public:
  static void Describe(Schema<DraggedReaction>& schema);

  /// Returns to where it stood before its first frame, unless `_snapBack` is off.
  void SnapBack();

  SceneEvent BeginDrag, EndDrag;

 protected:
  void Follow(Vec3 world);

 private:
  void OnFirstFrame() override { _startPosition = Owner()->LocalPosition(); }

  bool _snapBack = true;
  Vec3 _startPosition{0, 0, 0};
};

/// Raises EndDrag when it is let go near `box`, or anywhere when there is no `box`.
class DragReaction : public DraggedReaction {
 public:
  static constexpr float kDropRadius = 1.8F;

  static void Describe(Schema<DragReaction>& schema);

  ObjectRef box;

 protected:
  void OnBeginDrag(const engine::PointerEvent&) final;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent&) override;
};

/// Grows with each stroke of a rolling pin, and completes once it is wide enough.
class Dough : public BaseObjective {
 public:
  static void Describe(Schema<Dough>& schema);

  void Flatten();

 private:
  void OnFirstFrame() override { _scale = Owner()->LocalScale(); }

  float _strength = 0.05F;
  Vec2 _finalScale{0, 0};
  Vec2 _scale{1, 1};
};

/// Flattens its dough once for each movement during which it touches a trigger.
class RollingPin : public DragReaction, public engine::TriggerHandler {
 public:
  static void Describe(Schema<RollingPin>& schema);

  Ref<Dough> _dough;

 private:
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnTriggerStay(engine::BoxTrigger&) override;

  bool _dragging = false;
};

/// A place that a DragDropReaction can be dropped on.
class DropTarget : public Component, public engine::HoverHandler {
 public:
  static void Describe(Schema<DropTarget>& schema);

  /// Shared by all targets: the one that the pointer entered, or none when it left.
  static Event<Ref<DropTarget>>& OnDropTargetChanged();

  /// Takes a drop: enables `_image`, shows the sprite when there is one, and raises the events.
  void EnableTargetAndSetSprite(SpriteRef sprite);

  SceneEvent OnDropped, OnDroppedFirstTime;

 private:
  void OnPointerEnter(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent&) override;

  Ref<engine::Image> _image;  ///< Without it, the target takes nothing.
  bool _isFirst = true;
};

/// Hands its sprite to the drop target under the pointer.
class DragDropReaction : public DraggedReaction {
 public:
  static void Describe(Schema<DragDropReaction>& schema);

  SceneEvent OnDropped;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnBeginDrag(const engine::PointerEvent&) final;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent&) override;

  SpriteRef Sprite;
  Vec3 Offset{0, 0, 0};  ///< From the pointer, in world units.
  bool _isDragging = false;
  Ref<DropTarget> _dropTarget;
  Subscription targetChanged;
};

/// Fills a glass, which cannot be dragged meanwhile.
class PourMilkshake : public Component {
 public:
  static void Describe(Schema<PourMilkshake>& schema);

  void Pour() { StartRoutine(Fill()); }

 private:
  Routine Fill();

  Ref<engine::Animator> anim;
  Color colour;
  Ref<engine::AudioSource> audioToEnd;
  Ref<engine::Image> milkShake;
  float waitTime = 0.3F;
  Ref<DragReaction> dragReaction;
};
