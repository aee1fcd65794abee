// Decoding, encoding and capturing pictures, which the host does for the engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class PictureDevice {
 public:
  static constexpr int kMaxSide = 4096;

  virtual ~PictureDevice() = default;

  /// The running app's; throws when its host gave none.
  static PictureDevice& Get();
  /// Passes a page that a scene being built names to the running app's device, where there is one.
  static void ExpectPage(const Texture& page);

  /// PNG or JPEG. Nothing when the bytes are neither, are damaged, or a side is longer than kMaxSide.
  virtual std::optional<Pixels> Decode(std::string_view bytes) = 0;
  /// RGB when every pixel is opaque, else RGBA. Empty when that fails. Safe on any thread, as it takes longer than a
  /// frame may.
  virtual std::string EncodePng(const Pixels& pixels) = 0;
  /// What the screen shows now, opaque and at the screen's size. Nothing when it cannot be drawn.
  virtual std::optional<Pixels> CaptureScreen() = 0;
  /// A page that a scene being built names, and so will soon draw: a host may start reading it now.
  virtual void Expect(const Texture& /*page*/) {}
};

}  // namespace engine
