// The one walk over the tree that drawing and hit tests share, so that the pointer meets things in the order and in
// the places that they are seen.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// An object with all that its ancestors do to it.
struct Placed {
  Object* object;
  Affine toStage;
  Rect clip;  ///< In stage units; within the view.
  float alpha;
  bool clipped;  ///< By more than the view.
  int order;
  int sequence;
};

enum class WalkFor { Drawing, Pointer };

/// Replaces `out` with the objects that have something to draw, or that the pointer might hit, back to front.
void WalkStage(WalkFor purpose, std::vector<Placed>& out);

/// The common part; of no size when there is none.
Rect Intersection(const Rect& a, const Rect& b);

/// Eases the size at which a subtree is drawn to `scale`. Neither its placement nor its hit area changes.
void Squash(const ObjectRef& object, float scale);

}  // namespace engine
