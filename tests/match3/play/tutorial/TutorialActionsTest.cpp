/*
 * The tests drive the tutorial's script actions by hand, calling DoEnable, ActivateTrigger and
 * CheckConditions without playing a script. The board under them is live, and the waits judge the
 * texts they receive by the advance type set on the shared tutorial controller. That type
 * therefore has to be set before a wait is checked. The last two tests leave the actions aside and
 * check the shipped scripts, their texts and the dialogue window templates.
 */
#include "support/CaseName.h"
#include "match3/play/tutorial/TutorialActions.h"

#include <string>

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "app/localization/TranslationContainer.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/reelkit/triggers/WaitForString.h"
#include "framework/tutorial/TutorialData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"
#include "match3/play/tutorial/TutorialScenes.h"

namespace {
using namespace TutorialActions;

class TutorialActionsTest : public TutorialFixture {
 protected:
  // Level_Test has no entry in the tutorial table, so no shipped tutorial runs beside the actions
  // under test and the board comes to rest with input unlocked.
  void SetUp() override {
    TutorialFixture::SetUp();
    LoadJson(kFixedLevel, "Level_Test");
    ASSERT_TRUE(StartPlay());
  }
  // A sequence of no script, whose run-time map the actions share.
  ReelkitSequence& Holder() {
    if (!mHolder) {
      mHolder = &GameObject::Create("Holder").AddComponent<ReelkitSequence>();
    }
    return *mHolder;
  }
  // Filled by the first call of Holder and then reused, so all actions of one test meet the same
  // sequence.
  ReelkitSequence* mHolder = nullptr;
};

// Only the last text between two checks counts, and it stays after the wait passes.
TEST_F(TutorialActionsTest, WaitForAdvanceCountsOnlyTheLastText) {
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::ClickButton);
  Tov_TutorialWaitForAdvance lWait;
  lWait.ActivateTrigger(std::string("advance"));
  lWait.ActivateTrigger(std::string("fadeout"));
  // The later text has replaced "advance", so the wait fails although the right text did arrive.
  EXPECT_FALSE(lWait.CheckConditions());
  lWait.ActivateTrigger(std::string("advance"));
  lWait.ActivateTrigger(42);  // not a text: ignored
  EXPECT_TRUE(lWait.CheckConditions());
  // A reset does not forget the stored text. A script that returns to this wait goes straight
  // through it.
  lWait.ResetConditions();
  EXPECT_TRUE(lWait.CheckConditions()) << "a wait come back to passes again at once";
}

TEST_F(TutorialActionsTest, ABoosterUseStepNeverPassesAFreshWait) {
  // Each advance type accepts its own text: "advance" passes neither Booster_Use nor
  // Booster_Select, while "elitebooster" passes the latter.
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::Booster_Use);
  Tov_TutorialWaitForAdvance lWait;
  lWait.ActivateTrigger(std::string("advance"));
  EXPECT_FALSE(lWait.CheckConditions());
  // The same wait is kept and only the controller's type changes, which shows that the type is
  // read at each check and not when the wait is made.
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::Booster_Select);
  EXPECT_FALSE(lWait.CheckConditions());
  lWait.ActivateTrigger(std::string("elitebooster"));
  EXPECT_TRUE(lWait.CheckConditions());
}

TEST_F(TutorialActionsTest, TheAdvanceLockHoldsAStoredAdvanceUntilReleased) {
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::MakeMatch);
  Tov_TutorialWaitForAdvance lWait;
  lWait.ActivateTrigger(std::string("advance"));
  tutorial->advanceLock.AddLock(99);
  // Checked twice on purpose: a check refused by the lock must not use up the stored text, or the
  // check after the release would fail.
  EXPECT_FALSE(lWait.CheckConditions());
  EXPECT_FALSE(lWait.CheckConditions());
  tutorial->advanceLock.RemoveLock(99);
  EXPECT_TRUE(lWait.CheckConditions());
}

TEST_F(TutorialActionsTest, TheFadeWaitPassesAtOnceAfterALongFrame) {
  Tov_TutorialWaitForFade lWait;
  // One frame of 0.2 seconds is enough. After the reset a single 0.1 is too short, but two of them
  // add up to 0.2 and pass, so the time is summed over frames and the reset starts it again.
  World().Step(1, 0.2f);
  EXPECT_TRUE(lWait.CheckConditions());
  lWait.ResetConditions();
  World().Step(1, 0.1f);
  EXPECT_FALSE(lWait.CheckConditions());
  World().Step(1, 0.1f);
  EXPECT_TRUE(lWait.CheckConditions());
}

// One run of cells and its expected result. The name also becomes the last part of the test's
// name, so it must be unique and made only of letters, digits or underscores.
struct RangeCase {
  const char* name;
  Vector2 from, to;
  int unlocked;  // cells that accept input afterwards
  bool invalid;  // "INVALID INPUTS FOR RANGE"
};
JR_CASE_PRINTS_NAME(RangeCase)

class UnlockRange : public TutorialActionsTest, public ::testing::WithParamInterface<RangeCase> {};

