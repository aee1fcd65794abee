// What the local ad network and the local native-ad plug-in share: how they answer, and an account of their ads.
//
// A test changes one kind of answer through Faults, or all of them through `script`:
//
//   Faults::Get().Inject("ads.load", Fault::Fail("no fill").Times(1));
//   LocalAds::Get().script = [](const AdCall& call) { return call.native ? Fault::Silence() : Fault{}.Doubled(); };
//
// The operations that answer are ads.initialize and {ads,native}.{load,show,close}. These return at once:
// ads.banner.show, ads.banner.size, native.instance, native.density and native.destroy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "platform/ad_network.h"
#include "platform/local/faults.h"
#include "platform/local/local_platform.h"

namespace platform::local {

enum class AdKind { Banner, Rectangle, Collapse, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
ENUM_NAMES(AdKind, Banner, Rectangle, Collapse, Interstitial, Rewarded, RewardedInterstitial, AppOpen)

constexpr bool IsFullScreen(AdKind kind) { return kind >= AdKind::Interstitial; }
constexpr bool IsRewarded(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

enum class AdStep {
  Initialize,
  Load,
  Show,   ///< When doubled, so is the reward.
  Close,  ///< The notice that the player closed the card, which itself goes at once.
};
ENUM_NAMES(AdStep, Initialize, Load, Show, Close)

struct AdUnit {
  std::string adUnitId;
  AdKind kind = AdKind::Interstitial;
  bool native = false;
};

struct AdCall : AdUnit {
  AdStep step = AdStep::Load;
};

struct PaidImpression : AdUnit {
  AdValue value;
};

class LocalAds : public engine::RunState<LocalAds> {
 public:
  static constexpr const char* kSourceName = "Sample Network";
  static constexpr float kRewardSeconds = 3;

  LocalAds();

  /// Creatives that have loaded and that nobody has destroyed.
  int Live() const { return live; }
  /// Cards on the screen.
  static int Showing();
  static int ShowingFullScreen();
  /// Whether closing the card on the screen now would forfeit its reward.
  static bool IsRewardPending();
  /// Does what a tap on the close button of a full-screen card does; false when there is none that can be closed yet.
  static bool CloseFullScreen();

  /// Answers a call as Faults, else the script, else the mode would have it.
  void Answer(AdStep step, const AdUnit& unit, Completion answer);

  AdMode mode = AdMode::Rewarded;
  /// Takes the mode's place. A plain `Fault{}` succeeds on the next frame.
  std::function<Fault(const AdCall&)> script;

  engine::Event<const AdCall&> called;
  /// Raised for each paid event that reaches the game.
  engine::Event<const PaidImpression&> paid;
  int paidCount = 0;

 private:
  friend class Creative;

  Fault UsualAnswer(const AdCall& call);
  Fault FlakyAnswer(AdStep step);

  engine::Random random;  ///< Its own, so that the mode does not change what the game draws.
  int live = 0;
};

/// One loaded sample ad. It stays live until it is released, so that one that is merely dropped shows in the count.
class Creative {
 public:
  /// Takes the place of the one before, if any.
  void Fill();
  void Release();
  bool IsLive() const { return live; }

  /// What showing it earns: something the first time, nothing after that.
  std::optional<AdValue> TakePayment(const AdUnit& unit);

 private:
  bool live = false, unpaid = false;
};

/// Installs both clients and makes their cards known.
void RegisterLocalAds(engine::Registry& registry, AdMode mode);

}  // namespace platform::local
