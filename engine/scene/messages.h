// Calls by name, and the methods that every object and component answers to in a scene's listeners.
#pragma once

#include <string_view>

#include "engine/scene/fwd.h"

namespace engine {

/// False when the component describes no such method. An exception from it is logged.
bool CallByName(Component& component, std::string_view method, const Argument& argument);
void WarnUnanswered(const Object& object, std::string_view method);

/// What a listener can ask of an object itself.
struct ObjectControls {
  static void Describe(Schema<ObjectControls>& schema);

  void Show();
  void Hide();
  void SetActive(bool active);
  void Destroy();
  void SetAsLastSibling();
  void MoveTo(const ObjectRef& target);
  void SetScale(float scale);
  void SetAlpha(float alpha);
  void SetInput(bool takesInput);

  Object& object;
};

/// What a listener can ask of any component: SetEnabled.
const TypeInfo& ComponentControls();

}  // namespace engine
