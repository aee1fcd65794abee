/*
 * Reads a page file into RGBA pixels that an SDL surface lies over. Read tells the kind by the
 * first bytes: a QOI file has its header checked, gets a mapping of its own and is decoded
 * straight into it, while SDL_image handles the rest. The header is checked before memory is
 * taken, as its claims set the size of the mapping.
 */
#include "host/page_pixels.h"

#include <SDL_image.h>
#include <sys/mman.h>

#include <array>
#include <cstring>

#include "engine/storage/files.h"
#include "host/pictures.h"

namespace host {
namespace {

constexpr size_t kHeaderBytes = 14, kEndBytes = 8;
// At 8192 by 8192 the pixels take 256 MiB, and the sides and the row length still fit the ints
// that SDL takes.
constexpr uint32_t kLongestSide = 8192;
/// Far beyond the largest page that the baker writes.
constexpr size_t kMaxFileBytes = 64 << 20;
constexpr size_t kLargePage = 2 << 20;

uint32_t BigEndian(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

std::optional<QoiSize> QoiHeader(std::string_view file) {
  // The size test comes first, so that the fixed offsets below stay inside the file, and so that
  // taking the end bytes off its size cannot wrap.
  if (file.size() < kHeaderBytes + kEndBytes || !file.starts_with("qoif")) return {};
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  const QoiSize size{BigEndian(bytes + 4), BigEndian(bytes + 8)};
  const uint8_t channels = bytes[12];
  if (size.width == 0 || size.height == 0 || size.width > kLongestSide || size.height > kLongestSide ||
      (channels != 3 && channels != 4)) {
    return {};
  }
  return size;
}

bool DecodeQoi(std::string_view file, std::span<uint8_t> rgba) {
  const std::optional<QoiSize> size = QoiHeader(file);
  // The loop is bounded by the output, so an exact match here is what keeps the writes within it.
  if (!size || rgba.size() != size_t{4} * size->width * size->height) return false;
  enum : uint8_t { kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xC0, kRgb = 0xFE, kRgba = 0xFF };
  const auto* in = reinterpret_cast<const uint8_t*>(file.data());
  // The closing bytes hold no pixels: an op that would reach into them means that the file ended
  // early.
  const size_t end = file.size() - kEndBytes;
  size_t at = kHeaderBytes;
  std::array<std::array<uint8_t, 4>, 64> seen{};
  std::array<uint8_t, 4> pixel{0, 0, 0, 255};
  int run = 0;
  for (size_t out = 0; out < rgba.size(); out += 4) {
    if (run > 0) {
      --run;
    } else {
      if (at >= end) return false;
      const uint8_t op = in[at++];
      // 0xFE and 0xFF also have the top bits of a run, so the whole byte is compared first.
      // Counting the extra bytes here lets one check cover the reads of every op.
      const size_t channels = op == kRgb ? 3 : op == kRgba ? 4 : (op & 0xC0) == kLuma ? 1 : 0;
      if (end - at < channels) return false;
      if (op == kRgb || op == kRgba) {
        std::memcpy(pixel.data(), in + at, channels);
      } else if ((op & 0xC0) == kIndex) {
        // The top two bits are 0, so the op itself is an index below 64.
        pixel = seen[op];
      } else if ((op & 0xC0) == kDiff) {
        // Each two-bit field means -2 to 1, and sums wrap within a byte: 0x7A adds 1 to red alone,
        // which takes 255 to 0.
        pixel[0] = static_cast<uint8_t>(pixel[0] + ((op >> 4) & 3) - 2);
        pixel[1] = static_cast<uint8_t>(pixel[1] + ((op >> 2) & 3) - 2);
        pixel[2] = static_cast<uint8_t>(pixel[2] + (op & 3) - 2);
      } else if ((op & 0xC0) == kLuma) {
        // Red and blue are stored relative to the change in green. For 0xA5 then 0x9A, green
        // changes by 5, red by 5 - 8 + 9 = 6 and blue by 5 - 8 + 10 = 7.
        const int green = (op & 0x3F) - 32, rest = in[at];
        pixel[0] = static_cast<uint8_t>(pixel[0] + green - 8 + (rest >> 4));
        pixel[1] = static_cast<uint8_t>(pixel[1] + green);
        pixel[2] = static_cast<uint8_t>(pixel[2] + green - 8 + (rest & 0xF));
      } else {
        // This pixel is written below in any case, so the count is of the further ones: 0xC2 gives
        // three in all.
        run = op & 0x3F;
      }
      at += channels;
      // The slot must follow the format's own formula, or later index ops would fetch other
      // colours. Opaque black goes to 2805 % 64 = 53.
      seen[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
    }
    std::memcpy(&rgba[out], pixel.data(), 4);
  }
  return true;
}

void PagePixels::Unmap::operator()(void* mapping) const { munmap(mapping, bytes); }

PagePixels PagePixels::Read(const std::string& file) {
  PagePixels page;
  std::string bytes;
  if (engine::Files::Read(file, bytes, kMaxFileBytes)) {
    SDL_SetError("cannot read %s", file.c_str());
    return page;
  }
  if (!bytes.starts_with("qoif")) {
    // SDL_image makes a surface with its own pixels, so the file's bytes may go on return and no
    // mapping is needed. The 1 has it close the reader too.
    page.surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return page;
  }
  const std::optional<QoiSize> size = QoiHeader(bytes);
  if (!size) {
    SDL_SetError("%s is damaged or too large", file.c_str());
    return page;
  }

  // Room to start the pixels on a large page, which costs addresses but no memory: what is not written is not mapped.
  const size_t pixelBytes = size_t{4} * size->width * size->height;
  const bool large = pixelBytes >= kLargePage;
  const size_t mapped = pixelBytes + (large ? kLargePage : 0);
  void* mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    SDL_OutOfMemory();
    return page;
  }
  // Owned from here on, so that a failed decode unmaps it as well. It keeps the start and full
  // length of the mapping, not the aligned start below.
  page.memory = std::unique_ptr<void, Unmap>(mapping, Unmap{mapped});
  auto* pixels = static_cast<uint8_t*>(mapping);
  if (large) {
    // Moves up to the next multiple of 2 MiB: from 5 MiB by 1 to 6 MiB, and by 0 when already
    // aligned. The shift stays below the extra room mapped above.
    pixels += (kLargePage - reinterpret_cast<uintptr_t>(pixels) % kLargePage) % kLargePage;
#ifdef MADV_HUGEPAGE
    // Only whole large pages, so that the end takes no more than it needs.
    madvise(pixels, pixelBytes / kLargePage * kLargePage, MADV_HUGEPAGE);
#endif
  }
  if (!DecodeQoi(bytes, {pixels, pixelBytes})) {
    SDL_SetError("%s is damaged", file.c_str());
    return {};
  }
  page.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(size->width),
                                                        static_cast<int>(size->height), 32,
                                                        static_cast<int>(4 * size->width), SDL_PIXELFORMAT_RGBA32));
  return page;
}

PagePixels PagePixels::Over(const engine::Pixels& pixels) {
  PagePixels page;
  page.surface = SurfaceOver(pixels);
  return page;
}

}  // namespace host
