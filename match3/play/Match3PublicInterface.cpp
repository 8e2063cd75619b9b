/*
 * Forwards calls from the level's components to whichever of five neighbours does the work: the
 * level controller, the board, the booster controller, the elite booster controller or the vomit
 * meter. Nearly every method resolves its handle anew on each call and tests it, so a call with
 * the neighbour absent does nothing or returns a neutral value such as zero, false or null.
 * Callers therefore need no checks of their own, but cannot tell a neutral answer from a real one.
 * The lock getters must return a reference, so they fall back on one spare lock set shared between
 * them.
 */
#include "match3/board/Match3PublicInterface.h"

#include "app/localization/MenuTranslator.h"
#include "app/playerdata/PersistentGameData.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"

MenuTranslator* Match3PublicInterface::MiscTranslations() const { return miscTranslations.Get(); }

int32_t Match3PublicInterface::TotalSwaps() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->TotalSwaps() : 0;
}

// Zero also comes back when there is no level controller, so zero alone does not prove that the
// player has run out of swaps.
int32_t Match3PublicInterface::SwapsRemaining() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->Swaps() : 0;
}

// The reference points into the level controller itself, so fetch it anew for each use and do not
// keep it beyond the controller's life. Without a controller, keys go into the spare set, where
// they hold back no level.
MultiLock& Match3PublicInterface::AllowInput() {
  Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->allowInput : spareLock;
}

MultiLock& Match3PublicInterface::AllowShuffle() {
  Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->allowShuffle : spareLock;
}

MultiLock& Match3PublicInterface::IgnoreSwapCount() {
  Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->ignoreSwapCount : spareLock;
}

// Intro is the fallback because it is also the state a new level controller starts in, so a caller
// sees a level that has not begun play.
GameState Match3PublicInterface::CurrentState() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase ? lBase->CurrentState() : GameState::Intro;
}

// Removes one key and does not open input by itself. With keys 3 and 5 held, passing 3 leaves 5 in
// the set and presses stay blocked. The key must be the one given to DisallowInput_UI, otherwise
// that hold remains.
void Match3PublicInterface::AllowInput_UI(int32_t aKey) { AllowInput().RemoveLock(aKey); }

void Match3PublicInterface::DisallowInput_UI(int32_t aKey) { AllowInput().AddLock(aKey); }

bool Match3PublicInterface::isObjectiveMatchPossible(int32_t checkID) {
  const Match3Base* lBase = match3Base.Get();
  return lBase && lBase->IsObjectiveMatchPossible(checkID);
}

// False covers a missing controller as well as a refusal by the controller, so the result cannot
// tell the two apart.
bool Match3PublicInterface::AppendObjectiveAmount(int32_t aId, int32_t aAmount) {
  Match3Base* lBase = match3Base.Get();
  return lBase && lBase->AppendObjectiveAmount(aId, aAmount);
}

bool Match3PublicInterface::AppendObjectiveGoal(int32_t aId, int32_t aAmount) {
  Match3Base* lBase = match3Base.Get();
  return lBase && lBase->AppendObjectiveGoal(aId, aAmount);
}

bool Match3PublicInterface::ContainsObjective(int32_t aId) {
  const Match3Base* lBase = match3Base.Get();
  return lBase && lBase->ContainsObjective(aId);
}

void Match3PublicInterface::TriggerObjectiveCounter(int32_t aId) {
  if (Match3Base* lBase = match3Base.Get()) lBase->TriggerObjectiveCounter(aId);
}

void Match3PublicInterface::AppendSwapCount(int32_t aAmount) {
  if (Match3Base* lBase = match3Base.Get()) lBase->AppendSwapCount(aAmount);
}

void Match3PublicInterface::SpawnInitialBoosters() {
  if (Match3Base* lBase = match3Base.Get()) lBase->SpawnInitialBoosters();
}

void Match3PublicInterface::ToggleBooster(int32_t aIndex) {
  if (Match3Base* lBase = match3Base.Get()) lBase->ToggleBooster(aIndex);
}

void Match3PublicInterface::FinishIntro() {
  if (Match3Base* lBase = match3Base.Get()) lBase->FinishIntro();
}

void Match3PublicInterface::DisableCoinCanvas() {
  if (Match3Base* lBase = match3Base.Get()) lBase->DisableCoinCanvas();
}

void Match3PublicInterface::EnableCoinCanvas() {
  if (Match3Base* lBase = match3Base.Get()) lBase->EnableCoinCanvas();
}

