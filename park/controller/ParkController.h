#pragma once
// The root of the park scene "Park": it loads the map scene "Overworld" on top, plays the park's
// music, runs the park's checks before its first frame (inventory, the task-button glow, live events,
// the save-sync or display-name step, the HUD gates by level, the daily login, the free boosters, the
// random level and the once-a-day free-life offer), and fills the puzzle-setup panel "PuzzleSetup"
// that hands a level to the "Match3" scene: objective icons and counts, carry-in boosters, the
// difficulty skin and the lives gate.
//
// Online and live-event calls go through ParkControllerNeighbours (offline by default); the difficulty
// skin is the level effects' FXHardUI on the panel. Decisions of ours:
// - A new player (main level 0) skips the panel, as the park's first level does, but still passes the
//   lives gate: a player who lost the first level until no life was left gets "GetMoreLives".
// - HandlePersistentDataChanged reads the level sequence first: a level the sequence does not have
//   leaves the queued level (currentLevelInfo), the panel and the play button's state as they were,
//   except that the play button is hidden. A goal with no requirement at its position shows no count.
// - The "SaveSync" listener is removed once the player data no longer reports merged accounts; the
//   live-event listeners the park adds (the league's leaderboard size) are removed when the park goes.
// - The difficulty table is content: "Park/LevelDifficulty" (see LevelDifficultyTable.h).
// - A normal level shown after a hard one puts the skin's topper and ribbon away too
//   (FXHardUI::ResetDifficulty besides ResetBGAndInner), so it never reads "Hard level!".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

class Button;
class DailyLoginController;
class GameObject;
class Image;
class ImageTextPair;
class LevelInfo;
class MenuManager;
class MenuTranslator;
class NavigateToScene;
class FXHardUI;
class ResearchIndicatorManager;
class Text;
enum class SystemLanguage;

class ParkController : public Component {
  JR_COMPONENT(ParkController)
 public:
  static constexpr const char* kPuzzleSetupMenu = "PuzzleSetup";
  static constexpr const char* kBoosterPurchaseMenu = "PuzzleSetupBoosterPurchase";
  static constexpr const char* kGetMoreLivesMenu = "GetMoreLives";
  static constexpr const char* kSaveSyncMenu = "SaveSync";
  static constexpr const char* kFreeBoostersMenu = "FreeBoosters";
  static constexpr const char* kWatchAdForLifeMenu = "WatchAdForLife";
  static constexpr const char* kMusicKey = "Overworld_Music";
  static constexpr const char* kMusicSoundKey = "OverworldMusic";
  // The HUD gates by main level number L.
  static constexpr int kBankAfter = 23;             // bank button hidden while L <= 23
  static constexpr int kBoosterBankFrom = 68;       // booster-bank button hidden while L < 68
  static constexpr int kCoinCollectorAfter = 174;   // coin-collector button hidden while L <= 174
  static constexpr int kDailyLoginAfter = 10;       // daily login from L = 11
  static constexpr int kFreeBoostersAfter = 14;     // "FreeBoosters" from L = 15
  static constexpr int kRandomLevelAfter = 23;      // random-level button from L = 24

  // One carry-in booster of the panel, in the order of the player's booster counters.
  struct BoosterIcon {
    Handle<Image> icon;
    Handle<Text> countText;
    Handle<GameObject> plusIconImage;  // shown when the player owns none
    Handle<GameObject> selection;      // shown while the booster is chosen
    Handle<Button> button;
    std::string defaultSprite;         // shown when no event replaces it
    Handle<GameObject> parent;         // the whole entry
  };

  ParkController() = default;
  ParkController(const ParkController& aOther);

  // Scene data.
  std::string mapScene = "Overworld";                 // the map scene loaded on top
  Handle<MenuManager> menuManager;                    // the scene's menus (the instance when empty)
  Handle<NavigateToScene> sceneNavigator;             // starts the level without the panel (level 0)
  std::vector<Handle<ImageTextPair>> objectiveIcons;  // objective slots of the panel
  std::vector<BoosterIcon> boosterIcons;              // one per carry-in booster
  Handle<Text> match3LevelName;                       // the panel's title
  Handle<Text> playButtonLabel;                       // the main level's number by the play button
  Handle<Button> bottomRightPlayButton;               // the park's play button
  Handle<Button> specialOfferButton;
  Handle<Text> specialOfferTimeText;
  Handle<MenuTranslator> translator;                  // "LEVEL" and "LEVEL_RANDOM"
  std::string overworldAudioDatabase = "Audio/AudioDatabase";  // the park's sound table
  Handle<ResearchIndicatorManager> researchIndicatorManager;
  Handle<GameObject> bankButton;
  Handle<GameObject> boosterBankButton;
  Handle<GameObject> coinCollectorButton;
  Handle<GameObject> randomLevelButton;
  Handle<GameObject> eventListButton;
  Handle<DailyLoginController> dailyLoginController;
  Handle<GameObject> taskGlowObj;
  Handle<FXHardUI> hardUISwap;

  // State.
  int lowestTicketCost = -1;     // lowest ticket cost of the active tasks; -1 with none
  bool isTaskPurchasable = false;
  int currentLevel = 0;          // index of the level the panel was last filled for
  int nextMainLevelDifficulty = 0;

  FXHardUI* HardUISwap() const;

  // The panel.
  void HandlePersistentDataChanged(std::shared_ptr<LevelInfo> aLevel, const std::vector<std::string>* aNewBoosters);
  void OpenMainPuzzleSetup();
  void OpenPuzzleSetup();
  void OpenPuzzle();
  void ToggleBooster(int aIndex);
  void OnShow();
  void Refresh(int aIndex);
  void UpdateText();
  void SetDifficultyUI();
  // 2 super hard, 1 hard, 0 otherwise (exact, case-sensitive names of the difficulty table).
  static int GetDifficulty(const std::string& aLevelName);
  void ReloadPark();
  bool doesPlayerHaveEnoughTickets() const { return true; }

  // Start-up.
  void OnOverworldLoaded(Scene aScene, LoadSceneMode aMode);
  void GetPlayerInventory();
  void checkTasks();
  void InitEvents();
  // Whether the research indicators were started (the second frame after the map loaded).
  bool ResearchIndicatorsStarted() const { return researchIndicatorsStarted; }
  // The live park controller, or null.
  static ParkController* Current();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine InitiateResearchIndicators();
  Routine DoListenForCutscenes(bool aSaveSync);
  MenuManager* Menus() const;
  void ApplyFeatureGates(int aLevel);
  void OfferFreeLife();
  void CheckSaveSync();
  void UpdateMusic();
  void UpdateTaskGlow();
  void UpdateSpecialOffer();

  ScopedConnection sceneLoadedListener;
  ScopedConnection languageListener;
  ScopedConnection cutsceneTaskListener;
  ScopedConnection saveSyncListener;
  std::string leaderboardEventId;
  uint64_t leaderboardListener = 0;
  bool researchIndicatorsStarted = false;
};
