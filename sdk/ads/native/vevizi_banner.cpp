/*
 * Loads image-only banners and lays them at a screen edge, at given pixels or over an object. A
 * show asked for before an ad is ready is remembered in `wantShowAfterLoad` and carried out by
 * TakeFreshLoad when the load arrives. The rectangle is computed anew from the placement settings
 * for each show or update. What a call may do is decided by the flags for loading, showing and
 * readiness, while Status and the listeners are served through Raise, which keeps events from
 * nesting.
 */
#include "sdk/ads/native/vevizi_banner.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/screen.h"
#include "sdk/ads/inline_ad_geometry.h"
#include "sdk/ads/native/native_geometry.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {

using platform::PixelRect;

constexpr const char* kBannerLayout = "ad_banner_layout";
// Counted in pixels by ConfigureRuntime but in dp by GetMinimumBannerHeightPx, which has the last
// word on the height where the screen allows it.
constexpr int kLeastHeight = 32;

VeviziBanner::VeviziBanner()
    : NativeAd({.word = "banner",
                .placementName = "Banner",
                .itemName = "ZBanner",
                .layoutName = kBannerLayout,
                .showCloseAfter = 0,
                .enableCloseAfter = 0,
                .refreshSeconds = 0,
                .oneShotError = "one-shot error: ",
                .listenerError = "onResult error: ",
                .refreshError = "SetRefreshTime error: ",
                .paidError = "OnAdPaid parse/push error: "}) {
  isSupportMedia = false;
}

void VeviziBanner::Describe(Schema<VeviziBanner>& schema) {
  NativeAd::Describe(schema);
  schema.Optional(MEMBER_AS("priorityAdUnitIds", androidAdUnitIds), MEMBER_AS("autoRefreshSeconds", refreshTimeSeconds))
      .Optional(MEMBER(androidImageOnlyAdUnitIds), MEMBER(androidVideoAdUnitIds))
      .Optional(MEMBER(iosImageOnlyAdUnitIds), MEMBER(iosVideoAdUnitIds))
      .Optional(MEMBER(minimumBannerHeightDp), MEMBER(minimumVideoSizeDp), MEMBER(minimumContentWidthDp))
      .Optional(MEMBER(placementMode), MEMBER(position), MEMBER(bannerWidthPx), MEMBER(bannerHeightPx))
      .Optional(MEMBER(horizontalMarginPx), MEMBER(verticalOffsetPx), MEMBER(customX), MEMBER(customY))
      .Optional(MEMBER(respectSafeArea), MEMBER(placementRectTransform), MEMBER(verboseLog))
      .Methods(MEMBER(Hide), MEMBER(UpdateVisiblePlacement), MEMBER(SetVideoEnabled))
      .Methods(MEMBER(StartAutoRefresh), MEMBER(StopAutoRefresh));
}

void VeviziBanner::ConfigureRuntime(const NativeAdSetup& setup, int heightPixels, int refreshSeconds, bool safeArea) {
  Configure(setup, refreshSeconds);
  bannerHeightPx = std::max(kLeastHeight, heightPixels);
  respectSafeArea = safeArea;
}

void VeviziBanner::OnCreated() {
  // An owner without an area is not taken as the target. The target matters only in RectTransform
  // mode; the other modes ignore it.
  if (!placementRectTransform && NativeGeometry::HasArea(Owner())) placementRectTransform = Owner();
  NativeAd::OnCreated();
}

void VeviziBanner::OnDestroyed() {
  NativeAd::OnDestroyed();
  StopAutoRefresh();
  if (adInstance) Attempt(nullptr, [&] { ReleaseInstance(); });
  Raise(AdEvent::Destroyed);
}

void VeviziBanner::DestroyAd() {
  // Cleared before the release and the event, so that AcceptsLoadCallbacks already refuses late
  // results and a listener finds the banner neither ready nor showing.
  acceptLoadCallbacks = wantShowAfterLoad = isLoading = isShowing = isCanShowAd = false;
  StopAutoRefresh();
  if (adInstance) Attempt("DestroyAd error: ", [&] { ReleaseInstance(); });
  Raise(AdEvent::None);
}

