// Takes every paid ad event to the attribution client, by way of an outbox that survives the app.
#pragma once

#include <optional>

#include "sdk/core/sdk_singleton.h"
#include "sdk/tracking/ad_revenue_context.h"
#include "sdk/tracking/ad_revenue_opening.h"
#include "sdk/tracking/ad_revenue_outbox.h"

namespace ZelvoSDK::Tracking {

/// Created by the run's first report; what earlier runs left is read beside the frames and sent from then on.
class AdRevenueReporter : public Core::SDKSingleton<AdRevenueReporter> {
 public:
  static constexpr const char* kFileName = "zl-ad-revenue-v1.json";

  /// Queues the record; the analytics event is the caller's to log. Never throws.
  static void Report(const AdRevenueData& data, TextMap parameters = {});

  /// For a standard ad: queues its record and logs its analytics event.
  static void ReportStandard(double revenue, const std::string& currency, const AdSource& adapter,
                             const std::string& adUnit, const std::string& placement, const std::string& format,
                             int attemptId, const AdRevenueContext* context = nullptr);

  /// The records not sent yet; none before the run's first report, and only those of this run until the file is open.
  static int Waiting();

 private:
  void OnCreated() override;
  void OnFrame() override;
  /// Throws when the record could not be put on the disk; it is kept either way.
  void Keep(AdRevenueEntry entry);
  /// Makes the outbox of the opened file, with the records reported meanwhile behind its own.
  void TakeOpened();

  std::unique_ptr<AdRevenueOpening> opening;  ///< Until the file is open.
  std::optional<AdRevenueOutbox> pending;
  double retryAt = 0;
};

}  // namespace ZelvoSDK::Tracking
