// The level from the park: the play button, the loading screen and the lives gate, the intro, the
// goal counts and swaps in `show`, a won level back to the park, a level played out of swaps, and a
// stuck board shuffled behind the smoke.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SpecialOfferData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "liveops/IAPController.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/fx/FXSmokeWall.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "services/AppStore.h"
#include "services/BackendClient.h"
#include "support/LoginScreen.h"
#include "support/TestWorld.h"

namespace {
constexpr const char* kToThePark = "wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 4\n";
constexpr const char* kBackToThePark = "wait 2.2\nframes 3\nframes 8\npress Continue\nwait 2.1\nframes 4\n";  // consent given before
constexpr const char* kIntoTheLevel = "press PlayLevel\nwait 3\nframes 10\n";
// From the second level on the play button opens the puzzle-setup panel first.
constexpr const char* kThroughThePanel = "press PlayLevel\nframes 2\npress PuzzlePlay\nwait 3\nframes 10\n";
// Taps through a cutscene's conversation until it is over.
std::string TapThroughTalk() {
  std::string lTaps;
  for (int i = 0; i < 40; ++i) lTaps += "wait 0.4\ntap 1050 30\n";
  return lTaps;
}

size_t Find(const std::string& aText, const std::string& aPart, size_t aFrom = 0) { return aText.find(aPart, aFrom); }

class LevelScript : public ScriptRun {};

// Level 1 of the campaign: every tile is placed, so the two drags below play the same at seed 7. The
// first makes three reds and a cascade (six in all), the second three more. The level's tutorial
// asks for the first drag (two pages before it, one after), and the bonus-coins tutorial's two
// pages come before the result.
TEST_F(LevelScript, TheFirstLevelIsWonFromTheParksPlayButtonAndTheParkOffersTheNext) {
  const std::string lOut = Run(std::string(kToThePark) + kIntoTheLevel +
                               "show\npress IntroPlay\nframes 120\nshow\n"
                               "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
                               "drag cell:0,4 cell:0,3\nframes 150\nshow\npress TutorialContinue\nframes 30\n"
                               "drag cell:4,3 cell:4,4\nframes 200\nshow\nwait 15\n"
                               "press TutorialContinue\nframes 30\npress TutorialContinue\nwait 3\nshow\n"
                               "tap 540 960\nframes 5\nshow\nwait 8\nshow\n"
                               "tap 540 960\nwait 3\nframes 10\nshow\n" + TapThroughTalk() + "wait 2\nshow\n");
  // The intro names the goal; the play screen counts it down as the markers land.
  const size_t lIntro = Find(lOut, "[LevelIntro]\n  Match these to win!\n  Red\n  10\n  <Play> IntroPlay\n");
  ASSERT_NE(lIntro, std::string::npos) << lOut;
  const size_t lStart = Find(lOut, "  Level\n  1\n  Swaps left\n  15\n  Goals\n  Red\n  10\n", lIntro);
  ASSERT_NE(lStart, std::string::npos) << lOut;
  // The drag says what popped, the six reds among them.
  const size_t lPopped = Find(lOut, "Popped ", lStart);
  EXPECT_NE(lOut.find("6 red (R)", lPopped), std::string::npos) << lOut.substr(lPopped, 200);
  const size_t lFirst = Find(lOut, "  Swaps left\n  14\n  Goals\n  Red\n  4\n", lStart);
  ASSERT_NE(lFirst, std::string::npos) << lOut;
  // The second drag meets the goal (its count gives way) and the swaps left start to pay out.
  const size_t lWon = Find(lOut, "  Goals\n  Red\n  Rainbow meter", lFirst);
  ASSERT_NE(lWon, std::string::npos) << lOut;
  // The win panel comes in; a tap before the coins have flown does nothing.
  const size_t lPanel = Find(lOut, "[WinPopup_Canvas]\n  Level complete!\n  Tickets\n", lWon);
  ASSERT_NE(lPanel, std::string::npos) << lOut;
  const size_t lEarlyTap = Find(lOut, "[WinPopup_Canvas]", lPanel + 1);
  ASSERT_NE(lEarlyTap, std::string::npos) << lOut;
  EXPECT_EQ(Find(lOut.substr(lPanel, lEarlyTap - lPanel), "Tap to continue"), std::string::npos);
  // When the outro is over: the ticket counted up, the coins counted in (500 + 15 for the win + those
  // dropped by the thirteen swaps' boosters), and the prompt to tap.
  const size_t lFinished = Find(lOut, "  Coins for the win\n  15\n  Tap to continue\n", lEarlyTap);
  ASSERT_NE(lFinished, std::string::npos) << lOut;
  const std::string kCounter = "[CoinHolder]\n  Coins\n  ";
  const size_t lCounter = lOut.rfind(kCounter, lFinished);
  ASSERT_NE(lCounter, std::string::npos) << lOut;
  EXPECT_GT(lCounter, lEarlyTap);
  const int lWonCoins = std::stoi(lOut.substr(lCounter + kCounter.size()));
  EXPECT_GT(lWonCoins, 500 + 15);
  EXPECT_NE(Find(lOut, "Level complete!\n  Tickets\n  1\n", lEarlyTap), std::string::npos);
  // The tap goes back through the loading screen: the story's prologue talks first; then the park,
  // with the coins and the ticket of the win, where the task tutorial holds every button but the task
  // list; once the first task is bought the next play goes to level 2.
  const size_t lTalk = Find(lOut, "[DialoguePanel]\n  Sam\n", lFinished);
  ASSERT_NE(lTalk, std::string::npos) << lOut;
  const size_t lPark = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel (not usable)\n  Coins " + std::to_string(lWonCoins) +
                                      "\n  Tickets 1\n", lTalk);
  ASSERT_NE(lPark, std::string::npos) << lOut;
  ASSERT_NE(Find(lOut, "  <Tasks> TaskListButton\n" + kShopLocked + "  <Friends> FriendsButton (not usable)\n  Level 2\n[ParkTutorialCanvas]\n", lPark), std::string::npos) << lOut;
  const std::string lNext = Run(std::string(kBackToThePark) + TapThroughTalk() +
                                "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + TapThroughTalk() + kThroughThePanel +
                                "show\n");
  EXPECT_NE(Find(lNext, "  Level\n  2\n  Swaps left\n  15\n  Goals\n  Blue\n  10\n"), std::string::npos) << lNext;
}

