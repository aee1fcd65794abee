// The content check on the real content with one file changed: it must find what the game would then fail on.

#include <gmock/gmock.h>

#include "app/setup.h"
#include "app/wiring.h"
#include "tests/support/folders.h"
#include "tools/tool/check.h"

namespace {

using testing::ElementsAre;

// Each call sets up a game of its own, so one case's override never reaches the next. The errors
// come back in the order that the check reports them, each as "file:line: cause".
std::vector<std::string> Errors(const std::string& file, const std::string& text) {
  tool::Game game{app::MakeRegistry({}), app::FindContent()};
  game.options.bakedFolder = test::BuildFolder() + "/baked";
  game.options.contentOverrides[file] = text;
  std::vector<std::string> errors;
  for (const engine::ContentError& error : tool::Check(game).errors) errors.push_back(error.ToString());
  return errors;
}

TEST(CheckTest, SettingsAreCheckedAsTheGameReadsThem) {
  const std::string tracking = "Settings/TrackingConfig.yaml";
  const std::string noKey = "no 'appsFlyerDevKey', so attribution never starts";
  EXPECT_THAT(Errors(tracking, "# nothing"), ElementsAre(tracking + ":1: " + noKey));
  EXPECT_THAT(Errors(tracking, "appsFlyerDevKey: ' '"), ElementsAre(tracking + ":1: " + noKey));
  EXPECT_THAT(Errors(tracking, ""), ElementsAre(tracking + ":0: there is no such file, so " + noKey));
  EXPECT_THAT(Errors(tracking, "appsFlyerDevKey: key"), ElementsAre());
}

TEST(CheckTest, AnErrorThatTheGameLogsKeepsItsPlace) {
  EXPECT_THAT(Errors("Settings/SceneOrder.yaml", "- Loading\n- Intro\n- Selecton\n"),
              ElementsAre("Settings/SceneOrder.yaml:3: unknown scene 'Selecton'; did you mean 'Selection'?"));
}

}  // namespace
