// Level loading, the objectives with their icons and markers, and the swap budget.
#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "engine/Xml.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/tutorial/TutorialData.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/data/TileModifierData.h"
#include "match3/board/data/TrackModifierData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/fx/FXSmokeWall.h"
#include "match3/play/tutorial/TutorialController.h"

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

namespace {
// Used when the player's data names no sequence, and also as the test for side levels: a level
// from any other sequence counts as one.
constexpr std::string_view kMainSequence = "LevelSequence";
constexpr const char* kBoosterPurchaseMenu = "BoosterPurchase";
const Vector3 kMarkerStartOffset{0.65f, -0.65f, 0};
const Vector3 kMarkerEndOffset{0.55f, -0.15f, 0};
const Vector3 kMarkerTangent{-0.2f, 0.7f, 0};
constexpr float kFullTurn = 360.0f;

// Switches the whole object of a part on or off, not just the component. An empty handle is
// skipped, so callers need not check for parts a scene lacks.
template <typename T>
void ShowObject(const Handle<T>& aPart, bool aShown) {
  if (T* lPart = aPart.Get()) lPart->GetGameObject().SetActive(aShown);
}
}  // namespace

// Loads a level by its place in the current sequence: the index gives an element name, the
// element's text gives the level name, and the name goes to the overload below. Returns false with
// levelLoaded cleared when the sequence or the entry is missing, and also when the level itself
// cannot be loaded.
bool Match3Base::LoadLevel(int32_t aIndex) {
  PersistentGameData* lData = PersistentGameData::Instance();
  const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
  const std::string lSequence = lInfo && !lInfo->LevelSequence().empty() ? lInfo->LevelSequence() : std::string(kMainSequence);
  std::string lError;
  auto lDocument = Resources::LoadXml(lSequence, &lError);
  // The index counts from 0 while the player's label counts from 1: index 11 reads the element
  // Level_11 and shows 12.
  const std::string lElement = fmt::format("Level_{}", aIndex);
  // Without a document an empty node stands in, so a missing file and a missing entry both end as
  // an empty name and share one failure path.
  const Xml::Node lNode = lDocument ? lDocument->document_element().child(lElement.c_str()) : Xml::Node();
  const std::string lName = lNode ? lNode.text().get() : "";
  if (lName.empty()) {
    levelLoaded = false;
    // The loader's error text is added only when the document itself failed; otherwise the file
    // was read and just lacks the entry.
    Log::Warning(fmt::format("Match3Base: the level sequence \"{}\" has no level {}{}", lSequence, lElement,
                             lDocument ? "" : " (" + lError + ")"));
    return false;
  }
  LevelPlayNeighbours& lNeighbours = LevelPlayNeighbours::Current();
  // The hard and super-hard skins and the side-level event skin are applied here once the level's
  // skin component exists; the difficulty is already announced.
  const int lDifficulty = lNeighbours.GetDifficulty(lName);
  FXHardUI* lSkin = hardUISwap.Get();
  // The skin handle may be empty; the difficulty is then still logged and the level loads without
  // a change of look.
  if (lDifficulty == 2) {
    Log::Info("LEVEL IS SUPER HARD " + lName);
    if (lSkin) lSkin->SetUISuperHard();
  } else if (lDifficulty == 1) {
    Log::Info("LEVEL IS HARD " + lName);
    if (lSkin) lSkin->SetUIHard();
  }
  // A side level of a running side-level event wears the event's banner and booster pictures.
  if (lNeighbours.HasActiveSideLevelEvent() && lSequence != kMainSequence) {
    const LevelPlayNeighbours::SideLevelLook lLook = lNeighbours.FirstSideLevelLook();
    if (lSkin) {
      lSkin->SetEventSprites(lLook.innerBoxSprite, lLook.popupSkin);
      lSkin->SetUIToEvent();
    }
    // The shorter of the two lists sets the range, and an entry without a sprite name leaves that
    // button's picture as it is.
    for (size_t i = 0; i < boosterIcons.size() && i < lLook.boosterChanges.size(); ++i)
      if (Image* lIcon = boosterIcons[i].icon.Get(); lIcon && !lLook.boosterChanges[i].empty())
        lIcon->SetSprite(lLook.boosterChanges[i]);
  }
  if (!LoadLevel(lName)) return false;
  // A random level has no number worth showing and gets the fixed text SL.
  if (Text* lLabel = levelNumberDisplay.Get())
    lLabel->SetText(lInfo && lInfo->Type() == LevelInfo::LevelType::LEVEL_RANDOM ? std::string("SL")
                                                                                 : std::to_string(aIndex + 1));
  return true;
}

