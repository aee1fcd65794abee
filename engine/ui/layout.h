// Components that place their object's active children, each at its own size, at the end of every frame.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Layout : public Component {
 public:
  static void Describe(Schema<Layout>& schema);

  /// Does it now, nested layouts first, for code that needs the result within the frame.
  void Arrange();

  Vec2 spacing{0, 0};
  Vec2 padding{0, 0};  ///< On the left and right, and above and below.
  /// Where the children gather when there is room to spare: (0, 0) is the bottom left, (1, 1) the top right.
  Vec2 align{0.5F, 0.5F};
  /// Sizes the object to its content.
  bool fitWidth = false, fitHeight = false;

 protected:
  /// Applies the fitting, and returns where content of that size lies in the object's local units.
  Rect MakeRoom(Vec2 contentSize);
  static void Place(Object& child, Vec2 centre);

 private:
  void OnAttached() override;
  void OnEnabled() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
  virtual void PlaceChildren(const std::vector<Object*>& children) = 0;

  std::vector<Object*> activeChildren;  ///< Scratch, kept for its memory.
};

/// Left to right.
class RowLayout : public Layout {
 private:
  void PlaceChildren(const std::vector<Object*>& children) override;
};

/// Top to bottom.
class ColumnLayout : public Layout {
 private:
  void PlaceChildren(const std::vector<Object*>& children) override;
};

/// Equal cells from the top left, with a child in the middle of each.
class GridLayout : public Layout {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 cellSize{100, 100};
  /// With `rows` it fills column by column; otherwise row by row, `columns` wide or as many as fit.
  int columns = 0, rows = 0;
  /// Gives each child the cell's size.
  bool resizeChildren = false;

 private:
  void PlaceChildren(const std::vector<Object*>& children) override;
};

}  // namespace engine
