/*
 * Checks the layer between the engine and SDL: how many game steps a frame is due, how pictures
 * are coded, how pages reach the screen and how sounds reach the mixer. The drawing tests hand a
 * DrawList to a renderer, read the frame back and compare single pixels, so they hold for
 * whichever way the renderer caches its textures. The sound tests ask SDL_mixer itself what is
 * playing after each call on the Speaker. Offscreen, software and dummy drivers are chosen by
 * hints, which have to be set before the window, renderer or speaker that uses them is made.
 */
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <future>
#include <numbers>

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

// Four bytes a pixel, row by row from the top: in a picture 200 wide, the pixel (5, 95) starts at
// byte 4 * (95 * 200 + 5) = 76020. There is no range check, so x and y must lie inside the
// picture.
Bytes PixelAt(const engine::Pixels& pixels, int x, int y) {
  const auto first = pixels.rgba.begin() + 4 * (y * pixels.width + x);
  return {first, first + 4};
}

// Ten seconds of frames must give 600 steps at each rate, give or take one.
TEST(FramePacerTest, TakesSixtyStepsASecondOnAnyDisplay) {
  for (int hertz : {30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) {
      // Frames are alternately 3 ms short and 3 ms long, which cancels out over each pair. At 60
      // hertz they last 13.7 and 19.7 ms, and still each must get exactly one step, not none and
      // then two.
      const int due = pacer.After(1.0 / hertz + (frame % 2 ? 0.003 : -0.003)).steps;
      ASSERT_TRUE(hertz != 60 || due == 1) << "jitter must not show";
      steps += due;
    }
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

// The first call yields a step although only 0.1 ms has passed, so the screen does not start
// empty. The second, just as short, yields none.
TEST(FramePacerTest, TheFirstPictureIsDueAtOnce) {
  FramePacer pacer;
  EXPECT_EQ(pacer.After(0.0001).steps, 1);
  EXPECT_EQ(pacer.After(0.0001).steps, 0);
  EXPECT_EQ(pacer.After(1 / 60.0).steps, 1);
}

// Ten seconds would be 600 steps. Only kMaxCatchUp are taken and the rest is reported as skipped,
// so that the two add up to the whole stall. Nothing is carried over: the next ordinary frame gets
// one step.
TEST(FramePacerTest, SkipsMostOfAStall) {
  FramePacer pacer;
  const FramePacer::Due due = pacer.After(10);
  EXPECT_EQ(due.steps, FramePacer::kMaxCatchUp);
  EXPECT_NEAR(due.skippedSeconds + due.steps / 60.0, 10, 1e-6);
  EXPECT_EQ(pacer.After(1 / 60.0).steps, 1);
}

TEST_F(HostTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
  Pictures pictures;
  // In a PNG the colour type follows the signature (8 bytes), the head of the first chunk (8),
  // width and height (8) and the bit depth (1).
  constexpr size_t kColourType = 25;
  // A fully opaque picture is written without an alpha channel (type 2), one with a translucent
  // pixel keeps it (type 6). Both must decode to the same four bytes a pixel, so alpha has to be
  // filled in again for the first.
  for (uint8_t alpha : {255, 128}) {
    const engine::Pixels pixels{1, 2, {1, 2, 3, 255, 4, 5, 6, alpha}};
    const std::string png = pictures.EncodePng(pixels);
    EXPECT_EQ(png.at(kColourType), alpha == 255 ? 2 : 6);
    EXPECT_EQ(pictures.Decode(png).value().rgba, pixels.rgba);
    // Cut off after 40 bytes, the file still begins like a PNG but has lost its content, and must
    // give no picture.
    EXPECT_FALSE(pictures.Decode(png.substr(0, 40)));
  }
  EXPECT_FALSE(pictures.Decode(""));
  // Well formed, but not of a kind that the game takes.
  EXPECT_FALSE(pictures.Decode("<svg width='1' height='1'/>"));
  // The limit of 4096 is inclusive and applies to JPEG and PNG alike, so both are tried on either
  // side of it.
  for (int width : {4096, 4097}) {
    const engine::Pixels pixels{width, 1, Bytes(4 * width, 255)};
    IMG_SaveJPG(SurfaceOver(pixels).get(), data.Path("wide.jpg").c_str(), 80);
    EXPECT_EQ(pictures.Decode(data.Read("wide.jpg")).has_value(), width == 4096);
    EXPECT_EQ(pictures.Decode(pictures.EncodePng(pixels)).has_value(), width == 4096);
  }
}

// Putting a new texture into the optional destroys the old one and reuses its address. A renderer
// that knew textures by address alone would draw the second triangle red.
TEST_F(HostTest, DrawsUprightAndNeverFromADeadTexture) {
  Launch();
  Screenshot screenshot;
  std::optional<engine::Texture> texture;  // Each one lives at the same address.
  for (const Bytes& colour : {Bytes{255, 0, 0, 255}, Bytes{0, 255, 0, 255}}) {
    texture.emplace().pixels = {1, 1, colour};
    // The texture coordinate lies a hair beyond 1, as rounding can leave it, and must still show
    // the texture's colour.
    const auto corner = [](float x, float y) { return engine::Vertex{x, y, 255, 255, 255, 255, 1.000001F, 0}; };
    const engine::DrawList list{
        Color::Hex(0x0000FF), {corner(0, 0), corner(50, 0), corner(0, 50)}, {0, 1, 2}, {{&*texture, 0, 3}}};
    // The triangle covers the top left corner only, so (5, 5) has its colour and (5, 95) the blue
    // background. Drawn upside down, the two would be swapped.
    const engine::Pixels pixels = screenshot.Take(list, {200, 100});
    EXPECT_EQ(PixelAt(pixels, 5, 5), colour);
    EXPECT_EQ(PixelAt(pixels, 5, 95), (Bytes{0, 0, 255, 255}));
  }
}

/// A hidden window of the offscreen driver, for tests that draw through a Renderer of their own.
class WindowTest : public HostTest {
 protected:
  // Launches first and only then opens the video driver. The override priority makes the hint win
  // over a driver named in the environment. A failed ASSERT in here keeps the test body from
  // running without a window.
  void SetUp() override {
    HostTest::SetUp();
    Launch();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video.emplace(SDL_INIT_VIDEO);
    window.reset(SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window);
  }
  // The window must go before the video subsystem that it belongs to. The members are declared in
  // an order that gives the same sequence on destruction.
  void TearDown() override {
    window.reset();
    video.reset();
    HostTest::TearDown();
  }

  std::optional<Subsystem> video;
  Owned<SDL_Window> window;
};

TEST_F(WindowTest, PagesReadAheadAreDrawnOnlyWhereTheyStillFit) {
  const Bytes red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  // Writes a picture of two pixels, one per colour, and gives its path. Stretched over the stage,
  // it shows the first colour on the left and the second on the right.
  const auto page = [&](const std::string& name, const Bytes& left, const Bytes& right) {
    Bytes rgba = left;
    rgba.insert(rgba.end(), right.begin(), right.end());
    IMG_SavePNG(SurfaceOver({2, 1, rgba}).get(), data.Path(name).c_str());
    return data.Path(name);
  };
  // Its small copy is one purple pixel, which a screen of half the size reads.
  const std::string stripes = page("stripes.png", red, blue), plain = page("green.png", green, green);
  Bytes purple{128, 0, 128, 255};
  IMG_SavePNG(SurfaceOver({1, 1, purple}).get(), data.Path("purple.png").c_str());
  const engine::Vec2 size = engine::kStageSize;
  const auto corner = [](float x, float y, float u) { return engine::Vertex{x, y, 255, 255, 255, 255, u, 0}; };

  // `readFor` is the screen size assumed while reading ahead; the frame is then drawn at full
  // stage size in all cases. `replaced` puts another texture at the same address in between.
  const struct {
    std::string what;
    engine::Vec2 readFor;
    bool replaced;
    Bytes left, right;
  } cases[] = {
      {"read for this screen", size, false, red, blue},
      {"read from the small copy for a smaller screen", size / 2.F, false, red, blue},
      {"read for a texture that another has replaced", size, true, green, green},
  };
  for (const auto& c : cases) {
    std::optional<engine::Texture> texture;  // Each one lives at the same address.
    texture.emplace().file = stripes;
    texture->size = {2, 1};
    texture->smallFile = data.Path("purple.png");
    texture->smallSize = {1, 1};
    // At full size the copy would have only 0.7 pixels per stage unit, so the page itself is
    // needed. At half size 0.5 are enough and the copy is read. Drawing that at full size would
    // give purple, so the renderer has to read the page again.
    texture->density = 1.4F;
    const engine::DrawList list{
        Color::Hex(0x000000),
        {corner(0, 0, 0), corner(size.x, 0, 1), corner(0, size.y, 0), corner(size.x, size.y, 1)},
        {0, 1, 2, 1, 3, 2},
        {{&*texture, 0, 6}}};
    PageReads ahead(list, c.readFor);
    // What was read ahead belongs to the texture before this one. Only the address is the same,
    // and the frame must show the green file.
    if (c.replaced) texture.emplace().file = plain;
    Renderer renderer(*window, false, std::move(ahead));
    const engine::Pixels pixels = renderer.Capture(list, size).value();
    EXPECT_EQ(PixelAt(pixels, 10, 10), c.left) << c.what;
    EXPECT_EQ(PixelAt(pixels, pixels.width - 10, 10), c.right) << c.what;
  }
}

TEST_F(WindowTest, PagesThatASceneNamesAreReadAheadAndUsedOnlyWhereTheyAreDrawn) {
  const Bytes red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  const auto page = [&](engine::Texture& texture, const std::string& name, const Bytes& colour) {
    IMG_SavePNG(SurfaceOver({1, 1, colour}).get(), data.Path(name).c_str());
    texture.file = data.Path(name);
    texture.size = {1, 1};
  };
  engine::Texture named, shownLater;
  page(named, "red.png", red);
  page(shownLater, "green.png", green);
  const engine::Vec2 size = engine::kStageSize;
  // Covers the stage with a single texel of the texture, so one pixel of the frame tells its
  // colour. Drawing this frame also settles what becomes of the pages read ahead.
  const auto colourOf = [&](Renderer& renderer, const engine::Texture& texture) {
    const auto corner = [](float x, float y) { return engine::Vertex{x, y, 255, 255, 255, 255, 0, 0}; };
    const engine::DrawList list{Color::Hex(0x000000),
                                {corner(0, 0), corner(size.x, 0), corner(0, size.y), corner(size.x, size.y)},
                                {0, 1, 2, 1, 3, 2},
                                {{&texture, 0, 6}}};
    return PixelAt(renderer.Capture(list, size).value(), 10, 10);
  };

  Renderer renderer(*window, false);
  renderer.Expect(named);
  renderer.Expect(shownLater);
  // Named a second time, the page is not read twice: the count below stays at two.
  renderer.Expect(named);
  EXPECT_EQ(renderer.PagesReadAhead(), 2u);
  EXPECT_EQ(colourOf(renderer, named), red);
  // One frame ends the wait of both pages: `named` was drawn and uploaded, while `shownLater` was
  // not drawn and its pixels are let go.
  EXPECT_EQ(renderer.PagesReadAhead(), 0u);
  // Uploaded, it is not read again; not drawn when it was read ahead, it is read as it is drawn.
  renderer.Expect(named);
  renderer.Expect(shownLater);
  EXPECT_EQ(renderer.PagesReadAhead(), 0u);
  EXPECT_EQ(colourOf(renderer, shownLater), green);

  // A page read ahead for a texture that another has replaced since.
  std::optional<engine::Texture> replaced;  // Each one lives at the same address.
  page(replaced.emplace(), "blue.png", blue);
  renderer.Expect(*replaced);
  EXPECT_EQ(renderer.PagesReadAhead(), 1u);
  // Writes another file and puts a new texture at the old address while the blue page still waits
  // there. Drawing must give the new file's red.
  page(replaced.emplace(), "red.png", red);
  EXPECT_EQ(colourOf(renderer, *replaced), red);
}

// Both pages are 2 by 2, so that one can take over the texture object of the other. Drawing them
// in turn shows whether old pixels stay behind, and whether a page that lost its texture is read
// once more.
TEST_F(WindowTest, APageThatTakesTheTextureOfAnotherShowsItsOwnPixelsAndTheOtherComesBack) {
  const Bytes red{255, 0, 0, 255}, green{0, 255, 0, 255};
  engine::Texture left, right;
  for (auto [texture, name, colour] : {std::tuple{&left, "red.png", red}, {&right, "green.png", green}}) {
    engine::Pixels pixels{2, 2};
    for (int i = 0; i < 4; ++i) pixels.rgba.insert(pixels.rgba.end(), colour.begin(), colour.end());
    IMG_SavePNG(SurfaceOver(pixels).get(), data.Path(name).c_str());
    texture->file = data.Path(name);
    texture->size = {2, 2};
  }
  const engine::Vec2 size = engine::kStageSize;
  // Each texture over its share of the width; gives the colours at the left and the right.
  const auto draw = [&](Renderer& renderer, std::vector<const engine::Texture*> textures) {
    engine::DrawList list{Color::Hex(0x000000)};
    const float width = size.x / static_cast<float>(textures.size());
    for (size_t i = 0; i < textures.size(); ++i) {
      const auto corner = [&](float x, float y) { return engine::Vertex{x, y, 255, 255, 255, 255, 0, 0}; };
      const auto first = static_cast<int>(list.vertices.size());
      const float x = width * static_cast<float>(i);
      list.vertices.insert(list.vertices.end(),
                           {corner(x, 0), corner(x + width, 0), corner(x, size.y), corner(x + width, size.y)});
      // Two triangles to a quad. The indices are shifted by the vertices already in the list, so
      // the second quad uses 4 to 7, and its batch starts at index 6.
      for (const int index : {0, 1, 2, 1, 3, 2}) list.indices.push_back(first + index);
      list.batches.push_back({textures[i], static_cast<int>(6 * i), 6});
    }
    const engine::Pixels pixels = renderer.Capture(list, size).value();
    return std::pair(PixelAt(pixels, 10, 10), PixelAt(pixels, pixels.width - 10, 10));
  };

  Renderer renderer(*window, false);
  EXPECT_EQ(draw(renderer, {&left}).first, red);
  EXPECT_EQ(draw(renderer, {&right}).first, green);
  // The left page may have given up its texture for the right one, so this frame checks that it
  // comes back with its own colour.
  EXPECT_EQ(draw(renderer, {&left}).first, red);
  // Drawn together, neither gives its texture to the other.
  EXPECT_EQ(draw(renderer, {&left, &right}), std::pair(red, green));
  // The other order, so that the result does not depend on which page is met first.
  EXPECT_EQ(draw(renderer, {&right, &left}), std::pair(green, red));
}

/// Of the process, in bytes: what it holds now, and the most it has held since the last ForgetPeak().
struct Resident {
  double now = 0, peak = 0;
};
// The kernel writes lines such as "VmRSS:   1234 kB". Both labels are six characters long, and
// stod skips the blanks and stops at the unit. A line that is absent leaves its value at 0.
Resident ReadResident() {
  std::ifstream status("/proc/self/status");
  Resident resident;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) resident.now = std::stod(line.substr(6)) * 1024;
    if (line.starts_with("VmHWM:")) resident.peak = std::stod(line.substr(6)) * 1024;
  }
  return resident;
}
// Writing 5 makes the kernel set the recorded peak back to the present size. The temporary stream
// is closed at the end of the statement, so this has taken effect when the function returns.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

