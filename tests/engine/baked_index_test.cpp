// The indexes that the baker writes beside its pages: atlases and fonts, and what a damaged one reports.

#include <gmock/gmock.h>

#include "engine/content/library.h"
#include "engine/core/strings.h"
#include "engine/render/font.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

// Reading works like a stream: the first bad word sets the failure, and from there on nothing is
// written. The variables therefore start with values that no case contains, `none` and 7, and a 7
// in the table means untouched.
TEST(WordsTest, ReadsWordsAndNumbersAndFailsFromTheFirstBadOne) {
  struct Case {
    std::string_view text;
    bool good;
    std::string_view word;
    int whole;
    float fraction;
  };
  for (const Case& c : {
           // Spaces, tabs and line ends all separate words, also before the first and after the
           // last.
           Case{"page 12 0.5", true, "page", 12, 0.5F},
           Case{"  page\t12\r\n-1.25e1 ", true, "page", 12, -12.5F},
           Case{"page 12x 0.5", false, "page", 7, 7},        // a number with more after it
           Case{"page 12", false, "page", 12, 7},            // one missing at the end
           Case{"page 1.5 0.5", false, "page", 7, 7},        // a fraction for a whole number
           Case{"page 99999999999 1", false, "page", 7, 7},  // out of range
           Case{"", false, "none", 7, 7},
       }) {
    SCOPED_TRACE(c.text);
    std::string_view word = "none";
    int whole = 7;
    float fraction = 7;
    Words words(c.text);
    words >> word >> whole >> fraction;
    EXPECT_EQ(static_cast<bool>(words), c.good);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(fraction, c.fraction);
    // AtEnd is checked for good texts only, as a failed one may stop anywhere.
    EXPECT_TRUE(!c.good || words.AtEnd());
  }
  // Reading what was asked for is not enough to be at the end: `b` is still left.
  Words rest("a b");
  std::string first;
  rest >> first;
  EXPECT_FALSE(rest.AtEnd());
}

class BakedIndexTest : public test::AppTest {
 protected:
  // Only sets the folder; each test writes its files before Launch, so that they are there when
  // the app starts.
  BakedIndexTest() { options.bakedFolder = baked.Path(); }
  test::TempFolder baked;
};

TEST_F(BakedIndexTest, AnAtlasKeepsItsGoodSpritesAndNamesTheDamagedOnes) {
  // Two damaged lines stand among good ones: `spoon` has the letter O in its number 1O, and
  // `label` names page 3 where there is just page 0. The jar comes last to show that reading goes
  // on after both.
  baked.Write("jam.atlas",
              "page jam.atlas.0.qoi 200 100 jam.atlas.0.small.qoi 100 50\n"
              "sprite lid 0 20 10 40 20 40 20 0 0 40 20 1 2 3 4 5\n"
              "sprite spoon 0 20 1O 40 20 40 20 0 0 40 20 0 0 0 0 6\n"
              "sprite label 3 0 0 10 10 10 10 0 0 10 10 0 0 0 0 7\n"
              "sprite jar 0 100 50 100 50 50 25 0 0 50 25 0 0 0 0 8");
  Launch();
  Library& library = Library::Get();

  const Sprite* lid = library.FindSprite("jam/lid");
  ASSERT_NE(lid, nullptr);
  // The index holds bare file names, which are completed with the baked folder.
  EXPECT_EQ(lid->texture->file, baked.Path("jam.atlas.0.qoi"));
  EXPECT_EQ(lid->texture->smallFile, baked.Path("jam.atlas.0.small.qoi"));
  EXPECT_EQ(lid->texture->smallSize, Vec2(100, 50));
  // The lid starts at pixel (20, 10) and measures 40 by 20 on a page of 200 by 100, so it runs
  // from 0.1 to 0.3 both ways.
  EXPECT_EQ(lid->uv.Min(), Vec2(0.1F, 0.1F));
  EXPECT_EQ(lid->uv.Max(), Vec2(0.3F, 0.3F));
  EXPECT_EQ(lid->border.left, 1);
  EXPECT_EQ(lid->border.bottom, 4);
  // The lid has a pixel a unit, the jar two: the page is worth what its least detailed sprite has.
  ASSERT_NE(library.FindSprite("jam/jar"), nullptr);
  EXPECT_EQ(lid->texture->density, 1);

  EXPECT_EQ(library.FindSprite("jam/spoon"), nullptr);
  EXPECT_EQ(library.FindSprite("jam/label"), nullptr);
  ExpectLog("The atlas of sheet 'jam' is damaged at sprite 'spoon'");
  ExpectLog("The atlas of sheet 'jam' is damaged at sprite 'label'");
}

TEST_F(BakedIndexTest, AFontIsReadWholeOrReportedAsDamaged) {
  const std::string good =
      "page title.font.0.qoi 256 128\n"
      "size 32 32 8 22 40\n"
      "glyph 65 0 10 20 16 24 1 22 18.5\n";
  baked.Write("title.font", good);
  // This glyph stops after five of its nine numbers.
  baked.Write("cut.font", good + "glyph 66 0 30 20 16");
  // Here the line is complete, but it begins with a word that the font's index does not have.
  baked.Write("stray.font", good + "kerning 65 66 -1\n");
  Launch();

  const Font title("title.font");
  // Glyph 65 of the file is the letter A.
  const Glyph* a = title.Find(U'A', title.BakedSizeFor(32));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->texture->file, baked.Path("title.font.0.qoi"));
  // The file gives the advance in pixels at size 32; the glyph keeps it as a share of the size.
  EXPECT_FLOAT_EQ(a->advance, 18.5F / 32);
  // Has to come before the damaged fonts are built, which log this very word.
  EXPECT_EQ(Logged("damaged"), 0);

  // Unlike an atlas, a font with one bad line is reported as a whole. The last name was not
  // written at all and gets the same message.
  for (const char* damaged : {"cut.font", "stray.font", "missing.font"}) {
    const Font font(damaged);
    ExpectLog(fmt::format("The font {}/{} is missing or damaged", baked.Path(), damaged));
  }
}

}  // namespace
}  // namespace engine