// Clears the flag before reading the file, so a level whose data is missing leaves the controller
// marked as not loaded.
bool Match3Base::LoadLevel(const std::string& aLevelName) {
  levelLoaded = false;
  const std::shared_ptr<const LevelData> lLevel = LevelData::Load("LevelData/" + aLevelName);
  // The shared pointer keeps the data alive for the whole call; the overload works on a plain
  // reference to it.
  return lLevel && LoadLevel(*lLevel, aLevelName);
}

// Sets up a level from its data and brings all per-level state back to its start, since the same
// controller may load one level after another. The board is assembled first. If that fails, the
// method returns before touching the goals, the counters or the panels, with only levelLoaded
// changed. A new per-level field needs its reset here, or it carries over into the next level.
bool Match3Base::LoadLevel(const LevelData& aLevel, const std::string& aLevelName) {
  levelLoaded = false;
  Match3GameBoard* lBoard = gameBoard.Get();
  const LevelData* lLevel = &aLevel;
  if (!lBoard || !tileDataList || !lBoard->AssembleLevel(aLevel)) return false;
  levelLoaded = true;
  levelName = aLevelName;
  PersistentGameData* lData = PersistentGameData::Instance();
  // Fresh statistics for each level, so the pops counted by AppendObjectiveAmount start from zero.
  // Without persistent data the level still loads.
  if (lData) lData->gameStats = Match3Stats();
  LevelPlayNeighbours::Current().OnLevelBegin(aLevelName);
  // The win shows a coin event's caption and multiplier: one listener of the event's level-finished
  // event per level scene, whichever level it loads last.
  RemoveEventWinTextListener();
  if (std::shared_ptr<LevelPlayNeighbours> lEvents = LevelPlayNeighbours::CurrentShared()) {
    // The listener holds a handle and not this, because the neighbours can outlive the level
    // scene; the call does nothing once the controller is gone.
    Handle<Match3Base> lSelf(this);
    winTextListener = lEvents->AddLevelFinishedListener([lSelf] {
      if (Match3Base* lBase = lSelf.Get()) lBase->enableEventWinText();
    });
    // Remembered together with the listener's id, as the id is valid only for the object that
    // issued it.
    winTextNeighbours = lEvents;
  }

  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->ResetEliteBoosters();
  // Comes before the rainbow setting further down, so the reset cannot undo what the level's list
  // decides there.
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->ResetValues();
  if (VomitController* lVomit = vomitController.Get()) {
    lVomit->ResetValues();
    lVomit->CheckForVomitId(lLevel->GoalIds());
  }
  continueCount = 0;
  // The level starts in the intro; until the state becomes Standard, pops are not added to the
  // player's statistics.
  currentState = GameState::Intro;
  for (CanvasAnimatorPair* lPanel : {endGameCanvas.Get(), outOfMovesCanvas.Get(), retryCanvas.Get()})
    if (lPanel) lPanel->Show(false);
  askedKeepTrying = false;
  gaveUp = false;
  onWin = false;
  isSkippingRewards = false;
  basePaidAtWin = false;
  areObjectiveIconsTriggered = false;
  darkenerStarted = false;
  winPanelShown = false;
  outroTapped = false;
  rewardCoinsToDistribute = 0;
  coinSpawnTimer = 0;
  winOutroTimer = 0;
  winOutroThreshold = 0;
  currentOutroState = WinOutroState::Init;
  if (Canvas* lWin = winCanvasTest.Get()) lWin->SetEnabled(false);
  if (TutorialController* lTutorial = tutorialController.Get()) lTutorial->CleanupTutorial();
  consecutiveShuffleCount = 0;
  forceShuffle = false;
  if (needToStartTutorial) {
    // The last level's tutorial never started: its hold on input and the move search goes with it.
    allowInput.RemoveLock(stateLock);
    if (NoMatchDetection* lDetector = lBoard->NoMatchDetector()) lDetector->AllowMatchDetection().RemoveLock(stateLock);
  }
  needToStartTutorial = false;
  isOverridingCoinsForTutorial = false;
  hasTriggeredTutorialDisplay = false;
  hasCompletedBonusCoinsTutorial = false;
  wonLevel = false;

  // All icons go dark first and FillObjectiveSlot then lights the slots in use, so a level with
  // two goals after one with four leaves no stale icons.
  HideObjectiveIcons();
  allObjectives.clear();
  popsThisLevel.clear();
  std::vector<int32_t> lIds = lLevel->GoalIds();
  std::vector<int32_t> lRequirements = lLevel->GoalRequirements();
  // A level without goals gets one: collect the first primary tile kDefaultGoal times. If there is
  // no primary tile either, the goal list stays empty.
  if (lIds.empty() && !tileDataList->primaryTileData.empty()) {
    lIds = {tileDataList->primaryTileData.front()->id};
    lRequirements = {kDefaultGoal};
  }
  size_t lSlot = 0;
  // The slot advances only for goals that have an icon, while the requirement is read by the
  // goal's own position. With three goals and no icon for the second, the first and third fill
  // slots 0 and 1 and keep requirements 0 and 2 of the list. A goal without a requirement entry
  // needs 0 and counts as met from the start.
  for (size_t j = 0; j < lIds.size(); ++j) {
    const std::string lIcon = GoalIcon(lIds[j]);
    if (lIcon.empty()) continue;  // not tracked: it never blocks the win
    const int32_t lRequirement = j < lRequirements.size() ? lRequirements[j] : 0;
    FillObjectiveSlot(lSlot++, lIds[j], lRequirement, lIcon);
  }

  // The retry panel offers the boosters the level allows in play (when it has a carry-in list).
  const auto& lAllowed = lLevel->AllowedBoostersInGame();
  // Buttons beyond the end of the shorter list keep their state. The last entry of the same list
  // is read again below as the permission for the rainbow booster.
  if (!lLevel->AllowedBoostersCarryIn().empty())
    for (size_t j = 0; j < lAllowed.size() && j < boosterIcons.size(); ++j)
      if (GameObject* lHolder = boosterIcons[j].parent.Get()) lHolder->SetActive(lAllowed[j]);
  // A level without the rainbow booster sends nothing to the meter.
  if (BoosterController* lBoosters = boosterController.Get(); lBoosters && !lAllowed.empty() && !lAllowed.back())
    lBoosters->boosterSpawn = BoosterController::BoosterSpawn::Nothing;

  // totalSwaps keeps the number as the data has it, while swaps is the budget really played. A
  // level with 0 swaps in its data has totalSwaps 0 and starts with kDefaultSwaps.
  totalSwaps = lLevel->Swaps();
  swaps = lLevel->Swaps() >= 1 ? lLevel->Swaps() : kDefaultSwaps;
  if (Text* lLabel = swapsNumberDisplay.Get()) lLabel->SetText(std::to_string(swaps));
  if (CanvasAnimatorPair* lIntro = objectiveCanvas.Get()) {
    lIntro->Show(true);
    if (Animator* lAnimator = lIntro->MyAnimator()) lAnimator->SetTrigger("Show");
  }
  // Stopped before it is sized again, so smoke from an earlier level does not run on over the new
  // board.
  if (FXSmokeWall* lSmoke = shuffleSmoke.Get()) {
    lSmoke->StopSmokeEffect();
    const Vector2Int lCorner = lBoard->BottomRightCoords();
    const Vector2 lTile = tileDataList->tileSize;
    // The corner is a cell index from 0, hence the plus 1 for the size. With corner (8, 8) and
    // tiles of 1 by 1 the wall is 9 by 9 and the row passed along is 8 / 2 = 4; an odd index
    // rounds down.
    lSmoke->Initialize(lTile.x * static_cast<float>(lCorner.x + 1), lTile.y * static_cast<float>(lCorner.y + 1),
                       lCorner.y / 2);
  }
  Log::Info("LEVEL NAME:" + aLevelName);
  // A level with a tutorial keeps input and the move search locked from here until the tutorial
  // starts. Both locks use stateLock as their key, and needToStartTutorial records that they are
  // held, so whoever clears the flag must release both with the same key. The reset near the top
  // does this for a tutorial that never began.
  if (TutorialController* lTutorial = tutorialController.Get(); lTutorial && lTutorial->LoadTutorial(aLevelName)) {
    needToStartTutorial = true;
    allowInput.AddLock(stateLock);
    if (NoMatchDetection* lDetector = lBoard->NoMatchDetector()) lDetector->AllowMatchDetection().AddLock(stateLock);
    LockEliteBoosterButtons(true);
  }
  firstStagnation = true;
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) {
    const std::vector<bool>& lAllowed = lLevel->AllowedEliteBoosters();
    // The position in the list is the elite booster's index. This runs after ResetEliteBoosters,
    // so the level's own permissions have the last word.
    for (size_t j = 0; j < lAllowed.size(); ++j) lElite->CompletelyAllowEliteBooster(static_cast<int32_t>(j), lAllowed[j]);
  }
  return true;
}

