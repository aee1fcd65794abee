// Factories: ordered tables of the classes that implement a service interface, and the rule that picks one.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace Kestrova::Common::Api {

/// What a factory hands to the constructor of the class that it picks.
using Arguments = std::vector<std::any>;

/// The key of a class in a factory: its name in lower case.
template <class Class>
std::string IdentifierOf() {
  return engine::ToLower(engine::ShortTypeName(typeid(Class)));
}

template <class T>
class IFactory {
 public:
  struct Entry {
    std::string id;
    std::function<std::unique_ptr<T>(const Arguments&)> create;
  };
  using TypeTable = std::vector<Entry>;

  virtual ~IFactory() = default;

  /// In order of registration.
  virtual const TypeTable& Types() const = 0;
  /// A new object of the class of that name, in any case. Throws std::out_of_range when there is none.
  virtual std::unique_ptr<T> Get(std::string_view description, const Arguments& objects) const = 0;
};

}  // namespace Kestrova::Common::Api

namespace Kestrova::Common::Impl {

template <class T>
class FactoryBase : public Api::IFactory<T> {
 public:
  using typename Api::IFactory<T>::Entry;
  using typename Api::IFactory<T>::TypeTable;

  const TypeTable& Types() const final { return types; }

  std::unique_ptr<T> Get(std::string_view description, const Api::Arguments& objects) const override {
    return GetTypeToCreate(description).create(objects);
  }

 protected:
  /// Registers `Class`, whose constructor takes `Parameters`.
  template <class Class, class... Parameters>
  void Register() {
    Register({Api::IdentifierOf<Class>(), [](const Api::Arguments& objects) -> std::unique_ptr<T> {
                return Construct<Class, Parameters...>(objects, std::index_sequence_for<Parameters...>{});
              }});
  }

  void Register(Entry entry) {
    if (Find(entry.id)) throw std::invalid_argument("Duplicate id : " + entry.id);
    types.push_back(std::move(entry));
  }

  const Entry& GetTypeToCreate(std::string_view id) const {
    const std::string key = engine::ToLower(id);
    if (const Entry* entry = Find(key)) return *entry;
    throw std::out_of_range("id : " + key);
  }

 private:
  template <class Class, class... Parameters, size_t... Index>
  static std::unique_ptr<Class> Construct(const Api::Arguments& objects, std::index_sequence<Index...>) {
    if (objects.size() != sizeof...(Parameters)) {
      throw std::invalid_argument("Wrong number of arguments for " + Api::IdentifierOf<Class>());
    }
    return std::make_unique<Class>(std::any_cast<Parameters>(objects[Index])...);
  }

  const Entry* Find(const std::string& id) const {
    const auto found = std::ranges::find(types, id, &Entry::id);
    return found == types.end() ? nullptr : &*found;
  }

  TypeTable types;
};

/// A factory that always has an answer: it falls back to `Null`, the interface's do-nothing class, which it must
/// register like any other.
template <class T, class Null>
class DefaultFactoryBase : public FactoryBase<T> {
 public:
  static constexpr std::string_view Default = "default";

  std::string GetNullIdentifier() const { return Api::IdentifierOf<Null>(); }
  std::string_view GetDefaultIdentifier() const { return Default; }

  /// "default" and "" give the first class that is not the null class; any other id, whatever it says, creates them
  /// all and gives the last.
  virtual std::unique_ptr<T> GetService(std::string_view description, const Api::Arguments& parameters) const {
    const std::string nullId = GetNullIdentifier();
    const bool wantsFirst = description.empty() || description == GetDefaultIdentifier();
    std::unique_ptr<T> service;
    for (const auto& entry : this->Types()) {
      if (entry.id == nullId) continue;
      service = this->Get(entry.id, parameters);
      if (wantsFirst) break;
    }
    return service ? std::move(service) : this->Get(nullId, {});
  }
};

}  // namespace Kestrova::Common::Impl
