/*
 * Runs a match-3 level scene from setup to its result. Awake loads the tile data, builds the pools
 * and the grid, hands them to the board and the controllers, and starts the level at the end of
 * the frame. From then on Update advances the shared helpers and runs the step of currentState;
 * the steps move play between normal input, elite booster placing, shuffling and the wait for the
 * board to settle, after which DecideLevel picks win or loss. Steps and panels block input through
 * locks keyed by stateLock or pauseLock, and each must be released with the key that took it.
 * LeaveLevelScene undoes what outlives the scene, such as the coin listener and the music volume.
 */
#include "match3/play/Match3Base.h"

#include <fmt/format.h>

#include "app/menus/BackButtonManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/DevelopmentMode.h"
#include "app/scenes/LoadingController.h"
#include "app/screens/SettingsMenuController.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/Utilities.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/tutorial/TutorialData.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/play/HintController.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/debug/DebugLevelLoader.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/fx/FXLast3SwapsScript.h"
#include "match3/play/fx/FXSmokeWall.h"
#include "match3/play/panels/OutOfMovesMenuController.h"
#include "match3/play/panels/SkipController.h"
#include "match3/play/tutorial/TutorialController.h"

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

namespace {
constexpr const char* kMusicSequence = "Match3_Music";
constexpr const char* kMatchSequence = "Match3_Match";
// The position of a key is the index into boosterTileData: Alpha3 places entry 2.
constexpr KeyCode kBoosterKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
}  // namespace

// The enum value indexes the table, so the names must stand in the order of the enum's values.
// There are 13 names; index 13 or above gives "?", and so does a negative value, which becomes a
// huge size_t.
const char* GameStateName(GameState aState) {
  static constexpr const char* kNames[] = {"Intro",     "Standard", "PlacingEliteBooster",    "WaitingForGameToFinish",
                                           "OnWinSpawningBoosters", "Explosions", "GivingUp", "Won", "Lost", "Store",
                                           "WaitingToShuffle", "FinishShuffling", "Exiting"};
  const auto lIndex = static_cast<size_t>(aState);
  return lIndex < std::size(kNames) ? kNames[lIndex] : "?";
}

