// The promotion feed: one <banner> for each of the maker's other games.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "platform/xml.h"

namespace Kestrova::MoreGames {

/// One promoted game.
struct AdBannerData {
  std::string BundleID;
  std::string Name;
  std::string MarketLink;
  std::string IconURL;
  std::string ImageURL;
  int AdID = 0;
  bool IsFeatured = false;
  std::string InstallMessage;  ///< The install button's caption, and the message line of a featured game.
  engine::Color ButtonColor;
  engine::Color ButtonTextColor;
  std::string UpdateMessage;  ///< The page's message, when this game comes first.
};

/// Every game costs a card and a download in the frame that fills the page.
inline constexpr size_t kMaxFeedEntries = 60;

/// In feed order. An entry that lacks an element is skipped with a warning.
std::vector<AdBannerData> ReadFeed(const platform::Xml& doc);

/// Six hexadecimal digits and no "#"; anything else gives the store's green.
engine::Color ColorFromHexString(std::string_view colorString);

}  // namespace Kestrova::MoreGames