void Match3PublicInterface::RefreshCoinCanvas() {
  if (Match3Base* lBase = match3Base.Get()) lBase->RefreshCoinCanvas();
}

// True in two states, WaitingToShuffle and FinishShuffling, so it covers the whole shuffle and not
// just the moment the tiles move. A raised force-shuffle flag alone does not make it true.
bool Match3PublicInterface::IsShuffling() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase && lBase->BoardIsShuffling();
}

void Match3PublicInterface::ResetShuffleCount() {
  if (Match3Base* lBase = match3Base.Get()) lBase->ResetShuffleCount();
}

bool Match3PublicInterface::SpawnLerperToGoal(int32_t aId, Transform& aTransform, const Color& aLerperColor) {
  Match3Base* lBase = match3Base.Get();
  return lBase && lBase->SpawnLerperToGoal(aId, aTransform, aLerperColor);
}

bool Match3PublicInterface::ForceShuffle() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase && lBase->forceShuffle;
}

// Only raises or clears a request. The shuffle itself waits for the board to come to rest, and any
// key held in AllowShuffle() keeps it back, so IsShuffling() may still be false right after this
// call.
void Match3PublicInterface::SetForceShuffle(bool aValue) {
  if (Match3Base* lBase = match3Base.Get()) lBase->forceShuffle = aValue;
}

// The fallback (0, 0) looks the same as a real corner at that cell, so check GetGrid() for null
// first where the difference matters.
Vector2Int Match3PublicInterface::GameBoardBottomRightCoords() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  return lBoard ? lBoard->BottomRightCoords() : Vector2Int(0, 0);
}

// Two things can be missing here, the board or its detector, and the detector is asked for only
// once the board is known to exist. Either gap leads to the spare set, so a key added then does
// not hold detection back.
MultiLock& Match3PublicInterface::AllowMatchDetection() {
  Match3GameBoard* lBoard = gameBoard.Get();
  NoMatchDetection* lDetector = lBoard ? lBoard->NoMatchDetector() : nullptr;
  return lDetector ? lDetector->AllowMatchDetection() : spareLock;
}

// The callback is taken by value and moved on, handing it to the board without another copy. With
// no board it is dropped without being run, so a caller must not rely on it as the only way to
// finish its own work.
void Match3PublicInterface::StartPoppingTile(Match3Tile* aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                                             TilePopped aOnTilePopped) {
  if (Match3GameBoard* lBoard = gameBoard.Get())
    lBoard->StartPoppingTile(aTile, aBoosterId, aAdjacentTiles, std::move(aOnTilePopped));
}

void Match3PublicInterface::ReturnAdjacentTiles(AdjacentTiles& aAdjacentTiles) {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->ReturnAdjacentTiles(aAdjacentTiles);
}

void Match3PublicInterface::InstantlyPopTile(Match3Tile* aTile) {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->InstantlyPopTile(aTile);
}

void Match3PublicInterface::CheckForMatch(Match3Tile* aTile) {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->CheckForMatch(aTile);
}

// A missing board counts as not at rest. Code that polls this before going on will keep waiting
// for as long as there is no board.
bool Match3PublicInterface::BoardIsStagnant() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  return lBoard && lBoard->BoardIsStagnant();
}

// The fade time is returned even when there is no board to darken, so a caller that waits for the
// returned seconds keeps the same timing either way. UndarkenBoard() follows the same rule.
float Match3PublicInterface::DarkenBoard() {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->DarkenBoard();
  return kBoardFadeSeconds;
}

float Match3PublicInterface::UndarkenBoard() {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->UndarkenBoard();
  return kBoardFadeSeconds;
}

// Without a board the list is left exactly as passed in. Hand over an empty list, or tiles from an
// earlier call could be taken for the current board.
void Match3PublicInterface::GetBoard(std::vector<Match3Tile*>& aTileList) {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->GetBoard(aTileList);
}

Match3Grid* Match3PublicInterface::GetGrid() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  return lBoard ? lBoard->GetGrid() : nullptr;
}

// Null means either no board or a board without an anchor, so test the result before using it. The
// anchor is checked before its transform is taken, since that call needs a real object.
Transform* Match3PublicInterface::getRewardAnchor() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  GameObject* lAnchor = lBoard ? lBoard->RewardAnchor() : nullptr;
  return lAnchor ? &lAnchor->GetTransform() : nullptr;
}