void VeviziBanner::InitializePlugin() {
  if (Attempt("Android plugin init failed: ", [&] { Connect(); })) {
    Info("Android plugin initialized.");
  } else {
    // Drops an instance that failed halfway through connecting, so that a null `adInstance` stands
    // for a plug-in that is not connected.
    adInstance.reset();
  }
}

void VeviziBanner::SendInitialSettings() {
  if (!bannerTheme.empty()) adInstance->SetBannerTheme(bannerTheme);
}

void VeviziBanner::StartAutoRefresh() {
  // With a refresh time of 0 this is all that happens, so starting then means stopping.
  StopAutoRefresh();
  if (refreshTimeSeconds > 0) SendRefreshTime(refreshTimeSeconds);
}

void VeviziBanner::SetVideoEnabled(bool) {
  Info(
      "SetVideoEnabled is retained for source compatibility. MediaView eligibility is determined automatically from "
      "banner size.");
}

// --- Loading ---

void VeviziBanner::LoadAd(ResultCallback callback) {
  acceptLoadCallbacks = true;
  if (IsReady()) {
    // A ready banner answers the caller directly, without a new load or event.
    if (callback) callback(AdEvent::LoadAvaiable);
    if (wantShowAfterLoad || showOnLoaded) ShowAd();
    return;
  }
  // The callback of a call made during a load is not kept here; the one in `oneShot` stays. ShowAd
  // stores its own callback before it comes to this.
  if (isLoading) return;
  isLoading = true;
  oneShot = std::move(callback);
  Raise(AdEvent::LoadRequest);

  const int idCount = GetConfiguredAdUnitIds().Count();
  Info(fmt::format("MediaView=disabled: native banner is configured image-only. IDs={}", idCount));
  if (idCount == 0) Warn("No native banner ad unit IDs configured. Abort load.");
  // The count is tested first, so that no plug-in instance is created when there is nothing to ask
  // it for.
  if (idCount == 0 || !EnsureAdInstance()) return FailLoad();
  StopAutoRefresh();
  StartLoad();
}

List<std::string> VeviziBanner::GetConfiguredAdUnitIds() const {
  // One usable id is enough to return this list whole, blanks included. An empty list counts as
  // all blank and falls through to the other two: image ids A, B and video ids B, C give A, B, C.
  if (!std::ranges::all_of(androidAdUnitIds, Core::IsBlank)) return androidAdUnitIds;
  List<std::string> ids;
  for (const List<std::string>* source : {&androidImageOnlyAdUnitIds, &androidVideoAdUnitIds}) {
    for (const std::string& id : *source) {
      if (IsUsableId(id) && !ids.Contains(id)) ids.push_back(id);
    }
  }
  return ids;
}

bool VeviziBanner::IsUsableId(const std::string& id) const { return !Core::IsBlank(id); }

void VeviziBanner::RequestLoad(const std::string& id) {
  platform::NativeAdRequest request = RequestFor(id);
  // The variants of the standard layout hold a media view, which an image-only load must not get.
  if (Core::IsBlank(layoutName) || engine::ToLower(layoutName).starts_with(kBannerLayout)) {
    request.layoutName = kBannerLayout;
  }
  Info("Request type=image-only. Layout=" + request.layoutName);
  isLoading = true;
  adInstance->LoadAd(request);
  Info(fmt::format("Load try ID[{}] = {}", currentAdIndex, id));
}

void VeviziBanner::FailLoad() {
  isLoading = false;
  NativeAd::FailLoad();
}

void VeviziBanner::TakeFreshLoad() {
  // Both flags change before the event, so a listener that calls ShowAd finds the banner ready. It
  // then shows from inside the event, and the Present at the end returns at once because
  // `isShowing` is set.
  isLoading = false;
  isCanShowAd = true;
  Raise(AdEvent::LoadAvaiable);
  if (!IsReady()) return;  // A listener has destroyed it.
  if (refreshTimeSeconds > 0) StartAutoRefresh();
  if (std::exchange(wantShowAfterLoad, false) || showOnLoaded) Present();
}

