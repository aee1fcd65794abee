// Changes scene at once, after asking for an interstitial that it does not wait for.
#pragma once

#include "engine/prelude.h"

class LoadScene : public Component {
 public:
  static void Describe(Schema<LoadScene>& schema);

  void Load(const SceneName& sceneName);
};
