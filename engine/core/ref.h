// Weak references that can be tested, and that throw instead of dangling.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Tells whether a referent still lives; may outlive it. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : cell(other.cell) {
    if (cell) ++cell->holders;
  }
  Lifeline(Lifeline&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell, other.cell);
    return *this;
  }
  ~Lifeline();

  explicit operator bool() const { return cell && cell->alive; }

  /// Asks the processor to fetch what the test above reads, ahead of a pass over many.
  void Prefetch() const { __builtin_prefetch(cell); }

 private:
  friend class Referent;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  Cell* cell = nullptr;
};

/// The base of everything that a Ref can point to.
class Referent {
 public:
  Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

  const Lifeline& Life() const { return life; }

 protected:
  /// Kills every reference now, ahead of the memory's release.
  void CutLifeline() { life.cell->alive = false; }

 private:
  Lifeline life;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

/// False when empty or when its target has been destroyed; `->` and `*` then throw.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : target(target), life(target ? target->Life() : Lifeline{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}
  /// For a `T` that is an interface or a part of the referent that `life` belongs to.
  Ref(T* target, Lifeline life) : target(target), life(std::move(life)) {}

  T* Get() const { return life ? target : nullptr; }
  T& operator*() const {
    if (!life) ThrowEmptyReference(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return static_cast<bool>(life); }

  /// Asks the processor to fetch the test of its life and the first `lines` cache lines of its target, which may since
  /// have been freed: a prefetch reads nothing.
  void Prefetch(int lines = 1) const {
    life.Prefetch();
    for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const char*>(target) + 64 * line);
  }

  /// Dead references equal empty ones.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;
  T* target = nullptr;
  Lifeline life;
};

}  // namespace engine
