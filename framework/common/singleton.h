// The base of framework components of which one lives for the whole run.
#pragma once

#include "engine/core/strings.h"
#include "engine/prelude.h"

namespace Kestrova::Common {

/// `T` is the deriving class.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return GetInstance(); }
  /// The instance if there is one; never makes it.
  static Ref<T> UnSafeInstance() { return Slot::Get().instance; }

  /// The instance: one found in the scene, else a copy of the template "Singleton/<T>", else a bare new object.
  /// Empty only when that template holds no `T`.
  static Ref<T> GetInstance() {
    Ref<T>& instance = Slot::Get().instance;
    if (!instance) instance = FindInScene();
    if (!instance) instance = Make();
    if (instance) static_cast<Singleton&>(*instance).InitialiseOnce();
    return instance;
  }

  /// For a subclass's own callers; the base never calls it.
  virtual void Init() {}

 protected:
  /// An override calls this first, and stops when WillBeDestroyed().
  void OnCreated() override {
    Ref<T>& instance = Slot::Get().instance;
    if (instance && instance.Get() != this) {
      willDestroy = true;
      Owner()->Destroy();
      return;
    }
    instance = static_cast<T*>(this);
    InitialiseOnce();
    Owner()->KeepAcrossScenes();
  }

  /// Runs once, on the instance only.
  virtual void Ini() {}

  /// True on a surplus copy, which goes at the end of the frame.
  bool WillBeDestroyed() const { return willDestroy; }

 private:
  struct Slot : RunState<Slot> {
    Ref<T> instance;
  };

  static Ref<T> FindInScene() {
    Ref<T> first;
    for (const Ref<T>& found : Object::FindAll<T>()) {
      if (static_cast<Singleton&>(*found).willDestroy) continue;
      if (first) {
        found->Owner()->Destroy();
      } else {
        first = found;
      }
    }
    return first;
  }

  static Ref<T> Make() {
    const std::string name = engine::ShortTypeName(typeid(T));
    const std::string path = "Singleton/" + name;
    if (!Content::HasTemplate(path)) return Object::Create(name)->Add<T>();
    const ObjectRef copy = Content::Instantiate(path);
    return copy ? copy->Get<T>() : Ref<T>{};
  }

  void InitialiseOnce() {
    if (!std::exchange(initialised, true)) Ini();
  }

  bool initialised = false;
  bool willDestroy = false;
};

}  // namespace Kestrova::Common
