// The fixture that tests of components share: the real engine and content on the headless host.
#pragma once

#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "host/headless_host.h"
#include "tests/support/folders.h"

namespace test {

/// Fails a test that leaves an error, an exception or an unanswered call in the log without ExpectLog.
class AppTest : public ::testing::Test {
 protected:
  AppTest();
  void TearDown() override;

  /// Starts the app on `scene` (none when empty). Called again, it is a restart on the same data folder.
  void Launch(const std::string& scene = {});
  /// Loads YAML as the scene `name`, launching first if need be, and runs its first frame.
  void Open(const std::string& yaml, const std::string& name = "Fixture");
  void Quit() { host.reset(); }

  /// Runs on every launch, once the app exists and before its start-up waves.
  virtual void BeforeStart() {}

  void Step(int frames = 1) { host->Step(frames); }
  void Run(double seconds) { host->Run(seconds); }

  /// The first object of that name or path, active or not; throws when there is none.
  static ObjectRef Find(std::string_view name);
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Find(name)->Get<T>();
  }
  static Vec2 At(std::string_view name) { return host::HeadlessHost::StagePosition(Find(name)); }
  static bool Shown(std::string_view name) { return Find(name)->IsActiveInHierarchy(); }

  void Tap(std::string_view name) { host->Tap(At(name)); }
  void Drag(std::string_view name, std::string_view onto) { host->Drag(At(name), At(onto)); }
  void Drag(std::string_view name, Vec2 to) { host->Drag(At(name), to); }

  /// How many entries contain `text`.
  int Logged(std::string_view text) const;
  /// The log must by now hold an entry that contains `text`. All such entries are excused.
  void ExpectLog(std::string_view text);

  // Set these up before launching. The registry starts with the engine's components.
  engine::Registry registry;
  engine::AppOptions options;
  TempFolder data;

  std::vector<engine::LogEntry> log;
  std::unique_ptr<host::HeadlessHost> host;

 private:
  std::vector<std::string> excused;
};

}  // namespace test
