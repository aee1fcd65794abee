// Remote configuration from a file in the data folder: one JSON object of keys and values.
#pragma once

#include "platform/analytics.h"

namespace platform::local {

/// Without the file a fetch brings nothing new; a damaged one fails it. A value of another type than its key's default
/// is passed over with a warning.
class LocalRemoteConfig : public RemoteConfig, public engine::Referent {
 public:
  static constexpr const char* kFile = "remote-config.json";

  void SetDefaults(Json::Object values, Completion done) override;
  void Fetch(double maxCacheAgeSeconds, Completion done) override;
  void Activate(Completion done) override;

  bool Flag(const std::string& key) const override { return Value(key).Flag(); }
  int64_t Integer(const std::string& key) const override { return Value(key).Integer(); }
  double Number(const std::string& key) const override { return Value(key).Number(); }
  std::string Text(const std::string& key) const override;

 private:
  const Json& Value(const std::string& key) const { return active[key].IsNull() ? defaults[key] : active[key]; }
  Failure ReadFile();

  Json defaults, fetched, active;
};

}  // namespace platform::local
