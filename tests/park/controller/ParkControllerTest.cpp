/*
 * Opens the real park scene and checks what its controller makes of the player data: HUD buttons,
 * start-up calls, menus, the task glow and the puzzle-setup panel. Most tests take the same path:
 * OpenPark lets a lambda change the PersistentGameData, loads the scene and steps three frames,
 * and the test then reads objects, menus, the log or the calls recorded by the seam. What start-up
 * reads must therefore be set before OpenPark. Later changes reach the controller through a direct
 * call such as HandlePersistentDataChanged or through the story's cutscene event.
 */
#include "park/controller/ParkController.h"

#include "ParkFixture.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/BoosterBankData.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/VirtualCurrency.h"
#include "app/screens/DailyLoginController.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "engine/UIGraphic.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/panels/LevelPanels.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "story/StoryManager.h"
#include "support/CaseName.h"

namespace park_controller_test {
namespace {

// --- The HUD gates by main level ---

struct GateCase {
  const char* name;
  // Put into currentLevelNumber, which counts from zero: 3 is the level whose title reads "Level
  // 4".
  int level;
  bool bank, boosterBank, boosterBankActive, coinCollector, randomLevel;
};
JR_CASE_PRINTS_NAME(GateCase)

class ParkGates : public ParkScene, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ParkGates, ShowTheHudButtonsOfTheLevelReached) {
  const GateCase& lCase = GetParam();
  OpenPark([&](PersistentGameData& aData) { aData.currentLevelNumber = lCase.level; });
  EXPECT_EQ(Shown("ParkUI/BankButton"), lCase.bank);
  EXPECT_EQ(Shown("ParkUI/BoosterBankButton"), lCase.boosterBank);
  // The bank's own flag in the player data has to turn on at the same level as its button.
  EXPECT_EQ(Data().BoosterBankData()->BoosterBankActive(), lCase.boosterBankActive);
  EXPECT_EQ(Shown("ParkUI/CoinCollectorButton"), lCase.coinCollector);
  EXPECT_EQ(Shown("ParkUI/RandomLevelButton"), lCase.randomLevel);
}

// The rows sit on both sides of each threshold: 23 and 24 for the bank and the random level, 67
// and 68 for the booster bank, 174 and 175 for the coin collector. Moving a gate by one level
// fails a row.
INSTANTIATE_TEST_SUITE_P(Table, ParkGates,
                         ::testing::Values(GateCase{"NewPlayer", 0, false, false, false, false, false},
                                           GateCase{"Level23", 23, false, false, false, false, false},
                                           GateCase{"Level24", 24, true, false, false, false, true},
                                           GateCase{"Level67", 67, true, false, false, false, true},
                                           GateCase{"Level68", 68, true, true, true, false, true},
                                           GateCase{"Level174", 174, true, true, true, false, true},
                                           GateCase{"Level175", 175, true, true, true, true, true}),
                         CaseName());

TEST_F(ParkScene, TheDailyLoginStartsAfterLevelTenAndTheFreeBoostersAfterFourteen) {
  // Looks ParkUI up afresh on each call, because the second OpenPark loads the scene again and a
  // pointer kept from the first visit could be stale.
  const auto Calendars = [] { return GameObject::Find("ParkUI")->GetComponent<DailyLoginController>()->DailyLogins().Size(); };
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 10; });
  EXPECT_EQ(GameObject::Find("FreeBoosters(Clone)"), nullptr);
  EXPECT_EQ(Calendars(), 0u) << "no calendar at level 10";
  // The second visit works on the same player data, so the gift is marked as not yet received to
  // make sure it is still due.
  OpenPark([](PersistentGameData& aData) {
    aData.currentLevelNumber = 15;
    aData.hasReceivedFreeBoosters = false;
  });
  EXPECT_NE(GameObject::Find("FreeBoosters(Clone)"), nullptr) << "the free-boosters gift opens";
  EXPECT_GT(Calendars(), 0u) << "the calendars are checked from level 11 on";
}

// --- Start-up through the seams ---

