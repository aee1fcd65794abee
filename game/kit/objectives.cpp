/*
 * Objectives here reach Complete by different roads. The animation and particle objectives start
 * their effect and hand its length to the shared timed wait. Others approach or check frame by
 * frame, or listen to the completion events of their members. DisableObjective completes nothing:
 * it ties a canvas group's input to its own enabling.
 */
#include "game/kit/objectives.h"

#include <algorithm>

#include "game/kit/extension_methods.h"

using engine::Animator;

void WaitObjective::Describe(Schema<WaitObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.Methods(MEMBER(WaitFor));
}

Routine WaitObjective::Wait(float time) {
  co_await Seconds{time};
  Complete();
}

void PlayAnimation::Describe(Schema<PlayAnimation>& schema) {
  WaitObjective::Describe(schema);
  schema.Optional(MEMBER(_stateName), MEMBER(_timeOffset)).Needs<Animator>().Methods(MEMBER(Play));
}

void PlayAnimation::Play() {
  const Ref<Animator> animator = Sibling<Animator>();
  animator->Play(_stateName);
  // A state whose length is not known counts as 1 second, so with the default offset it completes
  // after 1.3.
  const float length = animator->Length(_stateName).value_or(1);
  Log::Info("Play Length : {}", length);
  WaitFor(length + _timeOffset);
}

void PlayLegacyAnimation::Describe(Schema<PlayLegacyAnimation>& schema) {
  WaitObjective::Describe(schema);
  schema.Optional(MEMBER(OnStartEvent), MEMBER(Animation), MEMBER(AnimationName), MEMBER(WaitOffset))
      .Methods(MEMBER(Play));
}

void PlayLegacyAnimation::OnCreated() {
  if (!Animation) Animation = Sibling<Animator>();
}

void PlayLegacyAnimation::Play() {
  if (!Animation || AnimationName.empty()) return;
  Animation->Play(AnimationName);
  OnStartEvent.Invoke();
  WaitFor(Animation->Length(Animation->DefaultState()).value_or(0) + WaitOffset);
}

void PooringObjective::Describe(Schema<PooringObjective>& schema) {
  WaitObjective::Describe(schema);
  schema.Required(MEMBER(_particleSystem)).Optional(MEMBER(OnStart), MEMBER(_timeOffset)).Methods(MEMBER(StartPooring));
}

void PooringObjective::StartPooring() {
  // Goes first, so that the effect plays on a shown object and the wait, which deactivation would
  // end, runs on an active one.
  Owner()->SetActive(true);
  OnStart.Invoke();
  _particleSystem->Play();
  // The default offset is negative: an effect of 2 seconds completes after 1.7.
  WaitFor(_particleSystem->duration + _timeOffset);
}

void MoveToObjective::Describe(Schema<MoveToObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.Optional(MEMBER(_speed), MEMBER(_accuracy)).Methods(MEMBER(Move));
}

Routine MoveToObjective::Approach(ObjectRef target) {
  const Vec2 goal = target->Position();
  while (engine::Distance2D(goal, Owner()->Position()) > _accuracy) {
    // A share of the distance left, not a fixed step: at speed 2, a frame of 0.02 seconds covers 4
    // percent of it. The clamp keeps a long frame from overshooting the target.
    const float share = engine::Clamp01(Time::Delta() * _speed);
    Owner()->SetPosition(engine::Lerp(Owner()->Position(), target->Position(), share));
    co_await EndOfFrame{};
  }
  Complete();
}

void ObjectivesGroup::Describe(Schema<ObjectivesGroup>& schema) {
  BaseObjective::Describe(schema);
  schema.AtLeast(1, MEMBER(_objectives)).Methods(MEMBER(Initialize));
}

void ObjectivesGroup::Initialize() {
  // The subscriptions are kept in `listeners` so that OnDisabled can drop them before the next
  // enabling adds new ones.
  for (const auto& member : _objectives) listeners.push_back(member->OnComplete.Subscribe([this] { Check(); }));
}

void ObjectivesGroup::Check() {
  // Reads the flags instead of counting events, so the order does not matter and a member that
  // completes twice counts once.
  if (std::ranges::all_of(_objectives, [](const auto& member) { return member->IsComplete(); })) Complete();
}

void StateChecKObjective::Describe(Schema<StateChecKObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.Optional(MEMBER(_state), MEMBER(_objects));
}

void StateChecKObjective::OnFrame() {
  // Ends the checking after the first success; IsComplete(false) starts it again.
  if (isComplete) return;
  if (std::ranges::all_of(_objects, [this](const auto& object) { return object->IsActive() == _state; })) Complete();
}

void DisableObjective::Describe(Schema<DisableObjective>& schema) { schema.Required(MEMBER(canvasGroup)); }

void DisableObjective::TakeInput(bool take) {
  // When the scene ends, the group may go first.
  if (canvasGroup) ExtensionMethods::EnableDrag(canvasGroup, take);
}
