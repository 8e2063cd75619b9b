/*
 * Drives a level's scripted tutorial by linking a Reelkit sequence, a dialogue window and the
 * match-3 board. LoadTutorial resolves the level name to a sequence template and copies it,
 * EnableTutorial takes the locks and sends "Proceed", and the sequence's steps then call back into
 * the step, tile, highlight and dialogue methods. Each step starts with setAdvanceType, which
 * wipes the previous step's tile locks, watched tile and spawned objects, so calls that unlock,
 * watch or highlight a tile belong after it. A step ends when "advance" is sent, either by the
 * continue button or by Update once the watched tile has matched and the board is stagnant. The
 * board, window, tiles and spawned objects are held through handles and looked up again at each
 * use, because they can disappear between calls.
 */
#include "match3/play/tutorial/TutorialController.h"

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/tutorial/HighlightMaskController.h"
#include "framework/tutorial/TutorialData.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/VirtualInputController.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/boosters/BoosterController.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitDispatch;
using Brassfern::Reelkit::ReelkitScriptData;
using Brassfern::Reelkit::ReelkitSequence;

bool TutorialController::isForceCloverControlEnabled = false;
bool TutorialController::isForcingClover = true;

namespace {
constexpr const char* kCanvasName = "TutorialCanvas";
// Width divided by height, with the limit itself counted as low: 1024x768 gives 1.33 and takes the
// tall window, 1920x1080 gives 1.78 and does not.
constexpr float kLowAspectRatio = 1.66f;
constexpr float kLowAspectPositionScale = 0.7f;

std::string CellText(Vector2Int aCell) { return fmt::format("({}, {})", aCell.x, aCell.y); }

// Looks the canvas up by name at each call rather than through the controller's data, and does
// nothing when the canvas or its animator is missing.
void FadeTrigger(const char* aTrigger) {
  if (GameObject* lCanvas = GameObject::Find(kCanvasName))
    if (Animator* lAnimator = lCanvas->GetComponent<Animator>()) lAnimator->SetTrigger(aTrigger);
}
}  // namespace

// Built once, on the first call, and handed out by reference afterwards. Level names are the keys,
// while sequence names may repeat: Campaign_24 and Unshipped_SquirrelReturns both lead to
// "Squirrel".
const std::vector<TutorialController::TableEntry>& TutorialController::TutorialTable() {
  // Our campaign's level names; a key starting "Unshipped_" names no level we ship yet (its mechanic
  // has no campaign level), and keeps the sequence's place in the table.
  static const std::vector<TableEntry> kTable = {
      {"Unshipped_FireworksBooster", "FireworksBooster"},
      {"Campaign_26", "LostGuest"},
      {"Campaign_15", "CurvedTrack"},
      {"Unshipped_Easter", "Easter"},
      {"Unshipped_EliteB_Eagle", "EliteB_Eagle"},
      {"Campaign_23", "TrashTile"},
      {"Unshipped_EliteB_Broom", "EliteB_Broom"},
      {"Unshipped_GrassLevel2", "GrassLevel2"},
      {"Unshipped_Walls", "Walls"},
      {"Campaign_28", "IceCream"},
      {"Campaign_21", "CandyAppleNew"},
      {"Unshipped_ScrambledEggs", "ScrambledEggs"},
      {"Unshipped_Braces", "Braces"},
      {"Unshipped_Shamrock", "Shamrock"},
      {"Unshipped_BarrelBooster", "BarrelBooster"},
      {"Campaign_24", "Squirrel"},
      {"Unshipped_WayCool", "WayCool"},
      {"Campaign_27", "SwingingShip"},
      {"Unshipped_SquirrelReturns", "Squirrel"},
      {"Unshipped_RainbowTile", "RainbowTile"},
      {"Campaign_25", "VomitTiles"},
      {"Campaign_17", "Water_InnerTubes"},
      {"Unshipped_EliteB_Freefall", "EliteB_Freefall"},
      {"Unshipped_Boulder", "Boulder"},
      {"Campaign_19", "Popcorn"},
      {"Campaign_01", "FirstTimeMatch3"},
      {"Campaign_13", "CrateTile"},
      {"Campaign_20", "GrassTile"},
      {"Campaign_22", "FountainTile"},
      {"Unshipped_BalloonBooster", "BalloonBooster"},
      {"Unshipped_Harness", "Harness"},
  };
  return kTable;
}

