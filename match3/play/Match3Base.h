#pragma once
// The level controller of the "Match3" scene: it owns one level from loading to leaving. When created
// it builds the tile catalogue, the pools, the grid and the curve manager and hands them, with the
// facade, to the board and the level-play components; at the end of its first frame it loads the
// current level; every frame it runs the level's state machine, which decides when the player may
// drag, when the board is reshuffled behind the smoke, and when the level is over.
//
// Frame step order (only while a level is loaded): the tutorial input hold, developer keys, the curve
// manager, the booster controller, the vomit meter, the board's upkeep, hints, the skip button, the
// current state's step, the home button, the music refill. The elite boosters step after all of it (their
// execution order), so the broom sees the release the board handled here.
//
// A won level pays out its swaps as boosters that pop for coins, then the win panel shows the ticket
// and the reward coins and a tap returns to the park (Match3Base.Outro.cpp). A lost one shows the
// out-of-moves panel: play on for coins, or give up for a life and the retry panel
// (Match3Base.OutOfMoves.cpp). The level's panels (intro, out of moves, retry, end game, the win
// panel) are panels of the level itself, shown and hidden by this controller, not menus of the menu
// manager. The level's coin counter stays hidden in play (the HUD's currency strip shows the coins)
// and shows from the end of play.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/MultiLock.h"
#include "framework/Pool.h"
#include "match3/board/GameState.h"
#include "match3/play/ObjectiveTracking.h"
#include "match3/play/panels/LevelPanels.h"

namespace Brassfern::Utilities {
class AudioDatabase;
}
class BoosterController;
class Canvas;
class CanvasGroup;
class DebugLevelLoader;
class FXHardUI;
class FXTicketHolderScript;
class Image;
class OutOfMovesMenuController;
class SkipController;
class CurveManager;
class EliteBoosterController;
class FXLast3SwapsScript;
class FXSmokeWall;
class GameObject;
class HintController;
class LevelData;
class LevelPlayNeighbours;
class Match3GameBoard;
class Match3Grid;
class Match3PublicInterface;
class Match3TilePool;
class SettingsMenuController;
class Text;
class TileDataList;
class TutorialController;
class SpriteRenderer;
class Transform;
class VomitController;

class Match3Base : public Component {
  JR_COMPONENT(Match3Base)
 public:
  using GameState = ::GameState;

  static constexpr float postShuffleTime = 2.0f;         // seconds of settle time after a shuffle
  static constexpr float kSanityTime = 15.0f;            // longest wait for the board to settle at the end
  static constexpr int32_t kMaxConsecutiveShuffles = 3;  // the next stuck board opens the end-game panel
  static constexpr int32_t kDefaultSwaps = 100;          // swaps of a level authored with none
  static constexpr int32_t kDefaultGoal = 100;           // pops of the first primary tile without goals
  static constexpr int32_t kLowSwaps = 3;                // the warning runs from this many swaps down to 1
  static constexpr int32_t kGoalLerpers = 5;
  static constexpr int32_t kPrimaryInstances = 10;
  static constexpr int32_t kOtherInstances = 1;
  static constexpr int32_t kCurveRecords = 2;
  static constexpr int32_t kPulseCells = 22;             // cells per side swept by the objective pulse

  Match3Base() = default;

