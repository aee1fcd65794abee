/*
 * Loads a native rectangle, shows it and keeps it in its place. Components that share a placement
 * name also share the plug-in's view, so byName records the one created last and only that one
 * destroys the view; an older one just lets go of its instance. Disabling destroys the ad, and
 * enabling sets the plug-in up again when needed. ShowAd and UpdateVisiblePlacement both take
 * their rectangle from GetScreenRect, which either anchors it to the screen or covers an object.
 */
#include "sdk/ads/native/vevizi_mrec.h"

#include <algorithm>
#include <map>

#include "engine/scene/screen.h"
#include "sdk/ads/native/native_geometry.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {

using NativeGeometry::Round;
using platform::PixelRect;

namespace {

/// The newest component of each placement name. The plug-in's view of that name is its to destroy.
struct ActiveInstances : RunState<ActiveInstances> {
  std::map<std::string, Ref<VeviziMREC>> byName;
};

/// -1 for the left column or the top row, 0 for the middle, 1 for the right or the bottom.
struct Cell {
  int column, row;
};

// The table follows the order of MrecPosition: BottomRight is 6 and gives {1, 1}.
// CustomRectTransform has no entry and would index past the end, so GetScreenRect handles it
// before AnchoredRect is reached.
Cell CellOf(VeviziMREC::MrecPosition position) {
  constexpr Cell kCells[] = {{0, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}};
  return kCells[static_cast<int>(position)];
}

/// Shrinks `side` to `limit`, and `other` in proportion.
void Limit(int& side, int& other, int limit) {
  if (limit >= side) return;
  // `other` needs the old `side`, so it is worked out first. 900 x 750 with a limit of 600 becomes
  // 600 x 500.
  other = Round(static_cast<float>(limit) / static_cast<float>(side) * static_cast<float>(other));
  side = limit;
}

}  // namespace

VeviziMREC::VeviziMREC()
    : NativeAd({.word = "mrec",
                .placementName = "NativeMREC",
                .itemName = "MREC",
                .layoutName = "ad_mrec_layout",
                .showCloseAfter = 4,
                .enableCloseAfter = 5,
                .refreshSeconds = 15}) {}

void VeviziMREC::Describe(Schema<VeviziMREC>& schema) {
  NativeAd::Describe(schema);
  schema.Optional(MEMBER_AS("priorityAdUnitIds", androidAdUnitIds), MEMBER(isSupportMedia), MEMBER(refreshTimeSeconds))
      .Optional(MEMBER(position), MEMBER(respectSafeArea), MEMBER(offsetX), MEMBER(offsetY))
      .Optional(MEMBER(avoidBannerOverlap), MEMBER(bannerAvoidanceHeightPx), MEMBER(placementRectTransform))
      .Methods(MEMBER(UpdateVisiblePlacement), MEMBER(SetBannerAvoidanceHeight));
}

void VeviziMREC::ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds, int enableCloseAfterSeconds,
                                  bool supportMedia, int refreshSeconds) {
  Configure(setup, refreshSeconds);
  ConfigureCloseButton(showCloseAfterSeconds, enableCloseAfterSeconds);
  isSupportMedia = supportMedia;
}

void VeviziMREC::OnCreated() {
  ActiveInstances::Get().byName[placementName] = this;
  NativeAd::OnCreated();
}

void VeviziMREC::OnEnabled() {
  Info(fmt::format("Enabled (hasInstance={}, loadOnStart={})", adInstance != nullptr, loadOnStart));
  // Disabling lets go of the instance, so a component that is enabled again has to set up a new
  // one before it can load.
  if (!adInstance) {
    Info("Initializing again after a destroy.");
    InitializePlugin();
  }
  if (loadOnStart) LoadAd();
}

void VeviziMREC::OnDestroyed() {
  NativeAd::OnDestroyed();
  DestroyAd();
  // Comes after DestroyAd, which asks IsLatest: without the entry it would leave the plug-in's
  // view standing. The check keeps an older component from erasing the entry of a newer one.
  if (IsLatest()) ActiveInstances::Get().byName.erase(placementName);
}

