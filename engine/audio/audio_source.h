// Sound: sources that scenes place, and the switch that pauses them all.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/content/codec.h"

namespace engine {

/// Plays one sound at a time, on real time. It stops when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  /// From the start. Does nothing on an inactive object or without a sound.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  /// False while it is paused by Pause. Follows the sound's length with or without a device.
  bool IsPlaying() const { return state == State::Playing; }
  /// By `mute`, or through its object's tag.
  bool IsMuted() const;

  // For listeners; code may set the fields.
  void SetVolume(float value) { volume = value; }
  void SetMute(bool value) { mute = value; }

  SoundName sound;
  bool loop = false;         ///< Read by Play.
  bool playOnStart = false;  ///< Each time that it is enabled or activated.
  float volume = 1;
  bool mute = false;

 private:
  friend class Mixer;
  enum class State { Stopped, Playing, Paused };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  State state = State::Stopped;
};

namespace Audio {

/// While paused, every source holds its place, those that start meanwhile too.
void SetPaused(bool paused);
bool IsPaused();

/// Silences the sources on objects with that tag, those that come later too.
void SetTagMuted(std::string_view tag, bool muted);

/// How often that sound has been started in this run.
int TimesPlayed(std::string_view sound);

/// The app calls it once a frame.
void Advance();

}  // namespace Audio
}  // namespace engine
