// The client of the standard ad network: banner views and full-screen ads, filled by whichever source bids best.
// Answers and events come on a later frame, on the main thread. Any call may throw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace platform {

struct AdError {
  std::string message;  ///< May be empty.
};

/// What one impression earned.
struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
};

/// The mediated network that filled a request.
struct AdSource {
  std::string id, name, instanceName;
};

/// What every kind of ad has. A listener may destroy and release the ad that is calling it.
class Ad {
 public:
  virtual ~Ad() = default;

  /// Takes it off the screen and releases it for good. Merely dropping the pointer does neither.
  virtual void Destroy() = 0;
  /// Empty until a load has succeeded.
  virtual std::optional<AdSource> LoadedSource() const = 0;

  engine::Event<const AdValue&> paid;
  engine::Event<> clicked;
};

enum class BannerSize {
  Adaptive,         ///< The screen's width, and the height that the client finds fitting.
  MediumRectangle,  ///< 300 x 250 points.
};

enum class BannerAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// From the top left of the screen, in points: pixels over AdNetwork::DeviceScale().
struct AdPoint {
  int x = 0, y = 0;
  bool operator==(const AdPoint&) const = default;
};

/// An ad that lies over the game while that goes on. It appears as soon as it has loaded, unless it is hidden.
class BannerView : public Ad {
 public:
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPoint topLeft) = 0;
  virtual engine::Vec2 SizeInPixels() const = 0;

  /// One of the two answers each load, also those that the client makes by itself to refresh the view.
  engine::Event<> loaded;
  engine::Event<const AdError&> failedToLoad;
};

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
ENUM_NAMES(FullScreenFormat, Interstitial, Rewarded, RewardedInterstitial, AppOpen)

/// A loaded ad that covers the game. It shows once.
class FullScreenAd : public Ad {
 public:
  virtual bool CanShow() const = 0;
  /// Leads to `opened` and then `closed`, or to `failed`. A reward, if earned, comes before `closed`.
  virtual void Show(std::function<void()> rewardEarned = {}) = 0;

  engine::Event<> opened, closed;
  engine::Event<const AdError&> failed;
};

/// Applies to every request that follows.
struct AdRequestConfiguration {
  enum class Tag { Unspecified, False, True };

  std::vector<std::string> testDeviceIds;
  Tag underAgeOfConsent = Tag::Unspecified;
};

class AdNetwork {
 public:
  /// Either may be absent; with an error the ad is of no use.
  using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~AdNetwork() = default;

  virtual AdRequestConfiguration RequestConfiguration() const = 0;
  virtual void SetRequestConfiguration(AdRequestConfiguration configuration) = 0;
  /// Whether the app is sent to the background behind a full-screen ad, on devices that leave the choice.
  virtual void SetPauseAppInBackground(bool pause) = 0;

  /// `done` gets false when the client comes back without a status.
  virtual void Initialize(std::function<void(bool hasStatus)> done) = 0;

  /// Pixels per point.
  virtual float DeviceScale() const = 0;

  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                                   BannerAnchor anchor) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size, AdPoint topLeft) = 0;

  virtual void LoadFullScreen(FullScreenFormat format, const std::string& adUnitId, FullScreenLoaded answer) = 0;
};

}  // namespace platform