// The order matters: the pools need the tile data, and the controllers need the grid, pools and
// curve manager. Without tile data the method returns before it arms the quit lock or starts the
// level.
void Match3Base::Awake() {
  // Two keys keep two reasons for blocking input apart: stateLock serves shuffles and the
  // tutorial, pauseLock the end-game panel. Closing the panel therefore does not end a hold that a
  // shuffle took.
  stateLock = MultiLock::GetUniqueLock();
  pauseLock = MultiLock::GetUniqueLock();
  // These locks read the other way round from their names: input or shuffling is allowed while the
  // lock is not held.
  allowInput = MultiLock();
  ignoreSwapCount = MultiLock();
  allowShuffle = MultiLock();
  allObjectives.clear();

  PersistentGameData* lData = PersistentGameData::Instance();
  const std::string lPath = lData && !lData->TileListDataPath().empty() ? lData->TileListDataPath()
                                                                        : std::string(kBaseTileDataListPath);
  tileDataList = TileDataList::Load(lPath);
  const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
  // A level may lay its own tile changes over the base list. If that overlay does not load, the
  // base list stays in use and the level still starts.
  if (tileDataList && lInfo && !lInfo->TileModifierData().empty()) {
    if (auto lOverlay = TileDataList::Load(lInfo->TileModifierData()))
      tileDataList = TileDataList::CombineTileData(*tileDataList, {lOverlay.get()});
  }
  if (!tileDataList) {
    Log::Error(fmt::format("Match3Base: the tile data \"{}\" does not load; no level can be played", lPath));
    return;
  }
  curveManager = std::make_shared<CurveManager>(kCurveRecords);
  Match3PublicInterface* lFacade = publicInterface.Get();
  tilePools = std::make_shared<Match3TilePool>(tileDataList->defaultTileScale, lFacade);
  for (const auto& lTile : tileDataList->primaryTileData) tilePools->CreateTilePool(lTile, kPrimaryInstances, true);
  for (const auto* lList : {&tileDataList->boosterTileData, &tileDataList->extraTileData})
    for (const auto& lTile : *lList) tilePools->CreateTilePool(lTile, kOtherInstances, false);
  for (const auto& lModifier : tileDataList->tileModifierData) tilePools->CreateModifierPool(lModifier, kOtherInstances);
  // The marker pool is optional: without the prefab, goalLerperPool is not created here. The
  // callback hides a marker and moves it to the parking position.
  if (GameObject* lMarker = goalLerperPrefab.Get()) {
    goalLerperPool = std::make_shared<Pool<SpriteRenderer>>(*lMarker, kGoalLerpers, [](SpriteRenderer* aMarker) {
      aMarker->SetEnabled(false);
      aMarker->GetTransform().SetPosition(Pool<SpriteRenderer>::kParkingPosition);
    });
  }
  // The grid, pools and curve manager are passed on below as raw pointers while this object keeps
  // the shared ownership. Replacing one later means handing the new pointer to every controller
  // that received the old one.
  grid = std::make_shared<Match3Grid>(GetTransform().Position(), tileDataList->tileSize);
  if (Match3GameBoard* lBoard = gameBoard.Get())
    lBoard->Initialize(lFacade, grid.get(), tileDataList, tilePools.get(), curveManager.get());
  if (VomitController* lVomit = vomitController.Get())
    lVomit->Initialize(lFacade, tileDataList, tilePools.get(), grid.get(), curveManager.get());
  if (BoosterController* lBoosters = boosterController.Get())
    lBoosters->Initialize(lFacade, tileDataList, tilePools.get(), grid.get(), curveManager.get());
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->Initialize(lFacade, grid.get());
  if (TutorialController* lTutorial = tutorialController.Get()) lTutorial->Initialize(lFacade, grid.get());

  if (lData) displayCoinValue = lData->coins.Value();
  RefreshCoinCanvas();
  if (lData) {
    // The listener holds a handle instead of a bare this, so a coin change that arrives once the
    // object is gone finds no base and does nothing.
    Handle<Match3Base> lSelf(this);
    coinListener = static_cast<int64_t>(lData->coins.OnValueChanged().AddListener([lSelf] {
      if (Match3Base* lBase = lSelf.Get()) lBase->RefreshCoinCanvas();
    }, Handle<Object>(this)));
  }

  if (AudioManager* lAudio = AudioManager::Instance()) {
    // Read before the level changes any volume, because LeaveLevelScene puts this value back. Zero
    // is a valid volume, so "nothing stored" is -1.
    playerMusicVolume = lAudio->GetChannelVolumne(AudioManager::kMusicChannel);
    lAudio->StopAllAudio();
    // With no database of its own, the scene goes on with the one the audio manager already has
    // cached.
    if (match3AudioDatabase) lAudio->cachedDatabase = std::const_pointer_cast<AudioDatabase>(match3AudioDatabase);
    if (lAudio->cachedDatabase) {
      float lVolume = 0;
      AudioClipPtr lClip = lAudio->cachedDatabase->GetRandomClipInSequence(kMusicSequence, lVolume);
      lAudio->PlaySound(lClip, AudioManager::kMusicChannel, "", lVolume);
    }
  }
  for (Canvas* lBanner : {noPossibleMatchesCanvas.Get(), shufflePendingCanvas.Get()})
    if (lBanner) lBanner->SetEnabled(false);
  if (FXSmokeWall* lSmoke = shuffleSmoke.Get()) {
    // The shuffle happens at full smoke, when the board is covered: WaitingToShuffleStep starts
    // the smoke, and this callback carries play on to FinishShuffling.
    Handle<Match3Base> lSelf(this);
    lSmoke->OnFullSmoke = [lSelf] {
      if (Match3Base* lBase = lSelf.Get()) lBase->FinishShuffling();
    };
  }
  if (Text* lBase = winScreenCoinsText.Get()) lBase->SetText(std::to_string(coinsOnWin));
  DisableCoinCanvas();
  for (CanvasAnimatorPair* lPanel : {endGameCanvas.Get(), outOfMovesCanvas.Get(), retryCanvas.Get()})
    if (lPanel) lPanel->Show(false);
  // The win panel waits, hidden, for the outro.
  if (Canvas* lWin = winCanvasTest.Get()) lWin->SetEnabled(false);
  if (CanvasGroup* lGroup = winCanvasGroup.Get()) lGroup->alpha = 0;
  for (Text* lLabel : {eventBonusText.Get(), coinMultiplierText.Get()})
    if (lLabel) lLabel->GetGameObject().SetActive(false);
  // A reference set in the scene wins; the search runs only when there is none.
  if (!last3SwapsCtrl.Get()) last3SwapsCtrl = GameObject::FindObjectOfType<FXLast3SwapsScript>(true);
  if (!settingsController.Get()) settingsController = GameObject::FindObjectOfType<SettingsMenuController>(true);
  // The predicate's cast has no type check. It holds because the component passed in just before
  // it is the TutorialController itself.
  if (HintController* lHints = hintController.Get())
    lHints->Initialize(lFacade, gameBoard.Get() ? gameBoard.Get()->NoMatchDetector() : nullptr, tutorialController.Get(),
                       [](const Component* aTutorial) { return static_cast<const TutorialController*>(aTutorial)->IsActive(); });
  if (SkipController* lSkip = skipController.Get()) lSkip->Initialize(lFacade);
  CreateDebugLevelLoader();
  // Armed near the end of the setup, so a scene that stopped at the tile data above does not arm
  // it. From here on OnApplicationQuit treats leaving as a lost attempt, even before the level has
  // loaded.
  SetQuitLock(true);
  StartRoutine(FinishedInitialization());
}