  // Scene data: the scene's components.
  Handle<Match3GameBoard> gameBoard;
  Handle<Match3PublicInterface> publicInterface;
  Handle<BoosterController> boosterController;
  Handle<EliteBoosterController> eliteBoosterController;  // may be absent: no elite boosters
  Handle<VomitController> vomitController;
  Handle<FXSmokeWall> shuffleSmoke;
  Handle<SettingsMenuController> settingsController;  // may be absent: the home button stays enabled
  Handle<HintController> hintController;
  Handle<FXLast3SwapsScript> last3SwapsCtrl;
  Handle<TutorialController> tutorialController;  // may be absent: levels play without tutorials
  std::shared_ptr<const Brassfern::Utilities::AudioDatabase> match3AudioDatabase;  // the level's sound table; may be empty
  // Scene data: panels.
  Handle<CanvasAnimatorPair> objectiveCanvas;  // the intro panel
  Handle<CanvasAnimatorPair> coinCanvas;       // the coin counter
  Handle<CanvasAnimatorPair> endGameCanvas;    // the end-game panel: continue, or leave the level
  std::vector<Handle<ImageTextPair>> introObjectiveIcons;
  std::vector<Handle<ObjectiveIconData>> primaryObjectiveIcons;
  std::vector<Handle<ImageTextPair>> outOfMovesObjectiveIcons;
  std::vector<Handle<ImageTextPair>> restartObjectiveIcons;
  std::vector<Handle<ImageTextPair>> endGameObjectiveIcons;
  std::vector<Handle<Text>> outOfMovesSuccessText;
  std::vector<Handle<Text>> endGameSuccessText;
  Color succeededColor{0.2f, 0.8f, 0.2f, 1};
  Color failedColor{0.9f, 0.2f, 0.2f, 1};
  Handle<Text> levelNumberDisplay;
  Handle<Text> swapsNumberDisplay;
  Handle<Text> currentCoinsText;
  Handle<Canvas> noPossibleMatchesCanvas;         // "no moves left" banner
  Handle<Canvas> shufflePendingCanvas;            // "shuffle coming" banner
  Handle<GameObject> goalLerperPrefab;            // the objective marker
  Handle<GameObject> shockwavePrefab;             // burst at the icon when a marker lands; may be empty
  float goalLerperBaseSpeed = 1.2f;               // curve parameter per second
  float goalLerperDistFactor = 0.05f;             // extra speed per world unit of flight

  // --- Win outro and rewards (Match3Base.Outro.cpp). ---
  enum class WinOutroState : int32_t { Init = 0, MovingCanvas = 1, RewardingTickets = 2, RewardingCoins = 3, Finished = 4 };
  static constexpr float coinSpawnThreshold = 0.07f;      // seconds between two reward coins
  static constexpr float kMovingCanvasSeconds = 2.4f;     // the win panel comes in
  static constexpr float kRewardingTicketsSeconds = 1.0f;  // the ticket pops
  static constexpr float kRewardingCoinsSeconds = 4.0f;    // the reward coins fly
  static constexpr float kWinMusicVolume = 0.25f;          // the music under the win
  // Scene data of the win.
  int32_t coinsOnWin = 15;                    // base coins of a win; also the reward coins shown flying
  Handle<SkipController> skipController;      // the skip button of the pay-out; may be empty
  Handle<Animator> coinCounterAnimator;       // the coin counter's hop ("CoinHopTrigger"); may be empty
  Handle<GameObject> rewardCoinObj;           // "Reward Coin" of the win panel
  Handle<Text> rewardCoinText;                // the reward coins still to fly
  Handle<Image> rewardCoinImage;
  Handle<GameObject> coinPopPrefab;           // one flying reward coin
  Handle<SpriteRenderer> boardDarkenerSprRend;  // darkens the board behind the win panel; may be empty
  Handle<FXTicketHolderScript> ticketScript;  // the win panel's ticket counter
  Handle<Text> tapToContinueText;             // shown once the outro is finished
  Handle<Text> eventBonusText;                // a coin event's caption; may be empty
  Handle<Text> coinMultiplierText;            // a coin event's "x 2"; may be empty
  Handle<Image> bigTicketSprRend;             // the big ticket, hidden when the win shows none
  Handle<GameObject> lightRaysAnchor;         // its light rays
  Handle<Canvas> winCanvasTest;               // "WinPopup_Canvas"
  Handle<CanvasGroup> winCanvasGroup;         // its fade
  Handle<Text> winScreenCoinsText;            // shows coinsOnWin
  Handle<FXHardUI> hardUISwap;                // hard-level styling of the intro panel; may be empty

