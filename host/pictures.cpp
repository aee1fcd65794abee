/*
 * Converts between encoded files and tightly packed RGBA pixels, and takes pictures of the stage.
 * Decode lets SDL_image work only after LongerSide has found an acceptable size in the header;
 * EncodePng has SurfaceOver check the pixels and then writes through libpng. Captures go to the
 * window's renderer if one is bound and to an offscreen Screenshot otherwise, while expected pages
 * matter only to a renderer.
 */
#include "host/pictures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "host/renderer.h"
#include "host/screenshot.h"

namespace host {
namespace {

/// Bytes past the end count as none.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  // The start is clamped because substr throws when it lies past the end. The cast keeps bytes
  // from 0x80 up from being sign-extended: 0x04 0x38 gives 1080.
  for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

/// The longer side that the header claims, or 0. A few bytes can claim gigabytes, so this is read before decoding.
uint32_t LongerSide(std::string_view bytes) {
  // The length is given because the literal holds zero bytes, at the first of which it would
  // otherwise end.
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16))) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  // Walks the JPEG's segments up to the frame header. Past the end BigEndian gives 0, which ends
  // the loop.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool isTable = marker == 0xC4 || marker == 0xCC || marker >= 0xDB;
    // The marker is followed by a two-byte length and one byte of sample depth, then the height
    // and the width.
    if (marker >= 0xC0 && marker <= 0xC2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    if (!isTable) break;
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 moves on
    // by 18. A second 0xFF is only fill, and is passed one byte at a time.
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
  // Signs are tested first, as a negative side would turn into a huge number in the product.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != size_t{4} * pixels.width * pixels.height) {
    SDL_SetError("the pixels do not fit their size");
    return {};
  }
  // SDL takes a pointer to writable pixels, hence the cast. The surface does not own them, so they
  // must outlive it.
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                               pixels.height, 32, 4 * pixels.width,
                                                               SDL_PIXELFORMAT_RGBA32));
}

std::optional<engine::Pixels> Pictures::Decode(std::string_view bytes) {
  const uint32_t side = LongerSide(bytes);
  // A side of 0 also refuses the formats that LongerSide does not know, even where SDL_image could
  // read them.
  if (side == 0 || side > kMaxSide || bytes.size() > INT_MAX) return {};
  Owned<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return {};
  engine::Pixels pixels{surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    // Rows in a surface may be padded, so each starts by the pitch and only its pixels are copied.
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    pixels.rgba.insert(pixels.rgba.end(), row, row + 4 * surface->w);
  }
  return pixels;
}

std::string Pictures::EncodePng(const engine::Pixels& pixels) {
  // Made only for its check of the size, and freed at once.
  if (!SurfaceOver(pixels)) return {};
  // A photo is taken within a frame: compressed as hard as SDL_image does, a screen's takes four times as long, and
  // its file is hardly smaller.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.flags = PNG_IMAGE_FLAG_FAST;
  image.format = PNG_FORMAT_RGBA;
  const uint8_t* rows = pixels.rgba.data();
  std::vector<uint8_t> rgb;
  // Without alpha there is a quarter less to compress: 1920 by 1080 pixels shrink from 8294400
  // bytes to 6220800. The renderer's captures always take this way, as it sets their alpha to 255.
  if (IsOpaque(pixels)) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(pixels.rgba.size() / 4 * 3);
    for (size_t from = 0, to = 0; from < pixels.rgba.size(); from += 4, to += 3) {
      std::copy_n(&pixels.rgba[from], 3, &rgb[to]);
    }
    rows = rgb.data();
  }
  // Room for the worst case, so one pass is enough; the call then sets the true size, to which the
  // string is cut.
  std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t bytes = png.size();
  if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, rows, 0, nullptr)) {
    SDL_SetError("%s", image.message);
    return {};
  }
  png.resize(bytes);
  return png;
}

std::optional<engine::Pixels> Pictures::CaptureScreen() {
  if (renderer) {
    engine::DrawList list;
    engine::DrawStage(list);
    return renderer->Capture(list, engine::Screen::Size());
  }
  // A failed offscreen capture becomes a warning and an empty result, as a failed one by the
  // renderer is empty too.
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
