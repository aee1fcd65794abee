/*
 * Puts client calls through Faults and writes them as lines to the client's file. Operations that
 * can be faulted and return at once call Faults::Enter before they change or write anything, so an
 * injected failure leaves no trace but the call count. Those with a callback use Faults::Answer,
 * which delivers it on a later frame. Attribution needs Initialize, then Start, before it accepts
 * revenue. The install id, the permissions and the last notification id outlive the run in the
 * preferences.
 */
#include "platform/local/local_recorders.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "platform/local/faults.h"

namespace platform::local {
namespace {

namespace Prefs = engine::Prefs;

constexpr std::string_view kInstallIdKey = "Local.InstallId";
constexpr std::string_view kLastNotificationKey = "Local.LastNotificationId";

std::string PermissionKey(const std::string& permission) { return "Local.Permission." + permission; }

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(const Failure&, bool)> answer) {
  // Two operations run in a row, each with its own fault and its own later frame, so even an
  // untroubled check answers only after both.
  Faults::Answer("analytics.check", [answer = std::move(answer)](const Failure& failure) {
    if (failure) return answer(failure, false);
    // This step runs on a frame of its own, where a throw would reach nobody who asked.
    try {
      // A failure here is an answer, not an error: the caller gets an empty Failure and false.
      // `answer` is copied, not moved, because the handler below still needs it if this call
      // throws.
      Faults::Answer("analytics.dependencies", [answer](const Failure& missing) { answer({}, !missing); });
    } catch (const ClientError& error) {
      answer(error.what(), false);
    }
  });
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
  Faults::Enter("analytics.collection");
  collecting = enabled;
}

void LocalAnalytics::LogEvent(const std::string& name, const ParameterMap& parameters) {
  Json::Object values;
  for (const auto& [key, value] : parameters) {
    // Turns whichever type the parameter holds into the matching Json value.
    values.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  Record("event", {{"name", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserId(const std::string& id) { Record("user", {{"id", id}}); }

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Record("property", {{"name", name}, {"value", value}});
}

void LocalAnalytics::Record(std::string_view type, Json::Object fields) {
  // The record type completes the operation name: "event" is faulted as "analytics.event". This
  // comes before the collection check, so calls are counted and can throw even while collection is
  // off.
  Faults::Enter("analytics." + std::string(type));
  if (collecting) file.Append(type, std::move(fields));
}

void LocalCloudMessaging::Subscribe(const std::string& topic, Completion done) {
  // Comes before the record, so a throwing fault leaves no line, while a subscription that is to
  // fail or stay silent is still written.
  Faults::Answer("messaging.subscribe", std::move(done));
  file.Append("subscribe", {{"topic", topic}});
}

// Only handled errors are recorded here, so the switch has nothing to act on.
void LocalCrashReports::SetUncaughtExceptionsFatal(bool) { Faults::Enter("crashes.configure"); }

void LocalCrashReports::SetUserId(const std::string& id) {
  Faults::Enter("crashes.user");
  file.Append("user", {{"id", id}});
}

void LocalCrashReports::Log(const std::string& line) {
  Faults::Enter("crashes.log");
  file.Append("log", {{"line", line}});
}

void LocalCrashReports::RecordNonFatal(const std::exception& error) {
  Faults::Enter("crashes.report");
  // typeid on the reference gives the type that was really thrown, so a ClientError is recorded as
  // such and not as std::exception.
  file.Append("report", {{"error", engine::ShortTypeName(typeid(error))}, {"message", error.what()}});
}

void LocalAttribution::Initialize(const std::string&, const std::string&) {
  Faults::Enter("attribution.initialize");
  initialized = true;
}

void LocalAttribution::Start() {
  Faults::Enter("attribution.start");
  if (!initialized) throw ClientError("the attribution client has not been initialised");
  // Made once and then kept, so later runs report the same install. The number is padded to 16 hex
  // digits: 255 would give "local-00000000000000ff".
  if (!Prefs::Has(kInstallIdKey)) {
    Prefs::SetString(kInstallIdKey, fmt::format("local-{:016x}", engine::Random::Get().Next()));
  }
  started = true;
  // Records the consent setting as it stands now; a change after Start does not reach this line.
  file.Append("start", {{"install", Prefs::GetString(kInstallIdKey)}, {"consentData", consentData}});
}

std::string LocalAttribution::InstallId() {
  Faults::Enter("attribution.id");
  // Empty until Start has run in this session, even when an earlier run has stored an id.
  return started ? Prefs::GetString(kInstallIdKey) : "";
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& data, const TextMap& parameters) {
  Faults::Enter("attribution.revenue");
  if (!started) throw ClientError("the attribution client has not been started");
  if (debugLogging) engine::Log::Info("[Local] Ad revenue: {} {} from {}", data.revenue, data.currency, data.network);
  const Json::Object record{{"network", data.network},
                            {"mediation", data.mediation},
                            {"currency", data.currency},
                            {"revenue", data.revenue},
                            {"parameters", Json::Object(parameters.begin(), parameters.end())}};
  // A failed write is thrown here, unlike in the other recorders, so the caller learns that the
  // revenue was not kept.
  if (!file.Append("revenue", record)) throw ClientError("the record could not be written");
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
  return Prefs::Has(PermissionKey(permission));
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  Faults::Enter("notifications.permission");
  Prefs::SetInt(PermissionKey(permission), 1);
  file.Append("permission", {{"name", permission}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Faults::Enter("notifications.channel");
  file.Append("channel", {{"id", channel.id},
                          {"name", channel.name},
                          {"description", channel.description},
                          {"importance", channel.importance}});
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  Faults::Enter("notifications.send");
  // The unsigned 1 keeps the sum from overflowing a signed int: after 2147483647 the next id is
  // -2147483648.
  const int id = static_cast<int>(Prefs::GetInt(kLastNotificationKey) + 1U);
  // Stored at once, so that a later send, in this run or the next, goes on from this id.
  Prefs::SetInt(kLastNotificationKey, id);
  // `fireTime` is the raw tick count since its clock's epoch, and `repeat` is null for a
  // notification without an interval.
  file.Append("send", {{"id", id},
                       {"channel", channelId},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", notification.fireTime.time_since_epoch().count()},
                       {"repeat", notification.repeatInterval ? notification.repeatInterval->count() : Json()},
                       {"icons", Json::Array{notification.smallIcon, notification.largeIcon}}});
  return id;
}

void LocalNotifications::Cancel(int id) {
  Faults::Enter("notifications.cancel");
  file.Append("cancel", {{"id", id}});
}

void LocalNotifications::CancelAllScheduled() {
  // Shares its operation name with Cancel, so one injected fault, and one call count, covers both.
  Faults::Enter("notifications.cancel");
  file.Append("cancelAll");
}

}  // namespace platform::local
