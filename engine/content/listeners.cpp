// Reads and copies a scene event's listeners: `Object.Method`, `Object.Method(argument)`, `Object:Component.Method`.

#include "engine/content/registry.h"
#include "engine/core/strings.h"
#include "engine/scene/messages.h"

namespace engine::detail {
namespace {

// An empty component means that none was named. 'Step.Next' has no argument, whereas 'Step.Next()'
// has an empty one, and AddListeners treats the two differently.
struct ListenerText {
  std::string object, component, method;
  std::optional<std::string> argument;
};

// 'Hand:Image.SetAlpha(0.5)' gives object 'Hand', component 'Image', method 'SetAlpha' and
// argument '0.5'.
ListenerText TakeApart(const Node& node) {
  ListenerText parts;
  std::string_view text = node.text;
  // The argument is cut off first, because a dot or colon inside it would otherwise be taken for a
  // separator.
  if (const size_t bracket = text.find('('); bracket != text.npos && text.ends_with(')')) {
    parts.argument = text.substr(bracket + 1, text.size() - bracket - 2);
    text = text.substr(0, bracket);
  }
  // The last dot counts, so an object's name may contain dots: 'Step.1.Next' is method 'Next' of
  // 'Step.1'.
  const size_t dot = text.rfind('.');
  if (!node.IsScalar() || dot == text.npos)
    node.Fail("expected a listener, such as Step.Next or Hand.SetActive(false)");
  parts.method = text.substr(dot + 1);
  text = text.substr(0, dot);
  const size_t colon = text.find(':');
  parts.object = text.substr(0, colon);
  if (colon != text.npos) parts.component = text.substr(colon + 1);
  return parts;
}

/// A component's own method wins over the object's of the same name.
SceneEvent::Listener FindMethod(const Node& node, const ListenerText& parts, const ObjectRef& object) {
  const bool named = !parts.component.empty();
  std::vector<Component*> candidates;
  for (const auto& component : object->Components()) {
    // Types are compared by address, so a named component has to be of exactly that type.
    if (!named || &component->Type() == Registry::Get().Find(parts.component)) candidates.push_back(component.get());
  }
  if (named && candidates.empty()) node.Fail(fmt::format("'{}' has no {}", parts.object, parts.component));

  SceneEvent::Listener listener;
  for (Component* component : candidates) {
    const MethodInfo* method = component->Type().FindMethod(parts.method);
    if (!method) continue;
    // The loop does not stop at the first match, so that a second component with the same method
    // is reported instead of the order of components deciding.
    if (listener.method) {
      node.Fail(fmt::format("both {} and {} have '{}'; write {}:{}.{}", listener.component->Type().Name(),
                            component->Type().Name(), parts.method, parts.object, component->Type().Name(),
                            parts.method));
    }
    listener = {.component = component, .method = method};
  }
  if (listener.method) return listener;

  // Reached when no candidate has the method. The general controls then act on the first named
  // component or, if none was named, on the object itself.
  const TypeInfo& controls = named ? ComponentControls() : TypeOf<ObjectControls>();
  if (const MethodInfo* method = controls.FindMethod(parts.method)) {
    if (named) return {.component = candidates.front(), .method = method};
    return {.object = object, .method = method};
  }

  // Gathers what could have been written here, from the controls and the candidates, for the error
  // message.
  std::vector<std::string> names;
  for (const MethodInfo& method : controls.methods) names.emplace_back(method.name);
  for (const Component* component : candidates) {
    for (const MethodInfo& method : component->Type().methods) names.emplace_back(method.name);
  }
  node.FailUnknown(fmt::format("method of '{}':", parts.object), parts.method, names);
}

// Lists inside lists are flattened, so that a template's parameter can stand for any number of listeners.
void AddListeners(const Node& node, SceneEvent& event, Reader& reader, bool eventHasValue) {
  if (node.IsNone()) return;
  if (node.IsList()) {
    for (const Node& item : node.items) AddListeners(item, event, reader, eventHasValue);
    return;
  }

  const ListenerText parts = TakeApart(node);
  // One line can stand for several targets; each gets its own listener, with the method looked up
  // on that object.
  for (const Node& target : reader.Items(node.WithText(parts.object))) {
    SceneEvent::Listener listener = FindMethod(node, parts, reader.FindObject(target));
    if (!listener.method->readArgument) {
      // Empty brackets are accepted for a method without an argument.
      if (parts.argument && !parts.argument->empty()) node.Fail(fmt::format("'{}' takes no argument", parts.method));
    } else if (parts.argument) {
      listener.argument = listener.method->readArgument(node.WithText(*parts.argument), reader);
    } else if (!eventHasValue) {
      // The argument may be left out only when the event itself carries a value.
      node.Fail(fmt::format("'{}' needs an argument", parts.method));
    }
    event.sceneListeners.push_back(std::move(listener));
  }
}

}  // namespace

void ReadListeners(const Node& node, SceneEvent& event, Reader& reader, bool eventHasValue) {
  // Reading replaces the scene's listeners and does not add to earlier ones.
  event.sceneListeners.clear();
  AddListeners(node, event, reader, eventHasValue);
}

// The list is copied whole first, then the object, the component and an argument that refers to an
// object are remapped in place. Methods and other arguments stay as copied.
void CopyListeners(const SceneEvent& from, SceneEvent& to, const Remap& remap) {
  to.sceneListeners = from.sceneListeners;
  for (SceneEvent::Listener& listener : to.sceneListeners) {
    Codec<ObjectRef>::Copy(listener.object, listener.object, remap);
    Codec<Ref<Component>>::Copy(listener.component, listener.component, remap);
    if (auto* object = std::get_if<ObjectRef>(&listener.argument)) Codec<ObjectRef>::Copy(*object, *object, remap);
  }
}

}  // namespace engine::detail
