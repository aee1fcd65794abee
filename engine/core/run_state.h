// State that belongs to the running app instead of the process, so that a second app starts clean.
#pragma once

#include <cstddef>

namespace engine {
namespace detail {

size_t NewStateSlot();
void* StateIn(size_t slot, void* (*create)(), void (*destroy)(void*));

}  // namespace detail

/// The running app's one `T`: made on first use, destroyed with the app after its objects, newest first.
template <class T>
T& StateOf() {
  static const size_t slot = detail::NewStateSlot();
  return *static_cast<T*>(detail::StateIn(
      slot, []() -> void* { return new T(); }, [](void* state) { delete static_cast<T*>(state); }));
}

/// Gives `T::Get()`, as in `struct PancakesStorage : RunState<PancakesStorage>`.
template <class T>
struct RunState {
  static T& Get() { return StateOf<T>(); }
};

}  // namespace engine
