#include "framework/ads/ad_services.h"
#include "framework/ads/single_advertisement_handler.h"
#include "framework/kestrova_manager.h"
#include "tests/support/test_app.h"

namespace Kestrova::Ads {
namespace {

/// Shows whatever it is asked to, and leaves the answers to the test.
struct ScriptedNetwork : Api::NullAdNetwork {
  void ShowRewardedVideoAds(std::string_view) override {}
  void PreloadRewardedVideoAd(std::string_view tag) override {
    preloads.emplace_back(tag);
    if (fetchesFail) NullAdNetwork::PreloadRewardedVideoAd(tag);
  }

  std::vector<std::string> preloads;
  bool fetchesFail = false;
};

class AdHandlerTest : public test::AppTest, Api::IAdNetworkFactory {
 protected:
  void SetUp() override {
    Api::RegisterAds(registry);
    Launch();
    handler.emplace(static_cast<const Api::IAdNetworkFactory*>(this));
    network->preloads.clear();
  }

  std::unique_ptr<Api::IAdNetwork> GetService(std::string_view, const Common::Api::Arguments&) const override {
    auto made = std::make_unique<ScriptedNetwork>();
    network = made.get();
    return made;
  }

  Api::Callback Note(const std::string& text) {
    return [this, text] { heard.push_back(text); };
  }
  void Request(const std::string& name, std::string_view tag = {}) {
    handler->ShowRewardedVideoAd(tag, Note(name + " rewarded"), Note(name + " closed"), Note(name + " failed"));
  }

  using Texts = std::vector<std::string>;
  mutable ScriptedNetwork* network = nullptr;
  std::optional<Impl::SingleAdvertisementHandler> handler;
  Texts heard;
};

TEST_F(AdHandlerTest, ARequestEndsOnceAndNeverGetsAnothersReward) {
  Request("skipped", "shop");
  network->OnRewardedVideoAdHide.Raise("");
  EXPECT_EQ(network->preloads, Texts{"shop"});

  Request("watched");
  Request("overlapping");
  network->OnRewardedVideoAdResultComplete.Raise("");
  network->OnRewardedVideoAdResultComplete.Raise("");
  network->OnRewardedVideoAdHide.Raise("");
  network->OnRewardedVideoAdShowFailed.Raise("");
  network->OnRewardedVideoAdFetchFailed.Raise("");
  EXPECT_EQ(heard, (Texts{"skipped closed", "overlapping failed", "watched rewarded", "watched closed"}));
}

TEST_F(AdHandlerTest, RetriesAFailedFetchFiveTimesUntilATaggedShow) {
  network->fetchesFail = true;
  for (const auto& [tag, preloads] : {std::pair{"", 5U}, {"", 5U}, {"shop", 10U}}) {
    heard.clear();
    Request("it", tag);
    network->OnRewardedVideoAdFetchFailed.Raise("");
    EXPECT_EQ(heard, Texts{"it failed"});
    EXPECT_EQ(network->preloads.size(), preloads);
  }
}

TEST_F(AdHandlerTest, ThePublishedServiceFailsAtOnceAndPassesEachEventOnOnce) {
  Open("- AdHandlerDebugger: {}");
  Api::IAdvertisement& ads = KestrovaManager::Advertisement();
  ads.ShowInterstitialAd(Note("closed"), Note("first failed"));
  ads.PreloadInterstitialAd();
  ads.ShowInterstitialAd(Note("closed"), Note("second failed"));
  EXPECT_EQ(heard, (Texts{"first failed", "second failed"}));
  EXPECT_EQ(Logged("OnInterstitialAdShowFailed NullAdNetwork"), 1);
}

}  // namespace
}  // namespace Kestrova::Ads