// The same road in one engine, where the test can look inside: the level is played with real drags
// until its swaps are spent.
class LevelRoad : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPlayerScenes();
    StoredSettings::SetInt("Consent", 1);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Splash"));
    ASSERT_TRUE(PassTheLoginScreen(World()));
    ASSERT_TRUE(StepUntil(900, [] { return SceneManager::GetActiveScene().name == "Park"; }));
    Step(3);
  }
  std::string Ui() const {
    std::string lOut;
    for (const std::string& lLine : mView.UiLines()) lOut += lLine + "\n";
    return lOut;
  }
  void Press(const std::string& aName) {
    std::string lError;
    ASSERT_TRUE(UiButtons::Press(aName, lError)) << lError;
    Step(1);
  }
  Match3Base* Level() const { return GameObject::FindObjectOfType<Match3Base>(); }
  void EnterLevel() {
    Press("PlayLevel");
    // Past the first level the puzzle-setup panel stands between the park and the level.
    if (MenuManager::Instance() && MenuManager::Instance()->IsMenuCurrent("PuzzleSetup")) Press("PuzzlePlay");
    ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
    Step(5);
  }
  Vector2 ScreenOf(Vector2Int aCell) const {
    Match3Grid* lGrid = Level()->Grid();
    const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(lGrid->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0));
    return {lScreen.x, lScreen.y};
  }
  void Drag(Vector2Int aFrom, Vector2Int aTo) {
    const Vector2 lFrom = ScreenOf(aFrom);
    const Vector2 lTo = ScreenOf(aTo);
    World().Input().PointerDown(lFrom);
    Step();
    for (int i = 1; i <= 12; ++i) {
      World().Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / 12.0f));
      Step();
    }
    World().Input().PointerUp(lTo);
    Step();
  }
  bool Settle() {
    Match3GameBoard* lBoard = Level()->gameBoard.Get();
    return StepUntil(1800, [&] { return lBoard->BoardIsStagnant() && Level()->CurrentState() == GameState::Standard; });
  }
  // Tries drags of one to three cells along every track until one spends a swap; false when none does.
  bool MakeAMove(const LevelData& aLevel) {
    for (size_t lDistance = 1; lDistance <= 3; ++lDistance) {
      for (const auto& lTrack : aLevel.allTracks) {
        const auto& lPath = lTrack->trackPositions;
        for (size_t k = 0; k + lDistance < lPath.size(); ++k) {
          for (bool lForward : {true, false}) {
            if (Level()->CurrentState() != GameState::Standard) return true;
            const int32_t lSwaps = Level()->Swaps();
            const Vector2Int lNear = lPath[k];
            const Vector2Int lFar = lPath[k + lDistance];
            Drag(lForward ? lNear : lFar, lForward ? lFar : lNear);
            if (Level()->Swaps() < lSwaps) return true;
            if (!Settle()) return false;
          }
        }
      }
    }
    // Boosters earned on the way block the drags: a tap on one spends a swap too.
    std::vector<Match3Tile*> lTiles;
    Level()->Grid()->GetAllTilesOnGrid(lTiles);
    for (Match3Tile* lTile : lTiles) {
      if (lTile->MyTileType() != TileType::Booster || lTile->state != TileState::None) continue;
      const int32_t lSwaps = Level()->Swaps();
      const Vector2 lAt = ScreenOf(lTile->coords);
      World().Input().PointerDown(lAt);
      Step();
      World().Input().PointerUp(lAt);
      Step();
      if (Level()->Swaps() < lSwaps) return true;
    }
    return false;
  }
  TerminalView mView;
};

