// Every sound that the game ships, decoded as the game decodes it, must be free of clipping and clicks and as loud as
// the others of its kind, so that a child who turns the sound up hears no jump.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <span>
#include <utility>

#include "host/speaker.h"
#include "tests/support/folders.h"

namespace host {
namespace {

constexpr int kRate = 44100, kChannels = 2;
constexpr double kFullScale = 32768;

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity(); }

/// Frames of interleaved stereo at the speaker's rate, as SDL_mixer hands them to the device.
struct Decoded {
  std::vector<int16_t> samples;

  size_t Frames() const { return samples.size() / kChannels; }
  int16_t At(size_t frame, int channel) const { return samples[frame * kChannels + channel]; }

  double PeakDb(size_t first = 0, size_t count = std::numeric_limits<size_t>::max()) const {
    const auto part = std::span(samples).subspan(first * kChannels, std::min(count, Frames() - first) * kChannels);
    int peak = 0;
    for (int16_t sample : part) peak = std::max(peak, std::abs(int{sample}));
    return Decibels(peak / kFullScale);
  }

  /// Samples at full scale, where the waveform was cut off. Converting to the device's format may lose the last step.
  int Clipped() const {
    return static_cast<int>(std::ranges::count_if(samples, [](int16_t sample) { return std::abs(sample) >= 32766; }));
  }

  /// The level of the loudest tenth of a second: a tap and a jingle compare fairly by it, which an average over the
  /// whole file would not allow. It is weighted roughly as the ear hears: less bass, more treble.
  double LoudnessDb() const {
    constexpr size_t kWindow = kRate / 10;
    std::vector<double> power(Frames());
    for (int channel = 0; channel < kChannels; ++channel) {
      Biquad bass = Biquad::HighPass(100), treble = Biquad::TrebleShelf(1500, 4);
      for (size_t frame = 0; frame < Frames(); ++frame) {
        const double weighted = treble(bass(At(frame, channel) / kFullScale));
        power[frame] += weighted * weighted / kChannels;
      }
    }
    double window = 0, loudest = 0;
    for (size_t frame = 0; frame < Frames(); ++frame) {
      window += power[frame];
      if (frame >= kWindow) window -= power[frame - kWindow];
      loudest = std::max(loudest, window / kWindow);
    }
    return Decibels(std::sqrt(loudest));
  }

 private:
  /// A second-order filter, from the usual cookbook formulas.
  struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
      return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
    static Biquad HighPass(double hertz) {
      const double w = 2 * M_PI * hertz / kRate, alpha = std::sin(w) / (2 * M_SQRT1_2), c = std::cos(w);
      return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad TrebleShelf(double hertz, double gainDb) {
      const double a = std::pow(10, gainDb / 40), w = 2 * M_PI * hertz / kRate, c = std::cos(w);
      const double alpha = std::sin(w) / 2 * std::sqrt((a + 1 / a) * (1 / 0.5 - 1) + 2),
                   root = 2 * std::sqrt(a) * alpha;
      return Normalised(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                        a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c),
                        (a + 1) - (a - 1) * c - root);
    }
    double operator()(double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, x);
      y2 = std::exchange(y1, y);
      return y;
    }
  };
};

struct Sound {
  std::string name;
  enum Kind { kEffect, kLoop, kMusic } kind;
};

/// A sound loops when its source says so; music is named so.
std::vector<Sound> Shipped(const std::string& folder) {
  std::vector<Sound> sounds;
  const std::regex loop(R"(^(% )?loop +[0-9.]+)");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ogg") continue;
    const std::string name = entry.path().stem();
    Sound::Kind kind = name.starts_with("music-") ? Sound::kMusic : Sound::kEffect;
    for (const char* extension : {".abc", ".sox"}) {
      std::ifstream source(folder + "/" + name + extension);
      for (std::string line; kind == Sound::kEffect && std::getline(source, line);) {
        if (std::regex_search(line, loop)) kind = Sound::kLoop;
      }
    }
    sounds.push_back({name, kind});
  }
  std::ranges::sort(sounds, {}, &Sound::name);
  return sounds;
}

