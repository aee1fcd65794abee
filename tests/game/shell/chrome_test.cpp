// The top bar, the music and the exit panel.

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;
using test::Fault;
using test::Faults;

// Checks in these tests work on what a player would notice: whether a source is muted, which
// picture a button wears, which panel is up. Pictures are compared by sprite name, so renaming art
// in the content breaks them.
class ChromeTest : public test::ShellTest {
 protected:
  // The result of Find is dereferenced at once, so the name must belong to a loaded object that
  // carries an AudioSource.
  static bool Muted(std::string_view name) { return Find<AudioSource>(name)->IsMuted(); }
  static std::string Look(std::string_view name) { return Find<engine::Image>(name)->sprite->name; }

  // Lies under the test's own data folder and may not exist yet. Tests that want saving to fail
  // put a plain file at this very path.
  fs::path Album() const { return fs::path(data.Path()) / "Screenshots"; }

  /// Taps the camera, expects that panel and closes it.
  void Shoot(std::string_view panel) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // with the panel missing.
    Tap("BarCamera");
    ASSERT_TRUE(WaitUntilShown(panel, 1));
    host->Tap({0, 0});
    EXPECT_FALSE(Shown(panel));
  }
};

// The layout follows the name of the active scene, upper and lower case included: "Cake4" gives A
// while "cake4" gives D. An empty expectation means that none of the four layouts may show.
TEST_F(ChromeTest, TheBarPicksItsLayoutBySceneAndReplacesAnOlderOne) {
  Open(R"(
- {name: Older, tag: TopPanel}
- name: Bar
  SwitchScene: {}
  TopPanelButtons: {switchs: self, Buttons1: A, Buttons2: B, Buttons3: C, Buttons4: D, MusicBtn: X, BGBtn: X,
                    MusicSpSwap: [ui/sound, ui/sound-off], BgSpSwap: [ui/music, ui/music-off],
                    panelCaptureSuccess: X, panelCaptureError: X}
  children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: X, Image: {}}])");
  // Both objects carry the bar in the same document, and the one that is merely tagged TopPanel
  // has to go.
  EXPECT_FALSE(Object::Find("Older"));
  for (const auto& [scene, layout] : {std::pair{"Cake4", "A"},
                                      {"XmasHam3", "B"},
                                      {"Turkey1", "C"},
                                      {"cake4", "D"},
                                      {"Selection", ""},
                                      {"Intro", ""}}) {
    // A name that the content knows is loaded as the real scene; any other gets a scene with one
    // bare object, as only the name matters here.
    if (Scenes::Find(scene)) {
      Go(scene);
    } else {
      Open("- name: Nothing", scene);
    }
    std::string shown;
    // Joins the names of all visible layouts, so one comparison catches a missing layout ("") as
    // well as two at once ("AB").
    for (const std::string name : {"A", "B", "C", "D"}) shown += Shown("Bar/" + name) ? name : "";
    EXPECT_EQ(shown, layout) << scene;
  }
}

// The two flags are set in one scene and checked on sources of scenes loaded afterwards. A mute
// that only touched the sources present at the tap would fail here.
TEST_F(ChromeTest, EachMuteHoldsForItsOwnSoundsAlsoThoseOfLaterScenes) {
  Begin("Intro");
  Tap("BarMusic");
  EXPECT_TRUE(Muted("TitleMusic"));
  Go("Selection");
  EXPECT_TRUE(Muted("KitchenMusic") && !Muted("tap"));
  EXPECT_EQ(Look("BarMusic"), "ui/music-off");

  // Flips both flags, so that the tune is now heard and the effects are not: the opposite of the
  // state just checked.
  Tap("BarMusic");
  Tap("BarSound");
  Go("Pancakes1");
  EXPECT_TRUE(!Muted("KitchenMusic") && Muted("whisk"));
  EXPECT_EQ(Look("BarMusic") + " " + Look("BarSound"), "ui/music ui/sound-off");
  Tap("BarSound");
  EXPECT_FALSE(Muted("whisk"));

  // With its source destroyed, the tap finds no tune to mute, and the button must keep the picture
  // for music that is on.
  Find("KitchenMusic")->DestroyNow();
  Tap("BarMusic");
  EXPECT_EQ(Look("BarMusic"), "ui/music") << "there was nothing to mute";
}