TEST_F(LevelRoad, OutOfSwapsThePlayerBuysAPlayOnThenGivesUpAndRetries) {
  // The last level of the campaign asks for five goals; a player who only takes the first move that
  // comes to hand runs out of swaps long before.
  PersistentGameData* lData = PersistentGameData::Instance();
  lData->currentLevelNumber = 29;
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_30");
  Press("IntroPlay");
  auto lLevel = LevelData::Load("LevelData/Campaign_30");
  ASSERT_TRUE(lLevel);
  auto lPlayOut = [&] {
    int lMoves = 0;
    while (Level()->CurrentState() == GameState::Standard && Level()->Swaps() > 0) {
      if (!Settle() || Level()->CurrentState() != GameState::Standard) break;
      if (!MakeAMove(*lLevel)) break;
      ++lMoves;
    }
    return lMoves;
  };
  EXPECT_EQ(lPlayOut(), Level()->TotalSwaps());
  EXPECT_EQ(Level()->Swaps(), 0);
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Level()->CurrentState() == GameState::Lost; }));
  mView.Render();
  // The out-of-moves panel: the goals as they stand, and five more swaps for 100 coins.
  EXPECT_NE(Ui().find("[OutOfMoves]\n  Out of swaps!\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Play on with\n  +5\n  Coins\n  100\n  <Play on> PlayOn\n  <Give up> GiveUp\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Swaps left\n  0\n"), std::string::npos) << Ui();
  EXPECT_EQ(lData->currentLevelNumber, 29);  // not won: the same level again
  const int lCoins = lData->coins.Value();
  ASSERT_GE(lCoins, 100);
  Press("PlayOn");
  EXPECT_EQ(lData->coins.Value(), lCoins - 100);
  EXPECT_EQ(Level()->Swaps(), 5);
  EXPECT_EQ(Level()->CurrentState(), GameState::Standard);
  mView.Render();
  EXPECT_EQ(Ui().find("[OutOfMoves]"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Swaps left\n  5\n"), std::string::npos) << Ui();

  // The five swaps bought are played too; the next offer costs 200 and brings a jackhammer.
  EXPECT_EQ(lPlayOut(), 5);
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Level()->CurrentState() == GameState::Lost; }));
  mView.Render();
  EXPECT_NE(Ui().find("  Play on with\n  +5\n  +\n  Jackhammer\n  Coins\n  200\n"), std::string::npos) << Ui();
  // Short of the coins, the play-on button opens the level's store and takes nothing.
  lData->coins.SetValue(150);
  Press("PlayOn");
  mView.Render();
  EXPECT_TRUE(Ui().find("[Store]") != std::string::npos || Ui().find("Store was unable to intialize") != std::string::npos) << Ui();
  EXPECT_EQ(lData->coins.Value(), 150);
  EXPECT_EQ(Level()->Swaps(), 0);
  for (int i = 0; i < 3 && (Ui().find("[Store]") != std::string::npos || Ui().find("[PopupMenu]") != std::string::npos); ++i) {
    MenuManager::Instance()->CloseMenu();
    Step(2);
    mView.Render();
  }
  ASSERT_NE(Ui().find("[OutOfMoves]"), std::string::npos) << Ui();

  // Giving up costs a life; the balloons pop and the retry panel names the level.
  const int lLives = lData->lives.Value();
  Press("GiveUp");
  EXPECT_EQ(lData->lives.Value(), lLives - 1);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 0);
  ASSERT_TRUE(StepUntil(120, [&] { return Level()->retryCanvas.Get()->IsShown(); }));
  mView.Render();
  EXPECT_NE(Ui().find("[Retry]\n  Level 30\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Try again> RetryLevel\n  <Back to the park> QuitLevel\n"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("[OutOfMoves]"), std::string::npos) << Ui();

  // Retry plays the same level afresh through the loading screen, with the life already paid.
  Press("RetryLevel");
  ASSERT_TRUE(StepUntil(900, [&] { return !Level() || !Level()->LevelLoaded() || Level()->CurrentState() == GameState::Intro; }));
  ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded() && Level()->Swaps() == Level()->TotalSwaps(); }));
  EXPECT_EQ(Level()->LevelName(), "Campaign_30");
  EXPECT_EQ(Level()->CurrentState(), GameState::Intro);
  EXPECT_EQ(Level()->ContinueCount(), 0);
  EXPECT_EQ(lData->lives.Value(), lLives - 1);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 1);
}

