// A native banner that slides in over the top or the bottom of the screen, and stays away a while once it is closed.
#pragma once

#include "sdk/ads/native/native_ad.h"

namespace ZelvoSDK::Ads {

class VeviziCollapse : public NativeAd {
 public:
  VeviziCollapse();
  static void Describe(Schema<VeviziCollapse>& schema);

  void ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds, int enableCloseAfterSeconds,
                        bool supportMedia, int refreshSeconds, int slideSide, int animationMilliseconds);

  void LoadAd() override;
  /// Throws what the plug-in throws.
  void ShowAd() override;
  void DestroyAd() override { DestroyAndRaise(); }

  using NativeAd::IELoadAd;
  using NativeAd::IEShowAd;

  bool SlidesFromTop() const { return slideFrom == 1; }
  /// Loaded, and free of the cooldown.
  bool IsDurationPassed() const { return CooldownLeft() <= 0 && Status == AdEvent::LoadAvaiable; }

  void OnAdDestroyed(const std::string& text) override;

 private:
  void OnDestroyed() override;
  void SendInitialSettings() override;
  void RequestLoad(const std::string& id) override;
  double CooldownLeft() const { return showCooldownSeconds - (Time::Now() - lastDestroyTime); }

  int slideFrom = 0;  ///< 0 for the bottom, 1 for the top.
  int animDurationMillis = 300;
  float showCooldownSeconds = 15;  ///< Of game time.

  double lastDestroyTime = -100;
};

}  // namespace ZelvoSDK::Ads
