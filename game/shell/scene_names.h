// The shell's own scenes.
#pragma once

#include <string_view>

// Compared with the active scene's name, so each must match exactly.
inline constexpr std::string_view kIntroScene = "Intro";
inline constexpr std::string_view kSelectionScene = "Selection";
inline constexpr std::string_view kHomeScene = "Home";