// Looks the id up among tiles, tile modifiers and track modifiers in turn. A later hit replaces an
// earlier one, so a track modifier wins over a tile with the same id. An empty result tells
// LoadLevel not to track the goal. Needs tileDataList, which LoadLevel checks before it gets here.
std::string Match3Base::GoalIcon(int32_t aId) const {
  std::string lIcon;
  if (const auto* lTile = tileDataList->tileDataById.Find(aId)) lIcon = (*lTile)->icon;
  if (const auto* lModifier = tileDataList->tileModifierDataById.Find(aId)) lIcon = (*lModifier)->icon;
  if (const auto* lTrack = tileDataList->trackModifierDataById.Find(aId)) lIcon = (*lTrack)->icon;
  return lIcon;
}

// The four panels are walked together, with the intro row's length as the range and a check for
// panels that have fewer icons. The play screen's row has its own loop.
void Match3Base::HideObjectiveIcons() {
  for (size_t s = 0; s < introObjectiveIcons.size(); ++s) {
    for (const auto* lPanel : {&introObjectiveIcons, &outOfMovesObjectiveIcons, &restartObjectiveIcons, &endGameObjectiveIcons})
      if (s < lPanel->size()) ShowObject((*lPanel)[s], false);
  }
  for (const auto& lIcon : primaryObjectiveIcons) ShowObject(lIcon, false);
}

