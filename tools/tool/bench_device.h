// What the bench draws with: windows of the offscreen video driver, whose renderer is the OpenGL one that a player's
// window uses, and the few readings of the process that it compares.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "host/sdl.h"

namespace tool {

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);
double Median(std::vector<double> values);

class OffscreenVideo {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  /// Throws when there is no OpenGL without a display.
  OffscreenVideo();

  /// Of the stage's size, for a renderer to draw into.
  host::Owned<SDL_Window> OpenWindow() const;

 private:
  host::Subsystem video;
};

/// Waits until the driver has drawn everything that it was given, so that a frame's time includes the drawing.
/// The renderer that drew last must still be the current one.
void FinishDrawing();

/// The renderer's name and the graphics driver's, as in "opengl on llvmpipe". Throws on SDL's software renderer,
/// which a player never gets.
std::string RequireHardwareRenderer(SDL_Renderer* renderer);

/// In bytes: the most this process has held in memory, and what it holds now.
struct MemoryUse {
  double peak, resident;
};
MemoryUse ReadMemoryUse();
/// What the process's allocations hold now, after freed memory went back to the system.
double HeapInUse();

/// What a probe found, by key, and when its process was started.
struct ProbeFindings {
  BenchClock::time_point started;
  std::map<std::string, double> values;
};
/// Runs `simmora-tool bench --probe NAME` (and `--quick`) on the offscreen driver and reads the line that it prints.
ProbeFindings RunProbe(const std::string& name, bool quick);

}  // namespace tool
