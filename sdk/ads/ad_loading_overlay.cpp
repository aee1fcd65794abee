/*
 * Paints its few sprites pixel by pixel, lays out a dimmed screen with a card on it, and animates
 * that card. Show makes everything visible at zero opacity and starts Enter, which fades and
 * scales the card in. OnFrame turns the spinner, cycles the dots of the title and, once the
 * entrance is over, lets the card pulse. Both Enter and OnFrame set the card's scale, so the
 * `entrance` handle decides whose turn it is.
 */
#include "sdk/ads/ad_loading_overlay.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZelvoSDK::Ads {
namespace {

using engine::Clamp01;
using engine::Image;
using engine::Sprite;
using engine::Text;

constexpr Color AccentColor{0.32F, 0.72F, 1, 1};
constexpr Color CardTopColor{0.118F, 0.161F, 0.282F, 1};
constexpr Color CardBottomColor{0.063F, 0.082F, 0.157F, 1};

constexpr const char* kTitle = "Loading ad";
constexpr float kEntranceSeconds = 0.26F, kEntranceScale = 0.88F;
constexpr float kDotSeconds = 0.36F;
constexpr float kSpinDegreesPerSecond = -230;

/// A square sprite from `colorAt(x, y)`, with rows counted from the bottom.
template <class Painter>
std::unique_ptr<Sprite> Paint(const char* name, int size, float border, Painter colorAt) {
  engine::Pixels pixels{size, size};
  pixels.rgba.reserve(size * size * 4);
  // The pixel rows are written from the top down while y counts from the bottom, hence the loop
  // backwards.
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const Color color = colorAt(static_cast<float>(x), static_cast<float>(y));
      for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping lets painters return opacities outside 0 to 1, which they do. The added half
        // rounds to the nearest step: 0.5 becomes 128.
        pixels.rgba.push_back(static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5F));
      }
    }
  }
  return Sprite::FromPixels(name, std::move(pixels), {border, border, border, border});
}

/// White, with an opacity that follows the distance from the middle.
template <class Opacity>
std::unique_ptr<Sprite> PaintRound(const char* name, int size, Opacity alphaAt) {
  // For 32 pixels the middle is 15.5, between the two central pixels.
  const float middle = (size - 1) / 2.F;
  return Paint(name, size, 0,
               [&](float x, float y) { return Color::White(alphaAt(std::hypot(x - middle, y - middle))); });
}

/// A rounded square for nine slices, shaded from `bottom` to `top`.
std::unique_ptr<Sprite> PaintRounded(const char* name, float radius, float feather, Color bottom, Color top) {
  return Paint(name, 64, 16, [&](float x, float y) {
    // These lines measure the signed distance to the rounded edge, negative inside. With a radius
    // of 16, the pixel at x = 63, y = 32 has qx 15.5 and qy -15.5, so its distance is -0.5, just
    // inside. The corner pixel at 63, 63 gets about 5.9 and is fully transparent.
    const float qx = std::abs(x + 0.5F - 32) - 32 + radius;
    const float qy = std::abs(y + 0.5F - 32) - 32 + radius;
    const float distance = std::min(std::max(qx, qy), 0.F) + std::hypot(std::max(qx, 0.F), std::max(qy, 0.F)) - radius;
    // Opacity is one half on the edge and fades over `feather` pixels, half of them on each side.
    // The shade reaches `bottom` at y = 0 and `top` at y = 63.
    return engine::Lerp(bottom, top, y / 63).WithAlpha(0.5F - distance / feather);
  });
}

ObjectRef Centred(const char* name, const ObjectRef& parent, Vec2 size, float y = 0) {
  const ObjectRef object = Object::Create(name, parent);
  object->SetSize(size);
  object->SetAnchoredPosition({0, y});
  return object;
}

ObjectRef Stretched(const char* name, const ObjectRef& parent) {
  const ObjectRef object = Object::Create(name, parent);
  object->Stretch();
  return object;
}