// A special offer on the road of the levels: tracked from the level won at its minimum level, active
// after a level given up, it opens at the end of the give-up; closed, the give-up goes on to the retry
// panel; in the park its button counts down its day, and bought there it pays and goes.
class OfferRoad : public LevelRoad {
 protected:
  // The store's stand-in beside the test's data, its key given to the embedded backend, before the start.
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-offer-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mStoreDir = lTemplate;
    AppStore::Install(std::make_shared<AppStore>(mStoreDir / "store"));
    BackendClientOptions lOptions;
    lOptions.storePublicKey = AppStore::Current()->PublicKey();
    BackendClient::Configure(lOptions);
    LevelRoad::SetUp();
  }
  void TearDown() override {
    LevelRoad::TearDown();
    AppStore::Install(nullptr);
    BackendClient::ResetConfiguration();
    std::error_code lEc;
    std::filesystem::remove_all(mStoreDir, lEc);
  }
  std::filesystem::path mStoreDir;
};

TEST_F(OfferRoad, AnOfferFromAWonLevelOpensAfterAGiveUpCountsDownInTheParkAndIsBoughtAway) {
  PersistentGameData* lData = PersistentGameData::Instance();
  IAPController* lStore = IAPController::Instance();
  ASSERT_TRUE(StepUntil(900, [&] { return lStore->CommerceIsInitialized(); }));
  SpecialOffer lOffer;
  lOffer.offerId = "lastoffer";
  lOffer.purchaseId = "coins_medium";
  lOffer.minLevelRequirement = 30;
  lOffer.failAmountRequirement = 1;
  lOffer.daysActive = 1;
  lOffer.cost = 1.99f;
  lOffer.salePercentage = 70;
  const std::vector<SpecialOffer> lOffers{lOffer};
  lStore->ApplyNewInAppPurchaseData(nullptr, nullptr, &lOffers);

  // Level 30 won: every goal met as its pops would meet it.
  lData->currentLevelNumber = 29;
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_30");
  Press("IntroPlay");
  ASSERT_TRUE(Settle());
  for (const auto& [lId, lGoal] : Level()->Objectives()) Level()->AppendObjectiveAmount(lId, lGoal.requiredCount - lGoal.currentCount);
  ASSERT_TRUE(StepUntil(600, [&] { return lData->currentLevelNumber == 30; }));
  EXPECT_TRUE(lData->SpecialOfferData()->entriesDict.Contains("lastoffer"));
  ASSERT_TRUE(StepUntil(6000, [&] {
    if (Time::FrameCount() % 30 == 0) {
      World().Input().PointerDown({540, 960});
      Step();
      World().Input().PointerUp({540, 960});
    }
    return SceneManager::GetActiveScene().name == "Park";
  }));
  Step(10);
  for (int i = 0; i < 10 && !MenuManager::Instance()->IsShowingBaseUI(); ++i) {
    MenuManager::Instance()->CloseMenu();
    Step(3);
  }

  // Level 31 played out of swaps and given up: the offer in place of the retry panel.
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_31");
  Press("IntroPlay");
  auto lLevel = LevelData::Load("LevelData/Campaign_31");
  ASSERT_TRUE(lLevel);
  while (Level()->CurrentState() == GameState::Standard && Level()->Swaps() > 0) {
    if (!Settle() || Level()->CurrentState() != GameState::Standard) break;
    if (!MakeAMove(*lLevel)) break;
  }
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Level()->CurrentState() == GameState::Lost; }));
  Press("GiveUp");
  ASSERT_TRUE(StepUntil(300, [&] { return MenuManager::Instance()->IsMenuCurrent("SpecialOffer"); }));
  mView.Render();
  EXPECT_NE(Ui().find("[SpecialOffer]\n  Special offer!\n  70%\n  6000\n"), std::string::npos) << Ui();
  EXPECT_FALSE(Level()->retryCanvas.Get()->IsShown());
  Press("CloseOffer");
  ASSERT_TRUE(StepUntil(120, [&] { return Level()->retryCanvas.Get()->IsShown(); }));

  // In the park the button counts the day down; bought, the coins come and the offer goes.
  Press("QuitLevel");
  ASSERT_TRUE(StepUntil(900, [&] { return SceneManager::GetActiveScene().name == "Park"; }));
  Step(10);
  for (int i = 0; i < 10 && !MenuManager::Instance()->IsShowingBaseUI(); ++i) {
    MenuManager::Instance()->CloseMenu();
    Step(3);
  }
  mView.Render();
  const size_t lButton = Ui().find("SpecialOfferButton\n");
  ASSERT_NE(lButton, std::string::npos) << Ui();
  EXPECT_NE(Ui().find("23 h, 59 m"), std::string::npos) << "the day counts down: " << Ui();
  const int lCoins = lData->coins.Value();
  Press("SpecialOfferButton");
  Press("BuyOffer");
  ASSERT_TRUE(StepUntil(120, [&] { return lData->coins.Value() == lCoins + 6000; }));
  Step(5);
  EXPECT_FALSE(lData->SpecialOfferData()->entriesDict.Contains("lastoffer"));
  EXPECT_EQ(lData->SpecialOfferData()->First(), nullptr);
  mView.Render();
  EXPECT_EQ(Ui().find("SpecialOfferButton"), std::string::npos) << Ui();
}

