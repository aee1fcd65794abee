// Packs pictures onto texture pages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/baker/image.h"

namespace baker {

inline constexpr int kPageSize = 2048;
inline constexpr int kPadding = 2;
inline constexpr int kLargestPicture = kPageSize - 2 * kPadding;

/// One picture and, once packed, where it lies.
struct Cell {
  Image image;
  bool alone = false;  ///< Gets a page of its own.
  int page = 0, x = 0, y = 0;

  /// "<page> <x> <y> <w> <h>", as the indexes give it.
  std::string Place() const;
};

/// Places every cell that has pixels, and returns the pages, each cropped to what it uses.
std::vector<Image> Pack(std::vector<Cell>& cells);

/// Writes the pages beside `index`, then `index` itself: their `page` records followed by `records`.
void WriteIndex(const std::filesystem::path& index, const std::vector<Image>& pages, const std::string& records);

}  // namespace baker
