#include "host/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "host/pictures.h"
#include "host/soft_triangles.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Were it unloaded, the leak check would report all of that.
extern "C" int dlclose(void*) { return 0; }
// It also has thread-local blocks, whose bounds the leak check can guess wrongly and then crash on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace host {

bool ReadsSmallCopy(const engine::Texture& source, float pixelsPerStageUnit) {
  if (source.smallFile.empty() || source.size.x <= 0) return false;
  // Within a rounding of the sprites' measures in the index.
  return source.density * source.smallSize.x / source.size.x >= 0.99F * pixelsPerStageUnit;
}

namespace {

/// The file that a target of `pixelsPerStageUnit` reads of a baked page.
const std::string& FileFor(const engine::Texture& source, float pixelsPerStageUnit) {
  return ReadsSmallCopy(source, pixelsPerStageUnit) ? source.smallFile : source.file;
}

float PixelsPerStageUnit(engine::Vec2 size) {
  const engine::Vec2 fit = size / engine::kStageSize;
  return std::min(fit.x, fit.y);
}

/// Of its pixels as they are read for a target of `pixelsPerStageUnit`.
engine::Vec2 PixelSize(const engine::Texture& source, float pixelsPerStageUnit) {
  return ReadsSmallCopy(source, pixelsPerStageUnit) ? source.smallSize : source.size;
}

/// What its pixels take as they are read.
size_t PixelBytes(const engine::Texture& source, float pixelsPerStageUnit) {
  const engine::Vec2 size = PixelSize(source, pixelsPerStageUnit);
  return static_cast<size_t>(4 * size.x * size.y);
}

}  // namespace

PagePixels ReadTexture(const engine::Texture& source, float pixelsPerStageUnit) {
  if (source.file.empty()) return PagePixels::Over(source.pixels);
  return PagePixels::Read(FileFor(source, pixelsPerStageUnit));
}

PageReads::PageReads(const engine::DrawList& list, engine::Vec2 size) {
  const float pixelsPerStageUnit = PixelsPerStageUnit(size);
  for (const engine::Batch& batch : list.batches) {
    if (batch.texture) Add(*batch.texture, pixelsPerStageUnit);
  }
}

bool PageReads::Wants(const engine::Texture& page, size_t bytes) const {
  if (reads.size() == Renderer::kReaders || page.file.empty() || std::ranges::count(reads, &page, &Read::source)) {
    return false;
  }
  return reads.empty() || Bytes() + bytes <= Renderer::kReadingBytes;
}

size_t PageReads::Bytes() const {
  size_t held = 0;
  for (const Read& read : reads) held += read.bytes;
  return held;
}

void PageReads::Add(const engine::Texture& page, float pixelsPerStageUnit) {
  const size_t bytes = PixelBytes(page, pixelsPerStageUnit);
  if (!Wants(page, bytes)) return;
  // The file's name goes by value, as the texture may go before the page has been read.
  reads.push_back({&page, page.Life(), ReadsSmallCopy(page, pixelsPerStageUnit), bytes,
                   std::async(std::launch::async, PagePixels::Read, FileFor(page, pixelsPerStageUnit))});
}

void Renderer::Expect(const engine::Texture& page) {
  const auto idle = notDrawn.find(&page);
  if ((idle != notDrawn.end() && idle->second) || IsUploaded(page)) return;
  const size_t bytes = PixelBytes(page, pixelsPerStageUnit);
  // The old scene is still on the card, and what it drew may be drawn again before this page is. Only free room is
  // taken, so that the pages held as they are read never take memory beyond the budget.
  size_t used = ahead.Bytes() + bytes;
  for (const auto& [source, entry] : textures) used += entry.bytes;
  if (used <= kTextureBudget) ahead.Add(page, pixelsPerStageUnit);
}

void SetRendererHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

