/*
 * Holds the save record to its text format and pins what loading one does to the live game data.
 * The tests take a record with Snapshot(), edit its fields or its JSON and apply it with Read(),
 * or go the whole way through SaveData, Restart and LoadLocalSave. The round-trip cases come from
 * one table, Members(), whose rows know how to change a live member and how to read it back. The
 * fixture's clock is moved by hand, so the lives timer can be checked against exact elapsed times.
 * JSON that is malformed, too deep or out of range must be refused as a whole.
 */
#include <cfloat>
#include <cmath>
#include <set>

#include "app/playerdata/PurchaseGrants.h"
#include "engine/Files.h"
#include "tests/app/PlayerDataFixture.h"
#include "support/CaseName.h"
#include "story/StoryProgressData.h"
#include "support/DeepJson.h"
#include "app/playerdata/DailyLoginData.h"
#include "online/LocalPushData.h"
#include "park/totems/TotemObjectData.h"
#include "story/TaskObjectData.h"

namespace {

using SaveFile = PersistentGameData::SaveFile;

// The position in this array is the position in the written text. A new key has to go in at its
// written place, raise the count of 60 below, and get a row in Members() or an entry in the
// not-applied list of the coverage test.
const char* const kKeysInOrder[] = {
    "deviceId", "versionId", "saveTime", "level", "coins", "bank", "tickets", "lives", "livesCapModifier",
    "livesResetTime", "livesInfiniteTime", "boostBalloon", "boostBarrel", "boostFirework", "boostJackhammer",
    "boostRainbow", "boostEliteEagle", "boostEliteFreefall", "boostEliteBroom", "playerName", "parkName", "petName",
    "samPosition", "samWorldPosition", "testOfStrengthTimestamp", "bonusTestOfStrengthAvailable", "lifeAdTimestamp",
    "videoAdResetTimestamp", "dailyAdViews", "secondsPlayed", "storyProgressJson", "taskObjectDataJson",
    "eventDataJson", "pushDataJson", "requestDataJson", "lastTutorialCompleted", "tutorialParkTestOfStrength",
    "tutorialParkVideosForCoins", "tutorialEventStPatsIntro", "tutorialShownBoosterBank", "tutorialShownCoinCollector",
    "tutorialShownLivesExtension", "pushEnabled", "selectedLanguageAbbreviation", "promptedNewLevels",
    "facebookLinkBonus", "appleLinkBonus", "playerPortraitId", "hasReceivedFreeBoosters", "specialOfferDataJson",
    "isHintSystemEnabled", "dontPromptRatingAgain", "gdprConsent", "dailyLoginJson", "totemDataJson",
    "inventoryDataJson", "boosterBankDataJson", "saveFile_HasBeenGivenNewRailsPrompt", "saveFile_HasUserConsented",
    "grantedPurchases"};

TEST_F(PlayerDataTest, WritesTheSixtyKeysInOrderWithoutWhiteSpace) {
  Data().LoadLocalSave();
  const std::string lText = Snapshot().ToJson();
  const OrderedJson lJson = *Json::Parse(lText);
  // This has to stop the test on failure: the loop uses the position as an index into
  // kKeysInOrder, and a longer record would run past its end.
  ASSERT_EQ(lJson.size(), 60u);
  size_t i = 0;
  for (auto lIt = lJson.begin(); lIt != lJson.end(); ++lIt, ++i) EXPECT_EQ(lIt.key(), kKeysInOrder[i]) << i;
  // Parsing drops white space between tokens, so writing the parsed value again gives the same
  // text only if there was none to drop.
  EXPECT_EQ(lText, lJson.dump()) << "written without white space";
  EXPECT_EQ(lJson["samPosition"].dump(), R"({"x":27,"y":19,"z":0})");
  // The fixture's clock stands at noon here, and the text is month/day/year with a twelve-hour
  // time in whole seconds.
  EXPECT_EQ(lJson["saveTime"], "12/26/2026 12:00:00 PM");
  // A new player's time stamps are the earliest time, and read back as it.
  EXPECT_EQ(DateTime::Parse(lJson["testOfStrengthTimestamp"].get<std::string>()), DateTime::MinValue());
}

// One live member: how to change it and how to read it back, for the round-trip table.
struct Member {
  // The save key of the member. It is also used as the test case name, so it may hold only
  // letters, digits and underscores, and it must be unique.
  const char* name;
  // Has to leave the member different from its state after a fresh load; the round trip asserts
  // this before it saves.
  std::function<void(PersistentGameData&)> change;
  // Gives the value as text, so that members of unlike types can be kept in one list and compared
  // the same way.
  std::function<std::string(PersistentGameData&)> read;
};

// This also runs while the tests are being registered, before any fixture exists. Game data may
// therefore be touched inside the lambdas but not while the table is built. The data comes in as
// an argument, so one row can read the state both before and after a restart.
std::vector<Member> Members() {
  // Turns a number getter into a text reader. Flags pass through here as well and read as "0" or
  // "1"; the two lives timers are rounded first, so a fraction of a second does not count as a
  // change.
  auto lInt = [](auto aGet) { return [aGet](PersistentGameData& d) { return std::to_string(aGet(d)); }; };
  auto lText = [](auto aGet) { return [aGet](PersistentGameData& d) { return std::string(aGet(d)); }; };
  return {
      {"level", [](auto& d) { d.currentLevelNumber = 21; }, lInt([](auto& d) { return d.currentLevelNumber; })},
      {"coins", [](auto& d) { d.coins.SetValue(1234); }, lInt([](auto& d) { return d.coins.Value(); })},
      {"bank", [](auto& d) { d.bank.SetValue(800); }, lInt([](auto& d) { return d.bank.Value(); })},
      {"tickets", [](auto& d) { d.tickets.SetValue(9); }, lInt([](auto& d) { return d.tickets.Value(); })},
      {"lives", [](auto& d) { d.lives.SetValue(2); }, lInt([](auto& d) { return d.lives.Value(); })},
      {"livesResetTime", [](auto& d) { d.lives.SetLifeUpTime(900); },
       lInt([](auto& d) { return std::lround(d.lives.LifeUpTime()); })},
      {"livesInfiniteTime", [](auto& d) { d.lives.SetInfiniteLivesTime(7200); },
       lInt([](auto& d) { return std::lround(d.lives.InfiniteLivesTime()); })},
      {"boostBalloon", [](auto& d) { d.balloons.SetValue(11); }, lInt([](auto& d) { return d.balloons.Value(); })},
      {"boostBarrel", [](auto& d) { d.barrels.SetValue(12); }, lInt([](auto& d) { return d.barrels.Value(); })},
      {"boostFirework", [](auto& d) { d.fireworks.SetValue(13); }, lInt([](auto& d) { return d.fireworks.Value(); })},
      {"boostJackhammer", [](auto& d) { d.jackhammers.SetValue(14); },
       lInt([](auto& d) { return d.jackhammers.Value(); })},
      {"boostRainbow", [](auto& d) { d.rainbows.SetValue(15); }, lInt([](auto& d) { return d.rainbows.Value(); })},
      {"boostEliteEagle", [](auto& d) { d.eliteEagles.SetValue(16); },
       lInt([](auto& d) { return d.eliteEagles.Value(); })},
      {"boostEliteFreefall", [](auto& d) { d.eliteFreefalls.SetValue(17); },
       lInt([](auto& d) { return d.eliteFreefalls.Value(); })},
      {"boostEliteBroom", [](auto& d) { d.eliteBrooms.SetValue(18); },
       lInt([](auto& d) { return d.eliteBrooms.Value(); })},
      {"playerName", [](auto& d) { d.playerName = "Ada \"A\" Ride"; }, lText([](auto& d) { return d.playerName; })},
      {"parkName", [](auto& d) { d.parkName = "Joy Park"; }, lText([](auto& d) { return d.parkName; })},
      {"petName", [](auto& d) { d.petName = "Pip"; }, lText([](auto& d) { return d.petName; })},
      {"samPosition", [](auto& d) { d.samPosition = {3, -4, 5}; },
       [](auto& d) { return fmt::format("{} {} {}", d.samPosition.x, d.samPosition.y, d.samPosition.z); }},
      {"samWorldPosition", [](auto& d) { d.samWorldPosition = {1.5f, -2.25f, 0}; },
       [](auto& d) { return fmt::format("{} {} {}", d.samWorldPosition.x, d.samWorldPosition.y, d.samWorldPosition.z); }},
      {"testOfStrengthTimestamp",
       [](auto& d) { d.SetTestOfStrengthTimestamp(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc)); },
       [](auto& d) { return d.TestOfStrengthTimestamp().ToIsoString(); }},
      {"bonusTestOfStrengthAvailable", [](auto& d) { d.bonusTestOfStrengthAvailable = false; },
       lInt([](auto& d) { return d.bonusTestOfStrengthAvailable; })},
      {"lifeAdTimestamp", [](auto& d) { d.SetLifeAdTimestamp(DateTime(2026, 12, 25, 23, 0, 1, DateTimeKind::Utc)); },
       [](auto& d) { return d.LifeAdTimestamp().ToIsoString(); }},
      {"videoAdResetTimestamp",
       [](auto& d) { d.SetVideoAdResetTimestamp(DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc)); },
       [](auto& d) { return d.VideoAdResetTimestamp().ToIsoString(); }},
      {"dailyAdViews", [](auto& d) { d.dailyAdViews = 3; }, lInt([](auto& d) { return d.dailyAdViews; })},
      {"secondsPlayed", [](auto& d) { d.secondsPlayed = 98765; }, lInt([](auto& d) { return d.secondsPlayed; })},
      {"lastTutorialCompleted", [](auto& d) { d.lastTutorialCompletedID = 17; },
       lInt([](auto& d) { return d.lastTutorialCompletedID; })},
      {"tutorialParkTestOfStrength", [](auto& d) { d.tutorialFinishedParkTestOfStrength = true; },
       lInt([](auto& d) { return d.tutorialFinishedParkTestOfStrength; })},
      {"tutorialParkVideosForCoins", [](auto& d) { d.tutorialFinishedVideosForCoins = true; },
       lInt([](auto& d) { return d.tutorialFinishedVideosForCoins; })},
      {"tutorialEventStPatsIntro", [](auto& d) { d.tutorialFinishedEventStPatsIntro = true; },
       lInt([](auto& d) { return d.tutorialFinishedEventStPatsIntro; })},
      {"tutorialShownBoosterBank", [](auto& d) { d.tutorialFinishedBoosterBank = true; },
       lInt([](auto& d) { return d.tutorialFinishedBoosterBank; })},
      {"tutorialShownCoinCollector", [](auto& d) { d.tutorialFinishedCoinCollector = true; },
       lInt([](auto& d) { return d.tutorialFinishedCoinCollector; })},
      {"tutorialShownLivesExtension", [](auto& d) { d.tutorialFinishedLivesExtension = true; },
       lInt([](auto& d) { return d.tutorialFinishedLivesExtension; })},
      {"pushEnabled", [](auto& d) { d.pushEnabled = false; }, lInt([](auto& d) { return d.pushEnabled; })},
      {"selectedLanguageAbbreviation", [](auto& d) { d.selectedLanguage = SystemLanguage::ChineseSimplified; },
       lInt([](auto& d) { return static_cast<int>(d.selectedLanguage); })},
      {"promptedNewLevels", [](auto& d) { d.promptedNewLevels = true; },
       lInt([](auto& d) { return d.promptedNewLevels; })},
      {"facebookLinkBonus", [](auto& d) { d.facebookLinkBonus = true; },
       lInt([](auto& d) { return d.facebookLinkBonus; })},
      {"appleLinkBonus", [](auto& d) { d.appleLinkBonus = true; }, lInt([](auto& d) { return d.appleLinkBonus; })},
      {"playerPortraitId", [](auto& d) { d.playerPortraitId = "portrait_3"; },
       lText([](auto& d) { return d.playerPortraitId; })},
      {"hasReceivedFreeBoosters", [](auto& d) { d.hasReceivedFreeBoosters = true; },
       lInt([](auto& d) { return d.hasReceivedFreeBoosters; })},
      {"isHintSystemEnabled", [](auto& d) { d.isHintSystemEnabled = false; },
       lInt([](auto& d) { return d.isHintSystemEnabled; })},
      {"dontPromptRatingAgain", [](auto& d) { d.dontPromptRatingAgain = true; },
       lInt([](auto& d) { return d.dontPromptRatingAgain; })},
      {"gdprConsent", [](auto& d) { d.gdprConsent = false; }, lInt([](auto& d) { return d.gdprConsent; })},
      {"saveFile_HasBeenGivenNewRailsPrompt", [](auto& d) { d.hasBeenGivenNewRailsPrompt = true; },
       lInt([](auto& d) { return d.hasBeenGivenNewRailsPrompt; })},
      {"saveFile_HasUserConsented", [](auto& d) { d.hasUserConsented = true; },
       lInt([](auto& d) { return d.hasUserConsented; })},
      {"storyProgressJson", [](auto& d) { d.StoryProgress()->SetActiveChapterId("5b8e2a41-7c3d-4f09-9e1a-2d6b8c4f0a17"); },
       lText([](auto& d) { return d.StoryProgress()->ToJson(); })},
      {"taskObjectDataJson", [](auto& d) { d.TaskObjectData()->MarkBuildAsSkipped(TaskObject::Make("c1f0a2b3-4d5e-4f60-8a71-92b3c4d5e6f7")); },
       lText([](auto& d) { return d.TaskObjectData()->ToJson(); })},
      {"eventDataJson",
       [](auto& d) {
         auto lEntry = std::make_shared<SpecialEventEntry>();
         lEntry->eventId = "special_coin_event";
         lEntry->gameStreak = 4;
         d.EventData()->specialEventData.Set(lEntry->eventId, lEntry);
       },
       lText([](auto& d) { return d.EventData()->ToJson(); })},
      {"pushDataJson", [](auto& d) { d.PushData()->AddLapsedPlayerNotification({"Come back!", DateTime::Now(), -1}); },
       lText([](auto& d) { return d.PushData()->ToJson(); })},
      {"requestDataJson",
       [](auto& d) {
         // Dated at the moment the fixture's clock starts from, so the request is neither old nor
         // in the future.
         d.RequestData()->AddRequest({"bea-social", "12/26/2026 12:00:00 PM"}, FriendSaveData::AppRequestType::LIVES_ASKED);
       },
       lText([](auto& d) { return d.RequestData()->ToJson(); })},
      {"specialOfferDataJson",
       [](auto& d) { d.SpecialOfferData()->entriesDict.Set("offer1", std::make_shared<SpecialOfferDataEntry>("offer1")); },
       lText([](auto& d) { return d.SpecialOfferData()->ToJson(); })},
      {"totemDataJson",
       [](auto& d) {
         d.TotemData()->UnlockTotem(std::string("t1"));
         d.TotemData()->EditTotemPlot("GatePlot", "t1");
       },
       lText([](auto& d) { return d.TotemData()->ToJson(); })},
      {"dailyLoginJson",
       [](auto& d) { d.DailyLoginData()->AddOrUpdateDailyLoginEntry(std::make_shared<DailyLoginEntry>("cal", 3, true)); },
       lText([](auto& d) { return d.DailyLoginData()->ToJson(); })},
      {"inventoryDataJson", [](auto& d) { d.InventoryData()->TryAddItem("misc_items", "coin_collector"); },
       lText([](auto& d) { return d.InventoryData()->ToJson(); })},
      {"boosterBankDataJson",
       [](auto& d) {
         d.BoosterBankData()->SetBoosterBankActive(true);
         d.BoosterBankData()->IncrementBoosterBank();
       },
       lText([](auto& d) { return d.BoosterBankData()->ToJson(); })},
      {"grantedPurchases", [](auto&) { PurchaseGrants::Recorded().push_back("instance-7"); },
       lText([](auto&) {
         // The ids are kept outside PersistentGameData, which is why the argument has no name. The
         // ";" after each id keeps the boundaries visible: "ab" gives "ab;", while "a" and "b"
         // give "a;b;".
         std::string lIds;
         for (const std::string& lId : PurchaseGrants::Recorded()) lIds += lId + ";";
         return lIds;
       })},
  };
}