  // --- Out of moves, play-on, give-up and the quit lock (Match3Base.OutOfMoves.cpp, Match3Base.QuitLock.cpp). ---
  // One play-on offer: coins to pay, swaps added and a booster placed (negative: none).
  struct ContinueData {
    int32_t cost = 0;
    int32_t turns = 0;
    int32_t boosterIndexToSpawn = -1;
  };
  std::vector<ContinueData> continueData;     // scene data: the successive offers; empty offers no play-on
  Handle<CanvasAnimatorPair> outOfMovesCanvas;  // "OutOfMoves"
  Handle<CanvasAnimatorPair> retryCanvas;       // "Retry"
  Handle<OutOfMovesMenuController> outOfMovesMenu;  // on the out-of-moves panel
  Handle<OutOfMovesMenuController> endGameMenu;     // on the end-game panel; may be empty
  Handle<Text> playOnText;                    // the offer's price
  Handle<Text> outOfMovesContinueMovesText;   // "+5"
  Handle<GameObject> outOfMovesContinuePlusText;  // the plus sign before the booster
  Handle<GameObject> outOfMovesContinueBoosterHolder;  // holder of the booster pictures
  std::vector<Handle<Image>> outOfMovesContinueBoosterImages;  // by booster index
  Handle<GameObject> playOnButton;            // hidden when there is no offer
  Handle<Text> retryLevelNumberDisplay;       // the retry panel's title
  // One carry-in booster button of the retry panel (index = booster index).
  struct BoosterIcon {
    Handle<Image> icon;
    Handle<Text> countText;        // the number owned; empty when none
    Handle<GameObject> plusImage;  // shown when the player owns none (the button asks the store)
    Handle<GameObject> selection;  // shown while the booster is chosen for the retry
    Handle<GameObject> parent;     // the button's holder
  };
  std::vector<BoosterIcon> boosterIcons;      // scene data: the retry panel's booster buttons
  Handle<Animator> outOfLivesBalloonAnimator;  // may be empty
  Handle<Animator> quitGameBalloonAnimator;    // may be empty
  static constexpr float kBalloonPopSeconds = 1.0f;

  // Level loading (by index in the current sequence, or by name). False leaves no level loaded.
  bool LoadLevel(int32_t aIndex);
  bool LoadLevel(const std::string& aLevelName);
  // The second half of a load by name, over level data already read (named aLevelName in the log).
  bool LoadLevel(const LevelData& aLevel, const std::string& aLevelName);
  // Starts the level at the end of this frame, as the creation of the scene does (tests and tools).
  void BeginCurrentLevel();

  // Swaps and objectives.
  int32_t Swaps() const { return swaps; }
  int32_t TotalSwaps() const { return totalSwaps; }
  void AppendSwapCount(int32_t aAmount);
  bool AppendObjectiveAmount(int32_t aId, int32_t aAmount);
  bool AppendObjectiveGoal(int32_t aId, int32_t aAmount);
  bool ContainsObjective(int32_t aId) const { return allObjectives.count(aId) > 0; }
  bool IsObjectiveMatchPossible(int32_t aId) const;
  void TriggerObjectiveCounter(int32_t aId);
  bool SpawnLerperToGoal(int32_t aId, Transform& aSource, const Color& aColor);
  void pulseObjectiveTiles();
  void SpawnInitialBoosters();
  // The retry panel's booster buttons: a booster owned flips its choice for the next attempt; one
  // the player owns none of opens "BoosterPurchase" with the coin counter.
  void ToggleBooster(int32_t aIndex);
  // Every button shows the number owned and no choice; with aSave the save is written.
  void UpdateBoosterCounts(bool aSave);
  // The bonus-coins tutorial's hold of the won level: a tutorial asks for it during play; at the win
  // the level copies the bonus-coins sequence once and keeps the result panel back until the
  // sequence reports it is done.
  void OverrideExplosionsForTutorial();
  void ReportFinishedBonusCoinTutorial();
  bool IsHoldingWinForTutorial() const { return isOverridingCoinsForTutorial && !hasCompletedBonusCoinsTutorial; }
  const std::map<int32_t, ObjectiveTracking>& Objectives() const { return allObjectives; }
  // Every pop reported since the level was loaded, by id, in every state (the statistics count only
  // normal play): what the terminal tells the player a drag popped.
  const std::map<int32_t, int32_t>& PopsThisLevel() const { return popsThisLevel; }

