// The friends menu on the embedded backend: Ann (this game) has the friends Bea and Cal; the menu's
// rows, its incoming requests aged by the server clock, a claim at full lives, the send chain answering
// an ask, one chain at a time; the app-request answers' table; another player's level; the picture
// downloader's bounds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "app/playerdata/ItemManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "backend/Crypto.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/UIGraphic.h"
#include "online/Friend.h"
#include "online/FriendListEntry.h"
#include "online/FriendListScenes.h"
#include "online/FriendSaveData.h"
#include "online/FriendsListMenuController.h"
#include "story/TaskToastManager.h"
#include "app/playerdata/DeviceId.h"
#include "engine/UIGraphic.h"
#include "services/FacebookSdk.h"
#include "services/WebTextureDownloader.h"

namespace {

using nlohmann::json;
using Kind = FriendSaveData::AppRequestType;

// Leaves each test with Ann logged in and linked, her two friends seeded on the social side and as
// players of the game, and her local save loaded with three lives. The menu itself is not open
// yet, so a test can still change levels, requests or lives before it calls OpenMenu.
class FriendsMenu : public OnlineFixture {
 protected:
  void SetUp() override {
    BackendClientOptions lOptions;
    lOptions.development = true;  // scripted failures
    // Configured before the base fixture sets up, so the client has the development options from
    // its first call. ScriptError depends on them.
    BackendClient::Configure(lOptions);
    OnlineFixture::SetUp();
    // The SDK's login state outlives a test, so it is reset here and again in TearDown.
    FacebookSdk::ResetForTests();
    FriendListScenes::Register();
    ASSERT_TRUE(LogIn());
    Admin().SeedSocialAccount("ann-social", "Ann", "secret-ann");
    Admin().SeedSocialAccount("bea-social", "Bea", "secret-bea");
    Admin().SeedSocialAccount("cal-social", "Cal", "secret-cal");
    // Ann's friendships are made in the order Bea, Cal, and the rows come out in that order too.
    // OpenMenu and the scripted failure rely on it.
    Admin().MakeSocialFriends("ann-social", "bea-social");
    Admin().MakeSocialFriends("ann-social", "cal-social");
    // Returns the id of the game account tied to the social one; the SQL below uses it as
    // player_id. The menu's rows go by the social id instead.
    mBea = Admin().SeedAccount("", "Bea", "bea-social");
    mCal = Admin().SeedAccount("", "Cal", "cal-social");
    // Ann's social login and link, as the login screen's connect leaves them.
    const std::string lToken = Call("social.Login", {{"userId", "ann-social"}, {"password", "secret-ann"}})["accessToken"];
    // Token and user id go straight into the stored settings, which stands in for pressing the
    // connect button.
    StoredSettings::SetString(FacebookSdk::kTokenSetting, lToken);
    StoredSettings::SetString(FacebookSdk::kUserSetting, "ann-social");
    bool lLinked = false;
    Manager().LinkFacebookAccount(lToken, false, [&](const json&) { lLinked = true; });
    ASSERT_TRUE(StepUntil(10, [&] { return lLinked; }));
    // A static flag, which TearDown clears; otherwise the next test would start out as linked.
    PlayFabManager::LinkedAccounts().facebook = true;
    auto lConfig = PlayerConfig::Load();
    ASSERT_TRUE(lConfig);
    GameObject& lObject = GameObject::Create("PlayerData");
    lObject.AddComponent<ItemManager>(lConfig->lifeCapItems, lConfig->miscCatalogue);
    lObject.AddComponent<PersistentGameData>(*lConfig).LoadLocalSave();
    // Below the maximum, so a tap on a waiting life claims it. The test for full lives raises the
    // value itself.
    Data().GetLives().SetValue(3);
  }
  void TearDown() override {
    PlayFabManager::LinkedAccounts() = {};
    FacebookSdk::ResetForTests();
    OnlineFixture::TearDown();
    // Undone after the base fixture, the reverse of the order in SetUp.
    BackendClient::ResetConfiguration();
  }
  // Valid only once a PersistentGameData component exists; SetUp adds one, and the connect test
  // adds its own after the restart.
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  // One backend call answered; its result (empty on an error).
  json Call(const std::string& aOperation, const json& aRequest) {
    // The answer arrives through the callback while frames run, so the call is made to look
    // synchronous by stepping until lDone is set.
    json lResult;
    bool lDone = false;
    BackendClient::Current().Call(aOperation, aRequest, [&](const BackendAnswer& aAnswer) {
      lResult = aAnswer.ok ? aAnswer.result : json::object();
      lDone = true;
    });
    EXPECT_TRUE(StepUntil(5, [&] { return lDone; })) << aOperation;
    return lResult;
  }
  // The menu, opened, with its rows built.
  FriendsListMenuController& OpenMenu() {
    GameObject* lTemplate = Resources::LoadTemplate("Menus/FriendList");
    EXPECT_NE(lTemplate, nullptr);
    FriendsListMenuController& lMenu = *GameObject::Instantiate(*lTemplate).GetComponent<FriendsListMenuController>();
    // Cal's row is the last one built, so once it exists and has its picture the rows before it
    // are there too. A menu without Cal would wait here in vain.
    EXPECT_TRUE(StepUntil(60, [&] { return lMenu.Entry("cal-social") && lMenu.Entry("cal-social")->friendRecord->ProfilePic(); }));
    Step(3);  // the incoming requests
    return lMenu;
  }
  // A request as the graph lists it.
  static json Request(const std::string& aId, const std::string& aFrom, const std::string& aData, DateTime aCreated,
                      const std::string& aTo = "ann-social") {
    // The receiver is Ann unless a test says otherwise. The data text tells the two kinds apart:
    // SEND_LIFE offers a life, ASK_FRIEND asks for one.
    return {{"id", aId}, {"from", {{"id", aFrom}, {"name", aFrom}}}, {"to", {{"id", aTo}, {"name", aTo}}},
            {"data", aData}, {"created_time", aCreated.ToIsoString()}};
  }
  // Fills the raw text as well as the dictionary, because Success turns down an answer whose raw
  // text is empty.
  static FacebookSdk::Result Requests(const json& aData) {
    FacebookSdk::Result lResult;
    lResult.resultDictionary = {{"data", aData}};
    lResult.rawResult = lResult.resultDictionary.dump();
    return lResult;
  }
  std::string mBea, mCal;
};

TEST_F(FriendsMenu, RowsShowEachFriendsLevelAndPictureInTheBackendsOrder) {
  // The backend's levels: Bea "4", Cal none.
  Rows("INSERT INTO user_data (player_id, data_key, value, permission, last_updated) VALUES ('" + mBea +
       "', 'Level', '4', 'Public', '2026-12-26T12:00:00Z')");
  // Opened after the insert, since the levels are queried while the rows are being built.
  FriendsListMenuController& lMenu = OpenMenu();
  EXPECT_EQ(lMenu.FacebookName(), "Ann");
  const auto& lFriends = lMenu.GetFriendList()->Friends();
  ASSERT_EQ(lFriends.size(), 2u);
  EXPECT_EQ(lFriends[0]->Name(), "Bea");
  EXPECT_EQ(lFriends[0]->Level(), 5) << "the level record + 1";
  EXPECT_EQ(lFriends[1]->Level(), 1) << "no record shows level 1";
  ASSERT_TRUE(lFriends[0]->ProfilePic());
  EXPECT_EQ(lFriends[0]->ProfilePic()->address, "social://pictures/bea-social");
  // 64 by 64 pixels with three bytes each, 12288 in all.
  EXPECT_EQ(lFriends[0]->ProfilePic()->pixels.size(), 64u * 64u * 3u);
  // Row objects are numbered from 1, so the first friend in the list is Friend1.
  EXPECT_EQ(lMenu.Entry("bea-social")->GetGameObject().GetName(), "Friend1");
}

// Mend: one friend's failed level query leaves that friend at level 1 and the others still get rows.
TEST_F(FriendsMenu, AFailedLevelQueryForOneFriendDoesNotStopTheRows) {
  // Both friends get a record, so Bea's level 1 below can only come from the failed query: her "4"
  // would have shown 5.
  for (const auto& [lPlayer, lLevel] : {std::pair{mBea, "4"}, std::pair{mCal, "6"}})
    Rows("INSERT INTO user_data (player_id, data_key, value, permission, last_updated) VALUES ('" + lPlayer +
         "', 'Level', '" + lLevel + "', 'Public', '2026-12-26T12:00:00Z')");
  // Set before the menu opens, so that the error meets the first level query and the second one is
  // answered normally.
  BackendClient::Current().ScriptError("GetUserData", 1123);  // Bea's, the first
  FriendsListMenuController& lMenu = OpenMenu();
  ASSERT_NE(lMenu.Entry("bea-social"), nullptr);
  ASSERT_NE(lMenu.Entry("cal-social"), nullptr);
  EXPECT_EQ(lMenu.Entry("bea-social")->friendRecord->Level(), 1);
  EXPECT_EQ(lMenu.Entry("cal-social")->friendRecord->Level(), 7) << "the chain went on";
}

TEST_F(FriendsMenu, IncomingRequestsADayOldAreDeletedAndOnlyFriendsRequestsToThisPlayerCount) {
  // A life Bea sent two days ago is deleted when the menu opens.
  const std::string lBeaToken = Call("social.Login", {{"userId", "bea-social"}, {"password", "secret-bea"}})["accessToken"];
  // The clock goes back only while the request is made, which gives it a creation time two days
  // before the menu opens.
  World().Clock().Set(TestWorld::kStartTime.AddDays(-2));
  Call("social.AppRequest", {{"accessToken", lBeaToken}, {"message", "a life"}, {"to", {"ann-social"}}, {"data", "SEND_LIFE"},
                             {"title", "Lives"}});
  World().Clock().Set(TestWorld::kStartTime);
  // Shows that the request was really stored; without this the empty table further down would
  // prove nothing.
  ASSERT_EQ(Rows("SELECT request_id FROM social_requests").size(), 1u);
  FriendsListMenuController& lMenu = OpenMenu();
  // Gives the delete, which runs as a backend call, the frames to be carried out.
  Step(2);
  EXPECT_TRUE(Rows("SELECT request_id FROM social_requests").empty());
  EXPECT_FALSE(FriendListEntry::Shows(lMenu.Entry("bea-social")->receiveLifeImage));

  const DateTime lNow = PlayFabManager::ServerTime();
  // Hands the menu an answer built by hand, so the six requests never exist in the backend and
  // their ages can be set to the second.
  lMenu.GetGameRequestsResult(Requests(json::array({
      Request("old", "bea-social", "SEND_LIFE", lNow.AddDays(-1)),              // a day old: deleted
      Request("young", "bea-social", "SEND_LIFE", lNow.AddDays(-1).AddSeconds(1)),  // a second younger: kept
      Request("second", "bea-social", "SEND_LIFE", lNow),                          // one badge per friend
      Request("ask", "cal-social", "ASK_FRIEND", lNow),
      Request("stranger", "dan-social", "SEND_LIFE", lNow),                        // no friend of the list
      Request("elsewhere", "cal-social", "SEND_LIFE", lNow, "bea-social"),         // not to this player
  })));
  FriendListEntry& lBea = *lMenu.Entry("bea-social");
  FriendListEntry& lCal = *lMenu.Entry("cal-social");
  EXPECT_TRUE(FriendListEntry::Shows(lBea.receiveLifeImage));
  // "old" is out at exactly one day, "young" is the first that counts, and "second" does not
  // replace it.
  EXPECT_EQ(lBea.friendRecord->GetLifeId(), "young");
  // The only life from Cal in the list is addressed to Bea, so no life badge appears here.
  EXPECT_FALSE(FriendListEntry::Shows(lCal.receiveLifeImage));
  // An ask has a badge and an id of its own, separate from those of a received life.
  EXPECT_TRUE(FriendListEntry::Shows(lCal.askedLifeImage));
  EXPECT_EQ(lCal.friendRecord->AskLifeId(), "ask");
}

TEST_F(FriendsMenu, AtFullLivesATapSelectsAndAClaimIsRecordedBeforeItsLife) {
  const std::string lBeaToken = Call("social.Login", {{"userId", "bea-social"}, {"password", "secret-bea"}})["accessToken"];
  Call("social.AppRequest", {{"accessToken", lBeaToken}, {"message", "a life"}, {"to", {"ann-social"}}, {"data", "SEND_LIFE"},
                             {"title", "Lives"}});
  // Raised before the menu opens; the request is already waiting in the backend by then.
  Data().GetLives().SetValue(Data().GetLives().Max());
  FriendsListMenuController& lMenu = OpenMenu();
  FriendListEntry& lBea = *lMenu.Entry("bea-social");
  ASSERT_TRUE(FriendListEntry::Shows(lBea.receiveLifeImage));
  // With no room for a life the tap falls back to selecting the row, and the waiting life stays
  // for later. The second press takes the selection away again.
  ASSERT_TRUE(lBea.button.Get()->Press());
  EXPECT_EQ(lBea.bannerImage.Get()->GetSprite(), FriendListEntry::kSelectedBannerSprite) << "full lives: the tap selects";
  EXPECT_TRUE(lMenu.askFriendsButton.Get()->IsInteractable());
  EXPECT_TRUE(FriendListEntry::Shows(lBea.receiveLifeImage));
  ASSERT_TRUE(lBea.button.Get()->Press());
  EXPECT_EQ(lBea.bannerImage.Get()->GetSprite(), FriendListEntry::kBannerSprite);

  // One value changes what the same button does: at 3 lives the next press claims instead of
  // selecting.
  Data().GetLives().SetValue(3);
  // Read before the press, because the claim empties the friend's GetLifeId at once.
  const std::string lRequest = lBea.friendRecord->GetLifeId();
  ASSERT_TRUE(lBea.button.Get()->Press());
  // Recorded at once, the life only once the delete answered.
  EXPECT_NE(Data().RequestData()->GetRequest(lRequest, Kind::LIVES_CLAIMED), nullptr);
  EXPECT_FALSE(FriendListEntry::Shows(lBea.receiveLifeImage));
  EXPECT_EQ(lBea.friendRecord->GetLifeId(), "");
  // Still 3 right after the press: the record and the badge change immediately, the life count
  // waits for the backend.
  EXPECT_EQ(Data().GetLives().Value(), 3);
  Step(2);
  EXPECT_EQ(Data().GetLives().Value(), 4);
  // The claimed request is deleted on the backend, so it cannot be listed again when the menu next
  // opens.
  EXPECT_TRUE(Rows("SELECT request_id FROM social_requests").empty());
}

TEST_F(FriendsMenu, TheSendChainAnswersAnOpenAskAndRunsAloneWhileItWaits) {
  const std::string lBeaToken = Call("social.Login", {{"userId", "bea-social"}, {"password", "secret-bea"}})["accessToken"];
  Call("social.AppRequest", {{"accessToken", lBeaToken}, {"message", "a life?"}, {"to", {"ann-social"}}, {"data", "ASK_FRIEND"},
                             {"title", "Lives"}});
  FriendsListMenuController& lMenu = OpenMenu();
  FriendListEntry& lBea = *lMenu.Entry("bea-social");
  ASSERT_TRUE(FriendListEntry::Shows(lBea.askedLifeImage));
  ASSERT_TRUE(lBea.button.Get()->Press());  // 3 lives, no life waits: selects
  // Starts the chain for the selected row; the button can be pressed only because a friend is
  // selected and has no send record yet.
  ASSERT_TRUE(lMenu.sendButton.Get()->Press());
  EXPECT_TRUE(lMenu.ChainRunning());
  EXPECT_FALSE(lMenu.sendButton.Get()->IsInteractable()) << "one chain at a time";
  EXPECT_FALSE(lMenu.askFriendsButton.Get()->IsInteractable());
  // The chain needs answers from the backend, so it takes frames; the row's final state can be
  // checked only after it has ended.
  ASSERT_TRUE(StepUntil(10, [&] { return !lMenu.ChainRunning(); }));
  EXPECT_TRUE(FriendListEntry::Shows(lBea.sendLifeImage));
  EXPECT_FALSE(FriendListEntry::Shows(lBea.askedLifeImage)) << "the ask it answered is gone";
  EXPECT_EQ(lBea.friendRecord->AskLifeId(), "");
  // Sent lives are recorded under the friend's id, whereas a claim is recorded under the request's
  // id.
  EXPECT_NE(Data().RequestData()->GetRequest("bea-social", Kind::LIVES_SENT), nullptr);
  EXPECT_EQ(lBea.bannerImage.Get()->GetSprite(), FriendListEntry::kBannerSprite) << "the chain deselects its rows";
  Step(2);
  // A single row is left: Bea's ask was deleted and Ann's life to her was added, in the opposite
  // direction.
  EXPECT_EQ(Rows("SELECT from_id, to_id, data FROM social_requests"),
            (std::vector<std::vector<std::string>>{{"ann-social", "bea-social", "SEND_LIFE"}}));
  // Bea's player account was sent exactly one push for the life.
  EXPECT_EQ(Admin().PushesFor(mBea).size(), 1u);
  // The send record makes the send button unusable for Bea until the next day.
  ASSERT_TRUE(lBea.button.Get()->Press());
  // Selecting Bea again is still possible, but only asking is left: the send record blocks the one
  // button and not the other.
  EXPECT_FALSE(lMenu.sendButton.Get()->IsInteractable());
  EXPECT_TRUE(lMenu.askFriendsButton.Get()->IsInteractable());
}

// A player without a social link sees the connect panel; connecting links the account, builds the
// rows and primes the park's one-time reward toast for the link.
TEST_F(FriendsMenu, TheConnectPanelLinksBuildsTheRowsAndPrimesTheLinkReward) {
  // Dan plays on this device; his social account is new to the backend.
  std::filesystem::remove(World().DataDir() / DeviceId::kFileName);
  // The objects made in SetUp are not used past this point; manager, login and player data are set
  // up again below, now for Dan.
  World().Restart();
  // SetUp stored Ann's social login and link. Both have to go, or the menu would not start from
  // its connect panel.
  FacebookSdk::LogOut();
  PlayFabManager::LinkedAccounts() = {};
  Admin().SeedSocialAccount("dan-social", "Dan", "secret-dan");
  Admin().MakeSocialFriends("dan-social", "bea-social");
  // These settings supply the account and password for the connect button, so no login dialog is
  // needed.
  StoredSettings::SetString(FacebookSdk::kDevUserSetting, "dan-social");
  StoredSettings::SetString(FacebookSdk::kDevPasswordSetting, "secret-dan");
  Manager();
  ASSERT_TRUE(LogIn());
  auto lConfig = PlayerConfig::Load();
  GameObject& lObject = GameObject::Create("PlayerData");
  lObject.AddComponent<ItemManager>(lConfig->lifeCapItems, lConfig->miscCatalogue);
  lObject.AddComponent<PersistentGameData>(*lConfig).LoadLocalSave();
  // Has to exist before the link is made, since the reward is paid through it.
  GameObject::Create("TaskToasts").AddComponent<TaskToastManager>();
  // Taken before connecting, so the check below measures the reward alone and not the coins the
  // save starts with.
  const int lCoins = Data().Coins().Value();

  GameObject* lTemplate = Resources::LoadTemplate("Menus/FriendList");
  ASSERT_NE(lTemplate, nullptr);
  // OpenMenu does not fit here: it waits for Cal, who is not Dan's friend, and no rows exist
  // before the connection.
  FriendsListMenuController& lMenu = *GameObject::Instantiate(*lTemplate).GetComponent<FriendsListMenuController>();
  Step();
  GameObject* lPanel = lMenu.connectToFacebookContent.Get();
  ASSERT_TRUE(lPanel && lPanel->ActiveInHierarchy());
  ASSERT_TRUE(Button::Find("ConnectFacebook")->Press());
  // Bea's row stands for the whole path: social login, link to the game account, friend list, then
  // the rows.
  ASSERT_TRUE(StepUntil(60, [&] { return lMenu.Entry("bea-social") != nullptr; }));
  EXPECT_FALSE(lPanel->ActiveSelf());
  Step(3);
  EXPECT_EQ(Data().Coins().Value(), lCoins + TaskToastManager::kBonusCoins) << "the link's reward toast";
  // The flag in the player data marks the reward as given, which is what keeps it to one time.
  EXPECT_TRUE(Data().FacebookLinkBonus());
}

TEST(FriendsListSuccess, EachKindOfAnswerLogsItsLinesAndOnlyAFilledAnswerPasses) {
  struct Case {
    const char* name;
    std::optional<FacebookSdk::Result> result;
    bool passes;
    std::vector<std::string> lines;
  };
  // lEmpty stays as constructed, with no error, no cancel and no raw text; that alone makes it the
  // empty case.
  FacebookSdk::Result lError, lCancelled, lEmpty, lFilled;
  lError.error = "NotFriends: app requests go only to friends";
  lCancelled.cancelled = true;
  lCancelled.rawResult = "{\"cancelled\":true}";
  lFilled.rawResult = "{\"request\":\"r1\"}";
  const std::vector<Case> kCases{
      {"none", std::nullopt, false, {"Null Response"}},
      {"error", lError, false,
       {"Error - Check log for details.", "Error Response:\nNotFriends: app requests go only to friends"}},
      {"cancelled", lCancelled, false, {"Cancelled - Check log for details", "Cancelled Response:\n{\"cancelled\":true}"}},
      {"empty", lEmpty, false, {"Empty Response\n"}},
      {"filled", lFilled, true, {"Success - Check log for details", "Success Response:\n{\"request\":\"r1\"}"}},
  };
  // These plain tests have no fixture, so the world is created by hand.
  TestWorld lWorld;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the lines compared are those of this one answer.
    LogCapture lLog;
    // A missing answer is passed as a null pointer, which Success has to accept.
    EXPECT_EQ(FriendsListMenuController::Success(c.result ? &*c.result : nullptr), c.passes);
    EXPECT_EQ(lLog.Texts(LogLevel::Info), c.lines);
  }
}

