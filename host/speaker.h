// The sound device, over SDL_mixer.
//
// Effects are decoded once and mixed. Music is streamed, and there is one stream: the piece that started first holds
// it, and the next begins when that stops.
//
// The device opens on a thread of its own, since a sound server may take long to answer, and without a card SDL takes
// a tenth of a second to give up: the first frame does not wait for it. Meanwhile music waits in its queue as always,
// loops wait too, and an effect waits for a moment only, as a tap heard late would no longer go with what was tapped.
// Without a device the speaker stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <map>

#include "engine/audio/audio_device.h"
#include "host/sdl.h"

namespace host {

class Speaker final : public engine::AudioDevice {
 public:
  /// Runs on the speaker's own thread; true when it has opened SDL's audio and the mixer.
  using Opener = std::function<bool()>;
  /// Seconds, from any start.
  using Clock = std::function<double()>;

  /// Starts opening the device and returns at once.
  static std::shared_ptr<Speaker> Open(Opener open = OpenDevice, Clock clock = SteadySeconds);
  /// SDL's audio and the mixer, both or neither; on a thread of its own, with nothing else opening them.
  static bool OpenDevice();
  /// Waits for the device to open, or to fail.
  ~Speaker() override;

  Voice Play(const std::string& file, double seconds, bool loop, float volume) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;

  /// Holds everything, for a stay in the background.
  void Suspend(bool value);
  /// Once a frame: takes the device up once it has opened, and hands the stream on, without waiting for a fade.
  void Update();
  /// Waits until the device has opened or failed, and takes it up; true when it is open.
  bool AwaitDevice();

  /// An effect asked for while the device opens starts when it has opened only if it was asked for no longer ago.
  static constexpr double kLatestStart = 0.25;

 private:
  static constexpr int kChannels = 32;
  enum class Device { Opening, Open, None };

  struct Channel {
    Voice voice = kNoVoice;
    bool paused = false;
  };
  /// A piece of music, or an effect that waits for the device.
  struct Piece {
    Voice voice;
    std::string file;
    bool loop;
    float volume;
    bool paused = false;
    double askedAt = 0;
  };

  static double SteadySeconds();
  Speaker(Opener open, Clock clock) : open(std::move(open)), clock(std::move(clock)) {}
  /// The opening thread's body. It is one of SDL's, as SDL keeps things for each thread that calls it and frees them
  /// only at the end of its own.
  static int RunOpener(void* speaker);
  /// Waits for the opening thread; true when it opened the device.
  bool JoinOpener();
  /// Takes the outcome of the opening up, waiting for it or only when it is there.
  void Settle(bool wait);
  bool StartEffect(const Piece& effect);
  int ChannelOf(Voice voice) const;
  Piece* Find(Voice voice);
  void ApplyPauses();

  Opener open;
  Clock clock;
  SDL_Thread* opener = nullptr;
  std::atomic<bool> tried = false;  ///< Set by the opening thread as it ends; then it has set these two.
  bool found = false;
  std::exception_ptr failure;
  Device device = Device::Opening;
  bool suspended = false;
  Voice lastVoice = kNoVoice;

  std::map<std::string, Mix_Chunk*> effects;
  std::array<Channel, kChannels> channels;
  std::deque<Piece> waiting;

  std::deque<Piece> pieces;
  Mix_Music* stream = nullptr;
  Voice streamed = kNoVoice;
};

}  // namespace host