TEST_F(ParkScene, StartsWithTheInventoryAndTheParkEnterAndUpdatesADifferentDisplayName) {
  // The account's name differs from the player name set below, which is what makes the park send
  // an update. The seam is filled before OpenPark because the park asks it during start-up.
  seam->user = ParkControllerNeighbours::User{"P1", "OldName"};
  OpenPark([](PersistentGameData& aData) { aData.SetPlayerName("Robin"); });
  // Comparing the whole list checks the order and also what is absent: without a login there is no
  // OnLoad, and without saved leagues no leaderboard call.
  EXPECT_EQ(seam->calls, (std::vector<std::string>{"GetUserInventory", "OnParkEnter", "UpdateDisplayName Robin", "InitializeFyber 1"}));
  EXPECT_TRUE(Log().Contains("Updating username for Account: P1 from 'OldName' to 'Robin'"));
  EXPECT_FALSE(Shown("ParkUI/EventListButton"));
}

TEST_F(ParkScene, LoggedInLoadsTheLiveEventsAndTheLeaderboardFollowsTheIdThatMatched) {
  seam->loggedIn = true;
  // Only league_a is in all three lists. league_b is saved but not active, league_x is active but
  // not saved, so taking the first saved or the last active id would pick a wrong one.
  seam->savedLeagues = {"league_b", "league_a"};
  seam->activeLeagues = {"league_a", "league_x"};
  seam->heldLeagues = {"league_a"};
  seam->specialEntries = true;
  OpenPark();
  EXPECT_EQ(seam->calls, (std::vector<std::string>{"GetUserInventory", "OnLoad", "OnParkEnter", "InitializeLeaderboard league_a",
                                                   "AddLeaderboardSizeListener league_a", "InitializeFyber 1"}))
      << "the last active id is league_x, which has no saved entry: the matched one is used";
  EXPECT_TRUE(Shown("ParkUI/EventListButton"));
  // Leaving the park removes the listener, so visits do not pile them up.
  ASSERT_TRUE(SceneManager::LoadSceneNow("Nothing"));
  // Gives the old scene's objects frames in which to be torn down before the removal is checked.
  Step(2);
  // The 7 is the key the seam handed out in AddLeaderboardSizeListener, so this entry shows that
  // the park kept the key and gave the same one back with the same id.
  EXPECT_EQ(seam->removedListeners, (std::vector<std::string>{"league_a 7"}));
}

// heldLeagues stays empty, so HasLeagueEvent answers false for an id that is both saved and
// active. The park has to log that and go on without a leaderboard.
TEST_F(ParkScene, ALeagueIdWithoutItsEventGetsNoLeaderboardAndNothingThrows) {
  seam->savedLeagues = {"league_a"};
  seam->activeLeagues = {"league_a"};
  OpenPark();
  EXPECT_EQ(std::count(seam->calls.begin(), seam->calls.end(), "InitializeLeaderboard league_a"), 0);
  EXPECT_TRUE(Log().ContainsPart("league_a has a saved entry but is not active"));
}

TEST_F(ParkScene, MergedAccountsOpenSaveSyncAfterCutscenesUntilTheChoiceIsMade) {
  // A user with another name is present, but this test looks only at the save-sync menu and the ad
  // consent.
  seam->user = ParkControllerNeighbours::User{"P1", "OldName"};
  OpenPark([](PersistentGameData& aData) { aData.SetMergedAccounts(true); });
  EXPECT_TRUE(Log().Contains("Save Sync menu activating!!!"));
  EXPECT_EQ(std::count(seam->calls.begin(), seam->calls.end(), "InitializeFyber 1"), 0) << "no ad consent with merged accounts";
  // Drops the start-up lines, so the next check can be met only by what the cutscene event causes.
  Log().Clear();
  StoryManager::Instance()->OnCutsceneCompleted()->Invoke();
  EXPECT_TRUE(Log().ContainsPart("SaveSync")) << "again after a cutscene";
  Data().SetMergedAccounts(false);
  StoryManager::Instance()->OnCutsceneCompleted()->Invoke();
  // Discards whatever the first event after the choice logged. Only the event that follows has to
  // be silent about the sync.
  Log().Clear();
  StoryManager::Instance()->OnCutsceneCompleted()->Invoke();
  EXPECT_FALSE(Log().ContainsPart("SaveSync")) << "the resolved sync does not come back";
}

// --- The free life ---

