// How each kind of field is read from content and copied by Object::Clone.
//
// To support another type, give it a Describe (it is then written as a map) or specialise Codec for it.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/content/type_info.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scenes.h"

namespace engine {

/// What a codec can ask of the file that is being loaded. Failures throw a ContentError.
class Reader {
 public:
  /// The object that `node` names, looked for outwards from the one being read.
  virtual ObjectRef FindObject(const Node& node) = 0;
  /// A list's items: one value counts as a list of one, and "Parent/*" stands for all of its children.
  virtual std::vector<Node> Items(const Node& node) = 0;
  /// Reads a map into the described fields of `self`.
  virtual void ReadFields(const Node& node, const TypeInfo& type, void* self) = 0;
  /// Notes that the file uses a "sprite", "sound" or "scene", for the content check.
  virtual void Mention(std::string_view kind, std::string_view name) = 0;

 protected:
  ~Reader() = default;
};

/// Leads from the objects and components of an original to those of its copy; anything else stays.
class Remap {
 public:
  virtual Referent* Counterpart(Referent* original) const = 0;

 protected:
  ~Remap() = default;
};

/// A text that must name a file of the content's Sounds folder.
struct SoundName : std::string {
  using std::string::string;
  SoundName(std::string name) : std::string(std::move(name)) {}
};

template <class T>
struct Codec;

/// The base of codecs whose values hold no reference into the scene.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, const Remap&) { to = from; }
};

#define ENGINE_PLAIN_CODEC(Type)                                   \
  template <>                                                      \
  struct Codec<Type> : PlainCodec<Type> {                          \
    static void Read(const Node& node, Type& out, Reader& reader); \
  }
ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(int);
ENGINE_PLAIN_CODEC(long);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Vec2);   // [x, y], or one number for both
ENGINE_PLAIN_CODEC(Vec3);   // [x, y, z], or [x, y] with z = 0
ENGINE_PLAIN_CODEC(Color);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
ENGINE_PLAIN_CODEC(SpriteRef);
ENGINE_PLAIN_CODEC(SceneName);
ENGINE_PLAIN_CODEC(SoundName);
#undef ENGINE_PLAIN_CODEC

namespace detail {

int ReadEnum(const Node& node, const EnumTable& table);
[[noreturn]] void FailMissingComponent(const Node& node, const std::type_info& type);
void ReadListeners(const Node& node, SceneEvent& event, Reader& reader, bool eventHasValue);
void CopyListeners(const SceneEvent& from, SceneEvent& to, const Remap& remap);
void CopyFields(const TypeInfo& type, const void* from, void* to, const Remap& remap);

}  // namespace detail

template <NamedEnum E>
struct Codec<E> : PlainCodec<E> {
  static void Read(const Node& node, E& out, Reader&) {
    out = static_cast<E>(detail::ReadEnum(node, EnumTableOf(out)));
  }
};

/// An object, or the `T` on the object of that name.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& out, Reader& reader) {
    const ObjectRef object = reader.FindObject(node);
    if constexpr (std::is_same_v<T, Object>) {
      out = object;
    } else {
      out = object ? object->template Get<T>() : Ref<T>{};
      if (object && !out) detail::FailMissingComponent(node, typeid(T));
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    to = static_cast<T*>(remap.Counterpart(from.Get()));
  }
};

template <class E>
requires std::is_base_of_v<SceneEvent, E>
struct Codec<E> {
  static void Read(const Node& node, E& out, Reader& reader) {
    detail::ReadListeners(node, out, reader, !std::is_same_v<E, SceneEvent>);
  }
  static void Copy(const E& from, E& to, const Remap& remap) { detail::CopyListeners(from, to, remap); }
};

template <class T>
struct Codec<List<T>> {
  static void Read(const Node& node, List<T>& out, Reader& reader) {
    out.clear();
    for (const Node& item : reader.Items(node)) {
      T value{};
      Codec<T>::Read(item, value, reader);
      out.push_back(std::move(value));
    }
  }
  static void Copy(const List<T>& from, List<T>& to, const Remap& remap) {
    to.clear();
    for (const T& item : from) {
      T value{};
      Codec<T>::Copy(item, value, remap);
      to.push_back(std::move(value));
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& out, Reader& reader) {
    out.reset();
    if (!node.IsNone()) Codec<T>::Read(node, out.emplace(), reader);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) Codec<T>::Copy(*from, to.emplace(), remap);
  }
};

/// A plain struct with a Describe.
template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires {
  &T::Describe;
};

template <Record T>
struct Codec<T> {
  static void Read(const Node& node, T& out, Reader& reader) { reader.ReadFields(node, TypeOf<T>(), &out); }
  static void Copy(const T& from, T& to, const Remap& remap) { detail::CopyFields(TypeOf<T>(), &from, &to, remap); }
};

/// A map whose keys the content chooses, in file order.
template <class T>
struct Named : List<std::pair<std::string, T>> {
  const T* Find(std::string_view name) const {
    for (const auto& [key, value] : *this) {
      if (key == name) return &value;
    }
    return nullptr;
  }
};

template <class T>
struct Codec<Named<T>> {
  static void Read(const Node& node, Named<T>& out, Reader& reader) {
    if (!node.IsMap() && !node.IsNone()) node.Fail("expected a map");
    out.clear();
    for (const Node& entry : node.items) Codec<T>::Read(entry, out.emplace_back(entry.key, T{}).second, reader);
  }
  static void Copy(const Named<T>& from, Named<T>& to, const Remap& remap) {
    to.clear();
    for (const auto& [key, value] : from) Codec<T>::Copy(value, to.emplace_back(key, T{}).second, remap);
  }
};

}  // namespace engine
