// UTF-8 text in its object's rectangle. It may overflow the rectangle; it is never cut off.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FontFace { Heading, Body };
ENUM_NAMES(FontFace, Heading, Body)

enum class Align { Left, Centre, Right };
ENUM_NAMES(Align, Left, Centre, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);
  Text();
  ~Text() override;

  void SetText(std::string value) { text = std::move(value); }

  /// The room that the text takes as it is drawn now, after wrapping and shrinking.
  Vec2 PreferredSize() const;
  /// `size`, or less when it had to shrink.
  float DrawnSize() const;

  void BuildMesh(Mesh& mesh) const override;

  std::string text;
  FontFace font = FontFace::Heading;
  float size = 32;  ///< Of the em, in local units.
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;

  /// Breaks lines at the rectangle's width, if it has one.
  bool wrap = true;
  /// Lowers the size, as far as `minSize`, until the text fits the rectangle.
  bool shrinkToFit = false;
  float minSize = 10;

  float outline = 0;  ///< Its width; 0 for none.
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadow{0, 0};  ///< Its offset; zero for none.
  Color shadowColor{0, 0, 0, 0.35F};

 private:
  struct Cache;
  const Cache& LaidOut() const;

  std::unique_ptr<Cache> cache;
};

}  // namespace engine
