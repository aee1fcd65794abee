#include "host/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "host/pictures.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Were it unloaded, the leak check would report all of that.
extern "C" int dlclose(void*) { return 0; }
// It also has thread-local blocks, whose bounds the leak check can guess wrongly and then crash on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace host {
namespace {

/// Averages each two by two pixels into one, weighted by their alpha so that transparent ones leave no dark fringe.
/// Where all four are transparent their colours are kept too, as the art has them, for filtering at the edges.
Owned<SDL_Surface> Halve(Owned<SDL_Surface> full) {
  if (full->format->format != SDL_PIXELFORMAT_RGBA32) {
    full.reset(SDL_ConvertSurfaceFormat(full.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!full) return {};
  }
  const int width = full->w, height = full->h;
  Owned<SDL_Surface> half(
      SDL_CreateRGBSurfaceWithFormat(0, (width + 1) / 2, (height + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32));
  if (!half) return {};
  const auto* from = static_cast<const Uint8*>(full->pixels);
  auto* to = static_cast<Uint8*>(half->pixels);
  for (int y = 0; y < half->h; ++y) {
    const Uint8* rows[2] = {from + 2 * y * full->pitch, from + std::min(2 * y + 1, height - 1) * full->pitch};
    Uint8* out = to + y * half->pitch;
    for (int x = 0; x < half->w; ++x, out += 4) {
      const int columns[2] = {8 * x, 4 * std::min(2 * x + 1, width - 1)};
      int alpha = 0;
      int weighted[3] = {}, plain[3] = {};
      for (const Uint8* row : rows) {
        for (const int column : columns) {
          const Uint8* pixel = row + column;
          alpha += pixel[3];
          for (int channel = 0; channel < 3; ++channel) {
            weighted[channel] += pixel[channel] * pixel[3];
            plain[channel] += pixel[channel];
          }
        }
      }
      for (int channel = 0; channel < 3; ++channel) {
        out[channel] = static_cast<Uint8>(alpha ? (weighted[channel] + alpha / 2) / alpha : (plain[channel] + 2) / 4);
      }
      out[3] = static_cast<Uint8>((alpha + 2) / 4);
    }
  }
  return half;
}

Owned<SDL_Surface> ReadFile(const std::string& file, int reduction) {
  Owned<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (surface && reduction == 2) return Halve(std::move(surface));
  return surface;
}

float PixelsPerStageUnit(engine::Vec2 size) {
  const engine::Vec2 fit = size / engine::kStageSize;
  return std::min(fit.x, fit.y);
}

}  // namespace

int ReductionFor(const engine::Texture& source, float pixelsPerStageUnit) {
  // Halved, a texture with twice the pixels that the target shows for a stage unit still gives one to each pixel.
  return !source.file.empty() && source.density >= 2 * pixelsPerStageUnit ? 2 : 1;
}

Owned<SDL_Surface> ReadTexture(const engine::Texture& source, float pixelsPerStageUnit) {
  if (source.file.empty()) return SurfaceOver(source.pixels);
  return ReadFile(source.file, ReductionFor(source, pixelsPerStageUnit));
}

PageReads::PageReads(const engine::DrawList& list, engine::Vec2 size) {
  const float pixelsPerStageUnit = PixelsPerStageUnit(size);
  for (const engine::Batch& batch : list.batches) {
    const engine::Texture* source = batch.texture;
    if (reads.size() == Renderer::kReaders || !source || source->file.empty() ||
        std::ranges::count(reads, source, &Read::source) != 0) {
      continue;
    }
    // The file's name goes by value, as the texture may go before the page has been read.
    const int reduction = ReductionFor(*source, pixelsPerStageUnit);
    reads.push_back(
        {source, source->Life(), reduction, std::async(std::launch::async, ReadFile, source->file, reduction)});
  }
}

void SetRendererHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

Renderer::Renderer(SDL_Window& window, bool vsync, PageReads ahead) : ahead(std::move(ahead)) {
  SetRendererHints();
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
  Draw(list, OutputSize());
  SDL_RenderPresent(renderer.get());
}

std::optional<engine::Pixels> Renderer::Capture(const engine::DrawList& list, engine::Vec2 size) {
  engine::Pixels pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
  const Owned<SDL_Texture> target(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height));
  if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) return {};
  Draw(list, size);
  pixels.rgba.resize(size_t{4} * pixels.width * pixels.height);
  const int failed =
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), 4 * pixels.width);
  SDL_SetRenderTarget(renderer.get(), nullptr);
  if (failed) return {};
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
  return pixels;
}

void Renderer::Draw(const engine::DrawList& list, engine::Vec2 size) {
  ++frame;
  pixelsPerStageUnit = PixelsPerStageUnit(size);
  Prepare(list);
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

void Renderer::Prepare(const engine::DrawList& list) {
  std::vector<const engine::Texture*> missing;
  for (const engine::Batch& batch : list.batches) {
    const engine::Texture* source = batch.texture;
    if (source && !source->file.empty() && !IsUploaded(*source) && std::ranges::count(missing, source) == 0) {
      missing.push_back(source);
    }
  }
  for (PageReads::Read& read : std::exchange(ahead.reads, {})) {
    const auto wanted = std::ranges::find(missing, read.source);
    // Not for a texture that has gone meanwhile, even if another has come in its place, nor for another size.
    if (!read.life || wanted == missing.end() || read.reduction != ReductionFor(*read.source, pixelsPerStageUnit)) {
      continue;
    }
    Upload(*read.source, read.surface.get());
    missing.erase(wanted);
  }
  // A new scene needs several pages at once. A few are read side by side, and each is uploaded as soon as it is read
  // while the next ones are read; more at once would hold too many whole pages in memory.
  if (missing.size() < 2) return;
  std::vector<std::future<Owned<SDL_Surface>>> reading;
  const auto read = [&](size_t i) {
    if (i < missing.size()) {
      reading.push_back(std::async(std::launch::async, ReadTexture, std::cref(*missing[i]), pixelsPerStageUnit));
    }
  };
  for (size_t i = 0; i < kReaders; ++i) read(i);
  for (size_t i = 0; i < missing.size(); ++i) {
    Owned<SDL_Surface> surface = reading[i].get();
    read(i + kReaders);
    Upload(*missing[i], std::move(surface));
  }
}

bool Renderer::IsUploaded(const engine::Texture& source) const {
  const auto found = textures.find(&source);
  return found != textures.end() && found->second.source &&
         found->second.reduction == ReductionFor(source, pixelsPerStageUnit);
}

void Renderer::Upload(const engine::Texture& source, Owned<SDL_Surface> surface) {
  Uploaded& entry = textures[&source];
  entry = {source.Life()};
  entry.reduction = ReductionFor(source, pixelsPerStageUnit);
  if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.bytes = size_t{4} * surface->w * surface->h;
  } else {
    engine::Log::Error("Cannot load the texture '{}': {}", source.file, SDL_GetError());
  }
}

SDL_Texture* Renderer::TextureFor(const engine::Texture& source) {
  // New, left by a dead texture at the same address, or read for another size of screen.
  if (!IsUploaded(source)) {
    Upload(source, ReadTexture(source, pixelsPerStageUnit));
  }
  Uploaded& entry = textures[&source];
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