// The parameter is an index into Members(), so the order of that table decides which row a case
// runs.
class SaveRoundTrip : public PlayerDataTest, public ::testing::WithParamInterface<size_t> {};

// Each member changed alone survives a save and a restart, and changes nothing else.
TEST_P(SaveRoundTrip, MemberSurvivesSaveAndRestart) {
  // lMember refers into this vector, so the table is held in a local; a reference into a temporary
  // table would dangle after the statement.
  const std::vector<Member> lMembers = Members();
  const Member& lMember = lMembers[GetParam()];
  Data().LoadLocalSave();
  Step();  // the first frame after loading sets the lives timer resting at full
  // Taken after the frame above and before the change, so a later difference comes from the change
  // or from the save and load, not from the timer settling.
  std::vector<std::string> lBefore;
  for (const Member& m : lMembers) lBefore.push_back(m.read(Data()));
  lMember.change(Data());
  const std::string lChanged = lMember.read(Data());
  // Without this check, a row that sets a member to its loaded value would pass even if the member
  // were not saved at all.
  ASSERT_NE(lChanged, lBefore[GetParam()]) << "the change must change the member";
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());

  Restart();
  // The restart drops the running state, so what is read from here on has come through the file.
  Data().LoadLocalSave();
  // The whole table is read for each case, not just the changed row. This is what catches two keys
  // that were swapped or that write to the same member.
  for (size_t i = 0; i < lMembers.size(); ++i) {
    if (i == GetParam()) {
      EXPECT_EQ(lMembers[i].read(Data()), lChanged) << lMembers[i].name;
    } else if (std::string(lMembers[i].name) != "livesResetTime") {  // a lost life starts the timer
      EXPECT_EQ(lMembers[i].read(Data()), lBefore[i]) << lMembers[i].name << " changed with " << lMember.name;
    }
  }
}

