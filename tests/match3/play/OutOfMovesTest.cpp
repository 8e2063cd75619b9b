// Out of swaps with a goal unmet: the play-on offers and their prices, the store when the coins are
// short, keep-trying, the give-up that costs one life, the retry panel, the quit lock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/AudioManager.h"
#include "match3/board/data/TileData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "online/AnalyticsManager.h"
#include "support/CaseName.h"

namespace {
// Live events that pay a win-streak tier, recording what the level tells them.
class StreakEvents : public LevelPlayNeighbours {
 public:
  // Answering true puts a question before the give-up: the first AskKeepTrying calls OnKeepTrying
  // and leaves the level lost, the second gives up.
  bool HasSpecialEventRewardTier() override { return true; }
  void OnKeepTrying(OutOfMovesMenuController*) override { ++keepTrying; }
  void OnLevelLose() override { ++loses; }
  int keepTrying = 0;
  int loses = 0;
};

// Shared base of the tests here, the two parameterized suites included. Lose() brings a level to
// its loss and can be called again after a play-on, so one test can go through several offers.
class OutOfMovesTest : public BoosterFixture {
 protected:
  void TearDown() override {
    // The neighbours are set through a static call and would outlast the test, so they are cleared
    // before the base fixture takes its world down.
    LevelPlayNeighbours::Set(nullptr);
    BoosterFixture::TearDown();
  }
  PersistentGameData& Data() const { return *PersistentGameData::Instance(); }
  // The nine-by-nine board's goal of 200 cannot be met: out of swaps, the level is lost.
  void Lose() {
    // In the intro no board of ours is loaded yet, so the other branch loads one. After a play-on
    // the level is already running, and only its swaps are taken: with 5 left, -5 is appended.
    // Reloading there would throw away the attempt whose next offer is being tested.
    if (!StateIs(GameState::Intro)) {
      base->AppendSwapCount(-base->Swaps());
    } else {
      LoadJson(NineByNine());
      // Far more than the board's 20 swaps, yet the count ends at 0, not -80. It comes before
      // FinishIntro so that play starts with nothing left to spend.
      base->AppendSwapCount(-100);
      base->FinishIntro();
    }
    // ASSERT_TRUE needs a void function, hence the return type of Lose. When it fails it leaves
    // this helper only, and the calling test runs on.
    ASSERT_TRUE(StepUntil(60 * 20, [&] { return StateIs(GameState::Lost); }));
  }
  std::string Price() const { return base->playOnText.Get()->GetText(); }
};

// The loss sounds: the first clip of "Match3_Lose" from the level's own sound table, on "SFX".
TEST_F(OutOfMovesTest, TheLossPlaysTheLoseSoundOnTheEffectsChannel) {
  using Brassfern::Utilities::AudioManager;
  ASSERT_TRUE(base->match3AudioDatabase);
  Lose();
  AudioManager* lAudio = AudioManager::Instance();
  ASSERT_TRUE(lAudio);
  const AudioManager::ChannelData* lSfx = lAudio->FindChannel(AudioManager::kSFXChannel);
  ASSERT_TRUE(lSfx);
  bool lHeard = false;
  // The channel may hold several sources, and some may be gone, idle or without a clip. One live
  // source playing a matching clip is enough. Only the start of the name is compared, so the
  // clip's ending is free.
  for (const auto& lSource : lSfx->sources)
    if (const AudioSource* lLive = lSource.source.Get(); lLive && lLive->IsPlaying() && lLive->GetClip())
      lHeard = lHeard || lLive->GetClip()->Name().starts_with("Match3_Lose");
  EXPECT_TRUE(lHeard);
}

TEST_F(OutOfMovesTest, EachPlayOnTakesTheNextOfferAndTheLastOneRepeats) {
  Data().coins.SetValue(1000);
  // Each offer is a price, the swaps it gives and a booster index, with -1 for no booster. The
  // list is replaced before Lose() because the menu reads it when the level is lost.
  base->continueData = {{100, 5, -1}, {200, 5, -1}};
  std::vector<int> lPaid;
  std::vector<std::string> lPrices;
  Lose();
  // Three losses against two offers: the coins go 1000, 900, 700, 500, the third round paying the
  // second offer's 200 again.
  for (int i = 0; i < 3; ++i) {
    lPrices.push_back(Price());
    EXPECT_EQ(base->outOfMovesContinueMovesText.Get()->GetText(), "+5");
    EXPECT_TRUE(base->outOfMovesCanvas.Get()->IsShown());
    const int lBefore = Data().coins.Value();
    base->ProcessPlayOn();
    lPaid.push_back(lBefore - Data().coins.Value());
    EXPECT_EQ(base->Swaps(), 5);
    EXPECT_TRUE(StateIs(GameState::Standard));
    EXPECT_FALSE(base->outOfMovesCanvas.Get()->IsShown());
    // The board has to come to rest before the swaps are taken away again for the next loss.
    ASSERT_TRUE(Settle());
    Lose();
  }
  EXPECT_EQ(lPaid, (std::vector<int>{100, 200, 200}));
  EXPECT_EQ(lPrices, (std::vector<std::string>{"100", "200", "200"}));
  // The count works as an index into the offers and stops at the last one, so it is 1 after three
  // play-ons, not 3.
  EXPECT_EQ(base->ContinueCount(), 1);
}

TEST_F(OutOfMovesTest, AnOfferWithABoosterPlacesItAndTheRainbowIsNeverGiven) {
  Data().coins.SetValue(1000);
  // The third value now names a booster: index 1 is placed as tile id 101, while index 4 would be
  // 104.
  base->continueData = {{100, 5, 1}, {100, 5, 4}};
  Lose();
  EXPECT_TRUE(base->outOfMovesContinueBoosterHolder.Get()->ActiveSelf());
  EXPECT_TRUE(base->outOfMovesContinueBoosterImages[1].Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(base->outOfMovesContinueBoosterImages[0].Get()->GetGameObject().ActiveSelf());
  // Collects the tiles afresh on each call, since the board changes between the two play-ons.
  auto lCount = [&](int32_t aId) {
    std::vector<Match3Tile*> lTiles;
    Grid().GetAllTilesOnGrid(lTiles);
    return std::count_if(lTiles.begin(), lTiles.end(), [aId](const Match3Tile* aTile) { return aTile->Id() == aId; });
  };
  base->ProcessPlayOn();
  // Counted right after the play-on, before a step can move or pop the placed booster.
  EXPECT_EQ(lCount(101), 1);
  ASSERT_TRUE(Settle());
  Lose();
  base->ProcessPlayOn();
  EXPECT_EQ(lCount(104), 0);
  EXPECT_EQ(base->Swaps(), 5);  // the swaps come all the same
}

TEST_F(OutOfMovesTest, TooFewCoinsLeadToTheStoreAndKeepTheOffer) {
  // The level's own first offer costs 100, so 50 coins fall short. The refusal must leave
  // everything as it was: coins, swaps, state and the price on show.
  Data().coins.SetValue(50);
  Lose();
  base->ProcessPlayOn();
  EXPECT_TRUE(Log().ContainsPart("Play on costs 100 coins, 50 held: to the store"));
  EXPECT_EQ(Data().coins.Value(), 50);
  EXPECT_EQ(base->Swaps(), 0);
  EXPECT_TRUE(StateIs(GameState::Lost));
  EXPECT_EQ(Price(), "100");
}

TEST_F(OutOfMovesTest, WithoutOffersThereIsNoPlayOn) {
  Data().coins.SetValue(1000);
  base->continueData.clear();
  Lose();
  EXPECT_FALSE(base->playOnButton.Get()->ActiveSelf());
  // Called directly, past the hidden button: without an offer the call itself must take no coins
  // and leave the level lost.
  base->ProcessPlayOn();
  EXPECT_EQ(Data().coins.Value(), 1000);
  EXPECT_TRUE(StateIs(GameState::Lost));
}

TEST_F(OutOfMovesTest, AWinStreakAsksOnceToKeepTryingThenTheGiveUpGoesThrough) {
  auto lEvents = std::make_shared<StreakEvents>();
  LevelPlayNeighbours::Set(lEvents);
  // Read before the loss, so the check after the first question also shows that running out of
  // swaps costs no life by itself. The life goes with the give-up.
  const int lLives = Data().lives.Value();
  Lose();
  base->AskKeepTrying();
  EXPECT_EQ(lEvents->keepTrying, 1);
  EXPECT_EQ(Data().lives.Value(), lLives);
  EXPECT_TRUE(StateIs(GameState::Lost));
  base->AskKeepTrying();
  EXPECT_EQ(lEvents->keepTrying, 1);
  EXPECT_EQ(lEvents->loses, 1);
  EXPECT_EQ(Data().lives.Value(), lLives - 1);
  EXPECT_TRUE(StateIs(GameState::GivingUp));
}

TEST_F(OutOfMovesTest, FailLevelIsReportedWithItsParametersInOrder) {
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  std::vector<AnalyticsEvent> lEvents;
  AnalyticsManager::OnEventLogged().AddListener([&lEvents](const AnalyticsEvent& aEvent) {
    if (aEvent.eventName == "fail_level") lEvents.push_back(aEvent);
  });
  Data().coins.SetValue(1000);
  Lose();
  base->ProcessPlayOn();
  ASSERT_TRUE(Settle());
  Lose();
  // No streak events are set in this test, so a single ask goes straight through to the give-up.
  base->AskKeepTrying();
  // One event for each of the two losses, told apart by how it was answered: the bought play-on
  // reports "yes", the give-up "no". The size is asserted first because the loop indexes into the
  // list.
  ASSERT_EQ(lEvents.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& lParams = lEvents[i].eventParams;
    ASSERT_EQ(lParams.size(), 3u);
    EXPECT_EQ(lParams[0].paramName, "level");
    EXPECT_EQ(lParams[0].ValueText(), std::to_string(Data().currentLevelNumber));
    EXPECT_EQ(lParams[1].paramName, "continue_used");
    EXPECT_EQ(lParams[1].ValueText(), i == 0 ? "yes" : "no");
    EXPECT_EQ(lParams[2].paramName, "playtime");
    EXPECT_EQ(lParams[2].paramType, AnalyticsParameter::ParamType::paramDouble);
  }
}

TEST_F(OutOfMovesTest, GivingUpCostsOneLifeAndOpensTheRetryPanelAfterTheBalloons) {
  const int lLives = Data().lives.Value();
  Lose();
  base->AskKeepTrying();
  base->GiveUp(true);  // a second press (the back key) gives up no further
  EXPECT_EQ(Data().lives.Value(), lLives - 1);
  EXPECT_TRUE(Data().hasFailedMatch3Game);
  // The default of -1 tells a lock written as 0 from a key that was not stored at all.
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 0);
  EXPECT_FALSE(base->retryCanvas.Get()->IsShown());
  // This give-up first waits for the balloons, in GivingUp, and only then returns to Lost with the
  // retry panel. The extra 0.1 seconds carries the test past the end of that wait.
  StepSeconds(Match3Base::kBalloonPopSeconds + 0.1);
  EXPECT_TRUE(StateIs(GameState::Lost));
  EXPECT_TRUE(base->retryCanvas.Get()->IsShown());
  EXPECT_FALSE(base->outOfMovesCanvas.Get()->IsShown());
  EXPECT_EQ(base->retryLevelNumberDisplay.Get()->GetText(), "Level 1");
  EXPECT_TRUE(Log().Contains("Add quit on retry menu"));
}

TEST_F(OutOfMovesTest, WithTheLastLifeGoneTheGiveUpGoesToTheParkWithoutTheRetryPanel) {
  // One life is the edge case: the give-up takes it to 0, and with no life for another attempt
  // there is no retry to offer.
  Data().lives.SetValue(1);
  Lose();
  base->GiveUp(false);
  EXPECT_EQ(Data().lives.Value(), 0);
  EXPECT_TRUE(Log().Contains("No lives left: back to the park"));
  EXPECT_FALSE(base->retryCanvas.Get()->IsShown());
}

TEST_F(OutOfMovesTest, ARandomLevelsRetryPanelIsTitledRandom) {
  // The level has number 3, but for a random level the title leaves the number out.
  Data().SetCurrentLevelInfo(std::make_shared<LevelInfo>("LevelSequence", 3, LevelInfo::LevelType::LEVEL_RANDOM, ""));
  Lose();
  base->GiveUp(false);
  EXPECT_EQ(base->retryLevelNumberDisplay.Get()->GetText(), "Random level");
}

// The retry panel's booster buttons: the give-up clears the choice, the panel shows what is owned,
// a press chooses a booster for the next attempt, and the next attempt places it.
TEST_F(OutOfMovesTest, TheRetryPanelChoosesTheCarriedInBoostersAgain) {
  Data().boosters[0]->SetValue(2);
  Data().boosters[1]->SetValue(0);
  Data().selectedBoosters[0] = true;  // chosen for this attempt and not placed yet
  Lose();
  base->GiveUp(false);
  // No steps are needed here: GiveUp(false) has the panel up by the time it returns, unlike the
  // give-up that waits for the balloons.
  ASSERT_TRUE(base->retryCanvas.Get()->IsShown());
  for (const bool lChosen : Data().selectedBoosters) EXPECT_FALSE(lChosen);
  // Asserted before the references below are taken by index. Icon i belongs to Data().boosters[i]
  // and Data().selectedBoosters[i].
  ASSERT_EQ(base->boosterIcons.size(), 5u);
  const Match3Base::BoosterIcon& lJackhammer = base->boosterIcons[0];
  const Match3Base::BoosterIcon& lBalloon = base->boosterIcons[1];
  EXPECT_EQ(lJackhammer.countText.Get()->GetText(), "2");
  EXPECT_FALSE(lJackhammer.plusImage.Get()->ActiveSelf());
  // An owned count of 0 is shown as an empty text with the plus image, not as "0".
  EXPECT_EQ(lBalloon.countText.Get()->GetText(), "");
  EXPECT_TRUE(lBalloon.plusImage.Get()->ActiveSelf());

  Button* lButton = lJackhammer.parent.Get()->GetComponent<Button>();
  ASSERT_TRUE(lButton);
  ASSERT_TRUE(lButton->Press());
  EXPECT_TRUE(Data().selectedBoosters[0]);
  EXPECT_TRUE(lJackhammer.selection.Get()->ActiveSelf());
  ASSERT_TRUE(lButton->Press());
  EXPECT_FALSE(Data().selectedBoosters[0]);
  // Each press flips the choice: on, off, and now on again, so that the jackhammer stays chosen
  // for the next attempt.
  ASSERT_TRUE(lButton->Press());
  // None owned: no choice, the coin counter shows for the store.
  ASSERT_TRUE(lBalloon.parent.Get()->GetComponent<Button>()->Press());
  EXPECT_FALSE(Data().selectedBoosters[1]);
  EXPECT_TRUE(base->coinCanvas.Get()->canvas.Get()->IsEnabled());

  // With no loading screen in the test world the reload stops at its log line, so the test loads
  // the next board itself.
  base->RetryLevel();
  EXPECT_TRUE(Log().Contains("Match3Base: no loading screen to play the level again"));  // the reload is asked for
  // The next attempt: the chosen jackhammer lands on the board at its first rest.
  Play(NineByNine());
  base->SpawnInitialBoosters();
  // The stock drops from 2 to 1 only here, at the placing. Choosing the booster and giving up the
  // earlier attempt took nothing from it.
  EXPECT_EQ(Data().boosters[0]->Value(), 1);
  std::vector<Match3Tile*> lTiles;
  Grid().GetAllTilesOnGrid(lTiles);
  const int32_t lJackhammerId = base->Tiles()->boosterTileData[0]->id;
  EXPECT_EQ(std::count_if(lTiles.begin(), lTiles.end(), [&](const Match3Tile* aTile) { return aTile && aTile->Id() == lJackhammerId; }), 1);
}

struct QuitCase {
  const char* name;
  // Lives lost by the quit alone, counted from the moment the state under test is reached.
  int livesTaken;
};
JR_CASE_PRINTS_NAME(QuitCase)

class QuitDuring : public OutOfMovesTest, public ::testing::WithParamInterface<QuitCase> {
 protected:
  // The case's name selects the path, so a new case needs a branch here. Without one the level
  // would simply stay in its intro.
  void Reach() {
    const std::string lName = GetParam().name;
    if (lName == "Standard") {
      Play(NineByNine());
    } else if (lName == "OutOfMoves") {
      Lose();
    } else if (lName == "RetryPanelAfterAGiveUp") {
      Lose();
      base->GiveUp(false);
    } else if (lName == "Won") {
      std::string lJson = NineByNine();
      const std::string lGoals = R"("goalIds":[1],"goalRequirements":[200])";
      // Swaps the goal for an untracked one, which wins at once. The searched text must match
      // NineByNine() exactly: if find fails, replace throws std::out_of_range.
      lJson.replace(lJson.find(lGoals), lGoals.size(), R"("goalIds":[999],"goalRequirements":[1])");
      LoadJson(lJson);
      base->FinishIntro();
      ASSERT_TRUE(StepUntil(60 * 60, [&] { return StateIs(GameState::Won); }));
    }
  }
};

// The program quits (its quit step) in a level: a life is taken unless the level was won or the life
// was already paid by a give-up.
TEST_P(QuitDuring, TakesTheLifeOfTheAttemptOnce) {
  Reach();
  // Read after Reach(), so a life already paid is not counted twice: a give-up from 5 lives leaves
  // 4, the quit leaves 4 as well, and the difference is 0.
  const int lLives = Data().lives.Value();
  World().GetEngine().Shutdown();
  EXPECT_EQ(Data().lives.Value(), lLives - GetParam().livesTaken);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 0);
}
// The case names become part of the test names, where googletest accepts only letters and digits,
// so they are written without spaces.
INSTANTIATE_TEST_SUITE_P(OutOfMoves, QuitDuring,
                         ::testing::Values(QuitCase{"Standard", 1}, QuitCase{"OutOfMoves", 1},
                                           QuitCase{"RetryPanelAfterAGiveUp", 0}, QuitCase{"Won", 0}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

struct CarryCase {
  const char* name;
  bool boardFull;  // no free plain tile for the booster
  int stockAfter;
  // What is left of bonusBoosters[1], which starts at 1 on the full board and at 0 otherwise.
  int bonusAfter;
};
JR_CASE_PRINTS_NAME(CarryCase)

class CarriedIn : public OutOfMovesTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarriedIn, BoostersAreTakenFromTheStockOnlyWhenPlaced) {
  // Two cells; both made boosters when the board is to be full.
  Play(R"({"allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
    "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1],
    "existingTileCoords": [[0,0],[0,1]], "existingTileIds": [1, 2], "goalIds": [1], "goalRequirements": [50]})");
  // Turns both cells into boosters, leaving no plain tile that a carried-in booster could replace.
  if (GetParam().boardFull) {
    Place(102, {0, 0});
    Place(103, {0, 1});
  }
  Data().boosters[0]->SetValue(3);
  Data().selectedBoosters[0] = true;
  Data().bonusBoosters[1] = GetParam().boardFull ? 1 : 0;
  base->SpawnInitialBoosters();
  EXPECT_EQ(Data().boosters[0]->Value(), GetParam().stockAfter);
  // The choice is cleared in both cases, even when nothing was placed. Only the stock and the
  // bonus are kept: 3 and 1 on the full board, against 3 going to 2 when a tile is free.
  EXPECT_FALSE(Data().selectedBoosters[0]);
  EXPECT_EQ(Data().bonusBoosters[1], GetParam().bonusAfter);
}
INSTANTIATE_TEST_SUITE_P(OutOfMoves, CarriedIn,
                         ::testing::Values(CarryCase{"PlacedOnAFreeTile", false, 2, 0}, CarryCase{"NoFreeTile", true, 3, 1}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace
