#include <SDL_image.h>

#include "host/frame_pacer.h"
#include "host/pictures.h"
#include "host/renderer.h"
#include "host/screenshot.h"
#include "host/speaker.h"
#include "tests/support/test_app.h"

namespace host {
namespace {

using HostTest = test::AppTest;
using Bytes = std::vector<uint8_t>;

Bytes PixelAt(const engine::Pixels& pixels, int x, int y) {
  const auto first = pixels.rgba.begin() + 4 * (y * pixels.width + x);
  return {first, first + 4};
}

TEST(FramePacerTest, TakesSixtyStepsASecondOnAnyDisplay) {
  for (int hertz : {30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) {
      const int due = pacer.After(1.0 / hertz + (frame % 2 ? 0.003 : -0.003)).steps;
      ASSERT_TRUE(hertz != 60 || due == 1) << "jitter must not show";
      steps += due;
    }
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(FramePacerTest, SkipsMostOfAStall) {
  FramePacer pacer;
  const FramePacer::Due due = pacer.After(10);
  EXPECT_EQ(due.steps, FramePacer::kMaxCatchUp);
  EXPECT_NEAR(due.skippedSeconds + due.steps / 60.0, 10, 1e-6);
  EXPECT_EQ(pacer.After(1 / 60.0).steps, 1);
}

TEST_F(HostTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
  Pictures pictures;
  constexpr size_t kColourType = 25;
  for (uint8_t alpha : {255, 128}) {
    const engine::Pixels pixels{1, 2, {1, 2, 3, 255, 4, 5, 6, alpha}};
    const std::string png = pictures.EncodePng(pixels);
    EXPECT_EQ(png.at(kColourType), alpha == 255 ? 2 : 6);
    EXPECT_EQ(pictures.Decode(png).value().rgba, pixels.rgba);
    EXPECT_FALSE(pictures.Decode(png.substr(0, 40)));
  }
  EXPECT_FALSE(pictures.Decode(""));
  EXPECT_FALSE(pictures.Decode("<svg width='1' height='1'/>"));
  for (int width : {4096, 4097}) {
    const engine::Pixels pixels{width, 1, Bytes(4 * width, 255)};
    IMG_SaveJPG(SurfaceOver(pixels).get(), data.Path("wide.jpg").c_str(), 80);
    EXPECT_EQ(pictures.Decode(data.Read("wide.jpg")).has_value(), width == 4096);
    EXPECT_EQ(pictures.Decode(pictures.EncodePng(pixels)).has_value(), width == 4096);
  }
}

TEST_F(HostTest, DrawsUprightAndNeverFromADeadTexture) {
  Launch();
  Screenshot screenshot;
  std::optional<engine::Texture> texture;  // Each one lives at the same address.
  for (const Bytes& colour : {Bytes{255, 0, 0, 255}, Bytes{0, 255, 0, 255}}) {
    texture.emplace().pixels = {1, 1, colour};
    const auto corner = [](float x, float y) { return engine::Vertex{x, y, 255, 255, 255, 255, 1.000001F, 0}; };
    const engine::DrawList list{
        Color::Hex(0x0000FF), {corner(0, 0), corner(50, 0), corner(0, 50)}, {0, 1, 2}, {{&*texture, 0, 3}}};
    const engine::Pixels pixels = screenshot.Take(list, {200, 100});
    EXPECT_EQ(PixelAt(pixels, 5, 5), colour);
    EXPECT_EQ(PixelAt(pixels, 5, 95), (Bytes{0, 0, 255, 255}));
  }
}

TEST_F(HostTest, ReadsDetailedPagesAtHalfSizeForSmallScreensWithoutDarkFringes) {
  // A red pixel among transparent green ones, then four transparent ones whose colour the edges filter from.
  const Bytes clear{10, 20, 30, 0}, green{0, 255, 0, 0};
  engine::Pixels page{4, 2, {}};
  for (const Bytes& pixel : {Bytes{255, 0, 0, 255}, green, clear, clear, green, green, clear, clear}) {
    page.rgba.insert(page.rgba.end(), pixel.begin(), pixel.end());
  }
  ASSERT_EQ(IMG_SavePNG(SurfaceOver(page).get(), data.Path("page.png").c_str()), 0);
  engine::Texture texture;
  texture.file = data.Path("page.png");

  struct Case {
    float density, pixelsPerStageUnit;
    int width;
  };
  for (const Case& c : {Case{2, 1, 2}, Case{2, 1.5F, 4}, Case{1, 1, 4}, Case{0, 0.5F, 4}}) {
    texture.density = c.density;
    const Owned<SDL_Surface> read(
        SDL_ConvertSurfaceFormat(ReadTexture(texture, c.pixelsPerStageUnit).get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(read->w, c.width) << c.density << " at " << c.pixelsPerStageUnit;
    if (c.width != 2) continue;
    const auto* pixels = static_cast<const uint8_t*>(read->pixels);
    EXPECT_EQ(Bytes(pixels, pixels + 4), (Bytes{255, 0, 0, 64}));
    EXPECT_EQ(Bytes(pixels + 4, pixels + 8), clear);
  }
}

TEST_F(HostTest, TheHeadlessHostCapturesTheScreen) {
  options.screen.size = {640, 360};
  Open("- {name: Cloth, size: [100, 100], Image: {color: '#FF8000'}}");
  const engine::Pixels pixels = engine::PictureDevice::Get().CaptureScreen().value();
  EXPECT_EQ(pixels.height, 360);
  EXPECT_EQ(PixelAt(pixels, 320, 180), (Bytes{255, 128, 0, 255}));
}

TEST_F(HostTest, AShortLivedSecondPieceDoesNotTakeTheMusicAway) {
  Launch();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto speaker = Speaker::Open();
  ASSERT_TRUE(speaker);
  const std::string sounds = options.contentFolder + "/Sounds/";
  const auto music = speaker->Play(sounds + "music-title.ogg", 30, true, 1);
  speaker->Update();
  const auto second = speaker->Play(sounds + "music-kitchen.ogg", 30, true, 1);
  speaker->Update();
  speaker->Stop(second);
  speaker->Update();
  EXPECT_TRUE(Mix_PlayingMusic() && Mix_FadingMusic() == MIX_NO_FADING);
  speaker->SetVolume(music, 0.5F);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  const auto effect = speaker->Play(sounds + "sizzle.ogg", 2, true, 1);
  speaker->SetPaused(effect, true);
  speaker->Suspend(true);
  EXPECT_TRUE(Mix_PausedMusic());
  speaker->Suspend(false);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 1);

  speaker->SetPaused(music, true);
  speaker->Stop(music);
  speaker->Stop(effect);
  speaker->Update();
  EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));
}

}  // namespace
}  // namespace host
