// Keeps pictures of the screen, in the data folder's Screenshots/.
#pragma once

#include <future>
#include <string>

#include "engine/render/sprite.h"

/// One picture, taken over a few frames so that none of them waits long: the screen is captured when it is made, and
/// encoded on another thread while the game goes on. Names the file after the game and the local time, and never
/// replaces one.
class Screenshot {
 public:
  /// Frames to let pass before Save(): the encoding of a screen takes about as long.
  static constexpr int kEncodingFrames = 2;

  Screenshot();

  /// Waits for the encoding if need be, and writes the file. False, with a warning, when that or the capture fails.
  /// Once it is written, the photo frames show it.
  bool Save();

 private:
  struct Encoded {
    std::string png;  ///< Empty when the encoding failed.
    engine::Pixels small;
  };
  std::future<Encoded> encoded;  ///< None when the capture failed.
};
