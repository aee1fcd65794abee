/*
 * Sorts pictures into texture pages and writes the pages with an index of them. Pack gives each
 * non-empty cell a padded rectangle, fills pages from the rectangles of one detail and group at a
 * time, and has AddPage draw them and record each place in its cell. A cell's Place is therefore
 * meaningful only after Pack, and WriteIndex takes the finished pages and the records made from
 * those places.
 */
#include "tools/baker/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include "tools/baker/files.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace baker {
namespace {

/// The least number of pixels that, at `detail` pixels per stage unit, makes whole pixels at one per unit.
int Step(double detail) {
  if (detail <= 1) return 1;
  for (int units = 1; units <= 16; ++units) {
    const double pixels = detail * units;
    // At 2.5 pixels per unit, one unit gives 2.5 pixels and two give 5, so the step is 5.
    if (std::abs(pixels - std::round(pixels)) < 1e-6) return static_cast<int>(std::round(pixels));
  }
  throw std::runtime_error(fmt::format("error: a data-scale of {} makes no whole pixels at one per unit", detail));
}

/// Draws the cells of `placed` onto a new page.
void AddPage(std::span<const stbrp_rect> placed, double detail, std::vector<Cell>& cells, std::vector<Page>& pages) {
  int width = 0, height = 0;
  for (const stbrp_rect& rect : placed) {
    width = std::max(width, rect.x + rect.w);
    height = std::max(height, rect.y + rect.h);
  }
  const int step = Step(detail);
  // With a step of 5, a width of 123 becomes 125.
  const auto whole = [step](int size) { return (size + step - 1) / step * step; };
  Page& page = pages.emplace_back(Page{Image(whole(width), whole(height)), detail});
  for (const stbrp_rect& rect : placed) {
    Cell& cell = cells[rect.id];
    cell.page = static_cast<int>(pages.size()) - 1;
    cell.x = rect.x + kPadding;
    cell.y = rect.y + kPadding;
    // Before pasting, so that the repeated edge has the bled colour too.
    cell.image.BleedColour();
    page.image.PasteExtruded(cell.image, cell.x, cell.y, kPadding);
  }
}

}  // namespace

std::string Cell::Place() const { return fmt::format("{} {} {} {} {}", page, x, y, image.Width(), image.Height()); }

std::vector<Page> Pack(std::vector<Cell>& cells) {
  std::map<std::pair<double, int>, std::vector<stbrp_rect>> waitingByKind;
  std::vector<stbrp_rect> alone;
  for (int i = 0; i < std::ssize(cells); ++i) {
    // An empty cell keeps the place it came with and takes no room.
    if (cells[i].image.Bounds().Empty()) continue;
    const Box padded = Grown(cells[i].image.Bounds(), kPadding);
    (cells[i].alone ? alone : waitingByKind[{cells[i].detail, cells[i].group}])
        .push_back({i, padded.width, padded.height, 0, 0, 0});
  }

  std::vector<Page> pages;
  std::vector<stbrp_node> nodes(kPageSize);
  for (auto& [kind, waiting] : waitingByKind) {
    const double detail = kind.first;
    // The side is a multiple of the step, 2045 for a step of 5, so rounding up in AddPage cannot
    // pass kPageSize.
    const int side = kPageSize / Step(detail) * Step(detail);
    while (!waiting.empty()) {
      stbrp_context context;
      stbrp_init_target(&context, side, side, nodes.data(), kPageSize);
      stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
      const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& r) { return r.was_packed; });
      // What did not fit waits for the next page; if nothing fitted on an empty one, the loop
      // would never end.
      if (rest == waiting.begin()) throw std::runtime_error("error: a picture is larger than a page");
      AddPage({waiting.begin(), rest}, detail, cells, pages);
      waiting.erase(waiting.begin(), rest);
    }
  }
  for (const stbrp_rect& rect : alone) AddPage({&rect, 1}, cells[rect.id].detail, cells, pages);
  return pages;
}

void WriteIndex(const std::filesystem::path& index, const std::vector<Page>& pages, const std::string& records) {
  std::string text;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Image& page = pages[i].image;
    const std::string file = fmt::format("{}.{}.qoi", index.filename().string(), i);
    WriteFile(index.parent_path() / file, page.EncodeQoi());
    text += fmt::format("page {} {} {}", file, page.Width(), page.Height());
    if (pages[i].detail > 1) {
      const std::string copy = fmt::format("{}.{}.small.qoi", index.filename().string(), i);
      const Image reduced = page.Reduced(pages[i].detail);
      WriteFile(index.parent_path() / copy, reduced.EncodeQoi());
      text += fmt::format(" {} {} {}", copy, reduced.Width(), reduced.Height());
    }
    text += "\n";
  }
  // Last, since a failed page throws and so leaves no new index that names it.
  WriteFile(index, text + records);
}

}  // namespace baker