Ref<Image> AddImage(const ObjectRef& object, SpriteRef sprite, Color color) {
  return object->Add<Image>([&](Image& image) {
    image.sprite = sprite;
    image.color = color;
  });
}

Ref<Text> AddText(const ObjectRef& object, const char* words, engine::FontFace font, float size, Color color) {
  return object->Add<Text>([&](Text& text) {
    text.text = words;
    text.font = font;
    text.size = size;
    text.color = color;
  });
}

}  // namespace

// Reuses an overlay that is already there, so repeated calls with one parent do not stack cards.
// Without a parent there is nothing to search, and each call makes a new one.
Ref<AdLoadingOverlay> AdLoadingOverlay::Create(const ObjectRef& parent) {
  const auto existing = parent ? parent->GetInChildren<AdLoadingOverlay>(true) : nullptr;
  return existing ? existing : Object::Create("Ad Loading Overlay", parent)->Add<AdLoadingOverlay>();
}

void AdLoadingOverlay::OnCreated() {
  if (!canvas) BuildUi();
  Hide();
}

// The vector owns the sprites that the images refer to. Each has its own allocation, so a growing
// vector does not move them.
SpriteRef AdLoadingOverlay::Keep(std::unique_ptr<Sprite> sprite) {
  return generatedSprites.emplace_back(std::move(sprite)).get();
}

// Must run once per overlay; callers check `canvas`, which is set on the first line, to see
// whether it has.
void AdLoadingOverlay::BuildUi() {
  canvas = Owner()->GetOrAdd<engine::Canvas>();
  canvas->sortingOrder = 32760;
  Owner()->GetOrAdd<engine::CanvasScaler>()->Configure(engine::ScaleMode::Match, {1080, 1920}, 0.5F);
  group = Owner()->GetOrAdd<engine::CanvasGroup>();

  const SpriteRef circle = Keep(PaintRound("AdLoadingCircle", 32, [](float d) { return (16 - d) / 1.5F; }));
  // The squared falloff keeps the glow soft: halfway out, at 32 pixels, the opacity is 0.25.
  const SpriteRef glow = Keep(PaintRound("AdLoadingGlow", 128, [](float d) {
    const float nearness = 1 - std::min(d / 64, 1.F);
    return nearness * nearness;
  }));
  // The ring lies between radii 45.14 and 61, at half opacity on both edges, with each edge fading
  // over 1.8 pixels.
  const SpriteRef ring =
      Keep(PaintRound("AdLoadingRing", 128, [](float d) { return std::min(61 - d, d - 45.14F) / 1.8F + 0.5F; }));
  // White, so that the shadow and the halo can share it and take their colours from their images.
  const SpriteRef mask = Keep(PaintRounded("AdLoadingRoundedMask", 15, 8, Color::White(), Color::White()));
  const SpriteRef fill = Keep(PaintRounded("AdLoadingCardFill", 16, 1.4F, CardBottomColor, CardTopColor));

  const ObjectRef dim = Stretched("Dim", Owner());
  // This full-size sheet has no sprite, just a colour, and is what stops touches from reaching the
  // game.
  AddImage(dim, {}, {0.02F, 0.028F, 0.055F, 0.66F})->blocksPointer = true;
  AddImage(Centred("Spotlight", dim, {780, 780}), glow, AccentColor.WithAlpha(0.14F));
  AddImage(Centred("Shadow", dim, {492, 288}, -12), mask, {0, 0, 0, 0.4F});
  AddImage(Centred("Halo", dim, {508, 300}), mask, AccentColor.WithAlpha(0.3F));
  card = Centred("Card", dim, {460, 256});
  AddImage(card, fill, Color::White(0.98F));

  spinner = Centred("Spinner", card, {96, 96}, 44);
  AddImage(Stretched("Track", spinner), ring, AccentColor.WithAlpha(0.2F));
  // The arc is the track's sprite again, in full colour and cut to 0.72 of a turn, about 259
  // degrees.
  const Ref<Image> arc = AddImage(Stretched("Arc", spinner), ring, AccentColor);
  arc->fill = engine::Fill::Radial;
  arc->fillOrigin = engine::Side::Top;
  arc->SetFill(0.72F);
  // The ring's outer radius of 61 pixels is 45.75 units once 128 pixels shrink to 96, so the dot
  // sits on that edge, where the arc begins. As a child of the spinner it turns along.
  AddImage(Centred("Dot", spinner, {15, 15}, 46), circle, Color::White());

  title = AddText(Centred("Title", card, {400, 48}, -32), kTitle, engine::FontFace::Heading, 32, Color::White());
  title->shadow = {1.5F, -1.5F};
  title->shadowColor = {0, 0, 0, 0.55F};
  AddText(Centred("Hint", card, {390, 34}, -76), "Please wait a moment", engine::FontFace::Body, 20,
          {0.72F, 0.8F, 0.92F, 1});
}

