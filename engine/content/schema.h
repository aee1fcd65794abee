// How a component (or a plain record) says once what scenes can set and call:
//
//   void FishFinal::Describe(Schema<FishFinal>& schema) {
//     StepBase::Describe(schema);  // what it inherits
//     schema.Required(MEMBER(Hand), MEMBER(DoneBtn))
//         .Optional(MEMBER(speed))
//         .AtLeast(2, MEMBER(HandObjs))
//         .Methods(MEMBER(BeginDrag), MEMBER(GameEnd));
//   }
#pragma once

#include <memory>
#include <type_traits>

#include "engine/content/codec.h"

/// A field or method of the type being described, with its name. The Schema parameter must be called `schema`.
#define MEMBER(member) MEMBER_AS(#member, member)
/// The same under another name.
#define MEMBER_AS(name, member) \
  ::engine::Member { name, &std::remove_reference_t<decltype(schema)>::Self::member }

namespace engine {

template <class Pointer>
struct Member {
  std::string_view name;
  Pointer pointer;
};
template <class Pointer>
Member(const char*, Pointer) -> Member<Pointer>;

namespace detail {

template <class T>
T& SelfAs(void* self) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return *static_cast<T*>(static_cast<Component*>(self));
  } else {
    return *static_cast<T*>(self);
  }
}

template <class Field>
struct FieldAccess {
  static void Read(const Node& node, void* field, Reader& reader) {
    Codec<Field>::Read(node, *static_cast<Field*>(field), reader);
  }
  static void Copy(const void* from, void* to, const Remap& remap) {
    Codec<Field>::Copy(*static_cast<const Field*>(from), *static_cast<Field*>(to), remap);
  }
  static constexpr int (*Counter())(const void*) {
    if constexpr (requires(const Field& list) { list.Count(); }) {
      return [](const void* field) { return static_cast<const Field*>(field)->Count(); };
    }
    return nullptr;
  }
};

[[noreturn]] void ThrowWrongArgument(const std::type_info& wanted);

/// Carries a method's parameter in an Argument: texts as strings, enumerations as ints, components as their objects.
template <class P>
struct Parameter {
  static constexpr bool kIsText = std::is_base_of_v<std::string, P> || std::is_same_v<P, std::string_view>;
  static constexpr bool kIsComponent = requires(P p) { p->Owner(); };
  static constexpr bool kIsWhole = std::is_enum_v<P> || std::is_same_v<P, long>;

  static Argument Read(const Node& node, Reader& reader) {
    std::conditional_t<std::is_same_v<P, std::string_view>, std::string, P> value{};
    Codec<decltype(value)>::Read(node, value, reader);
    if constexpr (kIsText) {
      return std::string(value);
    } else if constexpr (kIsComponent) {
      return value ? value->Owner() : ObjectRef{};
    } else if constexpr (kIsWhole) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }

  static P From(const Argument& argument) {
    if constexpr (kIsText) {
      if (const auto* text = std::get_if<std::string>(&argument)) return P(*text);
    } else if constexpr (kIsComponent) {
      using Target = std::remove_pointer_t<decltype(P().Get())>;
      if (const auto* object = std::get_if<ObjectRef>(&argument)) return *object ? (*object)->Get<Target>() : P{};
    } else if constexpr (kIsWhole) {
      if (const auto* whole = std::get_if<int>(&argument)) return static_cast<P>(*whole);
    } else {
      if (const auto* value = std::get_if<P>(&argument)) return *value;
      if constexpr (std::is_same_v<P, float>) {
        if (const auto* whole = std::get_if<int>(&argument)) return static_cast<float>(*whole);
      }
    }
    ThrowWrongArgument(typeid(P));
  }
};

