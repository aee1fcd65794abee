/*
 * Plays the native-ad plug-in with one instance for each placement name, which reports by messages
 * to the scene object of that name. A load fills the creative; a show asks for a second answer,
 * and Open then puts up the card, sends the messages and takes the payment. A timer refreshes a
 * creative on screen and expires one that waits off it. Answers, timers and the card's click and
 * close callbacks are tied to `epoch`, which DestroyAd raises to cancel them.
 */
#include "platform/local/ads/local_native_ads.h"

#include "engine/scene/screen.h"
#include "platform/json.h"
#include "platform/local/ads/ad_card.h"

namespace platform::local {
namespace {

constexpr double kLifetimeSeconds = 3600;

// The first match wins, so a layout name with both "banner" and "collapse" in it is a banner. This
// kind decides whether a load fills; Show replaces it with the kind of the card.
AdKind KindOf(const NativeAdRequest& request) {
  const auto named = [&](const char* word) { return request.layoutName.find(word) != std::string::npos; };
  if (named("banner")) return AdKind::Banner;
  if (named("mrec")) return AdKind::Rectangle;
  if (named("collapse")) return AdKind::Collapse;
  return request.rewardFullScreen ? AdKind::Rewarded : AdKind::Interstitial;
}

PixelSize WindowSize() {
  const Vec2 size = engine::Screen::Size();
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

class LocalNativeAd : public NativeAdInstance, public std::enable_shared_from_this<LocalNativeAd> {
 public:
  explicit LocalNativeAd(std::string placementName) : placementName(std::move(placementName)) {}

  // `look` keeps the value for cards opened later. A card already up has its own copy of the
  // options and has to be told separately.
  void SetCloseButtonScale(float scale) override {
    look.closeScale = scale;
    if (card) card->options.closeScale = scale;
  }

  void SetBannerTheme(const std::string& theme) override {
    look.dark = theme == "dark";
    if (card) card->options.dark = look.dark;
  }

  void SetRefreshTime(int64_t seconds) override {
    refreshSeconds = static_cast<double>(seconds);
    // Off screen the timer that runs is the one for expiry, which the refresh time does not touch.
    if (card) ArmTimer();
  }

  void LoadAd(const NativeAdRequest& value) override {
    request = value;
    unit = {request.adUnitId, KindOf(request), true};
    Load({});
  }

  void SetHostScreenSize(PixelSize size) override { hostScreen = size; }

  void ShowAd(PixelRect value) override {
    // `look` outlives a card, so the slide of an earlier collapse ad would otherwise carry over.
    look.slideSeconds = 0;
    // Any layout may be asked for at any size, so the shape chooses the card.
    const bool covers = value.width >= hostScreen.width && value.height >= hostScreen.height;
    // 320 by 50 gives a banner, as 320 > 150; 300 by 250 gives a rectangle, as does a shape of
    // exactly 3 to 1.
    const AdKind inlineKind = value.width > 3 * value.height ? AdKind::Banner : AdKind::Rectangle;
    Show(value, !covers ? inlineKind : request.rewardFullScreen ? AdKind::Rewarded : AdKind::Interstitial);
  }

  void ShowCollapseAd(PixelRect value, int slideFrom, int animationMilliseconds) override {
    look.slidesFromTop = slideFrom == 1;
    look.slideSeconds = static_cast<float>(animationMilliseconds) / 1000;
    // A negative y means the bottom edge: with a host 1000 high and an ad 200 high, y becomes 800.
    if (value.y < 0) value.y = hostScreen.height - value.height;
    Show(value, AdKind::Collapse);
  }

  void DestroyAd(bool notify) override {
    // Cancels whatever is still under way, including the answer to a show. That answer would have
    // cleared `opening`, so it is cleared here; left set, it would make Show turn down every later
    // call.
    ++epoch;
    opening = false;
    creative.Release();
    AdCard::Dismiss(card);
    // Made after `epoch` has gone up, so this message belongs to the new epoch and is not dropped
    // with the rest.
    if (notify) Soon("OnAdDestroyed")();
  }

  float GetDisplayDensity() const override {
    Faults::Enter("native.density");
    return engine::Screen::PixelsPerStageUnit();
  }

  void RunOnUiThread(std::function<void()> task) override { Time::Post(0, std::move(task)); }

  std::optional<PixelSize> RootViewSize() const override {
    // A show that still waits for its answer counts as well, so there is a root size before the
    // card exists.
    if (!card && !opening) return std::nullopt;
    return WindowSize();
  }

  PixelRect MapHostRectToDecor(PixelRect host, PixelSize root) const override {
    // Multiplying first keeps the fraction out of the whole-number division: with a host 1080 wide
    // and a root of 540, 100 becomes 50. The lower bound of 1 avoids dividing by zero when the
    // host size is 0.
    const auto x = [&](int value) { return value * root.width / std::max(1, hostScreen.width); };
    const auto y = [&](int value) { return value * root.height / std::max(1, hostScreen.height); };
    return {x(host.x), y(host.y), x(host.width), y(host.height)};
  }

  /// The card maps the requested rectangle by itself, every frame, and so follows a window that is resized.
  void LayOutView(PixelRect requestedDisplayRect, PixelRect) override { rect = requestedDisplayRect; }

 private:
  /// Wraps a callback so that it does nothing once this creative has been closed or destroyed.
  template <class Callback>
  auto WhileCurrent(Callback callback) {
    // The weak pointer keeps a timer or an answer from holding the instance. The lock then holds
    // it for the length of the call, which callbacks that capture a plain `this` rely on.
    return [weak = weak_from_this(), born = epoch, callback](const auto&... args) {
      if (const auto self = weak.lock(); self && self->epoch == born) callback(args...);
    };
  }

  void Send(const char* message, const std::string& payload = {}) const {
    // Without an object of that name the message is lost.
    if (const ObjectRef receiver = Object::Find(placementName)) receiver->Send(message, payload);
  }

  /// A callback that sends the message on the next frame.
  std::function<void()> Soon(const char* message) {
    return [send = WhileCurrent([this, message] { Send(message); })] { Time::Post(0, send); };
  }

  /// With a reason, for a creative to take the place of the one on screen; that one stays if none comes.
  void Load(const std::string& reason) {
    // `loading` is a copy, since another LoadAd may replace `unit` before this answer arrives.
    const auto answer = [this, reason, began = Time::RealNow(), loading = unit](const Failure& failure) {
      const std::string responseId = failure ? "" : fmt::format("{}-{}", placementName, Time::Frame());
      Send("OnAdLoadTelemetry", Telemetry(failure, responseId, reason, began).Dump());
      if (failure) {
        // A replacement that fails shows only in the telemetry; the game gets a failure message
        // just for loads without a reason.
        if (reason.empty()) Send("OnAdFailedToLoad", *failure);
        return;
      }
      creative.Fill();
      // Off screen this starts the lifetime. Under an open card a refresh timer keeps its own pace
      // and a load must not push it back.
      if (!card) ArmTimer();
      Send("OnAdLoaded", Json(Json::Object{{"responseId", responseId},
                                           {"mediationName", LocalAds::kSourceName},
                                           {"adUnitId", loading.adUnitId},
                                           {"replacementReason", reason}})
                             .Dump());
      // A replacement on screen earns at once; off screen, Open takes the payment. The card is
      // looked up again because the receiver may have destroyed the ad on OnAdLoaded.
      if (card) Pay();
    };
    LocalAds::Get().Answer(AdStep::Load, unit, WhileCurrent(answer));
  }

  Json Telemetry(const Failure& failure, const std::string& responseId, const std::string& reason, double began) const {
    // Used twice, for the load as a whole and for its single adapter.
    const Json::Object outcome{{"latencyMs", std::llround((Time::RealNow() - began) * 1000)},
                               {"errorCode", failure ? 1 : 0},
                               {"errorDomain", failure ? "sample" : ""},
                               {"errorMessage", failure.value_or("")}};
    return Json(outcome)
        .Set("result", failure ? "failed" : "loaded")
        .Set("adUnitId", unit.adUnitId)
        .Set("layout", request.layoutName)
        .Set("format", "")
        .Set("mediaEligible", request.mediaAllowed)
        .Set("trigger", reason.empty() ? "request" : reason)
        .Set("responseId", responseId)
        .Set("mediationName", failure ? "" : LocalAds::kSourceName)
        .Set("adapters", Json::Array{Json(outcome).Set("adapter", LocalAds::kSourceName)});
  }

  /// On screen, a creative is due for a refresh; off it, it expires. Setting the timer cancels the one before.
  void ArmTimer() {
    // Raised before the early return, so that a card without refreshes still cancels the expiry
    // timer set when its creative loaded.
    const int armed = ++timer;
    if (card && refreshSeconds <= 0) return;
    Time::Post(card ? refreshSeconds : kLifetimeSeconds, WhileCurrent([this, armed] {
                 if (armed == timer) card ? Refresh() : Expire();
               }));
  }

  void Refresh() {
    // Armed before the load, so a refresh that fails is still followed by the next.
    ArmTimer();
    Load("refresh");
  }

  void Expire() {
    // Until the new load succeeds, a show ends in OnAdShowFailed.
    creative.Release();
    Load({});
    Send("OnAdExpired");
  }

  void Show(PixelRect value, AdKind kind) {
    rect = value;
    // With a card up or on its way, a further call only moves it, through `rect`.
    if (card || opening) return;
    unit.kind = kind;
    LocalAds::Get().Answer(AdStep::Show, unit, WhileCurrent([this](const Failure& failure) { Open(failure); }));
    opening = true;
  }

  void Open(const Failure& failure) {
    // A doubled answer finds `opening` false and opens no second card. It does send the messages
    // again, but the creative pays only once.
    if (std::exchange(opening, false) && !failure && creative.IsLive()) card = AdCard::Open(CardOptions());
    if (!card) return Send("OnAdShowFailed", failure.value_or("No ad is loaded."));
    ArmTimer();
    // A receiver may destroy the ad at any of these.
    for (const char* message : {"OnAdShown", "OnAdShowSuccess", "OnAdImpression"}) {
      if (card) Send(message);
    }
    Pay();
  }

  AdCard::Options CardOptions() {
    AdCard::Options options = look;
    options.kind = unit.kind;
    // Unlike the other callbacks this one holds the instance itself, so an inline card keeps it
    // alive. A full-screen card gets no place and covers the screen.
    if (!IsFullScreen(unit.kind)) options.place = [self = shared_from_this()] { return self->Place(); };
    options.showCloseAfter = static_cast<float>(request.showCloseAfterSeconds);
    options.enableCloseAfter = static_cast<float>(request.enableCloseAfterSeconds);
    options.closable = Soon("OnAdCanClose");
    options.clicked = WhileCurrent([this] {
      Soon("OnAdClicked")();
      // The card stays up, and a new creative takes over under it if the load succeeds.
      Load("clicked");
    });
    options.closed = WhileCurrent([this] {
      // Without a notice, because OnAdDestroyed is left to the Close answer. That answer must be
      // wrapped after this call, or the raised `epoch` would drop it.
      DestroyAd(false);
      LocalAds::Get().Answer(AdStep::Close, unit, WhileCurrent([this](const Failure&) { Send("OnAdDestroyed"); }));
    });
    return options;
  }

  engine::Rect Place() const {
    const PixelRect mapped = MapHostRectToDecor(rect, WindowSize());
    return engine::Rect::Between(Vec2(mapped.x, mapped.y), Vec2(mapped.x + mapped.width, mapped.y + mapped.height));
  }

  void Pay() {
    // Asked before the payment is taken, so that LocalAds does not count one that nobody receives.
    if (!Object::Find(placementName)) return;
    if (const std::optional<AdValue> value = creative.TakePayment(unit)) {
      Send("OnAdPaid", Json(Json::Object{{"valueMicros", value->micros},
                                         {"precision", 1},
                                         {"currencyCode", value->currencyCode},
                                         {"adUnitId", unit.adUnitId}})
                           .Dump());
    }
  }

  std::string placementName;
  NativeAdRequest request;
  AdUnit unit{.native = true};
  AdCard::Options look;
  double refreshSeconds = 0;
  PixelSize hostScreen = WindowSize();
  PixelRect rect;

  Creative creative;
  Ref<AdCard> card;
  bool opening = false;
  // `epoch` goes up when the ad is closed or destroyed, `timer` whenever a timer is set; a
  // callback that remembers an older number does nothing.
  int epoch = 0, timer = 0;
};

}  // namespace

std::shared_ptr<NativeAdInstance> LocalNativeAds::GetOrCreateAdInstance(const std::string& placementName) {
  Faults::Enter("native.instance");
  std::shared_ptr<NativeAdInstance>& instance = instances[placementName];
  if (!instance) instance = std::make_shared<LocalNativeAd>(placementName);
  return instance;
}

void LocalNativeAds::DestroyAd(const std::string& placementName) {
  Faults::Enter("native.destroy");
  // Taken out of the map first, so a request for the same name during the call gets a new
  // instance; the extracted entry keeps the old one alive until the call returns.
  if (const auto entry = instances.extract(placementName)) entry.mapped()->DestroyAd(false);
}

}  // namespace platform::local
