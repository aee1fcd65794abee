// The fixture for tests of the game's components and scenes: all layers, wired as the game wires them.
#pragma once

#include "app/wiring.h"
#include "tests/support/test_app.h"

namespace test {

class GameTest : public AppTest {
 protected:
  explicit GameTest(const app::GameOptions& game = {}) { registry = app::MakeRegistry(game); }

  /// False when the object is still not shown after `limitSeconds`.
  bool WaitUntilShown(std::string_view name, double limitSeconds = 10) {
    return host->RunUntil([&] { return Shown(name); }, limitSeconds);
  }
};

}  // namespace test
