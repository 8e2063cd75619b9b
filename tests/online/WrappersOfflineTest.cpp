// The backend manager's call conventions while nobody is logged in, and its error line.
#include "online/PlayFabManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "services/BackendClient.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;

// One wrapper family, called with callbacks that count.
struct OfflineCase {
  // Written without spaces, because googletest takes only letters, digits and underscores in the
  // name of a parameterised test.
  std::string name;
  // One counter serves success and error callbacks alike, since the test expects neither to run.
  std::function<void(PlayFabManager&, int& aCalls)> call;
};
JR_CASE_PRINTS_NAME(OfflineCase)

PlayFabManager::ResultCallback Count(int& aCalls) {
  // The counter is captured by reference, so it must outlive every frame in which the callback
  // could still run. The test below keeps it in a local variable until its last step is done.
  return [&aCalls](const json&) { ++aCalls; };
}
PlayFabManager::ErrorCallback CountError(int& aCalls) {
  // Adds to the same counter as Count(), so an error reported while offline fails the test just as
  // a success would.
  return [&aCalls](const backend::Error&) { ++aCalls; };
}
// The shared group wrappers pass the group's ID ahead of the result, so they need callbacks of a
// different shape.
PlayFabManager::GroupResultCallback CountGroup(int& aCalls) {
  return [&aCalls](const std::string&, const json&) { ++aCalls; };
}
PlayFabManager::GroupErrorCallback CountGroupError(int& aCalls) {
  return [&aCalls](const std::string&, const backend::Error&) { ++aCalls; };
}

const std::vector<OfflineCase>& OfflineCases() {
  // A static inside the function is built at its first use. It is therefore ready when the suite
  // below is registered, whatever the order in which globals are initialised.
  static const std::vector<OfflineCase> sCases = {
      {"Linking",
       [](PlayFabManager& m, int& c) {
         // The arguments only have to compile and need not be acceptable to a backend, since no
         // request may leave.
         m.AddUsernamePassword("ann", "secret1", "ann@example.com", Count(c), CountError(c));
         m.LinkAndroidDeviceID(Count(c), CountError(c));
         m.LinkFacebookAccount("token", true, Count(c), CountError(c));
         m.UnlinkAndroidDeviceID(Count(c), CountError(c));
         m.UnlinkApple(Count(c), CountError(c));
         m.UnlinkFacebookAccount(Count(c), CountError(c));
       }},
      {"ProfileAndPlayerData",
       [](PlayFabManager& m, int& c) {
         m.UpdateDisplayName("Ann", Count(c), CountError(c));
         m.UpdateAvatar("http://pictures/1", Count(c), CountError(c));
         m.GetPlayerInfoById(Count(c), "P1", CountError(c));
         m.SetUserData("Level", "3", Count(c), CountError(c));
         // Naming the map type picks the overload that writes several keys in one call. The same
         // is done with std::string and std::vector wherever a wrapper takes either one key or a
         // list.
         m.SetUserData(std::map<std::string, std::string>{{"Save", "{}"}, {"Level", "3"}}, Count(c), CountError(c));
         m.GetUserData(std::string("Level"), "P1", Count(c), CountError(c));
         m.GetUserData(std::vector<std::string>{"Portrait"}, "", Count(c), CountError(c));
       }},
      {"StatisticsAndLeaderboards",
       [](PlayFabManager& m, int& c) {
         m.UpdatePlayerStatistics("DEBUG_TempStat", 1, Count(c), CountError(c));
         m.UpdatePlayerStatistics({{"a", 1}, {"b", 2}}, Count(c), CountError(c));
         m.GetLeaderboard("league", 0, 10, -1, std::nullopt, Count(c), CountError(c));
         m.GetLeaderboardAroundPlayer("league", "", 1, 3, std::nullopt, Count(c), CountError(c));
       }},
      {"FriendsAndServerFunctions",
       [](PlayFabManager& m, int& c) {
         m.GetFriends(std::nullopt, Count(c), CountError(c));
         m.ExecuteCloudScript("SwitchTags", json{{"aId", "P1"}}, true, Count(c), CountError(c));
       }},
      {"SharedGroups",
       [](PlayFabManager& m, int& c) {
         m.CreateSharedGroup(Count(c), CountError(c));
         m.UpdateSharedGroupData("G", "k", "v", Count(c), CountError(c));
         m.AddSharedGroupMembers("G", {"P2"}, CountGroup(c), CountGroupError(c));
         m.RemoveSharedGroupMembers("G", {"P2"}, Count(c), CountError(c));
         // This variant differs from the one above in its callbacks, which also receive the
         // group's ID.
         m.RemoveSharedGroupMembersWithId("G", {"P2"}, CountGroup(c), CountGroupError(c));
         m.GetSharedGroupData("G", "k", CountGroup(c), CountGroupError(c));
       }},
      {"CatalogueInventoryAndPurchases",
       [](PlayFabManager& m, int& c) {
         m.GetCatalogItems(std::nullopt, Count(c), CountError(c));
         m.GetUserInventory(Count(c), CountError(c));
         // Consuming an item has a result type of its own, so Count() does not fit and the
         // counting callback is written in place.
         m.ConsumeInventoryItem("coins_1", "I1", 1, [&c](const PlayFabManager::ConsumeItemResultWrapper&) { ++c; },
                                CountError(c));
         // The price is given here in hundredths, 99u, and in the next call as the text "0.99",
         // which stands for the same amount.
         m.ValidateGooglePlayPurchase("USD", 99u, "{}", "sig", Count(c), CountError(c));
         m.ValidateGooglePlayPurchase({"USD", "0.99"}, {"{}", "sig"}, Count(c), CountError(c));
         // Not even a bad price is looked at while offline.
         m.ValidateGooglePlayPurchase({"USD", "free"}, {"{}", "sig"}, Count(c), CountError(c));
       }},
      {"TitleDataPlayerEventsAndPush",
       [](PlayFabManager& m, int& c) {
         m.GetTitleData(std::string("activeEvents"), Count(c), CountError(c));
         m.GetTitleData(std::vector<std::string>{"minVersion", "hotfix"}, Count(c), CountError(c));
         m.WritePlayerEvent("store_opened", json::object(), Count(c), CountError(c));
         m.RegisterForAndroidPushNotification("token", "Push Notifications registered successfully", true, Count(c),
                                              CountError(c));
         // Offline, an empty token is treated like a real one: nothing is sent and no error is
         // reported.
         m.RegisterForAndroidPushNotification("", "Push Notifications registered successfully", true, Count(c),
                                              CountError(c));
       }},
  };
  return sCases;
}

