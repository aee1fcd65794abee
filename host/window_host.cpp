#include "host/window_host.h"

#include <SDL_image.h>

#include <chrono>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "host/frame_pacer.h"
#include "host/pictures.h"
#include "host/renderer.h"
#include "host/speaker.h"

namespace host {
namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr int64_t kMouseFinger = -1;
constexpr int kBackgroundWaitMs = 500;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

std::unique_ptr<Subsystem> StartVideo() {
  // Left to itself, SDL falls back on drivers that draw to nowhere. SDL_VIDEODRIVER still overrides this list.
  const std::string drivers =
      std::string(IsSet("DISPLAY") ? "x11," : "") + (IsSet("WAYLAND_DISPLAY") ? "wayland," : "") + "KMSDRM";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(),
                          IsSet("SDL_VIDEODRIVER") ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Now, as the speaker's thread reads hints while the renderer is made; setting one again to its value changes none.
  SetRendererHints();
  auto video = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!*video) throw NoDisplay(SDL_GetError());
  return video;
}

Owned<SDL_Window> OpenWindow(const WindowOptions& options) {
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Owned<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags));
  if (!window) ThrowSdlError("Cannot open a window");
  SDL_StopTextInput();
  return window;
}

}  // namespace

/// The window and the devices, which outlive the app that uses them.
class WindowHost::Desktop {
 public:
  explicit Desktop(const WindowOptions& options) : window(OpenWindow(options)) {}

  /// Once the app is there to log what became of it: the game plays on without an icon.
  void ShowIcon(const std::string& file) {
    if (file.empty()) return;
    const Owned<SDL_Surface> icon(IMG_Load(file.c_str()));
    if (!icon) return engine::Log::Warning("The window has no icon: {}", SDL_GetError());
    SDL_SetWindowIcon(window.get(), icon.get());
    engine::Log::Info("The window's icon is {}", file);
  }

  engine::AppOptions Equip(engine::AppOptions options) {
    Measure();
    options.screen = screen;
    options.audio = speaker;
    options.pictures = pictures;
    return options;
  }

  void Run(engine::App& app, int64_t frames) {
    FramePacer pacer;
    engine::DrawList list;
    Lap();
    for (int64_t shown = 0; !closed && !app.QuitRequested() && (frames == 0 || shown < frames);) {
      SDL_Event event;
      if (hidden) {
        const bool woken = SDL_WaitEventTimeout(&event, kBackgroundWaitMs);
        app.SkipRealTime(Lap());
        if (woken) Handle(event, app);
        continue;
      }
      while (SDL_PollEvent(&event)) Handle(event, app);
      if (hidden || closed) continue;

      const FramePacer::Due due = pacer.After(Lap());
      if (due.skippedSeconds > 0) app.SkipRealTime(due.skippedSeconds);
      if (due.steps == 0) {  // A fast display, or one without vsync.
        SDL_Delay(static_cast<Uint32>(std::ceil(pacer.SecondsToNextStep() * 1000)));
        continue;
      }
      for (int i = 0; i < due.steps && !app.QuitRequested(); ++i) app.Step();
      speaker->Update();
      engine::DrawStage(list);
      if (!renderer) OpenRenderer(app, list);
      renderer->Present(list);
      ++shown;
    }
  }

 private:
  /// The driver takes a while to make a renderer, and the first frame's pages are read meanwhile. The game does not
  /// go on meanwhile, as it did not while the renderer was made before it started.
  void OpenRenderer(engine::App& app, engine::DrawList& first) {
    renderer.emplace(*window, true, PageReads(first, screen.size));
    pictures->Bind(&*renderer);
    const engine::Vec2 guessed = screen.size;
    Measure();
    if (screen.size != guessed) {
      app.SetScreen(screen);
      engine::DrawStage(first);
    }
    Lap();
  }

  /// Seconds since the last call.
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastLap, now)).count();
  }

  void Measure() {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    windowSize = {std::max(width, 1), std::max(height, 1)};
    int pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSizeInPixels(window.get(), &pixelWidth, &pixelHeight);
    screen.size = renderer ? renderer->OutputSize() : Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
    // As on a phone whose screen the stage fills, so that what is sized in inches keeps its share of the window.
    const Vec2 zoom = screen.size / engine::kStageSize;
    screen.dpi = engine::ScreenMetrics().dpi * std::min(zoom.x, zoom.y);
  }

  /// `share` counts from the window's top left, in 0..1.
  void Feed(TouchPhase phase, Vec2 share, int64_t finger) const {
    engine::Input::Feed({phase, Vec2{share.x, 1 - share.y} * screen.size, finger});
  }

  void Handle(const SDL_Event& event, engine::App& app) {
    const auto mouse = [&](TouchPhase phase, int x, int y) { Feed(phase, Vec2(x, y) / windowSize, kMouseFinger); };
    const auto finger = [&](TouchPhase phase) {
      Feed(phase, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };
    switch (event.type) {
      case SDL_QUIT: closed = true; break;
      case SDL_WINDOWEVENT: Handle(event.window, app); break;
      case SDL_RENDER_DEVICE_RESET:
        if (renderer) renderer->DropTextures();
        break;
      case SDL_FINGERDOWN: finger(TouchPhase::Down); break;
      case SDL_FINGERMOTION: finger(TouchPhase::Move); break;
      case SDL_FINGERUP: finger(TouchPhase::Up); break;
      case SDL_MOUSEMOTION: mouse(TouchPhase::Move, event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        mouse(event.button.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up, event.button.x, event.button.y);
        break;
      case SDL_MOUSEWHEEL: engine::Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) engine::Input::FeedBack();
        break;
      default: break;
    }
  }

  void Handle(const SDL_WindowEvent& event, engine::App& app) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        Measure();
        app.SetScreen(screen);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocused(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: app.SetFocused(false); break;
      default: break;
    }
    // The flags, not the event: SDL hides and shows the window once while it sets up the renderer.
    const bool outOfSight = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(hidden, outOfSight) == outOfSight) return;
    speaker->Suspend(hidden);
    app.SetPaused(hidden);
  }

  std::unique_ptr<Subsystem> video = StartVideo();
  Owned<SDL_Window> window;
  /// Opens while the first frame is made. SDL's video and every hint must be set up before, as SDL's other threads
  /// must not start subsystems or read hints while this one changes them.
  std::shared_ptr<Speaker> speaker = Speaker::Open();
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::optional<Renderer> renderer;

  engine::ScreenMetrics screen;
  Vec2 windowSize;
  std::chrono::steady_clock::time_point lastLap;
  bool hidden = false, closed = false;
};

WindowHost::WindowHost(const WindowOptions& window, engine::Registry registry, engine::AppOptions options)
    : desktop(std::make_unique<Desktop>(window)), app(std::move(registry), desktop->Equip(std::move(options))) {
  desktop->ShowIcon(window.icon);
}

WindowHost::~WindowHost() = default;

void WindowHost::Run(int64_t frames) { desktop->Run(app, frames); }

}  // namespace host
