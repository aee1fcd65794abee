/*
 * Draws a list through a hidden window of SDL's offscreen driver and hands the pixels back, or
 * writes them as a PNG file. The constructor sets up video, window and renderer once, and each
 * picture goes through that renderer's Capture. Save chains Take and SavePng, and a failed step
 * throws.
 */
#include "host/screenshot.h"

#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "host/pictures.h"
#include "host/renderer.h"

namespace host {

// Destroyed in reverse order: the renderer goes before its window, and the video subsystem last.
struct Screenshot::Device {
  Subsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window> window;
  std::optional<Renderer> renderer;
};

Screenshot::Screenshot() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody here reads the events that SDL would turn them into.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  device = std::make_unique<Device>();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  // If video did not start, the window stays null, so the check below reports either failure.
  if (device->video) device->window.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!device->window) ThrowSdlError("Cannot draw without a window");
  device->renderer.emplace(*device->window, false);
}

Screenshot::~Screenshot() = default;

engine::Pixels Screenshot::Take() {
  engine::DrawList list;
  engine::DrawStage(list);
  return Take(list, engine::Screen::Size());
}

engine::Pixels Screenshot::Take(const engine::DrawList& list, engine::Vec2 size) {
  std::optional<engine::Pixels> pixels = device->renderer->Capture(list, size);
  if (!pixels) ThrowSdlError("Cannot take a picture");
  return std::move(*pixels);
}

void Screenshot::Save(const std::string& path) { SavePng(Take(), path); }

void SavePng(const engine::Pixels& pixels, const std::string& path) {
  const std::string png = Pictures().EncodePng(pixels);
  if (png.empty()) ThrowSdlError("Cannot encode " + path);
  if (const std::error_code error = engine::Files::Write(path, png)) {
    throw std::runtime_error("Cannot write " + path + ": " + error.message());
  }
}

}  // namespace host
