/*
 * Copies the cells found by the match search into tile handles and makes those tiles pulse when
 * the player has been idle. Upkeep runs two timers in a row: initiateTimer measures the wait since
 * the last swap, shuffle or search, and pulseTimer then spaces the pulses. Initialize has to
 * supply the search and the board first, or Upkeep stops early.
 */
#include "match3/play/HintController.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"

void HintController::Initialize(Match3PublicInterface* aMatch3, NoMatchDetection* aNoMatchDetector, Component* aTutorial,
                                TutorialActive aTutorialActive) {
  match3 = aMatch3;
  noMatchDtct = aNoMatchDetector;
  tutorialCtrl = aTutorial;
  tutorialActive = aTutorialActive;
  gameGrid = aMatch3 ? aMatch3->GetGrid() : nullptr;
  isLevelFinished = false;
  currentTileList.clear();
  pulses = 0;
  hinting = false;
}

void HintController::Upkeep() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  isHintSystemActive = lData ? lData->isHintSystemEnabled : true;
  if (tutorialActive && tutorialCtrl.Get() && tutorialActive(tutorialCtrl.Get())) isHintSystemActive = false;
  if (!isHintSystemActive) {
    // Emptying the list makes Upkeep look for fresh tiles once hints are active again.
    currentTileList.clear();
    hinting = false;
    return;
  }
  NoMatchDetection* lSearch = noMatchDtct.Get();
  Match3PublicInterface* lMatch3 = match3.Get();
  if (!lSearch || !lMatch3) return;

  if ((currentTileList.empty() || lSearch->hintTiles.empty()) && !isSearchingForNewHintTiles) {
    isSearchingForNewHintTiles = true;
    Log::Info("We started searching for new tiles");
  }
  if (isSearchingForNewHintTiles && !lSearch->hintTiles.empty()) {
    Log::Info("Found a match");
    isSearchingForNewHintTiles = false;
    currentTileList.clear();
    // An empty cell still adds an entry, so the list's size matches the number of hint cells,
    // which Pulse relies on.
    for (const Vector2Int& lCell : lSearch->hintTiles)
      currentTileList.emplace_back(gameGrid ? gameGrid->GetTileOnGrid(lCell) : nullptr);
  }
  if (isLevelFinished) {
    hinting = false;
    return;
  }

  if (lMatch3->GetSwapOccured() || lMatch3->IsShuffling() || isSearchingForNewHintTiles) {
    initiateTimer = 0;
    hinting = false;
  }
  // A moving board restarts only the pulse spacing; the idle wait keeps counting.
  if (!lMatch3->BoardIsStagnant()) {
    pulseTimer = 0;
    hinting = false;
  }
  initiateTimer += Time::DeltaTime();
  // With thresholds of 5 and 2 seconds, say, the first pulse comes after about 7 seconds and the
  // next ones about every 2.
  if (initiateTimer <= initiateThreshold) return;
  pulseTimer += Time::DeltaTime();
  if (pulseTimer <= pulseThreshold) return;
  // Subtracting instead of zeroing carries the excess over, so the pulses do not drift with the
  // frame time.
  pulseTimer -= pulseThreshold;
  if (!lSearch->hintTiles.empty()) Pulse();
}

void HintController::Pulse() {
  ++pulses;
  hinting = true;
  // An entry whose cell was empty (or whose tile has gone since) is passed over, also when it is the
  // only one.
  for (const Handle<Match3Tile>& lHandle : currentTileList) {
    Match3Tile* lTile = lHandle.Get();
    if (!lTile) continue;
    if (Animator* lAnimator = lTile->MyAnimator()) lAnimator->SetTrigger("Hint");
    // A hint of one cell animates the tile alone, without its modifier.
    if (currentTileList.size() == 1) continue;
    if (Match3TileModifier* lModifier = lTile->Modifier())
      if (Animator* lModAnimator = lModifier->MyAnimator()) lModAnimator->SetTrigger("Hint");
  }
}
