/*
 * Plays sounds against a device that only writes down what it is told, so the tests can compare
 * the whole sequence of calls and let time pass without real audio.
 */
#include "engine/audio/audio_source.h"

#include "tests/support/test_app.h"

namespace engine {
namespace {

struct Recorder : AudioDevice {
  Voice Play(const std::string&, double length, bool, float) override {
    // Kept so that the test can time itself by the sound's real length.
    seconds = length;
    calls += "play ";
    return 1;
  }
  void Stop(Voice) override { calls += "stop "; }
  void SetPaused(Voice, bool paused) override { calls += paused ? "pause " : "resume "; }
  void SetVolume(Voice, float volume) override { calls += fmt::format("{} ", volume); }

  std::string calls;
  double seconds = 0;
};

class AudioTest : public test::AppTest {
 protected:
  // The device has to be in the options before Open brings the app up.
  AudioTest() { options.audio = device; }
  std::shared_ptr<Recorder> device = std::make_shared<Recorder>();
};

TEST_F(AudioTest, PlaysForTheSoundsLengthNotCountingPauses) {
  Open("- {name: Bell, AudioSource: {sound: ding}}");
  const auto bell = Find<AudioSource>("Bell");
  bell->Play();
  ASSERT_GT(device->seconds, 0.3);
  // The pauses below last 5 seconds, so a shorter sound would have ended in either of them if they
  // counted.
  ASSERT_LT(device->seconds, 5);
  Audio::SetPaused(true);
  Run(5);
  Audio::SetPaused(false);
  bell->Pause();
  Run(5);
  EXPECT_FALSE(bell->IsPlaying());
  bell->Resume();
  // Playing goes by real time: the sound runs out although game time stands still.
  Time::SetScale(0);
  Run(device->seconds - 0.05);
  EXPECT_TRUE(bell->IsPlaying());
  Run(0.1);
  EXPECT_FALSE(bell->IsPlaying());
  // A sound that runs out by itself sends no stop.
  EXPECT_EQ(device->calls, "play pause resume ");
}

TEST_F(AudioTest, ALoopSoundsUntilItsObjectGoes) {
  Open("- {name: Pan, AudioSource: {sound: sizzle, loop: true, playOnStart: true}}");
  const auto pan = Find<AudioSource>("Pan");
  Find("Pan")->Send("SetMute", true);
  Run(20);
  EXPECT_TRUE(pan->IsPlaying());
  Find("Pan")->Send("SetMute", false);
  Find("Pan")->Send("SetVolume", 0.5F);
  Step();
  Find("Pan")->SetActive(false);
  pan->Play();
  Find("Pan")->SetActive(true);
  Open("- {name: Empty}", "Next");
  // Muting is sent as volume 0, and unmuting with a new volume in the same frame as a single 0.5.
  // Play on the inactive object and its reactivation together start the loop once.
  EXPECT_EQ(device->calls, "play 0 0.5 stop play stop ");
  EXPECT_EQ(Audio::TimesPlayed("sizzle"), 2);
}

}  // namespace
}  // namespace engine
