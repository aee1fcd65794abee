// A node of the scene: a named, placed rectangle that carries components and children.
//
// Objects without a parent lie on the stage: their local units are stage units and they anchor to the whole view.
// World units are stage units / 72. Drawing and hit tests ignore z.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/list.h"
#include "engine/scene/fwd.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Clip;
class Graphic;
class Layout;

/// What a change of parent preserves.
enum class Keep { World, Local };

class alignas(64) Object final : public Referent {
  // What a world move reads and writes comes first, in the object's first cache line, so that a pass over thousands
  // of moving objects reads one line of each.
  Object* parent = nullptr;
  Vec2 origin{0, 0};  ///< Of the placement in the parent: the pivot's local position.
  float localZ = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool outOfSight = false;
  bool resting = false;  ///< It or an object that holds it is out of sight.
  Vec2 anchoredPosition{0, 0};
  /// The point between the anchors that the pivot's share of the rectangle picks, as a share of the parent's.
  Vec2 anchorShare{0.5F, 0.5F};
  // The rest of the placement in the parent.
  Vec2 xAxis{1, 0}, yAxis{0, 1};
  Vec2 anchorMin{0.5F, 0.5F}, anchorMax{0.5F, 0.5F}, pivot{0.5F, 0.5F};
  std::vector<std::unique_ptr<Object>> children;
  Vec2 sizeDelta{0, 0}, size{0, 0};
  Vec3 localScale{1, 1, 1};
  Vec3 localRotation{0, 0, 0};

 public:
  /// A new active object, last among its siblings.
  static ObjectRef Create(std::string name, const ObjectRef& parent = {});

  // Look-ups see active objects only, in tree order. A name may be a path: "Parent/Child".
  static ObjectRef Find(std::string_view name);
  static ObjectRef FindWithTag(std::string_view tag);
  static List<ObjectRef> FindAllWithTag(std::string_view tag);
  template <class T>
  static List<Ref<T>> FindAll(bool includeInactive = false) {
    return Stage().GetAllInChildren<T>(includeInactive);
  }

  /// The unseen parent of all top-level objects, as large as the view.
  static Object& Stage();

  ~Object() override;
  /// How many objects this process has freed: what keeps plain pointers to objects asks it to learn when to let go.
  static uint64_t FreedCount();

