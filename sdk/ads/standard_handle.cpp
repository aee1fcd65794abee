/*
 * Carries one standard ad, a banner view or a full-screen ad, from load to destruction. Load fills
 * either `banner` or `fullScreen` according to the format, and the other methods work on whichever
 * is set. Destroy is final, as nothing here clears `disposed` again. The handle must be owned by a
 * shared_ptr, because loading, showing and destroying all take a reference to it through
 * shared_from_this.
 */
#include "sdk/ads/standard_handle.h"

#include "engine/scene/screen.h"
#include "platform/clients.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/inline_ad_geometry.h"
#include "sdk/core/text.h"
#include "sdk/tracking/ad_revenue_reporter.h"

namespace ZelvoSDK::Ads {
namespace {

using platform::AdError;
using platform::FullScreenFormat;

// In seconds: 55 minutes, measured on the real-time clock from the answer to the load.
constexpr double kFullScreenLifetime = 3300;
constexpr double kAppOpenLifetime = 4 * 3600;

struct FullScreenKind {
  StandardAdFormat standard;
  FullScreenFormat format;
  const char* word;  ///< In error texts.
  bool rewards;
};

constexpr FullScreenKind kFullScreenKinds[] = {
    {StandardAdFormat::Interstitial, FullScreenFormat::Interstitial, "interstitial", false},
    {StandardAdFormat::Rewarded, FullScreenFormat::Rewarded, "rewarded", true},
    {StandardAdFormat::AppOpen, FullScreenFormat::AppOpen, "app_open", false},
    {StandardAdFormat::RewardedInterstitial, FullScreenFormat::RewardedInterstitial, "rewarded_interstitial", true},
};

const FullScreenKind* KindOf(StandardAdFormat standard) {
  for (const FullScreenKind& kind : kFullScreenKinds) {
    if (kind.standard == standard) return &kind;
  }
  return nullptr;
}

// The cast relies on both enums numbering their places alike up to BottomRight. Later places start
// out in the center; ApplyStandardMrecSidePosition moves an MREC to its proper place once it has
// loaded.
platform::BannerAnchor ToGooglePosition(InlineAdPosition position) {
  return position <= InlineAdPosition::BottomRight ? static_cast<platform::BannerAnchor>(position)
                                                   : platform::BannerAnchor::Center;
}

platform::AdNetwork& Network() { return platform::Client<platform::AdNetwork>(); }

}  // namespace

StandardHandle::StandardHandle(Ref<AdManager> owner, AdPlacementConfig config, std::string id, ObjectRef slot,
                               int attemptId)
    : owner(std::move(owner)),
      config(std::move(config)),
      id(std::move(id)),
      attemptId(attemptId),
      slot(std::move(slot)) {}

void StandardHandle::Load(Action success, Failure fail) {
  // A callback may drop the owner's last reference, so this one keeps the handle alive until the
  // call returns.
  const auto self = shared_from_this();
  if (config.standardFormat == StandardAdFormat::Banner || config.standardFormat == StandardAdFormat::MREC) {
    LoadBanner(std::move(success), std::move(fail));
  } else if (KindOf(config.standardFormat)) {
    LoadFullScreen(std::move(success), std::move(fail));
  } else {
    // Fails before Load returns, so the caller must be ready for the answer during the call.
    fail("standard_format_none");
  }
}

void StandardHandle::LoadBanner(Action success, Failure fail) {
  using platform::BannerSize;
  const auto size =
      config.standardFormat == StandardAdFormat::MREC ? BannerSize::MediumRectangle : BannerSize::Adaptive;
  if (slot) {
    const Vec2 corner = InlineAdGeometry::ToScreenRect(slot).Min();
    banner = Network().CreateBanner(id, size, InlineAdGeometry::ToDp(corner, Network().DeviceScale()));
  } else {
    banner = Network().CreateBanner(id, size, ToGooglePosition(config.standardPosition));
  }

  const auto view = banner;
  // Hidden from the start, so that a filled banner stays off screen until Show.
  view->Hide();
  view->loaded.Listen(*this, UnlessDisposed([this, success] {
    // ApplyStandardMrecSidePosition returns early unless the banner is loaded and its size is
    // known, so the flag, scale and size are set before it is called.
    loaded = true;
    deviceScale = InlineAdGeometry::UsableScale(Network().DeviceScale());
    bannerSize = banner->SizeInPixels();
    ApplyStandardMrecSidePosition();
    success();
  }));
  view->failedToLoad.Listen(*this, UnlessDisposed([this, fail](const AdError& error) {
    loaded = false;
    fail(Core::IfBlank(error.message, "banner_failed"));
  }));
  Watch(*view);
  // Comes after the listeners, so that an answer given during the call itself is not missed.
  view->Load();
}

void StandardHandle::LoadFullScreen(Action success, Failure fail) {
  // Load has already checked that the format has an entry. The reference may outlive this call
  // because the table is static.
  const FullScreenKind& kind = *KindOf(config.standardFormat);
  Network().LoadFullScreen(
      kind.format, id, [this, self = shared_from_this(), &kind, success, fail](auto ad, auto error) {
        // A second answer must not take the place of an ad that may already be on screen.
        const bool unwanted = disposed || fullScreen;
        // Nothing else would hold an ad that arrives after Destroy or together with an error, so
        // it is destroyed here. The same ad delivered twice is spared.
        if (ad && ad != fullScreen && (unwanted || error)) ad->Destroy();
        if (unwanted) return;

        loadedAt = Time::RealNow();
        if (!ad || error)
          return fail(Core::IfBlank(error.value_or(AdError{}).message, std::string("null_") + kind.word));
        // Without a usable message the reason is made from the word, for example "null_rewarded".
        fullScreen = ad;
        // Set for every full-screen format, but IsAvailable reads it only for an app-open ad.
        appOpenExpiresAtUtc = Time::WallNow() + kAppOpenLifetime;
        loaded = true;
        Watch(*ad);
        success();
      });
}

void StandardHandle::Watch(platform::Ad& ad) {
  // Holds the handle and skips the disposed check, so revenue paid after Destroy is still
  // reported. Clicks are dropped by then.
  ad.paid.Listen(*this, [self = shared_from_this()](const platform::AdValue& value) { self->OnPaid(value); });
  ad.clicked.Listen(*this, UnlessDisposed([this] { OnClicked(); }));
}

bool StandardHandle::IsAvailable() const {
  if (disposed || !loaded) return false;
  // A loaded banner does not expire; only full-screen ads have a lifetime.
  if (!fullScreen) return true;
  // An interstitial loaded at 1000 s on the real-time clock counts as stale from 4300 s on.
  // App-open ads go by the wall clock instead.
  const bool fresh =
      HoldsAppOpen() ? Time::WallNow() < appOpenExpiresAtUtc : Time::RealNow() - loadedAt < kFullScreenLifetime;
  return fresh && fullScreen->CanShow();
}

void StandardHandle::Show(Action shown, Action closed, Action rewardEarned, Failure failed) {
  const auto self = shared_from_this();
  if (!IsAvailable()) {
    loaded = false;
    failed(HoldsAppOpen() ? "app_open_expired" : "not_ready");
  } else if (banner) {
    // Places the banner afresh, as its slot or the safe area may have changed since the load.
    ApplyStandardMrecSidePosition();
    banner->Show();
    shown();
  } else if (const auto ad = fullScreen) {
    const FullScreenKind& kind = *KindOf(config.standardFormat);
    ad->opened.Listen(*this, UnlessDisposed(std::move(shown)));
    ad->closed.Listen(*this, UnlessDisposed(std::move(closed)));
    ad->failed.Listen(*this, UnlessDisposed([&kind, failed](const AdError& error) {
      failed(Core::IfBlank(error.message, std::string(kind.word) + "_show_failed"));
    }));
    // Formats without a reward pass an empty action, so `rewardEarned` is never called for them.
    ad->Show(kind.rewards ? Action(UnlessDisposed(std::move(rewardEarned))) : Action());
  } else {
    failed("missing_standard_ad");
  }
}

void StandardHandle::Hide() {
  if (banner) banner->Hide();
}

void StandardHandle::Destroy() {
  const auto self = shared_from_this();
  // Set before the ads are destroyed, so that callbacks fired by the teardown are ignored. The
  // members are emptied first as well, and a nested Destroy finds nothing left to do.
  disposed = true;
  loaded = false;
  if (const auto view = std::exchange(banner, {})) view->Destroy();
  if (const auto ad = std::exchange(fullScreen, {})) ad->Destroy();
}

platform::AdSource StandardHandle::LoadedSource() const {
  const auto source = banner ? banner->LoadedSource() : fullScreen ? fullScreen->LoadedSource() : std::nullopt;
  return source.value_or(platform::AdSource{});
}

int StandardHandle::BannerHeightPixels() const {
  // The height is rounded up, 150.2 to 151, and is 0 when there is no banner or its size can't be
  // read.
  try {
    return banner ? static_cast<int>(std::ceil(banner->SizeInPixels().y)) : 0;
  } catch (...) {
    Log::Warning("[ZLAds] Banner size unavailable: " + Core::CaughtMessage());
    return 0;
  }
}

void StandardHandle::SetSlot(ObjectRef newSlot) {
  slot = std::move(newSlot);
  ApplyStandardMrecSidePosition();
}

void StandardHandle::SetBannerInset(int pixels) {
  bannerInset = pixels;
  ApplyStandardMrecSidePosition();
}

void StandardHandle::ApplyStandardMrecSidePosition() {
  // Only a loaded MREC is moved; an ordinary banner stays where LoadBanner created it.
  if (!banner || !loaded || config.standardFormat != StandardAdFormat::MREC) return;
  if (bannerSize.x <= 0 || bannerSize.y <= 0) return;

  const Vec2 screen = engine::Screen::Size();
  const engine::Rect safe =
      config.respectSafeArea ? engine::Screen::SafeArea() : engine::Rect{0, 0, screen.x, screen.y};
  const engine::Rect place =
      slot ? InlineAdGeometry::ToScreenRect(slot)
           : InlineAdGeometry::Anchored(safe, screen.y, bannerSize, config.standardPosition, bannerInset);
  const platform::AdPoint point = InlineAdGeometry::ToDp(place.Min(), deviceScale);
  // Worked back from the dp point, so that it matches the position sent to the banner: at a scale
  // of 2.5, the point (40, 100) is pixel (100, 250).
  currentScreenRect = {point.x * deviceScale, point.y * deviceScale, bannerSize.x, bannerSize.y};

  if (lastPositionDp == point) return;
  lastPositionDp = point;
  banner->SetPosition(point);
}

void StandardHandle::OnPaid(const platform::AdValue& value) const {
  try {
    // The value comes in millionths, so 12500 micros are reported as 0.0125 of the currency. A
    // failure in reporting is logged and does not reach the ad's own callback.
    Tracking::AdRevenueReporter::ReportStandard(value.micros / 1e6, value.currencyCode, LoadedSource(), id, config.key,
                                                engine::NameOf(config.standardFormat), attemptId,
                                                RevenueContext ? &*RevenueContext : nullptr);
  } catch (...) {
    Log::Warning("[HybridAds] Revenue callback: " + Core::CaughtMessage());
  }
}

void StandardHandle::OnClicked() const {
  owner->NotifyClicked(config);
  AdManager::LogFirebaseCreativeEvent("clicked", config.key, engine::NameOf(config.standardFormat), id,
                                      "admob_standard", "");
}

}  // namespace ZelvoSDK::Ads
