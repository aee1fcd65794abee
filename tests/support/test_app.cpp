/*
 * Runs the engine on a headless host for each test and collects what it logs through a sink. The
 * constructor fills the registry and options, Launch builds a new host from them, and TearDown
 * closes the host and then judges the log, passing over what ExpectLog has excused.
 */
#include "tests/support/test_app.h"

#include <algorithm>

#include "engine/content/library.h"

namespace test {
namespace {

bool Contains(const engine::LogEntry& entry, std::string_view text) { return entry.message.find(text) != text.npos; }

// Tries the path from this object first, then from each child in turn, so of several matches the
// first in depth-first order is returned.
ObjectRef FindUnder(const Object& object, std::string_view path) {
  if (ObjectRef found = object.FindChild(path)) return found;
  for (const auto& child : object.ChildNodes()) {
    if (ObjectRef found = FindUnder(*child, path)) return found;
  }
  return {};
}

}  // namespace

AppTest::AppTest() {
  engine::RegisterEngine(registry);
  options.contentFolder = SourceFolder() + "/content";
  options.bakedFolder = BuildFolder() + "/baked";
  options.dataFolder = data.Path();
  options.logSink = [this](const engine::LogEntry& entry) { log.push_back(entry); };
}

void AppTest::TearDown() {
  // Quitting first means that entries logged during shutdown are judged too.
  Quit();
  for (const engine::LogEntry& entry : log) {
    const bool isFault = entry.level >= engine::LogLevel::Error || entry.message.starts_with(Object::kUnansweredCall);
    const bool isExcused = std::ranges::any_of(excused, [&](const std::string& text) { return Contains(entry, text); });
    if (isFault && !isExcused) ADD_FAILURE() << "Unexpected in the log: " << entry.message;
  }
}

void AppTest::Launch(const std::string& scene) {
  Quit();
  host = std::make_unique<host::HeadlessHost>(registry, options);
  BeforeStart();
  host->App().Start(scene);
}

void AppTest::Open(const std::string& yaml, const std::string& name) {
  const std::string path = "Scenes/" + name + ".yaml";
  // The override serves this and later launches, while Put below reaches the library of an app
  // that is already running.
  options.contentOverrides[path] = yaml;
  if (!host) Launch();
  engine::Library::Get().Put(path, yaml);
  Scenes::Load(path);
  Step(2);
}

ObjectRef AppTest::Find(std::string_view name) {
  if (ObjectRef found = FindUnder(Object::Stage(), name)) return found;
  throw std::runtime_error(fmt::format("There is no object '{}' in {}", name, Scenes::Active().name));
}

int AppTest::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(log, [&](const auto& entry) { return Contains(entry, text); }));
}

void AppTest::ExpectLog(std::string_view text) {
  EXPECT_GT(Logged(text), 0) << "Not in the log: " << text;
  excused.emplace_back(text);
}

}  // namespace test
