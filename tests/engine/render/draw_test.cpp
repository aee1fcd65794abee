/*
 * Puts widgets on a running app's stage, has the stage written into a draw list and checks what a
 * player would see at chosen points. Put makes the objects, SampleAt redraws and finds the topmost
 * triangle over a point, and Shows compares the part of the texture found there with the part
 * expected. The helpers and the tests share one draw list, so it holds the state of the latest
 * redraw. Stage positions have their origin in the centre with y upwards, while the vertices count
 * from the top left with y downwards.
 */
#include "engine/animation/shine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

class DrawTest : public test::AppTest {
 protected:
  void SetUp() override { Launch(); }

  template <class T = Image>
  static Ref<T> Put(Vec2 at, Vec2 size, const ObjectRef& parent = {}) {
    const ObjectRef object = Object::Create("Thing", parent);
    object->SetSize(size);
    object->SetAnchoredPosition(at);
    return object->Add<T>();
  }
  // Opaque white, 100 by 100 pixels, so a texture coordinate of 0.1 is 10 pixels in. The caller
  // must hold on to the result, since an Image is given only the bare pointer.
  static std::unique_ptr<Sprite> NewSprite(Border border = {}) {
    return Sprite::FromPixels("test", {100, 100, std::vector<uint8_t>(100 * 100 * 4, 255)}, border);
  }

  struct Sample {
    const Texture* texture;
    Vec2 uv;
    // Out of 255, read from the triangle's first corner and not blended between the three.
    int alpha;
  };

  /// What is drawn last at a stage position.
  std::optional<Sample> SampleAt(Vec2 stage) {
    DrawStage(list);
    std::optional<Sample> top;
    for (const Batch& batch : list.batches) {
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        const Vertex &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                     &c = list.vertices[list.indices[i + 2]];
        // Maps (1, 0) to corner b and (0, 1) to corner c, so undoing it turns a point into its
        // weights towards b and c. The point is inside when neither weight is negative and their
        // sum is at most one.
        const Affine triangle{{b.x - a.x, b.y - a.y}, {c.x - a.x, c.y - a.y}, {a.x, a.y}};
        if (!triangle.IsInvertible()) continue;
        // The stage's centre lies at 640, 360 in the list: stage {25, 0} becomes {665, 360}.
        const Vec2 w = triangle.Unapply({640 + stage.x, 360 - stage.y});
        if (w.x < -1e-5F || w.y < -1e-5F || w.x + w.y > 1 + 1e-5F) continue;
        // Later triangles cover earlier ones, so each hit replaces the one before. The same
        // weights then give the place in the texture.
        top = {batch.texture, Affine{{b.u - a.u, b.v - a.v}, {c.u - a.u, c.v - a.v}, {a.u, a.v}}.Apply(w), a.a};
      }
    }
    return top;
  }
  bool Shows(Vec2 stage, Vec2 uv) {
    const std::optional<Sample> sample = SampleAt(stage);
    return sample && Distance2D(sample->uv, uv) < 1e-3F;
  }

  DrawList list;
};

TEST_F(DrawTest, BatchesMergeOnlyWhereThePictureStaysTheSame) {
  const auto a = NewSprite(), b = NewSprite();
  Put({-300, 0}, {100, 100})->sprite = a.get();
  Put({0, 0}, {100, 100})->sprite = b.get();
  const Ref<Image> last = Put({300, 0}, {100, 100});
  last->sprite = a.get();
  DrawStage(list);
  EXPECT_EQ(list.batches.size(), 2U);

  // The last picture now spans 0 to 100 and the middle one -50 to 50. Drawing it in one batch with
  // the first would put it beneath the middle one.
  last->Owner()->SetAnchoredPosition({50, 0});
  EXPECT_EQ(SampleAt({25, 0}).value().texture, a->texture.get());
  last->Owner()->Add<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(SampleAt({25, 0}).value().texture, b->texture.get());
}

TEST_F(DrawTest, WhatCannotBeSeenIsLeftOut) {
  Put({700, 0}, {100, 100});
  Put({0, 0}, {100, 100})->color.a = 0;
  Put({0, 0}, {100, 100})->SetEnabled(false);
  Put({0, 0}, {100, 100})->Owner()->SetLocalScale(0);
  Put({0, 0}, {100, 100})->Owner()->Add<CanvasGroup>()->SetAlpha(-3);
  Put({0, 0}, {100, 100})->Owner()->Add<Canvas>()->SetEnabled(false);
  DrawStage(list);
  EXPECT_TRUE(list.batches.empty());
}

