// The ads that lie over the running game: showing and hiding them, their slots, their layout and their refresh.
#include <algorithm>

#include "engine/scene/screen.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/game_config.h"
#include "sdk/ads/hybrid_ad_runtime.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

constexpr double kLayoutPeriod = 0.25;
constexpr double kSwapTimeout = 8;
constexpr int kBannerMarginPoints = 8;

}  // namespace

HybridAdRuntime::State* HybridAdRuntime::TryGetInline(std::string_view key) const {
  State* state = TryGet(key);
  return state && !state->IsFull() ? state : nullptr;
}

// --- Showing and hiding ---

void HybridAdRuntime::ShowInlineAt(std::string_view key, const ObjectRef& slot, std::string_view position) {
  State* state = TryGetInline(key);
  if (!state) return;
  if (slot) RegisterSlot(key, slot);
  if (!Core::IsBlank(position)) state->Position = engine::Trim(position);
  // Both flags are set before Load, whose IsHeldBack lets a banner load beside a waiting
  // full-screen request only when it sees them.
  state->PersistentShow = state->ShowAfterLoad = true;
  state->Ready ? ShowReady(*state) : Load(*state);
}

void HybridAdRuntime::Hide(std::string_view key) {
  if (State* state = TryGetInline(key)) Hide(*state);
}

void HybridAdRuntime::Hide(State& state) {
  state.PersistentShow = state.ShowAfterLoad = state.PendingLoad = false;
  state.CancelTimers();
  // During a refresh the ad on screen is the retained one, so it is put back first and the choice
  // below is made for it.
  if (state.Refreshing) state.RestoreRetained();
  if (state.Current.Source != LoadedSource::Standard) return state.Discard();

  // A standard creative stays loaded for the next show.
  ++state.Generation;
  // The generation has moved on, so late answers about the ended show are ignored, while Ready is
  // left alone for the next ShowInlineAt.
  state.ShowRequested = state.ShowNotified = false;
  state.Current.Standard->Hide();
}

void HybridAdRuntime::PauseForPrivacy() {
  for (State& state : states) {
    // Has to be read before Discard drops the load that it describes.
    const bool wanted = state.PendingLoad || state.Loading || state.Ready || state.ShowAfterLoad;
    state.CancelTimers();
    state.Discard();
    state.DestroyRetained();
    state.PendingLoad = wanted;
    state.ShowAfterLoad = state.PersistentShow;
  }
}

void HybridAdRuntime::OnNativeInlineDestroyed(State& state) {
  // Source is None until a candidate has loaded, so an instance that goes down during the load is
  // left to the failure events.
  if (state.IsFull() || state.Current.Source != LoadedSource::Native) return;
  state.CancelTimers();
  state.Discard();
  state.DestroyRetained();
  state.ShowAfterLoad = state.PersistentShow;
  LogFlow(state, {"native_invalidated", "destroyed_by_native"});
  if (state.PersistentShow || state.Config.preload || state.Config.reloadAfterClose) Load(state);
}

// --- Slots ---

void HybridAdRuntime::RegisterSlot(std::string_view key, const ObjectRef& slot) {
  State* state = TryGetInline(key);
  if (!state) return;
  // Kept in the state as well, so creatives loaded later get the same slot.
  state->Slot = slot;
  state->Current.SetSlot(slot);
}

void HybridAdRuntime::UnregisterSlot(std::string_view key, const ObjectRef& slot, bool hide) {
  State* state = TryGetInline(key);
  // An old slot that signs off late must not remove the one that replaced it.
  if (!state || state->Slot != slot) return;
  if (hide) Hide(*state);
  state->Slot = {};
}

void HybridAdRuntime::RefreshSlot(std::string_view key) {
  const State* state = TryGetInline(key);
  if (!state) return;
  state->Current.SetSlot(state->Slot);
  state->Current.UpdateVisiblePlacement();
}

// --- Layout ---

void HybridAdRuntime::TickInlineLayout() {
  const double now = Time::RealNow();
  if (!Time::Reached(now, nextInlineLayoutUpdate)) return;
  nextInlineLayoutUpdate = now + kLayoutPeriod;

  if (engine::Screen::Size() != lastInlineScreen || engine::Screen::SafeArea() != lastInlineSafeArea) {
    lastInlineScreen = engine::Screen::Size();
    lastInlineSafeArea = engine::Screen::SafeArea();
    UpdateMrecBannerAvoidance();
  }
  for (const State& state : states) {
    // Standard rectangles are repositioned on each tick, not only after a screen change, because
    // the slot itself may have moved.
    if (!state.Is(AdPlacementFormat::MREC)) continue;
    if (state.Current.Standard) state.Current.Standard->RefreshPosition();
    if (state.Retained.Standard) state.Retained.Standard->RefreshPosition();
  }
}