void Match3Base::OnDestroy() { LeaveLevelScene(); }

// May run more than once, for instance again from OnDestroy: coinListener and playerMusicVolume go
// back to -1, so a second call neither removes the listener nor restores the volume again.
void Match3Base::LeaveLevelScene() {
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && coinListener >= 0)
    lData->coins.OnValueChanged().RemoveListener(static_cast<uint64_t>(coinListener));
  coinListener = -1;
  RemoveQuitOnRetryBackButtonFunctionality();
  RemoveEliteBoosterPurchaseBackButtonFunctionality();
  RemoveEventWinTextListener();
  if (OutOfMovesMenuController* lMenu = outOfMovesMenu.Get()) lMenu->OnHide();
  // The win and the low-swaps warning turn the music down; the next scene hears it as the player set it.
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && playerMusicVolume >= 0)
    lAudio->SetChannelVolumne(AudioManager::kMusicChannel, playerMusicVolume);
  playerMusicVolume = -1;
}

// The neighbours are held weakly, so they may already be gone; then there is nothing to unregister
// and only the fields are cleared. A listener id of 0 means none was added.
void Match3Base::RemoveEventWinTextListener() {
  if (std::shared_ptr<LevelPlayNeighbours> lEvents = winTextNeighbours.lock(); lEvents && winTextListener != 0)
    lEvents->RemoveLevelFinishedListener(winTextListener);
  winTextNeighbours.reset();
  winTextListener = 0;
}

Routine Match3Base::FinishedInitialization() {
  co_await WaitForEndOfFrame();
  BeginCurrentLevel();
}

// A non-empty testLevel takes precedence over the player's progress. Otherwise the level comes
// from the current LevelInfo, or from currentLevelNumber when there is no info.
void Match3Base::BeginCurrentLevel() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) {
    Log::Error("Match3Base: no player data, so no level to play");
    return;
  }
  if (lData->testLevel.empty()) {
    const std::shared_ptr<LevelInfo> lInfo = lData->CurrentLevelInfo();
    LoadLevel(lInfo ? lInfo->Level() : lData->currentLevelNumber);
    return;
  }
  LoadLevel(lData->testLevel);
  const std::shared_ptr<LevelInfo> lInfo = lData->CurrentLevelInfo();
  // A test level shows "-1" in place of a level number, except when the current info is of the
  // random type, which keeps the label that loading left.
  if (!lInfo || lInfo->Type() != LevelInfo::LevelType::LEVEL_RANDOM) {
    if (Text* lLabel = levelNumberDisplay.Get()) lLabel->SetText("-1");
  }
}