TEST_F(ParkScene, TheFreeLifeIsOfferedOnceAServerDayAtZeroLives) {
  const DateTime lNow = World().Clock().UtcNow();
  OpenPark([&](PersistentGameData& aData) {
    // Both conditions of the offer are set before the park opens: no life left, and a last offer
    // dated the day before.
    aData.GetLives().SetValue(0);
    aData.SetLifeAdTimestamp(lNow.AddDays(-1));
  });
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("WatchAdForLife"));
  // Making the offer moves the stamp to today. The dates alone are compared, as the clock may have
  // run on since lNow was read.
  EXPECT_EQ(Data().LifeAdTimestamp().Date(), lNow.Date());
  // Opens again without a lambda, so the stamp written by the first visit is still in the data and
  // holds the offer back.
  OpenPark();
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent("WatchAdForLife")) << "the stamp is from today";
}

TEST_F(ParkScene, NoFreeLifeOfferWithALifeLeft) {
  const DateTime lYesterday = World().Clock().UtcNow().AddDays(-1);
  // Yesterday's stamp would allow an offer, which leaves the remaining life as the reason for
  // none.
  OpenPark([&](PersistentGameData& aData) { aData.SetLifeAdTimestamp(lYesterday); });
  EXPECT_FALSE(Log().ContainsPart("WatchAdForLife"));
  // The stamp is compared in full: a visit without an offer must not use up the day's one.
  EXPECT_EQ(Data().LifeAdTimestamp(), lYesterday);
}

// --- The task glow ---

struct GlowCase {
  const char* name;
  int tickets;
  bool purchasable;
};
JR_CASE_PRINTS_NAME(GlowCase)

class ParkTaskGlow : public ParkScene, public ::testing::WithParamInterface<GlowCase> {};

// With the cheapest task at one ticket, 0 falls short while 1 and 3 are enough. The flag and the
// glow object are checked apart, so a flag that never reaches the HUD is noticed.
TEST_P(ParkTaskGlow, GlowsWhileTheTicketsBuyTheCheapestActiveTask) {
  OpenPark([&](PersistentGameData& aData) { aData.tickets.SetValue(GetParam().tickets); });
  EXPECT_EQ(Park().lowestTicketCost, 1) << "the first chapter's first task costs one ticket";
  EXPECT_EQ(Park().isTaskPurchasable, GetParam().purchasable);
  EXPECT_EQ(Shown("ParkUI/TaskGlow"), GetParam().purchasable);
}

INSTANTIATE_TEST_SUITE_P(Table, ParkTaskGlow,
                         ::testing::Values(GlowCase{"NoTicket", 0, false}, GlowCase{"OneTicket", 1, true},
                                           GlowCase{"ThreeTickets", 3, true}),
                         CaseName());

TEST_F(ParkScene, TheStoryAsksTheParkToCheckItsTasksAgain) {
  OpenPark();
  // Makes sure the flag starts out false, so that the true below comes from the cutscene event and
  // not from opening the park.
  ASSERT_FALSE(Park().isTaskPurchasable);
  // Tickets are added after start-up has done its own check. The event on the next line is what
  // makes the park compare them with the cost again.
  Data().tickets.SetValue(2);
  StoryManager::Instance()->OnCutsceneCompleted()->Invoke();
  EXPECT_TRUE(Park().isTaskPurchasable);
  EXPECT_TRUE(Shown("ParkUI/TaskGlow"));
}

// --- The research indicators start ---

TEST_F(ParkScene, TheResearchIndicatorsStartOnTheSecondFrameAfterTheMapLoaded) {
  // Loads the scene directly, since OpenPark would step three frames by itself and spoil the
  // count.
  EnsureGameManagers();
  ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
  int lFrames = 0;
  // The limit of 10 ends the loop if the indicators never start; the comparison with 3 then fails
  // instead of the test hanging.
  while (!Park().ResearchIndicatorsStarted() && lFrames < 10) {
    Step();
    ++lFrames;
  }
  EXPECT_EQ(lFrames, 3) << "the map loads at the end of the first frame, the indicators start two frames later";
  EXPECT_TRUE(SceneManager::GetSceneByName("Overworld").IsValid());
}

// --- The puzzle-setup panel ---

TEST_F(ParkScene, AFirstLevelPlayerGoesStraightIntoTheLevel) {
  // Nothing is prepared, so the player is still on the first level, where the setup panel is
  // skipped.
  OpenPark();
  Park().OpenMainPuzzleSetup();
  Step();
  EXPECT_FALSE(Menus().IsMenuCurrent("PuzzleSetup"));
  EXPECT_TRUE(World().StepUntil(600, [] { return SceneManager::GetActiveScene().name == "Match3"; }))
      << "the loading screen takes the player to the level";
}

