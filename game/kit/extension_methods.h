// The verbs that scene components use on objects: tweens, the hint hand, input switches, sprites, alpha and measures.
//
// Positions are world positions unless "local" is said, and times are seconds of game time. A tween that is given a
// `ScriptRef` calls its described method `onComplete` when it ends, with `paramInt` when there is one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/ease.h"
#include "engine/prelude.h"

namespace ExtensionMethods {

using Objects = List<ObjectRef>;

// --- Position tweens. All but resetObjPos first place `obj` on `startPosObj`. ---

/// Activates `obj`.
void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, float time,
            const ObjectRef& ScriptRef = {}, std::string_view onComplete = {}, std::optional<int> paramInt = {});
void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, Vec3 Position, float time,
            const ObjectRef& ScriptRef = {}, std::string_view onComplete = {});
/// Ends at z = 0.
void moveTo(const ObjectRef& obj, const ObjectRef& startPosObj, float addX, float addY, float time);
/// Activates `obj`.
void moveToEffect(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, engine::Ease easeType,
                  float time, const ObjectRef& ScriptRef = {}, std::string_view onComplete = {},
                  std::optional<int> paramInt = {});
/// Glides back in 0.3 s. `HideAfterAnim` has no effect.
void resetObjPos(const ObjectRef& obj, Vec3 Position, bool HideAfterAnim = false);

// --- Scale, rotation and value tweens ---

void scaleTo(const ObjectRef& obj, float x, float y, float z, float time, const ObjectRef& ScriptRef = {},
             std::string_view onComplete = {}, std::optional<int> paramInt = {});
/// Back and forth for ever.
void scaleToLoop(const ObjectRef& obj, float x, float y, float z, float time);
/// Activates `obj` and springs from one uniform scale to the other.
void popUp(const ObjectRef& obj, float StartScale, float endScale, float time, const ObjectRef& ScriptRef = {},
           std::string_view onComplete = {}, std::optional<int> paramInt = {});
void RotateTo(const ObjectRef& obj, const ObjectRef& startRotation, const ObjectRef& endRotation, float time,
              const ObjectRef& ScriptRef = {}, std::string_view onComplete = {}, std::optional<int> paramInt = {});
/// Each frame `ScriptRef`'s method `onUpdate` gets the value; `obj` only hosts the tween.
void ValueUpdate(const ObjectRef& obj, float fromValue, float toValue, float time, const ObjectRef& ScriptRef,
                 std::string_view onUpdate, std::string_view onComplete = {});

// --- The hint hand ---

/// Activates `obj` and slides it from start to end again and again.
void arrowhandAnim(const ObjectRef& obj, const ObjectRef& startPosObj, const ObjectRef& endPosObj, float time);
void HideHand(const ObjectRef& obj);

// --- Input and canvas-group alpha. Each adds the canvas group when it is missing. ---

/// Whether `obj` and its children take the pointer.
void EnableDrag(const ObjectRef& obj, bool mode);
void EnableDrag(const Objects& obj, bool mode);
/// Seen and taking the pointer, or neither.
void VisibleObj(const ObjectRef& obj, bool mode);
void VisibleObj(const Objects& obj, bool mode);
float getAlpha(const ObjectRef& obj);
/// The sum, not the mean.
float getAlpha(const Objects& obj);
void setAlpha(const ObjectRef& obj, float alpha);
void setAlpha(const Objects& obj, float alpha);

// --- The object's image. Render alpha is separate from its colour and from any canvas group. ---

void SetRenderAlpha(const ObjectRef& obj, float value);
/// Activates `obj` and cross-fades its render alpha, on real time.
void FadeTo(const ObjectRef& obj, float startVal, float endVal, float time);
void FadeTo(const Objects& obj, float startVal, float endVal, float time);
/// Sizes `obj` to the sprite (ratio 100 is its own size) and shows or hides it.
ObjectRef SetSprite(const ObjectRef& obj, const SpriteRef& spr, float ratio, bool visible);
Objects SetSprite(const Objects& obj, const SpriteRef& spr, float ratio, bool visible);
/// The sprite at its own size; the active state stays.
ObjectRef ChangSprite(const ObjectRef& obj, const SpriteRef& spr);
SpriteRef GetSprite(const ObjectRef& obj);
void FillValue(const ObjectRef& obj, float fillValue);
void SetColor(const ObjectRef& obj, Color targetColor);

