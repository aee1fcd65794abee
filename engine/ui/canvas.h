// Components that act on a whole subtree: its drawing order, its opacity, its clipping and its fit to the screen.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace engine {

/// Lifts its subtree into a drawing order, out of any Clip above it. Higher orders lie on top; within one, tree order
/// holds. Disabled, it hides the subtree and makes it deaf.
class Canvas : public Component {
 public:
  static void Describe(Schema<Canvas>& schema);

  int sortingOrder = 0;

 private:
  void OnAttached() override;
};

class CanvasGroup : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return Clamp01(alpha); }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  /// Off: the subtree's buttons, toggles, sliders and scroll bars are still hit, but do nothing.
  bool interactable = true;
  /// Off: the pointer passes through the subtree.
  bool blocksRaycasts = true;

 private:
  void OnAttached() override;

  float alpha = 1;  ///< Has no bearing on the pointer.
};

/// Confines the drawing and the hits of its object and its subtree to the upright box around its rectangle.
class Clip : public Component {
 private:
  void OnAttached() override;
};

/// A component that places its object by the screen, and again whenever the screen changes.
class ScreenFitter : public Component {
 public:
  virtual void Fit() = 0;
  /// All running ones, parents first.
  static void FitAll();

 private:
  void OnEnabled() override { Fit(); }
  void OnLateFrame() override { Fit(); }
};

enum class ScaleMode {
  Expand,          ///< The reference resolution always fits inside.
  Match,           ///< By width (match 0), by height (match 1), or between the two.
  ConstantPixels,  ///< One unit is one pixel.
};
ENUM_NAMES(ScaleMode, Expand, Match, ConstantPixels)

/// Makes its object cover the screen, wherever its parents are, in the units of a reference resolution.
class CanvasScaler : public ScreenFitter {
 public:
  static void Describe(Schema<CanvasScaler>& schema);

  /// Takes effect at once; a field that is written directly does at the end of the frame, or with Fit().
  void Configure(ScaleMode newMode, Vec2 reference, float newMatch = 0);
  /// Pixels to one of its units.
  float ScaleFactor() const;
  void Fit() override;

  ScaleMode mode = ScaleMode::Expand;
  Vec2 referenceResolution = kStageSize;
  float match = 0;
};

/// Anchors its object to the screen's safe area. Its parent must cover the screen.
class SafeArea : public ScreenFitter {
 public:
  void Fit() override;
};

}  // namespace engine
