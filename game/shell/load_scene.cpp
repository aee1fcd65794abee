#include "game/shell/load_scene.h"

void LoadScene::Describe(Schema<LoadScene>& schema) { schema.Methods(MEMBER(Load)); }

void LoadScene::Load(const SceneName& sceneName) { Scenes::Load(sceneName); }
