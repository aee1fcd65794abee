// Bakes SVG sheets and fonts into texture pages with a text index, and draws the desktop icon. docs/art.md
// describes the formats.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// Writes `<sheet>.atlas` and its pages into `folder`, drawing on the parts in `shared/` beside the sheet.
/// Returns the warnings. Throws std::runtime_error with "file:line: error: cause" for a broken sheet.
std::vector<std::string> BakeSheet(const std::filesystem::path& sheet, const std::filesystem::path& folder);

/// Draws the sprite `name` of the sheet, whose viewBox must be square, into a PNG file of `size` x `size` pixels.
/// A sprite marked `data-icon="true"` is drawn only this way.
void BakeIcon(const std::filesystem::path& sheet, const std::string& name, int size, const std::filesystem::path& png);

/// Writes `index` and its pages: Latin text at 48 px and, if `large`, ASCII at 128 px as well.
void BakeFont(const std::filesystem::path& font, const std::filesystem::path& index, bool large);

}  // namespace baker
