/*
 * Delivers calls by name and raises scene events. Object::Send looks the method up in each
 * component's type, while SceneEvent holds listeners that already point to their method, and calls
 * these before the listeners set up in code. A failure in a called component is logged, so that
 * the next ones still get their call.
 */
#include "engine/scene/messages.h"

#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void Call(Component& component, const MethodInfo& method, const Argument& argument) {
  try {
    method.call(&component, method.member, argument);
  } catch (...) {
    LogFailureOf(component);
  }
}

}  // namespace

bool CallByName(Component& component, std::string_view method, const Argument& argument) {
  const MethodInfo* found = component.Type().FindMethod(method);
  if (found) Call(component, *found, argument);
  // Tells whether the method exists, not whether it succeeded: one that throws still counts as
  // found.
  return found != nullptr;
}

void WarnUnanswered(const Object& object, std::string_view method) {
  Log::Warning("{} '{}' on '{}'", Object::kUnansweredCall, method, object.Path());
}

void Object::Send(std::string_view method, const Argument& argument) {
  bool answered = false;
  // The count is fixed at the start, so components added by a call are not asked. Life() ends the
  // loop when a call destroys this object, and an index stays good if the vector grows.
  for (size_t i = 0, count = components.size(); i < count && Life(); ++i) {
    answered |= CallByName(*components[i], method, argument);
  }
  if (!answered) WarnUnanswered(*this, method);
}

Subscription SceneEvent::Subscribe(std::function<void()> listener) {
  return codeListeners.Subscribe([listener = std::move(listener)](const Argument&) { listener(); });
}

void SceneEvent::Listen(const Referent& owner, std::function<void()> listener) {
  codeListeners.Listen(owner, [listener = std::move(listener)](const Argument&) { listener(); });
}

void SceneEvent::InvokeWith(const Argument& value) const {
  // Walks a copy, as a listener may change the list while it runs. The references in it are still
  // tested one by one, so a target destroyed by an earlier listener is passed over.
  for (const Listener& listener : std::vector(sceneListeners)) {
    // An argument set in the scene wins over the event's own. When the event passes 0.5, a
    // listener without an argument gets 0.5, and one set to `true` gets `true`.
    const Argument& argument = std::holds_alternative<std::monostate>(listener.argument) ? value : listener.argument;
    if (listener.component) {
      Call(*listener.component, *listener.method, argument);
    } else if (listener.object) {
      // The controls live only for this call, and the method receives their address in place of a
      // component's, so it must be one that ObjectControls describes.
      ObjectControls controls{*listener.object};
      Guarded([&] { listener.method->call(&controls, listener.method->member, argument); });
    }
  }
  codeListeners.Raise(value);
}

void ObjectControls::Describe(Schema<ObjectControls>& schema) {
  schema.Methods(MEMBER(Show), MEMBER(Hide), MEMBER(SetActive), MEMBER(Destroy), MEMBER(SetAsLastSibling),
                 MEMBER(MoveTo), MEMBER(SetScale), MEMBER(SetAlpha), MEMBER(SetInput));
}

void ObjectControls::Show() { object.SetActive(true); }
void ObjectControls::Hide() { object.SetActive(false); }
void ObjectControls::SetActive(bool active) { object.SetActive(active); }
void ObjectControls::Destroy() { object.Destroy(); }
void ObjectControls::SetAsLastSibling() { object.SetAsLastSibling(); }
void ObjectControls::MoveTo(const ObjectRef& target) { object.SetPosition(target->Position()); }
void ObjectControls::SetScale(float scale) { object.SetLocalScale(scale); }
// Adds a CanvasGroup when there is none, so the alpha covers the whole subtree.
void ObjectControls::SetAlpha(float alpha) { object.GetOrAdd<CanvasGroup>()->SetAlpha(alpha); }

void ObjectControls::SetInput(bool takesInput) {
  CanvasGroup& group = *object.GetOrAdd<CanvasGroup>();
  // With blocksRaycasts off, the pointer's walk skips the object and everything under it.
  group.interactable = group.blocksRaycasts = takesInput;
}

const TypeInfo& ComponentControls() {
  // Built at the first call and kept, so that pointers to its methods stay valid.
  static const TypeInfo controls = [] {
    TypeInfo info{&typeid(Component)};
    Schema<Component> schema(info);
    schema.Methods(MEMBER(SetEnabled));
    return info;
  }();
  return controls;
}

}  // namespace engine
