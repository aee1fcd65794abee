/*
 * Ties canvases, groups and clips to their object's visuals, and fits objects to the screen. The
 * fitters work from the current Screen values each time, when enabled and at the end of every
 * frame. Both Fit methods therefore compare with the present state first and return when nothing
 * has to change.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace engine {

void Canvas::Describe(Schema<Canvas>& schema) { schema.Optional(MEMBER(sortingOrder)); }

void Canvas::OnAttached() { Owner()->visuals.canvas = this; }

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Optional(MEMBER(alpha), MEMBER(interactable), MEMBER(blocksRaycasts))
      .Methods(MEMBER(SetAlpha), MEMBER(SetInteractable), MEMBER(SetBlocksRaycasts));
}

void CanvasGroup::OnAttached() { Owner()->visuals.group = this; }

void Clip::OnAttached() { Owner()->visuals.clip = this; }

void ScreenFitter::FitAll() {
  for (const Ref<ScreenFitter>& fitter : Object::FindAll<ScreenFitter>()) {
    if (fitter->IsRunning()) fitter->Fit();
  }
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
  schema.Optional(MEMBER(mode), MEMBER(referenceResolution), MEMBER(match)).Check([](const CanvasScaler& self) {
    const bool positive = self.referenceResolution.x > 0 && self.referenceResolution.y > 0;
    return std::string(positive ? "" : "referenceResolution must be positive");
  });
}

void CanvasScaler::Configure(ScaleMode newMode, Vec2 reference, float newMatch) {
  mode = newMode;
  referenceResolution = reference;
  match = newMatch;
  Fit();
}

// On a screen of 1080 by 1920 with a reference of 540 by 1280 the ratios are 2 and 1.5. Expand
// takes 1.5, and Fit then makes the object 720 by 1280 units.
float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  switch (mode) {
    case ScaleMode::Expand: return std::min(ratio.x, ratio.y);
    case ScaleMode::Match: return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    case ScaleMode::ConstantPixels: break;
  }
  return 1;
}

void CanvasScaler::Fit() {
  Object& object = *Owner();
  const float factor = ScaleFactor();
  const Vec2 size = Screen::Size() / factor;
  const float worldPerUnit = factor / Screen::PixelsPerStageUnit() / kStageUnitsPerWorldUnit;

  // Measured in world space, so that a moved or rescaled parent is noticed too. When the fit
  // holds, the origin is zero and both axes divided by worldPerUnit are unit vectors.
  const Affine now = object.LocalToWorld();
  const float error = Distance2D(now.origin, {0, 0}) + Distance2D(now.xAxis / worldPerUnit, {1, 0}) +
                      Distance2D(now.yAxis / worldPerUnit, {0, 1});
  if (error < 1e-4F && Distance2D(object.Size(), size) < 1e-2F) return;

  // The parent's axis lengths are divided out below, which cancels its scale. A parent that is
  // squashed flat has no such inverse, so the object stays as it is.
  const Affine parent = (object.Parent() ? *object.Parent() : Object::Stage()).LocalToWorld();
  if (!parent.IsInvertible()) return;
  object.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  object.SetPivot({0.5F, 0.5F});
  object.SetSize(size);
  object.SetRotation({0, 0, 0});
  object.SetLocalScale(
      {worldPerUnit / Distance2D(parent.xAxis, {0, 0}), worldPerUnit / Distance2D(parent.yAxis, {0, 0}), 1});
  object.SetPosition({0, 0, 0});
}

void SafeArea::Fit() {
  Object& object = *Owner();
  // As shares of the screen: a safe area from 96 to 1920 on a height of 1920 gives vertical
  // anchors of 0.05 and 1.
  const Vec2 min = Screen::SafeArea().Min() / Screen::Size(), max = Screen::SafeArea().Max() / Screen::Size();
  const Vec2 none{0, 0};
  if (object.AnchorMin() == min && object.AnchorMax() == max && object.OffsetMin() == none &&
      object.OffsetMax() == none)
    return;
  object.SetAnchors(min, max);
  object.SetOffsets(none, none);
}

}  // namespace engine