class Offline : public EngineFixture, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(Offline, AWrapperSendsNothingAndNeverCallsBack) {
  PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  // Lets the manager go through its first frame, so that anything it logs at its start is cleared
  // away before the wrappers are called.
  Step();
  Log().Clear();
  int lCalls = 0;
  GetParam().call(lManager, lCalls);
  // An answer could arrive some frames after the call, so the callbacks get five frames in which
  // to show up.
  Step(5);
  EXPECT_EQ(lCalls, 0);
  EXPECT_EQ(BackendClient::Current().PendingCount(), 0u);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Log().Lines().empty()) << Log().Lines().front().text;
}

// Makes one test for each family. A new wrapper is covered by adding its call to a family, or a
// new entry to the list.
INSTANTIATE_TEST_SUITE_P(Families, Offline, ::testing::ValuesIn(OfflineCases()), CaseName());

// Kept apart from Offline because this request does log a line, which the check for an empty log
// there would reject.
class OfflineTime : public EngineFixture {};

TEST_F(OfflineTime, TheServerTimeRequestOnlyLogsItsLine) {
  PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  Step();
  Log().Clear();
  int lCalls = 0;
  lManager.GetServerTime([&](const PlayFabManager::DateTimeWrapper&) { ++lCalls; },
                         [&](const backend::Error&) { ++lCalls; });
  Step(5);
  EXPECT_EQ(lCalls, 0);
  EXPECT_EQ(BackendClient::Current().PendingCount(), 0u);
  EXPECT_EQ(Log().Texts(LogLevel::Info), std::vector<std::string>{"Unable to fetch server time! - User not logged in!"});
  // The line before looks at info messages only. The total of one shows that no warning or error
  // was logged beside it.
  EXPECT_EQ(Log().Lines().size(), 1u);
  EXPECT_FALSE(lManager.ServerTimeFetched());
}

