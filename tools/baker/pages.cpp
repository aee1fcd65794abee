#include "tools/baker/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "tools/baker/files.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace baker {
namespace {

/// Draws the cells of `placed` onto a new page.
void AddPage(std::span<const stbrp_rect> placed, std::vector<Cell>& cells, std::vector<Image>& pages) {
  int width = 0, height = 0;
  for (const stbrp_rect& rect : placed) {
    width = std::max(width, rect.x + rect.w);
    height = std::max(height, rect.y + rect.h);
  }
  Image page(width, height);
  for (const stbrp_rect& rect : placed) {
    Cell& cell = cells[rect.id];
    cell.page = static_cast<int>(pages.size());
    cell.x = rect.x + kPadding;
    cell.y = rect.y + kPadding;
    cell.image.BleedColour();
    page.PasteExtruded(cell.image, cell.x, cell.y, kPadding);
  }
  pages.push_back(std::move(page));
}

}  // namespace

std::string Cell::Place() const { return fmt::format("{} {} {} {} {}", page, x, y, image.Width(), image.Height()); }

std::vector<Image> Pack(std::vector<Cell>& cells) {
  std::vector<stbrp_rect> waiting, alone;
  for (int i = 0; i < std::ssize(cells); ++i) {
    if (cells[i].image.Bounds().Empty()) continue;
    const Box padded = Grown(cells[i].image.Bounds(), kPadding);
    (cells[i].alone ? alone : waiting).push_back({i, padded.width, padded.height, 0, 0, 0});
  }

  std::vector<Image> pages;
  std::vector<stbrp_node> nodes(kPageSize);
  while (!waiting.empty()) {
    stbrp_context context;
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& r) { return r.was_packed; });
    if (rest == waiting.begin()) throw std::runtime_error("error: a picture is larger than a page");
    AddPage({waiting.begin(), rest}, cells, pages);
    waiting.erase(waiting.begin(), rest);
  }
  for (const stbrp_rect& rect : alone) AddPage({&rect, 1}, cells, pages);
  return pages;
}

void WriteIndex(const std::filesystem::path& index, const std::vector<Image>& pages, const std::string& records) {
  std::string text;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string file = fmt::format("{}.{}.qoi", index.filename().string(), i);
    WriteFile(index.parent_path() / file, pages[i].EncodeQoi());
    text += fmt::format("page {} {} {}\n", file, pages[i].Width(), pages[i].Height());
  }
  WriteFile(index, text + records);
}

}  // namespace baker