#ifdef __SANITIZE_ADDRESS__
/// AddressSanitizer holds what is freed in a quarantine, where it stays resident, so that the process's size shows
/// nothing of what is freed: a test of that runs again, alone, in a process of its own without one.
bool QuarantineIsOff() {
  // Looks for the setting at the very end, where RunWithoutQuarantine puts it. The process started
  // there therefore sees true and runs the test itself instead of starting yet another.
  const char* options = std::getenv("ASAN_OPTIONS");
  return options && std::string_view(options).ends_with("quarantine_size_mb=0");
}

/// The exit status of the running test in such a process, or -1 when it did not exit.
int RunWithoutQuarantine() {
  const char* given = std::getenv("ASAN_OPTIONS");
  // Options already given are kept and the quarantine's is added behind them: "a=1" becomes
  // "ASAN_OPTIONS=a=1:quarantine_size_mb=0". The loop then copies all other variables and leaves
  // out the old ASAN_OPTIONS, so the name occurs once.
  std::vector<std::string> variables{std::string("ASAN_OPTIONS=") + (given ? given : "") + ":quarantine_size_mb=0"};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("ASAN_OPTIONS=")) variables.emplace_back(*variable);
  }
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> arguments{"/proc/self/exe",
                                     fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())};
  // posix_spawn wants arrays of pointers that end in a null. These point into the strings
  // themselves, so both vectors must stay unchanged until the call is done.
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& string : strings) list.push_back(string.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(arguments), envp = pointers(variables);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit status and counts as -1, which the caller's comparison
  // with 0 also reports as a failure.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
#endif

// Fills the texture budget with one scene, then shows another of the same size and watches the
// peak of the process. If the old textures were kept until the new pages were in, memory would
// grow by about a whole budget; the limit is half of that.
TEST_F(WindowTest, TexturesThatMakeRoomForNewPagesAreFreedBeforeThoseAreRead) {
#ifdef __SANITIZE_ADDRESS__
  // Here the test only starts its double and passes on the result; the measuring happens in that
  // process.
  if (!QuarantineIsOff()) {
    EXPECT_EQ(RunWithoutQuarantine(), 0);
    return;
  }
#endif
  Renderer renderer(*window, false);

  // Two scenes, each of pages that fill the whole budget.
  constexpr int kWidth = 2048, kHeight = 1024;
  // A page takes 4 * 2048 * 1024 bytes, that is 8 MiB, and kPages is the number of those that fit
  // into the budget.
  constexpr size_t kPageBytes = size_t{4} * kWidth * kHeight, kPages = Renderer::kTextureBudget / kPageBytes;
  std::vector<std::unique_ptr<engine::Texture>> pages;
  const auto scene = [&](uint8_t shade) {
    engine::DrawList list{Color::Hex(0x000000)};
    for (size_t i = 0; i < kPages; ++i) {
      const std::string file = data.Path(fmt::format("page-{}-{}.png", shade, i));
      const engine::Pixels pixels{kWidth, kHeight, Bytes(kPageBytes, shade)};
      EXPECT_EQ(IMG_SavePNG(SurfaceOver(pixels).get(), file.c_str()), 0);
      // Held by pointer because the batches keep the texture's address, which would change when a
      // vector of textures grew.
      engine::Texture& page = *pages.emplace_back(std::make_unique<engine::Texture>());
      page.file = file;
      page.size = {kWidth, kHeight};
      const int first = static_cast<int>(list.vertices.size());
      // A triangle of ten units is enough: being drawn at all is what makes the renderer load the
      // whole page.
      for (const auto& [x, y] : {std::pair{0.F, 0.F}, {10.F, 0.F}, {0.F, 10.F}})
        list.vertices.push_back({x, y, 255, 255, 255, 255, x / 10, y / 10});
      list.batches.push_back({&page, static_cast<int>(list.indices.size()), 3});
      for (int corner = 0; corner < 3; ++corner) list.indices.push_back(first + corner);
    }
    return list;
  };
  const engine::DrawList first = scene(80), second = scene(160);
  // Offscreen, a frame is never done by itself, as one shown in a window is.
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  ASSERT_TRUE(finish);
  const auto present = [&](const engine::DrawList& list) {
    renderer.Present(list);
    finish();
  };
  // Shown twice, so that the first scene is fully loaded and the measurement does not include its
  // arrival.
  present(first);
  present(first);

  const double before = ReadResident().now;
  // Has to come after the size is read and before the second scene is shown, or the peak would
  // still include the loading of the first.
  ForgetPeak();
  present(second);
  // The new pages come in as the old ones go; what is held beside them is only the few being read.
  const double grown = ReadResident().peak - before;
  EXPECT_LT(grown, static_cast<double>(Renderer::kTextureBudget) / 2) << grown / (1 << 20) << " MB more at the peak";
}

TEST_F(WindowTest, SdlsOwnRendererDrawsLargeTurnedPagesWhole) {
  // The hint counts while the renderer is made and is reset at once, so that it does not reach
  // later tests.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Renderer renderer(*window, false);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  // A page of the largest size that the baker makes, red on its left half and blue on its right.
  constexpr int kSide = 2048;
  const Bytes red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  engine::Texture page;
  page.pixels = {kSide, kSide};
  for (int i = 0; i < kSide * kSide; ++i) {
    const Bytes& colour = i % kSide < kSide / 2 ? red : blue;
    page.pixels.rgba.insert(page.pixels.rgba.end(), colour.begin(), colour.end());
  }
  // Turned about the middle of the screen and reaching past it on every side, as the title's rays do.
  const engine::Vec2 size = engine::kStageSize, middle = size / 2.F;
  // The page reaches 900 units from the middle on each side. The corners of a stage of 1280 by 720
  // are about 734 away, so the page covers it at any angle.
  constexpr float kHalf = 900;
  for (float degrees : {0.F, 0.5F, 30.F, 90.F}) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const engine::Vec2 along(std::cos(turn), std::sin(turn)), across(-along.y, along.x);
    engine::DrawList list{Color::Hex(0x000000)};
    for (const auto& [x, y] : {std::pair{-1.F, -1.F}, {1.F, -1.F}, {1.F, 1.F}, {-1.F, 1.F}}) {
      const engine::Vec2 at = middle + kHalf * (x * along + y * across);
      // Maps the corners from -1 and 1 to texture coordinates 0 and 1.
      list.vertices.push_back({at.x, at.y, 255, 255, 255, 255, (x + 1) / 2, (y + 1) / 2});
    }
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches = {{&page, 0, 6}};
    const engine::Pixels pixels = renderer.Capture(list, size).value();
    // Samples both halves along the turned axis. 300 units from the middle correspond to texture
    // coordinates of about 0.33 and 0.67, well away from the border between the colours. At 90
    // degrees the points lie at heights 60 and 660, still on the screen.
    for (const float away : {-300.F, 300.F}) {
      const engine::Vec2 at = middle + away * along;
      EXPECT_EQ(PixelAt(pixels, static_cast<int>(at.x), static_cast<int>(at.y)), away < 0 ? red : blue) << degrees;
    }
  }
}

