/*
 * Checks the scheme and characters of an address before the platform's opener gets it, so a
 * refused address ends in a warning and false.
 */
#include "platform/url_opener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/clients.h"

namespace platform {
namespace {

bool HasScheme(std::string_view url, std::string_view prefix) {
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return url.size() > prefix.size() && engine::ToLower(url.substr(0, prefix.size())) == prefix &&
         std::ranges::none_of(url, isControl);
}

}  // namespace

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool IsOpenableUrl(std::string_view url) { return IsWebUrl(url) || HasScheme(url, "market://"); }

bool OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    engine::Log::Warning("[Url] Refused an address that is not http, https or market.");
    return false;
  }
  UrlOpener* opener = TryClient<UrlOpener>();
  return opener && opener->Open(url);
}

}  // namespace platform
