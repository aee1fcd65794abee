/*
 * Plays effects on the mixer's channels and music on its one stream, both known to callers by
 * voice numbers. Play queues long sounds in `pieces`, whose front Update streams; short ones go to
 * a channel through StartEffect, or into `waiting` while the device opens. Settle joins the
 * opening thread, records whether there is a device and starts what waited. Until then this side
 * touches only its queues and flags, so Update or AwaitDevice must run before anything is heard.
 */
#include "host/speaker.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace host {
namespace {

// In seconds: a sound of exactly 10 is still an effect, decoded whole, and a longer one is
// streamed.
constexpr double kLongestEffect = 10;
constexpr int kEffectFadeMs = 80, kMusicFadeMs = 250;

// MIX_MAX_VOLUME is 128 and the fraction is cut off: 0.5 gives 64, and 0.005 gives 0.
int Level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// Sound drivers print a screenful when they find no card. What reaches the terminal while the device opens is held
/// back, and then all but their lines are passed on, since the game goes on meanwhile and may have things to say.
class QuietTerminal {
 public:
  QuietTerminal() {
    if (terminal < 0) return;
    std::fflush(stderr);
    dup2(fileno(held), STDERR_FILENO);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    if (!held) return;
    if (terminal < 0) {
      std::fclose(held);
      return;
    }
    std::fflush(stderr);
    // The terminal is put back before the held lines are read, or those passed on would land in
    // the temporary file again.
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    std::rewind(held);
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, held) > 0) {
      if (!std::string_view(line).starts_with("ALSA lib ")) std::fputs(line, stderr);
    }
    std::free(line);
    std::fclose(held);
  }

 private:
  // Must stay declared before `terminal`, whose initialiser tests it.
  std::FILE* const held = std::tmpfile();
  const int terminal = held ? dup(STDERR_FILENO) : -1;
};

}  // namespace

std::shared_ptr<Speaker> Speaker::Open(Opener open, Clock clock) {
  std::shared_ptr<Speaker> speaker(new Speaker(std::move(open), std::move(clock)));
  speaker->opener = SDL_CreateThread(RunOpener, "speaker", speaker.get());
  // Without a thread the device opens right here, and `opener` stays null, which SDL_WaitThread
  // accepts, so JoinOpener works unchanged.
  if (!speaker->opener) RunOpener(speaker.get());
  return speaker;
}

int Speaker::RunOpener(void* speaker) {
  auto& self = *static_cast<Speaker*>(speaker);
  try {
    self.found = self.open();
  } catch (...) {
    // An exception may not leave the thread's body; JoinOpener logs it on the thread that joins.
    self.failure = std::current_exception();
  }
  // Released last, so that whoever sees it set with acquire also sees `found` and `failure`.
  self.tried.store(true, std::memory_order_release);
  return 0;
}

bool Speaker::JoinOpener() {
  SDL_WaitThread(std::exchange(opener, nullptr), nullptr);
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      engine::Log::CaughtException("Opening the sound device");
    }
  }
  return found;
}

bool Speaker::OpenDevice() {
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0) {
    Mix_AllocateChannels(kChannels);
    return true;
  }
  // Here too, since SDL waits a while for its thread that watches for devices.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

double Speaker::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Speaker::~Speaker() {
  // The opening thread works on this object, so it must end before the members go, and a device
  // that it opened must be closed.
  if (device == Device::Opening) device = JoinOpener() ? Device::Open : Device::None;
  if (device != Device::Open) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream);
  for (const auto& [file, chunk] : effects) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::AwaitDevice() {
  Settle(true);
  return device == Device::Open;
}

void Speaker::Settle(bool wait) {
  if (device != Device::Opening || (!wait && !tried.load(std::memory_order_acquire))) return;
  device = JoinOpener() ? Device::Open : Device::None;
  if (device == Device::None) {
    engine::Log::Info("There is no sound device: playing silently");
    waiting.clear();
    pieces.clear();
    return;
  }
  const double now = clock();
  for (const Piece& effect : std::exchange(waiting, {})) {
    // With a limit of 0.25, a tap asked for 0.3 seconds ago is dropped, while a loop starts
    // however late.
    if (effect.loop || now - effect.askedAt <= kLatestStart) StartEffect(effect);
  }
  ApplyPauses();
}