// The case replaces the level loaded by SetUp with a larger board, closes the tiles through the
// advance type, unlocks one range and counts the open tiles over the whole board. The count is
// exact, so a tile left open outside the range fails the test too.
TEST_P(UnlockRange, UnlocksAStraightRunBothEndsIncluded) {
  // A wider board for the cases: 6 columns of 6 cells.
  std::string lTracks;
  // Each pass writes one straight track that fills column x from row 0 to row 5. The comma goes
  // before every track but the first, which keeps the list valid JSON.
  for (int x = 0; x < 6; ++x)
    lTracks += std::string(x ? "," : "") + "{\"trackPositions\":[[" + std::to_string(x) + ",0],[" + std::to_string(x) +
               ",1],[" + std::to_string(x) + ",2],[" + std::to_string(x) + ",3],[" + std::to_string(x) + ",4],[" +
               std::to_string(x) + ",5]],\"trackLoops\":false,\"classification\":0}";
  LoadJson("{\"allTracks\":[" + lTracks + "],\"swaps\":5,\"availableTileIds\":[1,2,3],\"availableTileWeight\":[1,1,1],"
           "\"goalIds\":[1],\"goalRequirements\":[5]}", "Level_Test");
  ASSERT_TRUE(StartPlay());
  // This must come before the action: setting the type closes the tiles, so afterwards it would
  // undo the unlocking.
  tutorial->setAdvanceType(TutorialAdvanceTypeEnum::MakeMatch);
  Tov_TutorialUnlockTileRange lAction;
  lAction.startTileCoordinates = GetParam().from;
  lAction.endTileCoordinates = GetParam().to;
  lAction.DoEnable(Holder());
  int lOpen = 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      if (Match3Tile* lTile = facade->GetGrid()->GetTileOnGrid(x, y); lTile && lTile->acceptsInput) ++lOpen;
  EXPECT_EQ(lOpen, GetParam().unlocked);
  EXPECT_EQ(Log().Contains("INVALID INPUTS FOR RANGE"), GetParam().invalid);
}

