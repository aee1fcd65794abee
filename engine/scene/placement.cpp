// Where an object stands and how large its rectangle is.

#include <glm/common.hpp>

#include "engine/scene/object.h"

namespace engine {

Affine Object::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

// Scales multiply axis by axis, with rotation left out: under a parent turned 90 degrees about z,
// x is still the product of the two x scales.
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Vec3 Object::Position() const {
  Vec3 position = LocalPosition();
  for (const Object* outer = parent; outer; outer = outer->parent) {
    // Each step carries the point from the space of `outer` into that of its parent. Depth ignores
    // rotation: with localZ 5 and a z scale of 2, a z of 3 becomes 5 + 2 * 3 = 11.
    position = {outer->LocalToParent().Apply(position), outer->localZ + outer->localScale.z * position.z};
  }
  return position;
}

void Object::SetPosition(Vec3 world) {
  ParentMemo memo;
  SetPosition(world, memo);
}

void Object::SetPositionAfresh(Vec3 world, ParentMemo& memo) {
  if (!parent) {
    // Without a parent, world and local position are the same, so the memo has nothing to hold.
    memo.Forget();
    return SetLocalPosition(world);
  }
  memo.parent = parent;
  const Affine toWorld = parent->LocalToWorld();
  memo.invertible = toWorld.IsInvertible();
  // A parent flattened to a line or point has no inverse; 0 avoids the division and makes both
  // columns below zero.
  const float inverse = memo.invertible ? 1 / toWorld.Determinant() : 0;
  memo.origin = toWorld.origin;
  // The columns of the inverse 2x2 matrix: the local step for one world unit along x, then along
  // y. A parent that scales by 2 has determinant 4, so fromX is (2, 0) / 4 = (0.5, 0).
  memo.fromX = Vec2{toWorld.yAxis.y, -toWorld.xAxis.y} * inverse;
  memo.fromY = Vec2{-toWorld.yAxis.x, toWorld.xAxis.x} * inverse;
  memo.z = parent->Position().z;
  memo.depthScale = parent->WorldScale().z;
  SetPosition(world, memo);
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  UpdateAxes();
}

Vec3 Object::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }

void Object::SetRotation(Vec3 degrees) { SetLocalRotation(parent ? degrees - parent->Rotation() : degrees); }

void Object::SetLocalRotation(Vec3 degrees) {
  localRotation = degrees;
  UpdateAxes();
}

void Object::UpdateAxes() {
  Vec2 right{1, 0}, foreshortening{1, 1};
  if (localRotation.z != 0) right = {std::cos(Radians(localRotation.z)), std::sin(Radians(localRotation.z))};
  // A turn about y or x is drawn flat, as a narrowing by its cosine: 60 degrees about y halves the
  // width.
  if (localRotation.y != 0) foreshortening.x = std::cos(Radians(localRotation.y));
  if (localRotation.x != 0) foreshortening.y = std::cos(Radians(localRotation.x));
  xAxis = right * foreshortening * localScale.x;
  yAxis = Vec2{-right.y, right.x} * foreshortening * localScale.y;
}

void Object::UpdateRect() {
  origin = AnchorPoint() + anchoredPosition;
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 10 + 200
  // * 0.5 = 110.
  const Vec2 newSize = sizeDelta + (parent ? parent->size * (anchorMax - anchorMin) : Vec2{});
  // Stores the new size and compares the old one; if it is unchanged, the walk down the tree ends
  // here.
  if (std::exchange(size, newSize) == newSize) return;
  for (const auto& child : children) child->UpdateRect();
}

void Object::SetSize(Vec2 newSize) {
  SetSizeDelta(newSize - (parent ? parent->size * (anchorMax - anchorMin) : Vec2{}));
}

void Object::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  UpdateRect();
}

void Object::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  origin = AnchorPoint() + position;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  UpdateAnchorShare();
  UpdateRect();
}

void Object::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  UpdateAnchorShare();
  UpdateRect();
  // The pivot does not enter the size, so UpdateRect alone would not reach the children.
  for (const auto& child : children) child->UpdateRect();
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The position belongs to the pivot: offsets of 10 and -30 give a sizeDelta of -40 and, with a
  // pivot of 0.5, a position of -10.
  anchoredPosition = min + sizeDelta * pivot;
  UpdateRect();
}

void Object::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({}, {});
}

Rect Object::HitRect() const { return Rect::Around(LocalRect().Centre(), glm::max(size, hitSize)); }

}  // namespace engine
