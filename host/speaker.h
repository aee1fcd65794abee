// The sound device, over SDL_mixer.
//
// Effects are decoded once and mixed. Music is streamed, and there is one stream: the piece that started first holds
// it, and the next begins when that stops.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <deque>
#include <map>

#include "engine/audio/audio_device.h"
#include "host/sdl.h"

namespace host {

class Speaker final : public engine::AudioDevice {
 public:
  /// Null when the machine has no sound.
  static std::shared_ptr<Speaker> Open();
  ~Speaker() override;

  Voice Play(const std::string& file, double seconds, bool loop, float volume) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;

  /// Holds everything, for a stay in the background.
  void Suspend(bool value);
  /// Once a frame: hands the stream on, without waiting for a fade.
  void Update();

 private:
  struct Channel {
    Voice voice = kNoVoice;
    bool paused = false;
  };
  struct Piece {
    Voice voice;
    std::string file;
    bool loop;
    float volume;
    bool paused = false;
  };

  Speaker() = default;
  int ChannelOf(Voice voice) const;
  void ApplyPauses();

  Subsystem audio{SDL_INIT_AUDIO};
  bool opened = false, suspended = false;
  Voice lastVoice = kNoVoice;

  std::map<std::string, Mix_Chunk*> effects;
  std::array<Channel, 32> channels;

  std::deque<Piece> pieces;
  Mix_Music* stream = nullptr;
  Voice streamed = kNoVoice;
};

}  // namespace host
