// The base of the meal's controllers: following the pointer, and bringing ingredients from the table.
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
  static constexpr float kPourSeconds = 5;

  static Vec3 PointerThrough(const Ref<engine::Camera>& camera);
  Vec3 Pointer() const { return PointerThrough(cam); }
  void Follow(const ObjectRef& object) const { object->SetPosition(Pointer()); }
  /// Follows with `item`, and hides the arrow that asked for it.
  void Carry(const ObjectRef& item, const ObjectRef& arrow) const;
  /// `item` and `resting` leave the table; `pouring` shows for kPourSeconds, and `stream` plays.
  void Pour(const ObjectRef& item, const ObjectRef& resting, const ObjectRef& pouring,
            const cook::ParticlesRef& stream);
  /// `item` leaves the table and `added` shows in its vessel.
  static void PutIn(const ObjectRef& item, const ObjectRef& added);
  /// All spring onto the table, and the first can be dragged.
  static void LayTable(std::initializer_list<ObjectRef> items);
  /// Plays `state` the first time only; `isIn` remembers that.
  static void SlideInOnce(const cook::AnimatorRef& tray, std::string_view state, bool& isIn);

  Ref<engine::Camera> cam;
};
