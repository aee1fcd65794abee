/*
 * Carries out the scenes' common actions by reaching for the part of an object concerned: its
 * canvas group, image, animator or audio source. Larger actions are built from smaller ones, so a
 * change to Visible also reaches Animate, showSprite, swapArrow and timeHide. The functions keep
 * no state of their own.
 */
#include "game/recipes/meal/cook.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/extension_methods.h"

namespace cook {
namespace {

// The starting scale is set first, so the spring begins at the same size whatever scale the object
// had. speed is a rate here, whereas alphaDown takes a duration.
void Spring(const ObjectRef& obj, float from, float to, float speed) {
  obj->SetLocalScale({from, from, 1});
  engine::Tween::ScaleAtRate(obj, {to, to, 1}, speed).Eased(engine::Ease::Spring);
}

/// `before` is how far the second may lie to the left of and below the first; `after`, to the right and above.
int Within(Vec3 first, Vec3 second, Vec2 before, Vec2 after) {
  // The comparisons are strict, so boxes that merely touch do not count. In checkHit, with the
  // first at x 0 and 100 wide and the second 60 wide, the second's x must lie between -60 and 50.
  return first.x < second.x + before.x && second.x < first.x + after.x && first.y < second.y + before.y &&
         second.y < first.y + after.y;
}

// Only the width is halved; vertically both hit tests reach a full height.
Vec2 HalfWide(const ObjectRef& obj) { return obj->Size() * Vec2(0.5F, 1); }

}  // namespace

void Visible(const ObjectRef& GameObj, bool mode) { ExtensionMethods::setAlpha(GameObj, mode ? 1 : 0); }
void Drag(const ObjectRef& GameObj, bool mode) { ExtensionMethods::EnableDrag(GameObj, mode); }
void Enable(const ObjectRef& GameObj, bool mode) { ExtensionMethods::VisibleObj(GameObj, mode); }

void changeTray(const ObjectRef& gm1, const ObjectRef& gm2) {
  // Disabling comes first so that an object passed as both arguments ends up enabled, as when the
  // topping page already open is chosen again.
  Enable(gm1, false);
  Enable(gm2, true);
}

void swapArrow(const ObjectRef& GameObj, const ObjectRef& GameObj2) {
  Visible(GameObj, false);
  Visible(GameObj2, true);
}

void changeSprite(const ObjectRef& GameObj, const SpriteRef& img) { GameObj->Get<engine::Image>()->SetSprite(img); }

void setSize(const ObjectRef& obj, const SpriteRef& sp, int si) {
  // The cast keeps the division from being done in integers, where 50 / 100 would be 0. At 50, a
  // sprite of 200 by 120 gives 100 by 60.
  obj->SetSize(sp->size * (static_cast<float>(si) / kNativeSize));
}

void fitSprite(const ObjectRef& obj, const SpriteRef& sp, int si) {
  changeSprite(obj, sp);
  setSize(obj, sp, si);
}

void restoreSprite(const ObjectRef& obj, const SpriteRef& stored) {
  if (stored) changeSprite(obj, stored);
}

void showSprite(const ObjectRef& obj, const SpriteRef& sp) {
  changeSprite(obj, sp);
  Visible(obj, true);
}

void reScale(const ObjectRef& obj, float speed) { Spring(obj, 0, 1, speed); }

void reScale2(const ObjectRef& obj, float speed) {
  Spring(obj, 1, 0, speed);
  Drag(obj, false);
}

void alphaDown(const ObjectRef& Obj, float speed) { Obj->Get<engine::Image>()->CrossFadeAlpha(0, speed); }

void Animate(const AnimatorRef& GameObj, std::string_view state) {
  // Raises alpha alone, so an object that was also deafened stays deaf until Drag or Enable gives
  // its input back.
  Visible(GameObj->Owner(), true);
  GameObj->Play(state);
}

void Sound(const ObjectRef& Obj, bool stat) {
  const auto source = Obj->Get<engine::AudioSource>();
  stat ? source->Play() : source->Stop();
}

int checkHit(const ObjectRef& Coll, const ObjectRef& Coll2) {
  return Within(Coll->LocalPosition(), Coll2->LocalPosition(), Coll2->Size(), HalfWide(Coll));
}

int checkHit2(const ObjectRef& Coll, const ObjectRef& Coll2) {
  return Within(Coll->Position(), Coll2->Position(), HalfWide(Coll2), HalfWide(Coll));
}

void getObject(const ObjectRef& bound, List<ObjectRef>& arr, int count) {
  // Writes by index and does not grow the list, so arr must already hold count entries and bound
  // must have that many children.
  for (int i = 0; i < count; ++i) arr[i] = bound->Child(i);
}

void timeHide(const ObjectRef& obj, float time) {
  Visible(obj, false);
  // The wait runs on the object's own canvas group, so obj needs one.
  obj->Get<engine::CanvasGroup>()->StartRoutine(timeVisi(time, obj));
}

// obj is taken by value because the coroutine outlives the call, and a reference could dangle by
// the time it resumes. It is tested after the wait, since the object may be gone by then.
Routine hideObj(ObjectRef obj, float time) {
  co_await Seconds{time};
  if (obj) obj->SetActive(false);
}

}  // namespace cook
