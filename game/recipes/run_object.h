// A drag by proxy: the run object follows the finger, while the thing that was touched stays in place, unseen.
#pragma once

#include "game/recipes/recipe_step.h"

class RunObjectDrag {
 public:
  /// `runObj` takes the picture, rotation and scale of `touched`, which turns transparent.
  void Begin(const ObjectRef& runObj, const ObjectRef& touched);
  /// The same, but an object named "Plate" stays visible and the run object keeps its own picture.
  void BeginSparingPlate(const ObjectRef& runObj, const ObjectRef& touched);
  void Follow() const;
  /// Ends the drag, and tells whether it counted: the run object is strictly within `radius` of `target`.
  bool Drop(float radius, const ObjectRef& target) const;
  /// Hides the run object. The touched object is hidden when the drop `counts`, and is as it was otherwise.
  void End(bool counts) const;

 private:
  ObjectRef runObj, curObj;
  SpriteRef curSpr;
};
