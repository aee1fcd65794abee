/*
 * Turns catalogue entries and direct requests into platform notifications, and stores the
 * platform's number for each reminder id in the prefs, so that the reminder can be cancelled or
 * replaced later. Creation schedules the recurring entries anew and cancels the delayed ones;
 * after that, a pause schedules the delayed ones and a resume cancels them. The public scheduling
 * methods differ only in how they work out the fire time and the repeat, and all end in Send. When
 * the shared channel cannot be registered, platformAvailable goes false and later sends and
 * cancels do nothing.
 */
#include "sdk/notifications/notification_manager.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/storage/prefs.h"
#include "platform/clients.h"
#include "sdk/core/calendar.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Notifications {
namespace {

using namespace std::chrono_literals;
using Mode = NotificationScheduleMode;
using Session = NotificationManager::Session;
namespace Prefs = engine::Prefs;

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

platform::Notifications& Service() { return platform::Client<platform::Notifications>(); }

// A missing catalogue counts as an empty one, so callers simply have nothing to loop over.
List<NotificationItem> LoadEnabledItems() {
  if (const auto data = Content::LoadSettings<NotificationData>(NotificationData::kAsset)) return data->EnabledItems();
  Log::Warning("[NotificationManager] The notification catalogue is missing; nothing will be scheduled.");
  return {};
}

// The id is noted only after the platform call returns, so a registration that throws is tried
// again at the next use. ResetSession empties the set.
void RegisterOnce(const platform::NotificationChannel& channel) {
  std::set<std::string>& registered = Session::Get().registeredChannels;
  if (registered.contains(channel.id)) return;
  Service().RegisterChannel(channel);
  registered.insert(channel.id);
}

// A reminder's own channel is registered when the reminder is first sent. The shared channel is
// not registered here: OpenChannel must have done that.
std::string ResolveChannel(const ReminderKeys& keys) {
  if (Core::IsBlank(keys.channelId)) return NotificationManager::AndroidChannelId;
  const std::string name = Core::IfBlank(keys.channelName, keys.channelId);
  RegisterOnce({keys.channelId, name, name});
  return keys.channelId;
}

std::string Localized(const std::string& text) {
  const auto& localize = Session::Get().LocalizeText;
  return localize ? localize(text) : text;
}

}  // namespace

void NotificationManager::OnCreated() {
  // An instance that fails the claim stops here, so it neither registers as a service nor
  // schedules the catalogue a second time.
  if (!TryClaimInstance()) return;
  Core::BootstrapController::Register(this);

  const List<NotificationItem> items = LoadEnabledItems();
  if (items.empty()) return;
  // Must precede the loop: it registers the channel that most simply keyed reminders use, and it
  // settles platformAvailable, which Send and Cancel consult.
  OpenChannel();
  for (const NotificationItem& item : items) {
    if (item.scheduleMode == Mode::DelayFromNow) {
      // An app that was closed in the background never resumed, and its reminder would fire in the middle of play.
      Cancel(item.Id());
    } else {
      // Repeated at every start without piling up, because Send first cancels the reminder stored
      // under the same id. A repeating reminder's first delay therefore counts again from this
      // start.
      ScheduleItem(item);
    }
  }
}

void NotificationManager::OpenChannel() {
  try {
    RegisterOnce({AndroidChannelId, "General", "General reminders and updates."});
  } catch (...) {
    // Nothing here sets it back to true, so this instance stays silent from now on, and the
    // permission is not requested either.
    platformAvailable = false;
    Log::Warning("[Notifications] Initialization unavailable: {}", Core::CaughtMessage());
    return;
  }
  engine::Guarded([] {
    if (!Service().HasPermission(kPermission)) Service().RequestPermission(kPermission);
  });
}

void NotificationManager::OnPause(bool paused) {
  if (!platformAvailable) return;
  for (const NotificationItem& item : LoadEnabledItems()) {
    if (item.scheduleMode != Mode::DelayFromNow) continue;
    if (paused) {
      // The delay counts from this pause: with the default of 5 minutes, leaving at 10:00 sets the
      // reminder for 10:05, and coming back at 10:03 cancels it.
      ScheduleItem(item);
    } else {
      Cancel(item.Id());
    }
  }
}

