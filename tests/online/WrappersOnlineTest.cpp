// The backend manager against the embedded backend: the device login, the server clock, the requests
// each wrapper sends, the private save copy and the display-name road.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "engine/Time.h"
#include "online/OnlineNeighbours.h"

namespace {

using nlohmann::json;

// Runs the manager's wrappers against an embedded backend and checks them from three sides: the
// requests recorded through Sent, the rows left in the database, and what the callbacks receive.
// Requests are recorded during the call itself, while answers come in later frames, so tests read
// Sent at once but step the world before they look at results. Every test logs in first. Login
// sends requests of its own, and these land in the same recorded list.
class Wrappers : public OnlineFixture {
 protected:
  void TearDown() override {
    // The login test leaves a catalogArrived handler that holds a reference to one of its locals,
    // which is gone by now. The neighbours are reset before the base fixture takes down the rest.
    OnlineNeighbours::Reset();
    OnlineFixture::TearDown();
  }
};

TEST_F(Wrappers, ADeviceLoginMakesTheAccountOnceAndFindsItAfterARestart) {
  std::vector<size_t> lCatalogues;
  // Set before LogIn, because the login itself asks for the catalogue and the handler has to be
  // there for the answer.
  OnlineNeighbours::Current().catalogArrived = [&](const std::vector<json>& aItems) { lCatalogues.push_back(aItems.size()); };
  EXPECT_EQ(Manager().CurrentUser().ID(), "NO_ID");
  EXPECT_FALSE(Manager().IsLoggedIn());
  ASSERT_TRUE(LogIn());
  const std::string lId = Manager().CurrentUser().ID();
  EXPECT_NE(lId, "NO_ID");
  EXPECT_EQ(Manager().CurrentUser().Email(), "");
  ASSERT_EQ(Sent("LoginWithAndroidDeviceID").size(), 1u);
  EXPECT_EQ(Sent("LoginWithAndroidDeviceID")[0]["createAccount"], true);
  EXPECT_EQ(Sent("LoginWithAndroidDeviceID")[0]["titleId"], PlayFabManager::TitleId());
  // Every login asks for the catalogue, which replaces the manager's and reaches the store.
  EXPECT_EQ(Sent("GetCatalogItems"), std::vector<json>{json::object()});
  ASSERT_TRUE(StepUntil(5, [&] { return Manager().Catalog() != nullptr; }));
  // Comparing the whole vector proves two things: the catalogue arrived exactly once, and with as
  // many items as the manager now holds.
  EXPECT_EQ(lCatalogues, std::vector<size_t>{Manager().Catalog()->size()});

  World().Restart();
  mRequests.clear();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(Manager().CurrentUser().ID(), lId) << "the same device finds its account";
  // COALESCE turns a missing name into an empty string. Without it, NULL <> 'Worst Player' would
  // be NULL and the nameless account made here would drop out of the count.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM players WHERE COALESCE(display_name, '') <> 'Worst Player'")[0][0], "1");
}

TEST_F(Wrappers, TheClockTakesTheBackendsTimeThenRunsOnUnscaledFrames) {
  ASSERT_TRUE(LogIn());
  Admin().SetClock("2026-12-26T12:00:00Z");
  const DateTime kNoon{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc};
  // Device and backend are set years apart, so each check below shows which of the two clocks
  // answered.
  World().Clock().Set(DateTime{2030, 1, 1, 0, 0, 0, DateTimeKind::Utc});  // the device is far off
  std::vector<std::string> lSeen;
  // Records the answer's own text together with the manager's clock at that moment. Both must read
  // noon, so the frame's half second may be added only after the callback.
  Manager().GetServerTime([&](const PlayFabManager::DateTimeWrapper& aTime) {
    // The clock is set before the caller hears.
    lSeen.push_back(aTime.Time + " " + PlayFabManager::ServerTime().ToString());
  });
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow()) << "device time until the answer";
  Time::SetTimeScale(0);  // scaled time stands still; the clock does not
  World().Step(1, 0.5f);  // the answer, then this frame's half second
  ASSERT_EQ(lSeen, std::vector<std::string>{"2026-12-26T12:00:00Z " + kNoon.ToString()});
  EXPECT_TRUE(Manager().ServerTimeFetched());
  World().Step(1, 0.5f);
  // Half a second from the answer's frame and half from this one make one second past noon,
  // although the time scale is zero.
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddSeconds(1));
  World().Step(1, 90.0f);
  // The 90 second frame moves the clock from 1 to 61 seconds past noon, so this one frame counts
  // for 60 seconds and not for its full length.
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddSeconds(61));
}