// The copy has half the page's density and is read when that is enough for the screen. Density 2
// at 1 pixel per unit takes the copy, but at 1.5 the page. 1.99 leaves 0.995, a shortfall small
// enough to accept. A density of 0 or a missing copy means the page.
TEST_F(HostTest, ReadsTheSmallCopyOfAPageOnlyWhereTheScreenShowsNoMoreDetail) {
  const auto save = [&](const std::string& name, int width) {
    engine::Pixels pixels{width, 2, Bytes(size_t{8} * width, 255)};
    EXPECT_EQ(IMG_SavePNG(SurfaceOver(pixels).get(), data.Path(name).c_str()), 0);
    return data.Path(name);
  };
  engine::Texture texture;
  texture.file = save("page.png", 4);
  texture.size = {4, 2};
  const std::string small = save("small.png", 2);

  struct Case {
    float density, pixelsPerStageUnit;
    bool baked;
    int width;
  };
  // A copy at half the size of a page of two pixels per stage unit shows one per unit.
  for (const Case& c : {Case{2, 1, true, 2}, Case{2, 0.5F, true, 2}, Case{1.99F, 1, true, 2}, Case{2, 1.5F, true, 4},
                        Case{1, 1, true, 4}, Case{0, 0.5F, true, 4}, Case{2, 1, false, 4}}) {
    texture.density = c.density;
    texture.smallFile = c.baked ? small : "";
    texture.smallSize = c.baked ? engine::Vec2{2, 1} : engine::Vec2{};
    const PagePixels read = ReadTexture(texture, c.pixelsPerStageUnit);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.get()->w, c.width) << c.density << " at " << c.pixelsPerStageUnit
                                      << (c.baked ? "" : " with no copy");
    // The prediction has to agree with what was really read, which the width tells: 2 for the
    // copy, 4 for the page.
    EXPECT_EQ(ReadsSmallCopy(texture, c.pixelsPerStageUnit), c.width == 2);
  }
}