// The campaign's booster level: a lifted column makes a group of four that earns a jackhammer, which a
// tap fires; a rainbow takes a colour; two rainbows side by side wipe the board, firing every other
// booster on it; and afterwards every pooled tile and lerper is on the board or back in its pool.
class BoosterRoad : public LevelRoad {
 protected:
  Match3Tile* At(Vector2Int aCell) const { return Level()->Grid()->GetTileOnGrid(aCell); }
  void Tap(Vector2Int aCell) {
    const Vector2 lAt = ScreenOf(aCell);
    World().Input().PointerDown(lAt);
    Step();
    World().Input().PointerUp(lAt);
    Step();
  }
  int Pops(int32_t aId) const {
    const auto& lStats = PersistentGameData::Instance()->gameStats.TileStats();
    const auto lIt = lStats.find(aId);
    return lIt == lStats.end() ? 0 : lIt->second;
  }
  int AllPops() const {
    int n = 0;
    for (const auto& [lId, lCount] : PersistentGameData::Instance()->gameStats.TileStats()) n += lCount;
    return n;
  }
  std::vector<Match3Tile*> Board() const {
    std::vector<Match3Tile*> lTiles;
    Level()->Grid()->GetAllTilesOnGrid(lTiles);
    return lTiles;
  }
  // Tiles out of their pools that are not on the board (the tracks' entrance stand-ins and nothing else).
  int OffBoardTiles() const {
    Match3TilePool* lPools = Level()->TilePools();
    int lFree = 0;
    for (const auto& lData : Level()->Tiles()->tileDataById.Values()) lFree += lPools->FreeTiles(lData->id);
    return lPools->MadeTiles() - lFree - static_cast<int>(Board().size());
  }
  Match3Tile* FindKind(int32_t aId) const {
    for (Match3Tile* lTile : Board())
      if (lTile->Id() == aId) return lTile;
    return nullptr;
  }
  bool Quiet() const {
    BoosterController* lBoosters = Level()->boosterController.Get();
    return Level()->gameBoard.Get()->BoardIsStagnant() && lBoosters->IsStagnant() &&
           Level()->allowInput.IsLocked() == false;
  }
};