std::optional<std::string> TutorialController::SequenceForLevel(std::string_view aLevelName) {
  // Linear scan in table order, so the first of two equal keys would win. The whole name must
  // match: "Campaign_2" finds nothing although "Campaign_26" is a key.
  for (const TableEntry& lEntry : TutorialTable())
    if (aLevelName == lEntry.levelName) return std::string(lEntry.sequenceName);
  return std::nullopt;
}

// The return value and the template answer separate questions, which lets LoadTutorial stay silent
// for a level without a tutorial yet warn about one whose template is absent. Campaign_26 maps to
// "LostGuest", so the path loaded is "TutorialSeq/TutorialST_LostGuest".
bool TutorialController::checkIfTutorialLevel(const std::string& aLevelName, GameObject*& aTemplate) const {
  aTemplate = nullptr;
  const std::optional<std::string> lSequence = SequenceForLevel(aLevelName);
  if (!lSequence) return false;
  aTemplate = Resources::LoadTemplate(std::string(kSequencePrefix) + *lSequence);
  return true;
}

// Can be null, before Initialize for instance, so each caller tests the result before using it.
Match3PublicInterface* TutorialController::Facade() const { return match3.Get(); }

void TutorialController::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) {
  (void)aGrid;  // the grid is read through the facade, which outlives every level
  // Every AddLock and RemoveLock below passes this id. Calling Initialize again while locks are
  // held would replace the id, and CleanupTutorial could then no longer release the ones added
  // under the old number.
  myLock = MultiLock::GetUniqueLock();
  advanceLock = MultiLock();
  match3 = aMatch3;
  gridOffset = Vector2(0.65f, -0.65f);
  // Clearing only forgets the handles. It neither destroys spawned highlights nor gives tiles
  // their input back; CleanupTutorial does both.
  tutorialMiscHighlights.clear();
  pendingNames.clear();
  highlights.clear();
  disabledTiles.clear();
  // The height test guards the division, and the casts keep the fraction: in integers 1024 / 768
  // would be 1 instead of 1.33. Without a camera the flag keeps its current value.
  if (Camera* lCamera = Camera::Main(); lCamera && lCamera->PixelHeight() > 0)
    isHighResAndLowAspectRatio =
        static_cast<float>(lCamera->PixelWidth()) / static_cast<float>(lCamera->PixelHeight()) <= kLowAspectRatio;
  // A controller already assigned in the scene data wins; the search runs only for an empty
  // handle.
  if (!virtualCtrl.Get()) virtualCtrl = GameObject::FindObjectOfType<VirtualInputController>();
  if (!boosterCtrl.Get()) boosterCtrl = GameObject::FindObjectOfType<BoosterController>();
}

// Visits the board row by row and skips cells without a tile, so the visitor always receives a
// real one. Does nothing without a facade or grid.
template <typename F>
void TutorialController::ForEveryTile(F aVisit) {
  Match3PublicInterface* lFacade = Facade();
  Match3Grid* lGrid = lFacade ? lFacade->GetGrid() : nullptr;
  if (!lGrid) return;
  const Vector2Int lCorner = lFacade->GameBoardBottomRightCoords();
  // The corner is the last valid cell, not a size, hence <=. A corner of (8, 8) means 9 by 9
  // cells.
  for (int y = 0; y <= lCorner.y; ++y)
    for (int x = 0; x <= lCorner.x; ++x)
      if (Match3Tile* lTile = lGrid->GetTileOnGrid(x, y)) aVisit(*lTile);
}

// Leaves the forced value at clover, so a later tutorialEnableForcingClover with no
// setCloverForcedValue call forces clover.
void TutorialController::ResetForcedClover() {
  isForceCloverControlEnabled = false;
  isForcingClover = true;
}

// Undoes what a tutorial has done to the level: locks, window, spawned objects and tile input.
// Handles are tested before use and the lists are emptied, so it can run when no tutorial was
// started and again after enableInput has already called it. The sequence object itself is left
// for LoadTutorial to remove.
void TutorialController::CleanupTutorial() {
  if (Match3PublicInterface* lFacade = Facade()) {
    lFacade->AllowInput().RemoveLock(myLock);
    lFacade->AllowMatchDetection().RemoveLock(myLock);
    ResetBoosterButtons();
  }
  if (TutorialData* lData = data.Get(); lData && !isOverridingFinish) {
    GameObject::Destroy(&lData->GetGameObject());
    data.Reset();
  } else if (lData) {
    // Kept for the bonus-coins tutorial, out of sight until then.
    if (Canvas* lCanvas = lData->MyCanvas()) lCanvas->SetEnabled(false);
  }
  // An entry may be dead already, since some highlights are parented to a tile's anchor and that
  // tile can be matched away.
  for (const Handle<GameObject>& lObject : highlights)
    if (GameObject* lLive = lObject.Get()) GameObject::Destroy(lLive);
  highlights.clear();
  // With no watched tile Update returns early, even though the sequence object and the last
  // advance type are still set.
  tileToWatch.Reset();
  for (const Handle<Match3Tile>& lTile : disabledTiles)
    if (Match3Tile* lLive = lTile.Get()) lLive->acceptsInput = true;
  disabledTiles.clear();
  isActive = false;
}

