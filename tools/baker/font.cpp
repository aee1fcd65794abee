#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "tools/baker/bake.h"
#include "tools/baker/pages.h"

namespace baker {
namespace {

constexpr int kNormalSize = 48, kLargeSize = 128;
constexpr int kMeasuringSize = 2048;  ///< SDL_ttf rounds advances to pixels, so they are taken from a huge size.

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct TtfLibrary {
  TtfLibrary() { TTF_Init(); }
  ~TtfLibrary() { TTF_Quit(); }
};

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

struct Glyph {
  Image image;  ///< Empty for a space.
  int bearingX = 0, bearingY = 0;
};

Font Open(const std::filesystem::path& path, int size) {
  Font font(TTF_OpenFont(path.c_str(), size), TTF_CloseFont);
  if (!font) throw std::runtime_error(fmt::format("{}: error: {}", path.string(), TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);  // The glyphs are drawn at any scale.
  return font;
}

std::u32string Characters(bool latin) {
  std::u32string characters;
  for (char32_t c = U' '; c <= U'~'; ++c) characters += c;
  if (!latin) return characters;
  for (char32_t c = 0xA0; c <= 0x17F; ++c) characters += c;  // Latin-1 and Latin Extended-A
  return characters + U"–—‘’“”•…€™";
}

Metrics Measure(const Font& font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font.get(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

Glyph Render(const Font& font, char32_t character) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};  // It has no width.
  Image line(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < surface->w; ++x) line.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(row[x] >> 24)};
  }
  const Box ink = line.InkBounds();
  if (ink.Empty()) return {};

  // The surface is a line of text, moved right or down where the glyph overhangs it.
  const Metrics metrics = Measure(font, character);
  const int penX = std::max(0, -metrics.left), baseline = std::max(TTF_FontAscent(font.get()), metrics.top);
  const Box kept = Grown(ink, 1);
  return {line.Cropped(kept), kept.x - penX, baseline - kept.y};
}

}  // namespace

void BakeFont(const std::filesystem::path& path, const std::filesystem::path& index, bool large) {
  struct Record {
    std::string before, after;  ///< The text on either side of the glyph's place.
  };
  const TtfLibrary library;
  const Font ruler = Open(path, kMeasuringSize);
  std::vector<Cell> cells;
  std::vector<Record> records;

  // Each size on pages of its own: text is mostly drawn in one of them.
  int sizes = 0;
  const auto addSize = [&](int size, const std::u32string& characters) {
    ++sizes;
    const Font font = Open(path, size);
    std::string heading =
        fmt::format("size {} {} {} {} {}\n", size, TTF_FontAscent(font.get()), -TTF_FontDescent(font.get()),
                    Measure(font, U'H').top, TTF_FontLineSkip(font.get()));
    for (const char32_t character : characters) {
      if (!TTF_GlyphIsProvided32(font.get(), character)) continue;
      Glyph glyph = Render(font, character);
      const double advance = 1.0 * Measure(ruler, character).advance * size / kMeasuringSize;
      records.push_back({fmt::format("{}glyph {}", heading, static_cast<int>(character)),
                         fmt::format("{} {} {:.2f}", glyph.bearingX, glyph.bearingY, advance)});
      cells.push_back({.image = std::move(glyph.image), .group = sizes});
      heading.clear();
    }
  };
  addSize(kNormalSize, Characters(true));
  if (large) addSize(kLargeSize, Characters(false));

  const std::vector<Page> pages = Pack(cells);
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    text += fmt::format("{} {} {}\n", records[i].before, cells[i].Place(), records[i].after);
  }
  WriteIndex(index, pages, text);
}

}  // namespace baker
