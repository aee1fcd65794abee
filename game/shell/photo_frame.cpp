/*
 * Holds the last photo in shared state and turns it into a sprite only when a frame is enabled.
 * Keep raises a serial with each photo; a frame compares it with the one it last showed, and
 * rebuilds its sprite only if they differ. Keeping a photo does not refresh a frame that is
 * already enabled.
 */
#include "game/shell/photo_frame.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace {

struct KeptPhoto : RunState<KeptPhoto> {
  engine::Pixels pixels;
  int serial = 0;  ///< Raised with each photo kept.
};

}  // namespace

void PhotoFrame::Describe(Schema<PhotoFrame>& schema) { schema.Optional(MEMBER(box)); }

void PhotoFrame::Keep(engine::Pixels photo) {
  KeptPhoto& kept = KeptPhoto::Get();
  kept.pixels = photo.width > kKeptWidth ? Shrink(photo, kKeptWidth) : std::move(photo);
  ++kept.serial;
}

engine::Pixels PhotoFrame::Shrink(const engine::Pixels& screen, int width) {
  if (screen.width <= 0 || screen.height <= 0) return {};
  // Rounds up, so the copy never exceeds `width`: 1920 by 1080 at 800 gives (1920 + 799) / 800 =
  // 3, hence 640 by 360. Pixels beyond the last whole block are dropped.
  const int step = std::max(1, (screen.width + width - 1) / width);
  engine::Pixels small{screen.width / step, screen.height / step, {}};
  small.rgba.resize(static_cast<size_t>(small.width) * small.height * 4);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < step; ++dy) {
          const size_t row = static_cast<size_t>(y * step + dy) * screen.width;
          for (int dx = 0; dx < step; ++dx) sum += screen.rgba[(row + x * step + dx) * 4 + channel];
        }
        small.rgba[(static_cast<size_t>(y) * small.width + x) * 4 + channel] =
            static_cast<uint8_t>(sum / (step * step));
      }
    }
  }
  return small;
}

void PhotoFrame::OnEnabled() {
  const KeptPhoto& kept = KeptPhoto::Get();
  const Ref<engine::Image> image = Sibling<engine::Image>();
  if (!image || kept.serial == 0 || kept.pixels.width == 0) return;
  if (kept.serial != shownSerial) {
    std::unique_ptr<engine::Sprite> photo = engine::Sprite::FromPixels("photo", kept.pixels);
    // The image gets the new sprite before `shown` lets the old one go, so it is not left pointing
    // at a destroyed one.
    image->SetSprite(SpriteRef(photo.get()));
    shown = std::move(photo);
    shownSerial = kept.serial;
  }
  const Vec2 size(static_cast<float>(kept.pixels.width), static_cast<float>(kept.pixels.height));
  // The smaller ratio keeps the proportions: 640 by 360 in a box of 400 by 225 is scaled by 0.625.
  Owner()->SetSize(size * std::min(box.x / size.x, box.y / size.y));
}