// Columns 2 to 5 make four cells, and so do rows 1 to 4. A range given from its far end opens
// nothing and is not reported, so the start must be the smaller coordinate. Only a range that
// changes both column and row logs the message.
INSTANTIATE_TEST_SUITE_P(Ranges, UnlockRange,
                         ::testing::Values(RangeCase{"AlongARow", {2, 3}, {5, 3}, 4, false},
                                           RangeCase{"OneCell", {2, 3}, {2, 3}, 1, false},
                                           RangeCase{"Backwards", {5, 3}, {2, 3}, 0, false},
                                           RangeCase{"DownAColumn", {1, 1}, {1, 4}, 4, false},
                                           RangeCase{"Diagonal", {2, 3}, {4, 5}, 0, true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// The tutorial's gift: one free use of an elite booster, shown on its button at once; using it keeps
// the stock.
TEST_F(TutorialActionsTest, AFreeEliteBoosterIsShownAndItsUseKeepsTheStock) {
  EliteBoosterController* lElite = base->eliteBoosterController.Get();
  ASSERT_NE(lElite, nullptr);
  VirtualCurrency& lStock = *PersistentGameData::Instance()->eliteBoosters[1];
  // With an empty stock, the booster can be spawned only through the free use, and a stock still
  // at 0 afterwards shows that nothing was charged.
  lStock.SetValue(0);
  Tov_TutorialFreeBooster lGift;
  lGift.boosterIndex = 1;
  lGift.DoEnable(Holder());
  // The gift is held per booster: index 1 is free and its neighbour is not.
  EXPECT_TRUE(lElite->isFreeTutorialBoosterEnabled[1]);
  EXPECT_FALSE(lElite->isFreeTutorialBoosterEnabled[0]);
  const Image* lBadge = lElite->eliteBoosterData[1].plusIconImage.Get();
  ASSERT_NE(lBadge, nullptr);
  EXPECT_EQ(lBadge->GetSprite(), lElite->freeBoosterSprite);
  facade->SpawnEliteBooster(1);
  EXPECT_NE(lElite->currentEliteBooster.Get(), nullptr) << "a free use needs no stock";
  EXPECT_EQ(lStock.Value(), 0);
}

// The action stores the dialogue's objects in the sequence's run-time map. It is run on a sequence
// without a map, then twice on one that has it, and the second run must leave the first entries in
// place.
TEST_F(TutorialActionsTest, InitializeDialogueKeepsTheObjectsFoundFirst) {
  Tov_TutorialInitializeDialogue lInit;
  lInit.AssignRelaventObjects(std::make_shared<Brassfern::Reelkit::RuntimeObjectMap>(), nullptr);
  lInit.DoEnable(Holder());  // the holder has no map: nothing is stored
  ReelkitSequence& lSequence = GameObject::Create("Runner").AddComponent<ReelkitSequence>();
  lSequence.resourcePath = "TutorialSeq/TutorialST_BonusCoins";
  // Initialize gives the sequence its run-time map, which the next lines depend on.
  lSequence.Initialize();
  ASSERT_TRUE(lSequence.RuntimeObjects());
  lInit.DoEnable(lSequence);
  const auto lFirst = lSequence.RuntimeObjects()->at(kTutorialDataKey).GetObject();
  ASSERT_NE(lFirst, nullptr);
  // A second object with the canvas's name now competes in any search by name. The stored entries
  // must not move to it.
  GameObject& lOther = GameObject::Create("TutorialCanvas");
  lInit.DoEnable(lSequence);
  EXPECT_EQ(lSequence.RuntimeObjects()->at(kTutorialDataKey).GetObject(), lFirst);
  EXPECT_NE(lSequence.RuntimeObjects()->at(kDialogueBoxRootKey).GetObject(), &lOther);
}

// Every shipped tutorial script loads with the game's events, and every text it shows is in the
// tutorial text table in every language of the game.
TEST_F(TutorialActionsTest, EveryShippedTutorialScriptLoadsAndItsTextsExistInSixLanguages) {
  int lScripts = 0;
  for (const std::string& lName : TutorialScenes::ShippedSequences()) {
    const std::string lPath = std::string(TutorialController::kSequencePrefix) + lName;
    // A listed sequence without a file is passed over here. The count at the end keeps this from
    // hiding a script that has gone missing.
    if (!Resources::FileOf(lPath)) continue;
    SCOPED_TRACE(lPath);
    ++lScripts;
    auto lText = Resources::LoadText(lPath);
    ASSERT_TRUE(lText);
    std::string lError;
    auto lScript = Brassfern::Reelkit::ReelkitScriptData::Parse(lText->text, lPath, lError);
    ASSERT_TRUE(lScript) << lError;
    ASSERT_FALSE(lScript->scriptEvents.empty());
    // The controller sends "Proceed" once the board first rests, so a level's script must begin by
    // waiting for it, or its pages would run during the intro. It must end by taking direct
    // control. BonusCoins is exempt from the first rule and ends with its own report.
    if (lName != "BonusCoins") {
      auto* lFirst = dynamic_cast<Brassfern::Reelkit::WaitForString*>(lScript->scriptEvents.front().get());
      ASSERT_NE(lFirst, nullptr) << "a level tutorial waits for Proceed first";
      EXPECT_EQ(lFirst->stringToWaitFor, "Proceed");
      EXPECT_EQ(lScript->scriptEvents.back()->TypeName(), "Tov_TutorialAssumeDirectControl");
    } else {
      EXPECT_EQ(lScript->scriptEvents.back()->TypeName(), "Tov_TutorialReportFinishedCoinTutorial");
    }
    // Only two kinds of event carry a text id here. For the others, and for an empty id, there is
    // nothing to look up.
    for (const auto& lEvent : lScript->scriptEvents) {
      std::string lId;
      if (auto* lSet = dynamic_cast<Tov_TutorialSetDialogueText*>(lEvent.get())) lId = lSet->contentText;
      if (auto* lSet = dynamic_cast<Tov_TutorialSetButtonText*>(lEvent.get())) lId = lSet->buttonText;
      if (lId.empty()) continue;
      for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
        TranslationContainer lTable(TutorialScenes::kTextFile, std::string_view(lLanguage));
        EXPECT_TRUE(lTable.Contains(lId) && !lTable.Item(lId).empty()) << lId << " in " << lLanguage;
      }
    }
  }
  // The 14 campaign entries of the tutorial table and BonusCoins make 15.
  EXPECT_EQ(lScripts, 15);
}

// Both templates must offer the same parts, since the code that fills a window reaches them
// through TutorialData whichever of the two is used.
TEST_F(TutorialActionsTest, BothDialogueWindowTemplatesCarryEveryPart) {
  for (std::string_view lPath : {TutorialController::kWindowTemplate, TutorialController::kTallWindowTemplate}) {
    SCOPED_TRACE(lPath);
    GameObject* lTemplate = Resources::LoadTemplate(lPath);
    ASSERT_NE(lTemplate, nullptr);
    const TutorialData* lData = lTemplate->GetComponentInChildren<TutorialData>(true);
    ASSERT_NE(lData, nullptr);
    EXPECT_NE(lData->MyCanvas(), nullptr);
    EXPECT_NE(lData->DialogueBox(), nullptr);
    EXPECT_NE(lData->BodyText(), nullptr);
    EXPECT_NE(lData->HighlightTemplate(), nullptr);
    EXPECT_NE(lData->ArrowTemplate(), nullptr);
    EXPECT_NE(lData->ScreenDarkeningObject(), nullptr);
    EXPECT_NE(lData->ContinueButton(), nullptr);
    EXPECT_NE(lData->ContinueButtonText(), nullptr);
    EXPECT_NE(lData->TapAnywhereText(), nullptr);
    EXPECT_NE(lData->PortraitNameText(), nullptr);
    EXPECT_NE(lData->PortraitImage(), nullptr);
    // Names are checked besides the references, so renaming either of these two objects in a
    // template breaks the test.
    EXPECT_NE(lTemplate->GetTransform().Find("TutorialCanvas"), nullptr);
    EXPECT_EQ(lData->BodyText()->GetGameObject().GetName(), "Body Text");
  }
}
}  // namespace