// Creates the dialogue window hidden; EnableTutorial or forceAsyncTutorialSpawn shows it. The data
// handle is assigned only after a TutorialData has been found in the copy, and a copy without one
// is destroyed again so that no stray window stays in the scene.
void TutorialController::InitializeResources() {
  const std::string_view lPath = isHighResAndLowAspectRatio ? kTallWindowTemplate : kWindowTemplate;
  GameObject* lTemplate = Resources::LoadTemplate(lPath);
  if (!lTemplate) {
    Log::Error(fmt::format("TutorialController: no dialogue window template \"{}\"", lPath));
    return;
  }
  GameObject& lWindow = GameObject::Instantiate(*lTemplate);
  TutorialData* lData = lWindow.GetComponentInChildren<TutorialData>(true);
  if (!lData) {
    Log::Error(fmt::format("TutorialController: the dialogue window \"{}\" has no TutorialData", lPath));
    GameObject::Destroy(&lWindow);
    return;
  }
  data = lData;
  if (Canvas* lCanvas = lData->MyCanvas()) lCanvas->SetEnabled(false);
  if (GameObject* lDark = lData->ScreenDarkeningObject()) lDark->SetActive(false);
  if (Button* lButton = lData->ContinueButton()) {
    // The listener captures a handle instead of the raw pointer, so a click that arrives after the
    // controller is gone does nothing.
    Handle<TutorialController> lSelf(this);
    lButton->onClick.AddListener([lSelf] {
      if (TutorialController* lLive = lSelf.Get()) lLive->ReelkitAdvanceSlideButton();
    }, Handle<Object>(this));
  }
}

// Answers true only when a sequence copy exists, and the script is checked before that copy is
// made. The window is created first for every level, even one without a table entry, which is what
// lets forceAsyncTutorialSpawn show it there.
bool TutorialController::LoadTutorial(const std::string& aLevelName) {
  // Forcing set by the last level's tutorial does not carry into this one.
  ResetForcedClover();
  InitializeResources();
  for (ReelkitController* lPrevious : GameObject::FindObjectsOfType<ReelkitController>()) {
    // Reelkit controllers serve other purposes too, so only one whose object name contains
    // "Tutorial" is taken for a leftover sequence.
    if (lPrevious->GetGameObject().GetName().find("Tutorial") == std::string::npos) continue;
    Log::Info("Found a previous tutorial object. Destroying...");
    GameObject::Destroy(&lPrevious->GetGameObject());
    break;
  }
  GameObject* lTemplate = nullptr;
  if (!checkIfTutorialLevel(aLevelName, lTemplate)) return false;
  // The optional cannot be empty here: checkIfTutorialLevel has just found the same name in the
  // same constant table.
  const std::string lPath = std::string(kSequencePrefix) + *SequenceForLevel(aLevelName);
  if (!lTemplate) {
    Log::Warning(fmt::format("TutorialController: level {} names the tutorial \"{}\", which is not in the content; "
                             "the level plays without a tutorial", aLevelName, lPath));
    return false;
  }
  const ReelkitSequence* lSequence = lTemplate->GetComponentInChildren<ReelkitSequence>(true);
  std::string lError = "no script";
  std::optional<TextAsset> lText;
  if (lSequence && Resources::FileOf(lSequence->ResourcePath())) lText = Resources::LoadText(lSequence->ResourcePath());
  // The parse is a trial run whose result is dropped; only success and the error text matter. When
  // there is no text, Parse is not called and lError keeps "no script" for the log. A sequence
  // whose script cannot be read would never reach the step that calls enableInput.
  if (!lText || !ReelkitScriptData::Parse(lText->text, lSequence->ResourcePath(), lError)) {
    Log::Warning(fmt::format("TutorialController: the tutorial \"{}\" of level {} does not load ({}); "
                             "the level plays without a tutorial", lPath, aLevelName, lError));
    return false;
  }
  GameObject& lInstance = GameObject::Instantiate(*lTemplate);
  loadedTutorialST = &lInstance;
  Log::Info("FOUND A TUTORIAL FOR THIS LEVEL. " + aLevelName + " , " + lInstance.GetName());
  return true;
}

