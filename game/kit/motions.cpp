/*
 * Moves objects by scale and value tweens, animator states, scroll velocity and direct placement.
 * The methods listed in `Describe` are the entry points, and small private helpers such as `Push`,
 * `Spring` and `Play` do the shared work. `Bounce` and `Wobble` record the resting scale or angle
 * when created and measure later motions from it, so changes made to the object afterwards are not
 * picked up.
 */
#include "game/kit/motions.h"

#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/pointer.h"

using engine::ScrollView;

void AnimationBoolControl::Describe(Schema<AnimationBoolControl>& schema) {
  schema.Required(MEMBER(anim)).Optional(MEMBER(boolName)).Methods(MEMBER(ChangeKey), MEMBER(ChangeBool));
}

void AutoPlayAnim::Describe(Schema<AutoPlayAnim>& schema) { schema.Required(MEMBER(anim)).Optional(MEMBER(animName)); }

void ApplyScrollForce::Describe(Schema<ApplyScrollForce>& schema) {
  schema.Optional(MEMBER(force))
      .Needs<ScrollView>()
      .Methods(MEMBER(ScrollLeft), MEMBER(ScrollRight), MEMBER(ScrollUp), MEMBER(ScrollDown));
}

void ApplyScrollForce::Push(int axis, float direction) {
  const auto view = Sibling<ScrollView>();
  // Steps off the end that it leaves, where the view would otherwise swallow the push.
  const float position = view->NormalizedPosition()[axis];
  if (direction > 0 ? position >= 1 : position <= 0) {
    const float justInside = direction > 0 ? 0.99F : 0.01F;
    axis == 0 ? view->SetHorizontalPosition(justInside) : view->SetVerticalPosition(justInside);
  }
  // Adds to the present velocity, so quick repeated presses build up speed, and a push the other
  // way first brakes.
  view->velocity[axis] += direction * force;
}

void Bounce::Describe(Schema<Bounce>& schema) {
  schema.Optional(MEMBER(_speed)).Methods(MEMBER(BounceIn), MEMBER(BounceOut));
}

void Bounce::BounceIn() {
  Owner()->SetActive(true);
  Spring(0, _scale);
}

// Uses the recorded `_scale`, not the current one, which is 0 after `BounceOut`. Only x and y
// spring; z stays at `_scale`.
void Bounce::Spring(float from, float to) {
  Owner()->SetLocalScale({from, from, _scale});
  engine::Tween::ScaleAtRate(Owner(), {to, to, _scale}, _speed).Eased(engine::Ease::Spring);
}

void BounceAwake::Describe(Schema<BounceAwake>& schema) { schema.Needs<Bounce>(); }

void Rotate::OnFrame() {
  constexpr float kDegreesPerSecond = 100;
  // Wrapping keeps the angle small however long it spins: 359 plus 2 becomes 1.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.F);
  Owner()->SetRotation(angle);
}

void SnapPosition::Describe(Schema<SnapPosition>& schema) { schema.Required(MEMBER(position)).Methods(MEMBER(Snap)); }

void SwipeObject::Describe(Schema<SwipeObject>& schema) { schema.Methods(MEMBER(OnDrag), MEMBER(OnDrag2)); }

void SwipeObject::OnDrag() { Owner()->SetPosition(PointerOnStage()); }
void SwipeObject::OnDrag2() { Owner()->SetPosition({Vec2(PointerOnStage()), Owner()->Position().z}); }

void SwipeObject::OnTriggerExit(engine::BoxTrigger&) {
  // The object with this name survives leaving a trigger; renaming it in the scene would make it
  // disposable.
  if (Owner()->name != "Items Dummy") Owner()->Destroy();
}

void Tray::Describe(Schema<Tray>& schema) {
  schema.Optional(MEMBER(_showOnStart), MEMBER(_right), MEMBER(_in), MEMBER(_out)).Methods(MEMBER(Show), MEMBER(Hide));
}

void Tray::OnFirstFrame() {
  if (_showOnStart) {
    Show();
  } else {
    Owner()->SetActive(false);
  }
}

void Tray::Show() {
  Owner()->SetActive(true);
  // With `_right` set, the fixed state name is used and `_in` is ignored, as `Hide` does with
  // `_out`.
  Play(_right ? "in2" : _in);
}

void Tray::Play(const std::string& state) {
  // The animator is optional: without one, the tray simply appears, and `Hide` does nothing.
  if (const auto animator = Sibling<engine::Animator>()) animator->Play(state);
}

void Wobble::Describe(Schema<Wobble>& schema) {
  schema.Optional(MEMBER(_degrees), MEMBER(OnWobble)).Methods(MEMBER(Shake));
}

void Wobble::Shake() {
  const ObjectRef owner = Owner();
  const float base = angle, degrees = _degrees;
  // Three swings that die away, ending exactly where it stood: a press again starts from there.
  engine::Tween::Value(owner, 0, 1, kSeconds, [owner, base, degrees](float t) {
    constexpr float kSwings = 1.5F;
    // With 9 degrees, the peaks are 7.5 at t = 1/6, -4.5 at 1/2 and 1.5 at 5/6. The factor (1 - t)
    // brings the last step to 0.
    const float swing = std::sin(t * kSwings * 2 * std::numbers::pi_v<float>) * (1 - t);
    // Read afresh at every step, so that x and y turns made by others meanwhile are kept.
    const Vec3 rotation = owner->LocalRotation();
    owner->SetLocalRotation({rotation.x, rotation.y, base + degrees * swing});
  });
  // Fires as the rocking starts, not when it ends.
  OnWobble.Invoke();
}
