// Small helpers for callbacks, fluent builders, collections and enumerations.
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/common/conditions.h"

namespace Kestrova::Common::Extentions {

inline namespace ActionExtentions {

/// Calls `action` unless it is empty.
template <class... Parameters, class... Args>
requires(sizeof...(Parameters) == sizeof...(Args)) void Raise(const std::function<void(Parameters...)>& action,
                                                              Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

}  // namespace ActionExtentions

inline namespace EventExtentions {

template <class T>
using EventHandler = std::function<void(const std::any& sender, const T& args)>;

/// Raises without a sender; with one, it is the Raise of any other callback.
template <class T>
void Raise(const EventHandler<T>& eventHandler, const std::type_identity_t<T>& args) {
  if (eventHandler) eventHandler(std::any{}, args);
}

}  // namespace EventExtentions

inline namespace BuilderExtentions {

template <class TBuilder>
using BuilderStep = std::type_identity_t<std::function<void(TBuilder&)>>;

/// A conditional step in a chain of builder calls.
template <class TBuilder>
TBuilder& When(TBuilder& builder, bool condition, const BuilderStep<TBuilder>& then,
               const BuilderStep<TBuilder>& otherwise = {}) {
  if (!condition) {
    Raise(otherwise, builder);
  } else if (then) {
    then(builder);
  } else {
    throw std::invalid_argument("then");
  }
  return builder;
}

template <class TBuilder>
TBuilder& When(TBuilder& builder, const Api::ICondition& condition, const BuilderStep<TBuilder>& then,
               const BuilderStep<TBuilder>& otherwise = {}) {
  return When(builder, condition.Check(), then, otherwise);
}

}  // namespace BuilderExtentions

inline namespace CollectionExtentions {

/// Throws when `list` is empty.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> GetRandomElement(Range&& list) {
  const auto count = static_cast<int>(std::ranges::distance(list));
  if (count == 0) engine::ThrowOutOfRange(0, 0);
  return *std::ranges::next(std::ranges::begin(list), engine::Random::Get().Int(0, count));
}

/// Also removes the first element that equals the one drawn.
template <class T>
T PopRandomElement(std::vector<T>& list) {
  T element = GetRandomElement(list);
  list.erase(std::ranges::find(list, element));
  return element;
}

}  // namespace CollectionExtentions

/// An enumeration's declared values are those of its ENUM_NAMES.
inline namespace EnumExtentions {

namespace detail {

template <class T>
inline constexpr bool kIsInt32 = std::is_same_v<std::underlying_type_t<T>, int32_t>;

template <class T>
int32_t ToInt32(T value) {
  const auto number = +static_cast<std::underlying_type_t<T>>(value);
  if (!std::in_range<int32_t>(number)) throw std::overflow_error("The value does not fit in 32 bits.");
  return static_cast<int32_t>(number);
}

template <class T>
void RequireInt32(const std::string& verb) {
  if (kIsInt32<T>) return;
  throw std::invalid_argument("Could not " + verb + " value from enumerated type '" + engine::ShortTypeName(typeid(T)) +
                              "'.");
}

}  // namespace detail

/// Ascending by number, read without a sign; a value with two names appears twice.
template <engine::NamedEnum T>
std::vector<T> GetAllItems(T value = {}) {
  std::vector<T> items;
  for (int number : EnumTableOf(value).values) items.push_back(static_cast<T>(number));
  std::ranges::sort(items, {}, [](T item) { return static_cast<std::make_unsigned_t<T>>(item); });
  return items;
}

template <engine::NamedEnum T>
int Count(T value = {}) {
  return static_cast<int>(EnumTableOf(value).values.size());
}

template <engine::NamedEnum T>
T RandomEnumValue(T value = {}) {
  return GetRandomElement(GetAllItems(value));
}

/// Whether every bit of `request` is set in `value`. Throws when either does not fit in 32 bits.
template <class T>
bool Contains(T value, T request) {
  const int32_t wanted = detail::ToInt32(request);
  return (detail::ToInt32(value) & wanted) == wanted;
}

/// The declared values that `value` contains, which always includes a declared 0.
template <engine::NamedEnum T>
std::vector<T> GetAllSelectedItems(T value) {
  std::vector<T> items = GetAllItems<T>();
  std::erase_if(items, [value](T item) { return !Contains(value, item); });
  return items;
}

// These four serve enumerations that are stored as an int32_t. For others the first two are false and the last two
// throw.

template <class T>
bool Has(T type, T value) {
  return detail::kIsInt32<T> && Contains(type, value);
}

template <class T>
bool Is(T type, T value) {
  return detail::kIsInt32<T> && type == value;
}

template <class T>
T Add(T type, T value) {
  detail::RequireInt32<T>("append");
  return static_cast<T>(detail::ToInt32(type) | detail::ToInt32(value));
}

template <class T>
T Remove(T type, T value) {
  detail::RequireInt32<T>("remove");
  return static_cast<T>(detail::ToInt32(type) & ~detail::ToInt32(value));
}

}  // namespace EnumExtentions
}  // namespace Kestrova::Common::Extentions