Speaker::Voice Speaker::Play(const std::string& file, double seconds, bool loop, float volume) {
  if (device == Device::None) return kNoVoice;
  const Piece sound{++lastVoice, file, loop, volume, false, clock()};
  if (seconds > kLongestEffect) {
    pieces.push_back(sound);
  } else if (device == Device::Opening) {
    waiting.push_back(sound);
  } else if (!StartEffect(sound)) {
    return kNoVoice;
  }
  return sound.voice;
}

bool Speaker::StartEffect(const Piece& effect) {
  // A file that fails to load keeps its null entry, so it is tried and logged once and later plays
  // just return false.
  const auto [chunk, added] = effects.try_emplace(effect.file);
  if (added && !(chunk->second = Mix_LoadWAV(effect.file.c_str()))) {
    engine::Log::Error("Cannot play {}: {}", effect.file, Mix_GetError());
  }
  // Gives -1 when all channels are busy: the new effect is then dropped and none that plays is cut
  // off.
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk->second || channel < 0) return false;
  Mix_Volume(channel, Level(effect.volume));
  Mix_PlayChannel(channel, chunk->second, effect.loop ? -1 : 0);
  if (suspended || effect.paused) Mix_Pause(channel);
  channels[channel] = {effect.voice, effect.paused};
  return true;
}

void Speaker::Stop(Voice voice) {
  std::erase_if(pieces, [&](const Piece& piece) { return piece.voice == voice; });
  std::erase_if(waiting, [&](const Piece& effect) { return effect.voice == voice; });
  if (const int channel = ChannelOf(voice); channel >= 0) {
    // Neither a paused nor a silent channel would ever finish a fade.
    if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kEffectFadeMs) == 0) Mix_HaltChannel(channel);
    // Forgotten at once, so that later calls with this voice leave the fading channel alone.
    channels[channel] = {};
  }
}

void Speaker::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) channels[channel].paused = paused;
  if (Piece* sound = Find(voice)) sound->paused = paused;
  ApplyPauses();
}

void Speaker::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
  if (Piece* sound = Find(voice)) {
    sound->volume = volume;
    if (voice == streamed) Mix_VolumeMusic(Level(volume));
  }
}

void Speaker::Suspend(bool value) {
  suspended = value;
  ApplyPauses();
}

void Speaker::Update() {
  Settle(false);
  if (device != Device::Open) return;
  if (stream && Mix_PlayingMusic()) {
    const bool wanted = !pieces.empty() && pieces.front().voice == streamed;
    if (wanted) return;
    if (!Mix_PausedMusic()) {
      // Update comes back here each frame of the fade, which must not begin anew; the next piece
      // starts in a later call, once the music has ended.
      if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kMusicFadeMs);
      return;
    }
    Mix_HaltMusic();
  }
  if (stream) Mix_FreeMusic(std::exchange(stream, nullptr));
  // Takes a piece that ended by itself or failed to start out of the queue; for one that was
  // stopped there is nothing left to remove.
  Stop(std::exchange(streamed, kNoVoice));
  if (pieces.empty()) return;

  const Piece& piece = pieces.front();
  streamed = piece.voice;
  stream = Mix_LoadMUS(piece.file.c_str());
  Mix_VolumeMusic(Level(piece.volume));
  if (!stream || Mix_PlayMusic(stream, piece.loop ? -1 : 1) != 0) {
    engine::Log::Error("Cannot play {}: {}", piece.file, Mix_GetError());
  }
  ApplyPauses();
}

int Speaker::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels, voice, &Channel::voice);
  // Idle channels carry kNoVoice too, so searching for it would otherwise find one of them.
  return voice == kNoVoice || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

Speaker::Piece* Speaker::Find(Voice voice) {
  for (auto* sounds : {&pieces, &waiting}) {
    if (const auto found = std::ranges::find(*sounds, voice, &Piece::voice); found != sounds->end()) return &*found;
  }
  return nullptr;
}

void Speaker::ApplyPauses() {
  // Until it is open, the mixer belongs to the thread that opens it.
  if (device != Device::Open) return;
  for (int i = 0; i < kChannels; ++i) suspended || channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
  // A pause of the front piece counts only once it holds the stream; before that it would freeze
  // the fade of the music ahead of it.
  const bool held = !pieces.empty() && pieces.front().voice == streamed && pieces.front().paused;
  suspended || held ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace host
