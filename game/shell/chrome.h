// Brings in the top bar and the music where they are missing, so that any scene can be the first to open.
#pragma once

#include "engine/prelude.h"

class Chrome : public Component {
 public:
  static constexpr std::string_view kTopBarTemplate = "shell/TopBar";
  static constexpr std::string_view kMusicTemplate = "shell/KitchenMusic";

 private:
  void OnFirstFrame() override;
};