template <class T, class Pointer, class... P>
MethodInfo DescribeMethod(std::string_view name, Pointer pointer) {
  static_assert(sizeof...(P) <= 1, "A method that is called by name takes at most one argument.");
  MethodInfo method{name, ErasedMember(pointer)};
  method.call = [](void* self, const ErasedMember& member, [[maybe_unused]] const Argument& argument) {
    (SelfAs<T>(self).*member.As<Pointer>())(Parameter<std::remove_cvref_t<P>>::From(argument)...);
  };
  ((method.readArgument = &Parameter<std::remove_cvref_t<P>>::Read), ...);
  return method;
}

}  // namespace detail

template <class T>
class Schema {
 public:
  using Self = T;

  explicit Schema(TypeInfo& info) : info(info) {}

  /// Fields that a scene must set, and not to `none`.
  template <class... P>
  Schema& Required(Member<P>... members) {
    ((Put(members).required = true), ...);
    return *this;
  }

  /// Fields that keep their defaults unless a scene sets them.
  template <class... P>
  Schema& Optional(Member<P>... members) {
    (Put(members), ...);
    return *this;
  }

  /// Lists that need `count` entries or more.
  template <class... P>
  Schema& AtLeast(int count, Member<P>... members) {
    ((Put(members).atLeast = count), ...);
    return *this;
  }

  /// Lists that need one entry for each of the described list `leader`.
  template <class L, class... P>
  Schema& ParallelTo(Member<L> leader, Member<P>... members) {
    ((Put(members).parallelTo = leader.name), ...);
    return *this;
  }

  /// What listeners, delayed calls and Object::Send can call by name. Each takes at most one argument.
  template <class... P>
  Schema& Methods(Member<P>... members) {
    (PutMethod(members.name, members.pointer), ...);
    return *this;
  }

  /// A further rule, tested once the whole file is read: `check(self)` gives what is wrong, or an empty text.
  Schema& Check(std::string (*check)(const T&)) {
    info.checks.push_back([check](void* self) { return check(detail::SelfAs<T>(self)); });
    return *this;
  }

  /// Its object must carry an `Other` too.
  template <class Other>
  Schema& Needs() {
    return Check([](const T& self) {
      return self.template Sibling<Other>() ? std::string() : "its object needs a " + TypeOf<Other>().Name();
    });
  }

  /// Components of lower order are created first; the default is 0.
  Schema& Order(int order) {
    info.order = order;
    return *this;
  }

  /// A scene that the code loads by itself, so that the content check can follow it.
  Schema& LoadsScene(std::string_view name) {
    info.scenesLoaded.push_back(name);
    return *this;
  }

  /// Lets a base describe its share: `Base::Describe(schema)`.
  template <class Base>
  requires std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>
  operator Schema<Base>&() {
    auto view = std::make_shared<Schema<Base>>(info);
    baseViews.push_back(view);
    return *view;
  }

 private:
  template <class Field, class Holder>
  FieldInfo& Put(Member<Field Holder::*> member) {
    using Access = detail::FieldAccess<Field>;
    const auto locate = [](void* self, const ErasedMember& erased) -> void* {
      return &(detail::SelfAs<T>(self).*erased.As<Field Holder::*>());
    };
    return info.Put(
        FieldInfo{member.name, ErasedMember(member.pointer), locate, Access::Read, Access::Copy, Access::Counter()});
  }

  template <class Result, class Holder, class... P>
  void PutMethod(std::string_view name, Result (Holder::*method)(P...)) {
    info.Put(detail::DescribeMethod<T, decltype(method), P...>(name, method));
  }
  template <class Result, class Holder, class... P>
  void PutMethod(std::string_view name, Result (Holder::*method)(P...) const) {
    info.Put(detail::DescribeMethod<T, decltype(method), P...>(name, method));
  }

  TypeInfo& info;
  std::vector<std::shared_ptr<void>> baseViews;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo described = [] {
    TypeInfo info{&typeid(T)};
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      info.create = []() -> Component* { return new T(); };
    }
    Schema<T> schema(info);
    T::Describe(schema);
    return info;
  }();
  return described;
}

}  // namespace engine
