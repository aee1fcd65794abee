// The fixture for locks: the whole game, and a player who watches its sample videos.
#pragma once

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "platform/local/ads/local_ads.h"
#include "sdk/ads/ad_manager.h"
#include "tests/support/game_test.h"

namespace test {

class RewardTest : public GameTest {
 protected:
  using LocalAds = platform::local::LocalAds;

  static bool IsVideoReady() {
    using ZelvoSDK::Ads::AdManager;
    return AdManager::Instance()->IsAdReady(AdManager::AdType::Rewarded);
  }

  /// Taps where `lock` is, once there is a video to play, and waits for that to begin.
  void StartVideo(std::string_view lock) {
    ASSERT_TRUE(host->RunUntil(IsVideoReady, 20));
    Tap(lock);
    ASSERT_TRUE(host->RunUntil([] { return LocalAds::ShowingFullScreen() > 0; }, 2));
  }

  void CloseVideo() {
    Tap("SampleAdScreen/Content/Close");
    Run(1);
    ASSERT_EQ(LocalAds::ShowingFullScreen(), 0);
  }

  void Watch(std::string_view lock) {
    StartVideo(lock);
    Run(LocalAds::kRewardSeconds + 0.5);
    CloseVideo();
  }

  static SpriteRef SpriteOf(std::string_view name) { return Find<engine::Image>(name)->sprite; }
};

}  // namespace test
