#include "engine/ui/text.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/content/schema.h"
#include "engine/core/run_state.h"
#include "engine/render/font.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// In ems. The same for both faces, whose own line heights are far apart.
constexpr float kLineHeight = 1.25F;

class Fonts : public RunState<Fonts> {
 public:
  const Font& Of(FontFace face) {
    std::optional<Font>& font = face == FontFace::Heading ? heading : body;
    if (!font) font.emplace(face == FontFace::Heading ? "heading.font" : "text.font");
    return *font;
  }

 private:
  std::optional<Font> heading, body;
};

struct Letter {
  char32_t character;
  const Glyph* glyph;  ///< Null for a line break.
};

/// A run of letters, and its width in ems.
struct Line {
  size_t begin, end;
  float width;
};

bool IsInvisible(char32_t c) {
  return c < U' ' || c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFEFF);
}

/// A character that the face lacks comes from the other face, or else is a question mark.
std::vector<Letter> Spell(std::string_view text, FontFace face, int bakedSize) {
  const Font& font = Fonts::Get().Of(face);
  const FontFace other = face == FontFace::Heading ? FontFace::Body : FontFace::Heading;
  std::vector<Letter> letters;
  for (char32_t character : DecodeUtf8(text)) {
    if (character == U'\t') character = U' ';
    if (character == U'\n') letters.push_back({character, nullptr});
    if (IsInvisible(character)) continue;
    const Glyph* glyph = font.Find(character, bakedSize);
    if (!glyph) glyph = Fonts::Get().Of(other).Find(character, bakedSize);
    if (!glyph) glyph = font.Find(U'?', bakedSize);
    if (glyph) letters.push_back({character, glyph});
  }
  return letters;
}

struct Paragraph {
  /// Breaks at spaces, and inside a word only when that is wider than `room` ems.
  Paragraph(const std::vector<Letter>& letters, float room) {
    for (size_t begin = 0; !letters.empty() && begin <= letters.size();) begin = AddLine(letters, begin, room);
  }

  Vec2 Extent(float lineSpacing) const {
    if (lines.empty()) return {0, 0};
    return {std::ranges::max(lines, {}, &Line::width).width,
            kLineHeight * (1 + lineSpacing * static_cast<float>(lines.size() - 1))};
  }

  std::vector<Line> lines;
  bool splitsWord = false;

 private:
  /// Returns where the next line begins.
  size_t AddLine(const std::vector<Letter>& letters, size_t begin, float room) {
    Line inked{begin, begin, 0};  // Up to the last letter that is no space.
    Line words = inked;           // Up to the last whole word.
    size_t nextWord = begin, i = begin;
    for (float pen = 0; i < letters.size() && letters[i].glyph; ++i) {
      pen += letters[i].glyph->advance;
      if (letters[i].character == U' ') {
        words = inked;
        nextWord = i + 1;
      } else if (pen <= room || inked.end == begin) {
        inked = {begin, i + 1, pen};
      } else {
        const bool split = words.end == begin;
        splitsWord |= split;
        lines.push_back(split ? inked : words);
        return split ? i : nextWord;
      }
    }
    lines.push_back(inked);
    return i + 1;
  }
};

float GroupAlpha(ObjectRef object) {
  float alpha = 1;
  for (; object; object = object->Parent()) {
    if (const Ref<CanvasGroup>& group = object->visuals.group; group && group->IsEnabled()) alpha *= group->Alpha();
  }
  return alpha;
}

}  // namespace

struct Text::Cache {
  /// All that the layout depends on, beside the text.
  struct Settings {
    Rect rect;
    FontFace font;
    int bakedSize;
    float size, minSize, lineSpacing;
    Align align;
    VerticalAlign verticalAlign;
    bool wrap, shrinkToFit;

    bool operator==(const Settings&) const = default;
  };
  struct Quad {
    Rect rect;
    const Glyph* glyph;
  };

  void LayOut() {
    const std::vector<Letter> letters = Spell(text, settings.font, settings.bakedSize);
    size = settings.size;
    Paragraph paragraph(letters, Room());
    while (settings.shrinkToFit && size > std::max(settings.minSize, 1.F) && !Fits(paragraph)) {
      size = std::max(size * 0.96F, settings.minSize);
      paragraph = Paragraph(letters, Room());
    }
    extent = paragraph.Extent(settings.lineSpacing) * size;
    Place(letters, paragraph);
  }

  /// The slack keeps a text on its lines in a rectangle of exactly its preferred size.
  static constexpr float kSlack = 0.01F;

