/*
 * Loads a baked font index, answers glyph lookups from it, and decodes UTF-8 into the characters
 * that Find takes. The order of the index's records matters: a page comes before the glyphs that
 * name it, and a glyph belongs to the latest size.
 */
#include "engine/render/font.h"

#include <bit>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace engine {

Font::Font(const std::string& indexFile) {
  const std::string folder = App::Options().bakedFolder + "/";
  std::string text;
  bool whole = !Files::Read(folder + indexFile, text, kMaxBakedIndexBytes);
  Words in(text);
  for (std::string_view record; whole && in >> record;) {
    if (record == "page") {
      // Held by pointer, so that glyphs can keep the texture's address while `pages` grows.
      Texture& page = *pages.emplace_back(std::make_unique<Texture>());
      whole = static_cast<bool>(in >> page.file >> page.size.x >> page.size.y);
      page.file = folder + page.file;
    } else if (record == "size") {
      int pixels = 0;
      float ascent = 0, descent = 0, caps = 0, lineHeight = 0;
      whole = in >> pixels >> ascent >> descent >> caps >> lineHeight && pixels > 0;
      if (!whole) break;
      sizes.push_back({pixels, {}});
      capHeight = caps / static_cast<float>(pixels);
    } else if (record == "glyph" && !sizes.empty()) {
      uint32_t character = 0;
      size_t page = 0;
      Vec2 at, extent, bearing;
      float advance = 0;
      in >> character >> page >> at.x >> at.y >> extent.x >> extent.y >> bearing.x >> bearing.y >> advance;
      whole = in && page < pages.size();
      if (!whole) break;
      const float em = static_cast<float>(sizes.back().pixels);
      // The bearing leads to the top left, so the height comes off to reach the lower left. At 40
      // pixels, extent (20, 30) and bearing (2, 28) give a box from (0.05, -0.05) to (0.55, 0.7).
      const Vec2 corner{bearing.x, bearing.y - extent.y};
      sizes.back().glyphs[character] = {pages[page].get(),
                                        Rect::Between(at / pages[page]->size, (at + extent) / pages[page]->size),
                                        Rect::Between(corner / em, (corner + extent) / em), advance / em};
    } else {
      whole = false;
    }
  }
  if (!whole || sizes.empty()) Log::Error("The font {}{} is missing or damaged", folder, indexFile);
}

int Font::BakedSizeFor(float pixels) const {
  constexpr float kSharpEnlargement = 1.15F;
  for (const Size& size : sizes) {
    // Relies on ascending sizes. One baked at 40 serves 45 pixels, slightly enlarged, while 47
    // goes on to the next.
    if (pixels <= static_cast<float>(size.pixels) * kSharpEnlargement) return size.pixels;
  }
  return sizes.empty() ? 0 : sizes.back().pixels;
}

const Glyph* Font::Find(char32_t character, int bakedSize) const {
  const Glyph* any = nullptr;
  for (const Size& size : sizes) {
    const auto found = size.glyphs.find(character);
    // The first size that has the character is the fallback; only an exact match replaces it.
    if (found != size.glyphs.end() && (!any || size.pixels == bakedSize)) any = &found->second;
  }
  return any;
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    // The leading ones give the sequence's length; none means ASCII, and a single one a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) {
      decoded += length == 0 ? lead : kReplacement;
      continue;
    }
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the sequence is left to be decoded afresh. C3 A9 gives 3 << 6
    // | 0x29, which is U+00E9.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    // Turns down sequences cut short, and ASCII spelt with more bytes, such as C0 80.
    decoded += read == length && character >= 0x80 ? character : kReplacement;
  }
  return decoded;
}

}  // namespace engine
