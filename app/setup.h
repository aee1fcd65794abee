// What the game and its tool both need to start: their folders, and the options that they share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app.h"
#include "platform/local/local_platform.h"

namespace app {

/// Options with the content and baked folders filled in: those beside the program in a build tree, or those under
/// ../share/simmora once installed. Throws when they are in neither place.
engine::AppOptions FindContent();

/// The picture of the desktop entry, for the window: the one drawn beside the program in a build tree, or else the one
/// installed under ../share/icons.
std::string FindIcon();

/// The player's own folder; empty when the environment names no home.
std::string DefaultDataFolder();

/// "1280x720". Nothing unless both sides lie in 64..8192.
std::optional<engine::Vec2> ParseSize(std::string_view text);

/// The values of --ads.
std::map<std::string, platform::local::AdMode> AdModes();

}  // namespace app
