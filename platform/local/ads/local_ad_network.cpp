/*
 * Serves banners and full-screen ads as sample cards. The outcome of a load, show or close comes
 * from LocalAds::Answer, and the code here turns it into the ad's events. A banner opens its card
 * as soon as it has loaded and is not hidden; a full-screen ad is filled before the game receives
 * it and opens its card only when Show is answered. The base they share holds the creative, the
 * card and the `destroyed` flag, which late callbacks check.
 */
#include "platform/local/ads/local_ad_network.h"

#include "engine/scene/screen.h"
#include "platform/local/ads/ad_card.h"

namespace platform::local {
namespace {

namespace Screen = engine::Screen;

/// What banners and full-screen ads have in common. Answers on their way, and the card, keep the ad alive.
template <class Interface, class Self>
class LocalAd : public Interface, public std::enable_shared_from_this<Self> {
 public:
  explicit LocalAd(AdUnit unit) : unit(std::move(unit)) {}

  // Answers already under way hold the ad and may still arrive, so the flag stays set for good.
  // Dismiss does not run the card's `closed` callback, so no close event follows.
  void Destroy() override {
    destroyed = true;
    creative.Release();
    AdCard::Dismiss(card);
  }

  std::optional<AdSource> LoadedSource() const override {
    if (!creative.IsLive()) return std::nullopt;
    return AdSource{"sample", LocalAds::kSourceName, "Default"};
  }

 protected:
  /// A callback that runs `action` on the next frame, unless the ad has been destroyed by then.
  std::function<void()> Soon(std::function<void()> action) {
    // Soon only builds the function; nothing is posted until the result is called, hence the
    // trailing `()` where it should happen now. `destroyed` is read when the action is due, not
    // when it is posted.
    return [self = this->shared_from_this(), this, action = std::move(action)] {
      Time::Post(0, [self, this, action] {
        if (!destroyed) action();
      });
    };
  }

  // TakePayment yields a value once for each Fill, so this may be called after every Update and
  // still raise `paid` once.
  void Pay() {
    if (const std::optional<AdValue> value = creative.TakePayment(unit)) this->paid.Raise(*value);
  }

  AdUnit unit;
  Creative creative;
  Ref<AdCard> card;
  bool destroyed = false;
};

class LocalBanner : public LocalAd<BannerView, LocalBanner> {
 public:
  // Any size other than Adaptive becomes a rectangle card.
  LocalBanner(const std::string& adUnitId, BannerSize size, BannerAnchor anchor)
      : LocalAd({adUnitId, size == BannerSize::Adaptive ? AdKind::Banner : AdKind::Rectangle}), anchor(anchor) {}

  void Load() override {
    LocalAds::Get().Answer(AdStep::Load, unit, [this, self = shared_from_this()](const Failure& failure) {
      // A failed load leaves the creative as it was, so a banner that loaded earlier stays up.
      // Fill has to come before Update, which opens no card for a creative that is not live.
      // Loading again under an open card keeps that card but makes the creative payable once more.
      if (destroyed) return;
      if (failure) return failedToLoad.Raise({*failure});
      creative.Fill();
      Update();
      loaded.Raise();
    });
  }

  void Show() override {
    Faults::Enter("ads.banner.show");
    hidden = false;
    Update();
  }

  void Hide() override {
    hidden = true;
    Update();
  }

  // Nothing to redraw: the card asks Place every frame and so moves by itself.
  void SetPosition(AdPoint topLeft) override { position = topLeft; }

  Vec2 SizeInPixels() const override {
    Faults::Enter("ads.banner.size");
    return Size();
  }

 private:
  // 90 - 10 = 80 stage units, which leaves 10 of the band free.
  static constexpr float kAdaptiveHeight = AdCard::kBannerBand - 10;

  // Brings the card in line with `hidden` and the creative. Hiding keeps the creative live, so a
  // later Show opens a new card without another load; a player who closes the banner takes the
  // same path through Hide.
  void Update() {
    if (hidden || !creative.IsLive()) return AdCard::Dismiss(card);
    if (!card) {
      card = AdCard::Open({.kind = unit.kind,
                           .place = [self = shared_from_this()] { return self->Place(); },
                           .clicked = Soon([this] { clicked.Raise(); }),
                           .closed = [self = shared_from_this()] { self->Hide(); }});
    }
    // Load calls Update before it raises `loaded`, so waiting a frame lets the game hear of the
    // load before the payment.
    if (card) Soon([this] { Pay(); })();
  }

  // At 2 pixels per stage unit a rectangle is 600 by 500 pixels, and a banner is 160 high and as
  // wide as the screen.
  Vec2 Size() const {
    const float scale = Screen::PixelsPerStageUnit();
    return unit.kind == AdKind::Banner ? Vec2{Screen::Size().x, kAdaptiveHeight * scale} : Vec2{300, 250} * scale;
  }

