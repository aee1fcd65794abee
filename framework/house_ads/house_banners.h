// The house ads that lie in a scene, and stay until they are closed.
#pragma once

#include "framework/house_ads/house_ad_client.h"

namespace Kestrova::HouseAds {

class HouseBanner : public HouseAdClient {
 public:
  static void Describe(Schema<HouseBanner>& schema);

  void OnClick();
  /// Destroys its object.
  void closenow() override { StartRoutine(removenowdelay()); }

 protected:
  static Endpoint Script(std::string_view name);

 private:
  void OnCreated() override { AskForAdvertisingId(); }
  Routine removenowdelay();
};

/// A banner that loads nothing itself: it only reports, and opens its link.
class kt_banner : public HouseBanner {
 private:
  Endpoint Server() const override { return Script("loadbannerrec.php"); }
  Routine Walk(int /*start*/) override { co_return; }
};

/// A banner that shows the first ad of the list, and the second after a click.
class kt_moregames : public HouseBanner {
 public:
  static void Describe(Schema<kt_moregames>& schema);

 private:
  void OnFirstFrame() override { loadbanner(0); }
  Endpoint Server() const override { return Script("loadbanner.php"); }
  Routine Walk(int start) override;
  void AfterClick() override;

  Ref<engine::Image> instImage;
  SceneEvent OnAdShown;  ///< Lets the frame around the picture stay hidden until there is one.
};

}  // namespace Kestrova::HouseAds