TEST_F(ParkScene, AFirstLevelPlayerWithoutALifeGetsMoreLivesInstead) {
  OpenPark();
  Data().GetLives().SetValue(0);  // the lives' timer would give one back within a frame
  // No frame may be stepped between setting the lives and this call, or the timer could hand a
  // life back and the level would start.
  Park().OpenMainPuzzleSetup();
  EXPECT_TRUE(Menus().IsMenuCurrent("GetMoreLives"));
}

struct LivesCase {
  const char* name;
  int lives;
  float infiniteSeconds;
  bool plays;
};
JR_CASE_PRINTS_NAME(LivesCase)

class ParkLivesGate : public ParkScene, public ::testing::WithParamInterface<LivesCase> {};

// The lives are changed only once the panel is up, so the gate under test is the one in OpenPuzzle
// and not the one met when the panel is opened. Either a life or infinite time is enough; only the
// row with neither is turned away.
TEST_P(ParkLivesGate, PlayStartsTheLevelOnlyWithALifeOrInfiniteTime) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 3; });
  Park().OpenMainPuzzleSetup();
  Step();
  ASSERT_TRUE(Menus().IsMenuCurrent("PuzzleSetup"));
  Data().GetLives().SetValue(GetParam().lives);  // the lives' timer would give one back within a frame
  Data().GetLives().SetInfiniteLivesTime(GetParam().infiniteSeconds);
  Park().OpenPuzzle();
  EXPECT_EQ(Menus().IsMenuCurrent("GetMoreLives"), !GetParam().plays);
  // StepUntil's result is compared with the expectation itself: in the row that may not play, it
  // has to run through its whole limit without the level scene becoming active.
  EXPECT_EQ(World().StepUntil(600, [] { return SceneManager::GetActiveScene().name == "Match3"; }), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Table, ParkLivesGate,
                         ::testing::Values(LivesCase{"OneLife", 1, 0, true}, LivesCase{"InfiniteTime", 0, 600, true},
                                           LivesCase{"Nothing", 0, 0, false}),
                         CaseName());

// Lists the goal slots as "sprite text" in slot order. Empty handles and inactive slots are
// skipped, so the result holds just the goals the panel shows.
std::vector<std::string> Slots(ParkController& aPark) {
  std::vector<std::string> lOut;
  for (const Handle<ImageTextPair>& lSlot : aPark.objectiveIcons) {
    ImageTextPair* lPair = lSlot.Get();
    if (!lPair || !lPair->GetGameObject().ActiveSelf()) continue;
    lOut.push_back(lPair->MyImage()->GetSprite() + " " + lPair->MyText()->GetText());
  }
  return lOut;
}

TEST_F(ParkScene, ThePanelShowsTheMostSpecificIconOfEachGoalWithoutGaps) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 3; });
  Park().HandlePersistentDataChanged(std::make_shared<LevelInfo>("TestSequence", 0, LevelInfo::LevelType::LEVEL_STANDARD, ""), nullptr);
  // 999 has no icon and takes no slot; 3: track modifier over tile modifier over tile; 2: tile modifier.
  EXPECT_EQ(Slots(Park()), (std::vector<std::string>{"TrackModifier_Test3 6", "Modifier_Test2 7", "Tile_Red 8"}));
  // The level handed in has also become the queued one in the player data.
  EXPECT_EQ(Data().CurrentLevelInfo()->LevelSequence(), "TestSequence");
  // The level allows the first, third and fourth boosters to be carried in.
  std::vector<bool> lUsable;
  for (const ParkController::BoosterIcon& lIcon : Park().boosterIcons) lUsable.push_back(lIcon.button.Get()->IsInteractable());
  EXPECT_EQ(lUsable, (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(ParkScene, ALevelTheSequenceDoesNotHaveLeavesTheQueuedLevel) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 3; });
  const std::shared_ptr<LevelInfo> lQueued = Data().CurrentLevelInfo();
  ASSERT_TRUE(lQueued);
  ASSERT_EQ(lQueued->Level(), 3);
  const std::vector<std::string> lBefore = Slots(Park());
  // TestSequence has a single entry, Level_0, so index 4 finds nothing.
  Park().HandlePersistentDataChanged(std::make_shared<LevelInfo>("TestSequence", 4, LevelInfo::LevelType::LEVEL_RANDOM, ""), nullptr);
  // Compares the pointers, so the very same LevelInfo must still be queued, not an equal copy.
  EXPECT_EQ(Data().CurrentLevelInfo(), lQueued);
  EXPECT_EQ(Park().currentLevel, 3);
  EXPECT_TRUE(Shown("ParkUI/PlayLevel")) << "a missing random level leaves the main play button";
}

