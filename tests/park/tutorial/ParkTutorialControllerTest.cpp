// The park tutorial director: which tutorial its table picks, how it spawns and replaces tutorial
// sequences, how completion reports move the saved tutorial id, the change watch, and the task
// button that the first level's rule locks.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "app/playerdata/ItemInventoryData.h"
#include "engine/StoredSettings.h"
#include "support/CaseName.h"

namespace park_test {
namespace {

// Runs the tutorial director against saved player data. The table cases write a saved state, let
// game time pass and read which sequence the director spawned by itself; the other tests mostly
// call its spawn, report and watch methods directly and check the saved data, the log or the HUD.
// A TableCase is one such saved state, and its defaults describe a level 1 player with 100 coins
// and nothing completed, so a row names only what differs. PriorityTable copies the row into the
// player data before any frame runs, since the director reads that data as time passes.
struct TableCase {
  const char* name;
  int level = 1;
  int last = 0;
  int tickets = 0;
  int coins = 100;
  bool failedLevel = false;
  bool lifeCapOwned = false;
  bool strengthDone = false;
  bool videosDone = false;
  bool livesExtensionDone = false;
  bool boosterBankDone = false;
  bool coinCollectorDone = false;
  const char* expected;  // the spawned template's name, or "" for none
};
JR_CASE_PRINTS_NAME(TableCase)

class PriorityTable : public TutorialTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(PriorityTable, TheFirstMatchingRowSpawns) {
  const TableCase& c = GetParam();
  PersistentGameData& d = Data();
  // Without a name, a player past the first level would get the name prompt, so each row has one.
  d.playerName = "Robin";
  d.currentLevelNumber = c.level;
  d.lastTutorialCompletedID = c.last;
  d.tickets.SetValue(c.tickets);
  d.coins.SetValue(c.coins);
  d.hasFailedMatch3Game = c.failedLevel;
  d.tutorialFinishedParkTestOfStrength = c.strengthDone;
  d.tutorialFinishedVideosForCoins = c.videosDone;
  d.tutorialFinishedLivesExtension = c.livesExtensionDone;
  d.tutorialFinishedBoosterBank = c.boosterBankDone;
  d.tutorialFinishedCoinCollector = c.coinCollectorDone;
  // Owning the upgrade is read from the inventory, not from a tutorial flag, so the row has to put
  // a real item there.
  if (c.lifeCapOwned) d.InventoryData()->TryAddItem("life_cap_items", "life_cap_upgrade_1");
  StepSeconds(1.2);  // past the wait on the base HUD
  // A spawned object carries the template's name plus "(Clone)", while no tutorial reads as an
  // empty string, so the suffix is added only to a non-empty name. Every row must set expected:
  // left out it would be null, and this line reads its first character.
  const std::string lExpected = c.expected[0] ? std::string(c.expected) + "(Clone)" : std::string();
  EXPECT_EQ(Running(), lExpected);
}

// Several rows come in pairs that differ in one value and so pin a condition: 499 coins bring the
// videos and 500 do not, one ticket brings the first tasks and none does not, last id 5 allows the
// showcase and 10 blocks it. Rows for higher levels mark the strength and lives tutorials as done
// so that these do not compete with the expected one. The initialisers must keep the order in
// which TableCase declares its fields, or they do not compile.
INSTANTIATE_TEST_SUITE_P(
    Rows, PriorityTable,
    ::testing::Values(
        TableCase{.name = "LivesExtensionAtSixBeatsFirstLives", .level = 6, .expected = "ParkTutorialST_LivesExtension"},
        TableCase{.name = "OwnedLifeCapSkipsLivesExtension", .level = 6, .lifeCapOwned = true, .expected = "ParkTutorialST_FirstLives"},
        TableCase{.name = "BoosterBankAt68", .level = 68, .last = 9, .strengthDone = true, .livesExtensionDone = true,
                  .expected = "ParkTutorialST_BoosterBank"},
        TableCase{.name = "CoinCollectorAt175", .level = 175, .last = 9, .strengthDone = true, .livesExtensionDone = true,
                  .boosterBankDone = true, .expected = "ParkTutorialST_CoinCollector"},
        TableCase{.name = "VideosForCoinsAfterALossWhenPoor", .level = 2, .last = 2, .coins = 499, .failedLevel = true,
                  .expected = "ParkTutorialST_VideoForCoins"},
        TableCase{.name = "NoVideosWithFiveHundredCoins", .level = 2, .last = 2, .coins = 500, .failedLevel = true, .expected = ""},
        TableCase{.name = "ShowcaseAtFifteen", .level = 15, .last = 5, .strengthDone = true, .livesExtensionDone = true,
                  .expected = "ParkTutorialST_IAP_Showcase"},
        TableCase{.name = "ShowcaseBlockedPastEight", .level = 15, .last = 10, .strengthDone = true, .livesExtensionDone = true,
                  .expected = ""},
        TableCase{.name = "StrengthAtNine", .level = 9, .last = 3, .livesExtensionDone = true,
                  .expected = "ParkTutorialST_FirstTestOfStrength"},
        TableCase{.name = "RideIncomeNeedsACoinPrompt", .level = 2, .last = 2, .expected = ""},
        TableCase{.name = "FirstLivesAtThree", .level = 3, .last = 2, .expected = "ParkTutorialST_FirstLives"},
        TableCase{.name = "FirstTasksWithATicket", .level = 1, .last = 1, .tickets = 1, .expected = "ParkTutorialST_FirstTasks"},
        TableCase{.name = "NoFirstTasksWithoutTickets", .level = 1, .last = 1, .tickets = 0, .expected = ""},
        TableCase{.name = "NothingPastTheStoryTutorials", .level = 4, .last = 3, .tickets = 2, .expected = ""}),
    CaseName());

TEST_F(TutorialTest, TheOverrideSettingStopsAutomaticTutorialsButNotExplicitSpawns) {
  StoredSettings::SetInt("TutorialOverride", 1);
  Data().playerName = "Robin";
  Data().currentLevelNumber = 3;
  // Longer than the 1.2 seconds the table cases allow, so an empty name means the spawn was held
  // back and not merely still waiting.
  StepSeconds(1.5);
  EXPECT_EQ(Running(), "");
  EXPECT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::REDIRECT_TICKETS)));
  EXPECT_EQ(Running(), "ParkTutorialST_RedirectTickets(Clone)");
  // The checks above are EXPECTs, which let a failing test run on to this line; a failed ASSERT
  // would return before it and leave the override set.
  StoredSettings::DeleteKey("TutorialOverride");
}

