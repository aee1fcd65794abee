#include "host/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "host/renderer.h"
#include "host/screenshot.h"

namespace host {
namespace {

/// Bytes past the end count as none.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

/// The longer side that the header claims, or 0. A few bytes can claim gigabytes, so this is read before decoding.
uint32_t LongerSide(std::string_view bytes) {
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16))) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool isTable = marker == 0xC4 || marker == 0xCC || marker >= 0xDB;
    if (marker >= 0xC0 && marker <= 0xC2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    if (!isTable) break;
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return 0;
}

bool IsOpaque(const engine::Pixels& pixels) {
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
    if (pixels.rgba[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

Owned<SDL_Surface> SurfaceOver(const engine::Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != size_t{4} * pixels.width * pixels.height) {
    SDL_SetError("the pixels do not fit their size");
    return {};
  }
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                               pixels.height, 32, 4 * pixels.width,
                                                               SDL_PIXELFORMAT_RGBA32));
}

std::optional<engine::Pixels> Pictures::Decode(std::string_view bytes) {
  const uint32_t side = LongerSide(bytes);
  if (side == 0 || side > kMaxSide || bytes.size() > INT_MAX) return {};
  Owned<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return {};
  engine::Pixels pixels{surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    pixels.rgba.insert(pixels.rgba.end(), row, row + 4 * surface->w);
  }
  return pixels;
}

std::string Pictures::EncodePng(const engine::Pixels& pixels) {
  Owned<SDL_Surface> surface = SurfaceOver(pixels);
  if (surface && IsOpaque(pixels)) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  return surface && IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? png : std::string();
}

std::optional<engine::Pixels> Pictures::CaptureScreen() {
  if (renderer) {
    engine::DrawList list;
    engine::DrawStage(list);
    return renderer->Capture(list, engine::Screen::Size());
  }
  try {
    return Screenshot().Take();
  } catch (const std::runtime_error& error) {
    engine::Log::Warning(error.what());
    return {};
  }
}

void Pictures::Expect(const engine::Texture& page) {
  if (renderer) renderer->Expect(page);
}

}  // namespace host
