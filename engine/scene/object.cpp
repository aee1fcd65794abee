/*
 * Builds and changes the tree of objects, finds objects in it and attaches their components. A
 * parent owns its children, which point back to it with a plain pointer; Adopt and Detach keep
 * both sides in step. Neither settles who is active: that is left to World's Refresh, which may
 * run hooks and so comes after the structure is complete. Searches by tag go through an index in
 * run state instead of the tree.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/type_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits the active descendants in tree order until `visit` gives true.
template <class Visit>
bool AnyActiveUnder(const Object& object, const Visit& visit) {
  // An inactive child hides its whole subtree. An object is visited before its children, and the
  // first hit ends the walk.
  return std::ranges::any_of(object.ChildNodes(), [&](const auto& child) {
    return child->IsActiveInHierarchy() && (visit(*child) || AnyActiveUnder(*child, visit));
  });
}

void CollectComponents(const Object& object, bool includeInactive, std::vector<Component*>& out) {
  // Takes the starting object's components whether it is active or not; the filter applies to what
  // lies below.
  for (const auto& component : object.Components()) out.push_back(component.get());
  for (const auto& child : object.ChildNodes()) {
    if (includeInactive || child->IsActiveInHierarchy()) CollectComponents(*child, includeInactive, out);
  }
}

/// The objects that carry each tag, so that a search by tag need not walk the whole tree.
class TagIndex : public RunState<TagIndex> {
 public:
  void Add(const std::string& tag, Object& object) {
    std::vector<ObjectRef>& objects = byTag[tag];
    // Dead ones go when the list would grow, so that a tag that is never searched for costs no more over time.
    if (objects.size() == objects.capacity()) std::erase_if(objects, [](const ObjectRef& o) { return !o; });
    objects.emplace_back(&object);
  }
  void Remove(const std::string& tag, Object& object) {
    const auto found = byTag.find(tag);
    // Keeps the order of the others, which Live promises.
    if (found != byTag.end()) std::erase(found->second, ObjectRef(&object));
  }
  /// In the order in which they were tagged.
  const std::vector<ObjectRef>& Live(std::string_view tag) {
    const auto found = byTag.find(tag);
    if (found == byTag.end()) return none;
    std::erase_if(found->second, [](const ObjectRef& o) { return !o; });
    return found->second;
  }

 private:
  // Lets Live look up a string_view without making a string of it.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::vector<ObjectRef>, Hash, std::equal_to<>> byTag;
  // Gives Live something to refer to for an unknown tag, without adding an entry.
  const std::vector<ObjectRef> none;
};

/// The place of each ancestor among its siblings, from the stage down: tree order, as a key.
std::vector<size_t> TreePlace(const Object& object) {
  // The third child of the first top-level object gets {0, 2}. Such keys compare from the left,
  // and an ancestor's key, here {0}, is a prefix and so sorts before its descendants.
  std::vector<size_t> place;
  const Object& stage = Object::Stage();
  for (const Object* at = &object; at != &stage;) {
    // Parent() is empty for a top-level object, whose siblings are the stage's children.
    const Object& parent = at->Parent() ? *at->Parent() : stage;
    const auto& siblings = parent.ChildNodes();
    place.push_back(std::ranges::find(siblings, at, &std::unique_ptr<Object>::get) - siblings.begin());
    at = &parent;
  }
  std::ranges::reverse(place);
  return place;
}

uint64_t freedObjects = 0;

}  // namespace

Object::Object() = default;
Object::~Object() { ++freedObjects; }

uint64_t Object::FreedCount() { return freedObjects; }

Object& Object::Stage() { return World::Get().Stage(); }

ObjectRef Object::Create(std::string name, const ObjectRef& parent) {
  Object& object = (parent ? *parent : Stage()).Adopt(std::unique_ptr<Object>(new Object));
  object.name = std::move(name);
  World::Get().Refresh(object);
  return &object;
}

ObjectRef Object::Find(std::string_view name) {
  const size_t slash = name.find('/');
  ObjectRef found;
  AnyActiveUnder(Stage(), [&](Object& object) {
    if (object.name != name.substr(0, slash)) return false;
    // FindChild also gives inactive objects, so the result is tested below. On a miss the walk
    // goes on: for "A/B", a second active "A" may hold the child that the first lacks.
    const ObjectRef candidate = slash == name.npos ? &object : object.FindChild(name.substr(slash + 1));
    if (candidate && candidate->activeInHierarchy) found = candidate;
    return static_cast<bool>(found);
  });
  return found;
}

ObjectRef Object::FindWithTag(std::string_view tag) {
  const List<ObjectRef> all = FindAllWithTag(tag);
  return all.empty() ? ObjectRef{} : all.front();
}

List<ObjectRef> Object::FindAllWithTag(std::string_view tag) {
  List<ObjectRef> all;
  for (const ObjectRef& object : TagIndex::Get().Live(tag)) {
    if (object->activeInHierarchy) all.push_back(object);
  }
  // The places cost a scan of the siblings at every level, so they are worked out only when there
  // is something to sort.
  if (all.size() < 2) return all;
  std::vector<std::pair<std::vector<size_t>, ObjectRef>> placed;
  for (const ObjectRef& object : all) placed.emplace_back(TreePlace(*object), object);
  // No two objects share a place, so the key alone settles the order.
  std::ranges::sort(placed, {}, &decltype(placed)::value_type::first);
  for (size_t i = 0; i < all.size(); ++i) all[i] = placed[i].second;
  return all;
}

void Object::SetTag(std::string newTag) {
  // Setting the same tag again must not move the object to the end of its list.
  if (newTag == tag) return;
  TagIndex& index = TagIndex::Get();
  // The index is keyed by the old tag, so this comes before the assignment. An empty tag is not
  // indexed.
  if (!tag.empty()) index.Remove(tag, *this);
  tag = std::move(newTag);
  if (!tag.empty()) index.Add(tag, *this);
}

// Asks Parent() and not `parent`, so that the path ends below the stage.
std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) World::Get().Refresh(*this);
}

void Object::SetOutOfSight(bool out) {
  if (std::exchange(outOfSight, out) != out) World::Get().Rest(*this);
}

void Object::Destroy() { World::Get().DestroyLater(*this); }

void Object::DestroyNow() { World::Get().DestroyNow({this}); }

void Object::KeepAcrossScenes() {
  // The flag sits on the top-level object alone, so the request climbs to it.
  if (Parent()) return parent->KeepAcrossScenes();
  persistent = true;
}

// The stage has no parent of its own; that is how it is told apart and kept from callers.
ObjectRef Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(const ObjectRef& newParent, Keep keep) {
  Object& target = newParent ? *newParent : Stage();
  // An object that stays with its parent also keeps its place among the siblings.
  if (&target == parent || dying) return;
  // Such a loop would own itself and hang free of the stage. IsInside counts the object itself, so
  // it cannot become its own parent either.
  if (target.IsInside(*this)) throw std::logic_error("Cannot put '" + name + "' inside itself");

  // Read before the move, as all of these depend on the old parent.
  const Vec3 position = Position(), rotation = Rotation(), scale = WorldScale();
  const Vec2 oldSize = size;
  target.Adopt(Detach());
  // Survival across scene loads does not carry over to the new place; it has to be asked for
  // again.
  persistent = false;
  if (keep == Keep::World) {
    const Vec3 outer = target.WorldScale();
    Vec3 kept = localScale;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent at 4 becomes a local 0.5. Where the parent's scale is 0
      // or not finite, the division would give no usable number, and the local scale stays.
      if (std::isnormal(outer[axis])) kept[axis] = scale[axis] / outer[axis];
    }
    SetLocalScale(kept);
    SetRotation(rotation);
    SetSize(oldSize);
    // Comes last, so that it has the final word on where the pivot lies.
    SetPosition(position);
  }
  World::Get().Refresh(*this);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

ObjectRef Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowOutOfRange(index, ChildCount());
  return children[index].get();
}

List<ObjectRef> Object::Children() const {
  // A list of its own, so a caller may change the tree while going through it.
  List<ObjectRef> all;
  for (const auto& child : children) all.emplace_back(child.get());
  return all;
}

ObjectRef Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Several children may share a name, so a dead end under one goes on to the next.
    if (ObjectRef found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

int Object::SiblingIndex() const {
  // Needs a parent, so it must not be called on the stage.
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  // An index out of range means the nearest end.
  const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from < to) {
    // Only the siblings between the two places shift. In A B C D, moving A to 2 gives B C A D; in
    // the other branch, moving D to 1 gives A D B C.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  // Set before UpdateRect, since the anchors are shares of the parent's rectangle.
  child->parent = this;
  child->UpdateRect();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Moved out first, so that erasing the slot does not destroy the object. The caller now owns it
  // and must keep it or have it adopted.
  std::unique_ptr<Object> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

Ref<Component> Object::Add(const TypeInfo& type) {
  // Waking is a separate step, so that the Add with `setUp` can fill fields in between.
  Component& component = Attach(type);
  Wake(component);
  return &component;
}

const Lifeline& Object::LifeOf(const Component& component) { return component.Life(); }

Component& Object::Attach(const TypeInfo& type) {
  if (!type.create) throw std::logic_error(type.Name() + " cannot be created by itself");
  Component& component = *components.emplace_back(type.create());
  component.owner = this;
  component.type = &type;
  // Object, type and resting state are in place before OnAttached, which may use them. The
  // component lives on the heap, so this reference holds even if the hook attaches more.
  component.resting = resting;
  component.OnAttached();
  return component;
}

void Object::Wake(Component& component) { World::Get().Refresh(component); }

std::vector<Component*> Object::ComponentsInTree(bool includeInactive) const {
  // These are plain pointers, good only until their components are freed.
  std::vector<Component*> all;
  CollectComponents(*this, includeInactive, all);
  return all;
}

}  // namespace engine
