// Deep copies of objects.

#include <optional>
#include <unordered_map>

#include "engine/content/codec.h"
#include "engine/scene/world.h"

namespace engine {

// Works in two passes. CopyTree first makes every object and component and notes its counterpart,
// and then the fields are copied, so that a reference to something later in the tree already finds
// its copy.
class Cloner final : Remap {
 public:
  ObjectRef Clone(const Object& original, const ObjectRef& parent, std::optional<Vec3> worldPosition) {
    // A passing parent that owns the copy until it is complete, so that an exception on the way
    // frees it.
    Object holder;
    Object& copy = CopyTree(original, holder);
    for (const auto& [from, to] : components) detail::CopyFields(from->Type(), from, to, *this);
    copy.name += "(Clone)";
    // Only the root loses the flag; prototypes nested inside it stay prototypes.
    copy.prototype = false;

    Object& target = parent ? *parent : Object::Stage();
    target.Adopt(copy.Detach());
    // A world position depends on the parent, so this comes after Adopt; hooks should see it, so
    // it comes before Refresh.
    if (worldPosition) {
      copy.SetPosition(*worldPosition);
      copy.SetRotation({});
    }
    // Taken first, as a hook that Refresh runs may destroy the copy.
    ObjectRef result = &copy;
    World::Get().Refresh(copy);
    return result;
  }

 private:
  Object& CopyTree(const Object& from, Object& parent) {
    std::unique_ptr<Object> made(new Object);
    made->name = from.name;
    made->SetTag(from.Tag());
    made->hitSize = from.hitSize;
    made->origin = from.origin;
    made->xAxis = from.xAxis;
    made->yAxis = from.yAxis;
    made->localZ = from.localZ;
    made->localScale = from.localScale;
    made->localRotation = from.localRotation;
    made->anchorMin = from.anchorMin;
    made->anchorMax = from.anchorMax;
    made->pivot = from.pivot;
    made->anchorShare = from.anchorShare;
    made->anchoredPosition = from.anchoredPosition;
    made->sizeDelta = from.sizeDelta;
    made->activeSelf = from.activeSelf;
    made->prototype = from.prototype;

    Object& to = parent.Adopt(std::move(made));
    counterparts[&from] = &to;
    for (const auto& component : from.components) {
      // Attach runs no OnCreated, which has to wait until the fields are filled.
      Component& copy = to.Attach(component->Type());
      copy.SetEnabled(component->IsEnabled());
      counterparts[component.get()] = &copy;
      components.emplace_back(component.get(), &copy);
    }
    for (const auto& child : from.children) CopyTree(*child, to);
    return to;
  }

  Referent* Counterpart(Referent* original) const override {
    const auto found = counterparts.find(original);
    // What lies outside the copied tree, and null, has no entry and is kept as it is.
    return found == counterparts.end() ? original : found->second;
  }

  std::unordered_map<const Referent*, Referent*> counterparts;
  std::vector<std::pair<const Component*, Component*>> components;
};

ObjectRef Object::Clone(const ObjectRef& parent) const { return Cloner().Clone(*this, parent, std::nullopt); }

ObjectRef Object::CloneAt(Vec3 worldPosition, const ObjectRef& parent) const {
  return Cloner().Clone(*this, parent, worldPosition);
}

}  // namespace engine
