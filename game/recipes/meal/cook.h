// The verbs of the meal and spaghetti scenes. These scenes keep their objects active, and show, hide and deafen them
// through canvas groups: what starts hidden has `alpha: 0, input: false`, cues and next buttons included.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "game/recipes/meal/meal_state.h"

namespace cook {

using AnimatorRef = Ref<engine::Animator>;
using ParticlesRef = Ref<engine::Particles>;

/// For setSize: a sprite's own size.
inline constexpr int kNativeSize = 100;
/// For reScale and reScale2.
inline constexpr float kSpringSpeed = 2;

// --- Canvas groups ---

/// Alpha alone.
void Visible(const ObjectRef& GameObj, bool mode);
/// Input alone.
void Drag(const ObjectRef& GameObj, bool mode);
/// Both.
void Enable(const ObjectRef& GameObj, bool mode);
inline void EnableG(const ObjectRef& GameObj, bool mode) { Enable(GameObj, mode); }
/// Disables the first and enables the second.
void changeTray(const ObjectRef& gm1, const ObjectRef& gm2);
/// Hides the first and shows the second.
void swapArrow(const ObjectRef& GameObj, const ObjectRef& GameObj2);

// --- Sprites, sizes and scales ---

/// Keeps the object's size.
void changeSprite(const ObjectRef& GameObj, const SpriteRef& img);
/// `si` is in percent of the sprite's own size.
void setSize(const ObjectRef& obj, const SpriteRef& sp, int si);
/// changeSprite and setSize.
void fitSprite(const ObjectRef& obj, const SpriteRef& sp, int si = kNativeSize);
/// For a stored choice: when none was made, the object keeps the scene's own sprite.
void restoreSprite(const ObjectRef& obj, const SpriteRef& stored);
/// changeSprite and Visible.
void showSprite(const ObjectRef& obj, const SpriteRef& sp);
/// Springs from nothing to scale 1.
void reScale(const ObjectRef& obj, float speed = kSpringSpeed);
/// Springs from scale 1 to nothing, and turns deaf at once.
void reScale2(const ObjectRef& obj, float speed = kSpringSpeed);
/// Cross-fades the image out in `speed` seconds of real time.
void alphaDown(const ObjectRef& Obj, float speed);

// --- Animation and sound ---

/// Makes the animator's object visible first.
void Animate(const AnimatorRef& GameObj, std::string_view state);
/// Plays or stops the object's audio source.
void Sound(const ObjectRef& Obj, bool stat);

// --- Hit tests, 1 or 0. They are lopsided: the second may lie a whole width left of the first, but half a width right.

/// On local positions, so the two should be siblings.
int checkHit(const ObjectRef& Coll, const ObjectRef& Coll2);
/// On world positions, and with half a width on both sides.
int checkHit2(const ObjectRef& Coll, const ObjectRef& Coll2);

// --- Children and delayed hiding ---

/// Writes the first `count` children into `arr`.
void getObject(const ObjectRef& bound, List<ObjectRef>& arr, int count);
/// Invisible at once, and deactivated after `time`.
void timeHide(const ObjectRef& obj, float time);
/// Both deactivate `obj` after `time`.
Routine hideObj(ObjectRef obj, float time);
inline Routine timeVisi(float time, ObjectRef obj) { return hideObj(std::move(obj), time); }

}  // namespace cook
