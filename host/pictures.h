// Serves the engine's pictures with SDL_image.
#pragma once

#include "engine/render/pictures.h"
#include "host/sdl.h"

namespace host {

class Renderer;

class Pictures final : public engine::PictureDevice {
 public:
  /// Captures with a window's renderer, which must outlive this; without one, offscreen.
  explicit Pictures(Renderer* renderer = nullptr) : renderer(renderer) {}
  /// For a window whose renderer is made after the app.
  void Bind(Renderer* windowRenderer) { renderer = windowRenderer; }

  std::optional<engine::Pixels> Decode(std::string_view bytes) override;
  std::string EncodePng(const engine::Pixels& pixels) override;
  std::optional<engine::Pixels> CaptureScreen() override;
  void Expect(const engine::Texture& page) override;

 private:
  Renderer* renderer;
};

/// A view for reading, not a copy. Null when the bytes do not fit the size.
Owned<SDL_Surface> SurfaceOver(const engine::Pixels& pixels);

}  // namespace host
