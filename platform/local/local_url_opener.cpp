/*
 * Starts the launcher for an address, and records the address if that worked or if there is no
 * launcher.
 */
#include "platform/local/local_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"

namespace platform::local {

bool LocalUrlOpener::Open(const std::string& url) {
  if (!launcher.empty() && !Launch(url)) return false;
  opened.push_back(url);
  return true;
}

bool LocalUrlOpener::Launch(std::string url) {
  // With WNOHANG, waitpid returns 0 while a child still runs; one that has ended is reaped and
  // dropped here, without blocking the game.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  char* const arguments[] = {launcher.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, launcher.c_str(), nullptr, nullptr, arguments, environ)) {
    engine::Log::Warning("[Url] Cannot start {}: {}", launcher, std::strerror(error));
    return false;
  }
  children.push_back(child);
  return true;
}

}  // namespace platform::local