// Holds a reference to the first music object across two scene changes. That it still converts to
// true shows the object itself survived, not a new one of the same name.
TEST_F(ChromeTest, OneTunePlaysOnAcrossScenes) {
  Begin("Selection");
  const ObjectRef music = Find("KitchenMusic");
  Go("Pancakes1");
  // A second object with the BG tag has to give way to the first. The count of one start below
  // shows that the tune was not begun again either.
  Open("- {name: Copy, tag: BG, bgMusic: {}}");
  EXPECT_EQ(Object::FindAllWithTag("BG").Count(), 1);
  EXPECT_TRUE(music && music->Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(engine::Audio::TimesPlayed("music-kitchen"), 1);
}

TEST_F(ChromeTest, ScreenshotsAreSavedSideBySide) {
  // A frozen clock makes the file names predictable: 14:05:09 is written as 02-05-09 and the day
  // as 01-01-26. Both photos fall in the same second, so the second needs the ending _2 to leave
  // the first in place.
  options.wallClock = [] { return 1767276309.0; };  // 2026-01-01 14:05:09
  Begin("Pancakes4");
  Shoot("PhotoSaved");
  Shoot("PhotoSaved");
  for (const char* ending : {".png", "_2.png"}) {
    // A file that is missing reads as an empty string, which does not decode, so the assertion
    // below covers both its presence and its content.
    std::ifstream file(Album() / (std::string("Simmora in the Kitchen_02-05-09_01-01-26") + ending));
    const auto picture = engine::PictureDevice::Get().Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(picture) << ending;
    EXPECT_EQ(picture->width, 1280);
  }
}

// Replaces the picture device with one that notes the thread on which it encodes, then compares
// that with the test's own thread, which runs the frames.
TEST_F(ChromeTest, APhotoIsEncodedAwayFromTheFrames) {
  struct Camera : engine::PictureDevice {
    std::optional<engine::Pixels> Decode(std::string_view /*bytes*/) override { return {}; }
    std::string EncodePng(const engine::Pixels& /*pixels*/) override {
      encoder = std::this_thread::get_id();
      return "picture";
    }
    std::optional<engine::Pixels> CaptureScreen() override { return engine::Pixels{1, 1, {0, 0, 0, 255}}; }
    std::thread::id encoder;  // Read once the photo is saved, which waits for its encoding.
  };
  const auto camera = std::make_shared<Camera>();
  options.pictures = camera;
  Begin("Pancakes4");
  Shoot("PhotoSaved");
  // A default id would mean that EncodePng was not called. Without this check the next line would
  // pass in that case too, as a default id differs from that of a running thread.
  EXPECT_NE(camera->encoder, std::thread::id());
  EXPECT_NE(camera->encoder, std::this_thread::get_id());
  const fs::directory_iterator saved(Album());
  ASSERT_NE(saved, fs::directory_iterator());
  // Read takes a path relative to the data folder, hence the conversion of the absolute one.
  EXPECT_EQ(data.Read(fs::relative(saved->path(), data.Path()).string()), "picture");
}

// Takes two photos of different colours, so that a panel which kept the first picture would be
// caught by the second.
TEST_F(ChromeTest, ThePanelShowsThePhotoJustTaken) {
  struct Camera : engine::PictureDevice {
    std::optional<engine::Pixels> Decode(std::string_view /*bytes*/) override { return {}; }
    std::string EncodePng(const engine::Pixels& /*pixels*/) override { return "picture"; }
    std::optional<engine::Pixels> CaptureScreen() override {
      engine::Pixels screen{1600, 900, {}};
      // Fills the screen evenly with one red value, so the mean of any four pixels is that value
      // again and the shrunk photo can be compared exactly.
      for (int pixel = 0; pixel < screen.width * screen.height; ++pixel)
        screen.rgba.insert(screen.rgba.end(), {colour, 0, 0, 255});
      return screen;
    }
    uint8_t colour = 200;
  };
  const auto camera = std::make_shared<Camera>();
  options.pictures = camera;
  Begin("Pancakes4");
  // The picture's size keeps the shape of the screen: 1600 by 900 shown 440 wide gives 440 * 900 /
  // 1600 = 247.5 in height.
  const auto shows = [&](uint8_t red) {
    Tap("BarCamera");
    EXPECT_TRUE(WaitUntilShown("PhotoSaved", 1));
    const ObjectRef picture = Object::Find("PhotoSavedPicture");
    const SpriteRef& photo = Find<engine::Image>("PhotoSavedPicture")->sprite;
    EXPECT_EQ(photo->name, "photo");
    EXPECT_EQ(photo->texture->pixels.width, 800) << "shrunk by half, each pixel the mean of four";
    EXPECT_EQ(photo->texture->pixels.rgba[0], red);
    EXPECT_NEAR(picture->Size().x, 440, 0.5F);
    EXPECT_NEAR(picture->Size().y, 247.5F, 0.5F);
    host->Tap({0, 0});
  };
  shows(200);
  camera->colour = 90;
  shows(90);

  // The album already holds photos, so the folder is removed first; then a plain file takes its
  // path and no photo can be stored beneath it.
  fs::remove_all(Album());
  std::ofstream(Album()) << "in the way";
  Shoot("PhotoFailed");
  EXPECT_EQ(Look("PhotoFailedPicture"), "home/no-photo");
}

TEST_F(ChromeTest, AfterARefusalOrAFailureTheCameraWorksAgain) {
  Begin("Pancakes4");
  // Fails just the first request for permission. That attempt must end with neither panel and
  // without creating the album.
  Faults::Get().Inject("permissions.request", Fault::Fail("no").Times(1));
  Tap("BarCamera");
  Run(1);
  EXPECT_FALSE(Shown("PhotoSaved") || Shown("PhotoFailed") || fs::exists(Album()));

  // The album does not exist yet, as checked above, so a file can be created at its path directly.
  // Removing it again lets the last photo through.
  std::ofstream(Album()) << "in the way";
  Shoot("PhotoFailed");
  fs::remove(Album());
  Shoot("PhotoSaved");
}

TEST_F(ChromeTest, TheBackKeyAsksBeforeLeavingAndTheHiddenPanelTakesNoTap) {
  Begin("Pancakes1");
  EXPECT_FLOAT_EQ(Find("ExitPanel")->LocalScale().x, 0.76F);
  const auto dialog = Find<engine::CanvasGroup>("ExitDialog");
  // Sends the panel its two messages directly. Opacity, interaction and the blocking of taps have
  // to change together: a dialog that was merely transparent would still catch taps.
  Find("ExitPanel")->Send("PanelIn");
  EXPECT_TRUE(dialog->Alpha() == 1 && dialog->interactable && dialog->blocksRaycasts);
  Find("ExitPanel")->Send("QuitPanel");
  EXPECT_TRUE(dialog->Alpha() == 0 && !dialog->interactable && !dialog->blocksRaycasts);
  // Two presses open and close the panel, and a third opens it for ExitNo to close. ExitYes is
  // tapped after each closing; had the panel still taken it, quitting would have been requested.
  host->PressBack();
  host->PressBack();
  Tap("ExitYes");
  host->PressBack();
  Tap("ExitNo");
  Tap("ExitYes");
  EXPECT_FALSE(host->App().QuitRequested());

  Go("Selection");
  EXPECT_FLOAT_EQ(Find("ExitPanel")->LocalScale().x, 1);
  host->PressBack();
  // With the panel open, a tap on a card behind it must not start the recipe.
  Tap("pizza");
  EXPECT_EQ(Scenes::Active().name, "Selection");
  Go("Selection");
  host->PressBack();
  Tap("ExitYes");
  EXPECT_TRUE(host->App().QuitRequested());
}

}  // namespace
