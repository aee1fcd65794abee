// What a host implements to make sound.
#pragma once

#include <string>

namespace engine {

class AudioDevice {
 public:
  /// One playing of one sound. Calls for a voice that has ended, or for kNoVoice, do nothing.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioDevice() = default;

  /// `file` is the path of an Ogg Vorbis file that lasts `seconds`.
  virtual Voice Play(const std::string& file, double seconds, bool loop, float volume) = 0;
  /// Fades out briefly.
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
};

}  // namespace engine
