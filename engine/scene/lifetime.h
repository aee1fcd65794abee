// What components may know about the app that runs them.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine::Lifetime {

/// Where the app keeps its own files. It may not be writable.
const std::string& DataFolder();

bool IsPaused();
bool IsFocused();

/// Asks the host to end the app after this frame.
void RequestQuit();
bool IsQuitting();

/// Raised after the components' OnPause (true: to the background) and OnQuit, for code that is not a component.
Event<bool>& PauseChanged();
Event<>& Quitting();

}  // namespace engine::Lifetime
