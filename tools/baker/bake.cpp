/*
 * Turns the sprites of an SVG sheet into packed texture pages with an index, or a single sprite
 * into a PNG icon. Both ways read a sprite's attributes into a Layout first and then have librsvg
 * draw it onto a cairo surface. For pages, the picture is drawn with a margin, checked for ink
 * beyond its viewBox, trimmed and collected as a cell; after the loop the cells are packed and the
 * index is written. An icon skips those steps and goes from the surface straight to its file.
 */
#include "tools/baker/bake.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "tools/baker/pages.h"
#include "tools/baker/sheet.h"

namespace baker {
namespace {

constexpr int kMargin = 8;       ///< Pixels drawn around the viewBox, to notice art that it cuts off.
constexpr int kFaintAlpha = 24;  ///< Cutting off anything fainter does not show.

/// What a symbol's attributes ask for.
struct Layout {
  double x = 0, y = 0, width = 0, height = 0;  ///< The viewBox.
  double scale = 0;                            ///< Pixels per stage unit.
  Box pixels;                                  ///< The viewBox within the rendered picture.
  std::array<double, 4> border{};
  // `sliced` keeps the whole viewBox instead of trimming it to the ink, and `bleeds` silences the
  // warning about art that is cut off.
  bool sliced = false, alone = false, bleeds = false;
  bool icon = false;  ///< Drawn only by BakeIcon, never onto the pages.

  // Not simply 1 / scale, because the pixel size is rounded up: 10.3 units at scale 2 take 21
  // pixels, so a pixel is 10.3 / 21 = 0.4905 units. The two axes can differ for the same reason.
  double UnitsPerPixelX() const { return width / pixels.width; }
  double UnitsPerPixelY() const { return height / pixels.height; }
};

template <std::size_t N>
std::array<double, N> Numbers(const SvgFile& file, pugi::xml_node symbol, const char* name, const char* otherwise) {
  // `otherwise` stands in only for an absent attribute. ReadLayout passes "" for the viewBox,
  // which holds no numbers and so makes that attribute required.
  std::string text = symbol.attribute(name).as_string(otherwise);
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::array<double, N> numbers{};
  for (double& number : numbers) in >> number;
  // Both too few and too many values fail: for four numbers, "0 0 64" breaks the loop's reading,
  // and "0 0 64 64 px" leaves a rest.
  if (std::string rest; !in || in >> rest) {
    file.Fail(symbol, fmt::format("{} needs {} number{}", name, N, N == 1 ? "" : "s"));
  }
  return numbers;
}

Layout ReadLayout(const SvgFile& file, pugi::xml_node symbol) {
  const auto [x, y, width, height] = Numbers<4>(file, symbol, "viewBox", "");
  const auto [scale] = Numbers<1>(file, symbol, "data-scale", "2");
  if (width <= 0 || height <= 0 || scale <= 0) file.Fail(symbol, "a sprite's size and scale must be above 0");
  if (std::max(width, height) * scale > kLargestPicture) {
    file.Fail(symbol, fmt::format("the sprite is larger than {} pixels; give it a lower data-scale", kLargestPicture));
  }
  // Rounding up keeps a last, partly covered pixel, and gives even a tiny sprite at least one
  // pixel a side.
  const auto toPixels = [&](double units) { return static_cast<int>(std::ceil(units * scale)); };
  // The presence of data-border makes a sprite sliced, not its values: an explicit "0 0 0 0" still
  // counts. The pixel box starts at (kMargin, kMargin) because Render draws the margin before it.
  return {.x = x,
          .y = y,
          .width = width,
          .height = height,
          .scale = scale,
          .pixels = {kMargin, kMargin, toPixels(width), toPixels(height)},
          .border = Numbers<4>(file, symbol, "data-border", "0 0 0 0"),
          .sliced = !symbol.attribute("data-border").empty(),
          .alone = symbol.attribute("data-alone").as_bool(),
          .bleeds = symbol.attribute("data-bleed").as_bool(),
          .icon = symbol.attribute("data-icon").as_bool()};
}

/// Cairo's pixels are premultiplied ARGB words.
Image Straightened(cairo_surface_t* surface) {
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so the step to the next one is the stride in bytes, not the width
  // times four.
  for (int y = 0; y < image.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < image.Width(); ++x) {
      const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x], alpha = argb >> 24;
      // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
      // zero.
      if (alpha == 0) continue;
      const auto channel = [&](int shift) {
        // Divides the alpha out again, rounding to nearest: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. The cap keeps a channel that exceeds its alpha from wrapping around in eight
        // bits.
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
      };
      image.At(x, y) = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
  }
  return image;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Draws the area (x, y, width, height) of the sprite's coordinates onto a picture of `pixels`.
Surface Draw(const Sheet& sheet, const Sheet::Sprite& sprite, const std::array<double, 4>& area, const Box& pixels) {
  // The area must fill the picture exactly, although rounding can make the scales of the two axes
  // differ slightly. With its default aspect ratio rule, SVG would scale evenly and centre the
  // drawing, which shifts it against the pixel box.
  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                  area[0], area[1], area[2], area[3], sheet.Markup(sprite));

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
  if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    // Copied before g_clear_error frees the message.
    const std::string cause = error ? error->message : "no reason given";
    g_clear_error(&error);
    sheet.File().Fail(sprite.symbol, fmt::format("'{}' cannot be drawn: {}", sprite.name, cause));
  }
  // Cairo requires a flush before the pixels are read directly, as Straightened does.
  cairo_surface_flush(surface.get());
  return surface;
}

