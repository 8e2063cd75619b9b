/*
 * The tests follow a tutorial from the table that maps level names to sequences, through the
 * level's load and the board's first rest, to the steps that lock tiles, advance and hand input
 * back. The first table tests need no world; the others start on the fixture's level, which has a
 * tutorial. A test that wants a board without one loads Level_Test over it. StartPlay has to come
 * before anything that expects an active tutorial or unlocked input. Many results are read from
 * the captured log, so the wording of those messages is part of what is tested.
 */
#include "match3/play/tutorial/TutorialController.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/tutorial/TutorialData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"

namespace {
using Brassfern::Reelkit::ReelkitSequence;

// Counts the lines equal to the whole text, over three log levels. Comparing the count before and
// after a call shows how many lines that call added, which a plain Contains cannot.
size_t CountLines(const LogCapture& aLog, const std::string& aText) {
  size_t n = 0;
  for (LogLevel lLevel : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
    for (const std::string& lLine : aLog.Texts(lLevel)) n += lLine == aText ? 1 : 0;
  return n;
}

// --- The table. ---

TEST(TutorialTable, HoldsThirtyOneEntriesInTheTablesOrder) {
  // The vectors are compared element by element, so moving an entry fails as surely as losing one.
  // Squirrel stands here twice because two levels share that sequence.
  const std::vector<std::string> lExpected = {
      "FireworksBooster", "LostGuest", "CurvedTrack", "Easter", "EliteB_Eagle", "TrashTile", "EliteB_Broom",
      "GrassLevel2", "Walls", "IceCream", "CandyAppleNew", "ScrambledEggs", "Braces", "Shamrock", "BarrelBooster",
      "Squirrel", "WayCool", "SwingingShip", "Squirrel", "RainbowTile", "VomitTiles", "Water_InnerTubes",
      "EliteB_Freefall", "Boulder", "Popcorn", "FirstTimeMatch3", "CrateTile", "GrassTile", "FountainTile",
      "BalloonBooster", "Harness"};
  std::vector<std::string> lNames;
  std::vector<std::string> lKeys;
  for (const auto& lEntry : TutorialController::TutorialTable()) {
    lNames.emplace_back(lEntry.sequenceName);
    lKeys.emplace_back(lEntry.levelName);
  }
  EXPECT_EQ(lNames, lExpected);
  // std::unique drops only neighbours that are equal, so the keys are sorted first. It returns the
  // end only if no key was repeated.
  std::sort(lKeys.begin(), lKeys.end());
  EXPECT_EQ(std::unique(lKeys.begin(), lKeys.end()), lKeys.end()) << "every key once";
}

// Keys are matched as they are, without folding case or trimming: a trailing space is enough to
// miss.
TEST(TutorialTable, KeysAreExactAndCaseSensitive) {
  EXPECT_EQ(TutorialController::SequenceForLevel("Campaign_01"), "FirstTimeMatch3");
  EXPECT_FALSE(TutorialController::SequenceForLevel("campaign_01"));
  EXPECT_FALSE(TutorialController::SequenceForLevel("CAMPAIGN_01"));
  EXPECT_FALSE(TutorialController::SequenceForLevel("Campaign_01 "));
  EXPECT_FALSE(TutorialController::SequenceForLevel("Campaign_02"));
}

// These checks of the table read the game's content and ask a live controller, so they need the
// fixture.
class TutorialTableContent : public TutorialFixture {};

// Every key is a level of the campaign whose tutorial script ships, or names no shipped level.
TEST_F(TutorialTableContent, CampaignKeysHaveScriptsAndTheOthersNameNoShippedLevel) {
  int lCampaign = 0;
  for (const auto& lEntry : TutorialController::TutorialTable()) {
    SCOPED_TRACE(lEntry.levelName);
    const bool lShipped = Resources::Exists(std::string("LevelData/") + lEntry.levelName);
    const std::string lScript = std::string(TutorialController::kSequencePrefix) + lEntry.sequenceName;
    // Such a key must not match a shipped level, and its script may be missing, so the script is
    // not looked for.
    if (std::string_view(lEntry.levelName).starts_with("Unshipped_")) {
      EXPECT_FALSE(lShipped);
      continue;
    }
    ++lCampaign;
    EXPECT_TRUE(lShipped);
    EXPECT_TRUE(Resources::FileOf(lScript)) << lScript;
  }
  // Of the 31 entries, 14 belong to the campaign and the other 17 carry the Unshipped_ prefix.
  EXPECT_EQ(lCampaign, 14);
}

TEST_F(TutorialTableContent, BothSquirrelKeysLoadTheSameSequence) {
  GameObject* lFirst = nullptr;
  GameObject* lSecond = nullptr;
  EXPECT_TRUE(tutorial->checkIfTutorialLevel("Campaign_24", lFirst));
  EXPECT_TRUE(tutorial->checkIfTutorialLevel("Unshipped_SquirrelReturns", lSecond));
  ASSERT_NE(lFirst, nullptr);
  // Both keys yield the very same object and not two equal ones, so a change made to it would show
  // under either level.
  EXPECT_EQ(lFirst, lSecond);
  EXPECT_EQ(lFirst->GetComponentInChildren<ReelkitSequence>(true)->ResourcePath(), "TutorialSeq/TutorialST_Squirrel");
  GameObject* lNone = nullptr;
  // A failed lookup returns false and leaves the caller's pointer as it was, here null.
  EXPECT_FALSE(tutorial->checkIfTutorialLevel("campaign_24", lNone));
  EXPECT_EQ(lNone, nullptr);
}

// --- A level with a tutorial. ---

class TutorialLevel : public TutorialFixture {};

// Covers three phases: after the load input is locked and the tutorial is loaded but inactive;
// during the intro its sequence waits; after the first rest it becomes active and shows its first
// page.
TEST_F(TutorialLevel, TheFirstLevelHoldsInputUntilTheBoardRestsThenSendsProceed) {
  ASSERT_TRUE(base->LevelLoaded());
  ASSERT_NE(tutorial->LoadedTutorial(), nullptr);
  EXPECT_TRUE(base->allowInput.IsLocked());
  EXPECT_FALSE(tutorial->IsActive());
  // Time alone must not start the tutorial. Thirty frames pass without the intro being finished,
  // and the sequence still stands at its first wait.
  Step(30);
  EXPECT_EQ(CurrentEvent(), "WaitForString") << "the sequence waits for Proceed during the intro";
  ASSERT_TRUE(StartPlay());
  EXPECT_TRUE(tutorial->IsActive());
  Step(3);
  // "Proceed" passed: the first page waits for its continue button, the board still locked.
  EXPECT_EQ(CurrentEvent(), "Tov_TutorialWaitForAdvance");
  EXPECT_EQ(tutorial->getAdvanceType(), TutorialAdvanceTypeEnum::ClickButton);
  TutorialData* lData = tutorial->Data();
  ASSERT_NE(lData, nullptr);
  EXPECT_EQ(lData->BodyText()->GetText(), "Welcome to Joyridge! The rides are jammed with tiles. Let's clear them together.");
  EXPECT_EQ(lData->PortraitNameText()->GetText(), "Sam");
  EXPECT_TRUE(lData->ContinueButton()->GetGameObject().ActiveSelf());
  // The bottom right coordinates belong to the board, hence the inclusive limits. Cells without a
  // tile are skipped.
  for (int y = 0; y <= facade->GameBoardBottomRightCoords().y; ++y)
    for (int x = 0; x <= facade->GameBoardBottomRightCoords().x; ++x)
      if (Match3Tile* lTile = facade->GetGrid()->GetTileOnGrid(x, y)) {
        EXPECT_FALSE(lTile->acceptsInput);
      }
}

// Goes through the first pages to the first MakeMatch step, makes the match with a real drag, and
// counts the advances sent. The automatic advance is locked after one use per step, while the
// button ignores that lock.
TEST_F(TutorialLevel, AMakeMatchStepAdvancesOnceAndTheButtonAlwaysSends) {
  ASSERT_TRUE(StartPlay());
  Step(3);
  tutorial->ReelkitAdvanceSlideButton();
  // The script needs frames to reach its next wait. A second press sent at once could arrive
  // before the page it is meant for.
  Step(40);
  tutorial->ReelkitAdvanceSlideButton();
  ASSERT_TRUE(StepUntil(120, [this] { return tutorial->getAdvanceType() == TutorialAdvanceTypeEnum::MakeMatch; }));
  // The demonstration's cursor drives the board until its leaving clip has run out.
  ASSERT_TRUE(StepUntil(120, [this] { return !cursor->isVirtualInputActive; }));
  ASSERT_NE(tutorial->TileToWatch(), nullptr);
  EXPECT_TRUE(tutorial->TileToWatch()->acceptsInput);
  // The earlier pages have logged this line already, so only the difference counts.
  const size_t lBefore = CountLines(Log(), "Reelkit advance slide");
  Drag({0, 4}, {0, 3});
  // The lock is set when the match's own advance goes out, which makes it the sign that the drag
  // was taken as a match.
  ASSERT_TRUE(StepUntil(600, [this] { return tutorial->IsAdvanceTriggerLocked(); }));
  EXPECT_EQ(CountLines(Log(), "Reelkit advance slide"), lBefore + 1);
  // A second automatic advance in the same step sends nothing; the continue button always sends.
  tutorial->ReelkitAdvanceSlide();
  EXPECT_EQ(CountLines(Log(), "Reelkit advance slide"), lBefore + 1);
  tutorial->ReelkitAdvanceSlideButton();
  EXPECT_EQ(CountLines(Log(), "Reelkit advance slide"), lBefore + 2);
}

// A level that is not in the table has no tutorial: input unlocks at the first rest.
TEST_F(TutorialLevel, ALevelWithoutATutorialUnlocksAtTheFirstRest) {
  LoadJson(kFixedLevel, "Level_Test");
  EXPECT_TRUE(Log().Contains("Found a previous tutorial object. Destroying..."));
  Step();
  EXPECT_EQ(tutorial->LoadedTutorial(), nullptr);
  ASSERT_TRUE(StartPlay());
  EXPECT_FALSE(tutorial->IsActive());
  EXPECT_FALSE(base->allowInput.IsLocked());
  ASSERT_NE(tutorial->Data(), nullptr) << "the window is made for every level, hidden";
  EXPECT_FALSE(tutorial->Data()->MyCanvas()->IsEnabled());
}

// Choices: a table entry whose sequence is missing from the content logs one line and the level plays
// without a tutorial instead of waiting for ever.
TEST_F(TutorialLevel, AMissingSequenceLogsOneLineAndTheLevelPlaysWithoutATutorial) {
  // Lines from the fixture's first level are dropped, so the count covers this load alone.
  Log().Clear();
  LoadJson(kFixedLevel, "Unshipped_Easter");
  Step();
  EXPECT_EQ(tutorial->LoadedTutorial(), nullptr);
  size_t lLines = 0;
  // Any warning or error that names the sequence counts, whatever its wording. Reporting the same
  // cause at both levels would give 2 and fail.
  for (const std::string& lLine : Log().Texts(LogLevel::Warning)) lLines += lLine.find("TutorialST_Easter") != std::string::npos;
  for (const std::string& lLine : Log().Texts(LogLevel::Error)) lLines += lLine.find("TutorialST_Easter") != std::string::npos;
  EXPECT_EQ(lLines, 1u);
  ASSERT_TRUE(StartPlay());
  EXPECT_FALSE(base->allowInput.IsLocked());
}

// Choices: the forced shamrock/clover outcome of one level's tutorial does not reach the next level.
TEST_F(TutorialLevel, TheForcedCloverFlagsAreResetAtEachLevelLoad) {
  // Both flags are moved away from their reset values, which are false for the control and true
  // for the forced outcome. They are static and so outlive a level; without the reset a later
  // level would inherit them.
  tutorial->tutorialEnableForcingClover();
  tutorial->setCloverForcedValue(false);
  ASSERT_TRUE(TutorialController::isForceCloverControlEnabled);
  LoadJson(kFixedLevel, "Level_Test");
  EXPECT_FALSE(TutorialController::isForceCloverControlEnabled);
  EXPECT_TRUE(TutorialController::isForcingClover);
}

// ClickAnywhere is turned into ClickButton before it is stored, so the getter never returns the
// requested type here. Both the override and the final type are logged.
TEST_F(TutorialLevel, SettingClickAnywhereShowsTheButtonAndLocksEveryTile) {
  LoadJson(kFixedLevel, "Level_Test");
  ASSERT_TRUE(StartPlay());
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::ClickAnywhere);
  EXPECT_TRUE(Log().Contains("Override tap anywhere type, is now button type"));
  EXPECT_TRUE(Log().Contains("Set advance type: ClickButton"));
  EXPECT_EQ(tutorial->getAdvanceType(), TutorialAdvanceTypeEnum::ClickButton);
  EXPECT_TRUE(tutorial->Data()->ContinueButton()->GetGameObject().ActiveSelf());
  ASSERT_NE(facade->GetGrid()->GetTileOnGrid(1, 1), nullptr);
  EXPECT_FALSE(facade->GetGrid()->GetTileOnGrid(1, 1)->acceptsInput);
  // Unlocking works on a single cell and comes after the type has closed the whole board. A cell
  // without a tile, such as (7, 7), is logged and otherwise ignored.
  tutorial->unlockTile({1, 1});
  EXPECT_TRUE(facade->GetGrid()->GetTileOnGrid(1, 1)->acceptsInput);
  tutorial->unlockTile({7, 7});
  EXPECT_TRUE(Log().Contains("Tile is invalid to unlocked and is not being set (7, 7)"));
}

TEST_F(TutorialLevel, SettingTheAdvanceTypeClearsTheStepsHighlightsAndArrows) {
  LoadJson(kFixedLevel, "Level_Test");
  ASSERT_TRUE(StartPlay());
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::ClickButton);
  tutorial->highlightTile({0, 0});
  tutorial->spawnNewArrowGrid({1, 1});
  // A highlight and an arrow go into the same count, and a change of type must remove both.
  EXPECT_EQ(tutorial->HighlightCount(), 2u);
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::MakeMatch);
  EXPECT_EQ(tutorial->HighlightCount(), 0u);
  // A cell without a tile gives a log line and no highlight, so the count stays at 0.
  tutorial->highlightTile({9, 9});
  EXPECT_TRUE(Log().Contains("null tile"));
  EXPECT_EQ(tutorial->HighlightCount(), 0u);
}

