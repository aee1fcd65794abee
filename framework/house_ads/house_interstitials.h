// The house ads that fill the screen.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/house_ads/house_ad_client.h"

namespace Kestrova::HouseAds {

class HouseInterstitial : public HouseAdClient {
 public:
  static void Describe(Schema<HouseInterstitial>& schema);

  void clicked() override;
  /// Sets the time scale to 1, whatever it was before the ad.
  void closenow() override;

 protected:
  /// Between the requests of a walk.
  static constexpr double kNextAdSeconds = 0.2;

  Ref<engine::Canvas> instcanvas;

 private:
  void AfterClick() override { closenow(); }
  Routine removenowdelay();
  virtual void OnRemoved() {}
};

/// The ad settings that the server last sent to a kt_interstitial.
struct RemoteAdSettings : RunState<RemoteAdSettings> {
  int showadcompany = 1;  ///< The first of `addcomarray`.
  std::vector<std::string> addcomarray;
  std::string admobAdsid, hostAdsid, FBAdsid;
  int adcounter = 0;
};

/// Passes over every ad, so its walk only collects the remote settings. It never starts one by itself.
class kt_interstitial : public HouseInterstitial {
 public:
  static void Describe(Schema<kt_interstitial>& schema);

  bool isAppInstalled(const std::string& /*bundleID*/) const override { return true; }

  std::string BundleId;

 private:
  Endpoint Server() const override;
  Routine Walk(int start) override;
  Routine installcheck();
  static void ReadRemoteSettings(const platform::Xml& reply);
};

/// Shows the first of the maker's games that the device does not have, over a paused game. It outlives its scene
/// until it is closed.
class kt_owninterstitial : public HouseInterstitial {
 public:
  static void Describe(Schema<kt_owninterstitial>& schema);

  bool isAppInstalled(const std::string& bundleID) const override;

 private:
  void OnCreated() override { AskForAdvertisingId(); }
  void OnFirstFrame() override;
  void OnRemoved() override { Owner()->Destroy(); }
  Endpoint Server() const override;
  Routine Walk(int start) override;
  Routine installcheck();

  Ref<engine::Image> instImage;
};

}  // namespace Kestrova::HouseAds
