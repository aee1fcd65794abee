/*
 * Turns expanded nodes into an object tree in two passes, because a field may name an object that
 * comes later in the content. CreateObject first makes every object, attaches components with
 * their fields unread and fills the name index; ReadComponent then reads the fields, resolving
 * names outwards from `current`. Sizes taken from sprites and the rule checks follow, as both need
 * the fields. Problems gather in `findings`, so one load can report many. The working lists are
 * not cleared, so a Builder serves one Build.
 */
#include "engine/content/builder.h"

#include <cctype>
#include <optional>

#include "engine/content/registry.h"
#include "engine/core/strings.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Only the failure message uses this list; the chain in ReadKey decides what is read, so a new key
// belongs in both.
const std::vector<std::string> kObjectKeys{"name",  "at",     "size",      "hit",      "scale",  "rotate", "anchor",
                                           "pivot", "active", "prototype", "children", "sprite", "tint",   "alpha",
                                           "input", "order",  "tag",       "use",      "with",   "change"};

/// Row by row from the bottom left.
const std::vector<std::string> kAnchorNames{"bottom-left", "bottom",   "bottom-right", "left",      "centre",
                                            "right",       "top-left", "top",          "top-right", "fill"};

/// How many steps lead up from `object` to `ancestor`, if it is one.
std::optional<int> DepthUnder(const Object* object, const Object* ancestor, auto parentOf) {
  // An object counts as 0 steps under itself, and a grandchild as 2; Nearest relies on the 0 to
  // tell the scope from what is inside it.
  for (int depth = 0; object; object = parentOf(object), ++depth) {
    if (object == ancestor) return depth;
  }
  return std::nullopt;
}

}  // namespace

template <class T>
T Builder::Read(const Node& node) {
  T value{};
  Codec<T>::Read(node, value, *this);
  return value;
}

std::unique_ptr<Object> Builder::Build(const std::vector<Node>& objects) {
  std::unique_ptr<Object> holder(new Object);
  // The holder stands in for the screen, so the top objects' anchors have an area to refer to.
  holder->SetSize(Screen::ViewSize());
  for (const Node& object : objects) CreateObject(object, *holder);
  for (const Attached& attached : components) findings.Attempt([&] { ReadComponent(attached); });
  // This has to wait for the components, since the sprite is itself a field of Image. An object
  // whose anchors differ is stretched by its parent and keeps its size.
  for (Object* object : unsized) {
    const Ref<Image> image = object->Get<Image>();
    if (image && image->sprite && object->AnchorMin() == object->AnchorMax()) object->SetSize(image->sprite->size);
  }
  // The rules may lean on every field being there.
  if (findings.errors.empty()) {
    for (const auto& [component, fields] : components) CheckRules(*fields, component->Type(), component);
  }
  // The tree is returned even when there were errors; the caller learns of them from `findings`.
  return holder;
}

void Builder::CreateObject(const Node& node, Object& parent) {
  Object& object = parent.Adopt(std::unique_ptr<Object>(new Object));
  for (const Node& entry : node.items) {
    // Each key has its own attempt, so a bad one does not keep the rest from being read.
    if (entry.key != "children") findings.Attempt([&] { ReadKey(entry, object); });
  }
  // Names may repeat; Nearest picks among them. An object without a name can still be reached as
  // '#' and its index.
  if (!object.name.empty()) byName.emplace(object.name, &object);
  if (const Node* size = node.Find("size"); !size || size->IsNone()) unsized.push_back(&object);
  if (const Node* children = node.Find("children")) {
    for (const Node& child : children->items) CreateObject(child, object);
  }
}

void Builder::ReadKey(const Node& entry, Object& object) {
  const std::string& key = entry.key;
  // A capital marks a component even when no such type is registered, so a misspelt one is
  // reported as an unknown component, not an unknown key. The cast is needed because isupper is
  // undefined for negative values.
  if (std::isupper(static_cast<unsigned char>(key[0])) || Registry::Get().Find(key)) {
    AttachComponent(entry, object);
  } else if (key == "name") {
    object.name = Read<std::string>(entry);
  } else if (key == "tag") {
    object.SetTag(Read<std::string>(entry));
  } else if (key == "at") {
    object.SetAnchoredPosition(Read<Vec2>(entry));
  } else if (key == "size") {
    if (!entry.IsNone()) object.SetSizeDelta(Read<Vec2>(entry));
  } else if (key == "hit") {
    object.hitSize = Read<Vec2>(entry);
  } else if (key == "scale") {
    object.SetLocalScale({Read<Vec2>(entry), 1});
  } else if (key == "rotate") {
    // A single number turns about z, as 2D content mostly wants; a list gives x, y and, if
    // present, z.
    object.SetLocalRotation(entry.IsList() ? Read<Vec3>(entry) : Vec3{0, 0, Read<float>(entry)});
  } else if (key == "anchor") {
    ReadAnchor(entry, object);
  } else if (key == "pivot") {
    object.SetPivot(Read<Vec2>(entry));
  } else if (key == "active") {
    object.activeSelf = Read<bool>(entry);
  } else if (key == "prototype") {
    object.prototype = Read<bool>(entry);
  } else {
    entry.FailUnknown("key", key, kObjectKeys);
  }
}

