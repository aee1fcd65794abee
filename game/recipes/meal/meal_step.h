// The base of the meal's controllers: following the pointer.
#pragma once

#include "engine/ui/camera.h"
#include "game/recipes/meal/cook.h"

class MealStep : public Component {
 public:
  /// A subclass that follows the pointer describes `cam` itself.
  static void Describe(Schema<MealStep>& schema);

  /// Scenes may call it on any of these controllers; it does nothing.
  void Main() {}

 protected:
  static Vec3 PointerThrough(const Ref<engine::Camera>& camera);
  Vec3 Pointer() const { return PointerThrough(cam); }
  void Follow(const ObjectRef& object) const { object->SetPosition(Pointer()); }
  /// Plays `state` the first time only; `isIn` remembers that.
  static void SlideInOnce(const cook::AnimatorRef& tray, std::string_view state, bool& isIn);

  Ref<engine::Camera> cam;
};