// Does nothing until a level is loaded. The curves, boosters, vomits and board are advanced before
// the state's step, so the step judges whether the board is at rest from this frame's values.
void Match3Base::Update() {
  if (!levelLoaded) return;
  // The tutorial's input hold: no advance while the settings menu is open, nor in the frame that
  // first finds it closed (the tap that closes it does not also advance the tutorial).
  if (TutorialController* lTutorial = tutorialController.Get()) {
    // The release is skipped in the Exiting state: a hold taken for the settings menu lasts until
    // the end-game panel is left, and the next Update then starts the unlock.
    SettingsMenuController* lSettings = settingsController.Get();
    if (lSettings && lSettings->IsOpen())
      lTutorial->advanceLock.AddLock(stateLock);
    else if (lTutorial->advanceLock.IsLocked() && currentState != GameState::Exiting)
      StartRoutine(UnlockTutorialInput());
  }
  if (DevelopmentMode::Enabled() && Input::GetKeyDown(KeyCode::Space)) {
    if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->SpawnEliteBooster(0);
  }
  if (curveManager) curveManager->UpdateCurves();
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->Upkeep();
  if (VomitController* lVomit = vomitController.Get()) lVomit->Upkeep();
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->Upkeep();
  if (HintController* lHints = hintController.Get()) lHints->Upkeep();
  if (SkipController* lSkip = skipController.Get()) lSkip->Upkeep();
  // States whose step returns nothing, and those with no step, leave this false and so hide the
  // home button. OpenEndGamePanel checks that button, so it also refuses to open in those states.
  bool lHomeButton = false;
  switch (currentState) {
    case GameState::Standard: lHomeButton = StandardStep(); break;
    case GameState::PlacingEliteBooster: lHomeButton = PlacingEliteBoosterStep(); break;
    case GameState::WaitingForGameToFinish: lHomeButton = WaitingForGameToFinishStep(); break;
    case GameState::WaitingToShuffle: lHomeButton = WaitingToShuffleStep(); break;
    case GameState::FinishShuffling: lHomeButton = FinishShufflingStep(); break;
    case GameState::OnWinSpawningBoosters: OnWinSpawningBoostersStep(); break;
    case GameState::Explosions: ExplosionsStep(); break;
    case GameState::Won: WonStep(); break;
    case GameState::Intro:
    case GameState::GivingUp:
    case GameState::Lost:
    case GameState::Store:
    case GameState::Exiting: break;
  }
  if (SettingsMenuController* lSettings = settingsController.Get()) lSettings->ToggleHomeButton(lHomeButton);
  RefillMusic();
}

// Keeps the music going: once the channel falls silent, the clip Awake chose at random is asked
// for again with GetSameClipInSequence, so the level does not change tunes midway.
void Match3Base::RefillMusic() {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase || lAudio->IsChannelPlaying(AudioManager::kMusicChannel)) return;
  float lVolume = 0;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetSameClipInSequence(kMusicSequence, lVolume);
  if (lClip) lAudio->PlaySound(lClip, AudioManager::kMusicChannel, "", lVolume);
}

// Acts on the cell under the pointer, and only if its tile is in state None, so a tile that is
// already busy is left alone. If several number keys are released in one frame, the highest one
// counts.
void Match3Base::DeveloperKeys(bool& aAllowPress) {
  if (!DevelopmentMode::Enabled()) return;
  const bool lPop = Input::GetKeyUp(KeyCode::LeftControl);
  int lBooster = -1;
  for (int i = 0; i < static_cast<int>(std::size(kBoosterKeys)); ++i)
    if (Input::GetKeyUp(kBoosterKeys[i])) lBooster = i;
  if (!lPop && lBooster < 0) return;
  Camera* lCamera = Camera::Main();
  Match3GameBoard* lBoard = gameBoard.Get();
  if (!lCamera || !lBoard || !grid) return;
  const Vector3 lWorld = lCamera->ScreenToWorldPoint(Utilities::SinglePointerPosition());
  const Vector2Int lCell = grid->GetCoordinatesOnGrid(lWorld);
  Match3Tile* lTile = grid->GetTileOnGrid(lCell);
  if (!lTile || lTile->state != TileState::None) return;
  if (lPop) {
    lBoard->StartPoppingTile(lTile, -1, nullptr, nullptr);
    // Clears the caller's flag, so StandardStep does not also take this frame's pointer as a press
    // on the tile just popped.
    aAllowPress = false;
  } else if (lBooster < static_cast<int>(tileDataList->boosterTileData.size())) {
    // The size check above guards this index: with three booster entries, Alpha4 gives index 3 and
    // nothing is placed.
    if (BoosterController* lBoosters = boosterController.Get())
      lBoosters->ReplaceTileWithBooster(tileDataList->boosterTileData[static_cast<size_t>(lBooster)]->id, lCell, true);
  }
}