TEST_F(ParkScene, TheEndOfTheCampaignHidesThePlayButton) {
  // Index 31 lies past the campaign's last level, so there is no level left for the button to
  // start.
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 31; });
  EXPECT_FALSE(Shown("ParkUI/PlayLevel"));
}

TEST_F(ParkScene, TheTitleNamesTheLevelAndTheButtonTheMainLevel) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 3; });
  EXPECT_EQ(Park().match3LevelName.Get()->GetText(), "Level 4");
  EXPECT_EQ(Park().playButtonLabel.Get()->GetText(), "4");
  // A random level changes only the panel's title. Its index 7 must show up neither there nor on
  // the play button, which goes on counting the main campaign.
  Park().HandlePersistentDataChanged(std::make_shared<LevelInfo>("LevelSequence", 7, LevelInfo::LevelType::LEVEL_RANDOM, ""), nullptr);
  EXPECT_EQ(Park().match3LevelName.Get()->GetText(), "Random level");
  EXPECT_EQ(Park().playButtonLabel.Get()->GetText(), "4") << "the play button keeps the main level";
}

struct DifficultyCase {
  const char* name;
  int level;       // index in the campaign
  int difficulty;
  const char* ribbon;      // the ribbon's text; null: no ribbon shown
  const char* playButton;  // the play button's picture
  const char* log;
};
JR_CASE_PRINTS_NAME(DifficultyCase)

class ParkDifficulty : public ParkScene, public ::testing::WithParamInterface<DifficultyCase> {};

// The panel's skin is the level effects' FXHardUI: the play button, the topper and the ribbon.
TEST_P(ParkDifficulty, ThePanelWearsTheLevelsDifficulty) {
  // The difficulty is worked out while the park opens, so the level has to be in the data
  // beforehand.
  OpenPark([&](PersistentGameData& aData) { aData.currentLevelNumber = GetParam().level; });
  EXPECT_EQ(Park().nextMainLevelDifficulty, GetParam().difficulty);
  FXHardUI* lSkin = Park().HardUISwap();
  ASSERT_NE(lSkin, nullptr);
  EXPECT_EQ(lSkin->playButtonImage.Get()->GetSprite(), GetParam().playButton);
  // A null ribbon in the row stands for a normal level: ribbon and topper must then both be
  // hidden, and otherwise both be shown.
  EXPECT_EQ(lSkin->puzzleRibbonImage.Get()->GetGameObject().ActiveSelf(), GetParam().ribbon != nullptr);
  EXPECT_EQ(lSkin->puzzleTitleTopperImage.Get()->GetGameObject().ActiveSelf(), GetParam().ribbon != nullptr);
  // The null has to be kept out of the comparison, because comparing a string with a null
  // character pointer is undefined.
  if (GetParam().ribbon) {
    EXPECT_EQ(lSkin->ribbonDifficultyText.Get()->GetText(), GetParam().ribbon);
  }
  EXPECT_TRUE(Log().Contains(GetParam().log));
}

// The levels are indexes, one below the number in the title: index 7 is Level 8 and hard, index 14
// is Level 15 and super-hard.
INSTANTIATE_TEST_SUITE_P(Table, ParkDifficulty,
                         ::testing::Values(DifficultyCase{"Normal", 2, 0, nullptr, "", "LEVEL DIFF: NORMAL "},
                                           DifficultyCase{"Hard", 7, 1, "Hard level!", "PlayButton_Hard", "LEVEL DIFF: HARD"},
                                           DifficultyCase{"SuperHard", 14, 2, "Super hard level!", "PlayButton_SuperHard",
                                                          "LEVEL DIFF: SUPER HARD"}),
                         CaseName());

// A normal level after a hard one in the same panel: the ribbon goes, the defaults come back.
TEST_F(ParkScene, ANormalLevelAfterAHardOneWearsNoDifficulty) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 7; });
  FXHardUI& lSkin = *Park().HardUISwap();
  // Confirms that the ribbon is showing first; without this, the hidden ribbon at the end would
  // prove nothing.
  ASSERT_TRUE(lSkin.puzzleRibbonImage.Get()->GetGameObject().ActiveSelf());
  // Index 2 is the level the table above lists as normal. It is sent to the open park, so the
  // panel has to undo the hard skin it already wears.
  Park().HandlePersistentDataChanged(std::make_shared<LevelInfo>("LevelSequence", 2, LevelInfo::LevelType::LEVEL_STANDARD, ""), nullptr);
  EXPECT_EQ(Park().nextMainLevelDifficulty, 0);
  EXPECT_FALSE(lSkin.puzzleRibbonImage.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(lSkin.puzzleTitleTopperImage.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Park().HardUISwap()->popupBGImage.Get()->GetSprite(), "PuzzleSetupBG");
}

