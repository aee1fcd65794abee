// One run of the engine. A host makes it, feeds it time and input, and draws what it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/registry.h"
#include "engine/scene/screen.h"

namespace engine {

class AudioDevice;
class PictureDevice;

/// Everything that reaches a run from outside. With the same options and input, a run repeats exactly.
struct AppOptions {
  std::string contentFolder;
  std::string bakedFolder;  ///< Atlases and fonts.
  std::string dataFolder;
  bool syncFiles = false;  ///< Whether writes wait for the disk. A player's do; tests and tools need not.
  /// Whether work done on a thread beside the frames, as reading a large file, is awaited by the first frame that asks
  /// for it, so that a run repeats exactly. A player's frames take it when it is ready instead, and never wait.
  bool awaitBackgroundWork = true;
  /// Content files by relative path, in addition to or in place of those in the folder. An empty text hides a file.
  std::map<std::string, std::string> contentOverrides;

  uint64_t seed = 1;
  ScreenMetrics screen;

  /// Seconds since 1970. When empty, the wall clock starts at `wallStart` and follows real time.
  std::function<double()> wallClock;
  double wallStart = 1767268800;  // 2026-01-01 12:00 UTC
  int utcOffset = 0;

  std::function<void(const LogEntry&)> logSink;

  std::shared_ptr<AudioDevice> audio;  ///< Empty: silence.
  std::shared_ptr<PictureDevice> pictures;
};

/// While it lives it is the running app, which the engine's free functions and all run state refer to.
/// There is one at a time.
class App {
 public:
  App(Registry registry, AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Announces the quit, then destroys all objects, then the run state.
  ~App();

  /// The running app's options.
  static const AppOptions& Options();

  /// Runs the two start-up waves, then loads `scene` unless it is empty. False when that failed.
  bool Start(std::string_view scene);

  /// One frame of Time::kStep.
  void Step();
  /// Real time that passed without frames: a stall, or a stay in the background.
  void SkipRealTime(double seconds);

  void SetScreen(const ScreenMetrics& screen);
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  bool QuitRequested() const;
};

}  // namespace engine