TEST_F(HostTest, TheHeadlessHostCapturesTheScreen) {
  // Half the stage's size in both directions, so the cloth of 100 units covers 50 pixels around
  // the middle at (320, 180).
  options.screen.size = {640, 360};
  Open("- {name: Cloth, size: [100, 100], Image: {color: '#FF8000'}}");
  const engine::Pixels pixels = engine::PictureDevice::Get().CaptureScreen().value();
  EXPECT_EQ(pixels.height, 360);
  EXPECT_EQ(PixelAt(pixels, 320, 180), (Bytes{255, 128, 0, 255}));
}

// SDL_mixer plays one piece of music at a time, so a second piece competes with the first. Once it
// is stopped, the first must be playing at full strength, not fading out.
TEST_F(HostTest, AShortLivedSecondPieceDoesNotTakeTheMusicAway) {
  Launch();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto speaker = Speaker::Open();
  ASSERT_TRUE(speaker->AwaitDevice());
  const std::string sounds = options.contentFolder + "/Sounds/";
  const auto music = speaker->Play(sounds + "music-title.ogg", 30, true, 1);
  speaker->Update();
  const auto second = speaker->Play(sounds + "music-kitchen.ogg", 30, true, 1);
  speaker->Update();
  speaker->Stop(second);
  speaker->Update();
  EXPECT_TRUE(Mix_PlayingMusic() && Mix_FadingMusic() == MIX_NO_FADING);
  // Also shows that the handle of the first piece still governs the music that is heard.
  speaker->SetVolume(music, 0.5F);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  const auto effect = speaker->Play(sounds + "sizzle.ogg", 2, true, 1);
  // Paused on its own before everything is suspended. Resuming must bring back the music and leave
  // this effect paused, so the speaker has to keep the two reasons apart.
  speaker->SetPaused(effect, true);
  speaker->Suspend(true);
  EXPECT_TRUE(Mix_PausedMusic());
  speaker->Suspend(false);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 1);

  // Stopping must also end a piece that is paused, and not leave it loaded in the mixer.
  speaker->SetPaused(music, true);
  speaker->Stop(music);
  speaker->Stop(effect);
  speaker->Update();
  EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));
}

