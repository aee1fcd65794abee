// The background music, and the tags by which the top bar's two mute buttons know their sounds.
#pragma once

#include "engine/prelude.h"

inline constexpr std::string_view kMusicTag = "BG";
inline constexpr std::string_view kEffectTag = "Music";

/// Keeps its object across scenes, and removes all but the first object tagged "BG".
class bgMusic : public Component {
 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void OnFrame() override;
};
