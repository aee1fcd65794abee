/*
 * Gives the bench its offscreen windows, its clock and median, its memory readings and its child
 * processes. An OffscreenVideo has to exist before a window is opened, and a renderer must have
 * drawn before FinishDrawing, which works on the current OpenGL context. RunProbe starts the same
 * program again, so that start time and peak memory are measured in a process of their own.
 */
#include "tools/tool/bench_device.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace tool {
namespace {

constexpr int kGlRenderer = 0x1F01;
constexpr std::string_view kDriverVariable = "SDL_VIDEODRIVER=";

/// Starts the video subsystem on the offscreen driver, whatever the environment says.
Uint32 ChooseOffscreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority beats a driver named in the environment. Both hints have to be set
  // before SDL starts, which is why the flags for the subsystem come out of this function.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SDL_INIT_VIDEO;
}

}  // namespace

double MillisecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  // For an even count this is the upper of the two middle values: 1, 2, 3 and 4 give 3.
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

OffscreenVideo::OffscreenVideo() : video(ChooseOffscreen()) {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!video) host::ThrowSdlError("Cannot start the offscreen video driver");
}

host::Owned<SDL_Window> OffscreenVideo::OpenWindow() const {
  host::Owned<SDL_Window> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!window) host::ThrowSdlError("Cannot open an offscreen window");
  return window;
}

void FinishDrawing() {
  static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (!finish) throw std::runtime_error("The graphics driver has no glFinish");
  finish();
}

std::string RequireHardwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) host::ThrowSdlError("Cannot tell which renderer draws");
  const std::string name = info.name;
  if (name == "software") throw std::runtime_error("Only SDL's software renderer draws here: that measures nothing");
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* driver = getString ? getString(kGlRenderer) : nullptr;
  return driver ? fmt::format("{} on {}", name, reinterpret_cast<const char*>(driver)) : name;
}

MemoryUse ReadMemoryUse() {
  MemoryUse use{0, 0};
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The file gives kibibytes, so a line with 5120 kB becomes 5242880 bytes; stod stops at the
    // unit.
    const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) * 1024; };
    if (line.starts_with("VmHWM:")) use.peak = kilobytes();
    if (line.starts_with("VmRSS:")) use.resident = kilobytes();
  }
  return use;
}

double HeapInUse() {
  malloc_trim(0);
  const struct mallinfo2 info = mallinfo2();
  // Blocks from the heap plus those that malloc mapped on their own, which large allocations get.
  return static_cast<double>(info.uordblks + info.hblkhd);
}

ProbeFindings RunProbe(const std::string& name, bool quick) {
  std::vector<std::string> environment{std::string(kDriverVariable) + "offscreen"};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with(kDriverVariable)) environment.emplace_back(*variable);
  }
  std::vector<char*> envp;
  // The pointers are taken only when the list is complete, since a growing vector may move its
  // strings and leave them dangling.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe", command = "bench", option = "--probe", probe = name, brief = "--quick";
  std::vector<char*> argv{program.data(), command.data(), option.data(), probe.data()};
  if (quick) argv.push_back(brief.data());
  argv.push_back(nullptr);

  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  // Taken before the spawn, so that creating the process counts as part of its start.
  ProbeFindings findings{BenchClock::now(), {}};
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, read never reports the end of the output, and the loop
  // below would hang.
  close(pipe[1]);
  if (failed) {
    close(pipe[0]);
    throw std::runtime_error(fmt::format("Cannot start the probe '{}': {}", name, std::strerror(failed)));
  }

  std::string output;
  char buffer[4096];
  // Read to the end before waiting: a child that filled the pipe would block, and waitpid would
  // never return.
  for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(got));
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("The probe '{}' failed: {}", name, output));
  }
  std::istringstream words(output);
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals != std::string::npos) findings.values[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
  }
  return findings;
}

}  // namespace tool
