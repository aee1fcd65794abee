// A glint that sweeps over an image, driven through float properties.
// Its object is a child of the image's; without a size of its own it takes the image's.
#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

class Shine : public Graphic {
 public:
  static void Describe(Schema<Shine>& schema);

  /// "_time" is `time` and "_width" is `width`; other names are ignored.
  void SetFloat(std::string_view property, float value);

  void BuildMesh(Mesh& mesh) const override;

  float time = 0;      ///< The glint crosses between 0 and 1, and is out of sight otherwise.
  float width = 0.3F;  ///< As a share of the image's width.
};

}  // namespace engine