  std::string name;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag);

  /// "Parent/Child", for messages.
  std::string Path() const;

  // --- Life ---

  bool IsActive() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame.
  void Destroy();
  /// Runs the hooks and kills all references at once; the memory stays valid until the end of the frame.
  void DestroyNow();
  /// Lets the top-level object that this belongs to survive scene loads.
  void KeepAcrossScenes();

  /// A deep copy named "<name>(Clone)" with the same local placement, last under `parent`. Described fields are
  /// copied; references into the original point into the copy.
  ObjectRef Clone(const ObjectRef& parent = {}) const;
  /// The same, but stands at a world position, unrotated, before any hook runs.
  ObjectRef CloneAt(Vec3 worldPosition, const ObjectRef& parent = {}) const;

  // --- Hierarchy ---

  /// Empty for a top-level object.
  ObjectRef Parent() const;
  void SetParent(const ObjectRef& newParent, Keep keep = Keep::World);
  bool IsInside(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  ObjectRef Child(int index) const;
  List<ObjectRef> Children() const;
  /// By name or path, active or not; empty when there is none.
  ObjectRef FindChild(std::string_view path) const;

  /// Later siblings are drawn on top.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // --- Components ---

  /// On an active object, OnCreated and OnEnabled have run when this returns.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Add(TypeOf<T>()).Get());
  }
  /// The same, but `setUp(component)` fills its fields before any hook runs.
  template <class T, class SetUp>
  Ref<T> Add(SetUp&& setUp) {
    T& component = static_cast<T&>(Attach(TypeOf<T>()));
    setUp(component);
    Wake(component);
    return &component;
  }
  Ref<Component> Add(const TypeInfo& type);

  /// The first component that is a `T` (a class or an interface), or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, LifeOf(*component)};
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// Searches this object, then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// Searches this object and its descendants, in tree order.
  template <class T>
  List<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    List<Ref<T>> all;
    for (Component* component : ComponentsInTree(includeInactive)) {
      if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found, LifeOf(*component));
    }
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    List<Ref<T>> all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>{} : all.front();
  }

  /// Calls the described method of that name on every component that has it. When none has, nothing happens but a
  /// warning that begins with kUnansweredCall.
  void Send(std::string_view method, const Argument& argument = {});
  static constexpr std::string_view kUnansweredCall = "Nobody answers the call";

  // --- Placement ---

  /// Of the pivot, in world units. Under a parent at scale 0, setting it changes nothing.
  Vec3 Position() const;
  void SetPosition(Vec3 world);

  /// Keeps the last parent's placement in the world between calls of SetPosition(world, memo), for setting many
  /// positions in a row. Forget() it when anything else may have placed an object since.
  class ParentMemo {
   public:
    void Forget() { parent = nullptr; }

   private:
    friend class Object;
    const Object* parent = nullptr;
    bool invertible = false;
    /// The parent's pivot in the world, and how world offsets from it map into the parent's space.
    Vec2 origin;
    Vec2 fromX, fromY;
    float z = 0, depthScale = 1;
  };
  /// The same as SetPosition(world); in the header, as thousands of moves a frame go through it.
  void SetPosition(Vec3 world, ParentMemo& memo) {
    if (!parent || memo.parent != parent) return SetPositionAfresh(world, memo);
    // The memo stays true after the move: what it changes, this object and what lies inside it, is never the parent
    // that the memo keeps, unless that is this object's parent, which it does not change.
    if (!memo.invertible) return;
    const float z = std::abs(memo.depthScale) > 1e-9F ? (world.z - memo.z) / memo.depthScale : localZ;
    const Vec2 offset = Vec2(world) - memo.origin;
    SetLocalPosition({memo.fromX * offset.x + memo.fromY * offset.y, z});
  }
  /// Of the pivot, from the parent's pivot.
  Vec3 LocalPosition() const { return {origin, localZ}; }
  void SetLocalPosition(Vec3 position) {
    origin = position;
    localZ = position.z;
    anchoredPosition = origin - AnchorPoint();
  }

  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  /// Euler angles in degrees. z turns counter-clockwise; x and y foreshorten.
  Vec3 Rotation() const;
  void SetRotation(Vec3 degrees);
  Vec3 LocalRotation() const { return localRotation; }
  void SetLocalRotation(Vec3 degrees);

  Affine LocalToParent() const { return {xAxis, yAxis, origin}; }
  Affine LocalToWorld() const;

  // --- Rectangle. Anchors are shares of the parent's rectangle, the pivot a share of its own; all start at 0.5. ---

  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  /// Keeps the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot);

  /// The lower left and upper right corners, from their anchors.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Fills the parent.
  void Stretch();

  Rect LocalRect() const { return Rect::Between(-size * pivot, size - size * pivot); }
  Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

  /// The least size of the area that takes the pointer; it grows the rectangle about its centre.
  Vec2 hitSize{0, 0};
  Rect HitRect() const;

  // --- For the engine's own walks over the tree ---

  /// The components that drawing, hit tests and layouts ask every object for. Each enters itself in OnAttached.
  struct Visuals {
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
    Ref<Canvas> canvas;
    Ref<Clip> clip;
    Ref<Layout> layout;
  };
  Visuals visuals;

  /// Keeps the subtree off the stage, as a ScrollView that culls its content does: it is neither drawn nor hit, and
  /// its components' frame hooks wait. It stays active, in its layout and in searches, and its routines and tweens
  /// go on.
  void SetOutOfSight(bool out);
  /// Only this object's own flag; see `IsOutOfSightInHierarchy`.
  bool IsOutOfSight() const { return outOfSight; }
  bool IsOutOfSightInHierarchy() const { return resting; }

  const std::vector<std::unique_ptr<Object>>& ChildNodes() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  std::vector<Component*> ComponentsInTree(bool includeInactive) const;

 private:
  friend class World;
  friend class Component;
  friend class Builder;
  friend class Cloner;

  Object();

  static const Lifeline& LifeOf(const Component& component);
  Component& Attach(const TypeInfo& type);
  void Wake(Component& component);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();

  Vec2 AnchorPoint() const { return parent ? parent->size * (anchorShare - parent->pivot) : Vec2{}; }
  void UpdateAnchorShare() { anchorShare = anchorMin + (anchorMax - anchorMin) * pivot; }
  /// SetPosition with a memo of another parent, or none.
  void SetPositionAfresh(Vec3 world, ParentMemo& memo);
  void UpdateRect();
  void UpdateAxes();
  Vec3 WorldScale() const;

  std::vector<std::unique_ptr<Component>> components;

  std::string tag;

  bool prototype = false;  ///< Never active in the hierarchy, but its clones are.
  bool persistent = false;
  bool dying = false;
  bool leaving = false;  ///< To be taken from its parent with the others that leave it at the same moment.
};

}  // namespace engine