void VeviziBanner::OnAdExpired(const std::string& text) {
  isLoading = true;
  isShowing = false;
  NativeAd::OnAdExpired(text);
}

// --- Showing ---

void VeviziBanner::ShowAd(ResultCallback callback) {
  // Stored at once for a load already under way, in which case LoadAd is not called. Otherwise
  // LoadAd receives the callback and stores it itself.
  oneShot = callback;
  if (isShowing) return;
  if (IsReady()) return Present();
  wantShowAfterLoad = true;
  if (!isLoading) LoadAd(std::move(callback));
}

void VeviziBanner::Present() {
  // Set before the event and the native call, so that a listener asking for another show does not
  // start a second one.
  if (std::exchange(isShowing, true)) return;
  Raise(AdEvent::ShowRequest);
  const auto show = [&] {
    const PixelRect rect = ComputeBannerRect();
    Info(fmt::format("FINAL -> x={}, yTop={}, w={}, h={}, video=False", rect.x, rect.y, rect.width, rect.height));
    SendScreenSize();
    adInstance->ShowAd(rect);
  };
  // A missing instance and an exception end alike: OnAdShowFailed clears `isShowing`, without
  // which every later ShowAd would return early.
  if (!EnsureAdInstance() || !Attempt("showAd exception: ", show)) OnAdShowFailed({});
}

// Sends the visible ad to the plug-in again with a new rectangle. No ShowRequest is raised, and an
// exception leaves the banner marked as showing.
void VeviziBanner::UpdateVisiblePlacement() {
  if (!isShowing || !IsReady() || !adInstance) return;
  Attempt("Update placement failed: ", [&] {
    const PixelRect rect = ComputeBannerRect();
    SendScreenSize();
    adInstance->ShowAd(rect);
  });
}

void VeviziBanner::OnAdShowSuccess(const std::string& text) {
  isShowing = true;
  NativeAd::OnAdShowSuccess(text);
}

void VeviziBanner::OnAdShowFailed(const std::string& error) {
  isShowing = false;
  NativeAd::OnAdShowFailed(error);
}

void VeviziBanner::OnAdDestroyed(const std::string&) {
  isCanShowAd = isShowing = false;
  Raise(AdEvent::Destroyed);
}

// Events do not nest: one raised by a listener only changes the status. A failed show is the exception, and waits its
// turn, because no message from the plug-in will follow to tell of it.
void VeviziBanner::Raise(AdEvent event) {
  Status = event;
  if (isDispatchingEvent) {
    // Kept even if other nested events follow. If a LoadAvaiable listener calls ShowAd and the
    // show throws, ShowRequest only changes the status, and ShowFailed is delivered after the
    // LoadAvaiable listeners have finished.
    showFailedMeanwhile |= event == AdEvent::ShowFailed;
    return;
  }
  isDispatchingEvent = true;
  showFailedMeanwhile = false;
  Deliver(event);
  // Only once, so that a listener that answers each failure with another show cannot go round for ever.
  if (showFailedMeanwhile) Deliver(AdEvent::ShowFailed);
  isDispatchingEvent = false;
}

// --- Placement ---

void VeviziBanner::SetRectTransformPlacement(const ObjectRef& target) {
  placementMode = BannerPlacementMode::RectTransform;
  placementRectTransform = target;
}

void VeviziBanner::SetPlacementPixels(int x, int yTop, int width, int height, bool useSafeArea) {
  placementMode = BannerPlacementMode::CustomPixels;
  customX = x;
  customY = yTop;
  // At least 1, because ComputeBannerRect reads 0 as all the width that the margins leave.
  bannerWidthPx = std::max(1, width);
  bannerHeightPx = std::max(1, height);
  respectSafeArea = useSafeArea;
}

