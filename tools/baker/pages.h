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
  /// Pixels per stage unit. Only cells of one detail share a page, so that a screen that needs less of it can read all
  /// of a page reduced.
  double detail = 0;
  /// Only cells of one group share a page either, so that what is drawn together can be read without the rest.
  int group = 0;
  int page = 0, x = 0, y = 0;

  /// "<page> <x> <y> <w> <h>", as the indexes give it.
  std::string Place() const;
};

struct Page {
  Image image;
  double detail = 0;  ///< Of all its cells.
};

/// Places every cell that has pixels, and returns the pages, each cropped to what it uses. A page of more than one
/// pixel per stage unit is rounded up to a size that its reduction to one pixel per unit divides exactly.
std::vector<Page> Pack(std::vector<Cell>& cells);

/// Writes the pages beside `index`, then `index` itself: their `page` records followed by `records`. A page of more
/// than one pixel per stage unit also gets a copy at one pixel per unit, for screens that show no more, named with its
/// size at the end of its record.
void WriteIndex(const std::filesystem::path& index, const std::vector<Page>& pages, const std::string& records);

}  // namespace baker
