// The baked fonts: where each glyph lies on its texture, and how it sits on the line.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/sprite.h"

namespace engine {

/// Lengths are in ems.
struct Glyph {
  const Texture* texture = nullptr;
  Rect uv;
  Rect box;  ///< From the pen on the baseline, y up; of no size for a space.
  float advance = 0;
};

class Font {
 public:
  /// Reads an index from the baked folder. When it cannot, that is logged and the font has no glyphs.
  explicit Font(const std::string& indexFile);

  /// The least baked size that stays sharp at `pixels` to the em, or else the largest.
  int BakedSizeFor(float pixels) const;
  /// At that baked size, or else at any; null when the font lacks the character.
  const Glyph* Find(char32_t character, int bakedSize) const;
  float CapHeight() const { return capHeight; }

 private:
  struct Size {
    int pixels;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<Size> sizes;  ///< Smallest first.
  float capHeight = 0.7F;
};

/// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
