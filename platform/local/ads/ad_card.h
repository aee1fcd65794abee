// A "Sample ad" on the screen. It lies above the whole game, outlives scenes and runs on real time.
#pragma once

#include <functional>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/local/ads/local_ads.h"

namespace platform::local {

class AdCard : public Component {
 public:
  /// The game leaves this many stage units at the bottom of the stage free for a banner.
  static constexpr float kBannerBand = 90;

  struct Options {
    AdKind kind = AdKind::Interstitial;
    /// In pixels, y from the top; asked every frame. Without it the card covers the screen.
    std::function<engine::Rect()> place;
    float showCloseAfter = 0, enableCloseAfter = 0;
    float closeScale = 1;  ///< Of the button's picture; the area that takes a tap stays as large.
    bool dark = false;
    float slideSeconds = 0;
    bool slidesFromTop = false;

    std::function<void()> clicked, closable, rewarded;
    /// The player closed it; it is already gone.
    std::function<void()> closed;
  };

  static void Describe(Schema<AdCard>& schema);

  /// Empty when its template is broken.
  static Ref<AdCard> Open(Options options);
  /// Takes a card, if there is one, off the screen without telling anyone.
  static void Dismiss(Ref<AdCard>& card);

  bool CanClose() const;
  bool IsRewardPending() const { return IsRewarded(options.kind) && !rewardGiven; }
  void Close();

  Options options;

 private:
  void OnFrame() override;
  void OnLateFrame() override { Show(); }

  void Click();
  void Show();
  void Place();
  void ShowCloseButton();
  void ShowReward();
  engine::Rect StageRect() const;

  ObjectRef content;  ///< Scaled to fit the card.
  float largestScale = 1;
  Ref<engine::Graphic> face, title;
  Ref<engine::Button> closeButton;
  ObjectRef closePicture, earlyPicture;
  // A full-screen card's reward: its row, the bar in that, and what shows only before or only after it is given.
  ObjectRef rewardRow, rewardBar;
  List<ObjectRef> untilRewarded, onceRewarded;
  ObjectRef hand;
  ObjectRef caption;  ///< In the row's place when there is no reward.

  float age = 0;
  bool rewardGiven = false, closableTold = false;
};

}  // namespace platform::local
