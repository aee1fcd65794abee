// A native ad over the whole screen (or over a placeholder of the scene), which can pause the game while it shows.
#pragma once

#include "sdk/ads/native/native_ad.h"

namespace ZelvoSDK::Ads {

class VeviziAd : public NativeAd {
 public:
  VeviziAd();
  static void Describe(Schema<VeviziAd>& schema);

  void ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds, int enableCloseAfterSeconds,
                        bool supportMedia, bool reward, bool pauseOnShow, int refreshSeconds, bool fullDeviceScreen);

  void LoadAd() override;
  /// Walks the ids even when there are none, and never shows an ad that is already loaded.
  void ForceLoadAd();
  void ShowAd() override;
  void ShowCollapseAd(int slideFrom, int animationMilliseconds);
  void DestroyAd() override;

  using NativeAd::IELoadAd;
  using NativeAd::IEShowAd;

  bool IsPauseOnShow() const { return isPauseOnShow; }
  /// Takes effect at once on an ad that is showing.
  VeviziAd& SetPauseOnShow(bool pause);
  static void ResetSharedPauseState();

  void SetQuitButtonScale(float scale) { SetCloseButtonScale(scale); }
  static float GetCloseButtonScale();
  int GetCurrentIndex() const;

  void OnAdShown(const std::string&) override;
  void OnAdShowSuccess(const std::string&) override;
  void OnAdShowFailed(const std::string& error) override;
  void OnAdClicked(const std::string&) override;
  void OnAdDestroyed(const std::string& text) override;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  void RequestLoad(const std::string& id) override;
  bool AcceptsLoadCallbacks() const override { return Status != AdEvent::None; }
  bool IsReplacement(std::string_view reason) const override;

  void Present(std::string_view operation, const std::function<void(platform::NativeAdInstance&)>& show);
  void ConfirmShow(bool expected, std::string_view message, AdEvent event);
  void LeaveScreen();
  void TakePause();
  void GiveBackPause();

  bool isRewardFullScreen = false;
  bool isPauseOnShow = true;
  bool useDeviceScreenSize = true;  ///< Otherwise the ad covers `placeholderGo`.
  ObjectRef placeholderGo;

  platform::PixelRect placeholderRect;  ///< Worked out for the first show, then kept.
  bool isPausedByAd = false;
};

}  // namespace ZelvoSDK::Ads