void Builder::ReadAnchor(const Node& entry, Object& object) {
  if (entry.IsList() && entry.items.size() == 4) {
    // The order is min x, min y, max x, max y.
    const auto corners = Read<List<float>>(entry);
    object.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
  } else if (entry.IsList()) {
    // A list of any length but two fails in the Vec2 codec.
    object.SetAnchors(Read<Vec2>(entry), Read<Vec2>(entry));
  } else if (entry.text == "fill") {
    object.SetAnchors({0, 0}, {1, 1});
  } else {
    const auto index = std::ranges::find(kAnchorNames, entry.text) - kAnchorNames.begin();
    if (index == std::ssize(kAnchorNames)) entry.FailUnknown("anchor", entry.text, kAnchorNames);
    // The names form a grid of three columns: 'top' has index 7, so 7 % 3 = 1 and 7 / 3 = 2, which
    // halve to (0.5, 1). 'fill' has no place in the grid and is handled above.
    const Vec2 point = Vec2{index % 3, index / 3} / 2.F;
    object.SetAnchors(point, point);
  }
}

void Builder::AttachComponent(const Node& entry, Object& object) {
  const TypeInfo* type = Registry::Get().Find(entry.key);
  if (!type) entry.FailUnknown("component", entry.key, Registry::Get().Names());
  // A component given as `none` is not attached at all, whereas one with an empty entry is
  // attached with its defaults.
  if (entry.IsScalar() && entry.IsNone()) return;
  if (!type->create) entry.Fail(entry.key + " is only a base of other components");
  // The node is kept by address, so the nodes given to Build must stay in place until it returns.
  components.push_back({&object.Attach(*type), &entry});
  Mention("component", entry.key);
  for (const std::string_view scene : type->scenesLoaded) Mention("scene", scene);
}

void Builder::ReadComponent(const Attached& attached) {
  Component& component = *attached.component;
  current = component.Owner().Get();
  // `enabled` belongs to the component itself, not to its described fields, so it is read here and
  // passed over in ReadEntries.
  if (const Node* enabled = attached.fields->Find("enabled")) component.SetEnabled(Read<bool>(*enabled));
  ReadEntries(*attached.fields, component.Type(), &component);
}

void Builder::ReadFields(const Node& node, const TypeInfo& type, void* self) {
  const size_t errorsBefore = findings.errors.size();
  ReadEntries(node, type, self);
  // ReadEntries records failures instead of throwing them, so the count is the only sign that a
  // field is bad. Nested records are checked at once, components only at the end of Build.
  if (findings.errors.size() == errorsBefore) CheckRules(node, type, self);
}

void Builder::ReadEntries(const Node& node, const TypeInfo& type, void* self) {
  if (!node.IsMap() && !node.IsNull()) node.Fail(fmt::format("expected the fields of {} as a map", type.Name()));
  for (const Node& entry : node.items) {
    findings.Attempt([&] {
      if (const FieldInfo* field = type.FindField(entry.key)) {
        // `locate` turns the type-erased `self` into the field's address, and `read` is the codec
        // for its type.
        field->read(entry, field->locate(self, field->member), *this);
      } else if (!type.create || entry.key != "enabled") {
        std::vector<std::string> names;
        for (const FieldInfo& known : type.fields) names.emplace_back(known.name);
        entry.FailUnknown(type.Name() + " field", entry.key, names);
      }
    });
  }
  for (const FieldInfo& field : type.fields) {
    const Node* entry = node.Find(field.name);
    // Writing `none` does not satisfy a required field.
    if (field.required && (!entry || entry->IsNone())) {
      findings.Attempt([&] { node.Fail(fmt::format("{} needs '{}'", type.Name(), field.name)); });
    }
  }
}

