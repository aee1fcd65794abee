/*
 * Sends analytics events, sets up cloud messaging and reads remote configuration, all behind one
 * dependency check. Events logged before the check succeeds wait in eventQueue;
 * OnDependenciesChecked then marks the service ready, applies the collection setting and sends the
 * queue in order. If the check fails, the service stays unready and events only queue. Remote
 * configuration is a chain of its own: set defaults, fetch, activate, then hand the values to
 * RemoteSettings.
 */
#include "sdk/tracking/firebase_manager.h"

#include <cstdio>

#include "engine/storage/prefs.h"
#include "platform/analytics.h"
#include "platform/clients.h"
#include "sdk/core/calendar.h"
#include "sdk/core/request.h"
#include "sdk/core/text.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/remote_settings.h"
#include "sdk/tracking/tracking_config.h"

namespace ZelvoSDK::Tracking {
namespace {

using engine::Guarded;
using platform::Analytics;
using platform::Client;
using platform::Completion;
using platform::Failure;
using platform::RemoteConfig;
namespace Prefs = engine::Prefs;

// Bounds the memory used when the check never succeeds.
constexpr size_t kMaxQueuedEvents = 512;
// Tries are one second apart, so the warning in LinkUserId can give this number as seconds too.
constexpr int kUserIdTries = 15;
// Holds the date that retention days are counted from. Under another key, existing installs would
// count as a first run again.
constexpr std::string_view FirstOpenKey = "first_open_date";

std::string FormatDate(std::chrono::year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

/// Exactly what FormatDate writes.
std::optional<std::chrono::sys_days> ParseDate(const std::string& text) {
  unsigned year = 0, month = 0, day = 0;
  // sscanf is lenient: it takes a month written as 3 instead of 03, and ignores text after the
  // day.
  if (std::sscanf(text.c_str(), "%4u-%2u-%2u", &year, &month, &day) != 3) return std::nullopt;
  const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
  // Formatting the date again and comparing catches what sscanf let through, while ok() refuses
  // days that the calendar lacks, such as day 31 of month 2.
  if (!date.ok() || FormatDate(date) != text) return std::nullopt;
  return date;
}

void LogMessage(const platform::CloudMessage& message) {
  Log::Info("📩 FCM Message Received: {}", platform::Json(message.data).Dump());
  if (!message.notification) return;
  Log::Info("🔔 Notification Title: {}", message.notification->title);
  Log::Info("📜 Notification Body: {}", message.notification->body);
}

std::string InstallId() {
  try {
    return Client<platform::Attribution>().InstallId();
  } catch (...) {
    Log::Warning("[FirebaseManager] getAppsFlyerId: {}", Core::CaughtMessage());
    // An empty id tells LinkUserId to try again later.
    return {};
  }
}

}  // namespace

void FirebaseManager::OnCreated() {
  if (!TryClaimInstance()) return;
  Core::BootstrapController::Register(this);
  try {
    Client<Analytics>().CheckDependencies(
        Weakly([this](const Failure& failure, bool available) { OnDependenciesChecked(failure, available); }));
  } catch (...) {
    // A throw ends in the same handler as a failed check, so both are logged the same way.
    OnDependenciesChecked(Core::CaughtMessage(), false);
  }
}

void FirebaseManager::OnDestroyed() { Core::BootstrapController::Unregister(this); }

void FirebaseManager::OnDependenciesChecked(const Failure& failure, bool available) {
  if (failure) return Log::Error("❌ Firebase dependency check failed: {}", Core::IfBlank(*failure, "cancelled"));
  if (!available) return Log::Error("❌ Failed to initialize Firebase.");

  // Must come before the calls below: until it is set, LogEvent would put each event back in the
  // queue and the collection setting would not reach the client.
  isFirebaseReady = true;
  const std::optional<TrackingConfig> config = TrackingConfig::Load();
  // A choice made before this point wins over the config; with neither, collection is off.
  SetAnalyticsCollectionEnabled(
      pendingAnalyticsCollectionEnabled.value_or(config && config->analyticsEnabledByDefault));
  Log::Info("✅ Firebase Initialized Successfully.");

  FetchRemoteConfig();
  SetUpMessaging();
  // The queue is sent before app_open, so events keep the order in which they were logged.
  for (QueuedEvent& event : std::exchange(eventQueue, {})) LogEvent(event.name, std::move(event.parameters));
  ReportRetention();
  LogEvent("app_open");
  StartRoutine(LinkUserId());
}

void FirebaseManager::LogEvent(const std::string& eventName, ParameterMap parameters) {
  if (!isFirebaseReady) {
    Log::Warning("⚠ Firebase chưa sẵn sàng! Đẩy vào hàng chờ: {}", eventName);
    if (eventQueue.size() >= kMaxQueuedEvents) eventQueue.pop_front();
    eventQueue.push_back({eventName, std::move(parameters)});
    return;
  }
  Guarded([&] {
    Client<Analytics>().LogEvent(eventName, parameters);
    // Inside the guarded block, so a call that throws is not logged as sent.
    Log::Info("✅ Event Sent: {}", eventName);
  });
}

void FirebaseManager::LogButtonClick(const std::string& buttonName) {
  LogEvent("button_click", {{"button_name", buttonName}});
}

void FirebaseManager::RateGame(int rate) { LogEvent("rate_game", {{"rate", rate}}); }

void FirebaseManager::OnAdRevenuePaidEvent(double revenue, const std::string& currencyCode,
                                           const std::string& networkName, const std::string& adUnitId,
                                           const std::string& placement, const std::string& adFormat, int attemptId,
                                           const AdRevenueContext* context) {
  ParameterMap parameters{{"placement", placement},
                          {"ad_unit_id", adUnitId},
                          {"ad_format", adFormat},
                          {"ad_source", Core::IfBlank(networkName, "Unknown")},
                          {"revenue_currency", Core::IfBlank(currencyCode, "USD")},
                          {"revenue_value", revenue},
                          {"attempt_id", attemptId}};
  if (context) context->Apply(parameters);
  LogEvent("ad_revenue_paid", std::move(parameters));
}

void FirebaseManager::OnAdRevenuePaidEvent(double revenue, const std::string& currencyCode,
                                           const AdSource& responseInfo, const std::string& adUnitId,
                                           const std::string& placement, const std::string& adFormat, int attemptId) {
  // ReportStandard logs the analytics event through the other overload, so a caller that uses both
  // would log it twice.
  AdRevenueReporter::ReportStandard(revenue, currencyCode, responseInfo, adUnitId, placement, adFormat, attemptId);
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
  // Unlike an event, a property set before the service is ready is not queued.
  if (isFirebaseReady && !Core::IsBlank(name)) Guarded([&] { Client<Analytics>().SetUserProperty(name, value); });
}

void FirebaseManager::SetAnalyticsCollectionEnabled(bool enabled) {
  // Remembered even when the service is not ready, for OnDependenciesChecked to apply.
  pendingAnalyticsCollectionEnabled = enabled;
  if (isFirebaseReady) Guarded([&] { Client<Analytics>().SetCollectionEnabled(enabled); });
}

void FirebaseManager::FetchRemoteConfig() {
  // The steps are built in reverse, because each needs the one that follows it as its callback.
  const Completion onFetched = Weakly([this](const Failure& failure) { OnRemoteConfigFetched(failure); });
  const Completion fetch = Weakly([onFetched](const Failure&) {
    Core::Request<RemoteConfig>([](RemoteConfig& remote, Completion done) { remote.Fetch(0, done); }, onFetched);
  });
  // Defaults that were refused must not be read back as zeros, so a throw here ends the fetch.
  Guarded([&] { Client<RemoteConfig>().SetDefaults(RemoteSettings::Defaults(), fetch); });
}

void FirebaseManager::OnRemoteConfigFetched(const Failure& failure) {
  if (failure) return Log::Error("❌ Failed to fetch remote config.");
  Core::Request<RemoteConfig>(&RemoteConfig::Activate, Weakly([this](const Failure& notActivated) {
    if (notActivated) return;
    // Set only after activation, as the getters below trust it before asking the client.
    isRemoteConfigFetched = true;
    Log::Info("✅ Remote Config Fetched and Activated.");
    RemoteSettings::Apply(Client<RemoteConfig>());
  }));
}

std::optional<std::string> FirebaseManager::GetRemoteConfigString(const std::string& key) const {
  std::optional<std::string> text;
  if (isRemoteConfigFetched) Guarded([&] { text = Client<RemoteConfig>().Text(key); });
  return text;
}

int FirebaseManager::GetRemoteConfigInt(const std::string& key) const {
  // A remote value of 0 looks the same to the caller as a value not fetched yet.
  int number = 0;
  if (isRemoteConfigFetched) Guarded([&] { number = static_cast<int>(Client<RemoteConfig>().Integer(key)); });
  return number;
}

void FirebaseManager::SetUpMessaging() {
  const auto subscribe = [this](platform::CloudMessaging& messaging, Completion done) {
    // The listeners are attached before subscribing, so they are in place for the first message to
    // the topic.
    messaging.tokenReceived.Listen(*this, [](const std::string&) { Log::Info("[Firebase] FCM token refreshed."); });
    messaging.messageReceived.Listen(*this, LogMessage);
    messaging.Subscribe("/topics/all", std::move(done));
  };
  Core::Request<platform::CloudMessaging>(subscribe, [](const Failure& failure) {
    if (failure) return Log::Error("❌ Failed to subscribe to FCM topic.");
    Log::Info("✅ Subscribed to FCM Topic: all");
  });
}

// Logs each day number since the first open once, with one preference key per day. Seven days
// after the first open, day is 7, the key is D7_Retention and the event carries "07".
void FirebaseManager::ReportRetention() {
  const std::chrono::sys_days today = Core::Today();
  // Read before the date is written, since afterwards the key would always be there.
  const bool firstRun = !Prefs::Has(FirstOpenKey);
  if (firstRun) Prefs::SetString(FirstOpenKey, FormatDate(today));

  // A stored date that cannot be parsed counts as today, which gives day 0.
  const auto day = (today - ParseDate(Prefs::GetString(FirstOpenKey)).value_or(today)).count();
  const std::string dayKey = fmt::format("D{}_Retention", day);
  if (!firstRun && Prefs::Has(dayKey)) return Log::Info("Retention for {} days already logged.", day);

  // The mark is saved before the event is logged, so an exit in between loses the event rather
  // than repeating it.
  Prefs::SetInt(dayKey, 1);
  Prefs::Save();
  // The width includes the sign: 7 becomes "07", and -1, possible when the clock was set back,
  // becomes "-01".
  LogEvent("user_retension", {{"retension_day", fmt::format("{:0{}}", day, day < 0 ? 3 : 2)}});
  if (!firstRun) Log::Info("Retention logged: D{}", day);
}

Routine FirebaseManager::LinkUserId() {
  // InstallId catches its own failures, so a throwing client costs one try and does not end the
  // routine.
  for (int tries = 0; tries < kUserIdTries; ++tries) {
    if (const std::string id = InstallId(); !Core::IsBlank(id)) {
      Guarded([&] {
        Client<Analytics>().SetUserId(id);
        Log::Info("✅ Linked AppsFlyer UID -> Firebase SetUserId: {}", id);
      });
      co_return;
    }
    co_await RealSeconds{1};
  }
  Log::Warning(
      "[FirebaseManager] AppsFlyer UID not available after {}s - skipped Firebase/AppsFlyer id linking for this "
      "session.",
      kUserIdTries);
}

void LogEvent(const std::string& eventName, ParameterMap parameters) {
  // Without an instance the event is dropped.
  if (const auto analytics = FirebaseManager::Instance()) analytics->LogEvent(eventName, std::move(parameters));
}

}  // namespace ZelvoSDK::Tracking
