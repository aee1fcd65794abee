/*
 * Each source that sounds has one entry in the Mixer's list, and that entry, not the device,
 * decides when the sound is over. AudioSource::Play measures the file once per run, adds the entry
 * and starts a voice; Audio::Advance then counts the entry down in real time and passes changes of
 * pause and volume on to the device. Pause, Resume and the mute switches only set fields, so the
 * device hears of them at the next Advance. Without a device all of this runs the same, only
 * silently.
 */
#include "engine/audio/audio_source.h"

#include <map>
#include <set>

#include "engine/app.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr size_t kMaxSoundBytes = 32 << 20;

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  // The last byte ends up highest: the bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

/// The sample count on an Ogg Vorbis file's last page, over the rate in its first header; 0 when it is damaged.
double OggSeconds(std::string_view file) {
  const size_t header = file.find("\x01vorbis");
  // The length is given because the literal's zero byte would otherwise end the view; that byte is
  // part of the match.
  const size_t lastPage = file.rfind(std::string_view("OggS\0", 5));
  // The 16 bytes cover both reads below, which end 16 bytes after the header's start and 14 after
  // the page's.
  if (header == file.npos || lastPage == file.npos || std::max(header, lastPage) + 16 > file.size()) return 0;
  const uint64_t rate = LittleEndian(file.substr(header + 12, 4));
  // 88200 samples at a rate of 44100 give 2 seconds.
  return rate ? static_cast<double>(LittleEndian(file.substr(lastPage + 6, 8))) / static_cast<double>(rate) : 0;
}

}  // namespace

/// Keeps the time of every source that sounds, and keeps the device in step with it.
class Mixer : public RunState<Mixer> {
 public:
  struct Sound {
    std::string file;
    double seconds = 0;
    int timesPlayed = 0;
  };

  bool Start(AudioSource& source) {
    Sound& sound = Measured(source.sound);
    if (sound.seconds <= 0) {
      Log::Error("{}: the sound '{}' is missing or damaged", source.Owner()->Path(), source.sound.c_str());
      return false;
    }
    ++sound.timesPlayed;
    const float volume = VolumeOf(source);
    const auto voice = device ? device->Play(sound.file, sound.seconds, source.loop, volume) : AudioDevice::kNoVoice;
    // A looping entry starts at infinity, which no subtraction lowers, so it ends only by Stop or
    // by losing its source.
    playing.push_back({&source, voice, source.loop ? INFINITY : sound.seconds, volume});
    return true;
  }

  void Stop(const AudioSource& source) {
    std::erase_if(playing, [&](const Playing& entry) {
      if (entry.source.Get() != &source) return false;
      if (device) device->Stop(entry.voice);
      return true;
    });
  }

  void Advance() {
    std::erase_if(playing, [&](Playing& entry) {
      AudioSource* source = entry.source.Get();
      if (source && source->Owner()->IsActiveInHierarchy()) {
        // Follow comes before the countdown, so a pause set since the last frame already holds the
        // time in this one.
        Follow(entry, *source);
        if (!entry.held) entry.secondsLeft -= Time::RealDelta();
        if (entry.secondsLeft > 0) return false;
      } else if (device) {
        device->Stop(entry.voice);  // It went before it was ever enabled, so no hook has stopped it.
      }
      // The state is set directly, since AudioSource::Stop would erase from `playing` while
      // erase_if is still walking it.
      if (source) source->state = AudioSource::State::Stopped;
      return true;
    });
  }

  std::map<std::string, Sound, std::less<>> sounds;
  std::set<std::string> mutedTags;
  bool paused = false;

 private:
  struct Playing {
    Ref<AudioSource> source;
    AudioDevice::Voice voice;
    double secondsLeft;
    float volume;
    bool held = false;
  };

  static float VolumeOf(const AudioSource& source) { return source.IsMuted() ? 0 : Clamp01(source.volume); }

  Sound& Measured(const std::string& name) {
    const auto [entry, added] = sounds.try_emplace(name);
    Sound& sound = entry->second;
    // A failed read leaves `seconds` at 0 and the entry in the map, so a missing file is not tried
    // again in this run.
    if (added) {
      sound.file = App::Options().contentFolder + "/Sounds/" + name + ".ogg";
      std::string bytes;
      if (!Files::Read(sound.file, bytes, kMaxSoundBytes)) sound.seconds = OggSeconds(bytes);
    }
    return sound;
  }

  void Follow(Playing& entry, const AudioSource& source) {
    const bool held = paused || source.state == AudioSource::State::Paused;
    const float volume = VolumeOf(source);
    // The device is called only on a change. A new entry has `held` false, so one started during a
    // pause is paused here at its first Advance.
    if (std::exchange(entry.held, held) != held && device) device->SetPaused(entry.voice, held);
    if (std::exchange(entry.volume, volume) != volume && device) device->SetVolume(entry.voice, volume);
  }

  const std::shared_ptr<AudioDevice> device = App::Options().audio;
  std::vector<Playing> playing;
};

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Optional(MEMBER(sound), MEMBER(loop), MEMBER(playOnStart), MEMBER(volume), MEMBER(mute))
      .Methods(MEMBER(Play), MEMBER(Stop), MEMBER(Pause), MEMBER(Resume), MEMBER(SetVolume), MEMBER(SetMute));
}

void AudioSource::Play() {
  if (sound.empty() || !IsEnabled() || !Owner()->IsActiveInHierarchy()) return;
  // This keeps a source to one entry; without it a second Play would leave the first voice
  // sounding.
  Stop();
  if (Mixer::Get().Start(*this)) state = State::Playing;
}

void AudioSource::Stop() {
  if (std::exchange(state, State::Stopped) != State::Stopped) Mixer::Get().Stop(*this);
}

void AudioSource::Pause() {
  if (state == State::Playing) state = State::Paused;
}

void AudioSource::Resume() {
  if (state == State::Paused) state = State::Playing;
}

bool AudioSource::IsMuted() const { return mute || Mixer::Get().mutedTags.contains(Owner()->Tag()); }

void AudioSource::OnEnabled() {
  // A source that code has already started is not started over.
  if (playOnStart && state == State::Stopped) Play();
}

void Audio::SetPaused(bool paused) { Mixer::Get().paused = paused; }
bool Audio::IsPaused() { return Mixer::Get().paused; }

void Audio::SetTagMuted(std::string_view tag, bool muted) {
  std::set<std::string>& tags = Mixer::Get().mutedTags;
  if (muted) {
    tags.emplace(tag);
  } else {
    tags.erase(std::string(tag));
  }
}

int Audio::TimesPlayed(std::string_view sound) {
  const auto& sounds = Mixer::Get().sounds;
  const auto found = sounds.find(sound);
  return found == sounds.end() ? 0 : found->second.timesPlayed;
}

void Audio::Advance() { Mixer::Get().Advance(); }

}  // namespace engine