// One frame of normal play: input, tile movement, then the checks that may leave the state. The
// state can change partway through, which is why the shuffle branches further down test for
// Standard again. The true result keeps the home button available.
bool Match3Base::StandardStep() {
  Match3GameBoard* lBoard = gameBoard.Get();
  if (!lBoard) return true;
  bool lAllowPress = !allowInput.IsLocked();
  DeveloperKeys(lAllowPress);
  lBoard->HandleInput(lAllowPress);
  lBoard->UpdateTiles();
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) {
    if (lElite->IsPlacing()) currentState = GameState::PlacingEliteBooster;
    if (lElite->IsPurchasingWindowOpen()) EnableCoinCanvas();
  }
  // The warning shows from 1 to kLowSwaps swaps left. At 0 it is switched off, because the level
  // is then about to be decided.
  if (FXLast3SwapsScript* lWarning = last3SwapsCtrl.Get()) {
    if (swaps >= 1 && swaps <= kLowSwaps)
      lWarning->triggerEffect();
    else
      lWarning->disableEffect();
  }
  NoMatchDetection* lDetector = lBoard->NoMatchDetector();
  // Running out of swaps is tested first, but it does not mean a loss. If the last swap sets off a
  // chain that meets the final objective, DecideLevel still finds a win once the board is at rest.
  // With no objectives at all, all_of is true and the level heads for a win at once.
  if (swaps < 1) {
    EnterWaitingForGameToFinish(false);
  } else if (std::all_of(allObjectives.begin(), allObjectives.end(), [](const auto& aPair) { return aPair.second.IsMet(); })) {
    EnterWaitingForGameToFinish(true);
  }
  // A board at rest ends the current chain, so the match sounds start over and the vomit bonus is
  // reset.
  if (lBoard->BoardIsStagnant()) {
    if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase)
      lAudio->cachedDatabase->ResetSequence(kMatchSequence);
    VomitController* lVomit = vomitController.Get();
    if (lVomit) lVomit->ResetVomitBonus();
    BoosterController* lBoosters = boosterController.Get();
    // The search for possible moves also waits for vomits and boosters, since either could still
    // change the tiles after the board itself has stopped.
    if (lDetector && (!lVomit || lVomit->IsStagnant()) && (!lBoosters || lBoosters->IsStagnant()))
      lDetector->StartNoMatchDetection();
    if (lDetector && lDetector->NoMatchDetected() && currentState == GameState::Standard && !allowShuffle.IsLocked()) {
      // Each automatic shuffle adds one to the count. When it reaches kMaxConsecutiveShuffles, the
      // player is offered the way out instead of yet another shuffle, and the count returns to 0,
      // so continuing allows a new series.
      if (consecutiveShuffleCount >= kMaxConsecutiveShuffles) {
        OpenEndGamePanel();
        consecutiveShuffleCount = 0;
      } else {
        StartShuffle(true);
        ++consecutiveShuffleCount;
      }
    } else if (forceShuffle && currentState == GameState::Standard && !allowShuffle.IsLocked()) {
      // A requested shuffle shows no "no matches" banner and is not counted towards the limit.
      StartShuffle(false);
    }
    // Runs once, when the board first comes to rest. The carried-in boosters or the tutorial need
    // settled tiles, so neither starts while the opening tiles still move.
    if (firstStagnation) {
      firstStagnation = false;
      TutorialController* lTutorial = tutorialController.Get();
      if (needToStartTutorial && lTutorial) {
        // Cleared together with the stateLock holds on input, match detection and the elite
        // booster buttons, so a tutorial begins with the board usable and these holds are not left
        // behind if it cannot start.
        needToStartTutorial = false;
        allowInput.RemoveLock(stateLock);
        if (lDetector) lDetector->AllowMatchDetection().RemoveLock(stateLock);
        LockEliteBoosterButtons(false);
        // A tutorial that cannot start leaves the carried-in boosters to the level.
        if (!lTutorial->EnableTutorial()) SpawnInitialBoosters();
      } else {
        SpawnInitialBoosters();
      }
    }
    if (Canvas* lPending = shufflePendingCanvas.Get()) lPending->SetEnabled(false);
  } else if (Canvas* lPending = shufflePendingCanvas.Get()) {
    // While tiles still move, a requested shuffle has to wait; the banner tells the player that it
    // is pending.
    lPending->SetEnabled(forceShuffle);
  }
  // Match time grows here and in PlacingEliteBoosterStep, so the waits for a shuffle or for the
  // final chain are not counted by their steps.
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.matchTime += Time::DeltaTime();
  return true;
}

