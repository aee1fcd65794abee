#include "host/renderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "host/pictures.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Were it unloaded, the leak check would report all of that.
extern "C" int dlclose(void*) { return 0; }
// It also has thread-local blocks, whose bounds the leak check can guess wrongly and then crash on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace host {

Renderer::Renderer(SDL_Window& window, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer.reset(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) ThrowSdlError("Cannot draw");
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
}

engine::Vec2 Renderer::OutputSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Renderer::Present(const engine::DrawList& list) {
  Draw(list);
  SDL_RenderPresent(renderer.get());
}

std::optional<engine::Pixels> Renderer::Capture(const engine::DrawList& list, engine::Vec2 size) {
  engine::Pixels pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
  const Owned<SDL_Texture> target(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height));
  if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) return {};
  Draw(list);
  pixels.rgba.resize(size_t{4} * pixels.width * pixels.height);
  const int failed =
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), 4 * pixels.width);
  SDL_SetRenderTarget(renderer.get(), nullptr);
  if (failed) return {};
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
  return pixels;
}

void Renderer::Draw(const engine::DrawList& list) {
  ++frame;
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(engine::Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(renderer.get(), byte(list.background.r), byte(list.background.g), byte(list.background.b),
                         255);
  SDL_RenderClear(renderer.get());

  // SDL refuses every batch if one coordinate in the whole array has been rounded past 0 or 1.
  uvs.clear();
  for (const engine::Vertex& vertex : list.vertices)
    uvs.push_back({engine::Clamp01(vertex.u), engine::Clamp01(vertex.v)});

  for (const engine::Batch& batch : list.batches) {
    SDL_Texture* texture = batch.texture ? TextureFor(*batch.texture) : nullptr;
    if (batch.indexCount == 0 || (batch.texture && !texture)) continue;
    const engine::Vertex& first = list.vertices.front();
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, sizeof first, reinterpret_cast<const SDL_Color*>(&first.r),
                          sizeof first, &uvs.front().x, sizeof(SDL_FPoint), static_cast<int>(list.vertices.size()),
                          &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
  Trim();
}

SDL_Texture* Renderer::TextureFor(const engine::Texture& source) {
  Uploaded& entry = textures[&source];
  if (!entry.source) {  // New, or left by a dead texture at the same address.
    entry = {source.Life()};
    const Owned<SDL_Surface> surface =
        source.file.empty() ? SurfaceOver(source.pixels) : Owned<SDL_Surface>(IMG_Load(source.file.c_str()));
    if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      entry.bytes = size_t{4} * surface->w * surface->h;
    } else {
      engine::Log::Error("Cannot load the texture '{}': {}", source.file, SDL_GetError());
    }
  }
  entry.lastDrawn = frame;
  return entry.texture.get();
}

void Renderer::Trim() {
  std::erase_if(textures, [&](const auto& entry) {
    return !entry.second.source || frame - entry.second.lastDrawn > kIdleFrames;
  });
  size_t bytes = 0;
  for (const auto& [source, entry] : textures) bytes += entry.bytes;
  while (bytes > kTextureBudget) {
    const auto oldest =
        std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest->second.lastDrawn == frame) break;
    bytes -= oldest->second.bytes;
    textures.erase(oldest);
  }
}

}  // namespace host
