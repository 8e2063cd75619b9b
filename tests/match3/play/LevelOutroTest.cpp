// The win: the rewards in their order, the outro's steps and their lengths, the tap that ends it, the
// skip, a test level's pay-out, the music and the quit lock.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "framework/AudioManager.h"
#include "match3/board/data/LevelData.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/fx/FXTicketHolderScript.h"
#include "match3/play/panels/SkipController.h"
#include "match3/play/parkmenus/RandomLevelController.h"
#include "support/CaseName.h"

namespace {
using Brassfern::Utilities::AudioManager;
using Outro = Match3Base::WinOutroState;

// Two cells of two colours, no tracked goal: play is won at its first frame.
constexpr const char* kWonLevel = R"({"allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
    "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1],
    "existingTileCoords": [[0,0],[0,1]], "existingTileIds": [1, 2], "goalIds": [999], "goalRequirements": [1]})";

class LevelOutroTest : public LevelFixture {
 protected:
  PersistentGameData& Data() const { return *PersistentGameData::Instance(); }
  // The level won with no swap left, so nothing is paid out on the board.
  void WinWithNoSwaps() {
    LoadJson(kWonLevel);
    base->AppendSwapCount(-100);
    base->FinishIntro();
    ASSERT_TRUE(StepUntil(60, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  }
  bool Finished() { return StepUntil(60 * 20, [&] { return base->CurrentOutroState() == Outro::Finished; }); }
  void Tap() {
    World().Input().PointerDown({540, 960});
    Step();
    World().Input().PointerUp({540, 960});
    Step();
  }
};

TEST_F(LevelOutroTest, TheWinPaysTheBaseAndTheTicketAtOnceAndTheCollectedCoinsWhenThePayOutIsOver) {
  const int lCoins = Data().coins.Value();
  const int lTickets = Data().tickets.Value();
  const int lLevel = Data().currentLevelNumber;
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", 0), 1);  // set since the level scene was made
  LoadJson(kWonLevel);
  base->AppendSwapCount(-100);
  Data().gameStats.coinsCollected = 7;  // a pot of gold's coins, say
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(60, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  // At the win entry: the base coins, the level's win handler (level number and ticket), the lock off.
  EXPECT_EQ(Data().coins.Value(), lCoins + base->coinsOnWin);
  EXPECT_EQ(Data().gameStats.coinsCollected, 7 + base->coinsOnWin);
  EXPECT_EQ(Data().currentLevelNumber, lLevel + 1);
  EXPECT_EQ(Data().tickets.Value(), lTickets + 1);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 0);
  EXPECT_TRUE(Log().Contains("Quit lock disabled"));
  EXPECT_FLOAT_EQ(AudioManager::Instance()->GetChannelVolumne(AudioManager::kMusicChannel), Match3Base::kWinMusicVolume);
  ASSERT_TRUE(StepUntil(60 * 10, [&] { return StateIs(GameState::Won); }));
  // When the pay-out is over: the coins collected beyond the base.
  EXPECT_EQ(Data().coins.Value(), lCoins + base->coinsOnWin + 7);
  EXPECT_TRUE(Log().Contains("Normal coins"));
}

struct OutroCase {
  const char* name;
  bool ticketSkipped;
  std::vector<Outro> steps;
  std::vector<float> seconds;  // time spent in each step before the next
};
JR_CASE_PRINTS_NAME(OutroCase)

class OutroSteps : public LevelOutroTest, public ::testing::WithParamInterface<OutroCase> {};

TEST_P(OutroSteps, TheOutroStepsLastTheirTimes) {
  WinWithNoSwaps();
  // The random level's win handler asks for no ticket; the main level's clears the flag.
  Data().isSkippingTicketAnimation = GetParam().ticketSkipped;
  ASSERT_TRUE(StepUntil(60 * 10, [&] { return StateIs(GameState::Won); }));
  std::vector<Outro> lSteps;
  std::vector<float> lSeconds;
  int lFrames = 0;
  Outro lLast = base->CurrentOutroState();
  for (int i = 0; i < 60 * 20 && lLast != Outro::Finished; ++i) {
    Step();
    ++lFrames;
    if (base->CurrentOutroState() == lLast) continue;
    lSteps.push_back(base->CurrentOutroState());
    lSeconds.push_back(static_cast<float>(lFrames) * TestWorld::kFrameTime);
    lFrames = 0;
    lLast = base->CurrentOutroState();
  }
  EXPECT_EQ(lSteps, GetParam().steps);
  ASSERT_EQ(lSeconds.size(), GetParam().seconds.size() + 1);  // the first frame of the win leaves Init
  for (size_t i = 1; i < lSeconds.size(); ++i)
    EXPECT_NEAR(lSeconds[i], GetParam().seconds[i - 1], 2 * TestWorld::kFrameTime) << "step " << i;
  EXPECT_EQ(base->ticketScript.Get()->displayValue, Data().tickets.Value() - (GetParam().ticketSkipped ? 1 : 0));
  EXPECT_EQ(base->bigTicketSprRend.Get()->IsEnabled(), !GetParam().ticketSkipped);
}
INSTANTIATE_TEST_SUITE_P(
    LevelOutro, OutroSteps,
    ::testing::Values(OutroCase{"MainLevel", false,
                                {Outro::MovingCanvas, Outro::RewardingTickets, Outro::RewardingCoins, Outro::Finished},
                                {2.4f, 1.0f, 4.0f}},
                      OutroCase{"TicketSkipped", true, {Outro::MovingCanvas, Outro::RewardingCoins, Outro::Finished}, {2.4f, 4.0f}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(LevelOutroTest, RewardCoinsSpawnOneAtATimeEverySeventyMilliseconds) {
  WinWithNoSwaps();
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return base->CurrentOutroState() == Outro::RewardingCoins; }));
  int lFrames = 0;
  int lLeft = base->RewardCoinsToDistribute();
  EXPECT_EQ(lLeft, base->coinsOnWin);
  while (base->RewardCoinsToDistribute() > 0 && lFrames < 600) {
    Step();
    ++lFrames;
    EXPECT_GE(base->RewardCoinsToDistribute(), lLeft - 1);  // never two in a frame
    lLeft = base->RewardCoinsToDistribute();
  }
  EXPECT_NEAR(lFrames * TestWorld::kFrameTime, base->coinsOnWin * Match3Base::coinSpawnThreshold, 0.1f);
  // The counter counts the coins in as they land.
  const int lShown = base->DisplayCoinValue();
  StepSeconds(2);
  EXPECT_GT(base->DisplayCoinValue(), lShown);
}

TEST_F(LevelOutroTest, TheTapEndsTheLevelOnlyOnceTheOutroIsFinished) {
  WinWithNoSwaps();
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return base->CurrentOutroState() == Outro::RewardingCoins; }));
  EXPECT_EQ(base->tapToContinueText.Get()->GetColor().w, 0);
  Tap();
  EXPECT_FALSE(Log().Contains("no loading screen to return to the park"));
  ASSERT_TRUE(Finished());
  Step(30);
  EXPECT_GT(base->tapToContinueText.Get()->GetColor().w, 0);
  Data().testLevel = "Level_Test";
  Tap();
  // Back to the park (this scene has no loading screen, so it says so), the test level forgotten.
  EXPECT_TRUE(Log().Contains("Match3Base: no loading screen to return to the park"));
  EXPECT_TRUE(Data().testLevel.empty());
}

