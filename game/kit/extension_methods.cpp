/*
 * Wraps engine calls on scene objects in short free functions and keeps no state of its own
 * between calls. Position tweens that have a start object go through `MoveFrom`, and completion
 * callbacks are attached to the tween by `SendOnComplete`, so a change to either reaches many
 * verbs. Input and visibility meet in the object's canvas group, where `VisibleObj` combines
 * `setAlpha` with `EnableDrag`. Many list forms simply repeat the single form for each element.
 * Objects are used without a null check in most places, so callers pass live ones, with the needed
 * image or animator already on them.
 */
#include "game/kit/extension_methods.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/common_manager.h"
#include "game/kit/pointer.h"

using engine::CanvasGroup;
using engine::Ease;
using engine::Image;
using engine::Loop;
using engine::Tween;

namespace ExtensionMethods {
namespace {

constexpr float kGlideBackSeconds = 0.3F;
constexpr float kNativeRatio = 100;
// An anchored position, as `HAdHideAndSetPos` takes it, not a world position.
constexpr Vec2 kHouseAdPlace{-370, -180};

// Attaches the callback to a tween that has already been set up. `number` is optional so that 0
// can still be sent as a real argument; without it the method gets an empty one.
void SendOnComplete(const Tween& tween, const ObjectRef& receiver, std::string_view method,
                    std::optional<int> number = {}) {
  // An empty name means that the caller wants no callback, which is the default in the public
  // functions.
  if (method.empty()) return;
  // The name is copied into a string because the view may point at text that is gone by the time
  // the tween ends.
  tween.Then([receiver, method = std::string(method), number] {
    // The receiver is tested when the tween ends, not when it starts, since it may have been
    // destroyed in between.
    if (receiver) receiver->Send(method, number ? engine::Argument(*number) : engine::Argument());
  });
}

// Returns the tween so that callers can still add a loop or a callback. `target` is a fixed point:
// if the end object moves later, the tween does not follow it.
Tween MoveFrom(const ObjectRef& obj, const ObjectRef& start, Vec3 target, float time, Ease ease = Ease::Linear) {
  // Comes before the tween is made, so that the glide begins at the start object and not where
  // `obj` was left.
  obj->SetPosition(start->Position());
  return Tween::Move(obj, target, time).Eased(ease);
}

/// Draws the pool's values one by one into the front of `ary`.
List<int>& Deal(List<int> pool, List<int>& ary) {
  // Each drawn value leaves the pool, so none is dealt twice. From 0, 1, 2, a draw at position 1
  // deals 1 and leaves 0, 2; position 1 then means 2. Elements of `ary` beyond the pool's size
  // keep their values.
  for (int i = 0; !pool.empty(); ++i) {
    const int drawn = engine::Random::Get().Int(0, pool.Count());
    ary[i] = pool[drawn];
    pool.erase(pool.begin() + drawn);
  }
  return ary;
}

}  // namespace

void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, float time,
            const ObjectRef& ScriptRef, std::string_view onComplete, std::optional<int> paramInt) {
  moveToEffect(obj, startPosObj, endPosObj, Ease::Linear, time, ScriptRef, onComplete, paramInt);
}

void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, Vec3 Position, float time, const ObjectRef& ScriptRef,
            std::string_view onComplete) {
  SendOnComplete(MoveFrom(obj, startPosObj, Position, time), ScriptRef, onComplete);
}

void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, float addX, float addY, float time) {
  const Vec3 start = startPosObj->Position();
  // The offset counts from the start object, not from `obj`. A start of (100, 50, 5) with offsets
  // 20 and -10 ends at (120, 40, 0), so z glides from 5 to 0 as well.
  MoveFrom(obj, startPosObj, {start.x + addX, start.y + addY, 0}, time);
}

void moveToEffect(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, Ease easeType,
                  float time, const ObjectRef& ScriptRef, std::string_view onComplete, std::optional<int> paramInt) {
  obj->SetActive(true);
  SendOnComplete(MoveFrom(obj, startPosObj, endPosObj->Position(), time, easeType), ScriptRef, onComplete, paramInt);
}

void resetObjPos(const ObjectRef& obj, Vec3 Position, bool) {
  Tween::Move(obj, Position, kGlideBackSeconds).Eased(Ease::Linear);
}

void scaleTo(const ObjectRef& obj, float x, float y, float z, float time, const ObjectRef& ScriptRef,
             std::string_view onComplete, std::optional<int> paramInt) {
  SendOnComplete(Tween::Scale(obj, {x, y, z}, time).Eased(Ease::Linear), ScriptRef, onComplete, paramInt);
}

void scaleToLoop(const ObjectRef& obj, float x, float y, float z, float time) {
  // Takes no callback, because a ping-pong loop has no end to report.
  Tween::Scale(obj, {x, y, z}, time).Eased(Ease::Linear).Looped(Loop::PingPong);
}

void popUp(const ObjectRef& obj, float StartScale, float endScale, float time, const ObjectRef& ScriptRef,
           std::string_view onComplete, std::optional<int> paramInt) {
  obj->SetActive(true);
  // Set before the tween so that the spring starts from `StartScale`, whatever scale an earlier
  // pop left behind.
  obj->SetLocalScale(StartScale);
  SendOnComplete(Tween::Scale(obj, Vec3(endScale), time).Eased(Ease::Spring), ScriptRef, onComplete, paramInt);
}

void RotateTo(const ObjectRef& obj, const ObjectRef& startRotation, const ObjectRef& endRotation, float time,
              const ObjectRef& ScriptRef, std::string_view onComplete, std::optional<int> paramInt) {
  SetRotation(obj, startRotation);
  // No ease is chosen here, unlike in the neighbouring tweens, so the tween's default applies.
  SendOnComplete(Tween::Rotate(obj, endRotation->Rotation(), time), ScriptRef, onComplete, paramInt);
}

void ValueUpdate(const ObjectRef& obj, float fromValue, float toValue, float time, const ObjectRef& ScriptRef,
                 std::string_view onUpdate, std::string_view onComplete) {
  // Runs for every value of the tween, so the receiver is tested each time: it may vanish midway.
  // The method name is copied for the same reason as in `SendOnComplete`.
  const auto update = [ScriptRef, method = std::string(onUpdate)](float value) {
    if (ScriptRef) ScriptRef->Send(method, value);
  };
  SendOnComplete(Tween::Value(obj, fromValue, toValue, time, update).Eased(Ease::Linear), ScriptRef, onComplete);
}

void arrowhandAnim(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, float time) {
  obj->SetActive(true);
  MoveFrom(obj, startPosObj, endPosObj->Position(), time).Looped(Loop::Restart);
}

void HideHand(const ObjectRef& obj) {
  // The slide begun by `arrowhandAnim` restarts for ever, so it has to be stopped explicitly. This
  // stops the object's other tweens too.
  Tween::StopAll(obj);
  obj->SetActive(false);
}

void EnableDrag(const ObjectRef& obj, bool mode) {
  const auto group = obj->GetOrAdd<CanvasGroup>();
  group->SetInteractable(mode);
  group->SetBlocksRaycasts(mode);
}

void EnableDrag(const Objects& obj, bool mode) {
  for (const ObjectRef& each : obj) EnableDrag(each, mode);
}

// Leaves the active state alone: a hidden object stays active, so its components keep running and
// it keeps its place.
void VisibleObj(const ObjectRef& obj, bool mode) {
  setAlpha(obj, mode ? 1 : 0);
  EnableDrag(obj, mode);
}

void VisibleObj(const Objects& obj, bool mode) {
  for (const ObjectRef& each : obj) VisibleObj(each, mode);
}

float getAlpha(const ObjectRef& obj) { return obj->GetOrAdd<CanvasGroup>()->Alpha(); }

// Alphas of 1, 1 and 0.5 give 2.5, so a caller who asks whether all are fully visible compares
// with the number of objects. An empty list gives 0.
float getAlpha(const Objects& obj) {
  float sum = 0;
  for (const ObjectRef& each : obj) sum += getAlpha(each);
  return sum;
}

void setAlpha(const ObjectRef& obj, float alpha) { obj->GetOrAdd<CanvasGroup>()->SetAlpha(alpha); }

void setAlpha(const Objects& obj, float alpha) {
  for (const ObjectRef& each : obj) setAlpha(each, alpha);
}

void SetRenderAlpha(const ObjectRef& obj, float value) { obj->Get<engine::Graphic>()->SetRenderAlpha(value); }

void FadeTo(const ObjectRef& obj, float startVal, float endVal, float time) {
  obj->SetActive(true);
  // The cross-fade is given only an end value, so the start value has to be in place first.
  SetRenderAlpha(obj, startVal);
  obj->Get<engine::Graphic>()->CrossFadeAlpha(endVal, time);
}

void FadeTo(const Objects& obj, float startVal, float endVal, float time) {
  for (const ObjectRef& each : obj) FadeTo(each, startVal, endVal, time);
}

ObjectRef SetSprite(const ObjectRef& obj, const SpriteRef& spr, float ratio, bool visible) {
  CommonManager::SetSprite(obj, spr, ratio)->SetActive(visible);
  return obj;
}

Objects SetSprite(const Objects& obj, const SpriteRef& spr, float ratio, bool visible) {
  for (const ObjectRef& each : obj) SetSprite(each, spr, ratio, visible);
  return obj;
}

ObjectRef ChangSprite(const ObjectRef& obj, const SpriteRef& spr) {
  return CommonManager::SetSprite(obj, spr, kNativeRatio);
}

SpriteRef GetSprite(const ObjectRef& obj) { return obj->Get<Image>()->sprite; }
void FillValue(const ObjectRef& obj, float fillValue) { obj->Get<Image>()->SetFill(fillValue); }
void SetColor(const ObjectRef& obj, Color targetColor) { obj->Get<engine::Graphic>()->SetColor(targetColor); }

void SetScale(const ObjectRef& obj, float scaleValue) { obj->SetLocalScale(scaleValue); }
void SetScale(const ObjectRef& obj, float x, float y, float z) { obj->SetLocalScale({x, y, z}); }
void SetScale(const ObjectRef& obj, const ObjectRef& targetObj) { obj->SetLocalScale(targetObj->LocalScale()); }
Vec3 GetScale(const ObjectRef& obj) { return obj->LocalScale(); }

Vec3 GetScale(const Objects& obj) {
  Vec3 sum(0);
  for (const ObjectRef& each : obj) sum += each->LocalScale();
  return sum;
}

void SetRotation(const ObjectRef& obj, float x, float y, float z) { obj->SetRotation({x, y, z}); }
void SetRotation(const ObjectRef& obj, const ObjectRef& targetObj) { obj->SetRotation(targetObj->Rotation()); }
void SetPosition(const ObjectRef& obj, Vec3 Pos) { obj->SetPosition(Pos); }
void SetPosition(const ObjectRef& obj, float x, float y, float z) { obj->SetPosition({x, y, z}); }
void SetPosition(const ObjectRef& obj, const ObjectRef& targetObj) { obj->SetPosition(targetObj->Position()); }
void SetLocalPosition(const ObjectRef& obj, Vec3 Pos) { obj->SetLocalPosition(Pos); }
void SetLocalPosition(const ObjectRef& obj, float x, float y, float z) { obj->SetLocalPosition({x, y, z}); }

void SetLocalPosition(const ObjectRef& obj, const ObjectRef& targetObj) {
  obj->SetLocalPosition(targetObj->LocalPosition());
}

Vec3 GetPosition(const ObjectRef& obj) { return obj->Position(); }
Vec3 GetLocalPosition(const ObjectRef& obj) { return obj->LocalPosition(); }

// `visible` concerns `obj` alone. The target takes the pointer again in either case, and gains a
// canvas group if it had none.
void SetPositionAndVisible(const ObjectRef& obj, const ObjectRef& targetObj, bool visible) {
  SetPosition(obj, targetObj);
  obj->SetActive(visible);
  EnableDrag(targetObj, true);
}

void ObjectOffset(const ObjectRef& obj, float x, float y) { obj->SetPosition(obj->Position() + Vec3(x, y, 0)); }
void SetPivot(const ObjectRef& obj, const ObjectRef& targetObj) { obj->SetPivot(targetObj->Pivot()); }