bool VeviziMREC::IsLatest() const {
  const auto& byName = ActiveInstances::Get().byName;
  const auto entry = byName.find(placementName);
  return entry != byName.end() && entry->second.Get() == this;
}

void VeviziMREC::DestroyAd() {
  // Cleared even when there is nothing to destroy, so that AcceptsLoadCallbacks turns down an
  // answer still on its way.
  acceptLoadCallbacks = false;
  // With no instance and Status already None, the None event is not raised a second time.
  if (!adInstance && Status == AdEvent::None) return;
  Info(fmt::format("DestroyAd called (isLatest={})", IsLatest()));
  isCanShowAd = false;
  if (adInstance && IsLatest()) {
    Attempt("DestroyAd error: ", [&] {
      adInstance->DestroyAd(false);
      ReleaseInstance();
    });
  } else if (adInstance) {
    Info("Skipping Android destroy - newer instance exists");
    // Only this component's hold is dropped; the view under this name now belongs to the newer
    // component.
    adInstance.reset();
  }
  Raise(AdEvent::None);
}

// --- Loading and showing ---

void VeviziMREC::LoadAd() {
  // DestroyAd switches this off, so each load has to switch it on again to have its answers
  // accepted.
  acceptLoadCallbacks = true;
  if (androidAdUnitIds.empty()) return FailLoad();
  if (isCanShowAd) {
    Info("LoadAd: cached ad retained");
    if (showOnLoaded) ShowAd();
  } else if (Status == AdEvent::LoadRequest) {
    Info("LoadAd: already loading, skip");
  } else {
    Info("LoadAd: starting load request");
    Status = AdEvent::LoadRequest;
    EnsureAdInstance();
    StartLoad();
  }
}

void VeviziMREC::OnAdLoaded(const std::string& json) {
  if (acceptLoadCallbacks) Info("OnAdLoaded callback received");
  NativeAd::OnAdLoaded(json);
}

void VeviziMREC::OnAdFailedToLoad(const std::string& error) {
  if (acceptLoadCallbacks) Info("OnAdFailedToLoad: " + error);
  NativeAd::OnAdFailedToLoad(error);
}

void VeviziMREC::ShowAd() {
  Info(fmt::format("ShowAd called (Status={}, isCanShowAd={}, isHasCamera={})", engine::NameOf(Status), isCanShowAd,
                   isHasCamera()));
  if (IsPresenting() || !isCanShowAd) return Raise(Status);
  Status = AdEvent::ShowRequest;
  if (!isHasCamera()) {
    DestroyAd();
  } else if (!adInstance) {
    Status = AdEvent::ShowFailed;
  } else {
    SendScreenSize();
    adInstance->ShowAd(GetScreenRect());
    SendRefreshTime(refreshTimeSeconds);
  }
  Raise(Status);
}

// --- Placement ---

void VeviziMREC::SetPosition(MrecPosition value, bool useSafeArea) {
  // When the value is CustomRectTransform, the cleared target makes the component's own object the
  // one to cover.
  placementRectTransform = {};
  position = value;
  respectSafeArea = useSafeArea;
}

void VeviziMREC::SetRectTransformPlacement(const ObjectRef& target) {
  placementRectTransform = target;
  position = MrecPosition::CustomRectTransform;
}

void VeviziMREC::SetBannerAvoidanceHeight(int pixels) {
  // Kept at 1 or more because AnchoredRect takes anything lower as a request for the gap that
  // follows the scale. A height of 0 thus leaves a gap of 1 pixel.
  const int gap = std::max(1, pixels);
  if (std::exchange(bannerAvoidanceHeightPx, gap) != gap) UpdateVisiblePlacement();
}

