// The base of everything that is drawn. An object carries at most one graphic.
#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& schema);

  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// A second opacity, multiplied with the colour's when drawing.
  float RenderAlpha() const;
  /// Ends a cross-fade.
  void SetRenderAlpha(float alpha);
  /// Moves the render alpha linearly, on real time, in place of any earlier fade.
  void CrossFadeAlpha(float to, float seconds);

  /// Adds its triangles, coloured with `color`, to an empty mesh. Called for every frame in which it is drawn.
  virtual void BuildMesh(Mesh& mesh) const = 0;
  /// Whether every triangle of its mesh lies within its object's rectangle, so that it need not be built where that
  /// rectangle is out of sight.
  virtual bool StaysInRect() const { return false; }

  Color color;
  /// Whether its object is hit even without a handler, and so shields what lies behind it.
  bool blocksPointer = false;

 private:
  void OnAttached() final;

  float renderAlpha = 1;  ///< Where a fade ends.
  float fadeFrom = 1, fadeSeconds = 0;
  double fadeStart = 0;
};

/// A plain box with round corners and a smooth edge, for interfaces that are built in code.
class RoundedBox : public Graphic {
 public:
  static void Describe(Schema<RoundedBox>& schema);
  void BuildMesh(Mesh& mesh) const override;

  /// Limited to half of the shorter side, so a large one gives a pill or a disc.
  float radius = 16;
};

}  // namespace engine
