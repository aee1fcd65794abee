// The base of every persistent service: one claimed instance per type, on an object that survives scene loads.
#pragma once

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/scene/lifetime.h"

namespace ZelvoSDK::Core {

template <class T>
class SDKSingleton : public Component {
 public:
  /// The live instance, found or created. Empty once the app is quitting.
  static Ref<T> Instance() {
    if (engine::Lifetime::IsQuitting()) return {};
    if (!Claimed()) FindOrCreate();
    return Claimed();
  }

  /// The claimed instance; never searches or creates. Empty once the app is quitting.
  static Ref<T> TryGetExisting() { return engine::Lifetime::IsQuitting() ? Ref<T>{} : Claimed(); }

  virtual void Init() {}

 protected:
  /// The first thing a service does in OnCreated. A second copy answers false, and its whole object is destroyed.
  bool TryClaimInstance() {
    if (Claimed() && Claimed().Get() != this) {
      SetEnabled(false);
      Owner()->Destroy();
      return false;
    }
    Claim(static_cast<T*>(this));
    return true;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
  static Ref<T>& Claimed() { return engine::StateOf<Slot>().instance; }

  static void Claim(Ref<T> service) {
    Claimed() = service;
    service->Owner()->KeepAcrossScenes();
  }

  static void FindOrCreate() {
    const std::string typeName = engine::FullTypeName(typeid(T));
    const List<Ref<T>> found = Object::FindAll<T>();
    if (found.empty()) {
      const ObjectRef object = Object::Create({});
      Claim(object->Add<T>());
      // Named after the service has been made: a name that it gives its own object then is replaced.
      object->name = "(singleton) " + typeName;
      return;
    }
    if (found.Count() > 1) {
      Log::Error(
          "[Singleton] Found {} instances of '{}' - there should never be more than 1. "
          "Using the first found; destroying the rest.",
          found.Count(), typeName);
    }
    Claim(found[0]);
    for (int i = 1; i < found.Count(); ++i) found[i]->Owner()->Destroy();
  }
};

}  // namespace ZelvoSDK::Core