// The upper end of the range is excluded and is taken from the table itself, so a new row becomes
// a new case without a change here.
INSTANTIATE_TEST_SUITE_P(Members, SaveRoundTrip, ::testing::Range<size_t>(0, Members().size()),
                         [](const auto& aInfo) { return std::string(Members()[aInfo.param].name); });

// Keeps the two lists in step: a key that is put into kKeysInOrder without a row in Members()
// fails here and is named in the message.
TEST_F(PlayerDataTest, EveryKeyIsCoveredByTheRoundTripTable) {
  std::set<std::string> lCovered;
  for (const Member& m : Members()) lCovered.insert(m.name);
  // Not applied by a load: the device, the version, the save time and the cap raise (rebuilt from items).
  for (const char* lKey : {"deviceId", "versionId", "saveTime", "livesCapModifier"}) lCovered.insert(lKey);
  for (const char* lKey : kKeysInOrder) EXPECT_TRUE(lCovered.count(lKey)) << lKey;
}

// One load of a record that is some seconds old. The first life is due when the saved timer runs
// out, and each further life 1800 seconds after the one before, up to the maximum of 5.
struct CatchUpCase {
  const char* name;
  int lives;
  // Seconds that were left until the next life when the record was taken.
  float resetTime;
  // Seconds that pass on the clock between taking the record and reading it.
  double elapsed;
  int livesAfter;
  // Seconds left until the next life after the read. It stays below a whole period: 0 stands where
  // 1800 might be expected.
  float lifeUpTimeAfter;
};
JR_CASE_PRINTS_NAME(CatchUpCase)

