// Pictures of the running app without a window or a display, drawn by the renderer that a player's window uses.
#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"

namespace host {

/// Keep one for a series of pictures: it starts a graphics driver and holds the textures. It may outlive an app.
/// Every failure throws a std::runtime_error that says why.
class Screenshot {
 public:
  Screenshot();
  ~Screenshot();

  /// What the running app shows, at its screen's size.
  engine::Pixels Take();
  engine::Pixels Take(const engine::DrawList& list, engine::Vec2 size);
  /// Writes Take() as a PNG file.
  void Save(const std::string& path);

 private:
  struct Device;
  std::unique_ptr<Device> device;
};

/// Throws a std::runtime_error that says why it could not.
void SavePng(const engine::Pixels& pixels, const std::string& path);

}  // namespace host
