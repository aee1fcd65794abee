/*
 * Drives the start of the ads from consent to initialised network, with faults injected into named
 * platform operations. A test launches the app, starts a GoogleAdmobMediation and compares the
 * collected outcomes with the number and times of the platform calls. Consent comes first:
 * ads.initialize is not called while permission is missing. The consent controller is shared by
 * the mediation and by direct callers, so one run of its attempts answers them both. Faults must
 * be set before Launch.
 */
#include "platform/ad_network.h"
#include "platform/local/local_consent.h"
#include "sdk/ads/consent_controller.h"
#include "sdk/ads/mediation.h"
#include "tests/sdk/services_fixture.h"

namespace test {
namespace {

using ConsentController = ZelvoSDK::Ads::GoogleMobileAdsConsentController;
using platform::local::AdMode;
using platform::local::LocalConsent;
using ZelvoSDK::Ads::GoogleAdmobMediation;

class AdStartUp : public ServicesTest {
 protected:
  explicit AdStartUp(AdMode ads = AdMode::Rewarded) : ServicesTest(ads) {
    // Attribution would ask for consent too.
    faults["attribution.initialize"] = Fault::Throw("off");
  }

  // The listeners are attached before Init because Init can finish inside the call. Calling this
  // again destroys the previous mediation but keeps the outcomes, so a test can read two starts in
  // one list.
  void StartMediation(GoogleAdmobMediation::Hook hook = {}) {
    mediation = std::make_unique<GoogleAdmobMediation>();
    mediation->onInitDone.Listen(*mediation, [this] { outcomes.emplace_back("done"); });
    mediation->onInitFailed.Listen(*mediation, [this](const std::string& reason) { outcomes.push_back(reason); });
    mediation->Init(std::move(hook));
  }

  // Turns a completion into an entry of outcomes, with "ok" for no error, so that its place among
  // the other results can be checked.
  platform::Completion Note() {
    return [this](const platform::Failure& error) { outcomes.push_back(error.value_or("ok")); };
  }

