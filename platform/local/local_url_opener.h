// Opens addresses on this device by starting a program with the address as its one argument, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace platform::local {

class LocalUrlOpener final : public UrlOpener {
 public:
  /// With no `launcher`, addresses are only recorded.
  explicit LocalUrlOpener(std::string launcher = {}) : launcher(std::move(launcher)) {}

  /// Oldest first.
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  bool Open(const std::string& url) override;
  bool Launch(std::string url);

  std::string launcher;
  std::vector<std::string> opened;
  std::vector<pid_t> children;  ///< Launchers that have not been seen to end; the game never waits for one.
};

}  // namespace platform::local
