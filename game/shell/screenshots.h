// Keeps pictures of the screen, in the data folder's Screenshots/.
#pragma once

#include <future>
#include <string>

/// One picture, taken over a few frames so that none of them waits long: the screen is captured when it is made, and
/// encoded on another thread while the game goes on. Names the file after the game and the local time, and never
/// replaces one.
class Screenshot {
 public:
  /// Frames to let pass before Save(): the encoding of a screen takes about as long.
  static constexpr int kEncodingFrames = 2;

  Screenshot();

  /// Waits for the encoding if need be, and writes the file. False, with a warning, when that or the capture fails.
  bool Save();

 private:
  std::future<std::string> png;  ///< None when the capture failed; empty when the encoding did.
};