// Needs both the window and the sequence copy. On failure it returns before any lock is taken, so
// the caller has nothing to release.
bool TutorialController::EnableTutorial() {
  isActive = false;
  TutorialData* lData = data.Get();
  if (!lData || !loadedTutorialST.Get()) return false;
  ReelkitDispatch::GetInstance().Trigger("Proceed", false);
  if (Canvas* lCanvas = lData->MyCanvas()) lCanvas->SetEnabled(true);
  if (Match3PublicInterface* lFacade = Facade()) {
    lFacade->AllowInput().AddLock(myLock);
    // setAdvanceType lifts only the input lock. Among these methods, match detection is released
    // by CleanupTutorial alone.
    lFacade->AllowMatchDetection().AddLock(myLock);
  }
  SetEliteButtons(true, true, true);
  isActive = true;
  return true;
}

// Starts the bonus-coins sequence outside the normal load. It takes no locks and leaves isActive
// unchanged, and it reuses the window that CleanupTutorial keeps while isOverridingFinish is set.
void TutorialController::forceAsyncTutorialSpawn() {
  GameObject* lTemplate = Resources::LoadTemplate(kBonusCoinsSequence);
  if (!lTemplate) {
    Log::Warning(fmt::format("TutorialController: no bonus-coins tutorial \"{}\"", kBonusCoinsSequence));
    return;
  }
  if (TutorialData* lData = data.Get())
    if (Canvas* lCanvas = lData->MyCanvas()) lCanvas->SetEnabled(true);
  loadedTutorialST = &GameObject::Instantiate(*lTemplate);
  Log::Info("FORCED A COIN TUTORIAL");
}

// Begins a step from a clean state: flags reset, input locked, old highlights and arrows
// destroyed, and every tile on the board refusing input. Only then does the switch decide which
// buttons show and whether board input opens. Calling unlockTile, setTileToWatch or highlightTile
// before this method would have no lasting effect.
void TutorialController::setAdvanceType(TutorialAdvanceTypeEnum aType) {
  // After this rewrite a step is never stored as ClickAnywhere; getAdvanceType reports that value
  // only before the first step is set.
  if (aType == TutorialAdvanceTypeEnum::ClickAnywhere) {
    aType = TutorialAdvanceTypeEnum::ClickButton;
    Log::Info("Override tap anywhere type, is now button type");
  }
  Log::Info("Set advance type: " + std::string(TutorialAdvanceTypeName(aType)));
  isAdvanceTriggerLocked = false;
  matchFound = false;
  isFadeOutTriggeredEarly = false;
  isRainbowTileTriggered = false;
  Match3PublicInterface* lFacade = Facade();
  if (lFacade) lFacade->AllowInput().AddLock(myLock);
  thisAdvanceType = aType;
  tileToWatch.Reset();
  // Gives back the tiles the previous step disabled before the board is disabled afresh, so tiles
  // no longer found on the grid are not left refusing input.
  for (const Handle<Match3Tile>& lTile : disabledTiles)
    if (Match3Tile* lLive = lTile.Get()) lLive->acceptsInput = true;
  disabledTiles.clear();
  for (const Handle<GameObject>& lObject : highlights)
    if (GameObject* lLive = lObject.Get()) GameObject::Destroy(lLive);
  highlights.clear();
  ForEveryTile([this](Match3Tile& aTile) {
    aTile.acceptsInput = false;
    // Remembered so that the next step or CleanupTutorial can restore them. Tiles that enter the
    // board later are not in the list and keep their own setting.
    disabledTiles.emplace_back(&aTile);
  });
  TutorialData* lData = data.Get();
  auto lShow = [](Component* aPart, bool aShow) {
    if (aPart) aPart->GetGameObject().SetActive(aShow);
  };
  switch (aType) {
    case TutorialAdvanceTypeEnum::ClickButton:
      if (lData) {
        lShow(lData->ContinueButton(), true);
        lShow(lData->TapAnywhereText(), false);
      }
      // Opens input for the board as a whole while the individual tiles still refuse it, so a tile
      // responds only after unlockTile or findAndHighlightBoosterPiece.
      if (lFacade) lFacade->AllowInput().RemoveLock(myLock);
      break;
    case TutorialAdvanceTypeEnum::MakeMatch:
    case TutorialAdvanceTypeEnum::Booster_Select:
      if (lData) {
        lShow(lData->ContinueButton(), false);
        lShow(lData->TapAnywhereText(), false);
      }
      if (lFacade) lFacade->AllowInput().RemoveLock(myLock);
      break;
    // Hides both prompts but keeps the input lock taken above.
    case TutorialAdvanceTypeEnum::EliteBooster_Use:
      if (lData) {
        lShow(lData->ContinueButton(), false);
        lShow(lData->TapAnywhereText(), false);
      }
      break;
    // Leaves the prompts as the previous step set them, and the input lock in place.
    case TutorialAdvanceTypeEnum::Booster_Use:
    case TutorialAdvanceTypeEnum::ClickAnywhere:
      break;
  }
}