  std::unique_ptr<GoogleAdmobMediation> mediation;
  std::vector<std::string> outcomes;
};

TEST_F(AdStartUp, ConfiguresRequestsInitialisesAndIsInstantTheSecondTime) {
  // The ids are trimmed, and blanks and repeats are dropped. They are added to the b that is
  // already configured, not put in its place, which gives b, a, c.
  SetSettings("AdConfigList", "{tagForUnderAgeOfConsent: true, testDeviceIds: [' a ', a, ' ', b, c]}");
  Launch();
  auto& network = platform::Client<platform::AdNetwork>();
  network.SetRequestConfiguration({.testDeviceIds = {"b"}});
  StartMediation();
  Step(10);
  EXPECT_THAT(network.RequestConfiguration().testDeviceIds, ElementsAre("b", "a", "c"));
  EXPECT_EQ(network.RequestConfiguration().underAgeOfConsent, platform::AdRequestConfiguration::Tag::True);
  EXPECT_TRUE(dynamic_cast<LocalConsent&>(platform::Client<platform::Consent>()).LastRequest().underAgeOfConsent);

  // No step follows, so the second start has to report done within the call, and without a second
  // consent update.
  StartMediation();
  EXPECT_THAT(outcomes, ElementsAre("done", "done"));
  EXPECT_EQ(Calls("consent.update"), 1);
}

TEST_F(AdStartUp, InitialisationHasThreeAttemptsOnRealTimeAndOneOutcome) {
  // Failures are followed by waits of 2 and then 4 seconds, hence attempts at 0, 2 and 6. An
  // attempt without an answer is given up after 30 seconds, so the next ones start at 30 + 2 = 32
  // and 62 + 4 = 66. Replies that are 33 seconds late arrive at 33, 65 and 99, each after its own
  // attempt has ended, and must not count as success.
  const std::tuple<Fault, std::vector<int>, std::string> cases[] = {
      {Fault::Fail(""), {0, 2, 6}, "null_initialization_status"},
      {Fault::Throw("broken"), {0, 2, 6}, "broken"},
      {Fault::Late(33), {0, 32, 66}, "initialization_timeout"},
      {Fault::Silence().Times(1), {0, 32}, "done"},
  };
  for (const auto& [fault, attempts, outcome] : cases) {
    faults["ads.initialize"] = fault;
    outcomes.clear();
    Launch();
    // With game time stopped, the waits and timeouts can only pass on real time.
    Time::SetScale(0);
    StartMediation();
    EXPECT_EQ(CallTimes("ads.initialize", 110), attempts) << outcome;
    EXPECT_THAT(outcomes, ElementsAre(outcome));
  }
}

TEST_F(AdStartUp, AHookDecidesWhenToInitialiseAndADroppedStartUpIsSilent) {
  Launch();
  // An exception from the hook becomes the reason of the failure and does not escape from the
  // start-up.
  StartMediation([](auto) { throw std::runtime_error("bad hook"); });
  Step(10);
  std::function<void()> proceed;
  StartMediation([&](auto continuation) { proceed = continuation; });
  Step(10);
  EXPECT_EQ(Calls("ads.initialize"), 0);
  proceed();
  EXPECT_EQ(Calls("ads.initialize"), 1);
  // The mediation goes away with its initialisation begun. The 31 seconds outlast the 30 second
  // timeout, so a late report of either kind would show up in outcomes.
  mediation.reset();
  Run(31);
  EXPECT_THAT(outcomes, ElementsAre("bad hook"));
}

TEST_F(AdStartUp, ConsentHasThreeAttemptsWhichEveryoneWhoAsksShares) {
  for (const Fault& fault : {Fault::Fail("offline"), Fault::Throw("offline")}) {
    faults["consent.update"] = fault;
    outcomes.clear();
    Launch();
    StartMediation();
    ConsentController::Instance()->GatherConsent(Note(), [] { ADD_FAILURE() << "Ads are not allowed."; });
    // CallTimes finds the two retries, as the first update goes out before it starts to count. The
    // second caller joins the running attempts and adds none, yet both receive the error.
    EXPECT_EQ(CallTimes("consent.update", 20).size(), 2U);
    EXPECT_THAT(outcomes, ElementsAre("offline", "offline"));
    EXPECT_FALSE(ConsentController::Instance()->IsConsentFlowInProgress());
    EXPECT_EQ(Calls("ads.initialize"), 0);
  }
  EXPECT_EQ(Logged("[AdsStartup] UMP attempt 2 failed: offline. Retrying in 4s."), 2);
}

// Uses a mode in which the local platform puts up a consent form that has to be answered.
class RequiredConsent : public AdStartUp {
 protected:
  RequiredConsent() : AdStartUp(AdMode::All) {}
};

TEST_F(RequiredConsent, TheFormHoldsAdsBackUntilItIsAnsweredOnce) {
  Launch();
  StartMediation();
  // Forty seconds are longer than the timeout of an initialisation attempt, and the open form must
  // still hold everything back.
  Run(40);
  Open("- {name: Behind, anchor: fill, Button: {OnClick: [Behind.Hide]}}");
  // The tap lands outside the form, on a button that fills the screen behind it. Behind would hide
  // itself if the form let the tap through.
  host->Tap({-600, 300});
  EXPECT_TRUE(Shown("Behind"));
  EXPECT_EQ(Calls("ads.initialize"), 0);
  Tap("AllowAds");
  Step(10);
  EXPECT_FALSE(Object::Find("ConsentForm"));

  // The answer is kept across launches, so this start gets to done with no tap.
  Launch();
  StartMediation();
  Step(10);
  EXPECT_THAT(outcomes, ElementsAre("done", "done"));
}

TEST_F(RequiredConsent, ARefusalIsNotRetriedAndThePrivacyOptionsCanUndoIt) {
  Launch();
  StartMediation();
  Step(10);
  Tap("DeclineAds");
  // Ten seconds would be enough for both retries, so a single update shows that a refusal is final
  // for this start. Only a failed update is tried again.
  Run(10);
  EXPECT_EQ(Calls("consent.update"), 1);

  const Ref<ConsentController> consent = ConsentController::Instance();
  EXPECT_TRUE(consent->PrivacyOptionsRequired());
  consent->ShowPrivacyOptionsForm(Note());
  Step(10);
  // Opening the options form changes nothing by itself; permission comes with the tap on it.
  EXPECT_FALSE(consent->CanRequestAds());
  Tap("AllowAds");
  EXPECT_TRUE(consent->CanRequestAds());
  EXPECT_THAT(outcomes, ElementsAre("UMP completed but ads are not currently permitted.", "ok"));
}

TEST_F(RequiredConsent, AnUpdateErrorIsPassedOnButDoesNotStopAdsThatAreAllowed) {
  faults["consent.update"] = Fault::Fail("offline");
  Open("- {name: Popup}\n- {name: Consent, GoogleMobileAdsConsentController: {_errorPopup: Popup}}");
  EXPECT_FALSE(Shown("Popup"));
  // Stores an earlier consent before anything asks. The caller is then allowed at once, ahead of
  // the error, and the failed update is not retried.
  LocalConsent::Remember(true);
  ConsentController::Instance()->GatherConsent(Note(), [this] { outcomes.emplace_back("allowed"); });
  StartMediation();
  Run(10);
  EXPECT_THAT(outcomes, ElementsAre("allowed", "offline", "done"));
  EXPECT_EQ(Calls("consent.update"), 1);
  EXPECT_TRUE(Shown("Popup"));
}

}  // namespace
}  // namespace test