TEST_F(Wrappers, EachWrapperSendsWhatItsCallerGave) {
  ASSERT_TRUE(LogIn());
  // Drops what the login sent, so the counts and the index 0 lookups below see only the calls made
  // here.
  mRequests.clear();
  PlayFabManager& m = Manager();
  m.GetLeaderboardAroundPlayer("League", "", 1, -1, std::nullopt);
  m.GetLeaderboardAroundPlayer("League", "P9", 1, 3, std::nullopt);
  m.GetLeaderboard("League", 0, 10, -5, PlayFabManager::ProfileConstraints{true, true, true, false});
  m.ConsumeInventoryItem("coins_pack", "instance-7", 1);
  m.ValidateGooglePlayPurchase({"EUR", "1.999"}, {"{\"orderId\":\"o\"}", "c2ln"});
  m.LoginWithFacebook("social-token", std::nullopt);
  m.UpdatePlayerStatistics("DEBUG_TempStat", 1);
  m.ExecuteCloudScript("SwitchTags", {{"aId", m.CurrentUser().ID()}, {"aTagToRemove", "a"}, {"aTagToAdd", "b"}}, true);

  const auto lAround = Sent("GetLeaderboardAroundPlayer");
  ASSERT_EQ(lAround.size(), 2u);
  EXPECT_FALSE(lAround[0].contains("version")) << "a negative version is sent as none";
  EXPECT_FALSE(lAround[0].contains("playerId")) << "no player id: around the logged-in player";
  EXPECT_EQ(lAround[1]["version"], 3);
  EXPECT_EQ(lAround[1]["playerId"], "P9");
  ASSERT_EQ(Sent("GetLeaderboard").size(), 1u);
  EXPECT_FALSE(Sent("GetLeaderboard")[0].contains("version"));
  EXPECT_EQ(Sent("GetLeaderboard")[0]["profileConstraints"]["showAvatarUrl"], true);
  const std::vector<json> lConsume{json{{"itemInstanceId", "instance-7"}, {"consumeCount", 1}}};
  // The whole request is compared, so the item id "coins_pack" must not be sent: the backend gets
  // only the instance and the count.
  EXPECT_EQ(Sent("ConsumeInventoryItem"), lConsume);
  ASSERT_EQ(Sent("ValidateGooglePlayPurchase").size(), 1u);
  // The price text "1.999" becomes whole hundredths by cutting: 199.9 gives 199, where rounding
  // would give 200.
  EXPECT_EQ(Sent("ValidateGooglePlayPurchase")[0]["purchasePrice"], 199);
  EXPECT_EQ(Sent("ValidateGooglePlayPurchase")[0]["currencyCode"], "EUR");
  // The second argument was nullopt, and the request still carries an explicit false.
  EXPECT_EQ(Sent("LoginWithFacebook")[0]["createAccount"], false);
  EXPECT_EQ(Sent("UpdatePlayerStatistics")[0]["statistics"],
            json::parse(R"([{"statisticName":"DEBUG_TempStat","value":1}])"));
  EXPECT_EQ(Sent("ExecuteCloudScript")[0]["generatePlayStreamEvent"], true);
}