// The options are set before the base SetUp builds the world and are put back after the world is
// torn down. The client thus keeps the same options throughout a test, and later tests get the
// defaults again.
class FailedCall : public EngineFixture {
 protected:
  void SetUp() override {
    BackendClientOptions lOptions;
    lOptions.development = true;
    BackendClient::Configure(lOptions);
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    BackendClient::ResetConfiguration();
  }
};

TEST_F(FailedCall, LogsOneWarningWithTheCodesNameThenCallsTheErrorCallback) {
  PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  Step();
  // Scripted before the login is sent, so the request is answered with this error whatever the
  // backend holds.
  BackendClient::Current().ScriptError("LoginWithAndroidDeviceID", backend::kAccountNotFound);
  std::vector<std::string> lSeen;
  lManager.LoginWithAndroidDeviceID(
      std::nullopt, [&](const json&) { lSeen.push_back("success"); },
      [&](const backend::Error& aError) {
        // The warning is already written when the caller hears.
        lSeen.push_back("error " + std::to_string(aError.code) + " after " +
                        std::to_string(Log().Texts(LogLevel::Warning).size()) + " warning");
      });
  Step(3);
  // The one entry proves three things: the success callback did not run, the error callback ran
  // once, and the warning was already in the log by then.
  EXPECT_EQ(lSeen, std::vector<std::string>{"error 1001 after 1 warning"});
  const auto lWarnings = Log().Texts(LogLevel::Warning);
  ASSERT_EQ(lWarnings.size(), 1u);
  // The error code's name stands first. The error's own text, with the number, the name again and
  // the message, follows it.
  EXPECT_EQ(lWarnings[0], "[PlayFab Manager] - Error Code: AccountNotFound - 1001 AccountNotFound: scripted failure "
                          "(development option)");
  EXPECT_FALSE(lManager.IsLoggedIn());
  // A failed login leaves a user that can still be asked for its ID, which then reads NO_ID.
  EXPECT_EQ(lManager.CurrentUser().ID(), "NO_ID");
  // Without an error callback the warning is the only notice.
  BackendClient::Current().ScriptError("LoginWithAndroidDeviceID", backend::kServiceUnavailable);
  lManager.LoginWithAndroidDeviceID(std::nullopt);
  Step(3);
  // The log was not cleared in between, so this is the first login's warning plus one for the
  // second.
  EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 2u);
}

// The price is read digit by digit in effect, with digits past the second decimal cut off and not
// rounded: "1.999" gives 199, not 200.
TEST(PlayFabPrice, HundredthsAreExactAndTruncated) {
  struct Case {
    const char* text;
    // Holds no value when the text is refused, which keeps a bad price apart from a price of zero.
    std::optional<uint32_t> hundredths;
  };
  // A missing second decimal counts as zero, so "4.9" gives 490. Digits may be absent on one side
  // of the point, as in ".5" and "3.", but not on both. 42949672.95 gives 4294967295, the largest
  // uint32_t, and one hundredth more is refused instead of wrapping round to 0. Signs, exponents
  // and a decimal comma are refused too.
  for (const Case& c : std::vector<Case>{{"0.99", 99u},
                                         {"1.999", 199u},
                                         {"4.99", 499u},
                                         {"4.9", 490u},
                                         {"12", 1200u},
                                         {"0.29", 29u},  // 0.29 * 100 is 28.999... in binary floating point
                                         {".5", 50u},
                                         {"3.", 300u},
                                         {"42949672.95", 4294967295u},
                                         {"42949672.96", std::nullopt},
                                         {"-0.99", std::nullopt},
                                         {"1e2", std::nullopt},
                                         {"", std::nullopt},
                                         {".", std::nullopt},
                                         {"1,99", std::nullopt}})
    EXPECT_EQ(PlayFabManager::PriceInHundredths(c.text), c.hundredths) << c.text;
}

}  // namespace
