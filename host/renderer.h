// Submits draw lists to the graphics card, and keeps the textures that they need there.
#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/page_pixels.h"
#include "host/sdl.h"

namespace host {

/// The pages that a list will need, read on other threads while the renderer is still being made: the driver takes a
/// while over that, and they are then ready when the list is first drawn.
class PageReads {
 public:
  PageReads() = default;
  /// For a target of `size` pixels. At most Renderer::kReaders pages: the rest are read as the list is drawn.
  PageReads(const engine::DrawList& list, engine::Vec2 size);

 private:
  friend class Renderer;
  /// Whether a page of `bytes` would be read: it is not being read, fewer are than may be, and it fits beside them.
  bool Wants(const engine::Texture& page, size_t bytes) const;
  /// What the pages being read will hold.
  size_t Bytes() const;
  /// Starts reading a page that it wants.
  void Add(const engine::Texture& page, float pixelsPerStageUnit);

  struct Read {
    const engine::Texture* source;
    engine::Lifeline life;
    bool small;  ///< Read from the copy at one pixel per stage unit.
    size_t bytes;
    std::future<PagePixels> pixels;
  };
  std::vector<Read> reads;
};

class Renderer {
 public:
  /// What all textures may take together; beyond it they go, least recently drawn first. Those of the present frame
  /// always stay.
  static constexpr size_t kTextureBudget = 56 << 20;
  static constexpr int64_t kIdleFrames = 60 * 60;
  /// Blocks of memory from this size on are mapped apart from the heap.
  static constexpr int kOwnMappingBytes = 256 << 10;
  /// How many files are read at once, and how many bytes of pixels they may hold together.
  static constexpr size_t kReaders = 3;
  static constexpr size_t kReadingBytes = 8 << 20;

  /// Throws when the window can have no renderer. The pages read ahead are taken up when they are first drawn.
  Renderer(SDL_Window& window, bool vsync, PageReads ahead = {});

  engine::Vec2 OutputSize() const;
  void Present(const engine::DrawList& list);
  /// Draws out of sight. Nothing when the card cannot hold a picture of that size.
  std::optional<engine::Pixels> Capture(const engine::DrawList& list, engine::Vec2 size);

  /// Starts reading a page that is not on the card, if few enough are being read and it fits the budget beside the
  /// textures there, to upload it when it is drawn.
  void Expect(const engine::Texture& page);
  /// The pages being read ahead, until a frame takes or drops them.
  size_t PagesReadAhead() const { return ahead.reads.size(); }

  /// For when the card has lost them; each is uploaded again when it is next drawn.
  void DropTextures() { textures.clear(); }

 private:
  struct Uploaded {
    engine::Lifeline source;
    Owned<SDL_Texture> texture;  ///< Null after a failure, so that it is reported once.
    engine::Vec2 size;           ///< In pixels.
    size_t bytes = 0;
    int64_t lastDrawn = 0;
    bool small = false;  ///< Read from the copy at one pixel per stage unit.
  };

  /// Onto a target of `size` pixels.
  void Draw(const engine::DrawList& list, engine::Vec2 size);
  /// A batch on SDL's software renderer, whose triangles are cut small enough for it from `cutVertices`.
  void DrawCut(const engine::DrawList& list, const engine::Batch& batch, SDL_Texture* texture);
  /// Reads at once all the files that the list needs and the card lacks, a few side by side, after making room for
  /// them.
  void Prepare(const engine::DrawList& list);
  bool IsUploaded(const engine::Texture& source) const;
  /// Into a spare texture of the same size where there is one: a new one costs more than what is copied into it.
  void Upload(const engine::Texture& source, const PagePixels& pixels);
  /// Sets aside, for the pages that this frame reads, textures of their sizes that it does not draw; gives their bytes.
  size_t SetSparesAside(const std::vector<const engine::Texture*>& pages);
  SDL_Texture* TextureFor(const engine::Texture& source);
  /// Drops dead and idle textures, and old ones until `incoming` more bytes fit the budget.
  void Trim(size_t incoming);

  Owned<SDL_Renderer> renderer;
  PageReads ahead;
  std::vector<std::future<PagePixels>> dropped;                           ///< Reads ahead that the frame did not need.
  std::vector<Owned<SDL_Texture>> spares;                                 ///< While a frame uploads its pages.
  std::unordered_map<const engine::Texture*, engine::Lifeline> notDrawn;  ///< Since they were read ahead.
  std::unordered_map<const engine::Texture*, Uploaded> textures;
  std::vector<SDL_FPoint> uvs;
  bool software = false;                    ///< SDL's own renderer, which draws on the processor.
  std::vector<engine::Vertex> cutVertices;  ///< The list's, with its texture coordinates within 0..1, and the cuts'.
  std::vector<int> cutIndices;
  int64_t frame = 0;
  float pixelsPerStageUnit = 1;  ///< Of the present target.
};

/// What renderers read of SDL's hints; they are set before any other thread of SDL's may read hints.
void SetRendererHints();

/// Whether a texture is read from its copy at one pixel per stage unit, for a target that shows
/// `pixelsPerStageUnit`: where one was baked and it has all the detail that the target can show.
bool ReadsSmallCopy(const engine::Texture& source, float pixelsPerStageUnit);
/// A texture's pixels as they are uploaded for such a target. Safe on any thread for a baked page, which needs none
/// of the image libraries that are loaded on first use.
PagePixels ReadTexture(const engine::Texture& source, float pixelsPerStageUnit);

}  // namespace host
