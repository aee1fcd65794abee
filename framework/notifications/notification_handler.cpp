/*
 * Connects the handler to its local and remote services. The on/off switch lives in Prefs and is
 * passed to both services, at construction and at each change. The constructor also subscribes to
 * their events, which are only logged here.
 */
#include "framework/notifications/notification_handler.h"

#include "engine/storage/prefs.h"

namespace Kestrova::Notifications::Api {
namespace {

constexpr std::string_view kIsEnabledPrefKey = "Notification_Manager_Enabled";
constexpr int kDefaultEnabledState = 1;

}  // namespace

// A null argument is replaced by a do-nothing service, so both members are set from here on and
// the forwarding methods need no null checks.
NotificationHandler::NotificationHandler(std::unique_ptr<ILocalNotification> localNotification,
                                         std::unique_ptr<IRemoteNotification> remoteNotification)
    : _localNotificationService(localNotification ? std::move(localNotification)
                                                  : std::make_unique<NullLocalNotificationService>()),
      _remoteNotificationService(remoteNotification ? std::move(remoteNotification)
                                                    : std::make_unique<NullRemoteNotificationService>()) {
  TellServices(GetEnabledState());

  // Whoever has the token can push to this device, so the log says only whether there is one.
  _remoteNotificationService->OnFinishedRegister.Listen(*this, [](const std::string& token, const std::string& error) {
    Log::Info("OnRemoteFinishedRegister - devicetoken : {} || error : {}", token.empty() ? "" : "(withheld)", error);
  });
  LogNotificationsOf(*_remoteNotificationService, "Remote");
  LogNotificationsOf(*_localNotificationService, "Local");
}

void NotificationHandler::SetEnabledState(bool isEnabled) {
  engine::Prefs::SetInt(kIsEnabledPrefKey, isEnabled ? 1 : 0);
  TellServices(isEnabled);
}

// Reads Prefs on each call and keeps no copy. A missing key gives 1, which is on; any other value
// than 0 also counts as on.
bool NotificationHandler::GetEnabledState() const {
  return engine::Prefs::GetInt(kIsEnabledPrefKey, kDefaultEnabledState) != 0;
}

void NotificationHandler::TellServices(bool isEnabled) {
  _localNotificationService->SetEnabledState(isEnabled);
  _remoteNotificationService->SetEnabledState(isEnabled);
}

void NotificationHandler::LogNotificationsOf(INotificationService& service, std::string_view kind) {
  // The inner lambda keeps views, not copies of the text, so both words must outlive the
  // subscription; the string literals passed here do. "Local" with "Clicked" logs as
  // OnLocalNotificationClickedEvent.
  const auto logAs = [kind](std::string_view happening) {
    return [kind, happening](const Notification& notification) {
      Log::Info("On{}Notification{}Event - Notification : {} {}", kind, happening, notification.Title,
                notification.Text);
    };
  };
  service.OnNotificationClickedEvent.Listen(*this, logAs("Clicked"));
  service.OnNotificationReceivedEvent.Listen(*this, logAs("Received"));
}

}  // namespace Kestrova::Notifications::Api
