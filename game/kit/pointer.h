// Where the child's finger is.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/screen.h"

/// In world units, at z = 0.
inline engine::Vec3 PointerOnStage() { return engine::Screen::ToWorld(engine::Input::PointerPosition()); }