TEST_F(BoosterRoad, EveryBoosterFiresInTheBoosterLevelAndNoPooledObjectIsLost) {
  PersistentGameData::Instance()->currentLevelNumber = 30;
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_31");
  Press("IntroPlay");
  ASSERT_TRUE(Settle());
  mView.Render();
  EXPECT_NE(Ui().find("Rainbow meter 0%"), std::string::npos) << Ui();
  const int lOffBoard = OffBoardTiles();
  BoosterController* lBoosters = Level()->boosterController.Get();

  // The group of four earns a jackhammer where it stood.
  int32_t lSwaps = Level()->Swaps();
  Drag({3, 2}, {3, 1});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  ASSERT_TRUE(StepUntil(120, [&] { return FindKind(100) != nullptr; }));
  ASSERT_TRUE(Settle());
  Match3Tile* lJackhammer = FindKind(100);
  ASSERT_TRUE(lJackhammer);
  const Vector2Int c = lJackhammer->coords;
  lSwaps = Level()->Swaps();
  const int lBefore = AllPops();
  Tap(c);
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  for (const Vector2Int& lCell : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x - 1, c.y}, Vector2Int{c.x + 1, c.y}})
    if (Match3Tile* lTile = At(lCell)) {
      EXPECT_EQ(lTile->state, TileState::Destroying) << lCell.x << "," << lCell.y;
    }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pops(100), 1);
  EXPECT_GE(AllPops() - lBefore, 4);  // the jackhammer and the cells around it
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);

  // The rainbow in the corner takes every tile of its neighbour's colour.
  ASSERT_TRUE(StepUntil(600, [&] { return Quiet(); }));
  ASSERT_EQ(At({6, 6})->Id(), 104);
  const int32_t lColour = At({6, 5})->Id();
  int lOfColour = 0;
  for (Match3Tile* lTile : Board()) lOfColour += lTile->Id() == lColour ? 1 : 0;
  const int lColourPops = Pops(lColour);
  lSwaps = Level()->Swaps();
  Tap({6, 6});
  StepSeconds(0.4);
  Tap({6, 5});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Quiet(); }));
  EXPECT_GE(Pops(lColour) - lColourPops, lOfColour);
  EXPECT_EQ(Pops(104), 1);

  // Two rainbows side by side wipe the whole board once, firing the boosters beside them.
  ASSERT_EQ(At({4, 6})->Id(), 104);
  ASSERT_EQ(At({5, 6})->Id(), 104);
  const std::vector<Match3Tile*> lWiped = Board();
  const int lWipeBefore = AllPops();
  lSwaps = Level()->Swaps();
  Tap({4, 6});
  StepSeconds(0.4);
  Tap({5, 6});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  for (Match3Tile* lTile : lWiped) EXPECT_EQ(lTile->state, TileState::Destroying);
  StepSeconds(0.65);
  EXPECT_EQ(AllPops() - lWipeBefore, static_cast<int>(lWiped.size())) << "every tile once";
  for (int32_t lId : {101, 102, 103, 105, 106, 107}) EXPECT_EQ(Pops(lId), 1) << lId;
  ASSERT_TRUE(StepUntil(60 * 30, [&] { return Quiet(); }));
  EXPECT_EQ(Pops(104), 3);

  // Nothing leaked: every tile is on the board or free in its pool, every lerper is home.
  EXPECT_EQ(OffBoardTiles(), lOffBoard);
  EXPECT_EQ(lBoosters->BoosterLerperPool()->Available(),
            static_cast<int>(lBoosters->BoosterLerperPool()->Items().size()));
  EXPECT_EQ(lBoosters->RainbowLerperPool()->Available(),
            static_cast<int>(lBoosters->RainbowLerperPool()->Items().size()));
}

