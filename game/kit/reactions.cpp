/*
 * A call to ActiveState reaches OnSwitched, where the simple reactions act at once on objects,
 * events or other reactions. The waits and FadeReaction do not override it: a wait starts on
 * enabling or activation, and the fade reads the flag in each frame. CountReaction and
 * NewFadeReaction work through methods that scenes call by name.
 */
#include "game/kit/reactions.h"

using engine::Image;

void ActivateReaction::OnSwitched(bool active) {
  if (active) Owner()->SetActive(true);
}

void SetObjectState::Describe(Schema<SetObjectState>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(target));
}

void SetObjectState::OnSwitched(bool active) {
  if (target) target->SetActive(active);
}

void CleanupReaction::Describe(Schema<CleanupReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_parent));
}

void CleanupReaction::OnSwitched(bool active) {
  if (!active) return;
  if (!_parent) _parent = Owner();
  for (const ObjectRef& child : _parent->Children()) child->Destroy();
}

void ExecuteReaction::Describe(Schema<ExecuteReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(OnActivated), MEMBER(OnDeactivated));
}

void ExecuteReaction::OnSwitched(bool active) {
  Log::Info("ExecuteReaction activate : {}", active ? "True" : "False");
  (active ? OnActivated : OnDeactivated).Invoke();
}

void ReactionsGroup::Describe(Schema<ReactionsGroup>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_reactions));
}

void ReactionsGroup::OnSwitched(bool active) {
  // Goes through ActiveState, so the members' flags change along with their effects, and a group
  // within a group passes the state on.
  for (const auto& member : _reactions) member->ActiveState(active);
}

void CountReaction::Describe(Schema<CountReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_target), MEMBER(_current), MEMBER(OnCompleted)).Methods(MEMBER(AddCurrent));
}

void CountReaction::AddCurrent() {
  // The scene may set a count to start from: at 1 with a target of 3, the second call raises the
  // event.
  if (++_current >= _target) OnCompleted.Invoke();
}

void WaitReaction::Describe(Schema<WaitReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(OnComplete), MEMBER(WaitTime));
}

void WaitReaction::BeginWait() {
  // Calls are not merged: two within WaitTime run two timers and raise the event twice.
  CallLater(WaitTime, [this] {
    // Set before the event, so that a listener calling Activate on an ImprovedWaitReaction starts
    // no further wait.
    isCompleted = true;
    OnComplete.Invoke();
  });
}

void ImprovedWaitReaction::Activate() {
  if (!isCompleted) BeginWait();
}

void ImprovedWaitReaction::OnEnabled() {
  // Does not look at isCompleted, so a reaction that is switched on waits again after each
  // enabling.
  if (ActiveState()) BeginWait();
}

void FadeReaction::Describe(Schema<FadeReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_fadeIn), MEMBER(image), MEMBER(_speed), MEMBER(_onComplete))
      .Check([](const FadeReaction& self) -> std::string {
        // Accepts the same two sources that OnCreated tries; the fade relies on having one of
        // them.
        return self.image || self.Sibling<Image>() ? "" : "it needs an `image`, or one on its own object";
      });
}

void FadeReaction::OnCreated() {
  if (!image) image = Sibling<Image>();
  // A fade out starts from the image's own alpha: from 0.5 at speed 1 it takes half a second.
  _alpha = _fadeIn ? 0 : image->color.a;
}

void FadeReaction::OnFrame() {
  // `_alpha` is kept meanwhile, so the fade goes on from where it stopped.
  if (!ActiveState() || !image->IsEnabled()) return;
  _alpha += Time::Delta() * (_fadeIn ? _speed : -_speed);
  image->SetColor(Color::White(_alpha));
  if (_fadeIn ? _alpha >= 1 : _alpha <= 0) _onComplete.Invoke();
}

void NewFadeReaction::Describe(Schema<NewFadeReaction>& schema) {
  Reaction::Describe(schema);
  schema.Optional(MEMBER(_targetImage), MEMBER(_time), MEMBER(_hideOnStart)).Methods(MEMBER(Show), MEMBER(Hide));
}

void NewFadeReaction::OnCreated() {
  if (!_targetImage) _targetImage = Sibling<Image>();
  if (_targetImage && _hideOnStart) _targetImage->SetRenderAlpha(0);
}

void NewFadeReaction::FadeTo(float alpha) {
  // Unlike FadeReaction, this one may be without an image, and then Show and Hide do nothing.
  if (_targetImage) _targetImage->CrossFadeAlpha(alpha, _time);
}
