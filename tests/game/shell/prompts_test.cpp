// The review prompt and the privacy button.

#include "engine/ui/button.h"
#include "game/shell/review.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using test::Fault;
using test::Faults;
using PrivacyTest = test::ShellWithAdsTest;

// Counts how often the review's request or launch step was reached, including calls that were made
// to fail or to answer late.
int Calls(const std::string& step) { return Faults::Get().Calls("review." + step); }

// VisitMenu stays two seconds, which outlasts the wait before the review: the first test finds no
// request after 0.9 seconds and a launch by 1.4.
class ReviewTest : public test::ShellTest {
 protected:
  void VisitMenu() {
    Go("Selection");
    Run(2);
  }
};

TEST_F(ReviewTest, IsAskedForOnlyAfterARecipeAndNeverAgainOnceLaunched) {
  Begin("Intro");
  // Home is a scene too, but not a recipe, so coming to the menu from it must not lead to a
  // request.
  Go("Home");
  VisitMenu();
  EXPECT_EQ(Calls("request"), 0);

  Go("Pizza1");
  Go("Selection");
  Run(0.9);
  EXPECT_EQ(Calls("request"), 0);
  Run(0.5);
  EXPECT_EQ(Calls("launch"), 1);

  Begin("Intro");
  VisitMenu();
  EXPECT_EQ(Calls("request"), 0);
}

// Fails one step per round. A failed request leaves launch at 0, a failed launch has both at 1,
// and the second visit adds nothing. That the second round reaches a request at all shows that the
// first failure was not carried over.
TEST_F(ReviewTest, AFailureEndsThisRunsAttemptsButNotTheNextOnes) {
  for (const std::string step : {"request", "launch"}) {
    Begin("Pizza1");
    Faults::Get().Inject("review." + step, Fault::Fail("no store"));
    VisitMenu();
    VisitMenu();
    EXPECT_EQ(Calls("request"), 1) << step;
    EXPECT_EQ(Calls("launch"), step == "launch" ? 1 : 0);
    EXPECT_FALSE(SimmoraReview::IsRunning());
  }
}

TEST_F(ReviewTest, WaitsForTheFocusAndNeverOpensOverARecipe) {
  Begin("Pizza1");
  // Without the focus the visit to the menu passes unused. When the focus returns a recipe is
  // open, so the missed request must not be made up for there.
  host->App().SetFocused(false);
  VisitMenu();
  Go("Pizza1");
  host->App().SetFocused(true);
  Run(1);
  EXPECT_EQ(Calls("request"), 0);

  // The answer takes three seconds and the visit lasts two, so it arrives when a recipe is already
  // open. The request counts, but the launch has to be dropped.
  Faults::Get().Inject("review.request", Fault::Late(3));
  VisitMenu();
  Go("Pizza1");
  Run(5);
  EXPECT_EQ(Calls("request"), 1);
  EXPECT_EQ(Calls("launch"), 0);
}

TEST_F(ReviewTest, ThereIsNoPrivacyButtonWhereNoConsentIsNeeded) {
  Begin("Intro");
  Run(2);
  EXPECT_FALSE(Shown("Privacy Choices"));
}

// The fixture has already launched the title and given consent, so this tap reopens the form. The
// button is blocked while the form is up and usable again once it has been answered.
TEST_F(PrivacyTest, TheButtonOpensTheFormOutsideRecipesAndWaitsItsTurn) {
  const auto button = Find<engine::Button>("Privacy Choices");
  Tap("Privacy Choices");
  Run(0.5);
  EXPECT_FALSE(button->interactable);
  Tap("AllowAds");
  Run(5);
  EXPECT_TRUE(button->IsUsable());

  Go("Pizza1");
  EXPECT_FALSE(Shown("Privacy Choices"));
  Go("Selection");
  EXPECT_TRUE(Shown("Privacy Choices") && !button->interactable) << "the review is about to be asked for";

  // An advertisement over the menu holds the review back: two seconds pass without a request, and
  // closing it lets the review go ahead within one more.
  ZelvoSDK::Ads::AdManager::Instance()->ShowInterBreak();
  ASSERT_TRUE(AnAdShows());
  Run(2);
  EXPECT_EQ(Calls("request"), 0);
  CloseAd();
  Run(1);
  EXPECT_EQ(Calls("launch"), 1);

  Faults::Get().Inject("consent.privacy", Fault::Fail("offline"));
  Tap("Privacy Choices");
  Run(0.5);
  EXPECT_EQ(Logged("[Privacy] offline"), 1);
}

}  // namespace