// Works in two stages for steps that wait on a tile. The first frame that sees the watched tile
// matching locks input and sets matchFound; later frames fade the window once and advance when the
// board is stagnant. Other step types, and steps with no watched tile, are not advanced from here.
void TutorialController::Update() {
  if (!loadedTutorialST.Get()) return;
  if (thisAdvanceType != TutorialAdvanceTypeEnum::MakeMatch && thisAdvanceType != TutorialAdvanceTypeEnum::EliteBooster_Use)
    return;
  Match3Tile* lWatched = tileToWatch.Get();
  if (!lWatched) return;
  // Lets the window fade before any match is found. EarlyFade sets the flag tested here, so the
  // fade in the matchFound branch is then skipped.
  if (!isFadeOutTriggeredEarly && isRainbowTileTriggered) EarlyFade("EARLY RAINBOW FADE");
  Match3PublicInterface* lFacade = Facade();
  if (matchFound) {
    if (!isFadeOutTriggeredEarly) EarlyFade("EARLY FADE");
    if (lFacade && lFacade->BoardIsStagnant()) ReelkitAdvanceSlide();
  } else if (lWatched->state == TileState::Destroying || lWatched->myMatch || (lFacade && lFacade->IsShuffling())) {
    ShowDarkening(false);
    // Stops further moves while the match plays out. The tiles are re-enabled below, but this lock
    // still holds them back until a later step or cleanup removes it.
    if (lFacade) lFacade->AllowInput().AddLock(myLock);
    matchFound = true;
    Log::Info("TILE TO WATCH IS DESTROYING OR MATCH IS NULL, ATTEMPT UNLOCK EVERYTHING");
    ForEveryTile([](Match3Tile& aTile) { aTile.acceptsInput = true; });
  }
}

// Sets the flag that tutorialFadeOut reads, so the sequence's own fade at the end of the step does
// not fire the trigger a second time.
void TutorialController::EarlyFade(const char* aLogLine) {
  isFadeOutTriggeredEarly = true;
  FadeTrigger("FadeOut");
  Log::Info(aLogLine);
}

void TutorialController::ReelkitAdvanceSlide() {
  // Needed because the watched tile can still be Destroying on the frame after an advance: Update
  // would set matchFound again and arrive here again. The flag stays set until setAdvanceType
  // starts the next step, so Update sends one "advance" per step.
  if (isAdvanceTriggerLocked) return;
  ReelkitAdvanceSlideButton();
}

// Sends "advance" without testing the flag, for the continue button. Input is locked here and
// stays so until the next step's type decides whether to open it.
void TutorialController::ReelkitAdvanceSlideButton() {
  Log::Info("Reelkit advance slide");
  if (Match3PublicInterface* lFacade = Facade()) lFacade->AllowInput().AddLock(myLock);
  isAdvanceTriggerLocked = true;
  matchFound = false;
  ReelkitDispatch::GetInstance().Trigger("advance", false);
}