TEST_F(LevelRoad, WithoutALifeThePlayButtonOpensTheGetMoreLivesMenu) {
  PersistentGameData::Instance()->lives.SetValue(0);
  Press("PlayLevel");
  Step(5);
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("GetMoreLives"));
  StepSeconds(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Park");
  // Infinite-lives time lets the player in all the same.
  MenuManager::Instance()->CloseMenu();
  PersistentGameData::Instance()->lives.SetInfiniteLivesTime(3600);
  EnterLevel();
  EXPECT_EQ(Level()->LevelName(), "Campaign_01");
}

TEST_F(LevelRoad, AStuckBoardIsShuffledBehindTheSmoke) {
  EnterLevel();
  // One column of two cells in one colour: no group can ever form.
  auto lJson = OrderedJson::parse(R"({
    "allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
    "swaps": 10, "availableTileIds": [1], "availableTileWeight": [1], "goalIds": [1], "goalRequirements": [5]})");
  auto lStuck = LevelData::FromJson(lJson, "Level_Stuck");
  ASSERT_TRUE(lStuck);
  ASSERT_TRUE(Level()->LoadLevel(*lStuck, "Level_Stuck"));
  Press("IntroPlay");
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::WaitingToShuffle; }));
  Step();
  EXPECT_NE(Ui().find("  No moves left! Shuffling the board...\n"), std::string::npos) << Ui();
  FXSmokeWall* lSmoke = Level()->shuffleSmoke.Get();
  ASSERT_TRUE(StepUntil(600, [&] { return lSmoke->CurrentState() == FXSmokeWall::SweepingState::WithinBoard; }));
  EXPECT_EQ(Level()->CurrentState(), GameState::WaitingToShuffle);  // the smoke comes first
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::FinishShuffling; }));
  EXPECT_EQ(lSmoke->CurrentState(), FXSmokeWall::SweepingState::AfterBoard);  // reshuffled behind it
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() != GameState::FinishShuffling; }));
  EXPECT_EQ(Ui().find("No moves left!"), std::string::npos) << Ui();
}
}  // namespace
