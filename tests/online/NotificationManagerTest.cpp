// The notification hub's reminder records, the saved "pushDataJson", the push registration road and
// the save at each change of focus.
#include "online/NotificationManager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/PlayerDataFixture.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"
#include "park/ParkNeighbours.h"
#include "park/strength/StrengthNeighbours.h"
#include "services/AppServices.h"
#include "services/BackendClient.h"
#include "story/TaskObject.h"

namespace {

constexpr const char* kBuilt = "Building complete! Return to your park and check it out!";
constexpr const char* kResearched = "Research Complete! Return to your park and check out the new options!";

// The neighbour and service resets come before the base SetUp, so each test starts without
// handlers or messages left by the one before. Loading the local save and stepping a frame come
// last, because Push() dereferences the player's push record without a check.
class Notifications : public PlayerDataTest {
 protected:
  void SetUp() override {
    AppServices::Reset();
    OnlineNeighbours::Reset();
    ParkNeighbours::Reset();
    StrengthNeighbours::Reset();
    PlayerDataTest::SetUp();
    Data().LoadLocalSave();
    Step();
  }
  // Handlers put into OnlineNeighbours may capture a test's local variables, as the uninstall
  // tracking test does. Those variables are gone by now, so the handlers are dropped before the
  // base teardown runs any further code.
  void TearDown() override {
    OnlineNeighbours::Reset();
    PlayerDataTest::TearDown();
  }
  // The hub belongs to its game object, so a test holds only a reference and never deletes it.
  // Tests that work on the records alone do not call this.
  NotificationManager& AddHub() { return GameObject::Create("Notifications").AddComponent<NotificationManager>(); }
  // Looks the record up at each call instead of keeping a pointer, so it follows whatever record
  // the player data holds at that moment.
  LocalPushData& Push() { return *Data().PushData(); }
  // The task's name, here "carousel", is the key under which the build and research reminders are
  // stored.
  const TaskObject kCarousel = TaskObject::Make("carousel", 600);
  const TaskObject kBumperCars = TaskObject::Make("bumper-cars", 900);
};

TEST_F(Notifications, AReminderIsDueItsSecondsFromNowOnTheDevicesLocalClock) {
  NotificationManager& lHub = AddHub();
  const LocalPushData::PushNotification lRecord = lHub.ScheduleLocalNotification("Return to your park and collect your Daily Reward!", 90);
  // The ID is -1 here and again in the purge line of the next test, so it cannot tell two
  // reminders apart. The build and research lists go by the task's name instead.
  EXPECT_EQ(lRecord.pushId, -1);
  // The dates are compared exactly, so no frame may be stepped between scheduling and this check.
  EXPECT_EQ(lRecord.pushDate, DateTime::Now().AddSeconds(90));
  EXPECT_TRUE(Log().Contains("Scheduled local notification with ID: -1"));
  EXPECT_TRUE(Log().Contains("Notification will fire in 90 seconds."));
  EXPECT_TRUE(Log().Contains("Notification date: " + lRecord.pushDate.ToString()));
  // A negative delay is not refused or raised to zero: -5 gives a record that was due five seconds
  // ago.
  EXPECT_LT(lHub.ScheduleLocalNotification("late", -5).pushDate, DateTime::Now());
}

TEST_F(Notifications, TheParksRemindersReachTheHubAndASecondBuildReminderPurgesTheFirst) {
  // The returned reference is not needed, since the park and strength calls below find the hub by
  // themselves.
  AddHub();
  ParkNeighbours::ScheduleBuildNotification(kCarousel, kBuilt, 600);
  ParkNeighbours::ScheduleBuildNotification(kBumperCars, kBuilt, 900);
  // Clearing the log here means the purge line checked below can only come from the third call.
  Log().Clear();
  // The carousel already has a reminder due in 600 seconds. The new one takes its place under the
  // same key, so the list still holds two entries and the carousel's date moves to 300 seconds
  // from now.
  ParkNeighbours::ScheduleBuildNotification(kCarousel, kBuilt, 300);
  EXPECT_TRUE(Log().Contains(std::string("Purging Notification | ID: -1 | Message: ") + kBuilt));
  ASSERT_EQ(Push().BuildNotificationIds().size(), 2u);
  EXPECT_EQ(Push().BuildNotificationIds().at("carousel").pushDate, DateTime::Now().AddSeconds(300));

  // This uses the same task as the build reminder on purpose. The two kinds are kept in separate
  // lists, so removing the carousel's build reminder below must leave this one alone.
  ParkNeighbours::ScheduleResearchNotification(kCarousel, kResearched, 3600);
  ParkNeighbours::RemoveBuildPushNotification(kCarousel);
  ParkNeighbours::RemoveBuildPushNotification(TaskObject::Make("unknown"));  // changes nothing
  EXPECT_EQ(Push().BuildNotificationIds().size(), 1u);
  EXPECT_EQ(Push().BuildNotificationIds().count("carousel"), 0u);
  // A research reminder stays after the build is done.
  ASSERT_EQ(Push().ResearchNotificationIds().size(), 1u);
  EXPECT_EQ(Push().ResearchNotificationIds().at("carousel").pushMessage, kResearched);

  StrengthNeighbours::ScheduleLocalNotification("Return to your park and collect your Daily Reward!", 60);
  EXPECT_TRUE(Log().Contains("Notification will fire in 60 seconds."));
}

TEST_F(Notifications, TheSavedTextHoldsOnlyTheLapsedListAndAReadRecordIsDueAtOnce) {
  // The braces give the message, the due date and the ID, in that order.
  Push().AddLapsedPlayerNotification({"We miss you!", DateTime::Now().AddDays(1), -1});
  Push().AddOrUpdateBuildNotif("carousel", {kBuilt, DateTime::Now().AddSeconds(600), -1});
  EXPECT_TRUE(Log().Contains("Added Push to Data"));
  // Neither the build reminder nor the lapsed reminder's due date appears in the text. Only the ID
  // and the message of a lapsed reminder are written.
  EXPECT_EQ(Push().ToJson(), R"({"lapsedPlayerPushIds":[{"pushId":-1,"pushMessage":"We miss you!"}]})");

  // The save has to succeed before the restart, otherwise the checks below would read an older
  // file or none.
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  // After the restart the save must be loaded and a frame stepped again, as in SetUp, before the
  // push record is looked at.
  Restart();
  Data().LoadLocalSave();
  Step();
  ASSERT_TRUE(Data().PushData());
  ASSERT_EQ(Data().PushData()->LapsedPlayerPushIds().size(), 1u);
  EXPECT_EQ(Data().PushData()->LapsedPlayerPushIds()[0].pushMessage, "We miss you!");
  EXPECT_TRUE(Data().PushData()->BuildNotificationIds().empty()) << "the park's reminders live in memory only";
  // The reminder was saved with a date one day ahead, yet it is cleared now, because the date was
  // not part of the saved text.
  Data().PushData()->ClearOldNotifications();
  EXPECT_TRUE(Data().PushData()->LapsedPlayerPushIds().empty()) << "a read record has no due date";
}

TEST_F(Notifications, OldRecordsAreClearedFromEveryListAtOnce) {
  // A record due exactly now already counts as old, while one due a single second later is kept.
  // These two lines pin that boundary.
  Push().AddLapsedPlayerNotification({"gone", DateTime::Now(), -1});
  Push().AddLapsedPlayerNotification({"kept", DateTime::Now().AddSeconds(1), -1});
  Push().AddOrUpdateResearchNotif("carousel", {kResearched, DateTime::Now().AddSeconds(-1), -1});
  Push().AddOrUpdateBuildNotif("carousel", {kBuilt, DateTime::Now().AddSeconds(5), -1});
  int lChanges = 0;
  // Connected only after the four records are added, so the count covers nothing but the clearing.
  EventConnection lCount = Push().OnDataChanged().Connect([&] { ++lChanges; });
  Push().ClearOldNotifications();
  // Two records go, one lapsed and one research reminder, but listeners hear of it once.
  EXPECT_EQ(lChanges, 1);
  ASSERT_EQ(Push().LapsedPlayerPushIds().size(), 1u);
  EXPECT_EQ(Push().LapsedPlayerPushIds()[0].pushMessage, "kept");
  EXPECT_TRUE(Push().ResearchNotificationIds().empty());
  EXPECT_EQ(Push().BuildNotificationIds().size(), 1u);
}

TEST_F(Notifications, ASavedTextThatIsNotTheRecordIsRefusedByMember) {
  struct Case {
    const char* text;
    const char* refused;  // a fragment of the error, or "" when the text reads
  };
  // An empty text and an unknown member are both accepted. A member of the wrong type is refused
  // with its full path, down to the index in the list, as in lapsedPlayerPushIds[0].pushId.
  for (const Case& c : std::vector<Case>{{"", ""},
                                         {R"({"lapsedPlayerPushIds":[]})", ""},
                                         {R"({"somethingElse":1})", ""},
                                         {R"({"lapsedPlayerPushIds":{}})", "lapsedPlayerPushIds"},
                                         {R"({"lapsedPlayerPushIds":[{"pushId":"x"}]})", "lapsedPlayerPushIds[0].pushId"},
                                         {"[1]", "object"},
                                         {"{", "parse"}}) {
    std::string lError;
    auto lRecord = LocalPushData::FromJson(c.text, &lError);
    // The fragment is turned into a std::string because comparing two const char* values would
    // compare addresses, not text.
    if (std::string(c.refused).empty()) {
      EXPECT_TRUE(lRecord) << c.text << ": " << lError;
    } else {
      EXPECT_FALSE(lRecord) << c.text;
      // Only a fragment is looked for, so the rest of the error's wording may change without
      // breaking the test.
      EXPECT_NE(lError.find(c.refused), std::string::npos) << c.text << ": " << lError;
    }
  }
}

TEST_F(Notifications, EveryChangeOfFocusSavesThePlayerData) {
  AddHub();
  const auto lPath = PersistentGameData::SavePath();
  // The file is deleted before each change of focus, so finding it afterwards proves that this
  // very change wrote it.
  std::filesystem::remove(lPath);
  World().GetEngine().SetFocus(false);
  ASSERT_TRUE(std::filesystem::exists(lPath)) << "losing focus saves, though nothing changed";
  std::filesystem::remove(lPath);
  World().GetEngine().SetFocus(true);
  EXPECT_TRUE(std::filesystem::exists(lPath)) << "gaining it saves again";
}

TEST_F(Notifications, WithoutATokenOrALoginRegistrationSendsNothingAndRaisesNothing) {
  // The backend manager is present here, so the silence checked below comes from the missing login
  // and not from a missing manager.
  GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  NotificationManager& lHub = AddHub();
  std::vector<bool> lOutcomes;
  lHub.OnRegister.AddListener([&](bool aOk) { lOutcomes.push_back(aOk); });
  // This call is made while the token is still empty. The token's later arrival must not turn it
  // into a request or an outcome.
  lHub.RegisterForPush();  // no token yet, nobody logged in
  EXPECT_TRUE(lHub.PushToken().empty());
  Step(3);
  // The device's token arrived on a later frame; the log shows only its last four characters.
  ASSERT_FALSE(lHub.PushToken().empty());
  EXPECT_EQ(lHub.PushToken(), AppServices::Token());
  EXPECT_TRUE(Log().Contains("PlayFab: Received Registration Token: " + NotificationManager::MaskedToken(lHub.PushToken())));
  EXPECT_FALSE(Log().ContainsPart(lHub.PushToken())) << "the token itself is never logged";
  EXPECT_EQ(NotificationManager::MaskedToken("0123456789abcdef"), "...cdef");
  EXPECT_EQ(BackendClient::Current().PendingCount(), 0u);
  // The listener hears neither true nor false: a registration that was not sent is not reported as
  // a failure.
  EXPECT_TRUE(lOutcomes.empty());
}

TEST_F(Notifications, ANewTokenIsReportedForUninstallTrackingAndAMessageIsDescribed) {
  std::vector<std::string> lReported;
  // Set before the hub is added, so that the token's first arrival cannot be missed.
  OnlineNeighbours::Current().attributionUninstallToken = [&](const std::string& aToken) { lReported.push_back(aToken); };
  NotificationManager& lHub = AddHub();
  std::vector<std::string> lShown;
  lHub.OnNotification.AddListener([&](const std::string& aText) { lShown.push_back(aText); });
  Step(2);
  // Comparing the whole list also proves that the token is reported once, not again on the second
  // frame.
  EXPECT_EQ(lReported, std::vector<std::string>{AppServices::Token()});

  AppServices::DeliverMessage({"friend", {{"kind", "life"}}, AppServices::Notification{"A gift", "Ann sent you a life"}});
  // A message without a notification part still replaces LastMessage(), but OnNotification is not
  // raised for it. That is why one text is shown below although two messages were delivered.
  AppServices::DeliverMessage({"friend", {{"kind", "silent"}}, std::nullopt});
  Step(2);
  ASSERT_EQ(lShown.size(), 1u);
  // The data part comes first as JSON, then the title and the body, each on a line of its own. For
  // a message with data only, the TITLE and BODY lines are left out.
  EXPECT_EQ(lShown[0], "DATA: {\"kind\":\"life\"}\nTITLE: A gift\nBODY: Ann sent you a life\n");
  EXPECT_EQ(lHub.LastMessage(), "DATA: {\"kind\":\"silent\"}\n");
  EXPECT_TRUE(Log().Contains("PlayFab: Received a new message from: friend"));
  EXPECT_TRUE(Log().Contains("PlayFab data element: kind : life"));

  // Turning push off drops the handlers: a later message is not heard.
  lHub.UnregisterForPush();
  // This message carries a notification part, so it would add a second text if the handlers were
  // still connected.
  AppServices::DeliverMessage({"friend", {}, AppServices::Notification{"Again", "ignored"}});
  Step(2);
  EXPECT_EQ(lShown.size(), 1u);
}

TEST_F(Notifications, PushOnRegistersTheTokenAndPushOffRegistersNoToken) {
  std::vector<std::string> lSent;
  // Connected before the manager and the hub exist, so a request sent too early would be recorded
  // as well. Requests of other kinds, such as the login, are filtered out.
  EventConnection lWatch = PlayFabManager::OnRequestSent().Connect([&](const std::string& aOperation, const nlohmann::json& aRequest) {
    if (aOperation == "RegisterForAndroidPushNotification")
      lSent.push_back(aRequest["deviceToken"].get<std::string>() + " " + aRequest["confirmationMessage"].get<std::string>() +
                      (aRequest["sendConfirmation"].get<bool>() ? " +confirm" : ""));
  });
  PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  NotificationManager& lHub = AddHub();
  std::vector<std::string> lOutcomes;
  lHub.OnRegister.AddListener([&](bool aOk) { lOutcomes.push_back(aOk ? "registered" : "not registered"); });
  lHub.OnUnregister.AddListener([&](bool aOk) { lOutcomes.push_back(aOk ? "unregistered" : "not unregistered"); });
  Step(2);  // the token arrives before any login: nothing is sent
  EXPECT_TRUE(lSent.empty());
  bool lIn = false;
  lManager.LoginWithAndroidDeviceID(std::nullopt, [&](const nlohmann::json&) { lIn = true; });
  // Registration needs a logged in player, so the test waits for the login's answer before it
  // turns push on.
  ASSERT_TRUE(StepUntil(5, [&] { return lIn; }));

  lHub.RegisterForPush();
  Step(2);
  lHub.UnregisterForPush();
  Step(2);
  const std::string lToken = AppServices::Token();
  // Turning push off sends the same operation again with NO_TOKEN in place of the device's token.
  // The confirmation message stays the same, including its wording "registered successfully".
  EXPECT_EQ(lSent, (std::vector<std::string>{lToken + " Push Notifications registered successfully +confirm",
                                             "NO_TOKEN Push Notifications registered successfully +confirm"}));
  // Both requests are of the same kind, yet each answer reaches its own event: the first raises
  // OnRegister, the second OnUnregister.
  EXPECT_EQ(lOutcomes, (std::vector<std::string>{"registered", "unregistered"}));
  EXPECT_TRUE(Log().Contains("PlayFab: Push Notification Successful."));
  EXPECT_TRUE(Log().Contains("PlayFab: Push Notification Unregister Successful."));
}

}  // namespace
