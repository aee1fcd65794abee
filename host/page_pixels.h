// The pixels of a baked page as read from its file, for the renderer to upload.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "host/sdl.h"

namespace host {

struct QoiSize {
  uint32_t width = 0, height = 0;
};

/// What a QOI file's header claims, if the file can be one of at most 8192 pixels a side.
std::optional<QoiSize> QoiHeader(std::string_view file);

/// Decodes a QOI file into `rgba`, which holds exactly the pixels that its header claims; false if the file is not one
/// or ends early.
bool DecodeQoi(std::string_view file, std::span<uint8_t> rgba);

/// Pixels and an SDL surface over them. A page is megabytes that are written once and soon freed: its memory is mapped
/// for it alone, in large pages where the system allows, as faulting it in small pages costs more than decoding it.
class PagePixels {
 public:
  PagePixels() = default;

  /// A baked page; a picture of another kind is read by SDL_image. Empty, with SDL's error set, when it cannot be read
  /// or is a QOI file that is damaged or larger than QoiHeader allows.
  static PagePixels Read(const std::string& file);
  /// A surface over pixels that the caller keeps.
  static PagePixels Over(const engine::Pixels& pixels);

  SDL_Surface* get() const { return surface.get(); }
  explicit operator bool() const { return surface != nullptr; }

 private:
  struct Unmap {
    size_t bytes;
    void operator()(void* mapping) const;
  };

  std::unique_ptr<void, Unmap> memory;
  Owned<SDL_Surface> surface;  ///< Goes before the memory under it.
};

}  // namespace host
