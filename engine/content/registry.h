// The components, settings and start-up hooks that an app is made of. Each folder has one Register...(Registry&).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/schema.h"

namespace engine {

class Registry {
 public:
  /// Makes components known to scenes under their class names, without namespace.
  template <class... T>
  void Add() {
    (Add(TypeOf<T>().Name(), TypeOf<T>()), ...);
  }
  /// For a class whose name is taken.
  template <class T>
  void AddAs(std::string name) {
    Add(std::move(name), TypeOf<T>());
  }

  /// Says that Settings/<name>.yaml holds a `T`, so that the content check can read it. `Unusable` is what the code
  /// that reads it says of a `T` that it cannot work with, read or left at its defaults when there is no file; the
  /// check reports it too.
  template <Record T>
  void AddSettings(std::string name, std::string (*unusable)(const T&) = nullptr) {
    settings.push_back(
        {std::move(name), &TypeOf<T>(), [] { return std::shared_ptr<void>(std::make_shared<T>()); },
         [unusable](const void* read) { return unusable ? unusable(*static_cast<const T*>(read)) : std::string(); }});
  }

  /// Content that only code names, so that the content check reads it and counts it as used.
  void UsesTemplate(std::string_view name) { uses.emplace_back("instance", name); }
  void UsesSprite(std::string_view name) { uses.emplace_back("sprite", name); }
  void UsesScene(std::string_view name) { uses.emplace_back("scene", name); }

  /// The two waves that run before the first scene: all resets, then all bootstraps, each in order of registration.
  void OnReset(std::function<void()> hook) { resetHooks.push_back(std::move(hook)); }
  void OnBootstrap(std::function<void()> hook) { bootstrapHooks.push_back(std::move(hook)); }

  /// The running app's registry.
  static const Registry& Get();

  /// Null when there is none of that name.
  const TypeInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  struct SettingsFile {
    std::string name;
    const TypeInfo* type;
    std::shared_ptr<void> (*create)();
    std::function<std::string(const void*)> unusable;
  };
  const std::vector<SettingsFile>& Settings() const { return settings; }
  /// Kinds and names, as in Findings::Mention.
  const std::vector<std::pair<std::string, std::string>>& Uses() const { return uses; }

 private:
  friend class App;
  void Add(std::string name, const TypeInfo& type);

  std::vector<std::pair<std::string, const TypeInfo*>> components;  ///< Sorted by name.
  std::vector<SettingsFile> settings;
  std::vector<std::pair<std::string, std::string>> uses;
  std::vector<std::function<void()>> resetHooks, bootstrapHooks;
};

/// The engine's own components.
void RegisterEngine(Registry& registry);

}  // namespace engine
