// Every decorating tray leaves each of its choices room for a finger, on every screen shape the game takes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "game/kit/choice.h"
#include "tests/support/game_test.h"

namespace {

/// The scenes whose files lay out a choice tray.
std::vector<std::string> TrayScenes() {
  std::vector<std::string> scenes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceFolder() + "/content/Scenes")) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    if (entry.path().extension() == ".yaml" && text.str().find("use: ChoiceTray") != std::string::npos)
      scenes.push_back(entry.path().stem().string());
  }
  std::ranges::sort(scenes);
  return scenes;
}

using TraysTest = test::GameTest;

TEST_F(TraysTest, EveryChoiceKeepsAFingersRoomFromFourThirdsToTwentyOneNinths) {
  constexpr float kLeastSide = 110, kBottomBand = 90, kTopBar = 130;
  const std::vector<std::string> scenes = TrayScenes();
  ASSERT_GT(scenes.size(), 20U);
  Launch();
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1680, 720)}) {
    host->App().SetScreen({.size = size});
    const Vec2 view = engine::Screen::ViewSize();
    int shown = 0;
    for (const std::string& scene : scenes) {
      Scenes::Load(scene);
      Run(2);
      bool any = false;
      for (const engine::InputTarget& target : engine::Input::Targets()) {
        if (!target.object->Get<Choice>()) continue;
        any = true;
        const engine::Rect& hit = target.bounds;
        const std::string where = fmt::format("{} at {}x{}: {}", scene, size.x, size.y, target.object->Path());
        EXPECT_GE(hit.width, kLeastSide) << where;
        EXPECT_GE(hit.height, kLeastSide) << where;
        EXPECT_GE(hit.y, -view.y / 2 + kBottomBand) << where;
        EXPECT_LE(hit.Max().y, view.y / 2 - kTopBar) << where;
      }
      shown += any ? 1 : 0;
    }
    // Some trays come only after a step; most show at once.
    EXPECT_GT(shown, 20);
  }
}

}  // namespace