TEST_F(Wrappers, ConsumeHandsTheCallerTheItemIdItNamed) {
  ASSERT_TRUE(LogIn());
  std::vector<std::string> lSeen;
  // Both roads write to the same list, so the single entry expected below also proves that the
  // success callback stayed silent.
  Manager().ConsumeInventoryItem(
      "coins_pack", "not-mine", 1, [&](const PlayFabManager::ConsumeItemResultWrapper& aResult) { lSeen.push_back(aResult.ItemId); },
      [&](const backend::Error& aError) { lSeen.push_back(aError.name); });
  Step(3);
  // Nobody owns that instance: the error road, named by the backend.
  EXPECT_EQ(lSeen, std::vector<std::string>{"ItemNotFound"});
}

TEST_F(Wrappers, TheSaveIsPrivateAndTheLevelPublic) {
  ASSERT_TRUE(LogIn());
  const std::string lOwner = Manager().CurrentUser().ID();
  int lAnswers = 0;
  // The two keys end with different permissions, so the one call is split into two writes. The
  // caller must still be answered once, not once per write.
  Manager().SetUserData(std::map<std::string, std::string>{{"Save", "{\"coins\":5}"}, {"Level", "7"}},
                        [&](const json&) { ++lAnswers; });
  Step(3);
  EXPECT_EQ(lAnswers, 1) << "two writes, one answer";
  EXPECT_EQ(Rows("SELECT data_key, permission FROM user_data WHERE player_id = $1 ORDER BY data_key", {lOwner}),
            (std::vector<std::vector<std::string>>{{"Level", "Public"}, {"Save", "Private"}}));

  // Another device of the same backend.
  BackendClientOptions lOptions;
  // The second client opens the same database file, so it sees the rows written above, but it logs
  // in as a different player.
  lOptions.databaseFile = DatabaseFile();
  BackendClient lOther(World().GetEngine(), lOptions);
  bool lIn = false;
  lOther.Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "another-device"}, {"createAccount", true}},
              [&](const json&) { lIn = true; }, {});
  ASSERT_TRUE(StepUntil(5, [&] { return lIn; }));
  std::vector<std::string> lRead;
  lOther.Call("GetUserData", {{"keys", {"Level"}}, {"playerId", lOwner}},
              [&](const json& aResult) { lRead.push_back("Level " + aResult["data"]["Level"]["value"].get<std::string>()); },
              [&](const backend::Error& aError) { lRead.push_back("Level " + aError.name); });
  // Asks for the private key in a request of its own, so its refusal cannot hide the answer for
  // the public one. The expected list also fixes the order: answers come in the order of the
  // calls.
  lOther.Call("GetUserData", {{"keys", {"Save"}}, {"playerId", lOwner}},
              [&](const json&) { lRead.push_back("Save read"); },
              [&](const backend::Error& aError) { lRead.push_back("Save " + aError.name); });
  Step(3);
  EXPECT_EQ(lRead, (std::vector<std::string>{"Level 7", "Save NotAuthorized"}));
}

TEST_F(Wrappers, TheDisplayNameCallbackSeesTheOldUser) {
  ASSERT_TRUE(LogIn());
  const std::string lId = Manager().CurrentUser().ID();
  const std::string lOld = Manager().CurrentUser().Username();
  std::vector<std::string> lSeen;
  Manager().UpdateDisplayName("Ann", [&](const json& aResult) {
    // The user is replaced only after this callback returns, so a caller that needs the new name
    // must take it from the result and not from CurrentUser.
    lSeen.push_back(Manager().CurrentUser().Username() + " -> " + aResult["displayName"].get<std::string>());
  });
  Step(3);
  EXPECT_EQ(lSeen, std::vector<std::string>{lOld + " -> Ann"});
  EXPECT_EQ(Manager().CurrentUser().Username(), "Ann");
  // The rename builds on the same account: only the name changes and the id stays.
  EXPECT_EQ(Manager().CurrentUser().ID(), lId);
}

}  // namespace