Renderer::Renderer(SDL_Window& window, bool vsync, PageReads ahead) : ahead(std::move(ahead)) {
#ifdef __GLIBC__
  // Pages, their pixels as read and the driver's copies of them are megabytes each, and come and go with the scenes.
  // The heap would keep what they free, scattered among small blocks, for good; in mappings of their own, it goes
  // back to the system as soon as they are freed.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  SetRendererHints();
  renderer.reset(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) ThrowSdlError("Cannot draw");
  SDL_RendererInfo info{};
  software = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(engine::Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(renderer.get(), byte(list.background.r), byte(list.background.g), byte(list.background.b),
                         255);
  SDL_RenderClear(renderer.get());
  // A driver may keep the textures that the last frame drew until it starts on the next one. Started before the pages
  // are read, it lets those that make room for them go at once, instead of holding both.
  SDL_RenderFlush(renderer.get());
  Prepare(list);

  // SDL refuses every batch if one coordinate in the whole array has been rounded past 0 or 1.
  uvs.clear();
  for (const engine::Vertex& vertex : list.vertices)
    uvs.push_back({engine::Clamp01(vertex.u), engine::Clamp01(vertex.v)});

  if (software) {
    cutVertices.assign(list.vertices.begin(), list.vertices.end());
    for (engine::Vertex& vertex : cutVertices) {
      vertex.u = engine::Clamp01(vertex.u);
      vertex.v = engine::Clamp01(vertex.v);
    }
  }

  for (const engine::Batch& batch : list.batches) {
    SDL_Texture* texture = batch.texture ? TextureFor(*batch.texture) : nullptr;
    if (batch.indexCount == 0 || (batch.texture && !texture)) continue;
    if (software && texture) {
      DrawCut(list, batch, texture);
      continue;
    }
    const engine::Vertex& first = list.vertices.front();
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, sizeof first, reinterpret_cast<const SDL_Color*>(&first.r),
                          sizeof first, &uvs.front().x, sizeof(SDL_FPoint), static_cast<int>(list.vertices.size()),
                          &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

void Renderer::DrawCut(const engine::DrawList& list, const engine::Batch& batch, SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  cutIndices.clear();
  CutTriangles(cutVertices, std::span(list.indices).subspan(batch.firstIndex, batch.indexCount),
               SoftTriangleArea(std::max(width, height)), cutIndices);
  const engine::Vertex& first = cutVertices.front();
  SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, sizeof first, reinterpret_cast<const SDL_Color*>(&first.r),
                        sizeof first, &first.u, sizeof first, static_cast<int>(cutVertices.size()), cutIndices.data(),
                        static_cast<int>(cutIndices.size()), sizeof(int));
}

void Renderer::Prepare(const engine::DrawList& list) {
  std::vector<const engine::Texture*> missing;
  for (const engine::Batch& batch : list.batches) {
    const engine::Texture* source = batch.texture;
    if (!source) continue;
    if (!notDrawn.empty()) notDrawn.erase(source);
    if (IsUploaded(*source)) {
      textures[source].lastDrawn = frame;
    } else if (!source->file.empty() && std::ranges::count(missing, source) == 0) {
      missing.push_back(source);
    }
  }
  // Those that were read for nothing finish on their own, instead of holding up this frame.
  std::erase_if(dropped,
                [](const auto& read) { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  std::erase_if(notDrawn, [](const auto& page) { return !page.second; });
  std::vector<PageReads::Read> readAhead;
  std::vector<const engine::Texture*> pages;  // The frame reads, in the order in which they are uploaded.
  for (PageReads::Read& read : std::exchange(ahead.reads, {})) {
    const auto wanted = std::ranges::find(missing, read.source);
    // Not for a texture that has gone meanwhile, even if another has come in its place, nor for another size.
    if (!read.life || wanted == missing.end() || read.small != ReadsSmallCopy(*read.source, pixelsPerStageUnit)) {
      // A scene may name a page that it shows only later, or never. It is not read ahead again until it is drawn.
      if (read.life && wanted == missing.end()) notDrawn[read.source] = read.life;
      dropped.push_back(std::move(read.pixels));
    } else {
      missing.erase(wanted);
      pages.push_back(read.source);
      readAhead.push_back(std::move(read));
    }
  }
  pages.insert(pages.end(), missing.begin(), missing.end());
  const auto bytesOf = [&](size_t i) { return PixelBytes(*missing[i], pixelsPerStageUnit); };
  size_t held = 0, incoming = 0;
  for (const PageReads::Read& read : readAhead) held += read.bytes;
  for (size_t i = 0; i < missing.size(); ++i) incoming += bytesOf(i);
  incoming += held;

  // A new scene needs several pages at once. A few are read side by side, and each is uploaded as soon as it is read
  // while the next ones are read. Each is held whole in memory until it is uploaded, so together they may take only
  // so much of it, with those read ahead; a page that is larger is read alone.
  std::vector<std::future<PagePixels>> reading;
  const auto readUpTo = [&](size_t uploaded) {
    for (size_t next = reading.size(); next < missing.size() && next < uploaded + kReaders; ++next) {
      if (next > uploaded && held + bytesOf(next) > kReadingBytes) break;
      held += bytesOf(next);
      reading.push_back(std::async(std::launch::async, ReadTexture, std::cref(*missing[next]), pixelsPerStageUnit));
    }
  };
  // Older textures make room for the new ones before any of these is uploaded, while the first are being read.
  readUpTo(0);
  const size_t spared = SetSparesAside(pages);
  Trim(incoming - std::min(incoming, spared));
  for (PageReads::Read& read : readAhead) {
    Upload(*read.source, read.pixels.get());
    textures[read.source].lastDrawn = frame;
    held -= read.bytes;
  }
  for (size_t i = 0; i < missing.size(); ++i) {
    readUpTo(i);
    Upload(*missing[i], reading[i].get());
    textures[missing[i]].lastDrawn = frame;
    held -= bytesOf(i);
  }
  spares.clear();
}

size_t Renderer::SetSparesAside(const std::vector<const engine::Texture*>& pages) {
  size_t bytes = 0;
  for (const engine::Texture* page : pages) {
    const engine::Vec2 size = PixelSize(*page, pixelsPerStageUnit);
    auto oldest = textures.end();
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
      const Uploaded& texture = entry->second;
      if (!texture.texture || (texture.source && texture.lastDrawn == frame) || texture.size != size) continue;
      if (oldest == textures.end() || texture.lastDrawn < oldest->second.lastDrawn) oldest = entry;
    }
    if (oldest == textures.end()) continue;
    bytes += oldest->second.bytes;
    spares.push_back(std::move(oldest->second.texture));
    textures.erase(oldest);
  }
  return bytes;
}

bool Renderer::IsUploaded(const engine::Texture& source) const {
  const auto found = textures.find(&source);
  return found != textures.end() && found->second.source &&
         found->second.small == ReadsSmallCopy(source, pixelsPerStageUnit);
}

void Renderer::Upload(const engine::Texture& source, const PagePixels& pixels) {
  Uploaded& entry = textures[&source];
  entry = {source.Life()};
  entry.small = ReadsSmallCopy(source, pixelsPerStageUnit);
  SDL_Surface* surface = pixels.get();
  if (surface) {
    for (auto spare = spares.begin(); spare != spares.end(); ++spare) {
      Uint32 format = 0;
      int width = 0, height = 0;
      SDL_QueryTexture(spare->get(), &format, nullptr, &width, &height);
      if (width == surface->w && height == surface->h && format == surface->format->format &&
          SDL_UpdateTexture(spare->get(), nullptr, surface->pixels, surface->pitch) == 0) {
        entry.texture = std::move(*spare);
        spares.erase(spare);
        break;
      }
    }
    if (!entry.texture) entry.texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface));
  }
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.size = {surface->w, surface->h};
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

void Renderer::Trim(size_t incoming) {
  std::erase_if(textures, [&](const auto& entry) {
    return !entry.second.source || frame - entry.second.lastDrawn > kIdleFrames;
  });
  size_t bytes = 0;
  for (const auto& [source, entry] : textures) bytes += entry.bytes;
  while (!textures.empty() && bytes + incoming > kTextureBudget) {
    // Those drawn last in the same frame go in the order of their files, so that a run keeps the same ones each time.
    const auto oldest = std::ranges::min_element(textures, {}, [](const auto& entry) {
      return std::pair<int64_t, std::string_view>(entry.second.lastDrawn, entry.first->file);
    });
    if (oldest->second.lastDrawn == frame) break;
    bytes -= oldest->second.bytes;
    textures.erase(oldest);
  }
}

}  // namespace host
