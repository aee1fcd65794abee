// The picture on the panel that says a photo was saved: the photo itself, small.
#pragma once

#include <memory>

#include "engine/prelude.h"
#include "engine/render/sprite.h"

/// Each time that it is shown, its image shows the last photo kept, fitted into its `box`; until one is kept, the
/// picture that the scene gives it.
class PhotoFrame : public Component {
 public:
  static void Describe(Schema<PhotoFrame>& schema);

  /// How wide a photo is kept: twice the frame's usual width, so that it stays sharp on a screen of twice the stage's
  /// pixels.
  static constexpr int kKeptWidth = 800;

  /// Keeps a photo, shrunk to at most kKeptWidth, for the frames shown after.
  static void Keep(engine::Pixels photo);
  /// A copy no wider than `width`, each of its pixels the mean of those that it stands for.
  static engine::Pixels Shrink(const engine::Pixels& screen, int width);

 private:
  void OnEnabled() override;

  Vec2 box{400, 225};  ///< In stage units.

  std::unique_ptr<engine::Sprite> shown;
  int shownSerial = 0;
};
