/*
 * Turns the feed's XML into a list of games. ReadFeed limits the number of entries and drops, with
 * a warning, each one whose reading throws an XmlError. Unreadable numbers and colours do not cost
 * an entry: they fall back to defaults.
 */
#include "framework/more_games/feed.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Kestrova::MoreGames {
namespace {

constexpr engine::Color kDefaultColor = engine::Color::Hex(0x689F38);

AdBannerData ReadEntry(const platform::Xml& banner) {
  const auto text = [&](const char* name) { return banner.Child(name).Text(); };
  AdBannerData data;
  data.BundleID = text("packed");
  const std::string name = text("name");
  // Cuts at the first bar, so "Chess|Free" becomes "Chess". Without a bar, find gives npos and
  // substr keeps the whole name.
  data.Name = name.substr(0, name.find('|'));
  data.MarketLink = text("link");
  engine::Log::Info("MarketLink : {}", data.MarketLink);
  data.IconURL = text("icon");
  data.ImageURL = text("image");
  data.ButtonColor = ColorFromHexString(text("color"));
  data.ButtonTextColor = ColorFromHexString(text("tcolor"));
  data.AdID = engine::ParseInt(text("adid")).value_or(0);
  data.IsFeatured = engine::ParseInt(text("featured")).value_or(0) != 0;
  data.InstallMessage = text("btext");
  data.UpdateMessage = text("text");
  return data;
}

}  // namespace

std::vector<AdBannerData> ReadFeed(const platform::Xml& doc) {
  std::vector<platform::Xml> banners = doc.FindAll("banner");
  if (banners.size() > kMaxFeedEntries) {
    engine::Log::Warning("More games: reading only {} of the feed's {} entries", kMaxFeedEntries, banners.size());
    // Cut before reading, so skipped entries count towards the limit: of 75 entries the last 15
    // are never looked at.
    banners.erase(banners.begin() + kMaxFeedEntries, banners.end());
  }

  std::vector<AdBannerData> games;
  for (const platform::Xml& banner : banners) {
    // Caught inside the loop, so that one bad entry does not lose the rest.
    try {
      games.push_back(ReadEntry(banner));
    } catch (const platform::XmlError& error) {
      engine::Log::Warning("More games: skipping an entry: {}", error.what());
    }
  }
  return games;
}

engine::Color ColorFromHexString(std::string_view colorString) {
  // "#689F38" has seven characters and so gives the default; six characters that ParseColor
  // refuses give it too.
  if (colorString.size() != 6) return kDefaultColor;
  return engine::ParseColor(fmt::format("#{}", colorString)).value_or(kDefaultColor);
}

}  // namespace Kestrova::MoreGames