  // States.
  GameState CurrentState() const { return currentState; }
  void FinishIntro();
  void OpenEndGamePanel();
  void ContinueGame();
  // The level is decided (won or lost): a picked elite booster is dropped and a broom still picked or
  // riding lets go of `ignoreSwapCount`, so the win conversion can count the swaps left and play-on
  // can add its swaps. Called once, where the state becomes Won or Lost, before either begins.
  void ReleaseEliteBoostersAtLevelEnd();
  void FinishShuffling();
  bool BoardIsShuffling() const {
    return currentState == GameState::WaitingToShuffle || currentState == GameState::FinishShuffling;
  }
  void ResetShuffleCount() { consecutiveShuffleCount = 0; }
  int32_t ConsecutiveShuffleCount() const { return consecutiveShuffleCount; }
  // Back to the park through the loading screen (the end of a level by every road but a retry).
  void ReturnToPark();

  // The win (Match3Base.Outro.cpp).
  void SetSkippingRewards(bool aValue) { isSkippingRewards = aValue; }
  bool GetSkippingRewards() const { return isSkippingRewards; }
  WinOutroState CurrentOutroState() const { return currentOutroState; }
  void TriggerCoinCounter(bool aIsEndCoin);
  void SpawnRewardCoin();
  void giveRewardCoins() { SpawnRewardCoin(); }
  void UpdateTicketSkipItems();
  void enableEventWinText();
  int32_t DisplayCoinValue() const { return displayCoinValue; }
  int32_t RewardCoinsToDistribute() const { return rewardCoinsToDistribute; }
  bool IsSkippingTicket() const { return isSkippingTicket; }

  // Out of moves (Match3Base.OutOfMoves.cpp).
  void ProcessPlayOn();
  void PlayOn();
  void AskKeepTrying();
  void GiveUp(bool aBalloonPop);
  void FinishGivingUp();
  void RetryLevel();
  void QuitLevel();
  void AddQuitOnRetryBackButtonFunctionality();
  void RemoveQuitOnRetryBackButtonFunctionality();
  // While the "BoosterPurchase" popup is up (bound to its show and hide): the back key reports the
  // store window finished to the elite boosters, puts the level's coin counter away and closes the
  // popup, as its own button does.
  void AddEliteBoosterPurchaseBackButtonFunctionality();
  void RemoveEliteBoosterPurchaseBackButtonFunctionality();
  int32_t ContinueCount() const { return continueCount; }
  // The offer the play-on button buys now; none without offers.
  const ContinueData* CurrentOffer() const;
  // The quit lock: the stored "QuitLock" is 1 while a level is played, so that a killed program costs
  // the life at the next start (Match3Base.QuitLock.cpp).
  static void SetQuitLock(bool aLocked);
  static bool GetQuitLock();
  // The developer panel, when the development option made one.
  DebugLevelLoader* DebugLoader() const;

  // Coin counter.
  void EnableCoinCanvas();
  void DisableCoinCanvas();
  void RefreshCoinCanvas();

  // Reads for the scene, the front end and tests.
  bool LevelLoaded() const { return levelLoaded; }
  const std::string& LevelName() const { return levelName; }
  Match3Grid* Grid() const { return grid.get(); }
  CurveManager* Curves() const { return curveManager.get(); }
  Match3TilePool* TilePools() const { return tilePools.get(); }
  const std::shared_ptr<TileDataList>& Tiles() const { return tileDataList; }
  Pool<SpriteRenderer>* GoalLerperPool() const { return goalLerperPool.get(); }

