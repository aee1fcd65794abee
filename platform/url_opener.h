// Opening an address outside the game: in the browser or the store.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

 private:
  friend bool OpenUrl(const std::string& url);
  /// Gets only addresses that IsOpenableUrl allows. False when it could not be handed on.
  virtual bool Open(const std::string& url) = 0;
};

/// An http or https address, free of control characters.
bool IsWebUrl(std::string_view url);
/// A web address, or one of the store (market).
bool IsOpenableUrl(std::string_view url);

/// Addresses come from servers too, so any other kind is refused with a warning. False when nothing was opened.
bool OpenUrl(const std::string& url);

}  // namespace platform