void Builder::CheckRules(const Node& node, const TypeInfo& type, void* self) {
  const auto lengthOf = [&](const FieldInfo& field) { return field.count(field.locate(self, field.member)); };
  const size_t errorsBefore = findings.errors.size();
  for (const FieldInfo& field : type.fields) {
    const FieldInfo* leader = type.FindField(field.parallelTo);
    // A parallel list needs at least as many items as its leader: with 3 in the leader, 2 here
    // fail and 4 pass.
    const int needed = leader ? lengthOf(*leader) : field.atLeast;
    if (needed == 0 || lengthOf(field) >= needed) continue;
    const Node* entry = node.Find(field.name);
    findings.Attempt([&] {
      (entry ? *entry : node)
          .Fail(fmt::format("{} needs {} in '{}'{}, not {}", type.Name(), needed, field.name,
                            leader ? fmt::format(" (one for each of '{}')", leader->name) : "", lengthOf(field)));
    });
  }
  // The type's own checks may index parallel lists together, so they run only once the lengths are
  // right.
  if (findings.errors.size() > errorsBefore) return;

  for (const auto& check : type.checks) {
    findings.Attempt([&] {
      std::string problem;
      try {
        problem = check(self);
      } catch (const std::exception& failure) {
        problem = failure.what();
      }
      if (!problem.empty()) node.Fail(fmt::format("{}: {}", type.Name(), problem));
    });
  }
}

void Builder::Mention(std::string_view kind, std::string_view name) {
  findings.mentions.insert({std::string(kind), std::string(name)});
}

std::vector<Node> Builder::Items(const Node& node) {
  std::vector<Node> items;
  const auto add = [&](const Node& item) {
    // The star is expanded only while a component is being read, as settings have no object to
    // search from. The item's type is unknown here, so this applies to any list.
    if (!current || !item.text.ends_with("/*")) return items.push_back(item);
    const std::string parent = item.text.substr(0, item.text.size() - 2);
    const ObjectRef object = FindObject(item.WithText(parent));
    for (int i = 0; object && i < object->ChildCount(); ++i) {
      items.push_back(item.WithText(fmt::format("{}/#{}", parent, i)));
    }
  };
  if (node.IsList()) {
    std::ranges::for_each(node.items, add);
  } else if (!node.IsNone()) {
    add(node);
  }
  return items;
}

ObjectRef Builder::FindObject(const Node& node) {
  if (node.IsNone()) return {};
  if (!node.IsScalar()) node.Fail("expected the name of an object");
  if (!current) node.Fail("settings cannot refer to objects");
  Object* object = nullptr;
  // `object` is null only for the first segment, which therefore searches outwards from `current`;
  // each later one stays inside the object found before it.
  for (const std::string& segment : Split(node.text, '/')) object = Step(node, object, segment);
  return object;
}

Object* Builder::Step(const Node& node, Object* from, const std::string& segment) {
  Object* here = from ? from : current;
  // These words are tested before names, so an object called 'self' or 'parent' cannot be reached
  // by its name.
  if (segment == "self") return here;
  if (segment == "parent") {
    if (!here->Parent()) node.Fail(fmt::format("'{}' has no parent", here->name));
    return here->parent;
  }
  if (segment.starts_with('#')) {
    // Text that is no number becomes -1 and fails the range check with the same message. Indices
    // start at 0.
    const int index = ParseInt(segment.substr(1)).value_or(-1);
    if (index < 0 || index >= here->ChildCount()) node.Fail(fmt::format("'{}' has no child {}", here->name, segment));
    return here->Child(index).Get();
  }
  return Nearest(node, segment, here, from == nullptr);
}

Object* Builder::Nearest(const Node& node, const std::string& name, const Object* scope, bool widen) {
  const auto parentOf = [](const Object* object) { return object->parent; };
  const auto [first, last] = byName.equal_range(name);
  // A match anywhere inside the nearer scope beats one in a wider scope, however deep it lies.
  // Without `widen` there is one round only.
  for (const Object* within = scope; within; within = widen ? within->parent : nullptr) {
    std::vector<std::pair<int, Object*>> found;
    for (auto entry = first; entry != last; ++entry) {
      const std::optional<int> depth = DepthUnder(entry->second, within, parentOf);
      // In 'Panel/Panel' the second name must lie below the first, so the scope itself is left out
      // there.
      if (depth && (widen || *depth > 0)) found.emplace_back(*depth, entry->second);
    }
    if (found.empty()) continue;
    std::ranges::stable_sort(found, {}, &std::pair<int, Object*>::first);
    // After sorting, only the two closest can clash: depths 1, 3, 3 resolve to the first, while 2,
    // 2 are ambiguous.
    if (found.size() > 1 && found[0].first == found[1].first) {
      node.Fail(fmt::format("'{}' could mean '{}' or '{}'", name, found[0].second->Path(), found[1].second->Path()));
    }
    return found[0].second;
  }

  std::vector<std::string> names;
  for (const auto& [known, object] : byName) {
    if (widen || object->IsInside(*scope)) names.push_back(known);
  }
  node.FailUnknown(widen ? "object" : fmt::format("child of '{}':", scope->name), name, names);
}

}  // namespace engine