struct PayCase {
  const char* name;
  bool skip;
  int swapsLeft;   // at the win
  int paidBeyondBase;  // coins paid besides the win's base, with 7 collected in play
};
JR_CASE_PRINTS_NAME(PayCase)

class SkipPays : public LevelOutroTest, public ::testing::WithParamInterface<PayCase> {};

// Watching pays the coins collected; a skip pays the base and one coin for each swap and booster
// left, whatever was collected in play.
TEST_P(SkipPays, TheBaseAndTheTurnsLeftOrWhatWasCollected) {
  const int lCoins = Data().coins.Value();
  LoadJson(kWonLevel);
  base->AppendSwapCount(-100);
  base->AppendSwapCount(GetParam().swapsLeft);
  Data().gameStats.coinsCollected = 7;
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(60, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  if (GetParam().skip) {
    EXPECT_EQ(Data().gameStats.turnsRemaining, GetParam().swapsLeft);
    base->skipController.Get()->Upkeep();
    base->skipController.Get()->ReportTapButtonPressed();
    EXPECT_TRUE(base->GetSkippingRewards());
  }
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return StateIs(GameState::Won); }));
  EXPECT_EQ(Data().coins.Value(), lCoins + base->coinsOnWin + GetParam().paidBeyondBase);
  if (GetParam().skip) {
    EXPECT_EQ(Data().gameStats.coinsCollected, base->coinsOnWin + GetParam().swapsLeft);
    EXPECT_TRUE(Log().ContainsPart(fmt::format("awarding base + swaps only {} + {}", base->coinsOnWin, GetParam().swapsLeft)));
    Step(2);
    EXPECT_EQ(base->CurrentOutroState(), Outro::Finished);  // the show skipped to its end
    EXPECT_TRUE(Log().Contains("Skip button pressed"));
  }
}
INSTANTIATE_TEST_SUITE_P(LevelOutro, SkipPays,
                         ::testing::Values(PayCase{"Watching", false, 0, 7}, PayCase{"SkippingWithNoSwapsLeft", true, 0, 0},
                                           PayCase{"SkippingWithThreeSwapsLeft", true, 3, 3}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// The live events as a double: a coin event with its multiplier, recording the level-finished event.
class CoinEvent : public LevelPlayNeighbours {
 public:
  CoinEvent(bool aActive, float aMultiplier) : active(aActive), multiplier(aMultiplier) {}
  bool IsSpecialCoinEventActive() override { return active; }
  float GetEventMultiplier(const std::string& aEventId) override { return aEventId == "special_coin_event" ? multiplier : 1; }
  void OnLevelFinished() override { ++finished; }
  bool active;
  float multiplier;
  int finished = 0;
};

struct WinTextCase {
  const char* name;
  bool eventActive;
  float multiplier;
  const char* shown;  // the multiplier label at the end of the pay-out; null: hidden
};
JR_CASE_PRINTS_NAME(WinTextCase)

class EventWinText : public LevelOutroTest, public ::testing::WithParamInterface<WinTextCase> {
 protected:
  void TearDown() override {
    LevelPlayNeighbours::Set(nullptr);
    LevelOutroTest::TearDown();
  }
};

// The level listens to the events' level-finished event from its load: a coin event's caption and
// "x N" show when the pay-out is over, and nothing shows without one.
TEST_P(EventWinText, ShowsTheCoinEventsMultiplierWhenThePayOutIsOver) {
  auto lEvents = std::make_shared<CoinEvent>(GetParam().eventActive, GetParam().multiplier);
  LevelPlayNeighbours::Set(lEvents);
  WinWithNoSwaps();
  EXPECT_EQ(lEvents->LevelFinishedListenerCount(), 1u);
  EXPECT_FALSE(base->coinMultiplierText.Get()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(StepUntil(60 * 10, [&] { return StateIs(GameState::Won); }));
  EXPECT_EQ(lEvents->finished, 1);
  Text* lMultiplier = base->coinMultiplierText.Get();
  if (GetParam().shown) {
    EXPECT_TRUE(lMultiplier->GetGameObject().ActiveSelf());
    EXPECT_TRUE(base->eventBonusText.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(lMultiplier->GetText(), GetParam().shown);
  } else {
    EXPECT_FALSE(lMultiplier->GetGameObject().ActiveSelf());
    EXPECT_FALSE(base->eventBonusText.Get()->GetGameObject().ActiveSelf());
  }
  // The listener goes with the level scene.
  GameObject::Destroy(GameObject::Find("Match3Level"));
  Step();
  EXPECT_EQ(lEvents->LevelFinishedListenerCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(LevelOutro, EventWinText,
                         ::testing::Values(WinTextCase{"NoEvent", false, 1, nullptr},
                                           WinTextCase{"TierThreeEvent", true, 4, "x 4"},
                                           WinTextCase{"FractionalMultiplier", true, 2.5f, "x 2"}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(LevelOutroTest, AReloadedLevelListensOnceToTheLevelFinishedEvent) {
  auto lEvents = std::make_shared<CoinEvent>(true, 2);
  LevelPlayNeighbours::Set(lEvents);
  LoadJson(kWonLevel);
  LoadJson(kWonLevel);
  EXPECT_EQ(lEvents->LevelFinishedListenerCount(), 1u);
  LevelPlayNeighbours::Set(nullptr);
}

TEST_F(LevelOutroTest, ATestLevelPaysNoBaseAndNeverTakesCoins) {
  const int lCoins = Data().coins.Value();
  const int lLevel = Data().currentLevelNumber;
  Data().testLevel = "Level_Test";
  WinWithNoSwaps();
  EXPECT_EQ(Data().coins.Value(), lCoins);
  EXPECT_EQ(Data().currentLevelNumber, lLevel);
  ASSERT_TRUE(StepUntil(60 * 10, [&] { return StateIs(GameState::Won); }));
  EXPECT_EQ(Data().coins.Value(), lCoins);  // nothing collected: nothing paid, nothing taken
}

TEST_F(LevelOutroTest, TheMusicIsBackAtThePlayersLevelWhenTheLevelSceneGoes) {
  AudioManager* lAudio = AudioManager::Instance();
  const float lPlayers = lAudio->GetChannelVolumne(AudioManager::kMusicChannel);
  WinWithNoSwaps();
  EXPECT_FLOAT_EQ(lAudio->GetChannelVolumne(AudioManager::kMusicChannel), Match3Base::kWinMusicVolume);
  GameObject* lRoot = GameObject::Find("Match3Level");
  ASSERT_TRUE(lRoot);
  GameObject::Destroy(lRoot);
  Step();
  EXPECT_FLOAT_EQ(lAudio->GetChannelVolumne(AudioManager::kMusicChannel), lPlayers);
}
}  // namespace

namespace {
TEST_F(LevelOutroTest, ARandomLevelsWinPaysCoinsOnlyAndShowsNoTicket) {
  PersistentGameData& lData = *PersistentGameData::Instance();
  lData.SetPromptedNewLevels(true);
  std::shared_ptr<LevelInfo> lDrawn;
  RandomLevelController::SetOpenSetup([&lDrawn](const std::shared_ptr<LevelInfo>& aLevel) { lDrawn = aLevel; });
  GameObject::Create("RandomLevel").AddComponent<RandomLevelController>().OpenRandomPuzzleSetup();
  RandomLevelController::SetOpenSetup(nullptr);
  ASSERT_TRUE(lDrawn);
  EXPECT_EQ(lDrawn->Type(), LevelInfo::LevelType::LEVEL_RANDOM);
  EXPECT_EQ(lDrawn->LevelSequence(), "RandomLevelSequence");
  EXPECT_GE(lDrawn->Level(), 0);
  EXPECT_LT(lDrawn->Level(), 19);
  lData.SetCurrentLevelInfo(lDrawn);
  const int lLevel = lData.currentLevelNumber;
  const int lTickets = lData.tickets.Value();
  const int lCoins = lData.coins.Value();
  WinWithNoSwaps();
  ASSERT_TRUE(Finished());
  EXPECT_EQ(lData.currentLevelNumber, lLevel);
  EXPECT_EQ(lData.tickets.Value(), lTickets);
  EXPECT_EQ(lData.coins.Value(), lCoins + base->coinsOnWin);
  EXPECT_TRUE(base->IsSkippingTicket());
  EXPECT_FALSE(base->bigTicketSprRend.Get()->IsEnabled());
}

TEST_F(LevelOutroTest, EveryLevelOfTheRandomSequenceLoads) {
  auto lDocument = Resources::LoadXml("RandomLevelSequence");
  ASSERT_TRUE(lDocument);
  int lCount = 0;
  for (const auto& lNode : lDocument->document_element().children()) {
    EXPECT_EQ(std::string(lNode.name()), "Level_" + std::to_string(lCount));
    EXPECT_TRUE(LevelData::Load(std::string("LevelData/") + lNode.text().get())) << lNode.text().get();
    ++lCount;
  }
  EXPECT_EQ(lCount, RandomLevelController().sequenceSize);
}
}  // namespace
