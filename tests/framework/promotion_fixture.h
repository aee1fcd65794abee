// The framework with a promotion server on loopback, which has two pictures: /wide.png and /square.png.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/pictures.h"
#include "engine/ui/image.h"
#include "framework/common/promotion.h"
#include "framework/register.h"
#include "platform/clients.h"
#include "platform/local/local_device.h"
#include "platform/local/local_platform.h"
#include "platform/local/local_url_opener.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_app.h"

namespace test {

// Connects three things for a test: the running app, the server it talks to, and the device and
// link opener whose state the test sets or reads.
class PromotionTest : public AppTest {
 protected:
  // The sizes differ so that a test can tell from a sprite's size which picture it got.
  static constexpr Vec2 kWide{30, 25}, kSquare{8, 8};

  PromotionTest() {
    platform::local::RegisterLocalPlatform(registry);
    Kestrova::RegisterFramework(registry);
    Kestrova::Common::UsePromotionServer(registry, server.Host());
  }

  void SetUp() override { Restart(); }
  // The clients go in after Launch so that they belong to the new run. Both pointers are replaced,
  // so pointers copied earlier and packages set on the old device no longer count.
  void Restart() {
    Launch();
    device = &platform::Install<platform::Device, platform::local::LocalDevice>();
    opener = &platform::Install<platform::UrlOpener, platform::local::LocalUrlOpener>();
    server.Serve("/wide.png", Png(kWide));
    server.Serve("/square.png", Png(kSquare));
  }

  // Fills four bytes per pixel with 200, so 30 by 25 pixels take 3000 bytes. It encodes through
  // the engine and is therefore called only after a launch.
  static std::string Png(Vec2 size) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    return engine::PictureDevice::Get().EncodePng({width, height, std::vector<uint8_t>(width * height * 4, 200)});
  }

  using Elements = std::map<std::string, std::string>;
  /// A <banner> of `elements`, with `changes` made to them; the value "-" leaves one out.
  static std::string Banner(const Elements& elements, Elements changes) {
    // Insert leaves existing keys alone, so the values in changes win over the defaults. Texts go
    // in unescaped, which lets a test send bare ampersands.
    changes.insert(elements.begin(), elements.end());
    std::string xml;
    for (const auto& [name, text] : changes) {
      if (text != "-") xml += fmt::format("<{0}>{1}</{0}>", name, text);
    }
    return "<banner>" + xml + "</banner>";
  }

  [[nodiscard]] bool Await(const std::function<bool()>& done) { return StepUntil(*host, done); }
  [[nodiscard]] bool AwaitShown(std::string_view name) {
    return Await([&] { return Shown(name); });
  }
  // Counts from the server's whole record, so to wait for a further request pass a count above the
  // number already made.
  [[nodiscard]] bool AwaitRequest(std::string_view prefix, size_t count = 1) {
    return Await([&] { return server.Requests(prefix).size() >= count; });
  }

  // Belongs to the fixture and not to the app, so its address stays the same across Restart.
  LoopbackServer server;
  platform::local::LocalDevice* device = nullptr;
  platform::local::LocalUrlOpener* opener = nullptr;
};

}  // namespace test
