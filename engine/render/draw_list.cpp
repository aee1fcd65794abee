/*
 * Turns the stage into one frame of vertices and batches. Painter walks the stage, builds the mesh
 * of each graphic that may show, moves it to stage units, and skips or cuts it by its clip
 * rectangle. Vertices go into the list at once, in pixels; index runs wait in Batcher, because a
 * later graphic may still join an earlier batch, and WriteTo lays them out once all are known.
 * DrawStage has to clear the list first, since both steps only append.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/polygon.h"
#include "engine/render/stage_walk.h"
#include "engine/ui/camera.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// A bounding box that starts empty.
struct Box {
  static constexpr float kFar = std::numeric_limits<float>::max();

  void Include(float x, float y) { Include({x, y, x, y}); }
  void Include(const Box& o) {
    *this = {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
  }
  // Strict, so boxes that only share an edge do not overlap, and an empty box overlaps nothing.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Holds(const Box& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }

  float left = kFar, bottom = kFar, right = -kFar, top = -kFar;
};

uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5F); }

std::span<const int> IndicesOf(const Mesh& mesh, size_t part) {
  const auto end =
      part + 1 < mesh.parts.size() ? mesh.indices.begin() + mesh.parts[part + 1].firstIndex : mesh.indices.end();
  return {mesh.indices.begin() + mesh.parts[part].firstIndex, end};
}

/// Gathers runs of triangles into as few batches as it can without changing the picture.
class Batcher {
 public:
  void Clear() {
    indices.clear();
    runs.clear();
    groups.clear();
  }

  void Add(const Texture* texture, const Box& bounds, std::span<const int> meshIndices, int firstVertex) {
    const int run = static_cast<int>(runs.size());
    runs.push_back({bounds, indices.size(), meshIndices.size()});
    for (int index : meshIndices) indices.push_back(firstVertex + index);

    if (Group* group = GroupToJoin(texture, bounds)) {
      runs[group->lastRun].next = run;
      group->lastRun = run;
      group->bounds.Include(bounds);
    } else {
      groups.push_back({texture, bounds, run, run});
    }
  }

  // Groups come out in the order they were opened, and the runs of each in the order they were
  // added, which keeps the picture back to front.
  void WriteTo(DrawList& list) const {
    for (const Group& group : groups) {
      const int first = static_cast<int>(list.indices.size());
      for (int run = group.firstRun; run != kNone; run = runs[run].next) {
        const auto begin = indices.begin() + runs[run].first;
        list.indices.insert(list.indices.end(), begin, begin + runs[run].count);
      }
      list.batches.push_back({group.texture, first, static_cast<int>(list.indices.size()) - first});
    }
  }

 private:
  static constexpr int kNone = -1;

  // A slice of the batcher's `indices`. The runs of one group may lie apart, so they are chained.
  struct Run {
    Box bounds;
    size_t first, count;
    int next = kNone;  ///< In its group.
  };
  struct Group {
    const Texture* texture;
    Box bounds;
    int firstRun, lastRun;
  };

  /// The latest group of that texture, unless something that was drawn since lies in the way.
  Group* GroupToJoin(const Texture* texture, const Box& bounds) {
    // Joining a group draws this run before everything in the groups after it, so none of those
    // may overlap it. With icon A, label B and icon A again side by side, the second icon joins
    // the first; if it overlaps B, it opens a third group.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      if (group->texture == texture) return &*group;
      // The group's box may span gaps, so an overlap here only means that its runs must be checked
      // one by one.
      if (!group->bounds.Overlaps(bounds)) continue;
      for (int run = group->firstRun; run != kNone; run = runs[run].next) {
        if (runs[run].bounds.Overlaps(bounds)) return nullptr;
      }
    }
    return nullptr;
  }

  std::vector<int> indices;
  std::vector<Run> runs;
  std::vector<Group> groups;
};

/// Run state only so that its buffers keep their memory from frame to frame.
class Painter : public RunState<Painter> {
 public:
  void Paint(DrawList& list) {
    pixelsPerUnit = Screen::PixelsPerStageUnit();
    screenCentre = Screen::Size() / 2.F;
    batcher.Clear();
    WalkStage(WalkFor::Drawing, shown);
    for (const Placed& placed : shown) Guarded([&] { Draw(placed, list); });
    batcher.WriteTo(list);
  }

 private:
  void Draw(const Placed& placed, DrawList& list) {
    const Graphic& graphic = *placed.object->visuals.graphic;
    const float alpha = placed.alpha * Clamp01(graphic.RenderAlpha());
    if (alpha * graphic.color.a <= 0) return;

    const Box clip{placed.clip.x, placed.clip.y, placed.clip.Max().x, placed.clip.Max().y};
    // A graphic that keeps to its rectangle can be skipped before its mesh is built; others are
    // judged by their real bounds below.
    if (graphic.StaysInRect()) {
      const Rect rect = placed.toStage.Bounds(placed.object->LocalRect());
      if (!clip.Overlaps(Box{rect.x, rect.y, rect.Max().x, rect.Max().y})) return;
    }

    mesh.Clear();
    graphic.BuildMesh(mesh);
    Box bounds;
    for (MeshVertex& vertex : mesh.vertices) {
      vertex.position = placed.toStage.Apply(vertex.position);
      bounds.Include(vertex.position.x, vertex.position.y);
    }

    // Also drops a mesh without vertices, whose box is still empty.
    if (!clip.Overlaps(bounds)) return;
    // Only a clipped object that crosses the edge is cut. The bounds stay those of the uncut mesh,
    // which may cost a batch but keeps the order right.
    Emit(placed.clipped && !clip.Holds(bounds) ? CutTo(placed.clip) : mesh, bounds, alpha, list);
  }

  const Mesh& CutTo(const Rect& clip) {
    cutMesh.Clear();
    for (size_t part = 0; part < mesh.parts.size(); ++part) {
      // A part that is cut away entirely has no indices, so the next SetTexture takes it over;
      // Emit skips one left at the end.
      cutMesh.SetTexture(mesh.parts[part].texture);
      const std::span<const int> indices = IndicesOf(mesh, part);
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Polygon({mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]})
            .CutTo(clip)
            .AddTo(cutMesh);
      }
    }
    return cutMesh;
  }

  void Emit(const Mesh& onStage, const Box& bounds, float alpha, DrawList& list) {
    const int firstVertex = static_cast<int>(list.vertices.size());
    // Stage units run up from the screen's centre, pixels down from its top: on 800 x 600 at 2
    // pixels a unit, (100, 50) lands on (600, 200). The vertex's alpha is clamped before the fade,
    // so 2 at a fade of 0.5 gives 0.5, not 1.
    for (const auto& [position, color, uv] : onStage.vertices) {
      list.vertices.push_back({screenCentre.x + position.x * pixelsPerUnit, screenCentre.y - position.y * pixelsPerUnit,
                               ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(Clamp01(color.a) * alpha),
                               uv.x, uv.y});
    }
    for (size_t part = 0; part < onStage.parts.size(); ++part) {
      const std::span<const int> indices = IndicesOf(onStage, part);
      // All parts pass the whole mesh's bounds, so they count as overlapping and keep their order.
      if (!indices.empty()) batcher.Add(onStage.parts[part].texture, bounds, indices, firstVertex);
    }
  }

  float pixelsPerUnit = 1;
  Vec2 screenCentre{0, 0};
  std::vector<Placed> shown;
  Mesh mesh, cutMesh;
  Batcher batcher;
};

}  // namespace

void DrawStage(DrawList& list) {
  const Ref<Camera> camera = Camera::Main();
  list.background = camera ? camera->background : Camera::kDefaultBackground;
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  Painter::Get().Paint(list);
}

}  // namespace engine