// The argument selects side effects only: the back button, the warning, the detector and the elite
// booster buttons. The result is worked out anew in DecideLevel.
void Match3Base::EnterWaitingForGameToFinish(bool aObjectivesMet) {
  Match3GameBoard* lBoard = gameBoard.Get();
  if (aObjectivesMet) {
    if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->DisableBackButton();
  } else if (FXLast3SwapsScript* lWarning = last3SwapsCtrl.Get()) {
    lWarning->disableEffect();
  }
  if (lBoard) {
    // WaitingForGameToFinishStep no longer passes input to the board, so a tile still being
    // dragged has to be let go here.
    lBoard->ForceReleaseSlidingTile();
    lBoard->HandleInput(false);
  }
  sanityTimer = 0;
  currentState = GameState::WaitingForGameToFinish;
  if (aObjectivesMet && lBoard) lBoard->StopNoMatchDetection();
  if (aObjectivesMet) LockEliteBoosterButtons(true);
}

// Blocks input and the elite booster buttons until FinishShufflingStep releases both with the same
// stateLock. A new way out of the shuffle states must release them too, or the board stays dead.
void Match3Base::StartShuffle(bool aShowBanner) {
  allowInput.AddLock(stateLock);
  if (aShowBanner) {
    if (Canvas* lBanner = noPossibleMatchesCanvas.Get()) lBanner->SetEnabled(true);
  }
  LockEliteBoosterButtons(true);
  currentState = GameState::WaitingToShuffle;
  if (Match3GameBoard* lBoard = gameBoard.Get())
    if (NoMatchDetection* lDetector = lBoard->NoMatchDetector()) lDetector->ClearResult();
}

// Swaps and objectives are not checked while a booster is being placed. An ending reached here is
// noticed by StandardStep after placing stops. A missing controller also leads back to Standard,
// so the state cannot get stuck.
bool Match3Base::PlacingEliteBoosterStep() {
  if (Match3GameBoard* lBoard = gameBoard.Get()) {
    lBoard->UpdateTiles();
    if (lBoard->BoardIsStagnant())
      if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase)
        lAudio->cachedDatabase->ResetSequence(kMatchSequence);
  }
  EliteBoosterController* lElite = eliteBoosterController.Get();
  if (lElite) lElite->HandlePlacingEliteBooster();
  if (!lElite || !lElite->IsPlacing()) currentState = GameState::Standard;
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.matchTime += Time::DeltaTime();
  return true;
}

bool Match3Base::WaitingForGameToFinishStep() {
  Match3GameBoard* lBoard = gameBoard.Get();
  if (lBoard) lBoard->UpdateTiles();
  sanityTimer += Time::DeltaTime();
  // The timer, set to 0 on entering the state, bounds the wait: a board that never settles, or is
  // missing, is still decided after kSanityTime.
  if ((lBoard && lBoard->BoardIsStagnant()) || sanityTimer >= kSanityTime) DecideLevel();
  return false;
}

// Judges by the objectives alone and ignores the swaps left, so a win on the last swap counts as a
// win.
void Match3Base::DecideLevel() {
  const bool lWon =
      std::all_of(allObjectives.begin(), allObjectives.end(), [](const auto& aPair) { return aPair.second.IsMet(); });
  if (HintController* lHints = hintController.Get()) lHints->ReportLevelFinished();
  if (FXLast3SwapsScript* lWarning = last3SwapsCtrl.Get()) lWarning->disableEffect();
  // A picked or riding elite booster lets go first: a broom's hold on the swap count would otherwise
  // outlive play (the win conversion would keep making boosters, play-on would add no swaps).
  ReleaseEliteBoostersAtLevelEnd();
  if (lWon)
    EnterWin();
  else
    EnterLose();
}

