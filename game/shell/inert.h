// Components that a scene may carry and bind, but that have no effect. Ads go through the SDK's AdManager, and muting
// through the top bar.
#pragma once

#include "engine/prelude.h"

// Has no members of its own, so it does no more than hold its place on an object.
class ButtonHideBanner : public Component {};

class ShowInterstitialAd : public Component {
 public:
  // Listing the method lets a scene bind a button to it, though the call does nothing.
  static void Describe(Schema<ShowInterstitialAd>& schema) { schema.Methods(MEMBER(ShowAd)); }

  void ShowAd() {}
};

class MuteSound : public Component {
 public:
  // SpSwap is listed so that a scene can set it, although muteSound does not read it.
  static void Describe(Schema<MuteSound>& schema) { schema.Optional(MEMBER(SpSwap)).Methods(MEMBER(muteSound)); }

  void muteSound() {}

 private:
  List<SpriteRef> SpSwap;
};

// Inherits Describe, and with it the same field and the same bindable method.
class bgMute : public MuteSound {};

/// Holds an ad network's identifiers for the whole run. Nothing reads them, and nothing raises its handlers.
class ChiefMediationHandler : public Component {
 public:
  static void Describe(Schema<ChiefMediationHandler>& schema);

  // Gives the handler that OnCreated stored last; before the first one, the reference is still as
  // it was default-constructed.
  static Ref<ChiefMediationHandler> Instance() { return Shared::Get().instance; }
  static void OutputMessage(std::string message) { Shared::Get().outputMessage = std::move(message); }

  // These six are listed in Describe, so a scene can bind them, but no request goes out and no ad
  // shows.
  void RequestBanner() {}
  void RequestInterstitial() {}
  void RequestNativeExpressAdView() {}
  void RequestRewardBasedVideo() {}
  void ShowInterstitial() {}
  void ShowRewardBasedVideo() {}

  // Unlike the six above, the handlers are not listed in Describe. Each one just writes a log
  // line.
  void HandleAdLoaded() { Received(); }
  void HandleAdOpened() { Received(); }
  void HandleAdClosed() { Received(); }
  void HandleAdLeftApplication() { Received(); }
  void HandleInterstitialLoaded() { Received(); }
  void HandleInterstitialOpened() { Received(); }
  void HandleInterstitialClosed() { Received(); }
  void HandleInterstitialLeftApplication() { Received(); }
  void HandleNativeExpressAdLoaded() { Received(); }
  void HandleNativeExpressAdOpened() { Received(); }
  void HandleNativeExpressAdClosed() { Received(); }
  void HandleNativeExpressAdLeftApplication() { Received(); }
  void HandleRewardBasedVideoLoaded() { Received(); }
  void HandleRewardBasedVideoOpened() { Received(); }
  void HandleRewardBasedVideoStarted() { Received(); }
  void HandleRewardBasedVideoClosed() { Received(); }
  void HandleRewardBasedVideoLeftApplication() { Received(); }

 private:
  struct Shared : RunState<Shared> {
    Ref<ChiefMediationHandler> instance;
    std::string outputMessage;
  };

  void OnCreated() override;
  // A default argument is evaluated at the place of the call, so the name is that of the calling
  // handler: HandleAdLoaded logs "HandleAdLoaded event received". A helper put in between would
  // log its own name instead.
  static void Received(const char* handler = __builtin_FUNCTION()) { Log::Info("{} event received", handler); }

  std::string Android_App_id, Android_Banner_id, Android_Interstitial_id, Android_RewardVideo_id, Android_NativeAd_id;
  float deltaTime = 0;
};