int HybridAdRuntime::BannerInsetPixels() const {
  int height = 0;
  for (const State& state : states) {
    if (!state.Is(AdPlacementFormat::Banner) || !state.PersistentShow) continue;
    // During a refresh the old and the new banner both count, and the taller one decides.
    height = std::max({height, state.Current.BannerHeightPixels(), state.Retained.BannerHeightPixels()});
  }
  // 160 dpi is the baseline: at 320 dpi 8 points become 16 pixels, so a 100-pixel banner gives
  // 116. At low densities the margin stays at 8 pixels, and without a banner it is returned alone.
  const int margin = static_cast<int>(std::ceil(engine::Screen::Dpi() / 160 * kBannerMarginPoints));
  return height + std::max(kBannerMarginPoints, margin);
}

void HybridAdRuntime::UpdateMrecBannerAvoidance() {
  const int inset = BannerInsetPixels();
  for (const State& state : states) {
    if (!state.Is(AdPlacementFormat::MREC)) continue;
    state.Current.SetBannerInset(inset);
    state.Retained.SetBannerInset(inset);
  }
}

std::optional<engine::Rect> HybridAdRuntime::TryGetMRECScreenRect() const {
  for (const State& state : states) {
    if (!state.Is(AdPlacementFormat::MREC) || !state.PersistentShow) continue;
    // While a refresh runs, the retained creative is the one on screen. The first placement that
    // reports a rectangle decides: an empty one gives no result rather than a look at the next.
    if (const auto rect = (state.Refreshing ? state.Retained : state.Current).ScreenRect()) {
      return rect->width > 0 && rect->height > 0 ? rect : std::nullopt;
    }
  }
  return std::nullopt;
}

// --- Refreshing ---

void HybridAdRuntime::RefreshInlinePolicy() {
  const bool preferNative = GameConfig::Get().UseBannerNative;
  const bool changed = std::exchange(preferNativeBanner, preferNative) != preferNative;
  for (State& state : states) {
    // A changed preference alters which candidate comes first, so banners that can refresh do so
    // without waiting for their period; the rest just get their timer set anew.
    changed&& state.Is(AdPlacementFormat::Banner) ? RefreshInlineNow(state.Config.key) : ScheduleInlineRefresh(state);
  }
}

void HybridAdRuntime::RefreshInlineNow(std::string_view key) {
  State* state = TryGetInline(key);
  if (state && state->CanRefresh()) RefreshInlineAfter(*state, 0);
}

void HybridAdRuntime::ScheduleInlineRefresh(State& state) {
  // Cancelled first, so a period of zero or less turns refreshing off, as it does for formats that
  // have none.
  state.RefreshTimer.Cancel();
  const int period = state.Is(AdPlacementFormat::Banner) ? GameConfig::Get().BannerRefreshTime
                     : state.Is(AdPlacementFormat::MREC) ? state.Config.refreshTimeSeconds
                                                         : 0;
  if (period > 0 && state.CanRefresh()) RefreshInlineAfter(state, period);
}

void HybridAdRuntime::RefreshInlineAfter(State& state, int seconds) {
  state.RefreshTimer.Start(owner, seconds, [this, &state] {
    if (!state.CanRefresh()) return;
    // Behind a full-screen request the refresh waits another whole period.
    if (IsFullBusy()) return ScheduleInlineRefresh(state);
    // Retained before the walk starts, because TryCandidate destroys whatever is in Current.
    state.Retain();
    StartWaterfall(state, {"refresh_requested", "from_index_0"});
  });
}

void HybridAdRuntime::StartSwapTimeout(State& state) {
  // Nothing postpones this timeout, unlike a candidate's. The captured generation keeps it from
  // ending a later refresh.
  state.SwapTimeout.StartPatiently(
      owner, kSwapTimeout, [] { return false; },
      [this, &state, generation = state.Generation] {
        const bool stillWaiting = state.Generation == generation && state.Refreshing && !state.ShowNotified;
        if (stillWaiting) OnShowFailed(state, "inline_attach_timeout");
      });
}

void HybridAdRuntime::KeepOldCreative(State& state, const std::string& reason) {
  state.RestoreRetained();
  LogFlow(state, {"refresh_failed", reason});
  // The next attempt waits a full period again, so a failing refresh does not loop.
  ScheduleInlineRefresh(state);
}

}  // namespace ZelvoSDK::Ads
