// The small button that reopens the consent form, shown outside the recipes wherever the law asks for one.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

class SimmoraPrivacyOptions : public Component {
 public:
  static void Bootstrap();

 private:
  void OnFrame() override;
  void CreateButton();

  Ref<engine::Button> button;
  Ref<engine::SafeArea> safeArea;
};
