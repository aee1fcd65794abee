// Small behaviours that move things: pops, trays, spinners, scroll nudges and followers of the pointer.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/box_trigger.h"
#include "engine/input/handlers.h"
#include "engine/prelude.h"

class AnimationBoolControl : public Component {
 public:
  static void Describe(Schema<AnimationBoolControl>& schema);

  void ChangeKey(std::string key) { boolName = std::move(key); }
  void ChangeBool(bool value) { anim->SetBool(boolName, value); }

 private:
  Ref<engine::Animator> anim;
  std::string boolName;
};

/// Plays a state each time that it is enabled.
class AutoPlayAnim : public Component {
 public:
  static void Describe(Schema<AutoPlayAnim>& schema);

 private:
  void OnEnabled() override { anim->Play(animName); }

  std::string animName = "EggNew";
  Ref<engine::Animator> anim;
};

/// Flings the scroll view on its object, for arrow buttons.
class ApplyScrollForce : public Component {
 public:
  static void Describe(Schema<ApplyScrollForce>& schema);

  void ScrollLeft() { Push(0, 1); }
  void ScrollRight() { Push(0, -1); }
  void ScrollUp() { Push(1, -1); }
  void ScrollDown() { Push(1, 1); }

 private:
  void Push(int axis, float direction);

  float force = 500;
};

/// Springs its object in and out.
class Bounce : public Component {
 public:
  static void Describe(Schema<Bounce>& schema);

  void BounceIn();
  /// The object stays active, at scale 0.
  void BounceOut() { Spring(_scale, 0); }

 private:
  void OnCreated() override { _scale = Owner()->LocalScale().x; }
  void Spring(float from, float to);

  float _speed = 2;
  float _scale = 1;
};

/// Bounces in on its first frame.
class BounceAwake : public Component {
 public:
  static void Describe(Schema<BounceAwake>& schema);

 private:
  void OnFirstFrame() override { Sibling<Bounce>()->BounceIn(); }
};

/// Spins about the upright axis, like a coin.
class Rotate : public Component {
 private:
  void OnFirstFrame() override { angle = Owner()->Rotation(); }
  void OnFrame() override;

  Vec3 angle{0, 0, 0};
};

/// Fetches another object to its own place.
class SnapPosition : public Component {
 public:
  static void Describe(Schema<SnapPosition>& schema);

  void Snap() { position->SetPosition(Owner()->Position()); }

 private:
  ObjectRef position;
};

/// Follows the pointer when told to, and is thrown away by leaving a trigger.
class SwipeObject : public Component, public engine::TriggerHandler {
 public:
  static void Describe(Schema<SwipeObject>& schema);

  void OnDrag();
  /// Keeps its z.
  void OnDrag2();

 private:
  void OnTriggerExit(engine::BoxTrigger&) override;
};

/// Rocks its object briefly when it is pressed, so that a thing whose turn has not come answers all the same. Enable it
/// while the thing waits, and disable it once the thing can be used.
class Wobble : public Component, public engine::PressHandler {
 public:
  static constexpr float kSeconds = 0.45F;

  static void Describe(Schema<Wobble>& schema);

  void Shake();

  SceneEvent OnWobble;

 private:
  void OnCreated() override { angle = Owner()->LocalRotation().z; }
  void OnPointerDown(const engine::PointerEvent&) override { Shake(); }

  float _degrees = 9;
  float angle = 0;
};

/// Slides in and out by its animator's states.
class Tray : public Component {
 public:
  static void Describe(Schema<Tray>& schema);

  void Show();
  /// The object stays active: the state is expected to end out of view.
  void Hide() { Play(_right ? "out2" : _out); }

 private:
  void OnFirstFrame() override;
  void Play(const std::string& state);

  bool _showOnStart = false;
  bool _right = false;
  std::string _in = "in", _out = "out";
};
