// The native-ad plug-in on this device: it fills requests with sample cards.
#pragma once

#include <map>

#include "platform/native_ad_plugin.h"

namespace platform::local {

class LocalNativeAds : public NativeAdPlugin {
 public:
  std::shared_ptr<NativeAdInstance> GetOrCreateAdInstance(const std::string& placementName) override;
  void DestroyAd(const std::string& placementName) override;

 private:
  std::map<std::string, std::shared_ptr<NativeAdInstance>> instances;
};

}  // namespace platform::local
