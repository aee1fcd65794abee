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

/// The build folder that the program lies in; empty when it runs from where it was installed.
std::string BuildFolder();

/// The text in single quotes for a POSIX shell, so that a command that names it can be pasted as it is.
std::string ShellQuoted(std::string_view text);

/// The player's own folder; empty when the environment names no home.
std::string DefaultDataFolder();

/// "1280x720". Nothing for a screen smaller than a quarter of the stage, beyond 8192 on a side, or of a shape outside
/// 4:3 to 21:9.
std::optional<engine::Vec2> ParseSize(std::string_view text);
/// What ParseSize takes, as a bad argument's error says it.
extern const char* const kSizeRule;

/// The values of --ads.
std::map<std::string, platform::local::AdMode> AdModes();

}  // namespace app