// The elite booster buttons: the level holds them from the load to the first rest, the tutorial from
// its start until it hands control back; a solo step frees one of them.
TEST_F(TutorialLevel, TheTutorialHoldsTheEliteBoosterButtonsAndASoloStepFreesOne) {
  EliteBoosterController* lElite = base->eliteBoosterController.Get();
  ASSERT_NE(lElite, nullptr);
  // Shows the three buttons as one text, L for locked and - for free: "L-L" means that only button
  // 1 can be used.
  auto lLocks = [&] {
    std::string lOut;
    for (int32_t i = 0; i < 3; ++i) lOut += lElite->IsButtonLocked(i) ? 'L' : '-';
    return lOut;
  };
  // A button can be held by several locks at once, and IsButtonLocked does not tell whose they
  // are. Looking for the tutorial's own lock tells the level's hold before the start from the
  // tutorial's hold after it, as both read "LLL".
  auto lHeldByTutorial = [&](int32_t aIndex) {
    const auto& lHeld = lElite->eliteBoosterData[static_cast<size_t>(aIndex)].multiLock.Locks();
    return std::find(lHeld.begin(), lHeld.end(), tutorial->MyLock()) != lHeld.end();
  };
  EXPECT_EQ(lLocks(), "LLL") << "the level holds them while the tutorial waits to start";
  EXPECT_FALSE(lHeldByTutorial(0));
  ASSERT_TRUE(StartPlay());
  ASSERT_TRUE(tutorial->IsActive());
  EXPECT_EQ(lLocks(), "LLL");
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(lHeldByTutorial(i)) << i;
  tutorial->SoloEliteBoosterButton(1);
  EXPECT_EQ(lLocks(), "L-L");
  // The second solo call must also close button 1 again; otherwise the result would be "L--".
  tutorial->SoloEliteBoosterButton(2);
  EXPECT_EQ(lLocks(), "LL-");
  tutorial->enableInput();  // the last page hands control back
  EXPECT_EQ(lLocks(), "---");
}

