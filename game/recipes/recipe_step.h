// What the step controllers share: holding an item or its stand-in, reading its id, and ending the level.
#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "game/kit/extension_methods.h"

using Sound = Ref<engine::AudioSource>;

/// The thing under the child's finger, and the place that it came from.
class HeldItem {
 public:
  void Take(const ObjectRef& item);
  /// Also draws it over its siblings.
  void TakeOnTop(const ObjectRef& item);
  void Follow() const;
  /// Strictly nearer than `radius` world units.
  bool IsWithin(float radius, const ObjectRef& target) const;
  /// The same, by x and y alone.
  bool IsWithinOnPlane(float radius, const ObjectRef& target) const;
  void PutBack() const;

  const ObjectRef& Item() const { return item; }
  Object* operator->() const { return &*item; }
  explicit operator bool() const { return static_cast<bool>(item); }

 private:
  ObjectRef item;
  Vec3 home;
};

/// Makes the run object look like `original` (sprite, rotation and scale) and shows it under the pointer.
void StandIn(const ObjectRef& runObj, const ObjectRef& original);

/// The whole name as a number, as in "3".
std::optional<int> IdOf(const ObjectRef& item);
/// The number after the dash, as in "Dip-1".
std::optional<int> IdAfterDash(const ObjectRef& item);

// For what a scene may leave out.
void ShowIfSet(const ObjectRef& object, bool shown = true);
void PlayIfSet(const Sound& sound);
void StopIfSet(const Sound& sound);

/// The base of the controllers that end a level. Subclasses describe the buttons that they have.
class RecipeStep : public Component {
 protected:
  /// Shows whichever of the house-ad panel, the more-games button and the next button there are.
  void ShowEndButtons();
  /// Takes the scene's house-ad panel as `AD`, when it has one, and hides it in its default place.
  void FindHouseAd();
  /// Hides all `groups`, then grows the second, the finished dish, and calls `then` by name.
  void PresentFinalGroup(const List<ObjectRef>& groups, std::string_view then);

  ObjectRef AD, moreBtn, nextBtn;
  HeldItem held;
};
