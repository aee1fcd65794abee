// Ownership of SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

// The pointer's type picks the SDL call that frees it; unique_ptr calls none of them for null.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's last error, after `what`.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  // SDL keeps an error for each thread, so this belongs on the thread that failed, before another
  // SDL call replaces the text.
  throw std::runtime_error(what + ": " + SDL_GetError());
}

class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    // SDL counts the starts of a subsystem, so only one that succeeded is undone.
    if (started) SDL_QuitSubSystem(flag);
  }
  explicit operator bool() const { return started; }

 private:
  Uint32 flag;
  bool started;
};

}  // namespace host