void NotificationManager::ScheduleItem(const NotificationItem& item) {
  // Only catalogue texts are localized. Callers of the public methods pass texts that are shown as
  // given.
  const std::string title = Localized(item.notificationTitle);
  const std::string message = Localized(item.notificationMessage);
  const ReminderKeys keys{item.Id(), item.channelId, item.channelName};
  switch (item.scheduleMode) {
    case Mode::DelayFromNow: Schedule(title, message, item.Delay(), keys); break;
    case Mode::DailyAtTime: ScheduleDailyAt(title, message, item.hourOfDay, item.minuteOfHour, keys); break;
    case Mode::RepeatingInterval: ScheduleRepeating(title, message, item.Delay(), item.RepeatInterval(), keys); break;
  }
}

std::string NotificationManager::Schedule(std::string title, std::string message, std::chrono::seconds delay,
                                          ReminderKeys keys) {
  return Send({std::move(title), std::move(message), Core::WallTime() + delay}, std::move(keys));
}

std::string NotificationManager::ScheduleDailyAt(std::string title, std::string message, int hourOfDay,
                                                 int minuteOfHour, ReminderKeys keys) {
  // The hour is local and the fire time is UTC, hence the subtraction: 20:30 at an offset of +2
  // hours becomes 18:30 UTC.
  std::chrono::sys_seconds fireTime = Core::Today() + hourOfDay * 1h + minuteOfHour * 1min - Core::UtcOffset();
  // A time that has passed, or is exactly now, moves to the next day, so the first reminder never
  // fires at once.
  if (fireTime <= Core::WallTime()) fireTime += 24h;
  return Send({std::move(title), std::move(message), fireTime, 24h}, std::move(keys));
}

std::string NotificationManager::ScheduleRepeating(std::string title, std::string message,
                                                   std::chrono::seconds initialDelay, std::chrono::seconds repeatEvery,
                                                   ReminderKeys keys) {
  // A repeat of 0 or 30 seconds is raised to 60; the initial delay is taken as it is.
  return Send({std::move(title), std::move(message), Core::WallTime() + initialDelay, std::max(repeatEvery, 60s)},
              std::move(keys));
}

std::string NotificationManager::Send(platform::Notification notification, ReminderKeys keys) {
  // Comes before the availability check, so the caller gets a usable id even when nothing is sent.
  if (Core::IsBlank(keys.id)) keys.id = Core::NewGuid();
  if (!platformAvailable) return keys.id;

  // The old number is known only through this id's pref. Were it overwritten first, the earlier
  // notification would stay scheduled with nothing left to cancel it by.
  Cancel(keys.id);
  notification.smallIcon = Session::Get().AndroidSmallIconId;
  notification.largeIcon = Session::Get().AndroidLargeIconId;
  engine::Guarded([&] {
    // ResolveChannel runs as an argument, so the channel is registered before the notification
    // that names it is sent.
    Prefs::SetInt(AndroidIdPrefsPrefix + keys.id, Service().Send(notification, ResolveChannel(keys)));
    Prefs::Save();
  });
  return keys.id;
}

// An id with no stored number is ignored, which makes it harmless to cancel a reminder that was
// never sent. The number is deleted only after the platform's cancel returns, so one that throws
// can be tried again.
void NotificationManager::Cancel(const std::string& id) {
  const std::string key = AndroidIdPrefsPrefix + id;
  if (!platformAvailable || Core::IsBlank(id) || !Prefs::Has(key)) return;
  engine::Guarded([&] {
    Service().Cancel(Prefs::GetInt(key));
    Prefs::Delete(key);
  });
}

void NotificationManager::CancelAll() {
  if (platformAvailable) engine::Guarded([] { Service().CancelAllScheduled(); });
}

void RegisterNotifications(Registry& registry) {
  registry.Add<NotificationManager>();
  registry.AddSettings<NotificationData>(NotificationData::kAsset);
  registry.OnReset(NotificationManager::ResetSession);
  registry.OnBootstrap(NotificationManager::Bootstrap);
}

}  // namespace ZelvoSDK::Notifications
