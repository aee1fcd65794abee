#include "game/register.h"

void RegisterGame(engine::Registry&) {}