// The sequence's last call, which returns the level to normal play. The tiles are opened and the
// carried-in boosters placed before CleanupTutorial drops the window and the remaining locks.
void TutorialController::enableInput() {
  if (Match3PublicInterface* lFacade = Facade()) lFacade->AllowInput().RemoveLock(myLock);
  // Covers the whole board rather than just disabledTiles: tiles may have arrived since the step
  // began, and isTutorialOverridingSlidable, set for highlighted boosters, is cleared nowhere else
  // here.
  ForEveryTile([](Match3Tile& aTile) {
    aTile.isTutorialOverridingSlidable = false;
    aTile.acceptsInput = true;
  });
  // Matters when isOverridingFinish keeps the window: the button would otherwise still be showing
  // when the bonus-coins tutorial reopens it.
  if (TutorialData* lData = data.Get())
    if (Button* lButton = lData->ContinueButton()) lButton->GetGameObject().SetActive(false);
  if (Match3PublicInterface* lFacade = Facade()) lFacade->SpawnInitialBoosters();
  CleanupTutorial();
}

// Opens a single tile after setAdvanceType has closed them all. A cell without a tile is logged
// and ignored.
void TutorialController::unlockTile(Vector2Int aCell) {
  Match3PublicInterface* lFacade = Facade();
  Match3Tile* lTile = lFacade && lFacade->GetGrid() ? lFacade->GetGrid()->GetTileOnGrid(aCell) : nullptr;
  if (!lTile) {
    Log::Info("Tile is invalid to unlocked and is not being set " + CellText(aCell));
    return;
  }
  lTile->acceptsInput = true;
}

// A cell without a tile clears the watch, and Update then has nothing to wait for.
void TutorialController::setTileToWatch(Vector2Int aCell) {
  Match3PublicInterface* lFacade = Facade();
  Match3Tile* lTile = lFacade && lFacade->GetGrid() ? lFacade->GetGrid()->GetTileOnGrid(aCell) : nullptr;
  tileToWatch = lTile;
}

void TutorialController::forceSpawnBooster(int32_t aBoosterId, Vector2Int aCell) {
  if (!boosterCtrl.Get()) boosterCtrl = GameObject::FindObjectOfType<BoosterController>();
  BoosterController* lBoosters = boosterCtrl.Get();
  Match3PublicInterface* lFacade = Facade();
  if (!lBoosters || !lFacade || !lFacade->GetGrid()) return;
  Match3Tile* lTile = lFacade->GetGrid()->GetTileOnGrid(aCell);
  // Replaces only a tile in state None; one that is busy, or an empty cell, is left alone without
  // a log line.
  if (lTile && lTile->state == TileState::None) lBoosters->ReplaceTileWithBooster(aBoosterId, aCell);
}

// Touches the object only when its state really changes, so callers may repeat the call freely.
void TutorialController::ShowDarkening(bool aShow) {
  if (TutorialData* lData = data.Get())
    if (GameObject* lDark = lData->ScreenDarkeningObject(); lDark && lDark->ActiveSelf() != aShow) lDark->SetActive(aShow);
}

// Common route for highlights and arrows. With a parent the copy sits at the parent's origin and
// aPosition is ignored; without one it is placed at aPosition. Each copy is recorded in
// highlights, which is how setAdvanceType, despawnHighlights and CleanupTutorial find it to
// destroy it.
GameObject* TutorialController::SpawnFrom(GameObject* aTemplate, Vector3 aPosition, Transform* aParent) {
  if (!aTemplate) return nullptr;
  GameObject& lObject = GameObject::Instantiate(*aTemplate, aParent);
  if (aParent)
    lObject.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
  else
    lObject.GetTransform().SetPosition(aPosition);
  highlights.emplace_back(&lObject);
  return &lObject;
}

// Builds objects from the rectangles and names queued earlier, then darkens the screen. The queues
// are not emptied here, so a second call spawns the same set again until despawnHighlights clears
// them.
void TutorialController::spawnNewHighlights() {
  TutorialData* lData = data.Get();
  if (!lData) return;
  for (const HighlightRect& lRect : tutorialMiscHighlights)
    if (GameObject* lObject = SpawnFrom(lData->HighlightTemplate(), Vector3(lRect.x, lRect.y, 0)))
      if (auto* lMask = lObject->GetComponent<HighlightMaskController>()) lMask->setHighlightRegionDimensions(lRect.width, lRect.height);
  for (const std::string& lName : pendingNames) {
    // Names are resolved now, not when queued, so an object may appear in between; one that is
    // still missing is skipped.
    GameObject* lTarget = GameObject::Find(lName);
    if (!lTarget) continue;
    const Vector3 lAt = lTarget->GetTransform().Position();
    if (GameObject* lObject = SpawnFrom(lData->HighlightTemplate(), Vector3(lAt.x, lAt.y, 0)))
      if (auto* lMask = lObject->GetComponent<HighlightMaskController>()) lMask->setHighlightSingleTile();
  }
  ShowDarkening(true);
}

