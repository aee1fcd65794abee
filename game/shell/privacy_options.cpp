/*
 * Bootstrap builds one canvas that outlives scene changes, with a button that starts out hidden.
 * From then on OnFrame polls the ad manager and the active scene, and decides afresh whether the
 * button shows and whether it can be pressed. A press opens the form, and an error from it is only
 * logged.
 */
#include "game/shell/privacy_options.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/review.h"
#include "game/shell/scene_names.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/consent_controller.h"

using ZelvoSDK::Ads::AdManager;

namespace {

/// The banner spans the bottom of the screen, and would hide the button from exactly those who have consented.
constexpr float kBannerBand = 90;

void OpenPrivacyForm() {
  AdManager::Instance()->ShowPrivacyOptions([](const std::string& error) {
    if (!error.empty()) Log::Warning("[Privacy] {}", error);
  });
}

// True during an ad, a privacy or consent form, or a review request. The button then stays visible
// but cannot be pressed, so that two such flows do not overlap.
bool IsBusy(const AdManager& ads) {
  return ads.IsFullScreenAdBusy() || ads.IsPrivacyFlowActive() || SimmoraReview::IsRunning() ||
         ZelvoSDK::Ads::GoogleMobileAdsConsentController::Instance()->IsConsentFlowInProgress();
}

}  // namespace

void SimmoraPrivacyOptions::Bootstrap() {
  const ObjectRef root = Object::Create("Simmora Privacy Choices");
  root->KeepAcrossScenes();
  root->Add<engine::Canvas>()->sortingOrder = 30000;
  root->Add<engine::CanvasScaler>()->Configure(engine::ScaleMode::Match, engine::kStageSize, 0.5F);
  root->Add<SimmoraPrivacyOptions>()->CreateButton();
}

void SimmoraPrivacyOptions::CreateButton() {
  const ObjectRef area = Object::Create("Safe Area", Owner());
  // Fitted from OnFrame, once there is an ad layer to ask.
  safeArea = area->Add<engine::SafeArea>([](engine::SafeArea& fitter) { fitter.SetEnabled(false); });

  const ObjectRef face = Object::Create("Privacy Choices", area);
  face->SetTag("Leave");
  face->SetActive(false);
  face->SetAnchors({0, 0}, {0, 0});
  face->SetPivot({0, 0});
  // Measured from the bottom left corner: 12 units in, and 12 + 90 = 102 up, clear of the banner.
  face->SetAnchoredPosition({12, 12 + kBannerBand});
  face->SetSize({180, 44});
  face->Add<engine::Image>()->color = {0.12F, 0.12F, 0.12F, 0.85F};
  button = face->Add<engine::Button>();
  button->OnClick.Listen(*this, OpenPrivacyForm);

  const ObjectRef label = Object::Create("Label", face);
  label->Stretch();
  const auto text = label->Add<engine::Text>();
  text->text = "Privacy choices";
  text->font = engine::FontFace::Body;
  text->size = 19;
}

void SimmoraPrivacyOptions::OnFrame() {
  // Until a manager exists, the button keeps the hidden state that CreateButton gave it.
  const Ref<AdManager> ads = AdManager::TryGetExisting();
  if (!ads) return;
  const std::string& scene = Scenes::Active().name;
  const bool inShell = scene == kIntroScene || scene == kHomeScene || scene == kSelectionScene;
  // Hides the face and not the root, which carries this component.
  button->Owner()->SetActive(inShell && ads->IsPrivacyOptionsRequired());
  button->interactable = !IsBusy(*ads);
  safeArea->Fit();
}
