// The game: reads the command line, opens the window and plays.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <iostream>
#include <random>

#include "app/log_file.h"
#include "app/setup.h"
#include "app/wiring.h"
#include "engine/core/strings.h"
#include "host/window_host.h"

namespace {

constexpr int kFailed = 1, kBadArguments = 2;
constexpr const char* kTitle = "Simmora in the Kitchen";

// The defaults set here stand for whatever the command line leaves out.
struct Arguments {
  std::string dataFolder = app::DefaultDataFolder();
  std::string scene;
  host::WindowOptions window{.title = kTitle, .icon = app::FindIcon()};
  app::GameOptions game{.platform = {.urlLauncher = "xdg-open"}};
};

// Options write straight into `arguments`, some through callbacks that run during cli.parse, after
// this has returned. So `arguments` must stay in place until the parse is over.
void Declare(CLI::App& cli, Arguments& arguments) {
  cli.add_option("--data-dir", arguments.dataFolder, "Where progress and the log are kept")->option_text("DIR");
  cli.add_option("--scene", arguments.scene, "Open this scene instead of the first")->option_text("NAME");
  const auto setSize = [&](const std::string& text) {
    const std::optional<engine::Vec2> size = app::ParseSize(text);
    if (!size) throw CLI::ValidationError("--size", app::kSizeRule);
    arguments.window.size = *size;
  };
  cli.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->option_text("WxH");
  cli.add_flag("--fullscreen", arguments.window.fullscreen, "Fill the screen");
  // The IsMember check below runs before this callback and refuses other modes, so at() finds its
  // key.
  const auto setAds = [&](const std::string& mode) { arguments.game.platform.ads = app::AdModes().at(mode); };
  cli.add_option_function<std::string>("--ads", setAds, "Which sample ads fill: rewarded (default), all, flaky, none")
      ->check(CLI::IsMember(app::AdModes()))
      ->option_text("MODE");
  cli.add_option("--promo-server", arguments.game.promoServer, "The host of the promotion feed (none)")
      ->option_text("HOST");
}

// Starts from the folders that FindContent finds, whose exception passes up to main, and adds what
// belongs to this player and this launch.
engine::AppOptions PlayerOptions(const std::string& dataFolder) {
  engine::AppOptions options = app::FindContent();
  options.dataFolder = dataFolder;
  options.syncFiles = true;
  options.awaitBackgroundWork = false;
  options.seed = std::random_device()();
  options.wallClock = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  const std::time_t now = std::time(nullptr);
  // Seconds east of UTC with daylight saving counted, read once at launch: 7200 for UTC+2.
  options.utcOffset = static_cast<int>(std::localtime(&now)->tm_gmtoff);
  options.logSink = app::LogFile(dataFolder);
  return options;
}

// What the terminal says names only what this program has beside it: the tool is not built with the game, nor
// installed with it.
std::string UnknownScene(const std::string& scene) {
  std::vector<std::string> names;
  for (const engine::SceneInfo& known : engine::Scenes::All()) names.push_back(known.name);
  const std::string content = engine::App::Options().contentFolder;
  return fmt::format(
      "There is no scene '{}'; the nearest is '{}'.\n"
      "Each scene is a file of the content folder, named after it: `find {} {} -name '*.yaml'` lists them.\n",
      scene, engine::Nearest(scene, names), app::ShellQuoted(content + "/Boot"), app::ShellQuoted(content + "/Scenes"));
}

std::string NoDisplay() {
  std::string text = "There is no display to open a window on: the game needs a desktop session.\n";
  // An installed game has no build folder, so there the hint with its command is left out.
  if (const std::string build = app::BuildFolder(); !build.empty()) {
    text += fmt::format(
        "Without one, the build's tool plays a recipe and keeps pictures of it: "
        "`cmake --build {0} --target simmora-tool && {1} autoplay pancakes --shots pancakes`\n",
        app::ShellQuoted(build), app::ShellQuoted(build + "/simmora-tool"));
  }
  return text;
}

int Play(const Arguments& arguments) {
  host::WindowHost host(arguments.window, app::MakeRegistry(arguments.game), PlayerOptions(arguments.dataFolder));
  engine::Log::Info("Starting with seed {}", engine::App::Options().seed);
  // A wrong name ends with 2 and a hint. An empty content folder, when no scene was named, throws
  // below instead and ends with 1.
  if (!arguments.scene.empty() && !engine::Scenes::Find(arguments.scene)) {
    std::cerr << UnknownScene(arguments.scene);
    return kBadArguments;
  }
  // The call to front() below needs at least one scene.
  if (engine::Scenes::All().empty()) throw std::runtime_error("The content folder holds no scene");
  if (!host.App().Start(arguments.scene.empty() ? engine::Scenes::All().front().name : arguments.scene)) return kFailed;
  host.Run();
  return 0;
}

}  // namespace

// The exit code is 0 after play or --help, 2 for arguments that cannot be used and 1 for other
// failures.
int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App cli(std::string(kTitle) + ": a cooking game for young children.", "simmora");
  Declare(cli, arguments);
  try {
    cli.parse(argc, argv);
    // Checked after the parse, since --data-dir may give the folder that the environment does not,
    // and --help has by then left through its exception. RequiredError itself adds "is required"
    // to this text.
    if (arguments.dataFolder.empty()) throw CLI::RequiredError("Without a home folder, --data-dir");
    return Play(arguments);
  } catch (const CLI::ParseError& error) {
    // Help arrives as an exception too: exit() prints it and gives 0, while CLI11's various error
    // codes all become 2. This handler must stand before the one for std::exception, from which
    // ParseError derives.
    return cli.exit(error) == 0 ? 0 : kBadArguments;
  } catch (const host::NoDisplay&) {
    std::cerr << NoDisplay();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return kFailed;
}
