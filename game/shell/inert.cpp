/*
 * Registers the handler's fields and its empty methods, and at creation keeps its object across
 * scenes.
 */
#include "game/shell/inert.h"

void ChiefMediationHandler::Describe(Schema<ChiefMediationHandler>& schema) {
  schema
      .Optional(MEMBER(Android_App_id), MEMBER(Android_Banner_id), MEMBER(Android_Interstitial_id),
                MEMBER(Android_RewardVideo_id), MEMBER(Android_NativeAd_id), MEMBER(deltaTime))
      .Methods(MEMBER(RequestBanner), MEMBER(RequestInterstitial), MEMBER(RequestNativeExpressAdView),
               MEMBER(RequestRewardBasedVideo), MEMBER(ShowInterstitial), MEMBER(ShowRewardBasedVideo));
}

void ChiefMediationHandler::OnCreated() {
  // A handler created later takes this place; nothing here removes the earlier one.
  Shared::Get().instance = this;
  Owner()->KeepAcrossScenes();
}