// Lights one slot on the four panels and the play screen, then builds the record that counts the
// goal. A row that lacks this slot is skipped, but the goal is recorded all the same, so it still
// has to be met even where no icon shows it.
void Match3Base::FillObjectiveSlot(size_t aSlot, int32_t aId, int32_t aRequirement, const std::string& aIcon) {
  // Returns the panel's icon, or null when the panel has none for this slot, so the caller can
  // take its text handle for the record.
  auto lPanelIcon = [&](const std::vector<Handle<ImageTextPair>>& aPanel, bool aWithRequirement) {
    ImageTextPair* lPair = aSlot < aPanel.size() ? aPanel[aSlot].Get() : nullptr;
    if (!lPair) return lPair;
    lPair->GetGameObject().SetActive(true);
    lPair->SetPicture(aIcon);
    if (Text* lText = lPair->MyText()) lText->SetText(aWithRequirement ? std::to_string(aRequirement) : "");
    return lPair;
  };
  lPanelIcon(introObjectiveIcons, true);
  // The out-of-moves panel gets no plain requirement; its text handle goes into the record
  // instead.
  ImageTextPair* lOutOfMoves = lPanelIcon(outOfMovesObjectiveIcons, false);
  lPanelIcon(restartObjectiveIcons, true);
  ImageTextPair* lEndGame = lPanelIcon(endGameObjectiveIcons, true);
  ObjectiveTracking lObjective;
  lObjective.requiredCount = aRequirement;
  if (ObjectiveIconData* lIcon = aSlot < primaryObjectiveIcons.size() ? primaryObjectiveIcons[aSlot].Get() : nullptr) {
    lIcon->GetGameObject().SetActive(true);
    lIcon->SetPicture(aIcon);
    if (Image* lImage = lIcon->MyIconImage()) lImage->SetColor(Colors::White);
    if (Text* lText = lIcon->MyCounterText()) lText->SetText("");
    // The record keeps handles to the text, image and animator, so later count changes reach the
    // screen without looking the slot up again.
    lObjective.primaryUI = lIcon->text;
    lObjective.iconImage = lIcon->image;
    lObjective.successAnimator = lIcon->animator;
  }
  if (lOutOfMoves) lObjective.outOfMovesUI = lOutOfMoves->text;
  if (lEndGame) lObjective.endGameUI = lEndGame->text;
  if (aSlot < outOfMovesSuccessText.size()) lObjective.outOfMovesSuccessText = outOfMovesSuccessText[aSlot];
  if (aSlot < endGameSuccessText.size()) lObjective.endGameSuccessText = endGameSuccessText[aSlot];
  lObjective.succeededColor = succeededColor;
  lObjective.failedColor = failedColor;
  // Writes the starting texts once all handles are in place, replacing the empty text set on the
  // play screen's counter above.
  lObjective.UpdateText();
  // Keyed by id: for a goal listed twice, the later requirement and slot replace the earlier ones.
  allObjectives[aId] = lObjective;
  objectiveSlots[aId] = aSlot;
}

