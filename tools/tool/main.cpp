// simmora-tool: checks the content, draws it and plays it. docs/tool.md describes the commands.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/setup.h"
#include "app/wiring.h"
#include "tools/tool/autoplay.h"
#include "tools/tool/bench.h"
#include "tools/tool/catalogue.h"
#include "tools/tool/check.h"
#include "tools/tool/monkey.h"
#include "tools/tool/pictures.h"

namespace {

// The exit codes besides 0: the first for a command that ran and found faults or threw, the second
// for a command line that could not be understood.
constexpr int kFailed = 1, kBadArguments = 2;

// One set of values for all commands. A command that does not declare an option runs with the
// default here, so `check` plays no part in choosing a size, a seed or ads.
struct Arguments {
  std::string subject, output, content, probe, size = "1280x720", ads = "rewarded", dataFolder, shots;
  uint64_t seed = 1;
  double after = 0, minutes = 10;
  // Taken from the player's own options, but the number in the help text of --clumsy is written by
  // hand and does not follow a change there.
  float clumsy = tool::AutoplayOptions{}.clumsy;
  bool strict = false, log = false, quick = false, copy = false;
};

// Builds a fresh game from the arguments at each call. Both at() and value() throw on text they do
// not know; the checks in AddPlayerOptions and AddSize refuse such text while the command line is
// read.
tool::Game MakeGame(const Arguments& arguments) {
  tool::Game game{app::MakeRegistry({.platform = {.ads = app::AdModes().at(arguments.ads)}}), app::FindContent()};
  if (!arguments.content.empty()) game.options.contentFolder = arguments.content;
  game.options.dataFolder = arguments.dataFolder;
  game.options.seed = arguments.seed;
  game.options.screen.size = app::ParseSize(arguments.size).value();
  // The log goes to standard error, so names and verdicts on standard output stay free of it.
  if (arguments.log) game.options.logSink = [](const engine::LogEntry& entry) { std::cerr << entry.message << '\n'; };
  return game;
}

// Calls `list` while an app is up. The order of the locals matters: the scratch folder fills in
// options.dataFolder before the app reads the options, and as locals go in reverse, the app is
// gone before its folder is removed.
std::vector<std::string> Names(const Arguments& arguments, std::vector<std::string> (*list)()) {
  tool::Game game = MakeGame(arguments);
  const tool::ScratchFolder data(game.options.dataFolder);
  const engine::App app(game.registry, game.options);
  return list();
}

bool Check(const Arguments& arguments) {
  const tool::CheckReport report = tool::Check(MakeGame(arguments));
  for (const auto& warning : report.warnings) std::cout << "warning: " << warning.ToString() << '\n';
  for (const auto& error : report.errors) std::cout << "error: " << error.ToString() << '\n';
  std::cout << fmt::format("{}: {} errors, {} warnings\n", report.summary, report.errors.size(),
                           report.warnings.size());
  // Two warnings and no error pass, but fail with --strict; a single error fails either way.
  return report.errors.empty() && (!arguments.strict || report.warnings.empty());
}

bool List(const Arguments& arguments) {
  for (const std::string& name :
       Names(arguments, arguments.subject == "recipes" ? tool::RecipeIds : tool::SceneNames)) {
    std::cout << name << '\n';
  }
  return true;
}

bool Shot(const Arguments& arguments) {
  const auto faults = tool::ShootScene(MakeGame(arguments), arguments.subject, arguments.after, arguments.output);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty();
}

bool Sheet(const Arguments& arguments) {
  tool::ShootSheet(MakeGame(arguments), arguments.subject, arguments.output);
  return true;
}

/// Beside the program, unless there is a folder for pictures.
std::string FailurePicture(const Arguments& arguments, const std::string& name) {
  const std::filesystem::path build = std::filesystem::path(app::FindContent().bakedFolder).parent_path();
  // The name is made of the run's name and seed only, so a second failure of the same recipe with
  // the same seed gets the same path.
  const std::filesystem::path folder =
      arguments.shots.empty() ? build / "failures" : std::filesystem::path(arguments.shots);
  return folder / fmt::format("{}-failure-{}.png", name, arguments.seed);
}

/// `command` is what replays the run, but for the options that both players have.
bool Report(const Arguments& arguments, const std::string& name, const tool::Verdict& verdict, std::string command) {
  const bool passed = verdict.failure.empty();
  std::cout << fmt::format("{}: {}, {}\n", name, passed ? "ok" : "FAILED", verdict.summary);
  if (!passed) {
    // `command` is a copy, so it can grow here. The folder is named only if one was given, since a
    // scratch folder is not there to replay from.
    if (!arguments.dataFolder.empty()) command += fmt::format(" --data-dir '{}'", arguments.dataFolder);
    std::cout << fmt::format("  in {}: {}\n", verdict.scene, verdict.failure)
              << fmt::format("  replay: simmora-tool {} --seed {} --ads {}\n", command, arguments.seed, arguments.ads);
    if (!verdict.picture.empty()) std::cout << "  picture: " << verdict.picture << '\n';
  }
  // With many recipes in a row, this shows each result as soon as it is known, even when the
  // output goes to a pipe.
  std::cout.flush();
  return passed;
}

bool Autoplay(const Arguments& arguments) {
  // The names come from a running app, so a recipe can only be checked here and not while the
  // command line is read. With --data-dir, this listing already opens an app on that folder.
  std::vector<std::string> recipes = Names(arguments, tool::RecipeIds);
  if (arguments.subject != "all") {
    // An unknown name throws a BadArgument, which passes through the parser up to main and ends in
    // the exit code for bad arguments.
    tool::RequireKnown("recipe", arguments.subject, recipes);
    recipes = {arguments.subject};
  }
  bool passed = true;
  for (const std::string& recipe : recipes) {
    const tool::Verdict verdict = tool::Autoplay(MakeGame(arguments), recipe,
                                                 {.clumsy = arguments.clumsy,
                                                  .copies = arguments.copy,
                                                  .shots = arguments.shots,
                                                  .failurePicture = FailurePicture(arguments, recipe)});
    // Only one of the two may appear, as the parser refuses them together and the replay line
    // would not run. fmt prints a float in the shortest form that reads back as the same value, so
    // the replay gets the same share.
    const std::string manner = arguments.copy ? "--copy" : fmt::format("--clumsy {}", arguments.clumsy);
    // Report is called on the right of &=, which does not short-circuit: after a failure the
    // remaining recipes still run, and one failure is enough to make the whole command fail.
    passed &=
        Report(arguments, recipe, verdict, fmt::format("autoplay {} {} --size {}", recipe, manner, arguments.size));
  }
  return passed;
}

bool Bench(const Arguments& arguments) {
  const tool::BenchLength length{arguments.quick};
  // Without a probe this is the command as a user gives it; with one, only that part is measured.
  if (arguments.probe.empty()) {
    tool::Bench(MakeGame(arguments), length);
  } else {
    tool::BenchProbe(MakeGame(arguments), arguments.probe, length);
  }
  // There is no verdict to give, so only an exception makes this command fail.
  return true;
}

bool Monkey(const Arguments& arguments) {
  const tool::Verdict verdict =
      tool::Monkey(MakeGame(arguments), arguments.minutes, FailurePicture(arguments, "monkey"));
  return Report(arguments, "monkey", verdict, fmt::format("monkey --minutes {}", arguments.minutes));
}

void AddPlayerOptions(CLI::App& command, Arguments& arguments) {
  command.add_option("--seed", arguments.seed, "The same seed gives the same run (1)")->option_text("N");
  command.add_option("--ads", arguments.ads, "rewarded (default), all, flaky or none")
      ->check(CLI::IsMember(app::AdModes()))
      ->option_text("MODE");
  command.add_option("--data-dir", arguments.dataFolder, "Keep the game's data here, not in a fresh folder")
      ->option_text("DIR");
  command.add_flag("--log", arguments.log, "Print the game's log");
}

void AddSize(CLI::App& command, Arguments& arguments) {
  const auto problem = [](const std::string& text) -> std::string {
    // A CLI11 check answers with an empty string for good text and with the message to show for
    // bad text.
    return app::ParseSize(text) ? "" : app::kSizeRule;
  };
  command.add_option("--size", arguments.size, "The screen's size (1280x720)")->check(problem)->option_text("WxH");
}

void AddOutput(CLI::App& command, Arguments& arguments) {
  command.add_option("-o,--output", arguments.output, "The PNG file to write")->required()->option_text("FILE");
}

/// The command that is given runs once all arguments are read, and leaves its verdict in `succeeded`.
void Declare(CLI::App& cli, Arguments& arguments, bool& succeeded) {
  const auto add = [&](const char* name, const char* description, bool (*run)(const Arguments&)) -> CLI::App& {
    // The callback runs during parse, long after `add` has returned, so `run` is captured by
    // value. The arguments and `succeeded` are captured by reference: they belong to main and must
    // outlive the parser's run.
    return *cli.add_subcommand(name, description)->callback([&, run] { succeeded = run(arguments); });
  };
  // Exactly one command has to be given; none at all is a parse error.
  cli.require_subcommand(1);

  CLI::App& check = add("check", "Load all content and report what is wrong or unused", Check);
  check.add_option("--content", arguments.content, "Another copy of content/")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  check.add_flag("--strict", arguments.strict, "Fail on warnings too");

  CLI::App& list = add("list", "Print the recipes or the scenes, one a line", List);
  list.add_option("what", arguments.subject)->required()->check(CLI::IsMember({"recipes", "scenes"}));

  CLI::App& shot = add("shot", "Draw a scene", Shot);
  shot.add_option("scene", arguments.subject)->required();
  AddOutput(shot, arguments);
  AddSize(shot, arguments);
  shot.add_option("--after", arguments.after, "Let it run this long first")
      ->check(CLI::Range(0.0, 3600.0))
      ->option_text("SECONDS");

  CLI::App& sheet = add("sheet", "Draw every sprite of a sheet, labelled", Sheet);
  sheet.add_option("sheet", arguments.subject)->required();
  AddOutput(sheet, arguments);

  CLI::App& autoplay = add("autoplay", "Have a small child play a recipe, or all", Autoplay);
  autoplay.add_option("recipe", arguments.subject)->required();
  AddPlayerOptions(autoplay, arguments);
  AddSize(autoplay, arguments);
  autoplay.add_option("--clumsy", arguments.clumsy, "The share of gestures that are random (0.3)")
      ->check(CLI::Range(0.0, 1.0))
      ->option_text("SHARE");
  // get_option throws if the option does not exist yet, so --clumsy has to be declared before this
  // flag.
  autoplay
      .add_flag("--copy", arguments.copy,
                "Copy only what each cue shows, never clumsily, and fail a step that needs more than three copies "
                "(or more taps than a cue counts)")
      ->excludes(autoplay.get_option("--clumsy"));
  autoplay.add_option("--shots", arguments.shots, "Save pictures of each scene, and an overview")->option_text("DIR");

  CLI::App& monkey = add("monkey", "Do anything anywhere, and see that the game can still be played", Monkey);
  AddPlayerOptions(monkey, arguments);
  monkey.add_option("--minutes", arguments.minutes, "How long, in game time (10)")
      ->check(CLI::PositiveNumber)
      ->option_text("GAME_MINUTES");

  CLI::App& bench = add("bench", "Measure speed and memory, each beside a bare SDL program's", Bench);
  bench.add_flag("--quick", arguments.quick, "Measure briefly, only to see that each measurement works");
  // An empty group keeps the option out of the help text, though it still works.
  bench.add_option("--probe", arguments.probe, "The part that runs in a process of its own")->group("");
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  // Stays false when a command throws before its result is stored, so the last return then gives
  // the failure code.
  bool succeeded = false;
  CLI::App cli("Checks, draws and plays the content of Simmora in the Kitchen.", "simmora-tool");
  Declare(cli, arguments, succeeded);
  try {
    // Reads the arguments and also runs the chosen command, so the handlers below catch what
    // either of them throws. The general handler has to come last, because the other two types
    // derive from std::exception.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws to leave after printing help. exit() prints the text and returns 0 for
    // that, and the parser's own codes for real errors are all turned into one.
    return cli.exit(error) == 0 ? 0 : kBadArguments;
  } catch (const tool::BadArgument& error) {
    std::cerr << error.what() << '\n';
    return kBadArguments;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return succeeded ? 0 : kFailed;
}