class LivesCatchUp : public PlayerDataTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(LivesCatchUp, CountsTheLivesTheTimerWouldHaveMade) {
  const CatchUpCase& c = GetParam();
  Data().LoadLocalSave();
  // The record must be taken before the clock moves, because it carries the save time from which
  // Read() works out the elapsed seconds.
  SaveFile lFile = Snapshot();
  lFile.lives = c.lives;
  lFile.livesResetTime = c.resetTime;
  World().Clock().Advance(TimeSpan::FromSeconds(c.elapsed));
  lFile.Read();
  EXPECT_EQ(Data().lives.Value(), c.livesAfter);
  EXPECT_NEAR(Data().lives.LifeUpTime(), c.lifeUpTimeAfter, 1e-3);
}

// For 1899 seconds with 100 on the timer, the first 100 make one life and the other 1799 leave 1
// second of the next 1800. For 100000 seconds, 99900 remain after the first life; that is 55 whole
// periods and 900 seconds, so the 56 lives due are cut to 5 while the timer still shows the 900
// left of the running period.
INSTANTIATE_TEST_SUITE_P(Cases, LivesCatchUp,
                         ::testing::Values(CatchUpCase{"FirstLifeAfterReset", 3, 100, 100, 4, 0},
                                           CatchUpCase{"OneSecondShortOfTheSecond", 3, 100, 1899, 4, 1},
                                           CatchUpCase{"SecondLife", 3, 100, 1900, 5, 0},
                                           CatchUpCase{"CappedAtTheMaximum", 3, 100, 100000, 5, 900},
                                           // The timer then adds the life at the next update.
                                           CatchUpCase{"WholePeriodGivesZero", 4, 1800, 0, 4, 0},
                                           CatchUpCase{"NoTimeNoLife", 2, 600, 0, 2, 600}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(PlayerDataTest, AClockMovedBackGainsNothing) {
  Data().LoadLocalSave();
  SaveFile lFile = Snapshot();
  lFile.lives = 1;
  lFile.livesResetTime = 10;
  lFile.livesInfiniteTime = 500;
  // Putting the save time five hours ahead of the clock has the same effect as moving the clock
  // back. The elapsed time is then -18000 seconds; if it were subtracted as it is, the 500 seconds
  // of infinite lives would grow to 18500.
  lFile.saveTime = World().Clock().UtcNow().AddHours(5).ToString();
  lFile.Read();
  EXPECT_EQ(Data().lives.Value(), 1);
  EXPECT_FLOAT_EQ(Data().lives.InfiniteLivesTime(), 500);
  EXPECT_FLOAT_EQ(Data().lives.LifeUpTime(), 10);
}

// With no readable save time the elapsed time is unknown. The load then settles for fixed results:
// lives go to the maximum, even from 0, and the remaining hour of infinite lives is dropped.
TEST_F(PlayerDataTest, AnUnreadableSaveTimeFillsLivesEndsInfiniteTimeAndSaysSo) {
  Data().LoadLocalSave();
  SaveFile lFile = Snapshot();
  lFile.lives = 0;
  lFile.livesInfiniteTime = 3600;
  lFile.saveTime = "the day before yesterday";
  // Cleared after the first load, so the line looked for below must come from this Read().
  Log().Clear();
  lFile.Read();
  EXPECT_EQ(Data().lives.Value(), Data().lives.Max());
  EXPECT_FLOAT_EQ(Data().lives.InfiniteLivesTime(), 0);
  EXPECT_TRUE(Log().Contains("WE HAVE NOT INITIALIZED SERVER TIME WHEN WE LOADED!!!"));
}

TEST_F(PlayerDataTest, AFractionOfASecondLaterOnlyTheTimersMove) {
  Data().LoadLocalSave();
  Data().lives.SetValue(3);
  Data().lives.SetLifeUpTime(500);
  // This step comes before the snapshot on purpose. The clock stands at .250, the record stores
  // .000, and after another 500 milliseconds the read sees 0.75 seconds gone, not 0.5. That gives
  // 500 - 0.75 = 499.25, and no life is added.
  World().Clock().Advance(TimeSpan::FromMilliseconds(250));  // the save time keeps whole seconds
  SaveFile lFile = Snapshot();
  World().Clock().Advance(TimeSpan::FromMilliseconds(500));
  lFile.Read();
  EXPECT_EQ(Data().lives.Value(), 3);
  EXPECT_NEAR(Data().lives.LifeUpTime(), 499.25, 1e-3);
  EXPECT_EQ(Data().coins.Value(), lFile.coins);
}

TEST_F(PlayerDataTest, PlayTimeIsWrittenAsItsLow32Bits) {
  Data().LoadLocalSave();
  // The live counter has 64 bits and the saved one keeps 32: 4294967296 + 77 loses its upper half
  // and is written as 77.
  Data().secondsPlayed = (uint64_t{1} << 32) + 77;
  EXPECT_EQ(Snapshot().secondsPlayed, 77u);
}

TEST_F(PlayerDataTest, ConsentStoredOnTheDeviceCounts) {
  Data().LoadLocalSave();
  SaveFile lFile = Snapshot();
  lFile.saveFile_HasUserConsented = false;
  // The setting holds 0, yet it counts as consent and wins over the false in the record. The start
  // scene treats a stored 0 the same way.
  StoredSettings::SetInt("Consent", 0);
  lFile.Read();
  EXPECT_TRUE(Data().hasUserConsented);
}

TEST_F(PlayerDataTest, LanguageCodeOfTheSaveReachesTheLocalization) {
  std::vector<SystemLanguage> lSet;
  // Set before the load, because the load itself reports a language and that call is part of the
  // count at the end. The list is captured by reference and has to outlive the calls.
  PlayerNeighbours::Current().setCurrentLanguage = [&](SystemLanguage aLanguage) { lSet.push_back(aLanguage); };
  Data().LoadLocalSave();
  SaveFile lFile = Snapshot();
  lFile.selectedLanguageAbbreviation = "er";
  lFile.Read();
  EXPECT_EQ(Data().selectedLanguage, SystemLanguage::Basque);
  // Codes are matched with their case: "EN" is not recognised and gives Unknown. That result is
  // still passed on to the localization, which makes it the third call.
  lFile.selectedLanguageAbbreviation = "EN";
  lFile.Read();
  EXPECT_EQ(Data().selectedLanguage, SystemLanguage::Unknown);
  EXPECT_EQ(lSet.size(), 3u);  // the load itself, then the two reads
}

TEST_F(PlayerDataTest, MissingKeysKeepLiveValuesLocallyButReadEmptyFromTheCloud) {
  Data().LoadLocalSave();
  Data().coins.SetValue(777);
  Data().playerName = "Live";
  // FromJson writes just the keys it finds over the record it is called on, so the starting record
  // decides what a missing key means. A snapshot starts with the live values; the
  // default-constructed record below starts with zero, empty text and false. Unknown keys are
  // skipped.
  SaveFile lLocal = Snapshot();
  ASSERT_TRUE(lLocal.FromJson(R"({"level":5,"unknownKey":[1,2]})"));
  EXPECT_EQ(lLocal.coins, 777);
  EXPECT_EQ(lLocal.playerName, "Live");
  EXPECT_EQ(lLocal.level, 5);

  SaveFile lCloud;
  ASSERT_TRUE(lCloud.FromJson(R"({"level":5})"));
  EXPECT_EQ(lCloud.coins, 0);
  EXPECT_EQ(lCloud.playerName, "");
  EXPECT_FALSE(lCloud.pushEnabled);
}

TEST_F(PlayerDataTest, TextThatIsNoSaveRecordIsRefusedWithoutChange) {
  SaveFile lFile;
  // A value that none of the texts contains, so it shows whether a refused text has touched the
  // record.
  lFile.coins = 3;
  std::string lError;
  // Three kinds of refusal follow: text that is cut off, a member of the wrong type, and valid
  // JSON whose top level is not an object. The error argument may be left out.
  EXPECT_FALSE(lFile.FromJson("{\"coins\":", &lError));
  EXPECT_FALSE(lError.empty());
  EXPECT_FALSE(lFile.FromJson(R"({"coins":"many"})"));
  EXPECT_FALSE(lFile.FromJson("[1,2,3]"));
  EXPECT_EQ(lFile.coins, 3);
}

TEST_F(PlayerDataTest, ADeepCopyFromTheCloudOrAPartNestedDeepIsRefusedWithoutChange) {
  // The cloud copy is read as the local one is: a deep text is refused before any of it is built.
  SaveFile lCloud;
  // As in the test above, the 3 shows that the refusal left the record as it was.
  lCloud.coins = 3;
  std::string lError;
  EXPECT_FALSE(lCloud.FromJson(DeepJson(), &lError));
  EXPECT_NE(lError.find("nested deeper than 64 levels"), std::string::npos) << lError;
  EXPECT_EQ(lCloud.coins, 3);
  // A part of the save is a text of its own, read the same way.
  EXPECT_FALSE(StoryProgressData::FromJson(DeepJson(), &lError));
  EXPECT_NE(lError.find("nested deeper than 64 levels"), std::string::npos) << lError;
}

struct RefusedSave {
  const char* name;
  const char* text;
  // The member as the error line names it. For a value inside another one it is the path with a
  // dot, such as samPosition.x.
  const char* member;
};
// GoogleTest finds this by the namespace of the type. Without it, a failure would print the raw
// bytes of the struct, which are mostly pointers.
void PrintTo(const RefusedSave& aCase, std::ostream* aOut) { *aOut << aCase.name; }
class SaveRefuses : public PlayerDataTest, public ::testing::WithParamInterface<RefusedSave> {};

// A save that would load a wrong amount, or a timer that turns into NaN, is kept aside with one line
// naming the file and the member, and the game goes on with the state it had.
TEST_P(SaveRefuses, ANumberOutOfItsTypeKeepsTheSaveAsideNamingFileAndMember) {
  // The file has to be in place before the load, which looks for it at this path.
  ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), GetParam().text));
  Data().LoadLocalSave();
  EXPECT_FALSE(Data().LocalFile());
  // The coins come from the start configuration. In the first case the level of 3 is readable, but
  // one bad member refuses the record as a whole, so nothing of it is applied.
  EXPECT_EQ(Data().coins.Value(), mConfig.coins.Value());
  const auto lErrors = Log().Texts(LogLevel::Error);
  // Stops here on a different count, since the next checks index the first line.
  ASSERT_EQ(lErrors.size(), 1u);
  EXPECT_NE(lErrors[0].find(PersistentGameData::SavePath().string()), std::string::npos) << lErrors[0];
  EXPECT_NE(lErrors[0].find(std::string("member \"") + GetParam().member + "\""), std::string::npos) << lErrors[0];
  // The refused text must be kept unchanged under the save's name with ".corrupt" added, so the
  // player's progress is not lost.
  EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt"), GetParam().text);
}