// Changes the swaps left by a positive or negative amount, never below 0: 3 swaps with an amount
// of -5 become 0. While ignoreSwapCount is locked nothing changes, gains included.
void Match3Base::AppendSwapCount(int32_t aAmount) {
  if (ignoreSwapCount.IsLocked()) return;
  swaps = std::max(swaps + aAmount, 0);
  if (Text* lLabel = swapsNumberDisplay.Get()) lLabel->SetText(std::to_string(swaps));
}

// Counts popped items and tells whether the id is a goal of this level. popsThisLevel takes every
// id in every state, the player's statistics only those popped in Standard play. The count rises
// at once but no text is refreshed here; TriggerObjectiveCounter does that, for a flying marker
// when it lands.
bool Match3Base::AppendObjectiveAmount(int32_t aId, int32_t aAmount) {
  popsThisLevel[aId] += aAmount;
  if (currentState == GameState::Standard)
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.IncrementTilePop(aId, aAmount);
  auto lIt = allObjectives.find(aId);
  if (lIt == allObjectives.end()) return false;
  lIt->second.currentCount += aAmount;
  return true;
}

// Raises what a goal asks for and refreshes its text straight away. A goal that was met can open
// again: 10 of 10 with 5 more becomes 10 of 15.
bool Match3Base::AppendObjectiveGoal(int32_t aId, int32_t aAmount) {
  auto lIt = allObjectives.find(aId);
  if (lIt == allObjectives.end()) return false;
  lIt->second.requiredCount += aAmount;
  lIt->second.UpdateText();
  return true;
}

