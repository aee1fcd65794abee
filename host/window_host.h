// Runs an app in a window, in real time, with the mouse, touch and sound.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app.h"

namespace host {

struct WindowOptions {
  std::string title;
  engine::Vec2 size = engine::kStageSize;  ///< In the desktop's units; a high-DPI display has more pixels.
  bool fullscreen = false;
  std::string icon;  ///< A PNG file for the window's icon; none when empty.
};

struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WindowHost {
 public:
  /// Fills in the options' screen and devices. Throws NoDisplay, or a std::runtime_error without a window.
  WindowHost(const WindowOptions& window, engine::Registry registry, engine::AppOptions options);
  ~WindowHost();

  engine::App& App() { return app; }

  /// Until the app asks to quit, the window is closed, SIGINT or SIGTERM arrives, or `frames` have been shown
  /// (0: no limit). Throws a std::runtime_error when it cannot draw.
  void Run(int64_t frames = 0);

 private:
  class Desktop;
  std::unique_ptr<Desktop> desktop;
  engine::App app;
};

}  // namespace host