  float Room() const {
    return settings.wrap && settings.rect.width > 0 ? (settings.rect.width + kSlack) / size
                                                    : std::numeric_limits<float>::max();
  }

  bool Fits(const Paragraph& paragraph) const {
    const Vec2 needed = paragraph.Extent(settings.lineSpacing) * size - kSlack;
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit; };
    return !paragraph.splitsWord && within(needed.x, settings.rect.width) && within(needed.y, settings.rect.height);
  }

  void Place(const std::vector<Letter>& letters, const Paragraph& paragraph) {
    const Rect& rect = settings.rect;
    const float across = static_cast<float>(settings.align) / 2, down = static_cast<float>(settings.verticalAlign) / 2;
    const float top = rect.Max().y - (rect.height - extent.y) * down;
    // Capitals sit in the middle of their line, which is where the eye expects a label.
    float baseline = top - (kLineHeight + Fonts::Get().Of(settings.font).CapHeight()) / 2 * size;

    quads.clear();
    for (const Line& line : paragraph.lines) {
      Vec2 pen{rect.x + (rect.width - line.width * size) * across, baseline};
      for (size_t i = line.begin; i < line.end; ++i) {
        const Glyph& glyph = *letters[i].glyph;
        if (glyph.box.width > 0) {
          quads.push_back({Rect::Between(pen + glyph.box.Min() * size, pen + glyph.box.Max() * size), &glyph});
        }
        pen.x += glyph.advance * size;
      }
      baseline -= kLineHeight * settings.lineSpacing * size;
    }
  }

  std::string text;
  Settings settings{};

  float size = 0;
  Vec2 extent{0, 0};
  std::vector<Quad> quads;
};

Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Describe(Schema<Text>& schema) {
  Graphic::Describe(schema);
  schema.Optional(MEMBER(text), MEMBER(font), MEMBER(size), MEMBER(align), MEMBER(verticalAlign), MEMBER(lineSpacing))
      .Optional(MEMBER(wrap), MEMBER(shrinkToFit), MEMBER(minSize))
      .Optional(MEMBER(outline), MEMBER(outlineColor), MEMBER(shadow), MEMBER(shadowColor))
      .Methods(MEMBER(SetText));
}

const Text::Cache& Text::LaidOut() const {
  const int bakedSize = Fonts::Get().Of(font).BakedSizeFor(size * Screen::PixelsPerStageUnit());
  const Cache::Settings settings{Owner()->LocalRect(), font,  bakedSize,     size, minSize,
                                 lineSpacing,          align, verticalAlign, wrap, shrinkToFit};
  if (settings != cache->settings || text != cache->text) {
    cache->settings = settings;
    cache->text = text;
    cache->LayOut();
  }
  return *cache;
}

Vec2 Text::PreferredSize() const { return LaidOut().extent; }

float Text::DrawnSize() const { return LaidOut().size; }

void Text::BuildMesh(Mesh& mesh) const {
  const std::vector<Cache::Quad>& quads = LaidOut().quads;
  const auto stamp = [&](Vec2 offset, Color tint) {
    for (const auto& [rect, glyph] : quads) {
      mesh.SetTexture(glyph->texture);
      mesh.AddQuad({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, tint, glyph->uv);
    }
  };
  // An outline is the text stamped in a ring; a wide one needs more stamps to look round.
  const auto ring = [&](Vec2 centre, Color tint) {
    const int stamps = outline <= 2 ? 8 : 16;
    for (int i = 0; i < stamps; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(stamps);
      stamp(centre + Vec2{std::cos(angle), std::sin(angle)} * outline, tint);
    }
  };
  // About half of a ring's stamps cover any one point: thin them so that together they have the wanted opacity.
  // That includes the fades that are applied to the whole mesh later, or an outline would outlast its text.
  const auto thinned = [&](Color tint) {
    const float fade = std::max(Clamp01(RenderAlpha()) * GroupAlpha(Owner()), 1e-3F);
    return tint.WithAlpha((1 - std::pow(1 - Clamp01(tint.a * color.a) * fade, outline <= 2 ? 0.25F : 0.125F)) / fade);
  };

  if (shadow != Vec2{0, 0}) {
    outline > 0 ? ring(shadow, thinned(shadowColor)) : stamp(shadow, shadowColor.WithAlpha(shadowColor.a * color.a));
  }
  if (outline > 0) ring({0, 0}, thinned(outlineColor));
  stamp({0, 0}, color);
}

}  // namespace engine