// True while the id is a goal that still lacks something. An id that is no goal answers false, as
// does a goal at 20 of 20.
bool Match3Base::IsObjectiveMatchPossible(int32_t aId) const {
  auto lIt = allObjectives.find(aId);
  return lIt != allObjectives.end() && lIt->second.currentCount < lIt->second.requiredCount;
}

void Match3Base::TriggerObjectiveCounter(int32_t aId) {
  auto lIt = allObjectives.find(aId);
  if (lIt != allObjectives.end()) lIt->second.TriggerDisplayCounter();
}

// Finds where a marker has to fly to. The icon lives on a UI canvas, so its centre is read as a
// screen point and converted through the camera into the world of the tiles. Without a rectangle
// or a camera the icon's own position serves, and without an icon the level object's position.
Vector3 Match3Base::ObjectiveIconWorldPosition(int32_t aId, float aZ) const {
  auto lSlot = objectiveSlots.find(aId);
  const ObjectiveIconData* lIcon = lSlot != objectiveSlots.end() && lSlot->second < primaryObjectiveIcons.size()
                                       ? primaryObjectiveIcons[lSlot->second].Get()
                                       : nullptr;
  Vector3 lTarget = GetTransform().Position();
  if (lIcon) {
    const RectTransform* lRect = lIcon->GetGameObject().GetComponent<RectTransform>();
    const Camera* lCamera = Camera::Main();
    if (lRect && lCamera) {
      const Vector2 lScreen = lRect->WorldRect().Center();
      lTarget = lCamera->ScreenToWorldPoint({lScreen.x, lScreen.y, 0});
    } else {
      lTarget = lIcon->GetTransform().Position();
    }
  }
  // The depth is set last, because the conversion yields its own; the marker then stays at the
  // depth of the tile it left.
  lTarget.z = aZ;
  return lTarget;
}

// Sends a marker from a tile to its goal's icon and returns true only if one was launched. A goal
// already met gets none. If no marker can be had, the counter is triggered here, so the display
// still catches up even though the answer is false.
bool Match3Base::SpawnLerperToGoal(int32_t aId, Transform& aSource, const Color& aColor) {
  if (!IsObjectiveMatchPossible(aId)) return false;
  SpriteRenderer* lMarker = goalLerperPool ? goalLerperPool->CheckOut() : nullptr;
  if (!lMarker || !curveManager) {
    Log::Error("Match3Base: no objective marker to fly; the count is shown at once");
    TriggerObjectiveCounter(aId);
    return false;
  }
  // Markers are reused, and one that has flown before was disabled when it landed.
  lMarker->SetEnabled(true);
  lMarker->SetColor(aColor);
  const Vector3 lSource = aSource.Position();
  const Vector3 lTarget = ObjectiveIconWorldPosition(aId, lSource.z);
  // Measured between the tile and the icon without the offsets. The distance raises the top speed
  // so that far tiles do not lag behind: with a factor of 0.5, a distance of 4 adds 2 to the base
  // speed.
  const float lDistance = glm::length(lSource - lTarget);
  curveManager->CreateNewCurve(&lMarker->GetGameObject(), lSource + kMarkerStartOffset, lTarget + kMarkerEndOffset);
  curveManager->SetTopSpeed(goalLerperBaseSpeed + lDistance * goalLerperDistFactor);
  curveManager->SetTangent(kMarkerTangent);
  Handle<Match3Base> lSelf(this);
  Handle<SpriteRenderer> lMarkerHandle(lMarker);
  // Runs when the flight ends, some frames later, by which time the level or the marker may be
  // gone. Both are therefore held as handles and checked; the target is copied, as the icon is not
  // looked up again.
  curveManager->SetEndDelegate([lSelf, lMarkerHandle, aId, lTarget] {
    Match3Base* lBase = lSelf.Get();
    SpriteRenderer* lArrived = lMarkerHandle.Get();
    // Hidden before the check on the level, so the marker does not stay on screen if only the
    // level has gone.
    if (lArrived) lArrived->SetEnabled(false);
    if (!lBase) return;
    // Goes back to the pool only after it is hidden, ready for the next CheckOut.
    if (lArrived && lBase->goalLerperPool) lBase->goalLerperPool->CheckIn(lArrived);
    lBase->TriggerObjectiveCounter(aId);
    if (GameObject* lShockwave = lBase->shockwavePrefab.Get())
      GameObject::Instantiate(*lShockwave, lTarget, Quat::Euler(0, 0, Random::Range(0.0f, kFullTurn)));
    if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
      // GetFirstClip fills in the volume that belongs to the clip, which is then passed on to
      // PlaySound.
      float lVolume = 0;
      AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip("UI_ObjectiveIconPop", lVolume);
      lAudio->PlaySound(lClip, AudioManager::kSFXChannel, "", lVolume);
    }
  });
  curveManager->LaunchCurve();
  return true;
}

