/*
 * Builds native ad instances by placement format, and gives native and standard creatives one set
 * of operations. CreateNative adds the component that fits the format to a sleeping object,
 * configures it and wakes it. The remaining operations test which pointer is set, and for native
 * ads some also cast to the format concerned. A creative with neither pointer set therefore
 * ignores the setters, and reports a height of zero and no rectangle. Destroy empties the creative
 * before it tears the parts down.
 */
#include "sdk/ads/creative.h"

#include "engine/core/strings.h"
#include "sdk/ads/native/vevizi_ad.h"
#include "sdk/ads/native/vevizi_banner.h"
#include "sdk/ads/native/vevizi_collapse.h"
#include "sdk/ads/native/vevizi_mrec.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

// Null for a creative of another format as well as for none, so callers need just one test.
template <class Format>
Format* As(const Ref<NativeAd>& native) {
  return dynamic_cast<Format*>(native.Get());
}

// Positions without a case of their own end up in the centre.
VeviziMREC::MrecPosition ToMrecPosition(InlineAdPosition position) {
  using enum VeviziMREC::MrecPosition;
  switch (position) {
    case InlineAdPosition::Top: return TopCenter;
    case InlineAdPosition::Bottom: return BottomCenter;
    case InlineAdPosition::TopLeft: return TopLeft;
    case InlineAdPosition::TopRight: return TopRight;
    case InlineAdPosition::BottomLeft: return BottomLeft;
    case InlineAdPosition::BottomRight: return BottomRight;
    case InlineAdPosition::CenterLeft: return CenterLeft;
    case InlineAdPosition::CenterRight: return CenterRight;
    default: return Center;
  }
}

/// The runtime refreshes banners and medium rectangles itself, so the plug-in must not.
constexpr int kNoRefresh = 0;

}  // namespace

Ref<NativeAd> Creative::CreateNative(const AdPlacementConfig& placement, const NativeAdSetup& setup,
                                     const ObjectRef& parent) {
  // It must not wake, and so reach the plug-in, before it has its name.
  const ObjectRef object = Object::Create("NativeRuntime_" + placement.key, parent);
  object->SetActive(false);

  const int showClose = placement.showCloseButtonAfterSeconds;
  const int enableClose = placement.enableCloseButtonAfterSeconds;
  switch (placement.format) {
    case AdPlacementFormat::Banner:
      object->Add<VeviziBanner>()->ConfigureRuntime(setup, placement.nativeHeightPixels, kNoRefresh,
                                                    placement.respectSafeArea);
      break;
    case AdPlacementFormat::MREC:
      object->Add<VeviziMREC>()->ConfigureRuntime(setup, 0, 0, placement.supportMedia, kNoRefresh);
      object->Get<VeviziMREC>()->SetPosition(ToMrecPosition(placement.standardPosition), placement.respectSafeArea);
      break;
    case AdPlacementFormat::Collapse:
      object->Add<VeviziCollapse>()->ConfigureRuntime(setup, showClose, enableClose, placement.supportMedia,
                                                      placement.refreshTimeSeconds, placement.collapseSlideFrom,
                                                      placement.collapseAnimationMilliseconds);
      break;
    case AdPlacementFormat::Full:
      object->Add<VeviziAd>()->ConfigureRuntime(setup, showClose, enableClose, placement.supportMedia,
                                                placement.rewardFullScreen, placement.pauseGameOnShow,
                                                placement.refreshTimeSeconds, /*fullDeviceScreen=*/true);
      break;
  }
  // Waking comes last, so code that runs on activation finds the format's setup and position in
  // place.
  object->SetActive(true);
  return object->Get<NativeAd>();
}

void Creative::Destroy() {
  // The members are moved out first, so a callback that arrives during teardown already sees an
  // empty creative, and a second Destroy from there does nothing.
  const Creative old = std::exchange(*this, {});
  // A client that throws here must not leave the runtime half-way through a close.
  if (old.Standard) engine::Guarded([&] { old.Standard->Destroy(); });
  if (!old.Native) return;
  try {
    old.Native->DestroyAd();
  } catch (...) {
    Log::Warning("[HybridAds] Native destroy: " + Core::CaughtMessage());
  }
  // Tested again because DestroyAd may already have taken the instance down. This also runs after
  // an exception, so the object made by CreateNative does not linger.
  if (old.Native) old.Native->Owner()->Destroy();
}

std::string Creative::NetworkName() const {
  return Native ? Native->adapterName : Standard ? Standard->GetLoadedNetworkName() : std::string();
}

// Goes by Source rather than by the pointers, so a creative that is still loading yields "none".
std::string Creative::SourceWord() const { return engine::ToLower(engine::NameOf(Source)); }

void Creative::SetRevenueContext(const Tracking::AdRevenueContext& context) const {
  if (Standard) Standard->RevenueContext = context;
  if (Native) Native->RevenueContext = context;
}

void Creative::SetSlot(const ObjectRef& slot) const {
  // An empty slot leaves the earlier placement as it was.
  if (!slot) return;
  if (auto* banner = As<VeviziBanner>(Native)) banner->SetRectTransformPlacement(slot);
  if (auto* mrec = As<VeviziMREC>(Native)) mrec->SetRectTransformPlacement(slot);
  if (Standard) Standard->SetSlot(slot);
}

void Creative::UpdateVisiblePlacement() const {
  if (auto* banner = As<VeviziBanner>(Native)) banner->UpdateVisiblePlacement();
  if (auto* mrec = As<VeviziMREC>(Native)) mrec->UpdateVisiblePlacement();
}

int Creative::BannerHeightPixels() const {
  // A native ad of another format falls through to the standard handle, and with none set the
  // height is 0.
  if (const auto* banner = As<VeviziBanner>(Native)) return banner->ComputeBannerRect().height;
  return Standard ? Standard->BannerHeightPixels() : 0;
}

void Creative::SetBannerInset(int pixels) const {
  if (auto* mrec = As<VeviziMREC>(Native)) mrec->SetBannerAvoidanceHeight(pixels);
  if (Standard) Standard->SetBannerInset(pixels);
}

std::optional<engine::Rect> Creative::ScreenRect() const {
  if (const auto* mrec = As<VeviziMREC>(Native)) return mrec->CurrentScreenRect();
  if (Standard) return Standard->CurrentScreenRect();
  return std::nullopt;
}

}  // namespace ZelvoSDK::Ads