// Removes arrows as well as highlights, since both share one list, and forgets the queued
// rectangles and names.
void TutorialController::despawnHighlights() {
  for (const Handle<GameObject>& lObject : highlights)
    if (GameObject* lLive = lObject.Get()) GameObject::Destroy(lLive);
  highlights.clear();
  tutorialMiscHighlights.clear();
  pendingNames.clear();
  ShowDarkening(false);
}

void TutorialController::highlightTile(Vector2Int aCell) {
  ShowDarkening(true);
  Match3PublicInterface* lFacade = Facade();
  Match3Tile* lTile = lFacade && lFacade->GetGrid() ? lFacade->GetGrid()->GetTileOnGrid(aCell) : nullptr;
  // A tile that is busy is treated like a missing one, and both log "null tile".
  if (!lTile || lTile->state != TileState::None) {
    Log::Info("null tile");
    return;
  }
  TutorialData* lData = data.Get();
  GameObject* lAnchor = lTile->TileAnchor();
  if (!lData || !lAnchor) return;
  // Parented to the tile's anchor so that the highlight stays with the tile when it moves.
  if (GameObject* lObject = SpawnFrom(lData->HighlightTemplate(), {}, &lAnchor->GetTransform()))
    if (auto* lMask = lObject->GetComponent<HighlightMaskController>()) lMask->setHighlightSingleTile();
}

// Immediate counterpart of addNameHighlight. The highlight is placed where the object stands now
// and does not follow it afterwards.
void TutorialController::AddHighlightToObject(const std::string& aName) {
  ShowDarkening(true);
  TutorialData* lData = data.Get();
  GameObject* lTarget = GameObject::Find(aName);
  if (!lData || !lTarget) return;
  const Vector3 lAt = lTarget->GetTransform().Position();
  if (GameObject* lObject = SpawnFrom(lData->HighlightTemplate(), Vector3(lAt.x, lAt.y, 0)))
    if (auto* lMask = lObject->GetComponent<HighlightMaskController>()) lMask->setHighlightSingleTile();
}

// Locates boosters by tile type, for steps where the script cannot know the cell. It opens the
// tile for input, highlights it and makes it the watched tile, so it has to follow setAdvanceType,
// which would undo all three.
void TutorialController::findAndHighlightBoosterPiece() {
  Match3PublicInterface* lFacade = Facade();
  Match3Grid* lGrid = lFacade ? lFacade->GetGrid() : nullptr;
  if (!lGrid) return;
  const Vector2Int lCorner = lFacade->GameBoardBottomRightCoords();
  TutorialData* lData = data.Get();
  for (int y = 0; y <= lCorner.y; ++y) {
    for (int x = 0; x <= lCorner.x; ++x) {
      Match3Tile* lTile = lGrid->GetTileOnGrid(x, y);
      if (!lTile || lTile->MyTileType() != TileType::Booster) continue;
      Log::Info("Found a booster at " + CellText({x, y}));
      lTile->acceptsInput = true;
      lTile->isTutorialOverridingSlidable = true;
      if (GameObject* lAnchor = lTile->TileAnchor(); lAnchor && lData)
        if (GameObject* lObject = SpawnFrom(lData->HighlightTemplate(), {}, &lAnchor->GetTransform()))
          if (auto* lMask = lObject->GetComponent<HighlightMaskController>()) lMask->setHighlightSingleTile();
      tileToWatch = lTile;
      ShowDarkening(true);
      break;
    }
  }
}

void TutorialController::spawnNewArrow(Vector3 aWorldPosition) {
  if (TutorialData* lData = data.Get()) SpawnFrom(lData->ArrowTemplate(), aWorldPosition);
}

void TutorialController::spawnNewArrowGrid(Vector2Int aCell) {
  Match3PublicInterface* lFacade = Facade();
  if (!lFacade || !lFacade->GetGrid()) return;
  const Vector3 lCell = lFacade->GetGrid()->GetWorldPosition(aCell);
  // Shifts the arrow from the cell's world position by gridOffset: a cell at (2, 3) puts it at
  // (2.65, 2.35), with z unchanged.
  spawnNewArrow(Vector3(lCell.x + gridOffset.x, lCell.y + gridOffset.y, lCell.z));
}

void TutorialController::spawnArrowToObject(const std::string& aName) {
  if (GameObject* lTarget = GameObject::Find(aName)) {
    const Vector3 lAt = lTarget->GetTransform().Position();
    // Only x and y are taken from the target; z is set to 0 whatever the object's depth.
    spawnNewArrow(Vector3(lAt.x, lAt.y, 0));
  }
}