void VeviziMREC::UpdateVisiblePlacement() {
  if (!isCanShowAd || !IsPresenting() || !adInstance) return;
  Attempt("Update placement failed: ", [&] {
    SendScreenSize();
    // The rectangle is worked out here, before the hand-over to the UI thread. By the time the
    // task runs the ad may have been destroyed or replaced, so it moves the view only if the
    // instance is still the same one.
    adInstance->RunOnUiThread(Weakly([this, rect = GetScreenRect(), instance = std::weak_ptr(adInstance)] {
      if (adInstance && adInstance == instance.lock()) MoveView(rect);
    }));
  });
}

// Runs later than the Attempt in UpdateVisiblePlacement, which can't catch what is thrown here,
// hence its own handler. A root view without a size yet leaves the ad where it is.
void VeviziMREC::MoveView(PixelRect rect) {
  try {
    const std::optional<platform::PixelSize> root = adInstance->RootViewSize();
    if (!root || root->width < 1 || root->height < 1) return;
    adInstance->LayOutView(rect, adInstance->MapHostRectToDecor(rect, *root));
  } catch (...) {
    Log::Warning("[ZLAds] Native MREC reposition failed: " + Core::CaughtMessage());
  }
}

// An explicit target wins; otherwise the component's own object serves, provided it has an area.
// An empty result makes isHasCamera false, and ShowAd then destroys the ad.
ObjectRef VeviziMREC::CoveredObject() const {
  if (placementRectTransform) return placementRectTransform;
  return NativeGeometry::HasArea(Owner()) ? Owner() : ObjectRef{};
}

engine::Rect VeviziMREC::CurrentScreenRect() const { return NativeGeometry::ToRect(GetScreenRect()); }

PixelRect VeviziMREC::GetScreenRect() const {
  if (position != MrecPosition::CustomRectTransform) return AnchoredRect();
  if (const ObjectRef covered = CoveredObject()) return NativeGeometry::Covering(covered);
  Log::Error("RectTransform or Canvas not found. VeviziMREC must be attached to a UI element inside a Canvas.");
  return {};
}

PixelRect VeviziMREC::AnchoredRect() const {
  const Vec2 screen = engine::Screen::Size();
  const float shortSide = std::min(screen.x, screen.y);
  // The largest of four scales wins. On 1080 x 2400 at 420 dpi they are 1, 2.625, 2.55 and 3.024,
  // so the ad measures about 907 x 756 pixels.
  const float scale = std::max({1.F, engine::Screen::Dpi() / 160, shortSide / 360 * 0.85F, shortSide * 0.84F / 300});
  const PixelRect area = NativeGeometry::Viewport(respectSafeArea);

  PixelRect rect{area.x, area.y, Round(scale * 300), Round(scale * 250)};
  Limit(rect.width, rect.height, std::min(Round(screen.x * 0.92F), area.width));
  // Both steps only ever shrink, so the width limit still holds after the height has been limited.
  Limit(rect.height, rect.width, std::min(Round(screen.y * 0.75F), area.height));

  const int bannerGap = bannerAvoidanceHeightPx >= 1 ? bannerAvoidanceHeightPx : Round(scale * 60);
  // `room` is what the ad leaves free along one axis. With 173 pixels of room, an offset of 20 and
  // no gap, the left column gives 20, the middle 106 and the right 153.
  const auto place = [](int side, int room, int offset, int gap) {
    if (side == 0) return room / 2 + offset;
    return side < 0 ? gap + offset : room - gap - offset;
  };
  const Cell cell = CellOf(position);
  rect.x += place(cell.column, area.width - rect.width, offsetX, 0);
  // The gap counts only in the top and bottom rows, since `place` ignores it for the middle one.
  // With 1644 pixels of room and a gap of 150, the bottom row starts at 1494.
  rect.y += place(cell.row, area.height - rect.height, offsetY, avoidBannerOverlap ? bannerGap : 0);
  return NativeGeometry::MovedInto(rect, area);
}

}  // namespace ZelvoSDK::Ads