// Makes everything on the board that counts towards an unmet goal pulse. It walks a fixed square
// of kPulseCells by kPulseCells from cell (0, 0); cells with neither tile nor track modifier are
// passed over.
void Match3Base::pulseObjectiveTiles() {
  if (!grid) return;
  for (int x = 0; x < kPulseCells; ++x) {
    for (int y = 0; y < kPulseCells; ++y) {
      Match3Tile* lTile = nullptr;
      Match3TrackModifier* lTrackModifier = nullptr;
      grid->GetItemsOnGrid(x, y, lTile, lTrackModifier);
      // Each cell is tested against every goal, so a tile can pulse for one goal and the track
      // modifier under it for another.
      for (const auto& [lId, lObjective] : allObjectives) {
        if (lObjective.IsMet()) continue;
        if (lTile) {
          Match3TileModifier* lModifier = lTile->ContainsActiveModifier() ? lTile->Modifier() : nullptr;
          // A tile under an active modifier pulses for its own goal only while it can still be
          // matched, and the modifier then pulses with it. Otherwise the modifier is tested as a
          // goal in its own right.
          if (lTile->Id() == lId && (!lModifier || lTile->IsMatchable())) {
            if (Animator* lAnimator = lTile->MyAnimator()) lAnimator->SetTrigger("Pulse");
            if (lModifier && lModifier->MyAnimator()) lModifier->MyAnimator()->SetTrigger("Pulse");
          } else if (lModifier && lModifier->Id() == lId && lModifier->MyAnimator()) {
            lModifier->MyAnimator()->SetTrigger("Pulse");
          }
        }
        // A track modifier can count under its own id or under a separate goal id, so both are
        // compared.
        if (lTrackModifier && (lTrackModifier->Id() == lId || lTrackModifier->GoalId() == lId))
          if (Animator* lAnimator = lTrackModifier->GetGameObject().GetComponent<Animator>()) lAnimator->SetTrigger("Pulse");
      }
    }
  }
}

// Handles a tap on a booster button. With stock it flips the choice for the next attempt; without
// stock it opens the purchase menu and shows the coins. An index outside the button list is
// ignored.
void Match3Base::ToggleBooster(int32_t aIndex) {
  if (aIndex < 0 || aIndex >= static_cast<int32_t>(boosterIcons.size())) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const auto lSlot = static_cast<size_t>(aIndex);
  const VirtualCurrency* lStock = lSlot < lData->boosters.size() ? lData->boosters[lSlot] : nullptr;
  // A missing stock entry is treated like an empty one.
  if (!lStock || lStock->Value() < 1) {
    MenuManager* lMenus = MenuManager::Instance();
    BaseShowable* lPopup = nullptr;
    if (lMenus && lMenus->TryGetShowable(kBoosterPurchaseMenu, lPopup) && lPopup) {
      if (PurchaseBoosterController* lPurchase = lPopup->GetComponent<PurchaseBoosterController>()) {
        lPurchase->showBoosterData(aIndex, false);
        lPurchase->matchInterface = publicInterface;
        // The menu does not belong to the level and may close after the level is gone, so the
        // callback checks a handle.
        Handle<Match3Base> lSelf(this);
        lPurchase->onClosed = [lSelf] {
          if (Match3Base* lBase = lSelf.Get()) {
            lBase->DisableCoinCanvas();
            lBase->UpdateBoosterCounts(false);
          }
        };
      }
      lMenus->ShowMenu(kBoosterPurchaseMenu);
    }
    EnableCoinCanvas();
    return;
  }
  if (lSlot >= lData->selectedBoosters.size()) return;
  // Only the choice is flipped; the stock is charged later, when SpawnInitialBoosters has placed
  // the booster.
  lData->selectedBoosters[lSlot] = !lData->selectedBoosters[lSlot];
  if (GameObject* lChosen = boosterIcons[lSlot].selection.Get()) lChosen->SetActive(lData->selectedBoosters[lSlot]);
}