/// A speaker whose device opens only once the test lets it, on the dummy driver, with time that moves when told.
class SlowSpeaker {
 public:
  // The opener waits for the promise, which keeps the device closed for as long as the test likes.
  // The future is shared so that the lambda can be copied. The clock reads `now` through this
  // object, which must therefore stay where it is while the speaker lives.
  SlowSpeaker() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    speaker = Speaker::Open(
        [let = let.get_future().share()] {
          let.wait();
          return Speaker::OpenDevice();
        },
        [this] { return now; });
  }
  // May be called once only: a promise throws when it is fulfilled a second time.
  void Let() { let.set_value(); }

  std::promise<void> let;
  double now = 100;
  // Declared last and so destroyed first, while the clock and the promise that it uses still
  // exist.
  std::shared_ptr<Speaker> speaker;
};

/// The volumes of the channels that play, paused or not, in the mixer's order.
std::vector<int> PlayingVolumes() {
  // Passing -1 to Mix_AllocateChannels or as the volume only asks for the present value and
  // changes nothing.
  std::vector<int> volumes;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
  }
  return volumes;
}

// Calls made before the device is open are remembered and applied once it is: volume, pause, stop
// and suspension. The voices handed out meanwhile must stay valid afterwards.
TEST_F(HostTest, SoundsAskedForWhileTheSpeakerOpensWaitForIt) {
  Launch();
  const std::string sounds = options.contentFolder + "/Sounds/";
  SlowSpeaker slow;
  Speaker& speaker = *slow.speaker;
  speaker.Suspend(true);
  const auto music = speaker.Play(sounds + "music-title.ogg", 30, true, 1);
  const auto stale = speaker.Play(sounds + "tap.ogg", 0.2, false, 1);
  const auto loop = speaker.Play(sounds + "sizzle.ogg", 2, true, 1);
  // Separates the ages of the two groups. When the device opens, `fresh` has waited exactly
  // kLatestStart and still starts, while `stale` has waited a second more and is dropped. Loop and
  // music are just as old, but start all the same.
  slow.now += 1;
  const auto fresh = speaker.Play(sounds + "ding.ogg", 1, false, 1);
  const auto dropped = speaker.Play(sounds + "pop.ogg", 1, false, 1);
  for (const auto voice : {music, stale, loop, fresh, dropped}) EXPECT_NE(voice, Speaker::kNoVoice);
  speaker.Stop(dropped);
  speaker.SetVolume(loop, 0.5F);
  speaker.SetPaused(fresh, true);
  speaker.Update();
  // Nothing of SDL's audio may be touched on the way: the opener is still waiting.
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

  slow.Let();
  slow.now += Speaker::kLatestStart;
  ASSERT_TRUE(speaker.AwaitDevice());
  // The loop with its new volume and the recent effect, but neither the stale nor the stopped one; all held.
  EXPECT_EQ(PlayingVolumes(), (std::vector{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
  // The speaker was suspended before the device existed, so both effects start out held.
  EXPECT_EQ(Mix_Paused(-1), 2);
  speaker.Update();
  EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic());

  // Only the suspension ends here, so `loop` is heard while `fresh` waits for its own pause to be
  // lifted.
  speaker.Suspend(false);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 1) << "the effect paused while the device opened stays paused";
  speaker.SetPaused(fresh, false);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

// The speaker is destroyed while its device may still be opening. Whatever the opener manages to
// open must be closed by the time reset() returns, the mixer as well as SDL's audio.
TEST_F(HostTest, ASpeakerClosedWhileItOpensLeavesNoDeviceOpen) {
  Launch();
  SlowSpeaker slow;
  slow.speaker->Play(options.contentFolder + "/Sounds/sizzle.ogg", 2, true, 1);
  slow.Let();
  slow.speaker.reset();
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
  EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr));
}

