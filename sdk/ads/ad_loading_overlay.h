// The "Loading ad" card that covers the wait for a full-screen ad and takes every touch meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class Text;
}

namespace ZelvoSDK::Ads {

/// It builds itself, sprites included, so it needs no content. It runs on real time and starts hidden.
class AdLoadingOverlay : public Component {
 public:
  /// The one on or under `parent`, or else a new one there.
  static Ref<AdLoadingOverlay> Create(const ObjectRef& parent);

  void Show();
  void Hide();
  bool IsShown() const;

 private:
  void OnCreated() override;
  void OnFrame() override;

  void BuildUi();
  SpriteRef Keep(std::unique_ptr<engine::Sprite> sprite);
  void SetVisible(bool visible);
  Routine Enter();

  Ref<engine::Canvas> canvas;
  Ref<engine::CanvasGroup> group;
  ObjectRef card, spinner;
  Ref<engine::Text> title;
  std::vector<std::unique_ptr<engine::Sprite>> generatedSprites;

  RoutineHandle entrance;
  float dotsTimer = 0;
  int dotCount = 0;
};

}  // namespace ZelvoSDK::Ads
