// The scene components over the notification handler: a first-launch reminder, launch analytics and an on/off switch.
#pragma once

#include <optional>

#include "framework/notifications/notifications.h"
#include "framework/ui/ui_component.h"

namespace Kestrova::Notifications::Api {

struct NotificationSetup {
  static void Describe(Schema<NotificationSetup>& schema);

  std::string Title;
  std::string Text;
  std::string AndroidTickerText;  ///< For a service that has a ticker; this API does not read it.
  NotificationRepeatInterval Interval = NotificationRepeatInterval::WEEK;
};

/// Schedules one repeating reminder, once per installation, whether or not notifications are switched on.
class NotificationBridgeBase : public Component {
 public:
  static constexpr std::string_view FirstLaunchedKey = "FIRST_LAUNCHED_KEY";
  static constexpr const char* DefaultTitle = "Time to have some fun?";
  static constexpr const char* DefaultText = "Play now!";

  static void Describe(Schema<NotificationBridgeBase>& schema);

  static bool FirstNotificationLaunched();
  static void SetFirstNotificationLaunched(bool launched);

 protected:
  void OnFirstFrame() override;
  virtual Notification CreateNotification(const NotificationSetup& setup) const;
  virtual INotificationHandler& Handler() const;

  /// `none` for no reminder.
  std::optional<NotificationSetup> RepeatableNotification = NotificationSetup{DefaultTitle, DefaultText, DefaultTitle};
  // For a subclass whose service can tell.
  SceneEvent OnLaunchedWithLocalNotification, OnLaunchedWithRemoteNotification;
};

class NotificationToAnalytics final : public Component {
 public:
  static void Describe(Schema<NotificationToAnalytics>& schema);

  void LaunchedWithLocal() { Send("Local"); }
  void LaunchedWithRemote() { Send("Remote"); }

 private:
  void OnFirstFrame() override;
  static void Send(std::string_view action);

  bool _debug = false;  ///< Reports a local launch at the start.
};

void RegisterNotifications(Registry& registry);

}  // namespace Kestrova::Notifications::Api

namespace Kestrova::Notifications::UI {

class NotificationToggleButton final : public Kestrova::UI::Api::ToggleBase {
  void OnValueChanged(bool isEnabled) override;
};

}  // namespace Kestrova::Notifications::UI