  engine::Rect Place() const {
    // In the order of BannerAnchor: the shares of the free room that lie to the left and above.
    constexpr float kShares[][2] = {{0.5F, 0}, {0.5F, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5F, 0.5F}};
    const auto [left, above] = kShares[static_cast<int>(anchor)];
    const engine::Rect safe = Screen::SafeArea();
    // Only the width is limited to the safe area; the height stays as it is.
    const Vec2 size{std::min(Size().x, safe.width), Size().y};
    // The safe area counts y from the bottom, a card from the top. With a screen 2000 high and a
    // safe area from 50 to 1900, the top edge is at 100; a card 160 high with a share of 1 above
    // it starts at 100 + 1850 - 160 = 1790 and ends 50 above the bottom. A position set by the
    // game bypasses both anchor and safe area.
    const Vec2 corner = position
                            ? Vec2(position->x, position->y) * Screen::PixelsPerStageUnit()
                            : Vec2{safe.x, Screen::Size().y - safe.Max().y} + (safe.Size() - size) * Vec2{left, above};
    return engine::Rect::Between(corner, corner + size);
  }

  BannerAnchor anchor;
  std::optional<AdPoint> position;
  bool hidden = false;
};

class LocalFullScreenAd : public LocalAd<FullScreenAd, LocalFullScreenAd> {
 public:
  using LocalAd::LocalAd;

  /// Only the first call counts: a doubled answer brings the same ad again.
  void Arrive() {
    if (!destroyed && !creative.IsLive()) creative.Fill();
  }

  bool CanShow() const override { return creative.IsLive() && !used; }

  void Show(std::function<void()> rewardEarned) override {
    if (!CanShow()) return Soon([this] { failed.Raise({"The ad has already been shown."}); })();
    // Set before the answer comes, so a second Show in the meantime fails. It is never reset: an
    // ad whose show failed cannot be tried again.
    used = true;
    reward = std::move(rewardEarned);
    LocalAds::Get().Answer(AdStep::Show, unit, [this, self = shared_from_this()](const Failure& failure) {
      if (failure) return failed.Raise({*failure});
      // The first answer takes the count from 0 to 1 and opens the card. A doubled one takes it to
      // 2 and raises `opened` again, and GiveReward then runs the reward twice.
      if (showAnswers++ == 0 && !destroyed) return Open();
      if (showAnswers > 1) opened.Raise();
    });
  }

 private:
  void Open() {
    card = AdCard::Open({.kind = unit.kind,
                         .clicked = Soon([this] { clicked.Raise(); }),
                         .rewarded = [self = shared_from_this()] { self->GiveReward(); },
                         .closed = [self = shared_from_this()] { self->TellClosed(); }});
    if (!card) return failed.Raise({"The ad could not be drawn."});
    opened.Raise();
    Pay();
  }

  void GiveReward() {
    for (int i = 0; reward && i < showAnswers; ++i) engine::Guarded(reward);
  }

  void TellClosed() {
    // The failure is ignored, as the card has already gone: `closed` is raised either way.
    LocalAds::Get().Answer(AdStep::Close, unit, [self = shared_from_this()](const Failure&) { self->closed.Raise(); });
  }

  std::function<void()> reward;
  bool used = false;
  int showAnswers = 0;
};

AdKind KindOf(FullScreenFormat format) {
  // Indexed by the format, so the entries must keep the order of FullScreenFormat.
  constexpr AdKind kKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen};
  return kKinds[static_cast<int>(format)];
}

}  // namespace

void LocalAdNetwork::Initialize(std::function<void(bool)> done) {
  LocalAds::Get().Answer(AdStep::Initialize, {}, [done = std::move(done)](const Failure& failure) { done(!failure); });
}

float LocalAdNetwork::DeviceScale() const { return Screen::PixelsPerStageUnit(); }

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerSize size,
                                                         BannerAnchor anchor) {
  return std::make_shared<LocalBanner>(adUnitId, size, anchor);
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerSize size,
                                                         AdPoint topLeft) {
  // The anchor has no effect here, because Place prefers a position once there is one.
  auto banner = CreateBanner(adUnitId, size, BannerAnchor::TopLeft);
  banner->SetPosition(topLeft);
  return banner;
}

void LocalAdNetwork::LoadFullScreen(FullScreenFormat format, const std::string& adUnitId, FullScreenLoaded answer) {
  const AdUnit unit{adUnitId, KindOf(format)};
  LocalAds::Get().Answer(
      AdStep::Load, unit,
      [ad = std::make_shared<LocalFullScreenAd>(unit), answer = std::move(answer)](const Failure& failure) {
        if (failure) return answer(nullptr, AdError{*failure});
        // Filled before it is handed over, so that CanShow already holds inside the game's
        // callback. On failure the ad is dropped with this callback.
        ad->Arrive();
        answer(ad, std::nullopt);
      });
}

}  // namespace platform::local