TEST_F(DrawTest, AGlintIsDrawnOnlyWhileItCrossesItsPicture) {
  const Ref<Shine> glint = Put<Shine>({0, 0}, {200, 200});
  for (const float outside : {0.F, 1.F}) {
    glint->SetFloat("_time", outside);
    DrawStage(list);
    EXPECT_TRUE(list.batches.empty()) << outside;
  }
  glint->SetFloat("_time", 0.5F);
  EXPECT_GT(SampleAt({0, 0}).value().alpha, 150);
  // Where nothing is drawn, the empty sample counts as alpha 0.
  EXPECT_LT(SampleAt({-90, 0}).value_or(Sample{}).alpha, 20) << "it fades towards the edge";
}

TEST_F(DrawTest, AlphasMultiplyAndACrossFadeRunsOnRealTime) {
  const Ref<CanvasGroup> group = Put<CanvasGroup>({0, 0}, {0, 0});
  group->SetAlpha(0.5F);
  const Ref<Image> image = Put({0, 0}, {100, 100}, group->Owner());
  image->color.a = 0.8F;
  Time::SetScale(0);
  image->CrossFadeAlpha(0, 1);
  Run(0.5);
  // 255 times 0.5 times 0.8 is 102, and half way through the fade half of that is left. Game time
  // stands still, so only real time can have moved it.
  EXPECT_NEAR(SampleAt({0, 0}).value().alpha, 51, 1);
  Run(0.5);
  EXPECT_EQ(image->RenderAlpha(), 0);
}

TEST_F(DrawTest, FillsUncoverTheSpriteInPlace) {
  const auto sprite = NewSprite();
  const Ref<Image> image = Put({0, 0}, {200, 100});
  image->sprite = sprite.get();
  struct Case {
    Fill fill;
    Side origin;
    bool clockwise;
    float amount;
    Vec2 shown, hidden;
  };
  // Each pair of points lies on either side of the fill's edge. A quarter of 200 from the left
  // ends at x = -50, between -55 and -45. The radial eighth ends at the corner {100, 50} and not
  // at 45 degrees: {80, 45} lies before that diagonal and {90, 40} after it.
  for (const Case& c : {Case{Fill::Horizontal, Side::Left, true, 0.25F, {-55, 10}, {-45, 10}},
                        Case{Fill::Horizontal, Side::Right, true, 0.25F, {55, 10}, {45, 10}},
                        Case{Fill::Vertical, Side::Bottom, true, 0.75F, {10, 20}, {10, 30}},
                        Case{Fill::Radial, Side::Top, true, 0.125F, {80, 45}, {90, 40}},
                        Case{Fill::Radial, Side::Top, false, 0.75F, {50, -5}, {50, 5}}}) {
    image->fill = c.fill;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    // These are the coordinates of the whole picture, so a fill that squeezed the sprite into its
    // part would fail.
    EXPECT_TRUE(Shows(c.shown, Vec2{0.5F, 0.5F} + c.shown / Vec2{200, -100})) << NameOf(c.fill) << c.amount;
    EXPECT_FALSE(SampleAt(c.hidden)) << NameOf(c.fill) << c.amount;
  }
}

TEST_F(DrawTest, SlicedTrimmedAndClippedSpritesKeepTheirPixelsInPlace) {
  const auto sprite = NewSprite({20, 10, 20, 30});
  const Ref<Clip> window = Put<Clip>({0, 0}, {1000, 1000});
  const Ref<Image> image = Put({0, 0}, {400, 200}, window->Owner());
  image->sprite = sprite.get();
  EXPECT_TRUE(Shows({-190, 95}, {0.1F, 0.05F}));
  // 15 from the right and 25 from the bottom both lie in the borders, which keep their size, so
  // the sprite is hit 15 and 25 pixels from the same edges.
  EXPECT_TRUE(Shows({185, -75}, {0.85F, 0.75F}));

  // The borders now use up the whole sprite, and its middle, a single point, is stretched over the
  // rest of the picture.
  sprite->border = {50, 50, 50, 50};
  EXPECT_TRUE(Shows({100, 20}, {0.5F, 0.5F}));

  sprite->border = {};
  // The texture now stands for the upper right quarter of the sprite and covers x 0 to 200 and y 0
  // to 100: {100, 75} is half way across it and a quarter down. The window, cut to 300, ends at x
  // = 150 and hides {160, 50}.
  sprite->drawn = {0.5F, 0, 0.5F, 0.5F};
  window->Owner()->SetSize({300, 1000});
  EXPECT_TRUE(Shows({100, 75}, {0.5F, 0.25F}));
  for (const Vec2& empty : {Vec2{-10, 50}, Vec2{100, -10}, Vec2{160, 50}}) EXPECT_FALSE(SampleAt(empty));
}