void TutorialController::setDialogueAnchorPosition(Vector2 aPosition) {
  TutorialData* lData = data.Get();
  GameObject* lBox = lData ? lData->DialogueBox() : nullptr;
  if (!lBox) return;
  // Pulls the box towards its anchor on low-aspect screens: (100, -200) becomes (70, -140).
  if (isHighResAndLowAspectRatio) aPosition = aPosition * kLowAspectPositionScale;
  if (RectTransform* lRect = lBox->GetComponent<RectTransform>()) lRect->SetAnchoredPosition(aPosition);
}

void TutorialController::setCharacterPortrait(WindowCharacterEnum aCharacter) {
  if (TutorialData* lData = data.Get()) lData->setPortraitCharacter(aCharacter);
}

void TutorialController::setEmotion(WindowEmotionEnum aEmotion) {
  if (TutorialData* lData = data.Get()) lData->setEmotion(aEmotion);
}

// Fades the window at the end of a step unless EarlyFade has already done so. The flag counts only
// for the three step types listed; the others always fade here.
void TutorialController::tutorialFadeOut() {
  const bool lMatchStep = thisAdvanceType == TutorialAdvanceTypeEnum::MakeMatch ||
                          thisAdvanceType == TutorialAdvanceTypeEnum::Booster_Use ||
                          thisAdvanceType == TutorialAdvanceTypeEnum::EliteBooster_Use;
  if (lMatchStep && isFadeOutTriggeredEarly) {
    Log::Info("Has already faded");
    return;
  }
  Log::Info("Normal tutorial fadeout");
  FadeTrigger("FadeOut");
}

// True locks a button and false releases it, in the index order eagle, freefall, broom. Both
// directions use myLock, so a release matches the lock this controller added.
void TutorialController::SetEliteButtons(bool aLock0, bool aLock1, bool aLock2) {
  Match3PublicInterface* lFacade = Facade();
  if (!lFacade) return;
  const bool lLocks[kEliteBoosterKinds] = {aLock0, aLock1, aLock2};
  for (int32_t i = 0; i < kEliteBoosterKinds; ++i) {
    if (lLocks[i])
      lFacade->LockEliteBoosterButton(i, myLock);
    else
      lFacade->UnlockEliteBoosterButton(i, myLock);
  }
}

// Frees one button and locks the other two: index 1 leaves only freefall usable. An index outside
// 0 to 2 is logged and changes no lock.
void TutorialController::SoloEliteBoosterButton(int32_t aIndex) {
  switch (aIndex) {
    case 0: SetEliteButtons(false, true, true); break;
    case 1: SetEliteButtons(true, false, true); break;
    case 2: SetEliteButtons(true, true, false); break;
    default: Log::Info("Invalid booster index"); break;
  }
}

void TutorialController::ResetBoosterButtons() { SetEliteButtons(false, false, false); }

// Searches again if Initialize found no cursor controller, since it may have been created later.
void TutorialController::enableVirtualInput(int aAnimationNumber) {
  if (!virtualCtrl.Get()) virtualCtrl = GameObject::FindObjectOfType<VirtualInputController>();
  if (VirtualInputController* lCursor = virtualCtrl.Get()) lCursor->EnableVirtualInput(aAnimationNumber);
}

// Does no search: if enableVirtualInput never found a cursor controller, there is nothing for this
// class to switch off.
void TutorialController::disableVirtualInput() {
  if (VirtualInputController* lCursor = virtualCtrl.Get()) lCursor->AttemptDisableVirtualInput();
}

// Turns forcing on without choosing the outcome, which comes from setCloverForcedValue or the
// clover default.
void TutorialController::tutorialEnableForcingClover() {
  Log::Info("OVERRIDE CLOVER ENABLED");
  isForceCloverControlEnabled = true;
}

void TutorialController::tutorialDisableForcingClover() {
  Log::Info("OVERRIDE CLOVER DISABLED");
  isForceCloverControlEnabled = false;
}

// Stores the outcome only; it has an effect while isForceCloverControlEnabled is true, so the two
// calls can come in either order.
void TutorialController::setCloverForcedValue(bool aIsClover) {
  isForcingClover = aIsClover;
  Log::Info(aIsClover ? "Clover has been set to 100%" : "Shamrock has been set to 100%");
}