// Ends a drag from code. The sliding tile is released first, and only then does the board run its
// input handling with false, so that pass starts with the tile already let go. Both calls must
// reach the same board, hence the single lookup at the top.
void Match3PublicInterface::ForceMouseUp() {
  Match3GameBoard* lBoard = gameBoard.Get();
  if (!lBoard) return;
  lBoard->ForceReleaseSlidingTile();
  lBoard->HandleInput(false);
}

bool Match3PublicInterface::GameBoardIsSliding() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  return lBoard && lBoard->IsSliding();
}

void Match3PublicInterface::PopOccurred() {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->PopOccurred();
}

void Match3PublicInterface::StopNoMatchDetection() {
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->StopNoMatchDetection();
}

bool Match3PublicInterface::GetSwapOccured() const {
  const Match3GameBoard* lBoard = gameBoard.Get();
  return lBoard && lBoard->SwapTriggered();
}

bool Match3PublicInterface::ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) {
  BoosterController* lBoosters = boosterController.Get();
  return lBoosters && lBoosters->ReplaceTileWithBooster(aBoosterId, aCoords);
}

void Match3PublicInterface::AddVomitPoints() {
  if (VomitController* lVomit = vomitController.Get()) lVomit->AddVomitPoints();
}

void Match3PublicInterface::AddBoosterLerper(const Vector3& aStartPos, int32_t aExplosionPoints) {
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->AddBoosterLerper(aStartPos, aExplosionPoints);
}

void Match3PublicInterface::AddRainbowLerper(const Vector3& aStartPos, const Vector3& aEndPos,
                                             Match3RainbowTile* aRainbowTile) {
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->AddRainbowLerper(aStartPos, aEndPos, aRainbowTile);
}

void Match3PublicInterface::SetSkippingRewards(bool aValue) {
  if (Match3Base* lBase = match3Base.Get()) lBase->SetSkippingRewards(aValue);
}

bool Match3PublicInterface::GetSkippingRewards() const {
  const Match3Base* lBase = match3Base.Get();
  return lBase && lBase->GetSkippingRewards();
}

void Match3PublicInterface::TriggerCoinCounter(bool aIsEndCoin) {
  if (Match3Base* lBase = match3Base.Get()) lBase->TriggerCoinCounter(aIsEndCoin);
}

// Always asks for the balloon pop; code that needs to give up without it has to call the level
// controller directly.
void Match3PublicInterface::GiveUp() {
  if (Match3Base* lBase = match3Base.Get()) lBase->GiveUp(true);
}

void Match3PublicInterface::SpawnEliteBooster(int32_t aIndex) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->SpawnEliteBooster(aIndex);
}

void Match3PublicInterface::SpawnEliteBoosterNoPlacement(int32_t aIndex) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->SpawnEliteBoosterNoPlacement(aIndex);
}

void Match3PublicInterface::AddEliteBoosterCount(int32_t aIndex, int32_t aAmount) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->AddCount(aIndex, aAmount);
}

void Match3PublicInterface::EnableEliteBoosterButtonHighlight(int32_t aIndex, bool aValue) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->EnabeHighlight(aIndex, aValue);
}

void Match3PublicInterface::LockEliteBoosterButton(int32_t aIndex, int32_t aLock) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->LockButton(aIndex, aLock);
}

void Match3PublicInterface::UnlockEliteBoosterButton(int32_t aIndex, int32_t aLock) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) lElite->UnlockButton(aIndex, aLock);
}

// The number of buttons comes from the player's save, not from the controller: with three entries,
// indexes 0, 1 and 2 are locked. Without save data no button is touched. All buttons get the same
// key, so pass that key to UnlockEliteBoosterButtons() to release them.
void Match3PublicInterface::LockEliteBoosterButtons(int32_t aLock) {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  for (size_t i = 0; i < lData->eliteBoosters.size(); ++i) LockEliteBoosterButton(static_cast<int32_t>(i), aLock);
}

void Match3PublicInterface::UnlockEliteBoosterButtons(int32_t aLock) {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  for (size_t i = 0; i < lData->eliteBoosters.size(); ++i) UnlockEliteBoosterButton(static_cast<int32_t>(i), aLock);
}

// The refresh comes after the free booster is switched on, so that it works from the new state; in
// the reverse order it would run on the old one.
void Match3PublicInterface::EnableFreeEliteBooster(int32_t aIndex) {
  if (EliteBoosterController* lElite = eliteBoosterController.Get()) {
    lElite->enableFreeTutorialBooster(aIndex);
    lElite->Refresh();
  }
}
