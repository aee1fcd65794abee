// Objectives that complete on a tap, after a wait, on arrival, or when other things are done.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/input/handlers.h"
#include "game/kit/objective.h"

/// Completes on every tap on its object.
class ClickObjective : public BaseObjective, public engine::ClickHandler {
 private:
  void OnPointerClick(const engine::PointerEvent&) override { Complete(); }
};

class WaitObjective : public BaseObjective {
 public:
  static void Describe(Schema<WaitObjective>& schema);

  /// Completes after that many seconds, unless its object is deactivated first.
  void WaitFor(float time) { StartRoutine(Wait(time)); }

 private:
  Routine Wait(float time);
};

/// Plays a state of its own animator, and completes a little after the state's end.
class PlayAnimation : public WaitObjective {
 public:
  static void Describe(Schema<PlayAnimation>& schema);

  void Play();

 private:
  std::string _stateName = "pour1";
  float _timeOffset = 0.3F;
};

/// Plays a state of any animator, and completes a little after the length of that animator's default state.
class PlayLegacyAnimation : public WaitObjective {
 public:
  static void Describe(Schema<PlayLegacyAnimation>& schema);

  void Play();

 private:
  void OnCreated() override;

  SceneEvent OnStartEvent;
  Ref<engine::Animator> Animation;  ///< Its own when empty.
  std::string AnimationName;
  float WaitOffset = 0.3F;
};

/// Shows itself, pours a particle effect, and completes as the effect runs out.
class PooringObjective : public WaitObjective {
 public:
  static void Describe(Schema<PooringObjective>& schema);

  void StartPooring();

 private:
  Ref<engine::Particles> _particleSystem;
  SceneEvent OnStart;
  float _timeOffset = -0.3F;
};

/// Glides its object towards a place, ever more slowly, and completes when it is near enough.
class MoveToObjective : public BaseObjective {
 public:
  static void Describe(Schema<MoveToObjective>& schema);

  void Move(ObjectRef targetPosition) { StartRoutine(Approach(targetPosition)); }

 private:
  Routine Approach(ObjectRef target);

  float _speed = 2;
  float _accuracy = 0.025F;
};

/// Completes whenever one of its members does and all of them are complete.
class ObjectivesGroup : public BaseObjective {
 public:
  static void Describe(Schema<ObjectivesGroup>& schema);

  /// Listens to the members, once more on every call. Enabling the component calls it.
  void Initialize();

 private:
  void OnEnabled() override { Initialize(); }
  void OnDisabled() override { listeners.clear(); }
  void Check();

  List<Ref<BaseObjective>> _objectives;
  std::vector<Subscription> listeners;
};

/// Completes once all of its objects are active, or all inactive.
class StateChecKObjective : public BaseObjective {
 public:
  static void Describe(Schema<StateChecKObjective>& schema);

 private:
  void OnFrame() override;

  bool _state = false;
  List<ObjectRef> _objects;
};

/// Lets a canvas group take the pointer only while this component is enabled.
class DisableObjective : public Component {
 public:
  static void Describe(Schema<DisableObjective>& schema);

 private:
  void OnEnabled() override { TakeInput(true); }
  void OnDisabled() override { TakeInput(false); }
  void TakeInput(bool take);

  ObjectRef canvasGroup;
};
