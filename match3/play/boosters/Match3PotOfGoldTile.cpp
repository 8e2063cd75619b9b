/*
 * Runs the rainbow's states with a callback that pays a coin for each popped tile, and turns the
 * level's coin counter on while popping. Hiding the tile starts a delayed routine that turns the
 * counter off again.
 */
#include "match3/play/boosters/Match3PotOfGoldTile.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/Match3Base.h"

bool Match3PotOfGoldTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // Kept apart from match3, which Cleanup empties before OnHide needs the level.
  potMatch3 = &aMatch3;
  return Match3RainbowTile::OnClick(aGrid, aMatch3);
}

void Match3PotOfGoldTile::FrameStep() {
  Handle<Match3PotOfGoldTile> lSelf(this);
  // The callback holds a handle instead of a raw pointer, since a delayed pop may call it after
  // the pot is gone.
  const TilePopped lCoin = [lSelf](Match3Tile* aTile) {
    if (Match3PotOfGoldTile* lPot = lSelf.Get()) lPot->SpawnCoin(aTile);
  };
  switch (currentState) {
    case State::Popping:
      if (Match3PublicInterface* lMatch3 = match3.Get(); lMatch3 && lMatch3->match3Base.Get()) lMatch3->EnableCoinCanvas();
      HandleHighlights();
      HandlePopping(lCoin);
      break;
    case State::Transitioning: HandleHighlights(); break;
    case State::Input: HandleInput(lCoin); break;
    case State::Inactive: break;
  }
}

void Match3PotOfGoldTile::SpawnCoin(Match3Tile* aTile) {
  if (!aTile) return;
  if (GameObject* lPrefab = coinPrefab.Get())
    GameObject::Instantiate(*lPrefab, aTile->GetTransform().Position() + kCoinOffset, Quaternion(1, 0, 0, 0));
  // Counted outside the prefab check, so the coin is paid even when nothing is spawned.
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.coinsCollected += 1;
}

void Match3PotOfGoldTile::OnHide() {
  Match3RainbowTile::OnHide();
  StartRoutine(HideCoinCanvas(kCoinCanvasHideDelay, potMatch3));
}

Routine Match3PotOfGoldTile::HideCoinCanvas(float aTime, Handle<Match3PublicInterface> aMatch3) {
  co_await WaitForSeconds(aTime);
  // The level is looked up only after the wait, because it may have ended in the meantime.
  Match3PublicInterface* lMatch3 = aMatch3.Get();
  if (!lMatch3 || !lMatch3->match3Base.Get()) co_return;
  switch (lMatch3->CurrentState()) {
    case GameState::WaitingForGameToFinish:
    case GameState::OnWinSpawningBoosters:
    case GameState::Explosions:
    case GameState::Won: co_return;
    default: lMatch3->DisableCoinCanvas();
  }
}