// Calling it while the overlay is shown restarts the entrance. The old routine is stopped before
// the new one starts, so that two of them never drive the card at once.
void AdLoadingOverlay::Show() {
  if (!canvas) BuildUi();
  entrance.Stop();
  SetVisible(true);
  dotsTimer = 0;
  dotCount = 0;
  title->SetText(kTitle);
  entrance = StartRoutine(Enter());
}

void AdLoadingOverlay::Hide() {
  // A running entrance would otherwise go on raising the opacity after the overlay is hidden.
  entrance.Stop();
  if (canvas) SetVisible(false);
}

/// Hidden, neither it nor its scaler takes any time from a frame.
void AdLoadingOverlay::SetVisible(bool visible) {
  SetEnabled(visible);
  Sibling<engine::CanvasScaler>()->SetEnabled(visible);
  canvas->SetEnabled(visible);
  group->interactable = group->blocksRaycasts = visible;
  // Zero in both cases: Enter raises it from here, so the overlay takes touches before it can be
  // seen.
  group->SetAlpha(0);
}

bool AdLoadingOverlay::IsShown() const { return canvas && canvas->IsEnabled(); }

Routine AdLoadingOverlay::Enter() {
  for (float elapsed = 0; elapsed < kEntranceSeconds;) {
    elapsed += Time::RealDelta();
    // A cubic ease-out: halfway through the time, `eased` is already 0.875 and the scale about
    // 0.985. The clamp makes the last step land exactly on 1, however long the frame.
    const float eased = 1 - std::pow(1 - Clamp01(elapsed / kEntranceSeconds), 3.F);
    group->SetAlpha(eased);
    card->SetLocalScale(engine::Lerp(kEntranceScale, 1.F, eased));
    co_await NextFrame{};
  }
}

void AdLoadingOverlay::OnFrame() {
  const float turned = spinner->LocalRotation().z + kSpinDegreesPerSecond * Time::RealDelta();
  // The remainder keeps the angle small, so it does not lose precision over a long wait.
  spinner->SetLocalRotation({0, 0, std::fmod(turned, 360.F)});

  dotsTimer += Time::RealDelta();
  if (dotsTimer >= kDotSeconds) {
    // Starting again from zero, instead of carrying the rest over, means that a long frame adds
    // just one dot.
    dotsTimer = 0;
    // Runs through none, one, two and three dots, then back to none.
    dotCount = (dotCount + 1) % 4;
    title->SetText(kTitle + std::string(dotCount, '.'));
  }
  // A pulse of 1.2 percent every 2.9 seconds or so. The sine is taken before narrowing to float,
  // so it stays smooth as the clock grows.
  if (!entrance) card->SetLocalScale(1 + 0.012F * static_cast<float>(std::sin(2.2 * Time::RealNow())));
}

}  // namespace ZelvoSDK::Ads
