/*
 * Bakes small SVG sheets and a font into a temporary folder and checks the pages, indexes and
 * icons that come out. Most sheet tests hand a body to Bake, which writes the sheet, bakes it and
 * reads the index back into pages, smalls and entries, and then compare single pixels or sizes.
 * The font tests call BakeFont themselves. The tests without the fixture cover the baker's own
 * image code: QOI files must survive both SDL's decoder and the game's, and reduced images must
 * have exact colours.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "host/page_pixels.h"
#include "tools/baker/bake.h"
#include "tools/baker/files.h"
#include "tools/baker/image.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

Image Decode(const std::string& qoi) {
  // The final 1 makes SDL_image close the stream, also when loading fails. The stream only points
  // into qoi, which must outlive this call.
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(qoi.data(), static_cast<int>(qoi.size())), 1);
  if (!surface) throw std::runtime_error(IMG_GetError());
  Image image(surface->w, surface->h);
  // The target rows are packed at four bytes a pixel, whatever format and pitch SDL chose for the
  // surface.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, &image.At(0, 0), surface->w * 4);
  SDL_FreeSurface(surface);
  return image;
}

class BakerTest : public testing::Test {
 protected:
  // One sprite or glyph line of an index. The numbers after the box differ between the two kinds,
  // so they stay an unnamed list in file order.
  struct Entry {
    int page = 0;
    Box box;
    std::vector<double> rest;
  };

  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& name, const std::string& body) {
    WriteFile(folder / name, "<svg>\n" + body + "</svg>");
  }

  std::vector<std::string> Bake(const std::string& body) {
    Write("test.svg", body);
    // A refused sheet throws here, before any index is read.
    const auto warnings = BakeSheet(folder / "test.svg", folder);
    ReadIndex("test.atlas");
    return warnings;
  }

  /// Of a font's sizes, the last one stays.
  void ReadIndex(const std::string& file) {
    // Pages are appended and never cleared, so the page numbers in entries fit only while a test
    // reads a single index.
    std::istringstream lines(ReadFile(folder / file));
    for (std::string line, kind, name; std::getline(lines, line);) {
      std::istringstream words(line);
      words >> kind >> name;
      if (kind == "page") {
        pages.push_back(Decode(ReadFile(folder / name)));
        int width = 0, height = 0;
        // A page line without a small copy ends after its size, so reading the name fails and the
        // block is skipped.
        if (std::string small; words >> width >> height >> small) {
          const Image& copy = smalls[static_cast<int>(pages.size()) - 1] = Decode(ReadFile(folder / small));
          words >> width >> height;
          EXPECT_EQ(copy.Bounds(), (Box{0, 0, width, height})) << small;
        }
      }
      if (kind != "sprite" && kind != "glyph") continue;
      // Starts from an empty entry, or the numbers of a repeated name would pile up in rest.
      Entry& entry = entries[name] = {};
      words >> entry.page >> entry.box.x >> entry.box.y >> entry.box.width >> entry.box.height;
      for (double number = 0; words >> number;) entry.rest.push_back(number);
    }
  }

  // Coordinates are pixels from the corner of the sprite's box. Negative ones reach the padding
  // around it.
  Pixel PixelOf(const std::string& name, int x, int y) {
    const Entry& entry = entries.at(name);
    return pages.at(entry.page).At(entry.box.x + x, entry.box.y + y);
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("simmora-baker-" + std::to_string(getpid()));
  std::vector<Image> pages;
  std::map<int, Image> smalls;  ///< By page.
  std::map<std::string, Entry> entries;
};

/// Runs, then each size of difference, index hits and changes of alpha.
Image Varied(int width, int height) {
  // A fixed seed gives the same image on every run.
  std::mt19937 random(1);
  Image image(width, height);
  Pixel pixel{0, 0, 0, 255};
  for (int y = 0; y < image.Height(); ++y) {
    // The row picks how far a channel may move: rows 0, 5 and 10 repeat one colour, and rows 4, 9
    // and 14 may jump by up to 255 either way. Channels wrap around at 8 bits.
    const int step = std::array{0, 2, 9, 40, 255}[y % 5];
    const auto nudge = [&](std::uint8_t& channel) { channel += random() % (2 * step + 1) - step; };
    for (int x = 0; x < image.Width(); ++x) {
      for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) nudge(*channel);
      if (x % 90 == 89) nudge(pixel.a);
      // Every seventh pixel repeats the one three places back, a colour seen recently but not
      // last.
      image.At(x, y) = x % 7 == 6 ? image.At(x - 3, y) : pixel;
    }
  }
  return image;
}

// Compares the bytes as one block, so the other side must be as large and have no gaps between
// rows. Callers have to check that first.
bool SamePixels(const Image& image, const void* pixels) {
  return std::memcmp(&image.At(0, 0), pixels, sizeof(Pixel) * image.Width() * image.Height()) == 0;
}

TEST(QoiTest, SurvivesSdlsDecoderAndTheGamesOwn) {
  const Image image = Varied(200, 60);
  const std::string qoi = image.EncodeQoi();
  const Image decoded = Decode(qoi);
  ASSERT_EQ(decoded.Bounds(), image.Bounds());
  EXPECT_TRUE(SamePixels(image, &decoded.At(0, 0)));

  std::vector<std::uint8_t> rgba(4 * 200 * 60);
  ASSERT_TRUE(host::DecodeQoi(qoi, rgba));
  EXPECT_TRUE(SamePixels(image, rgba.data()));
  // Cut anywhere, or claiming another size, it is refused.
  for (const size_t cut : {size_t{1}, qoi.size() / 2, qoi.size() - 22}) {
    // The last cut leaves just 22 bytes, far too few for 12,000 pixels.
    EXPECT_FALSE(host::DecodeQoi(qoi.substr(0, qoi.size() - cut), rgba)) << cut;
  }
  // One byte short of the 48,000 that the image needs.
  rgba.pop_back();
  EXPECT_FALSE(host::DecodeQoi(qoi, rgba));
  EXPECT_FALSE(host::QoiHeader(Image(9000, 1).EncodeQoi()));
}

TEST(QoiTest, TheGameReadsAPageOfMegabytes) {
  const fs::path file = fs::temp_directory_path() / ("simmora-page-" + std::to_string(getpid()) + ".qoi");
  const Image image = Varied(1100, 700);
  WriteFile(file, image.EncodeQoi());
  const host::PagePixels page = host::PagePixels::Read(file.string());
  // Removed before the assertions, which may leave the test early. The page has been read by now,
  // and the missing file serves a check below.
  fs::remove(file);
  ASSERT_TRUE(page);
  ASSERT_EQ(page.get()->w, 1100);
  // Without this pitch the rows would have gaps, and the comparison as one block would not hold.
  ASSERT_EQ(page.get()->pitch, 4 * 1100);
  EXPECT_TRUE(SamePixels(image, page.get()->pixels));
  EXPECT_FALSE(host::PagePixels::Read(file.string()));
  // Too wide for the game, though not for SDL_image, which is not asked.
  WriteFile(file, Image(9000, 1).EncodeQoi());
  EXPECT_FALSE(host::PagePixels::Read(file.string()));
  fs::remove(file);
}

TEST(ReducedTest, AveragesByAlphaAndKeepsTheColourOfClearPixels) {
  // A red pixel among clear green ones, then four clear ones whose colour the edges filter from, then an odd column.
  constexpr Pixel kClear{10, 20, 30, 0}, kGreen{0, 255, 0, 0};
  Image image(5, 2);
  const Pixel rows[2][5] = {{kRed, kGreen, kClear, kClear, kBlue}, {kGreen, kGreen, kClear, kClear, kClear}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x) image.At(x, y) = rows[y][x];
  }
  // Five columns halve to three, the last made from a single column.
  const Image half = image.Reduced(2);
  ASSERT_EQ(half.Bounds(), (Box{0, 0, 3, 1}));
  // One opaque pixel of four gives an alpha of 255 / 4, rounded to 64. The clear green ones weigh
  // nothing, so no green gets into the red.
  EXPECT_EQ(half.At(0, 0), (Pixel{255, 0, 0, 64}));
  EXPECT_EQ(half.At(1, 0), kClear);
  // Only the two pixels inside the image count: 255 / 2 rounds to 128. Counting the missing column
  // as clear would give 64.
  EXPECT_EQ(half.At(2, 0), (Pixel{0, 0, 255, 128}));

  // By a factor of 1.5, the middle pixel of three takes half of the second and third.
  Image line(3, 1);
  line.At(0, 0) = kRed, line.At(1, 0) = kBlue, line.At(2, 0) = {0, 0, 255, 0};
  const Image reduced = line.Reduced(1.5);
  ASSERT_EQ(reduced.Bounds(), (Box{0, 0, 2, 1}));
  // Covers all of the red pixel and half of the blue one, so red is 255 × 1 / 1.5 = 170 and blue
  // 255 × 0.5 / 1.5 = 85.
  EXPECT_EQ(reduced.At(0, 0), (Pixel{170, 0, 85, 255}));
  // Half an opaque pixel and a whole clear one: 255 × 0.5 / 1.5 = 85.
  EXPECT_EQ(reduced.At(1, 0), (Pixel{0, 0, 255, 85}));
}

TEST_F(BakerTest, TrimsWithoutFringesOrSeamsAndWarnsOfCutArt) {
  const auto warnings = Bake(R"(<symbol id="dot" viewBox="-50 -20 100 40"><path d="M0 0h10v5H0z" fill="red"/></symbol>
    <symbol id="panel" viewBox="0 0 20 20" data-border="1 2 3 4"><circle cx="9" cy="9" r="2"/></symbol>
    <symbol id="wall" viewBox="0 0 9 9" data-bleed="true"><circle r="50" fill="blue"/></symbol>
    <symbol id="cut" viewBox="0 0 9 9"><path d="M2 2h20v2H2z"/></symbol>)");

  // The 10 x 5 shape starts 50 and 20 units into its viewBox. One clear pixel on each side, half a
  // unit at two pixels per unit, moves the start to 49.5 and 19.5 and makes the size 11 x 6.
  EXPECT_EQ(entries["dot"].rest, (std::vector<double>{100, 40, 49.5, 19.5, 11, 6, 0, 0, 0, 0, 2}));
  EXPECT_EQ(PixelOf("dot", 1, 1), kRed);
  // The clear edge carries the shape's red, so filtering across it brings in no dark fringe.
  EXPECT_EQ(PixelOf("dot", 0, 0), (Pixel{255, 0, 0, 0}));
  // A sprite with a border keeps its whole viewBox, though the circle fills only a part of it.
  EXPECT_EQ(entries["panel"].rest, (std::vector<double>{20, 20, 0, 0, 20, 20, 1, 2, 3, 4, 3}));
  // One pixel outside the box: bleeding art continues into the padding, so that tiles meet without
  // a seam.
  EXPECT_EQ(PixelOf("wall", -1, -1), kBlue);
  ASSERT_EQ(warnings.size(), 1u);
  // The body's fourth line is the file's fifth. The path runs from 2 to 22 in a viewBox that ends
  // at 9.
  EXPECT_TRUE(warnings[0].ends_with("test.svg:5: warning: 'cut' is cut off by its viewBox (right)")) << warnings[0];
}

TEST_F(BakerTest, OverflowsOntoFurtherPagesAndKeepsLoneSpritesAndEachDetailApart) {
  Bake(R"(<symbol id="lone" viewBox="0 0 8 8" data-alone="true" data-scale="1"><path d="M0 0h8v8H0z"/></symbol>
    <symbol id="a" viewBox="0 0 520 520"><path d="M0 0h520v520H0z" fill="red"/></symbol>
    <symbol id="coarse" viewBox="0 0 10 10" data-scale="1.5"><path d="M0 0h10v10H0z"/></symbol>
    <symbol id="b" viewBox="0 0 520 520"><path d="M0 0h520v520H0z" fill="blue"/></symbol>
    <symbol id="fine" viewBox="0 0 10 10"><path d="M0 0h10v10H0z"/></symbol>)");

  ASSERT_EQ(pages.size(), 4u);
  // 520 units at two pixels each make 1040, so this is the last pixel of the sprite.
  EXPECT_EQ(PixelOf("a", 1039, 1039), kRed);
  EXPECT_EQ(PixelOf("b", 1039, 1039), kBlue);
  // Eight pixels at a scale of 1, with two of padding on each side.
  EXPECT_EQ(pages[entries["lone"].page].Width(), 12);
  // The small fine sprite fits beside a large one, and the coarse one is alone on a page of its detail.
  EXPECT_TRUE(entries["fine"].page == entries["a"].page || entries["fine"].page == entries["b"].page);
  // 10 units at 1.5 make 15 pixels, and 19 with padding, rounded up to 21, the next multiple of
  // three.
  EXPECT_EQ(pages[entries["coarse"].page].Width(), 21);
}

TEST_F(BakerTest, GivesEachDetailedPageASmallCopyThatDividesItExactly) {
  Bake(R"(<symbol id="odd" viewBox="0 0 7 5" data-bleed="true"><path d="M0 0h7v5H0z"/></symbol>
    <symbol id="coarse" viewBox="0 0 7 5" data-scale="1.5" data-bleed="true"><path d="M0 0h7v5H0z"/></symbol>
    <symbol id="plain" viewBox="0 0 7 5" data-scale="1" data-bleed="true"><path d="M0 0h7v5H0z"/></symbol>)");

  ASSERT_EQ(pages.size(), 3u);
  // The plain page, at one pixel per unit, gets no small copy.
  ASSERT_EQ(smalls.size(), 2u);
  // 14 x 10 and 2 of padding each way, at two pixels per unit; 11 x 8 and padding, rounded up to thirds, at 1.5.
  EXPECT_EQ(pages[entries["odd"].page].Bounds(), (Box{0, 0, 18, 14}));
  // At 1.5, three pixels become two, so only multiples of three divide without a rest: 15 x 12
  // gives the 10 x 8 below.
  EXPECT_EQ(pages[entries["coarse"].page].Bounds(), (Box{0, 0, 15, 12}));
  EXPECT_EQ(pages[entries["plain"].page].Bounds(), (Box{0, 0, 11, 9}));
  const Image expected = pages[entries["odd"].page].Reduced(2);
  const Image& small = smalls.at(entries["odd"].page);
  ASSERT_EQ(small.Bounds(), (Box{0, 0, 9, 7}));
  EXPECT_EQ(std::memcmp(&small.At(0, 0), &expected.At(0, 0), 9 * 7 * sizeof(Pixel)), 0);
  EXPECT_EQ(smalls.at(entries["coarse"].page).Bounds(), (Box{0, 0, 10, 8}));
}

TEST_F(BakerTest, OwnIdsWinWithoutBreakingSharedParts) {
  // The style sheet names a gradient that is defined in another shared file. Its single stop
  // paints plain red.
  WriteFile(folder / "shared/style.css", ".ripe { fill: url(#paint) }");
  Write("shared/a.svg", R"(<defs><path id="shape" d="M0 0h4v4H0z"/><path id="nut" d="M0 0h4v4H0z"/></defs>)");
  Write("shared/b.svg", R"(<defs><use id="egg" href="#shape" fill="currentColor"/>
    <linearGradient id="paint"><stop stop-color="red"/></linearGradient></defs>)");
  Bake(R"(<defs><path id="shape" d="M0 0h4v4H0z" fill="blue"/></defs>
    <symbol id="egg" viewBox="0 0 4 4"><use href="#egg" color="red"/></symbol>
    <symbol id="eggs" viewBox="0 0 4 4"><use href="#egg" color="blue"/></symbol>
    <symbol id="own" viewBox="0 0 4 4"><use href="#shape"/></symbol>
    <symbol id="nut" viewBox="0 0 4 4"><path d="M0 0h4v4H0z" class="ripe"/></symbol>
    <symbol id="nuts" viewBox="0 0 4 4"><use href="#nut"/></symbol>)");

  // The sheet's own shape is blue, so a red egg shows that the shared egg still draws the shared
  // shape. The shared nut has no fill, so red nuts show that the sheet's own symbol won.
  for (const char* name : {"egg", "nut", "nuts"}) EXPECT_EQ(PixelOf(name, 4, 4), kRed) << name;
  // Inside the sheet's egg the colour is set to red, so blue eggs show that their reference
  // reached the shared egg directly.
  for (const char* name : {"eggs", "own"}) EXPECT_EQ(PixelOf(name, 4, 4), kBlue) << name;
}

TEST_F(BakerTest, BrokenSheetsGiveFileLineAndCause) {
  const std::pair<std::string, std::string> cases[] = {
      {"<g>\n</symbol>", "bad XML"},
      {"\n<g x='1' x='2'/>", "bad XML"},
      {"<g id='a'/>\n<g id='a'/>", "duplicate id 'a'"},
      {"<g>\n<use href='#gone'/></g>", "nothing has the id 'gone'"},
      {"<g>\n<path style='fill: url(#gone)'/></g>", "nothing has the id 'gone'"},
      {"\n<symbol id='a' viewBox='0 0 9 9'><circle cx='11' r='1'/></symbol>", "'a' draws nothing"},
      {"\n<symbol id='a' viewBox='0 0 9'/>", "viewBox needs 4 numbers"},
      {"\n<symbol id='a' viewBox='0 0 1680 960'/>", "the sprite is larger"},
  };
  for (const auto& [body, cause] : cases) {
    try {
      Bake(body);
      ADD_FAILURE() << "accepted " << body;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("test.svg:3: error: " + cause), std::string::npos) << error.what();
    }
  }
  // All cases share one folder, so this shows that none of them left an index behind.
  EXPECT_FALSE(fs::exists(folder / "test.atlas"));
}

TEST_F(BakerTest, DrawsAnIconOnlyAsAnIconAndUsesTheSheetsSprites) {
  Bake(R"(<symbol id="red" viewBox="0 0 4 4"><path d="M0 0h4v4H0z" fill="red"/></symbol>
    <symbol id="icon" viewBox="0 0 8 8" data-icon="true"><path d="M0 0h8v8H0z" fill="blue"/><use href="#red"/></symbol>
    <symbol id="wide" viewBox="0 0 8 4" data-icon="true"><use href="#red"/></symbol>)");
  // Icons stay out of the index, while the sprite they use is baked as usual.
  EXPECT_EQ(entries.count("icon") + entries.count("wide"), 0u);
  EXPECT_EQ(PixelOf("red", 4, 4), kRed);

  BakeIcon(folder / "test.svg", "icon", 64, folder / "icon.png");
  const Image icon = Decode(ReadFile(folder / "icon.png"));
  ASSERT_EQ(icon.Bounds(), (Box{0, 0, 64, 64}));
  EXPECT_EQ(icon.At(0, 0), kRed);
  // Eight units across 64 pixels make eight pixels per unit, so the red sprite of four units ends
  // at pixel 31 and the blue begins at 32.
  EXPECT_EQ(icon.At(31, 31), kRed);
  EXPECT_EQ(icon.At(32, 32), kBlue);
  EXPECT_EQ(icon.At(63, 63), kBlue);

  // Not square, not in the sheet, and without a size: each must throw and write no picture.
  for (const auto& [name, size] : {std::pair{"wide", 64}, {"gone", 64}, {"icon", 0}}) {
    EXPECT_THROW(BakeIcon(folder / "test.svg", name, size, folder / "other.png"), std::runtime_error) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "other.png"));
}

TEST_F(BakerTest, GlyphsStandOnTheBaseline) {
  BakeFont(SIMMORA_HEADING_FONT, folder / "test.font", false);
  ReadIndex("test.font");
  const auto glyph = [&](char32_t character) { return entries.at(std::to_string(character)); };
  // Takes the glyph's height above the baseline from the height of its box, which leaves what
  // reaches below the baseline.
  const auto depth = [&](char32_t character) { return glyph(character).box.height - glyph(character).rest[1]; };

  // Allows 0 to 2 pixels below the baseline for characters that stand on it.
  for (const char32_t standing : {U'H', U'x', U'Ĺ', U'…'}) EXPECT_NEAR(depth(standing), 1, 1);
  EXPECT_GT(depth(U'g'), 8);
  // A negative first number puts the left edge before the pen, as the wide accent on a narrow
  // letter needs.
  EXPECT_LT(glyph(U'ĵ').rest[0], -1);
  EXPECT_TRUE(glyph(U' ').box.Empty());
  // A space draws nothing but must still move the pen on.
  EXPECT_GT(glyph(U' ').rest[2], 8);
}

TEST_F(BakerTest, EachSizeOfAFontHasPagesOfItsOwn) {
  BakeFont(SIMMORA_HEADING_FONT, folder / "test.font", true);
  std::map<int, std::set<int>> pagesOfSize;
  std::istringstream lines(ReadFile(folder / "test.font"));
  int size = 0;
  for (std::string line, kind; std::getline(lines, line);) {
    std::istringstream words(line);
    words >> kind;
    // A size line holds for the glyph lines that follow it, up to the next size.
    if (kind == "size") words >> size;
    // A space has no pixels, nor a page.
    int character = 0, page = 0, x = 0, y = 0, width = 0;
    if (kind == "glyph" && words >> character >> page >> x >> y >> width && width > 0) pagesOfSize[size].insert(page);
  }
  ASSERT_EQ(pagesOfSize.size(), 2u);
  // The map is sorted by size, so begin is the smaller size and rbegin the larger. The two may not
  // share a page.
  const std::set<int>& small = pagesOfSize.begin()->second;
  for (const int page : pagesOfSize.rbegin()->second) EXPECT_FALSE(small.contains(page)) << page;
}

}  // namespace
}  // namespace baker
