/*
 * Places active children in rows, columns or grids. Arrange settles nested layouts, collects the
 * children and hands them to PlaceChildren, which measures the content, calls MakeRoom for the
 * area it may use and then places each child in it. Sizes and positions are written only when they
 * differ noticeably, since this runs every frame.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr int kX = 0, kY = 1;

/// Of children that are lined up along `axis`.
Vec2 LineSize(const std::vector<Object*>& children, int axis, Vec2 spacing) {
  // Spacing goes between children only: widths of 100 and 50 with a spacing of 10 make 160. Across
  // the axis the largest child counts.
  Vec2 size{0, 0};
  for (const Object* child : children) {
    size[axis] += child->Size()[axis] + (child == children.front() ? 0 : spacing[axis]);
    size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
  }
  return size;
}

void Resize(Object& object, Vec2 size) {
  if (Distance2D(object.Size(), size) > 1e-3F) object.SetSize(size);
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
  schema.Optional(MEMBER(spacing), MEMBER(padding), MEMBER(align), MEMBER(fitWidth), MEMBER(fitHeight));
}

void Layout::OnAttached() { Owner()->visuals.layout = this; }

void Layout::Arrange() {
  activeChildren.clear();
  for (const auto& child : Owner()->ChildNodes()) {
    if (!child->IsActive()) continue;
    activeChildren.push_back(child.get());
    // Must come before PlaceChildren, because a nested layout that fits its content may change the
    // size that is measured there.
    if (Layout* nested = child->visuals.layout.Get(); nested && nested->IsEnabled()) nested->Arrange();
  }
  PlaceChildren(activeChildren);
}

Rect Layout::MakeRoom(Vec2 contentSize) {
  Object& object = *Owner();
  const Vec2 needed = contentSize + padding * 2.F;
  Resize(object, {fitWidth ? needed.x : object.Size().x, fitHeight ? needed.y : object.Size().y});
  // Uses the size after fitting, so a fitted axis has no spare room to share out. Otherwise, with
  // a width of 300, content of 160, padding of 10 and align 0.5, the spare 120 puts the content 70
  // from the left. Content that is too large sticks out by the same shares.
  const Vec2 corner = object.LocalRect().Min() + padding + (object.Size() - needed) * align;
  return Rect::Between(corner, corner + contentSize);
}

void Layout::Place(Object& child, Vec2 centre) {
  // The local rectangle is relative to the pivot, so its centre is taken off to make any pivot
  // work. Depth is kept.
  const Vec2 position = centre - child.LocalRect().Centre();
  const Vec3 now = child.LocalPosition();
  if (Distance2D(now, position) > 1e-3F) child.SetLocalPosition({position, now.z});
}

void RowLayout::PlaceChildren(const std::vector<Object*>& children) {
  const Rect room = MakeRoom(LineSize(children, kX, spacing));
  float left = room.x;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    Place(*child, Vec2{left, room.y + (room.height - size.y) * align.y} + size / 2.F);
    left += size.x + spacing.x;
  }
}

void ColumnLayout::PlaceChildren(const std::vector<Object*>& children) {
  const Rect room = MakeRoom(LineSize(children, kY, spacing));
  float top = room.Max().y;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    Place(*child, Vec2{room.x + (room.width - size.x) * align.x, top - size.y} + size / 2.F);
    top -= size.y + spacing.y;
  }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  Layout::Describe(schema);
  schema.Optional(MEMBER(cellSize), MEMBER(columns), MEMBER(rows), MEMBER(resizeChildren));
}

void GridLayout::PlaceChildren(const std::vector<Object*>& children) {
  const int count = static_cast<int>(children.size());
  // An empty grid still shrinks to its padding when fitted, and the clamp below needs a count of
  // at least 1.
  if (count == 0) {
    MakeRoom({0, 0});
    return;
  }

  const Vec2 pitch = cellSize + spacing;
  const bool byColumn = rows > 0;
  // One spacing is added because the last cell has none after it: a width of 340, padding of 10,
  // cells of 100 and spacing of 10 give 330 / 110, so 3 columns. The small extra absorbs rounding.
  const float fitting = (Owner()->Size().x - 2 * padding.x + spacing.x + 1e-2F) / std::max(pitch.x, 1.F);
  const int perLine = std::clamp(byColumn ? rows : columns > 0 ? columns : static_cast<int>(fitting), 1, count);
  const auto cell = [&](int along, int line) { return byColumn ? Vec2(line, along) : Vec2(along, line); };

  // The line count is rounded up, so 7 children at 3 per line take 3 lines; the spacing after the
  // last cell is taken off.
  const Rect room = MakeRoom(cell(perLine, (count + perLine - 1) / perLine) * pitch - spacing);
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = cell(i % perLine, i / perLine) * pitch + cellSize / 2.F;
    // Before Place, which reads the child's rectangle.
    if (resizeChildren) Resize(*children[i], cellSize);
    Place(*children[i], {room.x + offset.x, room.Max().y - offset.y});
  }
}

}  // namespace engine