// Each number would turn into another one if it were simply converted: 99999999999 is beyond the
// int limit of 2147483647, 3.7 would become 3, true would become 1, 1e300 is above the float limit
// of about 3.4e38 and would become infinite, -1 would wrap to a huge unsigned play time, and 1e20
// does not fit an integer position.
INSTANTIATE_TEST_SUITE_P(
    Members, SaveRefuses,
    ::testing::Values(RefusedSave{"ElevenDigitCoins", R"({"level":3,"coins":99999999999})", "coins"},
                      RefusedSave{"BoolForLevel", R"({"level":true})", "level"},
                      RefusedSave{"FractionForTickets", R"({"tickets":3.7})", "tickets"},
                      RefusedSave{"TimerBeyondFloat", R"({"livesResetTime":1e300})", "livesResetTime"},
                      RefusedSave{"NegativePlayTime", R"({"secondsPlayed":-1})", "secondsPlayed"},
                      RefusedSave{"NestedPosition", R"({"samPosition":{"x":1e20}})", "samPosition.x"}),
    [](const ::testing::TestParamInfo<RefusedSave>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(PlayerDataTest, ANonFiniteTimerIsNeverWrittenSoTheNextStartKeepsTheProgress) {
  Data().LoadLocalSave();
  Data().coins.SetValue(1234);
  // JSON has no way to write NaN. A null in its place would not be a number for the next load, and
  // that load refuses a save as a whole, so one bad timer would cost the coins too.
  Data().lives.SetLifeUpTime(std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  const std::string lText = Files::ReadText(PersistentGameData::SavePath()).value_or("");
  // The search covers the whole text, so a null under any key fails, not just one for the timer.
  EXPECT_EQ(lText.find("null"), std::string::npos) << lText;
  Restart();
  Data().LoadLocalSave();
  EXPECT_TRUE(Data().LocalFile());
  EXPECT_EQ(Data().coins.Value(), 1234);
  EXPECT_TRUE(std::isfinite(Data().lives.LifeUpTime()));
}

}  // namespace