// Redraws the buttons from the player's stock: with none owned a button is grey, without a number
// and with the plus sign; otherwise it is white with the count. aSave also writes the player's
// data.
void Match3Base::UpdateBoosterCounts(bool aSave) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  for (size_t i = 0; i < boosterIcons.size(); ++i) {
    BoosterIcon& lButton = boosterIcons[i];
    const VirtualCurrency* lStock = i < lData->boosters.size() ? lData->boosters[i] : nullptr;
    const int32_t lOwned = lStock ? lStock->Value() : 0;
    if (GameObject* lChosen = lButton.selection.Get()) lChosen->SetActive(false);
    if (Image* lIcon = lButton.icon.Get()) lIcon->SetColor(lOwned <= 0 ? Colors::Grey : Colors::White);
    if (Text* lCount = lButton.countText.Get()) lCount->SetText(lOwned <= 0 ? "" : std::to_string(lOwned));
    if (GameObject* lPlus = lButton.plusImage.Get()) lPlus->SetActive(lOwned <= 0);
  }
  if (aSave) lData->SaveData(nullptr);
}

// Places the boosters the player brings into the level, first the chosen ones paid from the stock,
// then the bonus ones. The index i means the same booster in the choices, the stock, the bonus
// counts and boosterTileData, so these lists must keep the same order.
void Match3Base::SpawnInitialBoosters() {
  PersistentGameData* lData = PersistentGameData::Instance();
  BoosterController* lBoosters = boosterController.Get();
  if (!lData || !lBoosters || !tileDataList) return;
  const auto& lKinds = tileDataList->boosterTileData;
  for (size_t i = 0; i < lData->selectedBoosters.size() && i < lKinds.size(); ++i) {
    if (!lData->selectedBoosters[i]) continue;
    // A booster that found no free tile stays in the stock.
    if (lBoosters->ReplaceRandomTileWithBooster(lKinds[i]->id)) {
      if (VirtualCurrency* lStock = lData->boosters[i]) lStock->SubtractValue(1, true);
    } else {
      Log::Warning(fmt::format("Match3Base: no free tile for the carried-in booster {}; it stays in the stock", i));
    }
    // Cleared whether or not the booster found a place, so a choice holds for one level only.
    lData->selectedBoosters[i] = false;
  }
  for (size_t i = 0; i < lData->bonusBoosters.size() && i < lKinds.size(); ++i) {
    // A bonus booster that found no free tile stays granted for the next level.
    int lLeft = 0;
    // Each bonus booster is tried separately: of three with room for two, one remains in the
    // count.
    for (int n = 0; n < lData->bonusBoosters[i]; ++n)
      if (!lBoosters->ReplaceRandomTileWithBooster(lKinds[i]->id)) ++lLeft;
    if (lLeft > 0) Log::Warning(fmt::format("Match3Base: {} bonus boosters {} found no free tile; kept for the next level", lLeft, i));
    lData->bonusBoosters[i] = lLeft;
  }
}
