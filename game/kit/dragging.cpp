/*
 * Turns pointer drags into movement, drops and dough strokes. Drag handlers pass a world point to
 * Follow, which moves the object, or sends it home while its reaction is switched off. Drop
 * targets announce pointer entry and exit through one shared event; enabled DragDropReactions
 * listen to it and give their sprite to the remembered target on release.
 */
#include "game/kit/dragging.h"

#include "engine/scene/screen.h"

using engine::PointerEvent;

namespace {

struct DropTargets : RunState<DropTargets> {
  Ref<DropTarget> _currentDropTarget;
  Event<Ref<DropTarget>> changed;
};

}  // namespace

void DraggedReaction::Describe(Schema<DraggedReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_snapBack), MEMBER(BeginDrag), MEMBER(EndDrag)).Methods(MEMBER(SnapBack));
}

void DraggedReaction::SnapBack() {
  if (_snapBack) Owner()->SetLocalPosition(_startPosition);
}

void DraggedReaction::Follow(Vec3 world) {
  if (!ActiveState()) return SnapBack();
  Owner()->SetPosition(world);
  // Drops the depth that the world position brought in, so the object stays in its parent's plane.
  Owner()->SetLocalPosition({Vec2(Owner()->LocalPosition()), 0});
}

void DragReaction::Describe(Schema<DragReaction>& schema) {
  DraggedReaction::Describe(schema);
  schema.Optional(MEMBER(box));
}

void DragReaction::OnBeginDrag(const PointerEvent&) {
  if (ActiveState()) BeginDrag.Invoke();
}

void DragReaction::OnDrag(const PointerEvent& event) { Follow(engine::Screen::ToWorld(event.position)); }

void DragReaction::OnEndDrag(const PointerEvent&) {
  if (!ActiveState()) return;
  // The distance must be measured before SnapBack moves the object away from where it was let go.
  if (!box || engine::Distance(Owner()->Position(), box->Position()) < kDropRadius) EndDrag.Invoke();
  SnapBack();
}

void Dough::Describe(Schema<Dough>& schema) {
  BaseObjective::Describe(schema);
  schema.Required(MEMBER(_finalScale)).Optional(MEMBER(_strength)).Methods(MEMBER(Flatten));
}

void Dough::Flatten() {
  if (isComplete) return;
  _scale += _strength;
  Owner()->SetLocalScale({_scale, 0});
  // Only the width decides. From 1 with steps of 0.05 and a final width of 1.12, the third stroke
  // reaches 1.15 and completes.
  if (_scale.x > _finalScale.x) Complete();
}

void RollingPin::Describe(Schema<RollingPin>& schema) {
  DragReaction::Describe(schema);
  schema.Required(MEMBER(_dough)).Needs<engine::BoxTrigger>();
}

void RollingPin::OnDrag(const PointerEvent& event) {
  DragReaction::OnDrag(event);
  _dragging = true;
}

void RollingPin::OnEndDrag(const PointerEvent& event) {
  DragReaction::OnEndDrag(event);
  _dragging = false;
}

void RollingPin::OnTriggerStay(engine::BoxTrigger&) {
  // Using up the flag limits each drag movement to one stroke, however many frames the contact
  // lasts; a pin held still adds none.
  if (std::exchange(_dragging, false)) _dough->Flatten();
}

void DropTarget::Describe(Schema<DropTarget>& schema) {
  schema.Optional(MEMBER(_image), MEMBER(OnDropped), MEMBER(OnDroppedFirstTime), MEMBER(_isFirst))
      .Methods(MEMBER(EnableTargetAndSetSprite));
}

Event<Ref<DropTarget>>& DropTarget::OnDropTargetChanged() { return DropTargets::Get().changed; }

void DropTarget::OnPointerEnter(const PointerEvent&) {
  if (!OnDropTargetChanged().HasListeners()) return;
  OnDropTargetChanged().Raise(this);
  DropTargets::Get()._currentDropTarget = this;
}

void DropTarget::OnPointerExit(const PointerEvent&) {
  // If the pointer enters a new target before the old one reports its exit, that late exit is
  // ignored and the new target stays chosen.
  if (DropTargets::Get()._currentDropTarget.Get() == this) OnDropTargetChanged().Raise({});
}

void DropTarget::EnableTargetAndSetSprite(SpriteRef sprite) {
  if (!_image) return;
  _image->SetEnabled(true);
  if (sprite) _image->SetSprite(sprite);
  OnDropped.Invoke();
  // The flag is cleared before the event runs, so a listener that causes another drop cannot raise
  // it twice.
  if (std::exchange(_isFirst, false)) OnDroppedFirstTime.Invoke();
}

void DragDropReaction::Describe(Schema<DragDropReaction>& schema) {
  DraggedReaction::Describe(schema);
  schema.Optional(MEMBER(OnDropped), MEMBER(Sprite), MEMBER(Offset));
}

void DragDropReaction::OnEnabled() {
  // The callback captures `this`, so the subscription is kept in a member and given up in
  // OnDisabled.
  targetChanged = DropTarget::OnDropTargetChanged().Subscribe([this](Ref<DropTarget> target) { _dropTarget = target; });
}

void DragDropReaction::OnDisabled() {
  targetChanged = {};
  // It will not hear the pointer leave, and would take its next drop anywhere for a hit.
  _dropTarget = {};
}

void DragDropReaction::OnBeginDrag(const PointerEvent&) {
  BeginDrag.Invoke();
  _isDragging = true;
}

void DragDropReaction::OnDrag(const PointerEvent& event) { Follow(engine::Screen::ToWorld(event.position) + Offset); }

void DragDropReaction::OnEndDrag(const PointerEvent&) {
  if (!ActiveState()) return;
  if (_isDragging && _dropTarget) {
    // The target changes first, then the events run, and only then does the object go home, so
    // listeners still find it where it was released.
    _dropTarget->EnableTargetAndSetSprite(Sprite);
    OnDropped.Invoke();
  }
  EndDrag.Invoke();
  _isDragging = false;
  SnapBack();
}

void PourMilkshake::Describe(Schema<PourMilkshake>& schema) {
  schema.Required(MEMBER(anim), MEMBER(colour), MEMBER(audioToEnd), MEMBER(milkShake), MEMBER(dragReaction))
      .Optional(MEMBER(waitTime))
      .Methods(MEMBER(Pour));
}

Routine PourMilkshake::Fill() {
  milkShake->SetColor(colour);
  // While this is off, a drag already under way sends the glass home at its next movement, and
  // letting go raises no EndDrag.
  dragReaction->ActiveState(false);
  anim->Play("GlassFilling");
  co_await Seconds{waitTime};
  dragReaction->ActiveState(true);
  anim->Play("Filled");
  audioToEnd->Stop();
}