TEST_F(TutorialTest, UnknownIdsSpawnNothing) {
  // Besides zero and a negative id this takes 7, which lies below ids in real use such as 10, so a
  // gap in the numbering is covered too.
  for (int lId : {0, 7, 15, -1}) {
    EXPECT_FALSE(Director().SpawnTutorialObject(lId)) << lId;
    // A refused spawn must not leave the director believing that a tutorial is on screen.
    EXPECT_FALSE(Director().isDisplaying);
  }
  EXPECT_TRUE(Log().Contains("Unknown tutorial spawn"));
}

TEST_F(TutorialTest, AForcedSpawnReplacesTheRunningTutorial) {
  Data().playerName = "Robin";
  Data().currentLevelNumber = 3;
  Data().lastTutorialCompletedID = 2;
  StepSeconds(1.2);
  ASSERT_EQ(Running(), "ParkTutorialST_FirstLives(Clone)");
  // A handle, not a pointer, because the object is destroyed below and the handle then yields
  // null.
  Handle<GameObject> lOld = Director().spawnedTutorialObject;
  Director().ReelkitStartTutorial(ParkTutorialID::REDIRECT_TICKETS);
  EXPECT_EQ(Running(), "ParkTutorialST_RedirectTickets(Clone)");
  Step(2);  // the old sequence goes after 0.01 s
  EXPECT_FALSE(lOld.Get());
  // Counts controllers in the whole scene. Running() sees just the director's current object and
  // would miss an old sequence that stayed alive.
  EXPECT_EQ(RunningSequences(), 1);
}

// Tutorials with their own finished flag stand outside the numbered story order. Reporting one
// sets its flag and leaves the saved id at 2, so the story tutorial after it, FIRST_LIVES with id
// 3, is still to come.
TEST_F(TutorialTest, ARepeatedCompletionOfAFlaggedTutorialKeepsTheStoryTutorialsAhead) {
  Data().lastTutorialCompletedID = 2;
  // The director keeps its own copy of the last id beside the saved one; both start at 2 here and
  // both must stay there.
  Director().lastCompletedTutorial = 2;
  Director().TriggerTutorialCompleteCount(static_cast<int>(ParkTutorialID::LIVES_EXTENSION));
  EXPECT_TRUE(Data().tutorialFinishedLivesExtension);
  EXPECT_EQ(Data().lastTutorialCompletedID, 2);
  // This time the flag is already set, which is the case where the report could be taken for a
  // numbered one.
  Director().TriggerTutorialCompleteCount(static_cast<int>(ParkTutorialID::LIVES_EXTENSION));  // again
  EXPECT_EQ(Data().lastTutorialCompletedID, 2);
  EXPECT_EQ(Director().lastCompletedTutorial, 2);
  Director().AsyncTriggerTutorialComplete(static_cast<int>(ParkTutorialID::FIRST_TEST_OF_STRENGTH));
  Director().AsyncTriggerTutorialComplete(static_cast<int>(ParkTutorialID::FIRST_TEST_OF_STRENGTH));
  EXPECT_TRUE(Data().tutorialFinishedParkTestOfStrength);
  EXPECT_EQ(Data().lastTutorialCompletedID, 2);
}

