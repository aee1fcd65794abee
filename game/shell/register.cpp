#include "game/shell/register.h"

#include "engine/content/registry.h"
#include "game/shell/load_scene.h"

void RegisterShell(Registry& registry) {
  registry.Add<LoadScene, LoadSceneBase, LoadSelectionScreen, MoveToGameScene>();
}
