// What is seen while the game starts: a kitchen picture and a loading card, built in code, whose bar and percentage
// the loading screen on the same object fills.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/loading/loading_screen.h"

class SimmoraSplashShape : public engine::RoundedBox {
 public:
  SimmoraSplashShape() { radius = 12; }
};

class SimmoraSplashPresentation : public Component {
 public:
  static constexpr Color Cocoa = Color::Hex(0x663D30), Mint = Color::Hex(0x45A998);

  /// One element that rises into place after `delay` and then floats.
  struct Motion {
    static void Describe(Schema<Motion>& schema);

    ObjectRef rect;
    Ref<engine::CanvasGroup> group;
    Vec2 origin{0, 0};
    float delay = 0, amplitude = 0, phase = 0, rotation = 0;
  };

  static void Describe(Schema<SimmoraSplashPresentation>& schema);

  /// Poses everything as it is `time` seconds after the start.
  void SampleAnimation(float time);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void ApplySafeArea();
  void ShowStatus();

  // In splash_layout.cpp.
  void Build();
  void BuildTable();
  void BuildFeast();
  void BuildCard(ZelvoSDK::Loading::LoadingScreen& screen);
  Ref<engine::Text> Label(const ObjectRef& parent, std::string name, std::string value, Vec2 position, Vec2 size,
                          float fontSize, Color color, bool heading) const;
  void Move(const ObjectRef& rect, float delay, float amplitude, float phase, float rotation);
  void Dish(const std::string& name, const SpriteRef& sprite, Vec2 position, Vec2 size, float delay, float tilt);
  void Sparkle(Vec2 position, float size, float phase);

  SpriteRef title, pancakes, cupcakes, pizza;
  engine::FontFace headingFont = engine::FontFace::Heading, bodyFont = engine::FontFace::Body;
  bool animate = true;  ///< Off: a still picture, with a live bar and texts.

  // Built here, unless the scene brings a `board` of its own.
  List<Motion> motions;
  List<ObjectRef> dots;
  ObjectRef board, safeArea;
  Ref<engine::Slider> progress;
  Ref<engine::Text> status;

  float age = 0;
  engine::Rect lastSafeArea;
  Vec2 lastScreen{0, 0};
  int lastStage = -1;
};
