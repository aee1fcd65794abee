/*
 * Ties objects in a scene to AdManager: one lends its rectangle to an inline placement, the other
 * is a panel that goes away after an interstitial. The slot registers before it loads or shows,
 * compares its place on each late frame to have the ad follow, and unregisters when disabled. The
 * panel listens for closed ads from its first frame and runs its shrinking as a routine that Show
 * and disabling both stop.
 */
#include "sdk/ads/scene_components.h"

#include "engine/scene/screen.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/inline_ad_geometry.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {

void NativeAdSlot::Describe(Schema<NativeAdSlot>& schema) {
  schema
      .Optional(MEMBER(placementKey), MEMBER(analyticsPosition), MEMBER(loadOnEnable), MEMBER(showOnEnable),
                MEMBER(hideOnDisable), MEMBER(followRectChanges))
      .Methods(MEMBER(Register), MEMBER(Load), MEMBER(Show), MEMBER(Hide));
}

void NativeAdSlot::OnEnabled() {
  Register();
  if (loadOnEnable) Load();
  if (showOnEnable) Show();
}

void NativeAdSlot::OnLateFrame() {
  if (!followRectChanges || !registered || !NotePlace()) return;
  if (const auto ads = AdManager::TryGetExisting()) ads->RefreshNativeSlot(placementKey);
}

void NativeAdSlot::OnDisabled() {
  // A slot that never registered, or has already unregistered, has nothing to take back.
  if (!std::exchange(registered, false)) return;
  if (const auto ads = AdManager::TryGetExisting()) ads->UnregisterNativeSlot(placementKey, Owner(), hideOnDisable);
}

void NativeAdSlot::Register() {
  if (registered || Core::IsBlank(placementKey)) return;
  const auto ads = AdManager::Instance();
  // `registered` stays false here, so the Register call in Show can try again.
  if (!ads) return;
  ads->RegisterNativeSlot(placementKey, Owner());
  // Records the starting place, so that the next late frame does not take it for a move.
  NotePlace();
  registered = true;
}

void NativeAdSlot::Load() {
  if (const auto ads = AdManager::Instance()) ads->Load(placementKey);
}

void NativeAdSlot::Show() {
  Register();
  if (const auto ads = AdManager::Instance()) ads->ShowNative(placementKey, Owner(), analyticsPosition);
}

void NativeAdSlot::Hide() {
  if (const auto ads = AdManager::TryGetExisting()) ads->Hide(placementKey);
}

engine::Rect NativeAdSlot::GetPhysicalScreenRect() const {
  return InlineAdGeometry::Rounded(InlineAdGeometry::ToScreenRect(Owner()));
}

bool NativeAdSlot::NotePlace() {
  const engine::Rect rect = GetPhysicalScreenRect();
  const bool landscape = engine::Screen::IsLandscape();
  // Both exchanges run before the results are joined. Inside one `||`, a move would skip the
  // orientation and report the turn again a frame later.
  const bool moved = std::exchange(lastScreenRect, rect) != rect;
  const bool turned = std::exchange(wasLandscape, landscape) != landscape;
  return moved || turned;
}

void PanelInterClose::Describe(Schema<PanelInterClose>& schema) {
  schema.Optional(MEMBER(panelContent)).Methods(MEMBER(Show));
}

void PanelInterClose::OnFirstFrame() {
  if (!panelContent) return SetEnabled(false);
  panelContent->SetActive(false);
  const auto ads = AdManager::Instance();
  if (!ads) return;
  ads->OnAdClosed.Listen(*this, [this](AdUnitConfig::AdType type) {
    if (type != AdUnitConfig::AdType::Interstitial || !panelContent || !IsRunning()) return;
    // Two interstitials closed in quick succession would otherwise leave two routines scaling the
    // same panel.
    animation.Stop();
    animation = StartRoutine(ShrinkAway());
  });
}

void PanelInterClose::Show() {
  animation.Stop();
  if (!panelContent) return;
  // An earlier ShrinkAway leaves the panel tiny, so the full size is restored before it appears.
  panelContent->SetLocalScale(1);
  panelContent->SetActive(true);
}

Routine PanelInterClose::ShrinkAway() {
  constexpr double kWaitSeconds = 2, kShrinkSeconds = 0.3;
  co_await RealSeconds{kWaitSeconds};
  const double start = Time::RealNow();
  // The panel may disappear during any wait, so it is checked again after each one.
  while (panelContent && !Time::Reached(Time::RealNow(), start + kShrinkSeconds)) {
    const auto share = static_cast<float>((Time::RealNow() - start) / kShrinkSeconds);
    // Starts slowly and speeds up: after 0.15 s the share is 0.5 and the scale 0.75, after 0.27 s
    // it is 0.19.
    panelContent->SetLocalScale(1 - share * share);
    co_await NextFrame{};
  }
  if (panelContent) panelContent->SetActive(false);
}

}  // namespace ZelvoSDK::Ads
