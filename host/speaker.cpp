#include "host/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace host {
namespace {

constexpr double kLongestEffect = 10;
constexpr int kEffectFadeMs = 80, kMusicFadeMs = 250;

int Level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// Sound drivers print a screenful when they find no card.
class QuietTerminal {
 public:
  QuietTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietTerminal() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }

 private:
  const int terminal = dup(STDERR_FILENO);
};

}  // namespace

std::shared_ptr<Speaker> Speaker::Open() {
  const QuietTerminal quiet;
  std::shared_ptr<Speaker> speaker(new Speaker());
  speaker->opened = speaker->audio && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0;
  if (!speaker->opened) return nullptr;
  Mix_AllocateChannels(static_cast<int>(speaker->channels.size()));
  return speaker;
}

Speaker::~Speaker() {
  if (!opened) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream);
  for (const auto& [file, chunk] : effects) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
}

Speaker::Voice Speaker::Play(const std::string& file, double seconds, bool loop, float volume) {
  if (seconds > kLongestEffect) {
    pieces.push_back({++lastVoice, file, loop, volume});
    return lastVoice;
  }
  const auto [effect, added] = effects.try_emplace(file);
  if (added && !(effect->second = Mix_LoadWAV(file.c_str()))) {
    engine::Log::Error("Cannot play {}: {}", file, Mix_GetError());
  }
  const int channel = Mix_GroupAvailable(-1);
  if (!effect->second || channel < 0) return kNoVoice;
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, effect->second, loop ? -1 : 0);
  if (suspended) Mix_Pause(channel);
  channels[channel] = {++lastVoice};
  return lastVoice;
}

void Speaker::Stop(Voice voice) {
  std::erase_if(pieces, [&](const Piece& piece) { return piece.voice == voice; });
  if (const int channel = ChannelOf(voice); channel >= 0) {
    // Neither a paused nor a silent channel would ever finish a fade.
    if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kEffectFadeMs) == 0) Mix_HaltChannel(channel);
    channels[channel] = {};
  }
}

void Speaker::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) channels[channel].paused = paused;
  if (const auto piece = std::ranges::find(pieces, voice, &Piece::voice); piece != pieces.end()) piece->paused = paused;
  ApplyPauses();
}

void Speaker::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
  if (const auto piece = std::ranges::find(pieces, voice, &Piece::voice); piece != pieces.end()) {
    piece->volume = volume;
    if (voice == streamed) Mix_VolumeMusic(Level(volume));
  }
}

void Speaker::Suspend(bool value) {
  suspended = value;
  ApplyPauses();
}

void Speaker::Update() {
  if (stream && Mix_PlayingMusic()) {
    const bool wanted = !pieces.empty() && pieces.front().voice == streamed;
    if (wanted) return;
    if (!Mix_PausedMusic()) {
      if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kMusicFadeMs);
      return;
    }
    Mix_HaltMusic();
  }
  if (stream) Mix_FreeMusic(std::exchange(stream, nullptr));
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
  return voice == kNoVoice || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

void Speaker::ApplyPauses() {
  for (int i = 0; i < std::ssize(channels); ++i) suspended || channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
  const bool held = !pieces.empty() && pieces.front().voice == streamed && pieces.front().paused;
  suspended || held ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace host
