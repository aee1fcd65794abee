// A plug-in that only notes its calls, so that a test can send any message at any moment.
#pragma once

#include <gmock/gmock.h>

#include "platform/clients.h"
#include "platform/local/local_platform.h"
#include "sdk/ads/native/register.h"
#include "sdk/ads/native/vevizi_ad.h"
#include "sdk/ads/native/vevizi_banner.h"
#include "sdk/ads/native/vevizi_collapse.h"
#include "sdk/ads/native/vevizi_mrec.h"
#include "tests/support/test_app.h"

namespace platform {

// Has to be in the namespace of PixelRect, because GoogleTest finds a type's printer by
// argument-dependent lookup.
inline void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

}  // namespace platform

namespace ZelvoSDK::Ads {

inline void PrintTo(NativeAdEvent event, std::ostream* out) { *out << engine::NameOf(event); }

/// Serves as the instance of every placement too.
struct RecordingPlugin : platform::NativeAdPlugin,
                         platform::NativeAdInstance,
                         std::enable_shared_from_this<RecordingPlugin> {
  using PixelRect = platform::PixelRect;

  std::shared_ptr<NativeAdInstance> GetOrCreateAdInstance(const std::string&) override {
    // Hands out itself for every name, so calls for different placements land in the same lists.
    // This needs the object to be owned by a shared_ptr; otherwise shared_from_this throws.
    return givesInstances ? shared_from_this() : nullptr;
  }
  void DestroyAd(const std::string& name) override { destroyed.push_back(name); }

  void SetCloseButtonScale(float scale) override { closeScale = scale; }
  void SetRefreshTime(int64_t seconds) override { refreshSeconds = seconds; }
  void SetBannerTheme(const std::string& value) override { theme = value; }
  void LoadAd(const platform::NativeAdRequest& value) override {
    // Throws before anything is noted, so a rejected id does not show up in `requested` and
    // `request` keeps the previous one.
    if (value.adUnitId == "throws") throw std::runtime_error("bad id");
    request = value;
    requested.push_back(value.adUnitId);
  }
  void SetHostScreenSize(platform::PixelSize) override {}
  void ShowAd(PixelRect rect) override {
    if (showThrows) throw std::runtime_error("no window");
    shown.push_back(rect);
  }
  // Collapsible ads share the `shown` list and the `showThrows` switch with the others; the two
  // numbers are dropped.
  void ShowCollapseAd(PixelRect rect, int, int) override { ShowAd(rect); }
  void DestroyAd(bool) override {}
  float GetDisplayDensity() const override { return density; }
  // Posts the task instead of calling it here, so code that relies on it having run at once is
  // caught out.
  void RunOnUiThread(std::function<void()> task) override { Time::Post(0, std::move(task)); }
  std::optional<platform::PixelSize> RootViewSize() const override { return platform::PixelSize{1, 1}; }
  // Returns the rectangle unchanged, so tests can compare `shown` and `moved` with the numbers the
  // component worked out itself.
  PixelRect MapHostRectToDecor(PixelRect rect, platform::PixelSize) const override { return rect; }
  void LayOutView(PixelRect, PixelRect rect) override { moved.push_back(rect); }

  bool givesInstances = true, showThrows = false;
  float density = 1;

  float closeScale = 0;
  // Starts at -1 so that a refresh time of 0 can be told from one that was not set.
  int64_t refreshSeconds = -1;
  std::string theme;
  platform::NativeAdRequest request;
  std::vector<std::string> requested, destroyed;
  std::vector<PixelRect> shown, moved;
};

class NativeAdTest : public test::AppTest {
 protected:
  using Events = std::vector<NativeAdEvent>;

  NativeAdTest() {
    // Analytics wakes the ad manager, which must not bring ads of its own.
    options.contentOverrides["Settings/AdConfigList.yaml"] = "placements: []";
    platform::local::RegisterLocalPlatform(registry);
    RegisterNativeAds(registry);
    registry.OnReset([this] {
      // Runs on each reset, so `plugin` points to a new recorder afterwards and a pointer saved
      // from an earlier app must not be used. Set `recording` and `givesInstances` before calling
      // Place, since they are read here.
      if (recording) plugin = &platform::Install<platform::NativeAdPlugin, RecordingPlugin>();
      if (recording) plugin->givesInstances = givesInstances;
    });
  }

  /// A fresh app with one component of `type`, placed by a scene that tells it to wait for calls.
  template <class T = NativeAd>
  Ref<T> Place(const std::string& type, const std::string& fields = "androidAdUnitIds: [a]") {
    // Ends the previous app first, so one test can place several components in turn, each with an
    // empty recorder.
    Quit();
    Open("- {name: Slot, at: [100, 50], size: [300, 200]}\n- " + type +
         ": {placementName: Ad, loadOnStart: false, showOnLoaded: false, " + fields + "}");
    // Clears what the previous component reported before the new one is listened to. Events raised
    // while the scene opens are not heard.
    heard.clear();
    const Ref<T> ad = Find<T>("Ad");
    ad->onResult.Listen(listener, [this](NativeAdEvent event) { heard.push_back(event); });
    return ad;
  }

  // The recorder does not answer by itself, so the test plays the plug-in and sends the loaded
  // message.
  static void Load(const Ref<NativeAd>& ad) {
    ad->LoadAd();
    ad->OnAdLoaded(R"({"mediationName": "Net"})");
  }
  // Follows the order of a real ad: loaded, asked to show, then reported as shown. Call Heard
  // afterwards to drop these events before checking later ones.
  static void Show(const Ref<NativeAd>& ad) {
    Load(ad);
    ad->ShowAd();
    ad->OnAdShown("");
  }

  /// The events since the last call.
  Events Heard() { return std::exchange(heard, {}); }

  bool recording = true, givesInstances = true;
  RecordingPlugin* plugin = nullptr;
  Events heard;
  engine::Referent listener;
};

}  // namespace ZelvoSDK::Ads