void Match3Base::ReleaseEliteBoostersAtLevelEnd() {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->ReleaseForLevelEnd();
}

// Reelkit objects are recognised by "Tutorial" in their name, with that capital letter; renaming
// one in the scene keeps it alive after the win. The tutorial window is only switched off and
// remembered in haltedTutorialObj, so it can be shown again.
void Match3Base::StopTutorialAtWin() {
  for (auto* lController : GameObject::FindObjectsOfType<Brassfern::Reelkit::ReelkitController>())
    if (lController->GetGameObject().GetName().find("Tutorial") != std::string::npos) GameObject::Destroy(&lController->GetGameObject());
  if (TutorialController* lTutorial = tutorialController.Get()) {
    if (TutorialData* lWindow = lTutorial->Data()) {
      haltedTutorialObj = &lWindow->GetGameObject();
      lWindow->GetGameObject().SetActive(false);
    }
  }
}

// Raises a flag here and one on the tutorial controller. ReportFinishedBonusCoinTutorial lowers
// the controller's flag and records that the tutorial is done.
void Match3Base::OverrideExplosionsForTutorial() {
  Log::Info("Override explosions for Bonus Coin tutorial");
  isOverridingCoinsForTutorial = true;
  if (TutorialController* lTutorial = tutorialController.Get()) lTutorial->isOverridingFinish = true;
}

void Match3Base::ReportFinishedBonusCoinTutorial() {
  Log::Info("Reported done with Bonus Coin tutorial");
  hasCompletedBonusCoinsTutorial = true;
  if (TutorialController* lTutorial = tutorialController.Get()) {
    lTutorial->isOverridingFinish = false;
    lTutorial->CleanupTutorial();
  }
}

Routine Match3Base::UnlockTutorialInput() {
  co_await WaitForEndOfFrame();
  // The controller is fetched again after the wait, because it may have gone by the end of the
  // frame.
  if (TutorialController* lTutorial = tutorialController.Get()) lTutorial->advanceLock.RemoveLock(stateLock);
}

void Match3Base::ReturnToPark() {
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene("Park");
  else
    Log::Error("Match3Base: no loading screen to return to the park");
}

// Does not change the state itself when there is smoke: the OnFullSmoke callback does that through
// FinishShuffling. The IsPlaying test keeps the effect from being restarted on every frame until
// then.
bool Match3Base::WaitingToShuffleStep() {
  Match3GameBoard* lBoard = gameBoard.Get();
  FXSmokeWall* lSmoke = shuffleSmoke.Get();
  if (lBoard && lBoard->BoardIsStagnant()) {
    if (lSmoke && !lSmoke->IsPlaying())
      lSmoke->StartSmokeEffect();
    else if (!lSmoke)
      FinishShuffling();  // no smoke in this scene: shuffle in plain sight
  }
  return false;
}

void Match3Base::FinishShuffling() {
  // The smoke callback can arrive when no shuffle is waiting any more; the tiles must not be mixed
  // then.
  if (currentState != GameState::WaitingToShuffle) return;
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->Shuffle();
  shuffleTimer = 0;
  currentState = GameState::FinishShuffling;
}

// Holds the shuffled board still for postShuffleTime. If that were 1.0 s with frames of 0.4 s, the
// sum would go 0.4, 0.8, 1.2 and the third frame would resume play. That frame still returns
// false, so the home button comes back one frame later.
bool Match3Base::FinishShufflingStep() {
  shuffleTimer += Time::DeltaTime();
  if (shuffleTimer < postShuffleTime) return false;
  allowInput.RemoveLock(stateLock);
  for (Canvas* lBanner : {noPossibleMatchesCanvas.Get(), shufflePendingCanvas.Get()})
    if (lBanner) lBanner->SetEnabled(false);
  LockEliteBoosterButtons(false);
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->AllowNoMatchDetection(true);
  currentState = GameState::Standard;
  // Cleared after any shuffle, so a request that was pending during an automatic one is used up by
  // it.
  forceShuffle = false;
  return false;
}