TEST_F(DrawTest, APressedButtonIsDrawnSmallerAndKeepsItsScale) {
  const ObjectRef button = Put({0, 0}, {200, 200})->Owner();
  button->Add<Button>();
  host->Press({98, 0});
  Run(0.2);
  EXPECT_FALSE(SampleAt({98, 0}));
  EXPECT_EQ(button->LocalScale(), Vec3(1));
  host->Release({98, 0});
  Run(0.2);
  EXPECT_TRUE(SampleAt({98, 0}));
}

TEST_F(DrawTest, TextWrapsAndShrinksToItsRectangle) {
  const Ref<Text> text = Put<Text>({0, 0}, {0, 50});
  text->text = "Pancakes";
  const Vec2 word = text->PreferredSize();
  ASSERT_GT(word.x, 100);

  text->text = "Pancakes  Pancakes\nPancakes";
  text->Owner()->SetSize({word.x * 1.5F, 50});
  // No two words fit into one and a half, so there are three lines. Their width is exactly one
  // word, so the spaces at the break do not count.
  EXPECT_LT(Distance2D(text->PreferredSize(), {word.x, 3 * word.y}), 0.01F);

  text->shrinkToFit = true;
  EXPECT_LE(text->PreferredSize().y, 50.1F);
  EXPECT_GT(text->DrawnSize(), 18);
  text->Owner()->SetSize({1, 1});
  EXPECT_EQ(text->DrawnSize(), text->minSize);
}

TEST_F(DrawTest, TextShowsOneGlyphForEachCharacterEvenOfBadInput) {
  const Ref<Text> text = Put<Text>({0, 0}, {0, 0});
  // A space gets no quad, so the seven characters of the second text give six. In the last one,
  // the cut sequence E2 82 counts as one bad character and FF and 80 as one each, which makes five
  // with a and z.
  const std::pair<const char*, size_t> cases[] = {{"", 0}, {"crêpe …", 6}, {"a猫😀", 3}, {"a\xE2\x82z\xFF\x80", 5}};
  for (const auto& [value, glyphs] : cases) {
    text->text = value;
    DrawStage(list);
    EXPECT_EQ(list.vertices.size(), 4 * glyphs) << value;
  }
}

TEST_F(DrawTest, AnOutlineAndAShadowLieUnderTheTextAndFadeWithIt) {
  const Ref<Text> text = Put<Text>({0, 0}, {0, 0});
  text->text = "a";
  DrawStage(list);
  ASSERT_EQ(list.vertices.size(), 4U);
  const Vec2 plain{list.vertices[0].x, list.vertices[0].y};

  text->outline = 2;
  text->shadow = {3, -3};
  text->SetRenderAlpha(0.5F);
  DrawStage(list);
  constexpr int kRing = 8;
  ASSERT_EQ(list.vertices.size(), 4U * (2 * kRing + 1));
  // Averages the first corners of eight stamps. Their offsets around the ring cancel out, which
  // leaves the place of the ring as a whole.
  const auto ringCentre = [&](int firstQuad) {
    Vec2 sum{0, 0};
    for (int quad = firstQuad; quad < firstQuad + kRing; ++quad)
      sum += Vec2{list.vertices[4 * quad].x, list.vertices[4 * quad].y};
    return sum / static_cast<float>(kRing);
  };
  EXPECT_LT(Distance2D(ringCentre(0), plain + Vec2{3, 3}), 0.01F) << "the shadow comes first, below and to the right";
  EXPECT_LT(Distance2D(ringCentre(kRing), plain), 0.01F);
  const Vertex& letter = list.vertices[4 * 2 * kRing];
  EXPECT_EQ(Vec2(letter.x, letter.y), plain) << "the letter is drawn last";
  EXPECT_NEAR(letter.a, 128, 1);

  // About half of a ring's stamps cover a point of the outline; together they are as faded as the letter.
  const float stamp = list.vertices[4 * kRing].a / 255.F;
  // Solving 1 - (1 - s)^4 = 0.5 gives a stamp of about 0.16, or 41 of 255.
  EXPECT_NEAR(1 - std::pow(1 - stamp, kRing / 2), 0.5F, 0.02F);
}

}  // namespace
}  // namespace engine