TEST_F(TutorialTest, CompletionNeverLowersTheSavedId) {
  Director().TriggerTutorialCompleteCount(3);
  EXPECT_EQ(Data().lastTutorialCompletedID, 3);
  EXPECT_TRUE(Data().IsDirty());
  // A late report of 2 after 3 leaves 3 in place, but still ends the display.
  Director().TriggerTutorialCompleteCount(2);
  EXPECT_EQ(Data().lastTutorialCompletedID, 3);
  EXPECT_TRUE(Log().Contains("Last known tutorial was FIRST_LIVES, not replacing value with FIRST_TASKS"));
  EXPECT_FALSE(Director().isDisplaying);
}

TEST_F(TutorialTest, TheAsynchronousReportOfVideosForCoinsBlocksTheShowcase) {
  // For this tutorial the asynchronous report writes id 10 and leaves the finished flag alone.
  Director().AsyncTriggerTutorialComplete(static_cast<int>(ParkTutorialID::VIDEOS_FOR_COINS));
  EXPECT_EQ(Data().lastTutorialCompletedID, 10);
  EXPECT_FALSE(Data().tutorialFinishedVideosForCoins);
  Data().playerName = "Robin";
  // Level 15 with these two flags is the state in which the table's showcase row spawns at last id
  // 5; the saved id 10 is what holds it back here.
  Data().currentLevelNumber = 15;
  Data().tutorialFinishedParkTestOfStrength = true;
  Data().tutorialFinishedLivesExtension = true;
  StepSeconds(1.5);
  EXPECT_EQ(Running(), "");
}

TEST_F(TutorialTest, TheChangeWatchSendsValueChangedOnceAndIgnoresSkinAndTime) {
  Data().playerName = "Robin";
  Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_RIDE_INCOME));
  Director().SetChangeType(ParkTutorialDetectChangeType::SKIN);
  EXPECT_EQ(Director().thisChangeType, ParkTutorialDetectChangeType::NONE);
  Director().SetChangeType(ParkTutorialDetectChangeType::COINS);
  // A frame without a change must not fire the watch; only a difference from the watched value
  // counts.
  Step();
  EXPECT_FALSE(Director().hasTriggeredOnce);
  Data().coins.AddValue(5, true);
  Step();
  EXPECT_TRUE(Director().hasTriggeredOnce);
  Data().coins.AddValue(5, true);
  // Drops the first change's dispatch from the log, so that the check below sees the second change
  // alone.
  Log().Clear();
  Step();
  EXPECT_FALSE(Log().Contains("Reelkit dispatch trigger"));
}

TEST_F(TutorialTest, TheTaskButtonLockedAtTheFirstLevelIsFreedWhenTheTaskTutorialEnds) {
  Data().playerName = "Robin";
  Data().currentLevelNumber = 1;
  Data().tickets.SetValue(1);
  Data().lastTutorialCompletedID = 1;
  Step(3);  // the wait before the task tutorial: the rule holds the button for it
  EXPECT_FALSE(HudButton("TaskListButton").IsInteractable());
  StepSeconds(1.2);
  ASSERT_EQ(Running(), "ParkTutorialST_FirstTasks(Clone)");
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
  // Id 2 is the task tutorial. The level is still 1 afterwards, so the frames that follow show
  // that the first level's rule does not lock the button again.
  Director().TriggerTutorialCompleteCount(2);
  Step(3);
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
}

TEST_F(TutorialTest, CheckForPlayerCoinsTopsUpToTen) {
  // Starting at 9 tells topping up to ten from adding ten: the result is 10, not 19.
  Data().coins.SetValue(9);
  Director().CheckForPlayerCoins();
  EXPECT_EQ(Data().coins.Value(), 10);
  Director().CheckForPlayerCoins();
  EXPECT_EQ(Data().coins.Value(), 10);
  EXPECT_TRUE(Log().Contains("Player has enough coins"));
}

// The name prompt comes to a player past the first level who has no name.
TEST_F(TutorialTest, TheNamePromptAsksAPlayerWithoutAName) {
  const std::vector<std::pair<std::string, bool>> kCases{{"", true}, {"Robin", false}};
  for (const auto& [lName, lAsks] : kCases) {
    int lAsked = 0;
    // The callback holds this pass's counter by reference. The next pass replaces it before
    // running a frame, and TearDown resets it after the last one.
    ParkTutorialNeighbours::Current().showNamePrompt = [&lAsked](const std::string&, std::function<void()>) {
      ++lAsked;
      return true;
    };
    Data().playerName = lName;
    Data().currentLevelNumber = 3;
    StepSeconds(1.5);
    // Compares whether the prompt was asked for at all, not how often.
    EXPECT_EQ(lAsked > 0, lAsks) << "\"" << lName << "\"";
  }
}

}  // namespace
}  // namespace park_test
