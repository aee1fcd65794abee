// The splash's picture, from back to front.

#include "engine/ui/image.h"
#include "game/shell/splash.h"

using engine::kStageSize;
using ZelvoSDK::Loading::LoadingScreen;

namespace {

constexpr Vec2 kCentre{0, 0};
constexpr Color kWeave{1, 1, 1, 0.18F};

// Places the element before returning it, which Move relies on when it records the origin.
ObjectRef Rect(const ObjectRef& parent, std::string name, Vec2 position, Vec2 size) {
  ObjectRef rect = Object::Create(std::move(name), parent);
  rect->SetSize(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

ObjectRef Shape(const ObjectRef& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius) {
  ObjectRef rect = Rect(parent, std::move(name), position, size);
  const auto shape = rect->Add<SimmoraSplashShape>();
  shape->color = color;
  shape->radius = radius;
  return rect;
}

ObjectRef Picture(const ObjectRef& parent, std::string name, const SpriteRef& sprite, Vec2 position, Vec2 size) {
  ObjectRef rect = Rect(parent, std::move(name), position, size);
  const auto image = rect->Add<engine::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  return rect;
}

}  // namespace

// Does nothing if the scene has wired a board, or if the object has no LoadingScreen to fill the
// bar. What is made later lies in front, so the order is backdrop, table, feast, card.
void SimmoraSplashPresentation::Build() {
  const Ref<LoadingScreen> screen = Sibling<LoadingScreen>();
  if (board || !screen) return;
  // Must come before the first Shape, or the new elements would be hidden along with the old.
  for (const ObjectRef& child : Owner()->Children()) child->SetActive(false);
  Owner()->GetOrAdd<engine::CanvasScaler>()->Configure(engine::ScaleMode::Expand, kStageSize);

  // Hangs from the owner and not from the safe area, so that its colour also fills the margins
  // outside that area.
  Shape(Owner(), "Vanilla backdrop", kCentre, kStageSize, Color::Hex(0xFFF6E5), 0)->Stretch();
  safeArea = Rect(Owner(), "Safe area", kCentre, {0, 0});
  board = Rect(safeArea, "Kitchen artboard", kCentre, kStageSize);
  BuildTable();
  BuildFeast();
  BuildCard(*screen);
  // Needs both `safeArea` and `board`; fits them now, ahead of the first OnFrame.
  ApplySafeArea();
}

void SimmoraSplashPresentation::BuildTable() {
  Shape(board, "Peach halo", {0, 64}, {690, 560}, Color::Hex(0xFFE8C7), 280);
  // A radius of half the side, 170 of 340, makes a circle. The halo, 280 of a height of 560, gets
  // round ends.
  Shape(board, "Mint corner", {-650, 290}, {340, 340}, Color::Hex(0xD7EDE0), 170);
  Shape(board, "Peach corner", {655, -150}, {290, 290}, Color::Hex(0xFFD9BC), 145);
  Shape(board, "Tablecloth", {0, -370}, {1800, 350}, Color::Hex(0xF5DFC6), 0);
  // From -828 to 828 in steps of 92 makes 19 stripes, the middle one at 0. They are translucent
  // white, so the weave looks lighter where they cross.
  for (int x = -828; x <= 828; x += 92) Shape(board, "Woven stripe", {x, -370}, {34, 350}, kWeave, 0);
  for (const int y : {-238, -312, -386, -460}) Shape(board, "Woven cross stripe", {0, y}, {1800, 24}, kWeave, 0);
}

// The delays make the cupcakes rise first, at 0.1, then the pizza at 0.22 and the pancakes at
// 0.36. The tagline and the sprinkles are not passed to Move, so they are there from the start and
// stand still.
void SimmoraSplashPresentation::BuildFeast() {
  Move(Picture(board, "Simmora in the Kitchen", title, {0, 208}, {550, 214}), 0, 2, 0, 0);
  Label(board, "Tagline", "A little kitchen. A world of yum!", {0, 104}, {650, 44}, 27, Cocoa, false);
  Dish("Pizza", pizza, {-334, -44}, {285, 200}, 0.22F, -7);
  Dish("Pancakes", pancakes, {316, -43}, {298, 210}, 0.36F, 6);
  Dish("Cupcakes", cupcakes, {0, -46}, {282, 250}, 0.1F, -2);
  Sparkle({-425, 126}, 22, 0.2F);
  Sparkle({414, 138}, 28, 1.8F);
  Sparkle({-196, -111}, 16, 3);
  Sparkle({189, 5}, 18, 0.8F);
  Shape(board, "Sprinkle", {-511, -66}, {11, 11}, Mint, 6);
  Shape(board, "Sprinkle", {495, 13}, {12, 12}, Color::Hex(0xF6AD55), 6);
}

// Makes the parts that change during loading. This class drives `status` and `dots` itself; the
// bar and the percentage are handed to `screen`, and ShowStatus reads the bar's value back.
void SimmoraSplashPresentation::BuildCard(LoadingScreen& screen) {
  const ObjectRef card = Rect(board, "Loading card", {0, -238}, {600, 166});
  Shape(card, "Card shadow", {0, -6}, {596, 158}, {0.48F, 0.29F, 0.18F, 0.1F}, 36);
  Shape(card, "Cream card", kCentre, {596, 158}, Color::Hex(0xFFFCF4), 36);
  // The same words as the first line in ShowStatus, so that its first call makes no visible
  // change.
  status = Label(card, "Loading message", "Warming up the kitchen", {-22, 41}, {440, 40}, 29, Cocoa, true);
  for (const int x : {203, 218, 233}) dots.push_back(Shape(card, "Loading dot", {x, 41}, {7, 7}, Mint, 4));

  const ObjectRef bar = Rect(card, "Actual loading progress", {-26, -4}, {428, 22});
  Shape(bar, "Track", kCentre, {428, 22}, Color::Hex(0xE7E9DC), 11);
  // Leaves 4 units of track on each side: 420 of 428 across, 14 of 22 high.
  const ObjectRef fill = Shape(Rect(bar, "Fill area", kCentre, {420, 14}), "Mint fill", kCentre, {420, 14}, Mint, 7);
  fill->Stretch();
  progress = bar->Add<engine::Slider>([&](engine::Slider& slider) {
    // The bar only displays progress, so it takes no input.
    slider.interactable = false;
    slider.fill = fill;
  });

  screen.progressBar = progress;
  screen.progressText = Label(card, "Percentage", "0%", {232, -4}, {74, 32}, 24, Cocoa, false);
  Label(card, "Loading reassurance", "Mix, cook & decorate!", {0, -47}, {450, 30}, 22, Color::Hex(0x886857), false);
  // Moves the card with all that is in it. An amplitude of 0 also turns off the sway in
  // SampleAnimation, so the text is steady once it has risen.
  Move(card, 0.32F, 0, 0, 0);
}

Ref<engine::Text> SimmoraSplashPresentation::Label(const ObjectRef& parent, std::string name, std::string value,
                                                   Vec2 position, Vec2 size, float fontSize, Color color,
                                                   bool heading) const {
  auto text = Rect(parent, std::move(name), position, size)->Add<engine::Text>();
  text->text = std::move(value);
  text->font = heading ? headingFont : bodyFont;
  text->size = fontSize;
  text->color = color;
  return text;
}

// Hands an element to SampleAnimation. Its present position becomes the origin where it settles,
// so it must be placed first. Call it once per element, since each call adds a group and a motion.
void SimmoraSplashPresentation::Move(const ObjectRef& rect, float delay, float amplitude, float phase, float rotation) {
  const auto group = rect->Add<engine::CanvasGroup>();
  group->interactable = group->blocksRaycasts = false;
  // Hidden at first when animated, as its delay has yet to pass.
  group->SetAlpha(animate ? 0 : 1);
  motions.push_back({rect, group, rect->AnchoredPosition(), delay, amplitude, phase, rotation});
}

void SimmoraSplashPresentation::Dish(const std::string& name, const SpriteRef& sprite, Vec2 position, Vec2 size,
                                     float delay, float tilt) {
  // Made before the picture so as to lie behind it, and kept out of Move so that it rests on the
  // table while the dish floats. For the pizza it is 0.8 * 285 = 228 wide.
  Shape(board, name + " soft shadow", {position.x, -149}, {0.8F * size.x, 23}, {0.57F, 0.32F, 0.17F, 0.1F}, 12);
  // Taking the phase from the delay keeps the dishes out of step: 0.7, 1.54 and 2.52 for delays of
  // 0.1, 0.22 and 0.36.
  Move(Picture(board, name, sprite, position, size), delay, 5, 7 * delay, tilt);
}

// Two crossed bars with round ends: at size 28 each is 6.72 thick with a radius of 3.36. They
// share a parent, so Move tilts and fades them as one.
void SimmoraSplashPresentation::Sparkle(Vec2 position, float size, float phase) {
  constexpr Color kSugar = Color::Hex(0xEDA344);
  const ObjectRef sparkle = Rect(board, "Sugar sparkle", position, {size, size});
  Shape(sparkle, "Vertical", kCentre, {0.24F * size, size}, kSugar, 0.12F * size);
  Shape(sparkle, "Horizontal", kCentre, {size, 0.24F * size}, kSugar, 0.12F * size);
  Move(sparkle, 0.45F, 3, phase, 12);
}