void getObjectsFromGroup(Objects& obj, const ObjectRef& objGroup) {
  const Objects children = objGroup->Children();
  // The list never shrinks: with five slots and three children, slots 3 and 4 keep their old
  // objects. Callers that reuse a list for a smaller group must allow for that.
  if (obj.size() < children.size()) obj.resize(children.size());
  std::copy(children.begin(), children.end(), obj.begin());
}

void getObjectsFromGroup(const ObjectRef& obj, Objects& objArr) { getObjectsFromGroup(objArr, obj); }
int Length(const ObjectRef& obj) { return obj->ChildCount(); }

void Active(const Objects& obj, bool mode) {
  for (const ObjectRef& each : obj) {
    if (each) each->SetActive(mode);
  }
}

void getMousePosition(const ObjectRef& obj) { obj->SetPosition(PointerOnStage()); }

float getDistance(const ObjectRef& obj, const ObjectRef& targetObj) {
  return engine::Distance(obj->Position(), targetObj->Position());
}

// Compares x and y separately, so the hit area is a rectangle, and ignores z. With `maxX` 50, a
// gap of 49 hits and a gap of exactly 50 does not.
bool CheckHit(const ObjectRef& obj, const ObjectRef& targetObj, float maxX, float maxY) {
  const Vec3 apart = targetObj->Position() - obj->Position();
  return std::abs(apart.x) < maxX && std::abs(apart.y) < maxY;
}

float SetRange(const ObjectRef&, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
               float newEndLimit) {
  // Mapping 30 from 20..40 to 100..200 gives 10 * 100 / 20 + 100 = 150, and 50 gives 250, beyond
  // the range. The original limits must differ, as their difference is the divisor.
  return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) + newStartLimit;
}

// Tests whether parsing gave a value, not the value itself, so the name "0" passes.
bool NameCheck(const ObjectRef& obj) { return engine::ParseInt(obj->name).has_value(); }

List<int>& GenerateRandArray(List<int>& ary, int maxN) {
  // For a list of five, `maxN` 3 deals 0, 1 and 2 into the first three elements, and 0 deals 0 to
  // 4 into all. A negative `maxN` makes an empty pool and changes nothing.
  List<int> pool(maxN == 0 ? ary.Count() : std::max(maxN, 0));
  std::iota(pool.begin(), pool.end(), 0);
  return Deal(std::move(pool), ary);
}

// Works only because `Deal` takes its pool by value: the copy is emptied while the list itself is
// overwritten. Passing the pool by reference would destroy the list during the shuffle.
List<int>& ShuffleArray(List<int>& ary) { return Deal(ary, ary); }

void BoolControl(List<bool>& obj, bool mode) { obj.assign(obj.size(), mode); }

// Only ever sets elements, never clears them, so a list that is used again needs `BoolControl`
// with false first. A stored "0101" sets elements 1 and 3 and leaves those from 4 on as they were.
List<bool>& CheckLevels(List<bool>& obj, std::string_view levelName) {
  const std::string stored = engine::Prefs::GetString(levelName);
  for (size_t i = 0; i < std::min(stored.size(), obj.size()); ++i) {
    if (stored[i] != '0') obj[i] = true;
  }
  return obj;
}

void Play(const ObjectRef& obj, std::string_view StateName, bool Visible) {
  obj->SetActive(Visible);
  // The animator may have been switched off through `EnableAnimation`, so it is enabled before the
  // state is played.
  EnableAnimation(obj, true);
  obj->Get<engine::Animator>()->Play(StateName);
}

void EnableAnimation(const ObjectRef& obj, bool mode) { obj->Get<engine::Animator>()->SetEnabled(mode); }

void EnableAnimation(const Objects& obj, bool mode) {
  for (const ObjectRef& each : obj) EnableAnimation(each, mode);
}

void PlayRewardParticle(const ObjectRef& obj) {
  // Looked up by name on every call, so the scene needs an object with exactly this name that
  // carries particles.
  Object::Find("Reward Particle")->Get<engine::Particles>()->PlayAt(obj);
}

void HAdHideAndSetPos(const ObjectRef& obj, Vec2 pos) {
  obj->SetAnchoredPosition(pos);
  obj->SetActive(false);
}

void HAdHideAndSetDefaultPos(const ObjectRef& obj) { HAdHideAndSetPos(obj, kHouseAdPlace); }

}  // namespace ExtensionMethods
