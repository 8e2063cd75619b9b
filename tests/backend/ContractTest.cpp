// The backend's contract: the same tests on every store (see BackendFixture.h).
#include <fstream>
#include <thread>

#include "backend/BackendFixture.h"
#include "backend/Crypto.h"
#include "backend/Operations.h"
#include "joyridge/SourcePaths.h"

using nlohmann::json;
using namespace backend_test;

namespace {

// The extra data the game asks for along with a login: the player's own data and a profile with
// tags, linked accounts and display name.
json ProfileRequest() {
  return {{"getUserData", true},
          {"getPlayerProfile", true},
          {"profileConstraints", {{"showTags", true}, {"showLinkedAccounts", true}, {"showDisplayName", true}}}};
}

// The same request sent twice must create one account and then find it, which the newlyCreated
// flag and the equal player ids show together.
TEST_P(BackendContract, DeviceLoginCreatesTheAccountOnceAndFindsItAfter) {
  const json lFirst = Ok("LoginWithAndroidDeviceID", {{"androidDeviceId", "device-1"}, {"createAccount", true}}, "");
  const json lAgain = Ok("LoginWithAndroidDeviceID",
                         {{"androidDeviceId", "device-1"}, {"createAccount", true}, {"infoRequest", ProfileRequest()}}, "");
  EXPECT_TRUE(lFirst["newlyCreated"].get<bool>());
  EXPECT_FALSE(lAgain["newlyCreated"].get<bool>());
  EXPECT_EQ(lFirst["playerId"], lAgain["playerId"]);
  // A second login to the same account gets a ticket of its own rather than the first one again.
  EXPECT_NE(lFirst["sessionTicket"], lAgain["sessionTicket"]);
  EXPECT_EQ(lFirst["sessionTicket"].get<std::string>().size(), 64u);  // 256 bits
  const json& lProfile = lAgain["infoResultPayload"]["playerProfile"];
  EXPECT_EQ(lProfile["linkedAccounts"], json::array({{{"platform", 11}}}));  // the device id itself never comes back
  // A player without data gets an empty object, not null, so a reader can look up keys in it
  // straight away.
  EXPECT_EQ(lAgain["infoResultPayload"]["userData"], json::object());
  Ok("UpdateDisplayName", {{"displayName", "Guest_1"}}, lAgain["sessionTicket"]);
  // This login leaves out createAccount and asks for no display name among its constraints, yet
  // the name must be in the profile.
  const json lNamed = Ok("LoginWithAndroidDeviceID",
                         {{"androidDeviceId", "device-1"},
                          {"infoRequest", {{"getPlayerProfile", true}, {"profileConstraints", {{"showTags", true}}}}}},
                         "");
  EXPECT_EQ(lNamed["infoResultPayload"]["playerProfile"]["displayName"], "Guest_1") << "the login reads its name from it";
  // With createAccount false an unknown device is an error, and no account is made for it.
  EXPECT_EQ(Code("LoginWithAndroidDeviceID", {{"androidDeviceId", "device-2"}, {"createAccount", false}}),
            backend::kAccountNotFound);
}

TEST_P(BackendContract, TicketsAndDeviceIdsAreStoredOnlyAsHashes) {
  const Player lP = DeviceLogin("a-device-id-in-clear");
  // Every text column of the tables that hold them: neither secret appears anywhere.
  mStore->Transaction([&](backend::Connection& aDb) {
    // The hash columns are read straight from the store, past the service, since no service answer
    // would show what is really kept. Each value is dereferenced, so these columns must not be
    // null.
    for (const char* lQuery : {"SELECT ticket_hash FROM sessions", "SELECT key_hash FROM identities"})
      for (const auto& lRow : aDb.Query(lQuery).rows) {
        EXPECT_NE(*lRow[0], lP.ticket);
        EXPECT_EQ(lRow[0]->find("a-device-id"), std::string::npos);
      }
  });
  // The ticket in clear still opens the session, so the check above did not pass merely because
  // the ticket is useless.
  EXPECT_TRUE(Call("GetServerTime", json::object(), lP.ticket).ok);
}

TEST_P(BackendContract, CallsWithoutAValidTicketAreRefused) {
  DeviceLogin("device-1");
  // Three forms of a bad ticket, all with the same code: none at all, one of the right length that
  // was never issued, and one that does not even look like a ticket.
  EXPECT_EQ(Code("GetUserData", json::object(), ""), backend::kNotAuthenticated);
  EXPECT_EQ(Code("GetUserData", json::object(), std::string(64, 'a')), backend::kNotAuthenticated);
  EXPECT_EQ(Code("SetUserData", {{"data", {{"Save", "x"}}}}, "not-a-ticket"), backend::kNotAuthenticated);
}

// Each refusal of the login and linking roads, with the code the game's login flow reads.
TEST_P(BackendContract, LoginAndLinkRefusalsCarryTheirCodes) {
  // Each case does its own set-up inside run, so accounts are made when the case is reached. All
  // cases share one database, which is why every device and social id is used by one case only.
  struct Case {
    const char* name;
    int code;
    std::function<int()> run;
  };
  const std::vector<Case> lCases = {
      {"social login of an identity no account has", backend::kAccountNotFound,
       [&] {
         // SocialToken makes a social user with a valid token but no game account, so the token
         // passes and the account lookup is what fails.
         return Code("LoginWithFacebook", {{"accessToken", SocialToken("s-unknown")}, {"createAccount", false}});
       }},
      {"banned account", backend::kAccountBanned,
       [&] {
         // The account has to exist before it can be banned; createAccount is true in the login to
         // show that a ban does not lead to a new account.
         const Player lP = DeviceLogin("to-ban");
         mAdmin->SetBanned(lP.id, true);
         return Code("LoginWithAndroidDeviceID", {{"androidDeviceId", "to-ban"}, {"createAccount", true}});
       }},
      {"banned account's old ticket", backend::kNotAuthenticated,
       [&] {
         // The ticket was issued before the ban and worked until then. The ban must reach open
         // sessions too, not just new logins.
         const Player lP = DeviceLogin("to-ban-2");
         mAdmin->SetBanned(lP.id, true);
         return Code("GetServerTime", json::object(), lP.ticket);
       }},
      {"social link while another social identity is linked", backend::kAccountAlreadyLinked,
       [&] {
         // The player is already linked to "s-first", and "s-second" is free, so what stands in
         // the way is the player's own link.
         const Player lP = SocialPlayer("s-first", "dev-a");
         return Code("LinkFacebookAccount", {{"accessToken", SocialToken("s-second")}, {"forceLink", false}}, lP.ticket);
       }},
      {"social link of an identity another account has", backend::kLinkedAccountAlreadyClaimed,
       [&] {
         // The reverse of the case before: the player has no social link, but the identity belongs
         // to somebody else.
         SocialPlayer("s-owned", "dev-b");
         const Player lOther = DeviceLogin("dev-c");
         // Logs "s-owned" in again for a fresh token, using the password that SocialToken derives
         // from the id.
         return Code("LinkFacebookAccount",
                     {{"accessToken", Ok("social.Login", {{"userId", "s-owned"}, {"password", "secret-s-owned"}}, "")
                                          .value("accessToken", "")},
                      {"forceLink", false}},
                     lOther.ticket);
       }},
      {"bad social token at login", backend::kInvalidFacebookToken,
       [&] { return Code("LoginWithFacebook", {{"accessToken", "forged"}, {"createAccount", false}}); }},
      {"bad social token at link", backend::kInvalidFacebookToken,
       [&] {
         // The link is asked for with force, which must not help a forged token.
         return Code("LinkFacebookAccount", {{"accessToken", "forged"}, {"forceLink", true}}, DeviceLogin("dev-d").ticket);
       }},
      {"device link without force of a device another account has", backend::kLinkedIdentifierAlreadyClaimed,
       [&] {
         DeviceLogin("dev-e");
         // "dev-e" got its account in the line above; the ticket here belongs to "dev-f", so the
         // request tries to take a device from another account.
         return Code("LinkAndroidDeviceID", {{"androidDeviceId", "dev-e"}, {"forceLink", false}}, DeviceLogin("dev-f").ticket);
       }},
      {"unlink of an identity the account lacks", backend::kAccountNotLinked,
       [&] { return Code("UnlinkFacebookAccount", json::object(), DeviceLogin("dev-g").ticket); }},
  };
  // The loop goes on after a failed case, and the name tells which one it was.
  for (const Case& lCase : lCases) EXPECT_EQ(lCase.run(), lCase.code) << lCase.name;
}

TEST_P(BackendContract, AForceLinkMovesTheIdentityAndKeepsTheAccountItLeft) {
  // The old account starts with two identities, the social one and "old-device"; the new account
  // has just "new-device".
  const Player lOld = SocialPlayer("s-move", "old-device");
  Ok("SetUserData", {{"data", {{"Save", "old save"}}}}, lOld.ticket);
  const Player lNew = DeviceLogin("new-device");
  // The social login reaches the old account; the game then force-links this device to it.
  const json lSocial = Ok("LoginWithFacebook",
                          {{"accessToken", Ok("social.Login", {{"userId", "s-move"}, {"password", "secret-s-move"}}, "")
                                               .value("accessToken", "")},
                           {"createAccount", false},
                           {"infoRequest", ProfileRequest()}},
                          "");
  EXPECT_EQ(lSocial["playerId"], lOld.id);
  EXPECT_EQ(lSocial["infoResultPayload"]["userData"]["Save"]["value"], "old save");
  // The ticket comes from the social login, so the device is moved to the old account, away from
  // the one it had created.
  Ok("LinkAndroidDeviceID", {{"androidDeviceId", "new-device"}, {"forceLink", true}}, lSocial.value("sessionTicket", ""));
  // Logging in by the moved device now reaches the old account, even though the helper asks for
  // account creation.
  EXPECT_EQ(DeviceLogin("new-device").id, lOld.id);
  // The account the device left has no identity any more, and is still there.
  EXPECT_EQ(mAdmin->CountRows("identities", lNew.id), 0);
  // Taking the last identity away must not delete the player's row, so its data is not lost with
  // the link.
  EXPECT_EQ(mAdmin->CountRows("players", lNew.id), 1);
}

TEST_P(BackendContract, PlayersReadEachOthersPublicDataButNotTheirSave) {
  const Player lA = DeviceLogin("device-a"), lB = DeviceLogin("device-b");
  // "Public" asked for the save as the cloud copy asks for it: the save stays private all the same.
  Ok("SetUserData", {{"data", {{"Save", "{\"deviceId\":\"device-a\"}"}, {"Level", "12"}}}, {"permission", "Public"}},
     lA.ticket);
  // Read back by the owner, who sees both keys and the permission each was really stored with.
  const json lOwn = Ok("GetUserData", json::object(), lA.ticket);
  EXPECT_EQ(lOwn["data"]["Save"]["permission"], "Private");
  EXPECT_EQ(lOwn["data"]["Level"]["permission"], "Public");
  EXPECT_EQ(Ok("GetUserData", {{"keys", {"Level"}}, {"playerId", lA.id}}, lB.ticket)["data"]["Level"]["value"], "12");
  // A private key asked for by name is refused outright, and the message has to name the key.
  const backend::Answer lSave = Call("GetUserData", {{"keys", {"Save"}}, {"playerId", lA.id}}, lB.ticket);
  ASSERT_FALSE(lSave.ok);
  EXPECT_EQ(lSave.error.name, "NotAuthorized");
  EXPECT_NE(lSave.error.message.find("Save"), std::string::npos);
  // Without a list of keys the private ones are left out silently instead of failing the call, so
  // only Level comes back.
  EXPECT_EQ(Ok("GetUserData", {{"playerId", lA.id}}, lB.ticket)["data"], json({{"Level", lOwn["data"]["Level"]}}));
  EXPECT_EQ(Code("GetUserData", {{"playerId", "NO_SUCH_PLAYER"}}, lB.ticket), backend::kAccountNotFound);
}

TEST_P(BackendContract, PlayerInfoOfAnotherShowsOnlyWhatIsPublic) {
  const Player lA = DeviceLogin("device-a"), lB = DeviceLogin("device-b");
  Ok("UpdateDisplayName", {{"displayName", "Alice"}}, lA.ticket);
  const json lOther = Ok("GetPlayerInfoById", {{"playerId", lA.id}}, lB.ticket)["accountInfo"];
  EXPECT_EQ(lOther["displayName"], "Alice");
  EXPECT_FALSE(lOther.contains("linkedAccounts"));
  // The same operation on one's own id does show the linked accounts, so their absence above
  // depends on who asks.
  EXPECT_TRUE(Ok("GetPlayerInfoById", {{"playerId", lA.id}}, lA.ticket)["accountInfo"].contains("linkedAccounts"));
}

TEST_P(BackendContract, DisplayNamesAndAvatarsAreChecked) {
  const Player lP = DeviceLogin("device-a");
  // Each name is paired with whether it is accepted. Two characters are too few and 26 too many; a
  // line break, markup and a leading space are refused, while an accented letter and an inner
  // space are fine.
  const std::vector<std::pair<std::string, bool>> lNames = {
      {"Guest_0123456789ABCDEF", true}, {"Zoë Park", true}, {"ab", false}, {std::string(26, 'x'), false},
      {"evil\nname", false},            {"<b>x</b>", false}, {" padded", false}};
  for (const auto& [lName, lValid] : lNames)
    EXPECT_EQ(Code("UpdateDisplayName", {{"displayName", lName}}, lP.ticket), lValid ? 0 : backend::kInvalidDisplayName)
        << lName;
  // Called for its effect alone: it seeds the social user, so that the picture address below
  // belongs to somebody. The address of "nobody" is refused although its form is the same.
  SocialToken("s-pic");
  EXPECT_EQ(Code("UpdateAvatar", {{"imageUrl", "social://pictures/s-pic"}}, lP.ticket), 0);
  EXPECT_EQ(Code("UpdateAvatar", {{"imageUrl", "http://elsewhere.example/x.png"}}, lP.ticket), backend::kInvalidAvatarUrl);
  EXPECT_EQ(Code("UpdateAvatar", {{"imageUrl", "social://pictures/nobody"}}, lP.ticket), backend::kInvalidAvatarUrl);
}

TEST_P(BackendContract, EmailAndUserNameAccountsKeepOnlyASaltedHash) {
  const json lReg = Ok("RegisterPlayFabUser",
                       {{"email", "ann@example.org"}, {"username", "ann_b"}, {"password", "correct horse"}}, "");
  // The address is matched without regard to case: registered as "ann@", found as "Ann@".
  EXPECT_EQ(Ok("LoginEmail", {{"email", "Ann@Example.org"}, {"password", "correct horse"}}, "")["playerId"], lReg["playerId"]);
  EXPECT_EQ(Ok("LoginUsername", {{"username", "ann_b"}, {"password", "correct horse"}}, "")["playerId"], lReg["playerId"]);
  struct Case {
    const char* op;
    json request;
    int code;
  };
  // Each registration has one fault, so the code shows which check refused it. "123456" serves as
  // a good password in the cases about something else, and "12345", one character shorter, is the
  // bad one. A wrong password gets a code that differs between email and user name logins.
  const std::vector<Case> lCases = {
      {"LoginEmail", {{"email", "ann@example.org"}, {"password", "wrong horse"}}, backend::kInvalidEmailOrPassword},
      {"LoginUsername", {{"username", "ann_b"}, {"password", "wrong horse"}}, backend::kInvalidUsernameOrPassword},
      {"RegisterPlayFabUser", {{"email", "ann@example.org"}, {"username", "ann_c"}, {"password", "123456"}},
       backend::kEmailAddressNotAvailable},
      {"RegisterPlayFabUser", {{"email", "bob@example.org"}, {"username", "ann_b"}, {"password", "123456"}},
       backend::kUsernameNotAvailable},
      {"RegisterPlayFabUser", {{"email", "not-an-address"}, {"username", "bob_b"}, {"password", "123456"}},
       backend::kInvalidEmailAddress},
      {"RegisterPlayFabUser", {{"email", "bob@example.org"}, {"username", "bob_b"}, {"password", "12345"}},
       backend::kInvalidPassword},
  };
  for (const Case& lCase : lCases) EXPECT_EQ(Code(lCase.op, lCase.request), lCase.code) << lCase.request.dump();
  mStore->Transaction([&](backend::Connection& aDb) {
    // The one successful registration left the first row; at(0) throws, and so fails the test, if
    // nothing was stored.
    const auto lRow = aDb.Query("SELECT password_hash, salt FROM credentials").rows.at(0);
    EXPECT_EQ(lRow[0]->find("horse"), std::string::npos);
    // The salt is stored as 32 characters beside the hash.
    EXPECT_EQ(lRow[1]->size(), 32u);
  });
}

TEST_P(BackendContract, LeaderboardsRankFromZeroAroundAPlayerAndAtMostAHundredRows) {
  std::vector<Player> lPlayers;
  // The scores are 0, 10, 20, 30 and 40, so the ranking is the reverse of the player numbers:
  // player 4 stands at 0 and player 0 at 4.
  for (int i = 0; i < 5; ++i) {
    lPlayers.push_back(DeviceLogin("d" + std::to_string(i)));
    Ok("UpdateDisplayName", {{"displayName", "Player " + std::to_string(i)}}, lPlayers.back().ticket);
    // The additional pair of braces makes "statistics" an array holding one object; the service
    // expects a list even for one value.
    Ok("UpdatePlayerStatistics", {{"statistics", {{{"statisticName", "Score"}, {"value", 10 * i}}}}}, lPlayers.back().ticket);
  }
  // Starting at position 1 skips player 4 with 40, so the first row is player 3 with 30.
  const json lTop = Ok("GetLeaderboard", {{"statisticName", "Score"}, {"startPosition", 1}, {"maxResultsCount", 2}},
                       lPlayers[0].ticket)["leaderboard"];
  ASSERT_EQ(lTop.size(), 2u);
  EXPECT_EQ(lTop[0]["position"], 1);
  EXPECT_EQ(lTop[0]["statValue"], 30);
  EXPECT_EQ(lTop[0]["displayName"], "Player 3");
  const json lAround = Ok("GetLeaderboardAroundPlayer", {{"statisticName", "Score"}, {"maxResultsCount", 1}},
                          lPlayers[1].ticket)["leaderboard"];
  ASSERT_EQ(lAround.size(), 1u);
  EXPECT_EQ(lAround[0]["playerId"], lPlayers[1].id);
  // Player 1 has 10, and 40, 30 and 20 are ahead of it: position 3 when counted from zero.
  EXPECT_EQ(lAround[0]["position"], 3);
  // Three rows around player 2, who stands at position 2, cover positions 1 to 3, so the first row
  // carries 1.
  EXPECT_EQ(Ok("GetLeaderboardAroundPlayer", {{"statisticName", "Score"}, {"maxResultsCount", 3}}, lPlayers[2].ticket)
                ["leaderboard"][0]["position"],
            1);
  // One above the limit is refused, not cut down to 100, and zero rows are refused as well.
  EXPECT_EQ(Code("GetLeaderboard", {{"statisticName", "Score"}, {"maxResultsCount", 101}}, lPlayers[0].ticket),
            backend::kInvalidRequest);
  EXPECT_EQ(Code("GetLeaderboard", {{"statisticName", "Score"}, {"maxResultsCount", 0}}, lPlayers[0].ticket),
            backend::kInvalidRequest);
}

TEST_P(BackendContract, LeagueBoardsResetToANewVersionWithTheWorstPlayerLastAndKeepTheOldOne) {
  // The worst player's id is made by the backend and published as title data, so the test has to
  // ask for it.
  const std::string lWorst =
      Ok("GetTitleData", {{"keys", {"worstPlayerId"}}}, DeviceLogin("d0").ticket)["data"]["worstPlayerId"].get<std::string>();
  const Player lP = DeviceLogin("league-player");
  Ok("UpdatePlayerStatistics", {{"statistics", {{{"statisticName", "League_rank_0"}, {"value", 40}}}}}, lP.ticket);
  // Version -1 is answered with the running version, which is 0 at this point.
  json lBoard = Ok("GetLeaderboardAroundPlayer",
                   {{"statisticName", "League_rank_0"}, {"playerId", lWorst}, {"maxResultsCount", 1}, {"version", -1}},
                   lP.ticket);
  EXPECT_EQ(lBoard["leaderboard"][0]["position"], 1);  // behind the one real player
  // A player who has not scored yet stands where a 0 would, before the worst player.
  const Player lNewcomer = DeviceLogin("newcomer");
  // Three rows centred on the newcomer: 40 points at position 0, the newcomer at 1 and the worst
  // player at 2. Asking around a player without a score therefore works and does not fail.
  const json lAround = Ok("GetLeaderboardAroundPlayer", {{"statisticName", "League_rank_0"}, {"maxResultsCount", 3}},
                          lNewcomer.ticket)["leaderboard"];
  ASSERT_EQ(lAround.size(), 3u);
  EXPECT_EQ(lAround[0]["playerId"], lP.id);
  EXPECT_EQ(lAround[1]["playerId"], lNewcomer.id);
  EXPECT_EQ(lAround[1]["position"], 1);
  EXPECT_EQ(lAround[2]["playerId"], lWorst);
  EXPECT_EQ(lAround[2]["position"], 2);
  EXPECT_EQ(lBoard["version"], 0);
  EXPECT_EQ(lBoard["nextReset"], "2026-12-28T00:00:00Z");  // the Monday after Saturday 26 December
  // A week later the board has moved on to version 1; version 0 is still readable.
  mAdmin->SetClock("2027-01-02T12:00:00Z");
  lBoard = Ok("GetLeaderboard", {{"statisticName", "League_rank_0"}, {"maxResultsCount", 10}}, lP.ticket);
  EXPECT_EQ(lBoard["version"], 1);
  // The 40 points do not carry over; the new version starts with the worst player alone.
  ASSERT_EQ(lBoard["leaderboard"].size(), 1u);
  EXPECT_EQ(lBoard["leaderboard"][0]["playerId"], lWorst);
  lBoard = Ok("GetLeaderboard", {{"statisticName", "League_rank_0"}, {"maxResultsCount", 10}, {"version", 0}}, lP.ticket);
  EXPECT_EQ(lBoard["leaderboard"][0]["statValue"], 40);
  // A closed version will not be reset again, so it has no time for it.
  EXPECT_FALSE(lBoard.contains("nextReset"));
  // A version that was never reached is an error, not an empty board.
  EXPECT_EQ(Code("GetLeaderboard", {{"statisticName", "League_rank_0"}, {"maxResultsCount", 1}, {"version", 7}}, lP.ticket),
            backend::kStatisticNotFound);
}

TEST_P(BackendContract, TagsComeBackWithTheTitleIdAndOnlyTheirOwnerSwitchesThem) {
  const Player lA = DeviceLogin("a"), lB = DeviceLogin("b");
  // The request names player a as its target and is sent unchanged by both players, so the ticket
  // alone decides between success and refusal.
  const json lSwitch = {{"functionName", "SwitchTags"},
                        {"functionParameter", {{"aId", lA.id}, {"aTagToRemove", ""}, {"aTagToAdd", "portrait_3"}}},
                        {"generatePlayStreamEvent", true}};
  Ok("ExecuteCloudScript", lSwitch, lA.ticket);
  EXPECT_EQ(Code("ExecuteCloudScript", lSwitch, lB.ticket), backend::kNotAuthorized);
  // An unknown function name is refused with its own code.
  EXPECT_EQ(Code("ExecuteCloudScript", {{"functionName", "DropTables"}}, lA.ticket), backend::kCloudScriptNotFound);
  // The one row comes from the switch that went through; the two refused calls left no event for
  // this player.
  EXPECT_EQ(mAdmin->CountRows("player_events", lA.id), 1);
  Ok("UpdatePlayerStatistics", {{"statistics", {{{"statisticName", "Score"}, {"value", 1}}}}}, lA.ticket);
  const json lRow = Ok("GetLeaderboardAroundPlayer",
                       {{"statisticName", "Score"},
                        {"maxResultsCount", 1},
                        {"profileConstraints", {{"showTags", true}, {"showAvatarUrl", true}, {"showDisplayName", true}}}},
                       lA.ticket)["leaderboard"][0];
  // The tag was added as "portrait_3" and comes back with "title." and the title id in front,
  // which a reader has to strip.
  EXPECT_EQ(lRow["profile"]["tags"], json::array({"title.JR001.portrait_3"}));
}

TEST_P(BackendContract, FriendsRequestsAndPushesStayBetweenSocialFriends) {
  const Player lA = SocialPlayer("s-a", "dev-a"), lB = SocialPlayer("s-b", "dev-b");
  const Player lStranger = SocialPlayer("s-c", "dev-c");
  // Just a and b become friends. Player c has a linked account too, so its refusals below come
  // from the missing friendship.
  mAdmin->MakeSocialFriends("s-a", "s-b");
  Ok("SetUserData", {{"data", {{"Level", "7"}}}}, lB.ticket);
  const json lFriends = Ok("GetFriends", {{"includeFacebookFriends", true}}, lA.ticket)["friends"];
  ASSERT_EQ(lFriends.size(), 1u);
  EXPECT_EQ(lFriends[0]["friendPlayerId"], lB.id);
  // "Friend s-b" is the name SocialToken gives when the caller passes none.
  EXPECT_EQ(lFriends[0]["facebookInfo"], json({{"facebookId", "s-b"}, {"fullName", "Friend s-b"}}));

  const std::string lTokenA = Ok("social.Login", {{"userId", "s-a"}, {"password", "secret-s-a"}}, "").value("accessToken", "");
  const std::string lTokenB = Ok("social.Login", {{"userId", "s-b"}, {"password", "secret-s-b"}}, "").value("accessToken", "");
  const json lSend = {{"accessToken", lTokenA}, {"message", "A life for you"}, {"to", {"s-b"}}, {"data", "SEND_LIFE"},
                      {"title", "Lives"}};
  Ok("social.AppRequest", lSend, "");
  // A copy that differs in the recipient alone, so the refusal can have no other cause.
  json lToStranger = lSend;
  lToStranger["to"] = {"s-c"};
  EXPECT_EQ(Code("social.AppRequest", lToStranger), backend::kNotFriends);
  const json lInbox = Ok("social.GraphGet", {{"accessToken", lTokenB}, {"path", "s-b/apprequests/"}}, "")["data"];
  // The inbox holds one request, so nothing but the accepted send reached it.
  ASSERT_EQ(lInbox.size(), 1u);
  EXPECT_EQ(lInbox[0]["data"], "SEND_LIFE");
  EXPECT_EQ(lInbox[0]["from"]["id"], "s-a");
  EXPECT_EQ(lInbox[0]["created_time"], "2026-12-26T12:00:00Z");
  // An access token opens its own user's inbox only, friend or not.
  EXPECT_EQ(Code("social.GraphGet", {{"accessToken", lTokenA}, {"path", "s-b/apprequests/"}}), backend::kNotAuthorized);
  // Only the recipient deletes it.
  const std::string lId = lInbox[0]["id"];
  // Even the sender is told that the request was not found. It must still be there afterwards,
  // since the recipient's delete in the next line succeeds.
  EXPECT_EQ(Code("social.GraphDelete", {{"accessToken", lTokenA}, {"path", lId}}), backend::kRequestNotFound);
  EXPECT_EQ(Code("social.GraphDelete", {{"accessToken", lTokenB}, {"path", lId}}), 0);

  const json lPush = {{"functionName", "PushNotification"},
                      {"functionParameter", {{"aTargetId", lB.id}, {"aMessage", "Ann sent you a life"}, {"aSubject", "Lives"}}}};
  Ok("ExecuteCloudScript", lPush, lA.ticket);
  // A push is recorded for its target as the sender's id, the subject and the message, joined by
  // "|".
  EXPECT_EQ(mAdmin->PushesFor(lB.id), std::vector<std::string>{lA.id + "|Lives|Ann sent you a life"});
  json lFar = lPush;
  lFar["functionParameter"]["aTargetId"] = lStranger.id;
  EXPECT_EQ(Code("ExecuteCloudScript", lFar, lA.ticket), backend::kNotFriends);
  json lLong = lPush;
  // Sent to a real friend, so the length of 257 characters is the only reason for the refusal.
  lLong["functionParameter"]["aMessage"] = std::string(257, 'x');
  EXPECT_EQ(Code("ExecuteCloudScript", lLong, lA.ticket), backend::kMessageTooLong);
  // The refused push must leave nothing behind for the stranger.
  EXPECT_EQ(mAdmin->PushesFor(lStranger.id).size(), 0u);
}

TEST_P(BackendContract, TheSocialGraphAnswersNamePicturesAndFriends) {
  const std::string lToken = SocialToken("s-me", "Me Myself");
  SocialToken("s-pal", "A Pal");
  mAdmin->MakeSocialFriends("s-me", "s-pal");
  EXPECT_EQ(Ok("social.GraphGet", {{"accessToken", lToken}, {"path", "me?fields=name"}}, "")["name"], "Me Myself");
  // The path is accepted with a leading slash as well as without, and its query part is allowed to
  // carry several fields.
  EXPECT_EQ(Ok("social.GraphGet", {{"accessToken", lToken}, {"path", "/me/picture?redirect=false&type=square&height=256&width=256"}},
               "")["data"]["url"],
            "social://pictures/s-me");
  EXPECT_EQ(Ok("social.GraphGet", {{"accessToken", lToken}, {"path", "me/friends"}}, "")["data"][0]["name"], "A Pal");
  // A path that climbs with ".." is a bad request and is not resolved to anything.
  EXPECT_EQ(Code("social.GraphGet", {{"accessToken", lToken}, {"path", "me/../../etc"}}), backend::kInvalidRequest);
  Ok("social.Logout", {{"accessToken", lToken}}, "");
  // The same token worked a few lines above, so it is the logout that ends it.
  EXPECT_EQ(Code("social.GraphGet", {{"accessToken", lToken}, {"path", "me"}}), backend::kInvalidFacebookToken);
}

TEST_P(BackendContract, SharedGroupsAreForTheirMembersOnly) {
  const Player lA = DeviceLogin("a"), lB = DeviceLogin("b");
  const std::string lGroup = Ok("CreateSharedGroup", json::object(), lA.ticket)["sharedGroupId"];
  Ok("UpdateSharedGroupData", {{"sharedGroupId", lGroup}, {"data", {{"k", "v"}}}}, lA.ticket);
  // An outsider is told that the group was not found, for reading and for writing alike, rather
  // than that access is denied.
  EXPECT_EQ(Code("GetSharedGroupData", {{"sharedGroupId", lGroup}}, lB.ticket), backend::kSharedGroupNotFound);
  EXPECT_EQ(Code("UpdateSharedGroupData", {{"sharedGroupId", lGroup}, {"data", {{"k", "x"}}}}, lB.ticket),
            backend::kSharedGroupNotFound);
  Ok("AddSharedGroupMembers", {{"sharedGroupId", lGroup}, {"playerIds", {lB.id}}}, lA.ticket);
  const json lData = Ok("GetSharedGroupData", {{"sharedGroupId", lGroup}, {"getMembers", true}}, lB.ticket);
  EXPECT_EQ(lData["data"]["k"]["value"], "v");
  // The creator counts as a member without being added, so one added player makes two.
  EXPECT_EQ(lData["members"].size(), 2u);
  Ok("RemoveSharedGroupMembers", {{"sharedGroupId", lGroup}, {"playerIds", {lB.id}}}, lA.ticket);
  // Removal takes effect with the very next call, on the same ticket that could read the group
  // before.
  EXPECT_EQ(Code("GetSharedGroupData", {{"sharedGroupId", lGroup}}, lB.ticket), backend::kSharedGroupNotFound);
}

TEST_P(BackendContract, TitleDataCatalogueAndClockComeFromContentAndTheAdmin) {
  const Player lP = DeviceLogin("a");
  // The ids and versions asked for come in one answer, keyed by name.
  const json lTitle = Ok("GetTitleData", {{"keys", {"minVersion", "activeEvents", "worstPlayerId", "hotfix"}}}, lP.ticket)["data"];
  EXPECT_EQ(lTitle["minVersion"], "1.0.0");
  // Title data values are texts, so the empty list is the string "[]" and the game has to parse it
  // itself.
  EXPECT_EQ(lTitle["activeEvents"], "[]");
  EXPECT_EQ(lTitle["worstPlayerId"].get<std::string>().size(), 16u);
  // The admin's change must be seen by the next call of the running service, without a restart.
  mAdmin->SetTitleData("activeEvents", "[{\"id\":\"league\"}]");
  EXPECT_EQ(Ok("GetTitleData", {{"keys", {"activeEvents"}}}, lP.ticket)["data"], json({{"activeEvents", "[{\"id\":\"league\"}]"}}));
  const json lCatalog = Ok("GetCatalogItems", json::object(), lP.ticket)["catalog"];
  ASSERT_FALSE(lCatalog.empty());
  // The order of the catalogue is fixed, so its first item can be named here.
  EXPECT_EQ(lCatalog[0]["itemId"], "coins_small");
  EXPECT_EQ(Ok("GetServerTime", json::object(), lP.ticket)["time"], "2026-12-26T12:00:00Z");
  mAdmin->SetClock("2027-03-01T08:15:00Z");
  // The service reads its clock on each call, so moving it shows at once; the first answer was the
  // fixture's fixed start.
  EXPECT_EQ(Ok("GetServerTime", json::object(), lP.ticket)["time"], "2027-03-01T08:15:00Z");
  EXPECT_THROW(mAdmin->SetClock("tomorrow"), backend::AdminError);
}

TEST_P(BackendContract, EventsAndPushRegistrationsAreRecordedAndRemoved) {
  const Player lP = DeviceLogin("a");
  Ok("WritePlayerEvent", {{"eventName", "complete_level"}, {"body", {{"level", 3}}}}, lP.ticket);
  EXPECT_EQ(mAdmin->CountRows("player_events", lP.id), 1);
  Ok("RegisterForAndroidPushNotification",
     {{"deviceToken", "push-token"}, {"confirmationMessage", "Push Notifications registered successfully"},
      {"sendConfirmation", true}},
     lP.ticket);
  EXPECT_EQ(mAdmin->CountRows("push_registrations", lP.id), 1);
  // The one push is the confirmation that sendConfirmation asked for.
  EXPECT_EQ(mAdmin->PushesFor(lP.id).size(), 1u);
  // The token "NO_TOKEN" withdraws the registration: the row count falls from 1 to 0.
  Ok("RegisterForAndroidPushNotification", {{"deviceToken", "NO_TOKEN"}}, lP.ticket);
  EXPECT_EQ(mAdmin->CountRows("push_registrations", lP.id), 0);
}

// A receipt as the store makes it: the purchase text and its signature.
struct Receipt {
  // The signature covers the exact characters of json, so the text must not be parsed and written
  // out again between signing and sending.
  std::string json, signature;
};
// Writes the purchase out once, signs that text and keeps both. Each order id yields a different
// purchase, so tests use a new one unless they want a replay.
Receipt SignedReceipt(const backend::crypto::KeyPair& aKey, const std::string& aOrder, const std::string& aProduct) {
  Receipt lR;
  lR.json = nlohmann::json({{"orderId", aOrder}, {"packageName", "com.joyridge.game"}, {"productId", aProduct},
                            {"purchaseTime", 1798286400000LL}, {"purchaseState", 0}, {"purchaseToken", "tok-" + aOrder}})
                .dump();
  lR.signature = backend::crypto::Sign(aKey.privatePem, lR.json);
  return lR;
}
// Wraps a receipt in the request the game sends. Prices are whole hundredths, and the defaults, 99
// in USD, fit "coins_small"; other products need their own price.
json Validation(const Receipt& aR, const std::string& aCurrency = "USD", int aPrice = 99) {
  return {{"currencyCode", aCurrency}, {"purchasePrice", aPrice}, {"receiptJson", aR.json}, {"signature", aR.signature}};
}

TEST_P(BackendContract, AReceiptIsGrantedOnceAndEveryFaultHasItsCode) {
  const Player lP = DeviceLogin("buyer");
  const auto lKey = backend::crypto::MakeKeyPair();
  const Receipt lGood = SignedReceipt(lKey, "GPA.1", "coins_small");
  // Until the admin has set the store's key, even a good receipt is refused. It is not used up by
  // that, since the same one is granted below.
  EXPECT_EQ(Code("ValidateGooglePlayPurchase", Validation(lGood), lP.ticket), backend::kReceiptNotConfigured);
  mAdmin->SetStorePublicKey(lKey.publicBase64);
  const json lGrant = Ok("ValidateGooglePlayPurchase", Validation(lGood), lP.ticket);
  EXPECT_EQ(lGrant["fulfillments"][0]["itemId"], "coins_small");
  // ASSERT stops at the first wrong answer, which saves up to a thousand equal failure messages.
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(Code("ValidateGooglePlayPurchase", Validation(lGood), lP.ticket), backend::kReceiptAlreadyGranted);
  // Counted after the replays: a thousand refusals must not have added a second item.
  EXPECT_EQ(Ok("GetUserInventory", json::object(), lP.ticket)["inventory"].size(), 1u);

  Receipt lFlipped = SignedReceipt(lKey, "GPA.2", "coins_small");
  // Changes the lowest bit of the middle character after signing, so the text no longer fits its
  // signature.
  lFlipped.json[lFlipped.json.size() / 2] ^= 0x01;
  const auto lOtherKey = backend::crypto::MakeKeyPair();
  const Receipt lForeign = SignedReceipt(lOtherKey, "GPA.3", "coins_small");
  const Receipt lUnknown = SignedReceipt(lKey, "GPA.4", "free_coins");
  // The text is signed with the right key, so it passes the signature check and fails only when it
  // is read as a receipt.
  Receipt lNotJson{"not json", backend::crypto::Sign(lKey.privatePem, "not json")};
  struct Case {
    const char* name;
    json request;
    int code;
  };
  // The fresh order ids keep these cases from being refused as replays. The Base64 case reuses the
  // granted receipt on purpose or not, and still gets the signature code, so the signature is
  // judged before the replay.
  const std::vector<Case> lCases = {
      {"one flipped bit", Validation(lFlipped), backend::kReceiptInvalidSignature},
      {"another key's signature", Validation(lForeign), backend::kReceiptInvalidSignature},
      {"signature not Base64", {{"currencyCode", "USD"}, {"purchasePrice", 99}, {"receiptJson", lGood.json}, {"signature", "%%"}},
       backend::kReceiptInvalidSignature},
      {"not the store's receipt", Validation(lNotJson), backend::kReceiptMalformed},
      {"product not in the catalogue", Validation(lUnknown), backend::kReceiptProductMismatch},
      {"price differs", Validation(SignedReceipt(lKey, "GPA.5", "coins_small"), "USD", 1), backend::kReceiptPriceMismatch},
      {"currency differs", Validation(SignedReceipt(lKey, "GPA.6", "coins_small"), "EUR", 99), backend::kReceiptPriceMismatch},
  };
  for (const Case& lCase : lCases) EXPECT_EQ(Code("ValidateGooglePlayPurchase", lCase.request, lP.ticket), lCase.code) << lCase.name;
  // Still the one item from the start, so none of the faulty receipts was granted.
  EXPECT_EQ(Ok("GetUserInventory", json::object(), lP.ticket)["inventory"].size(), 1u);
}

TEST_P(BackendContract, TwoServicesOnOneDatabaseGrantAReplayedReceiptOnce) {
  const Player lP = DeviceLogin("buyer");
  const auto lKey = backend::crypto::MakeKeyPair();
  mAdmin->SetStorePublicKey(lKey.publicBase64);
  const Receipt lR = SignedReceipt(lKey, "GPA.twice", "coins_medium");
  // A second service on a store of its own, opened on the same database, as two servers would be.
  // A lock inside one service cannot help here; the database has to settle who wins.
  backend::Service lSecond(mDb->Open(), TestOptions());
  // Counted from both threads at once, hence atomic.
  std::atomic<int> lGranted{0};
  auto Replay = [&](backend::Service& aService) {
    // Fifty calls from each side make a hundred in all, of which one may succeed. The service is
    // called directly, because Ok would report each expected refusal as a failure.
    for (int i = 0; i < 50; ++i)
      if (aService.Call("ValidateGooglePlayPurchase", Validation(lR, "USD", 499), lP.ticket).ok) ++lGranted;
  };
  std::thread lOne([&] { Replay(*mService); });
  std::thread lTwo([&] { Replay(lSecond); });
  // Both threads use locals of this test by reference, so they must end before the count is read
  // and the test returns.
  lOne.join();
  lTwo.join();
  EXPECT_EQ(lGranted.load(), 1);
  // The database agrees with the count of answers: one success and one row.
  EXPECT_EQ(mAdmin->CountRows("inventory", lP.id), 1);
}

TEST_P(BackendContract, InventoryKeepsInstanceOrderAndRefusesSpentOrForeignInstances) {
  const Player lA = DeviceLogin("a"), lB = DeviceLogin("b");
  const auto lKey = backend::crypto::MakeKeyPair();
  mAdmin->SetStorePublicKey(lKey.publicBase64);
  // Each product is sent with its own price, 999 and 99, or the price check would refuse it.
  Ok("ValidateGooglePlayPurchase", Validation(SignedReceipt(lKey, "o1", "coins_large"), "USD", 999), lA.ticket);
  Ok("ValidateGooglePlayPurchase", Validation(SignedReceipt(lKey, "o2", "coins_small"), "USD", 99), lA.ticket);
  const json lItems = Ok("GetUserInventory", json::object(), lA.ticket)["inventory"];
  ASSERT_EQ(lItems.size(), 2u);
  // The items come back in the order in which they were granted.
  EXPECT_EQ(lItems[0]["itemId"], "coins_large");
  EXPECT_EQ(lItems[1]["itemId"], "coins_small");
  const std::string lInstance = lItems[0]["itemInstanceId"];
  // Another player's instance is reported as not found, and the owner can still use it in the next
  // line.
  EXPECT_EQ(Code("ConsumeInventoryItem", {{"itemInstanceId", lInstance}, {"consumeCount", 1}}, lB.ticket), backend::kItemNotFound);
  EXPECT_EQ(Ok("ConsumeInventoryItem", {{"itemInstanceId", lInstance}, {"consumeCount", 1}}, lA.ticket)["remainingUses"], 0);
  // A spent instance is told apart from an unknown one: its owner gets "no remaining uses", not
  // "not found".
  EXPECT_EQ(Code("ConsumeInventoryItem", {{"itemInstanceId", lInstance}, {"consumeCount", 1}}, lA.ticket),
            backend::kNoRemainingUses);
  // The spent instance is no longer listed, which leaves the small pack.
  EXPECT_EQ(Ok("GetUserInventory", json::object(), lA.ticket)["inventory"].size(), 1u);
}

// Bad requests: an error answer, and nothing changed.
TEST_P(BackendContract, BadRequestsAnswerAnErrorAndChangeNothing) {
  const Player lP = DeviceLogin("a");
  Ok("SetUserData", {{"data", {{"Save", "kept"}}}}, lP.ticket);
  // The body is text and not a JSON value, since several cases could not be built as valid JSON at
  // all.
  struct Case {
    const char* op;
    std::string body;
    int code;
  };
  // Several bodies hold a good change to Save next to the fault, such as a number for Level or an
  // unknown permission. If the service wrote key by key before checking the rest, "kept" would be
  // overwritten. The others cover a cut-off text, wrong types, a number beyond 32 bits, a body one
  // byte over the limit, null characters in keys and values, and 48000 nested arrays.
  const std::vector<Case> lCases = {
      {"SetUserData", "{\"data\":{\"Save\":", backend::kInvalidRequest},
      {"SetUserData", "[1,2]", backend::kInvalidRequest},
      {"SetUserData", "{\"data\":\"Save\"}", backend::kInvalidRequest},
      {"SetUserData", "{\"data\":{\"Save\":\"changed\",\"Level\":5}}", backend::kInvalidRequest},
      {"SetUserData", "{\"data\":{\"Save\":\"changed\"},\"permission\":\"Everyone\"}", backend::kInvalidRequest},
      {"SetUserDataAndDropTables", "{}", backend::kUnknownOperation},
      {"UpdatePlayerStatistics", "{\"statistics\":[{\"statisticName\":\"S\",\"value\":\"9\"}]}", backend::kInvalidRequest},
      {"UpdatePlayerStatistics", "{\"statistics\":[{\"statisticName\":\"S\",\"value\":99999999999}]}", backend::kInvalidRequest},
      {"SetUserData", std::string(backend::kMaxRequestBytes + 1, ' '), backend::kRequestTooLarge},
      {"SetUserData", "{\"data\":{\"Sa\\u0000ve\":\"changed\"}}", backend::kInvalidRequest},
      {"SetUserData", "{\"data\":{\"Save\":\"chan\\u0000ged\"}}", backend::kInvalidRequest},
      {"GetUserData", "{\"keys\":[\"Save\\u0000\"]}", backend::kInvalidRequest},
      {"SetUserData", "{\"data\":{\"Save\":\"changed\"},\"x\":" + std::string(48000, '[') + std::string(48000, ']') + "}",
       backend::kInvalidRequest},
  };
  for (const Case& lCase : lCases) {
    // CallText takes the raw body, so parsing and the size limit are tested along with the
    // operation.
    const backend::Answer lA = mService->CallText(lCase.op, lCase.body, lP.ticket);
    // The first 80 characters are enough to tell the case; some bodies are far too long for a
    // message.
    EXPECT_FALSE(lA.ok) << lCase.body.substr(0, 80);
    EXPECT_EQ(lA.error.code, lCase.code) << lCase.body.substr(0, 80);
  }
  // Checked once after all cases: the save is unchanged and no statistic was written.
  EXPECT_EQ(Ok("GetUserData", {{"keys", {"Save"}}}, lP.ticket)["data"]["Save"]["value"], "kept");
  EXPECT_EQ(mAdmin->CountRows("statistics", lP.id), 0);
}

TEST_P(BackendContract, ReopeningTheStoreKeepsItsSchemaAndSeedsOnce) {
  const Player lP = DeviceLogin("a");
  const std::string lWorst = Ok("GetTitleData", {{"keys", {"worstPlayerId"}}}, lP.ticket)["data"]["worstPlayerId"];
  // Starts a second service on a database that is already set up and seeded, while the first one
  // is still running.
  backend::Service lAgain(mDb->Open(), TestOptions());
  EXPECT_EQ(lAgain.GetStore().SchemaVersion(), backend::Store::LatestSchemaVersion());
  // The ticket came from the first service, so sessions live in the database and not in a
  // service's memory. The equal id shows that the worst player was not made anew.
  EXPECT_EQ(lAgain.Call("GetTitleData", {{"keys", {"worstPlayerId"}}}, lP.ticket).result["data"]["worstPlayerId"], lWorst);
  // Seeding twice would give 22 rows or fail on duplicates; the content has 11 items.
  EXPECT_EQ(mAdmin->CountRows("catalog_items"), 11);
}

// Runs every BackendContract test once for each kind that StoreKinds returns, and puts the kind
// into the test's name so a report shows which store failed.
INSTANTIATE_TEST_SUITE_P(Stores, BackendContract, ::testing::ValuesIn(StoreKinds()),
                         [](const ::testing::TestParamInfo<std::string>& aInfo) { return aInfo.param; });

// Without a PostgreSQL address the PostgreSQL run is one skipped test that says why.
TEST(BackendContractPostgres, RunsWhenAnAddressIsSet) {
  if (PostgresAddress().empty())
    GTEST_SKIP() << "PostgreSQL contract tests skipped: set " << kPostgresVariable << " to a server's address";
  SUCCEED();
}

TEST(BackendContractStore, AnAddressOfAnUnknownKindIsOneClearError) {
  try {
    // The kind is recognised by the start of the address, so this fails without any server being
    // contacted. FAIL covers the case that nothing is thrown.
    backend::Store::Open("mysql://somewhere");
    FAIL();
  } catch (const backend::DatabaseError& lError) {
    EXPECT_STREQ(lError.what(), "the database address must start with \"sqlite:\" or \"postgresql://\"");
  }
}

}  // namespace

