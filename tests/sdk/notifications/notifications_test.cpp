/*
 * Checks which reminders end up scheduled by replaying the records that the local notification
 * client writes. A catalogue has to be set before the launch that reads it. Launches and pauses of
 * the app then add sends and cancels to one growing record, so what a test sees depends on the
 * whole history and not on the last run alone.
 */
#include "tests/sdk/services_fixture.h"

namespace test {
namespace {

using platform::local::LocalNotifications;
using ZelvoSDK::Notifications::NotificationManager;

class Reminders : public ServicesTest {
 protected:
  // The items follow the colon directly, so they have to begin with a space before a flow list, or
  // with a line break before a block list.
  void SetCatalogue(const std::string& items) { SetSettings("NotificationData", "notifications:" + items); }

  /// What has been sent and not cancelled, as "title on channel in minutes every minutes".
  std::vector<std::string> Scheduled() const {
    // Replayed in the order written: a later send under the same id replaces the earlier one, and
    // a cancel drops it. The map sorts by id, which fixes the order that ElementsAre compares. A
    // cancelAll record changes nothing here.
    std::map<int64_t, std::string> byId;
    for (const Json& record : Records<LocalNotifications>()) {
      if (record["type"] == "cancel") byId.erase(record["id"].Integer());
      if (record["type"] != "send") continue;
      byId[record["id"].Integer()] =
          fmt::format("{} on {} in {} every {}", record["title"].Text(), record["channel"].Text(),
                      (record["fireTime"].Number() - options.wallStart) / 60, record["repeat"].Integer() / 60);
    }
    std::vector<std::string> scheduled;
    for (const auto& [id, text] : byId) scheduled.push_back(text);
    return scheduled;
  }
};

// At 21:00 the entry without an hour is due in 1380 minutes, so its hour is 20:00, already past.
// One due at this very minute moves a full day, to 1440.
TEST_F(Reminders, RecurringOnesAreScheduledAtEveryStartWithoutPilingUp) {
  options.utcOffset = 9 * 3600;  // 21:00
  SetCatalogue(R"(
    - {notificationTitle: Passed, scheduleMode: DailyAtTime}
    - {notificationTitle: Now, scheduleMode: DailyAtTime, hourOfDay: 21, channelId: meals}
    - {notificationTitle: Ahead, scheduleMode: DailyAtTime, hourOfDay: 21, minuteOfHour: 30, channelId: meals}
    - {notificationTitle: Often, scheduleMode: RepeatingInterval, repeatHours: 0}
    - {notificationTitle: Off, scheduleMode: DailyAtTime, enabled: false}
    - {notificationTitle: Away})");
  Launch();
  const std::vector<Json> channels = Records<LocalNotifications>("channel");
  ASSERT_EQ(channels.size(), 2U);
  EXPECT_EQ(channels[0]["name"], "General");
  EXPECT_EQ(channels[1]["description"], "meals");

  // Had the second start used new ids without cancelling the old ones, eight would be listed
  // instead of four.
  Launch();
  EXPECT_THAT(Scheduled(),
              ElementsAre("Passed on zl_default_channel in 1380 every 1440", "Now on meals in 1440 every 1440",
                          "Ahead on meals in 30 every 1440", "Often on zl_default_channel in 5 every 1"));
  EXPECT_EQ(Records<LocalNotifications>("permission").size(), 1U);
}

TEST_F(Reminders, DelayedOnesAreScheduledOnlyWhileTheAppIsAway) {
  SetCatalogue(" [{id: away, notificationTitle: Away, delayHours: 1}]");
  Launch();
  NotificationManager::Session::Get().LocalizeText = [](const std::string& text) { return text + "!"; };
  host->App().SetPaused(true);
  EXPECT_THAT(Scheduled(), ElementsAre("Away! on zl_default_channel in 65 every 0"));
  host->App().SetPaused(false);
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_FALSE(engine::Prefs::Has("ZLNotif_AndroidId_away"));

  host->App().SetPaused(true);
  ASSERT_EQ(Scheduled().size(), 1U);
  NotificationManager::Instance()->CancelAll();
  EXPECT_EQ(Records<LocalNotifications>("cancelAll").size(), 1U);
  EXPECT_TRUE(engine::Prefs::Has("ZLNotif_AndroidId_away")) << "its key stays";
  Launch();  // Closed in the background, then started cold.
  // Since Scheduled() does not heed cancelAll, this needs a cancel record with the very id that
  // was sent before the restart.
  EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Reminders, NothingIsAskedOrSentWithoutEntriesOrAChannel) {
  faults["notifications.channel"] = Fault::Throw("no service");
  // The channel fault is logged once over the three runs, so just one of these settings gets as
  // far as asking for a channel.
  for (const char* settings : {"", "notifications: [{enabled: false}]", "notifications: [{id: away}]"}) {
    SetSettings("NotificationData", settings);
    Boot();
    host->Background(1);
    EXPECT_THAT(Records<LocalNotifications>(), IsEmpty()) << settings;
    EXPECT_TRUE(ZelvoSDK::Core::BootstrapController::AllReady());
  }
  EXPECT_EQ(Logged("catalogue is missing"), 3);
  EXPECT_EQ(Logged("[Notifications] Initialization unavailable: no service"), 1);
}

}  // namespace
}  // namespace test
