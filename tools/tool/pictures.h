// Pictures of a scene and of a sheet, and the labelled grid that the players' overview uses too.
#pragma once

#include "engine/render/sprite.h"
#include "tools/tool/game.h"

namespace host {
class Screenshot;
}

namespace tool {

/// Starts the services, opens the scene and draws it after that long. Returns the faults that were logged.
std::vector<std::string> ShootScene(Game game, const std::string& scene, double seconds, const std::string& file);

void ShootSheet(Game game, const std::string& sheet, const std::string& file);

/// What leaves a grid of that many columns 1920 pixels wide.
float CellWidth(int columns);

struct Cell {
  engine::SpriteRef picture;  ///< Empty leaves a gap.
  std::string label;
};

/// Takes over the running app's screen, which must be empty. `room` is for each picture, in pixels.
void SaveGrid(engine::App& app, host::Screenshot& camera, const std::vector<Cell>& cells, int columns,
              engine::Vec2 room, const std::string& file);

}  // namespace tool