namespace {
// A broken seed file is one error naming the file and the entry; nothing is seeded from it.
TEST(BackendSeedContent, ABrokenFileIsOneErrorNamingTheFileAndTheEntry) {
  struct Case {
    const char* file;
    const char* text;
    const char* says;
  };
  // Each entry gives the file, its broken text and a part of the expected message. The index
  // counts from zero, so "items[0]" is the first item. A price written as "99" is refused because
  // it must be a number.
  const std::vector<Case> lCases = {
      {"Catalog.json", "{\"items\":[{\"itemId\":\"a\",\"displayName\":\"A\",\"currency\":\"USD\",\"priceHundredths\":\"99\"}]}",
       "Catalog.json: items[0] needs"},
      {"Catalog.json", "{\"items\":[{\"itemId\":\"\",\"displayName\":\"A\",\"currency\":\"USD\",\"priceHundredths\":9}]}",
       "Catalog.json: items[0] has an empty id"},
      {"Catalog.json", "{\"items\":", "Catalog.json is not JSON"},
      {"TitleData.json", "{\"minVersion\":1}", "TitleData.json: the value of \"minVersion\" must be a text"},
      {"Backend.json", "{\"leaderboards\":[{\"statisticName\":\"L\",\"resetInterval\":\"Fortnight\"}]}",
       "Backend.json: leaderboards[0] needs"},
  };
  for (const Case& lCase : lCases) {
    // A new directory for each case, so one broken file cannot spoil the next case.
    const std::filesystem::path lDir =
        std::filesystem::temp_directory_path() / ("joyridge-seed-" + backend::crypto::RandomHex(6));
    std::filesystem::create_directories(lDir / "Backend");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(lDir / "Backend" / lCase.file) << lCase.text;
    try {
      backend::ReadSeedContent(lDir);
      // Reached only when the broken file was accepted. It records the failure without leaving the
      // test, so the directory is still removed and the other cases still run.
      ADD_FAILURE() << lCase.text;
    } catch (const backend::DatabaseError& lError) {
      EXPECT_NE(std::string(lError.what()).find(lCase.says), std::string::npos) << lError.what();
      // The message must fit on one line.
      EXPECT_EQ(std::string(lError.what()).find('\n'), std::string::npos);
    }
    std::filesystem::remove_all(lDir);
  }
}

TEST(BackendSeedContent, TheShippedFilesRead) {
  const backend::SeedContent lSeed = backend::ReadSeedContent(JOYRIDGE_SOURCE_CONTENT);
  // The same title id appears inside the tags that the leaderboard returns.
  EXPECT_EQ(lSeed.titleId, "JR001");
  // This count must match the one expected of the catalogue table after seeding; a new product
  // changes both.
  EXPECT_EQ(lSeed.items.size(), 11u);
  // The league test depends on this entry: a weekly reset is what moves its board to version 1.
  EXPECT_EQ(lSeed.leaderboards.front(), std::make_pair(std::string("League_rank_0"), std::string("Week")));
  EXPECT_EQ(lSeed.titleData.size(), 3u);
}
}  // namespace
