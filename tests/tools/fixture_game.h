// The game's code and art with a content folder of a test's own: a menu, and a recipe "toast" with its card.
#pragma once

#include <filesystem>

#include "app/wiring.h"
#include "tests/support/folders.h"
#include "tools/tool/game.h"

namespace test {

class FixtureGame {
 public:
  FixtureGame() {
    for (const char* shared : {"Art", "Sounds", "Templates", "Settings"}) {
      std::filesystem::create_directory_symlink(SourceFolder() + "/content/" + shared, content.Path(shared));
    }
    Write("Boot/Selection", R"(
- {name: toast, tag: Card, size: 200, LoadScene: {}, Button: {OnClick: self.Load(Toast1)}}
)");
  }

  void Write(const std::string& scene, const std::string& yaml) { game.options.contentOverrides[scene + ".yaml"] = yaml; }

  TempFolder content;
  tool::Game game{app::MakeRegistry(),
                  {.contentFolder = content.Path(), .bakedFolder = BuildFolder() + "/baked",
                   .contentOverrides = {{"Settings/SceneOrder.yaml", ""}}}};
};

}  // namespace test