  // Lock sets shared with the level's components (each takes its key from MultiLock::GetUniqueLock).
  MultiLock allowInput;       // no new press while any key is held
  MultiLock allowShuffle;     // no automatic or forced shuffle while any key is held
  MultiLock ignoreSwapCount;  // swaps are not spent while any key is held
  bool forceShuffle = false;  // shuffle at the next rest of the board

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // The win (Match3Base.Outro.cpp).
  void EnterWin();
  void OnWinSpawningBoostersStep();
  void ExplosionsStep();
  void FinishExplosions();
  void WonStep();
  void StepOutroState();
  // Out of moves (Match3Base.OutOfMoves.cpp).
  void EnterLose();
  void ShowOffer();
  Routine WaitForBalloonPop();
  void CreateDebugLevelLoader();
  // Everything of the level that outlives play but not the scene goes back here.
  void LeaveLevelScene();
  void RemoveEventWinTextListener();
  std::weak_ptr<LevelPlayNeighbours> winTextNeighbours;  // where enableEventWinText listens
  uint64_t winTextListener = 0;                           // its listener there; 0 for none
  bool isSkippingRewards = false;
  bool isSkippingTicket = false;
  bool onWin = false;
  bool basePaidAtWin = false;
  bool areObjectiveIconsTriggered = false;
  bool darkenerStarted = false;
  bool winPanelShown = false;
  bool skipApplied = false;
  bool outroTapped = false;
  int32_t rewardCoinsToDistribute = 0;
  float coinSpawnTimer = 0;
  float winOutroTimer = 0;
  float winOutroThreshold = 0;
  WinOutroState currentOutroState = WinOutroState::Init;
  Vector3 rewardCoinSpawnPos{0, 0, -1};
  bool askedKeepTrying = false;
  bool gaveUp = false;
  int64_t quitOnRetryOverride = -1;
  std::vector<uint64_t> eliteBoosterPurchaseOverrides;  // the back key's overrides while the popup is up
  float playerMusicVolume = -1;  // the "Music" volume when the level scene opened
  Handle<DebugLevelLoader> debugLevelLoader;

  // State steps; each returns the home-button flag.
  bool StandardStep();
  bool PlacingEliteBoosterStep();
  bool WaitingForGameToFinishStep();
  bool WaitingToShuffleStep();
  bool FinishShufflingStep();
  void EnterWaitingForGameToFinish(bool aObjectivesMet);
  void DecideLevel();
  void StartShuffle(bool aShowBanner);
  void DeveloperKeys(bool& aAllowPress);
  void LockEliteBoosterButtons(bool aLocked);
  void RefillMusic();
  void HideObjectiveIcons();
  std::string GoalIcon(int32_t aId) const;
  void FillObjectiveSlot(size_t aSlot, int32_t aId, int32_t aRequirement, const std::string& aIcon);
  Vector3 ObjectiveIconWorldPosition(int32_t aId, float aZ) const;
  Routine FinishedInitialization();
  Routine ResetGameState();

  std::map<int32_t, ObjectiveTracking> allObjectives;
  std::map<int32_t, int32_t> popsThisLevel;
  std::map<int32_t, size_t> objectiveSlots;  // icon slot of each objective
  int32_t totalSwaps = 0;
  int32_t swaps = 0;
  int32_t continueCount = 0;
  GameState currentState = GameState::Intro;
  GameState cachedCurrentState = GameState::Intro;
  int32_t stateLock = -1;
  int32_t pauseLock = -1;
  bool levelLoaded = false;
  bool firstStagnation = true;
  bool needToStartTutorial = false;
  bool isOverridingCoinsForTutorial = false;
  bool hasTriggeredTutorialDisplay = false;
  bool hasCompletedBonusCoinsTutorial = false;
  Handle<GameObject> haltedTutorialObj;  // the dialogue window put away at the win
  bool wonLevel = false;
  Routine UnlockTutorialInput();
  void StopTutorialAtWin();
  std::string levelName;
  std::shared_ptr<TileDataList> tileDataList;
  std::shared_ptr<Match3TilePool> tilePools;
  std::shared_ptr<CurveManager> curveManager;
  std::shared_ptr<Match3Grid> grid;
  std::shared_ptr<Pool<SpriteRenderer>> goalLerperPool;
  float shuffleTimer = 0;
  int32_t consecutiveShuffleCount = 0;
  float sanityTimer = 0;
  int32_t displayCoinValue = 0;
  int64_t coinListener = -1;
};