TEST_F(HostTest, WithoutASoundDeviceTheSpeakerIsSilentAndHarmless) {
  Launch();
  const std::string sizzle = options.contentFolder + "/Sounds/sizzle.ogg";
  // No such driver, and a driver that cannot open its device: each leaves SDL's audio closed again.
  setenv("SDL_DISKAUDIOFILE", data.Path("missing/sound.raw").c_str(), 1);
  for (const char* driver : {"no-such-driver", "disk"}) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const auto speaker = Speaker::Open();
    const auto asked = speaker->Play(sizzle, 2, true, 1);
    speaker->Suspend(true);
    EXPECT_FALSE(speaker->AwaitDevice()) << driver;
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << driver;
    // Once opening has failed, new sounds get no voice. `asked` was handed out before that, and
    // the calls below must accept it although nothing stands behind it.
    EXPECT_EQ(speaker->Play(sizzle, 2, true, 1), Speaker::kNoVoice);
    speaker->SetVolume(asked, 0.5F);
    speaker->SetPaused(asked, true);
    speaker->Stop(asked);
    speaker->Suspend(false);
    speaker->Update();
  }
  // An opener that throws must count as one that found no device: the exception ends up in the log
  // instead of the caller.
  EXPECT_FALSE(Speaker::Open([]() -> bool { throw std::runtime_error("the driver gave up"); })->AwaitDevice());
  ExpectLog("the driver gave up");
  // One for each of the two drivers and one for the opener that threw.
  EXPECT_EQ(Logged("There is no sound device: playing silently"), 3);
}

}  // namespace
}  // namespace host