// Mend: another player's "Level" that is not a whole number shows 1, as an absent one does.
TEST(FriendLevel, ALevelRecordThatIsNoWholeNumberShowsOne) {
  struct Case {
    json value;
    int shown;
  };
  // The record counts completed levels as text and the next one is shown: "4" gives 5 and "0"
  // gives 1. A JSON number 4 is not text and gives 1. The largest usable value is "2147483646",
  // which shows 2147483647; one more would overflow when 1 is added, so it falls back to 1.
  const std::vector<Case> kCases{{"4", 5},       {"0", 1},   {"", 1},       {"abc", 1}, {"4.5", 1},
                                 {"-3", 1},      {" 4", 1},  {"4 ", 1},     {4, 1},     {nullptr, 1},
                                 {"2147483647", 1}, {"2147483646", 2147483647}, {"99999999999", 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(Friend::LevelFromRecord(&c.value), c.shown);
  }
  // No record at all is passed as a null pointer.
  EXPECT_EQ(Friend::LevelFromRecord(nullptr), 1);
}

TEST(WebTextures, OnlyTheBackendsOwnPictureAddressesAreFetchedAndAnswersAreBounded) {
  // The picture name may hold letters, digits, dots, underscores and hyphens.
  for (const char* lAddress : {"social://pictures/bea-social", "social://pictures/a.b_c-1"}) EXPECT_TRUE(WebTextureDownloader::IsFetchable(lAddress)) << lAddress;
  // Refused are other schemes, a missing name, and names with a slash, a question mark or a space.
  // The scheme is compared with its case, so capitals fail too.
  for (const char* lAddress : {"http://example.com/x.png", "social://pictures/", "social://pictures/../x", "social://pictures/a?b",
                               "social://pictures/a b", "file:///etc/passwd", "SOCIAL://pictures/a"})
    EXPECT_FALSE(WebTextureDownloader::IsFetchable(lAddress)) << lAddress;

  // The byte count is given apart from the size, so a case can make the pixels disagree with width
  // and height.
  auto Answer = [](int aWidth, int aHeight, size_t aBytes) {
    return json{{"url", "social://pictures/a"}, {"width", aWidth}, {"height", aHeight}, {"format", "rgb"},
                {"pixels", backend::crypto::Base64Encode(std::string(aBytes, 'x'))}};
  };
  std::string lError;
  // Four by two pixels at three bytes each are exactly 24 bytes; the first refused case below has
  // 23.
  EXPECT_TRUE(WebTextureDownloader::FromAnswer(Answer(4, 2, 24), &lError)) << lError;
  struct Case {
    json answer;
    const char* why;
  };
  json lNotBase64 = Answer(1, 1, 3);
  // Four characters is a proper Base64 length, but @ is not in its alphabet, so the characters are
  // what fails.
  lNotBase64["pixels"] = "@@@@";
  json lGif = Answer(1, 1, 3);
  lGif["format"] = "gif";
  // The 513 by 1 picture carries its full 1539 bytes, so only the length of its side can refuse
  // it.
  const std::vector<Case> kRefused{{Answer(4, 2, 23), "too few bytes"},
                                   {Answer(513, 1, 513 * 3), "a side too long"},
                                   {Answer(300, 300, 0), "more bytes than allowed"},
                                   {Answer(0, 5, 0), "no width"},
                                   {lNotBase64, "not Base64"},
                                   {lGif, "another format"},
                                   {json::array(), "not an object"}};
  for (const Case& c : kRefused) {
    SCOPED_TRACE(c.why);
    // Cleared for each case, so that a reason left by the one before cannot satisfy the check.
    lError.clear();
    EXPECT_FALSE(WebTextureDownloader::FromAnswer(c.answer, &lError));
    EXPECT_FALSE(lError.empty());
  }
}

TEST(WebTextures, ARefusedAddressAnswersOnALaterFrameWithoutARequest) {
  TestWorld lWorld;
  // Both start values differ from the expected result, so the checks at the end hold only if the
  // callback ran.
  std::string lError = "none yet";
  bool lPicture = true;
  WebTextureDownloader::Download("http://example.com/x.png", [&](std::shared_ptr<const WebTexture> aTexture, const std::string& aError) {
    lPicture = aTexture != nullptr;
    lError = aError;
  });
  // Download has returned but the callback has not run: a refusal is also delivered later, so
  // callers see the same order as with a real download.
  EXPECT_EQ(lError, "none yet");
  lWorld.Step();
  // A refusal hands over a null texture together with the reason.
  EXPECT_FALSE(lPicture);
  EXPECT_EQ(lError, "the address is not one of the backend's pictures");
}

}  // namespace