/// Draws the sprite's viewBox and the margin around it.
Image Render(const Sheet& sheet, const Sheet::Sprite& sprite, const Layout& layout) {
  // With a viewBox 100 units wide at scale 2, the box is 200 pixels and the canvas 216; the area
  // then starts 4 units further left and is 108 units wide, so a pixel still covers half a unit.
  const Box canvas = Grown(layout.pixels, kMargin);
  const double unitX = layout.UnitsPerPixelX(), unitY = layout.UnitsPerPixelY();
  const std::array<double, 4> area{layout.x - kMargin * unitX, layout.y - kMargin * unitY, canvas.width * unitX,
                                   canvas.height * unitY};
  return Straightened(Draw(sheet, sprite, area, canvas).get());
}

/// The edges of `box` that `ink` reaches over.
std::vector<std::string_view> CrossedEdges(const Box& ink, const Box& box) {
  // Both boxes must be in the same picture's coordinates. Ink that ends exactly on an edge does
  // not cross it: in a box from 8 to 208, ink up to 208 fits and ink up to 209 crosses "right".
  std::vector<std::string_view> edges;
  if (ink.Empty()) return edges;
  if (ink.x < box.x) edges.push_back("left");
  if (ink.y < box.y) edges.push_back("top");
  if (ink.x + ink.width > box.x + box.width) edges.push_back("right");
  if (ink.y + ink.height > box.y + box.height) edges.push_back("bottom");
  return edges;
}

}  // namespace

std::vector<std::string> BakeSheet(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const Sheet sheet(path);
  const SvgFile& file = sheet.File();
  // `names`, `measures` and `cells` run in parallel: entry i of each belongs to the same sprite,
  // so they must grow together.
  std::vector<std::string> warnings, names, measures;
  std::vector<Cell> cells;

  for (const Sheet::Sprite& sprite : sheet.Sprites()) {
    const Layout layout = ReadLayout(file, sprite.symbol);
    // Skipped only after ReadLayout, so a broken icon symbol still fails the bake of its sheet.
    if (layout.icon) continue;
    const Image canvas = Render(sheet, sprite, layout);
    // From here on, positions count from the viewBox's corner, without the margin. The check for
    // cut-off art needs the uncropped canvas.
    const Image picture = canvas.Cropped(layout.pixels);
    const Box ink = picture.InkBounds();
    if (ink.Empty()) file.Fail(sprite.symbol, fmt::format("'{}' draws nothing inside its viewBox", sprite.name));
    if (const auto edges = CrossedEdges(canvas.InkBounds(kFaintAlpha), layout.pixels);
        !edges.empty() && !layout.bleeds) {
      warnings.push_back(fmt::format("{}: warning: '{}' is cut off by its viewBox ({})", file.Where(sprite.symbol),
                                     sprite.name, fmt::join(edges, ", ")));
    }

    // One clear pixel stays around the ink, so that the edge is smooth when the sprite is turned.
    const Box kept = layout.sliced ? picture.Bounds() : Intersection(Grown(ink, 1), picture.Bounds());
    // Trimming is recorded in stage units: at half a unit per pixel, ink from pixel 20 and 100
    // wide is kept from 19 and 102 wide, which gives 9.5 and 51. The full viewBox size goes along
    // with it.
    const double unitX = layout.UnitsPerPixelX(), unitY = layout.UnitsPerPixelY();
    names.push_back(sprite.name);
    cells.push_back({picture.Cropped(kept), layout.alone, layout.scale});
    measures.push_back(fmt::format("{:g} {:g} {:g} {:g} {:g} {:g} {:g} {}", layout.width, layout.height, kept.x * unitX,
                                   kept.y * unitY, kept.width * unitX, kept.height * unitY,
                                   fmt::join(layout.border, " "), file.LineOf(sprite.symbol)));
  }

  // Packing comes before the records, which need each cell's place on the pages.
  const std::vector<Page> pages = Pack(cells);
  std::string records;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    records += fmt::format("sprite {} {} {}\n", names[i], cells[i].Place(), measures[i]);
  }
  WriteIndex(folder / path.filename().replace_extension(".atlas"), pages, records);
  return warnings;
}

void BakeIcon(const std::filesystem::path& path, const std::string& name, int size, const std::filesystem::path& png) {
  const Sheet sheet(path);
  const auto sprite = std::ranges::find(sheet.Sprites(), name, &Sheet::Sprite::name);
  if (sprite == sheet.Sprites().end()) {
    throw std::runtime_error(fmt::format("{}: error: there is no sprite '{}'", path.string(), name));
  }
  // The sprite's data-scale must be valid here too, though `size` alone decides how many pixels
  // are drawn.
  const Layout layout = ReadLayout(sheet.File(), sprite->symbol);
  // Draw stretches its area to the picture, so any other shape would come out distorted.
  if (layout.width != layout.height) sheet.File().Fail(sprite->symbol, "an icon's viewBox must be square");
  if (size <= 0 || size > kLargestPicture) {
    throw std::runtime_error(fmt::format("an icon is from 1 to {} pixels a side, not {}", kLargestPicture, size));
  }
  // No margin and no Straightened: cairo's PNG writer divides the alpha out itself.
  const Surface surface = Draw(sheet, *sprite, {layout.x, layout.y, layout.width, layout.height}, {0, 0, size, size});
  if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), png.c_str());
      status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), cairo_status_to_string(status)));
  }
}

}  // namespace baker
