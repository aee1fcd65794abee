// A sprite stretched over its object's rectangle; without a sprite, the rectangle in plain colour.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class Fill { None, Horizontal, Vertical, Radial };
ENUM_NAMES(Fill, None, Horizontal, Vertical, Radial)

enum class Side { Left, Right, Bottom, Top };
ENUM_NAMES(Side, Left, Right, Bottom, Top)

class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  /// Keeps the object's size.
  void SetSprite(SpriteRef value) { sprite = std::move(value); }
  void SetFill(float amount) { fillAmount = Clamp01(amount); }
  /// Gives the object the sprite's stage size; nothing without a sprite.
  void SetNativeSize();

  void BuildMesh(Mesh& mesh) const override;
  bool StaysInRect() const override { return true; }

  /// One with a border is drawn in nine slices.
  SpriteRef sprite;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;

  Fill fill = Fill::None;
  /// The share that is drawn; values outside 0..1 count as the nearer end. Ignored with Fill::None.
  float fillAmount = 1;
  /// Where the fill starts. A horizontal fill starts on the left unless this is Right, a vertical one at the bottom
  /// unless this is Top.
  Side fillOrigin = Side::Bottom;
  bool fillClockwise = true;
};

}  // namespace engine