void Match3Base::FinishIntro() {
  // Makes repeated calls harmless: only the first one leaves the intro, and a late one cannot pull
  // play back from another state.
  if (currentState != GameState::Intro) return;
  currentState = GameState::Standard;
  if (CanvasAnimatorPair* lIntro = objectiveCanvas.Get()) lIntro->Show(false);
  Log::Info("MATCH 3 BASE finish intro");
}

// With a settings controller present, Update switches the home button off during Exiting, so a
// second call then returns early and does not overwrite the remembered state with Exiting itself.
void Match3Base::OpenEndGamePanel() {
  SettingsMenuController* lSettings = settingsController.Get();
  if (lSettings && !lSettings->HomeButtonEnabled()) return;
  allowInput.AddLock(pauseLock);
  cachedCurrentState = currentState;
  currentState = GameState::Exiting;
  if (CanvasAnimatorPair* lPanel = endGameCanvas.Get()) lPanel->Show(true);
}

// Input is unlocked at once, but the state returns only at the end of the frame. Until then no
// board step runs, so the tap that closes the panel is not also taken as a move.
void Match3Base::ContinueGame() {
  if (currentState != GameState::Exiting) return;
  allowInput.RemoveLock(pauseLock);
  if (CanvasAnimatorPair* lPanel = endGameCanvas.Get()) lPanel->Show(false);
  StartRoutine(ResetGameState());
}

Routine Match3Base::ResetGameState() {
  co_await WaitForEndOfFrame();
  currentState = cachedCurrentState;
}

void Match3Base::EnableCoinCanvas() {
  if (CanvasAnimatorPair* lCoins = coinCanvas.Get()) lCoins->Show(true);
  RefreshCoinCanvas();
}

void Match3Base::DisableCoinCanvas() {
  if (CanvasAnimatorPair* lCoins = coinCanvas.Get()) lCoins->Show(false);
}

void Match3Base::RefreshCoinCanvas() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  Log::Info("Refreshing Coin Canvas...");
  // The amount shown is the stored coins plus those collected in this level. With 120 stored and
  // 15 collected it reads 135, or 120 when isSkippingRewards is set.
  displayCoinValue = lData->coins.Value() + (isSkippingRewards ? 0 : lData->gameStats.coinsCollected);
  if (Text* lText = currentCoinsText.Get()) lText->SetText(std::to_string(displayCoinValue));
}

void Match3Base::CreateDebugLevelLoader() {
  // Only with the development option, and only for a level of the main sequence.
  if (!DevelopmentMode::Enabled()) return;
  const PersistentGameData* lData = PersistentGameData::Instance();
  const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
  // Only a known level of another type is turned away; with no level info the panel is still
  // created.
  if (lInfo && lInfo->Type() != LevelInfo::LevelType::LEVEL_STANDARD) return;
  GameObject* lTemplate = Resources::LoadTemplate(DebugLevelLoader::kPanelTemplate);
  if (!lTemplate) {
    Log::Error(std::string("Match3Base: no developer panel ") + DebugLevelLoader::kPanelTemplate);
    return;
  }
  GameObject& lPanel = GameObject::Instantiate(*lTemplate, GetTransform().GetParent());
  if (DebugLevelLoader* lLoader = lPanel.GetComponent<DebugLevelLoader>()) {
    debugLevelLoader = lLoader;
    lLoader->Initialize(this, boosterController.Get());
  }
}

DebugLevelLoader* Match3Base::DebugLoader() const { return debugLevelLoader.Get(); }

// Does nothing without the controller or the player data. Shuffles, the win and the tutorial all
// use the same stateLock key here, so an unlock from one of them acts on the hold that another
// took.
void Match3Base::LockEliteBoosterButtons(bool aLocked) {
  EliteBoosterController* lElite = eliteBoosterController.Get();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lElite || !lData) return;
  for (int32_t i = 0; i < static_cast<int32_t>(lData->eliteBoosters.size()); ++i) {
    if (aLocked)
      lElite->LockButton(i, stateLock);
    else
      lElite->UnlockButton(i, stateLock);
  }
}