/// What is wrong with a sound; empty when nothing is.
std::vector<std::string> Faults(const Decoded& sound, Sound::Kind kind) {
  std::vector<std::string> faults;
  if (sound.Frames() < kRate / 20) return {"too short to measure"};
  if (sound.Clipped()) faults.push_back(std::to_string(sound.Clipped()) + " clipped samples");
  if (sound.PeakDb() > -1.5) faults.push_back("peak too near full scale");

  // Effects stand out a little over the loops that run under them, and the music lies under both.
  const double target = kind == Sound::kMusic ? -27 : kind == Sound::kLoop ? -24 : -20;
  if (const double loudness = sound.LoudnessDb(); std::abs(loudness - target) > 3) {
    faults.push_back("loudness " + std::to_string(loudness) + " dB, not " + std::to_string(target));
  }

  if (kind == Sound::kMusic && sound.Frames() < 30 * kRate) faults.push_back("a tune shorter than half a minute");
  if (kind == Sound::kEffect) {
    // A sound that starts or stops away from silence clicks.
    constexpr size_t kEdge = 8;
    if (sound.PeakDb(0, kEdge) > -50 || sound.PeakDb(sound.Frames() - kEdge, kEdge) > -50) {
      faults.push_back("click at an edge");
    }
  } else {
    // Where a loop joins its start, the step between samples is no greater than the steps around it.
    int join = 0, around = 0;
    const size_t last = sound.Frames() - 1;
    for (int channel = 0; channel < kChannels; ++channel) {
      join = std::max(join, std::abs(sound.At(last, channel) - sound.At(0, channel)));
      for (size_t frame = last - kRate / 20; frame < last; ++frame) {
        around = std::max(around, std::abs(sound.At(frame + 1, channel) - sound.At(frame, channel)));
      }
    }
    if (join > around) faults.push_back("click at the seam");
  }
  return faults;
}

class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    speaker = Speaker::Open();
    ASSERT_TRUE(speaker->AwaitDevice());
    int rate = 0, channels = 0;
    uint16_t format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(std::tuple(rate, format, channels), std::tuple(kRate, uint16_t{AUDIO_S16SYS}, kChannels));
  }

  static Decoded Decode(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    Decoded decoded{{first, first + chunk->alen / sizeof(int16_t)}};
    Mix_FreeChunk(chunk);
    return decoded;
  }

  /// A mono WAV file of `seconds` of a 440 Hz sine at `level` (of full scale), cut to zero at both ends when `faded`.
  std::string Tone(double seconds, double level, bool faded) const {
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::string wav = "RIFF....WAVEfmt ";
    const auto put = [&wav](uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(2 * kRate, 4), put(2, 2), put(16, 2);
    wav += "data", put(2 * frames, 4);
    for (uint32_t i = 0; i < frames; ++i) {
      const double envelope = faded ? std::min({1.0, i / 400.0, (frames - 1 - i) / 400.0}) : 1;
      const double value = std::clamp(level * envelope * std::sin(2 * M_PI * 440 * i / kRate), -1.0, 1.0);
      put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767))), 2);
    }
    const std::string file = folder.Path("tone.wav");
    std::ofstream(file, std::ios::binary) << wav;
    return file;
  }

  std::shared_ptr<Speaker> speaker;
  test::TempFolder folder;
};

TEST_F(SoundsTest, EverySoundIsCleanAndEvenInLoudness) {
  const std::string folder = test::SourceFolder() + "/content/Sounds";
  const std::vector<Sound> sounds = Shipped(folder);
  ASSERT_GE(sounds.size(), 40u);
  for (const Sound& sound : sounds) {
    EXPECT_EQ(Faults(Decode(folder + "/" + sound.name + ".ogg"), sound.kind), std::vector<std::string>{}) << sound.name;
  }
}

TEST_F(SoundsTest, TheMeasureFindsClippingClicksAndUnevenLoudness) {
  // A sine at 0.13 of full scale weighs in near -20 dB, as an effect should.
  EXPECT_EQ(Faults(Decode(Tone(0.5, 0.13, true)), Sound::kEffect), std::vector<std::string>{});
  const struct {
    double level;
    bool faded;
    Sound::Kind kind;
    std::string fault;
  } cases[] = {
      {1.5, true, Sound::kEffect, "clipped samples"},             // Driven past full scale.
      {0.9, true, Sound::kEffect, "peak too near full scale"},    // No room for the encoder's overshoot.
      {0.13, false, Sound::kEffect, "click at an edge"},          // Starts and stops mid-wave.
      {0.02, true, Sound::kEffect, "loudness"},                   // A whisper beside the others.
      {0.13, true, Sound::kMusic, "loudness"},                    // Music as loud as an effect.
      {0.04, true, Sound::kMusic, "shorter than half a minute"},  // A tune that repeats too soon.
      {0.07, false, Sound::kLoop, "click at the seam"},           // Not a whole number of cycles long.
  };
  for (const auto& sound : cases) {
    const std::vector<std::string> faults = Faults(Decode(Tone(0.503, sound.level, sound.faded)), sound.kind);
    EXPECT_TRUE(std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(sound.fault) != std::string::npos; }))
        << sound.level << " " << sound.fault;
  }
}

}  // namespace
}  // namespace host