void VeviziBanner::SetScreenEdgePlacement(BannerPosition edge, int heightPx, int widthPx, int horizontalMargin,
                                          int verticalOffset) {
  placementMode = BannerPlacementMode::ScreenEdge;
  position = edge;
  // Here 0 is allowed and asks for the full width between the margins.
  bannerWidthPx = std::max(0, widthPx);
  bannerHeightPx = std::max(1, heightPx);
  horizontalMarginPx = std::max(0, horizontalMargin);
  verticalOffsetPx = std::max(0, verticalOffset);
}

// With an area of 1000 by 2000 at the origin, margin 20, width 0, height 90 and bottom offset 10,
// the width is 960, x is 20 and y is 1900, if the minimum height is no more than 90. A fixed width
// of 300 gives x = 20 + 660 / 2 = 350, which centres it.
PixelRect VeviziBanner::ComputeBannerRect() const {
  const PixelRect area = NativeGeometry::Viewport(respectSafeArea);
  const int band = std::max(1, area.width);
  const int margin = std::max(0, horizontalMarginPx);

  PixelRect rect{customX, customY, bannerWidthPx > 0 ? bannerWidthPx : band - 2 * margin, bannerHeightPx};
  if (CoversObject()) rect = NativeGeometry::Covering(placementRectTransform);
  // Margins wider than half the area make the width negative, and this raises it to 1.
  rect.width = std::clamp(rect.width, 1, band);
  // The minimum height gives way to the height of the area when both cannot be met.
  rect.height = std::min(std::max(rect.height, GetMinimumBannerHeightPx()), std::max(1, area.height));
  if (CoversObject()) return NativeGeometry::MovedInto(rect, area);

  // RectTransform mode without a target also comes here and is laid out as at a screen edge.
  if (placementMode != BannerPlacementMode::CustomPixels) {
    const int offset = std::max(0, verticalOffsetPx);
    rect.x = area.x + margin + std::max(0, (band - rect.width - 2 * margin) / 2);
    rect.y = area.y + (position == BannerPosition::Top ? offset : area.height - rect.height - offset);
  }
  rect = NativeGeometry::MovedInto(rect, area);
  Info(fmt::format("ComputeRect -> mode={}, x={}, yTop={}, w={}, h={}", engine::NameOf(placementMode), rect.x, rect.y,
                   rect.width, rect.height));
  return rect;
}

engine::Rect VeviziBanner::CurrentScreenRect() const { return NativeGeometry::ToRect(ComputeBannerRect()); }

bool VeviziBanner::IsTopEdgePlacement() const {
  if (placementMode == BannerPlacementMode::ScreenEdge) return position == BannerPosition::Top;
  // The second form is `customY` plus half the height: y 100 and height 90 give 145. It uses the
  // settings as given, before any move into the area, and a centre exactly at mid-screen counts as
  // top.
  const float centre = CoversObject() ? InlineAdGeometry::ToScreenRect(placementRectTransform).Centre().y
                                      : static_cast<float>(std::max(1, bannerHeightPx) + 2 * customY) / 2;
  return centre <= engine::Screen::Size().y / 2;
}

float VeviziBanner::GetPixelsPerDp() const {
  // A density of 1 is 160 dots per inch, so 480 gives 3. This value stands if the plug-in cannot
  // be asked or throws, and the floor of 1 also covers a reported 0.
  float density = engine::Screen::Dpi() / 160;
  if (adInstance) {
    Attempt("getDisplayDensity failed, using Host DPI: ", [&] { density = adInstance->GetDisplayDensity(); });
  }
  return std::max(1.F, density);
}

int VeviziBanner::GetMinimumBannerHeightPx() const {
  // Rounded up so as never to fall short of the minimum: 50 dp at density 2.75 is 137.5, hence 138
  // pixels. A configured minimum below 32 dp counts as 32.
  return static_cast<int>(std::ceil(GetPixelsPerDp() * std::max<float>(kLeastHeight, minimumBannerHeightDp)));
}

// --- Logging ---

std::string VeviziBanner::LogPrefix() const { return fmt::format("[VeviziBanner] [{}/{}] ", itemName, placementName); }

void VeviziBanner::Info(std::string_view text) const {
  if (verboseLog) NativeAd::Info(text);
}

}  // namespace ZelvoSDK::Ads