TEST_F(TutorialLevel, ALevelWithoutATutorialFreesTheEliteBoosterButtonsAtTheFirstRest) {
  LoadJson(kFixedLevel, "Level_Test");
  EliteBoosterController* lElite = base->eliteBoosterController.Get();
  ASSERT_NE(lElite, nullptr);
  // Button 0 is already free straight after this load, and all three are free once play has
  // started.
  EXPECT_FALSE(lElite->IsButtonLocked(0));
  ASSERT_TRUE(StartPlay());
  for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(lElite->IsButtonLocked(i)) << i;
}

TEST_F(TutorialLevel, ABadEliteBoosterIndexIsReported) {
  // The valid indices are 0 to 2, so 3 is the first one past the end. It is reported in the log.
  tutorial->SoloEliteBoosterButton(3);
  EXPECT_TRUE(Log().Contains("Invalid booster index"));
}

TEST_F(TutorialLevel, SpeakersAndExpressions) {
  TutorialData* lData = tutorial->Data();
  ASSERT_NE(lData, nullptr);
  // NONE still shows Sam's name and plain picture, but it does not count as a speaker, so the
  // HAPPY that follows changes nothing.
  lData->setPortraitCharacter(WindowCharacterEnum::NONE);
  EXPECT_EQ(lData->PortraitNameText()->GetText(), "Sam");
  EXPECT_EQ(lData->PortraitImage()->GetSprite(), lData->samSprite);
  lData->setEmotion(WindowEmotionEnum::HAPPY);
  EXPECT_EQ(lData->PortraitImage()->GetSprite(), lData->samSprite) << "no speaker, no expression";
  lData->setPortraitCharacter(WindowCharacterEnum::MAGGIE);
  // An expression applies to the speaker set before it, so the order of the two calls matters.
  // DEFAULT brings back the plain picture.
  lData->setEmotion(WindowEmotionEnum::ANGRY);
  EXPECT_EQ(lData->PortraitImage()->GetSprite(), lData->maggieSpriteAngry);
  lData->setEmotion(WindowEmotionEnum::DEFAULT);
  EXPECT_EQ(lData->PortraitImage()->GetSprite(), lData->maggieSprite);
  lData->setPortraitCharacter(WindowCharacterEnum::TYLER);
  EXPECT_EQ(lData->PortraitNameText()->GetText(), "Tyler");
  EXPECT_EQ(lData->PortraitImage()->GetSprite(), lData->tylerSprite);
}
}  // namespace
