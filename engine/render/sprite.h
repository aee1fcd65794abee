// Pictures: textures, and the sprites that lie on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// 8-bit straight RGBA, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// Far beyond the largest index of a sheet or a font that the baker writes.
inline constexpr size_t kMaxBakedIndexBytes = 16 << 20;

/// What the host uploads when it is first drawn: a baked file, or pixels that were made at run time.
struct Texture : Referent {
  std::string file;
  /// The same page at one pixel per stage unit, where one was baked, and its size.
  std::string smallFile;
  Vec2 smallSize;
  Pixels pixels;
  Vec2 size;  ///< In pixels.
  /// Pixels per stage unit, in the least detailed of its sprites; 0 when not known. A host may draw from a smaller
  /// copy where the screen shows fewer.
  float density = 0;
};

/// Nine-slice margins.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class Sprite : public Referent {
 public:
  /// A sprite on a texture of its own, one stage unit to the pixel. References to it die with the pointer.
  static std::unique_ptr<Sprite> FromPixels(std::string name, Pixels pixels, Border border = {});

  /// Its size in the units that scene code scales by a ratio: at ratio 100, its stage size.
  Vec2 Bounds() const { return size / 100.F; }

  std::string name;
  Vec2 size;  ///< In stage units.
  Border border;
  std::shared_ptr<Texture> texture;
  Rect uv;     ///< Where its pixels lie on the texture, in 0..1 from the top left.
  Rect drawn;  ///< The share of `size` that those pixels cover, in 0..1 from the top left; the rest is transparent.
};

}  // namespace engine
