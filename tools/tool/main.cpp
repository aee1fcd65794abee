// simmora-tool: checks the content, draws it and plays it. docs/tool.md describes the commands.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/setup.h"
#include "app/wiring.h"
#include "tools/tool/catalogue.h"
#include "tools/tool/check.h"
#include "tools/tool/pictures.h"

namespace {

constexpr int kFailed = 1, kBadArguments = 2;

struct Arguments {
  std::string subject, output, content, size = "1280x720", ads = "rewarded", dataFolder;
  uint64_t seed = 1;
  double after = 0;
  bool strict = false;
};

tool::Game MakeGame(const Arguments& arguments) {
  tool::Game game{app::MakeRegistry({.platform = {.ads = app::AdModes().at(arguments.ads)}}), app::FindContent()};
  if (!arguments.content.empty()) game.options.contentFolder = arguments.content;
  game.options.dataFolder = arguments.dataFolder;
  game.options.seed = arguments.seed;
  game.options.screen.size = app::ParseSize(arguments.size).value();
  return game;
}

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

void AddSize(CLI::App& command, Arguments& arguments) {
  const auto problem = [](const std::string& text) -> std::string {
    return app::ParseSize(text) ? "" : "expected WxH, each from 64 to 8192";
  };
  command.add_option("--size", arguments.size, "The screen's size (1280x720)")->check(problem)->option_text("WxH");
}

void AddOutput(CLI::App& command, Arguments& arguments) {
  command.add_option("-o,--output", arguments.output, "The PNG file to write")->required()->option_text("FILE");
}

/// The command that is given runs once all arguments are read, and leaves its verdict in `succeeded`.
void Declare(CLI::App& cli, Arguments& arguments, bool& succeeded) {
  const auto add = [&](const char* name, const char* description, bool (*run)(const Arguments&)) -> CLI::App& {
    return *cli.add_subcommand(name, description)->callback([&, run] { succeeded = run(arguments); });
  };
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
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  bool succeeded = false;
  CLI::App cli("Checks, draws and plays the content of Simmora in the Kitchen.", "simmora-tool");
  Declare(cli, arguments, succeeded);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error) == 0 ? 0 : kBadArguments;
  } catch (const tool::BadArgument& error) {
    std::cerr << error.what() << '\n';
    return kBadArguments;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return succeeded ? 0 : kFailed;
}
