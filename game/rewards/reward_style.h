// How lock buttons and the two reward pop-ups look, which depends on the screen that they are on.
#pragma once

#include "engine/prelude.h"

namespace RewardStyle {

using Names = List<std::string>;

/// Positions in a keeper's list of pop-ups.
constexpr int kWatchPopup = 0, kNoVideoPopup = 1;

/// The defaults of `levelsAvoided` and of `AdPanelAvoided`.
Names LargeLockScreens();
Names SmallPopupScreens();

void SizeLock(const ObjectRef& lock, bool large);
/// Each pop-up is an image whose third child is its text. The watch pop-up's second child is hidden, and the other's
/// first.
void StylePopups(const ObjectRef& watch, const ObjectRef& noVideo, bool small);

}  // namespace RewardStyle

/// Styles the pop-ups of a screen whose lock keeper does not.
class RewardPopLevel : public Component {
 public:
  static void Describe(Schema<RewardPopLevel>& schema);

 private:
  void OnFirstFrame() override;

  List<ObjectRef> adPopups;
  std::string rewardName;
  RewardStyle::Names AdPanelAvoided = RewardStyle::SmallPopupScreens();
  RewardStyle::Names levelsAvoided = RewardStyle::LargeLockScreens();  ///< Has no effect.
};