// --- Placement and children. The forms with a `targetObj` copy its value. ---

void SetScale(const ObjectRef& obj, float scaleValue);
void SetScale(const ObjectRef& obj, float scaleValueX, float scaleValueY, float scaleValueZ);
void SetScale(const ObjectRef& obj, const ObjectRef& targetObj);
Vec3 GetScale(const ObjectRef& obj);
/// The sum of the local scales.
Vec3 GetScale(const Objects& obj);
void SetRotation(const ObjectRef& obj, float rotValueX, float rotValueY, float rotValueZ);
void SetRotation(const ObjectRef& obj, const ObjectRef& targetObj);
void SetPosition(const ObjectRef& obj, Vec3 Pos);
void SetPosition(const ObjectRef& obj, float posX, float posY, float posZ);
void SetPosition(const ObjectRef& obj, const ObjectRef& targetObj);
void SetLocalPosition(const ObjectRef& obj, Vec3 Pos);
void SetLocalPosition(const ObjectRef& obj, float posX, float posY, float posZ);
void SetLocalPosition(const ObjectRef& obj, const ObjectRef& targetObj);
Vec3 GetPosition(const ObjectRef& obj);
Vec3 GetLocalPosition(const ObjectRef& obj);
/// Parks a drag proxy on the item that it stands for, and lets that item take the pointer again.
void SetPositionAndVisible(const ObjectRef& obj, const ObjectRef& targetObj, bool visible);
/// Moves `obj` by (x, y).
void ObjectOffset(const ObjectRef& obj, float x, float y);
void SetPivot(const ObjectRef& obj, const ObjectRef& targetObj);
/// Writes the group's children into the list from index 0; a short list grows.
void getObjectsFromGroup(Objects& obj, const ObjectRef& objGroup);
void getObjectsFromGroup(const ObjectRef& obj, Objects& objArr);
/// The number of children.
int Length(const ObjectRef& obj);
/// Passes over empty slots.
void Active(const Objects& obj, bool mode);

// --- The pointer and measures ---

/// Moves `obj` under the pointer.
void getMousePosition(const ObjectRef& obj);
/// In three dimensions.
float getDistance(const ObjectRef& obj, const ObjectRef& targetObj);
/// Strictly nearer than `maxX` and `maxY` on the two axes.
bool CheckHit(const ObjectRef& obj, const ObjectRef& targetObj, float maxX, float maxY);
/// Maps `Value` linearly from one range to another, unclamped; `obj` is not used.
float SetRange(const ObjectRef& obj, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit = 0,
               float newEndLimit = 1);

// --- Miscellaneous ---

/// Whether the name is a decimal integer.
bool NameCheck(const ObjectRef& obj);
/// Fills the first `maxN` elements (all of them when it is 0) with 0 .. maxN - 1 in random order.
List<int>& GenerateRandArray(List<int>& ary, int maxN = 0);
List<int>& ShuffleArray(List<int>& ary);
void BoolControl(List<bool>& obj, bool mode);
/// Sets each element whose character in the preference `levelName` is there and is not '0'.
List<bool>& CheckLevels(List<bool>& obj, std::string_view levelName);
/// Shows or hides `obj`, enables its animator and plays the state from its start.
void Play(const ObjectRef& obj, std::string_view StateName, bool Visible);
void EnableAnimation(const ObjectRef& obj, bool mode);
void EnableAnimation(const Objects& obj, bool mode);
/// Plays the scene's "Reward Particle" where `obj` is.
void PlayRewardParticle(const ObjectRef& obj);
/// Puts the house-ad panel at an anchored position, and hides it.
void HAdHideAndSetPos(const ObjectRef& obj, Vec2 pos);
void HAdHideAndSetDefaultPos(const ObjectRef& obj);

}  // namespace ExtensionMethods