TEST_F(ParkScene, ABoosterWithNoStockOpensItsPurchaseAndOneInStockIsChosen) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 3; });
  // Stock is set before the panel is opened, whose icons then show one booster with two pieces and
  // one with none.
  Data().boosters[0]->SetValue(2);
  Data().boosters[1]->SetValue(0);
  Park().OpenMainPuzzleSetup();
  Step();
  const ParkController::BoosterIcon& lEmpty = Park().boosterIcons[1];
  // A booster out of stock shows the plus icon in place of its count and is greyed out.
  EXPECT_TRUE(lEmpty.plusIconImage.Get()->ActiveSelf());
  EXPECT_EQ(lEmpty.countText.Get()->GetText(), "");
  EXPECT_EQ(lEmpty.icon.Get()->GetColor(), Colors::Grey);
  // Toggling a booster with no stock opens the purchase popup for that index, and the booster
  // stays unchosen.
  Park().ToggleBooster(1);
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("PuzzleSetupBoosterPurchase"));
  auto* lPopup = GameObject::FindObjectOfType<PurchaseBoosterController>();
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->currentIndex, 1);
  EXPECT_FALSE(lPopup->isElite);
  EXPECT_FALSE(Data().selectedBoosters[1]);
  // The popup is closed before the next booster is tried, so the panel is in front again.
  lPopup->Close();
  Park().ToggleBooster(0);
  EXPECT_TRUE(Data().selectedBoosters[0]);
  EXPECT_TRUE(Park().boosterIcons[0].selection.Get()->ActiveSelf());
  Park().ToggleBooster(9);  // out of range: nothing
  // Every showing starts with nothing chosen.
  Park().OnShow();
  EXPECT_FALSE(Data().selectedBoosters[0]);
  EXPECT_FALSE(Park().boosterIcons[0].selection.Get()->ActiveSelf());
}

TEST(ParkControllerDifficulty, IsCaseSensitiveAndNormalForNamesOutsideTheTable) {
  // No park is opened here: GetDifficulty is static and needs just the world around it.
  TestWorld lWorld;
  EXPECT_EQ(ParkController::GetDifficulty("Campaign_08"), 1);
  EXPECT_EQ(ParkController::GetDifficulty("Campaign_15"), 2);
  EXPECT_EQ(ParkController::GetDifficulty("campaign_15"), 0);
  EXPECT_EQ(ParkController::GetDifficulty(""), 0);
  // A campaign level with no row in the table gets 0, the same answer as an unknown name.
  EXPECT_EQ(ParkController::GetDifficulty("Campaign_01"), 0);
}

}  // namespace
}  // namespace park_controller_test

namespace park_controller_test {
namespace {

TEST_F(ParkScene, TheTerminalShowsTheHardLevelsPanelAndPlaysItFromThere) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 7; });
  std::string lError;
  // Buttons are pressed by object name, as the terminal player does. On failure lError is printed
  // with the assertion.
  ASSERT_TRUE(UiButtons::Press("PlayLevel", lError)) << lError;
  Step();
  std::string lShown;
  // The lines are joined into one text so that a single search can check that several of them
  // follow each other directly and in order.
  for (const std::string& lLine : TerminalView().UiLines()) lShown += lLine + "\n";
  EXPECT_NE(lShown.find("[PuzzleSetup]\n  Level 8\n  Hard level!\n  Goals\n"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  <Play> PuzzlePlay\n  <Close> CloseButton\n"), std::string::npos) << lShown;
  ASSERT_TRUE(UiButtons::Press("PuzzlePlay", lError)) << lError;
  EXPECT_TRUE(World().StepUntil(600, [] { return SceneManager::GetActiveScene().name == "Match3"; }));
  // The panel says Level 8 while the queued index stays 7.
  EXPECT_EQ(Data().CurrentLevelInfo()->Level(), 7);
}

}  // namespace
}  // namespace park_controller_test
