/*
 * Gives the booster tiles their shared tap, sound and blast steps. A sweep works out its cells and
 * starts one routine per cell on the booster tile; each routine claims a tile, waits out its delay
 * and then explodes it or pops it through the board. The routines share nothing but the grid, and
 * the tile's state is what keeps two of them off the same tile. Handles are resolved again after
 * each wait, as tiles and board may be gone by then.
 */
#include "match3/play/detail/BoosterEffects.h"

#include <string>

#include "engine/Time.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"

using Brassfern::Utilities::AudioManager;

namespace play_detail {
bool TapBooster(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  (void)aGrid;
  if (Match3TileModifier* lModifier = aTile.Modifier(); lModifier && lModifier->HijackOnClick(aMatch3)) return false;
  aMatch3.AppendSwapCount(-1);
  aMatch3.StartPoppingTile(&aTile, -1, nullptr, nullptr);
  return true;
}

void PlayBoosterSound(std::string_view aKey, bool aFrameLock) {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(aKey, lVolume);
  if (!lClip) return;
  // The key is the clip's own number, so two sound names that lead to the same clip share one
  // frame lock.
  const std::string lKey = std::to_string(lClip->GetInstanceID());
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, lKey, lVolume, 0, 0, true);
  // The lock follows the play, as a key locked first would refuse this very sound.
  if (aFrameLock) lAudio->FrameLockKey(lKey);
}

void PlayPopSoundKey(const Match3Tile& aTile) {
  if (!aTile.tileData || aTile.tileData->popSoundKey.empty()) return;
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  const std::string& lKey = aTile.tileData->popSoundKey;
  float lVolume = 1;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetRandomClipInSequence(lKey, lVolume);
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, lKey, lVolume);
  lAudio->FrameLockKey(lKey);
}

Routine DestroyingSingleTile(int32_t aX, int32_t aY, float aDelay, Match3Grid* aGrid,
                             Handle<Match3PublicInterface> aMatch3, bool aDirectPop, TilePopped aOnTilePopped) {
  if (aDelay <= 0 || !aGrid) co_return;
  float lElapsed = 0;
  Handle<Match3Tile> lClaimed;
  bool lHasClaim = false;
  // The cell is looked at again on each frame until something is claimed, so a tile that comes to
  // rest there during the delay is still caught. Once claimed, the tile itself is followed and the
  // cell is not read again.
  while (lElapsed < aDelay) {
    if (!lHasClaim) {
      Match3Tile* lTile = aGrid->GetTileOnGrid(aX, aY);
      if (lTile && lTile->state == TileState::None && lTile->IsExplodable()) {
        // Other sweeps accept only tiles in state None, so this mark reserves the tile. Its links
        // to both neighbours in the chain are cut at the same moment.
        lTile->state = TileState::Destroying;
        lTile->DecouplePrevious();
        lTile->DecoupleNext();
        lClaimed = lTile;
        lHasClaim = true;
      }
    }
    co_await NextFrame();
    lElapsed += Time::DeltaTime();
  }
  Match3Tile* lTile = lClaimed.Get();
  Match3PublicInterface* lMatch3 = aMatch3.Get();
  // An empty claim means that no fitting tile turned up in time, or that the claimed one has since
  // been destroyed.
  if (!lTile || !lMatch3) co_return;
  if (aDirectPop)
    lMatch3->StartPoppingTile(lTile, -1, nullptr, aOnTilePopped);
  else
    lTile->OnExplode(*aGrid, *lMatch3);
}

Routine BoosterLerper(Handle<Match3Tile> aTile, Match3Grid* aGrid, Handle<Match3PublicInterface> aMatch3,
                      float aDelay, int32_t aPoints) {
  co_await WaitForSeconds(aDelay);
  Match3Tile* lTile = aTile.Get();
  Match3PublicInterface* lMatch3 = aMatch3.Get();
  if (!lTile || !lMatch3 || !aGrid) co_return;
  const Vector2 lCell = aGrid->GetCellSize();
  // Half a cell to the right and half a cell down leads from the tile's position to the middle:
  // for a 1 x 1 cell the offset is (0.5, -0.5).
  lMatch3->AddBoosterLerper(lTile->GetTransform().Position() + Vector3(lCell.x * 0.5f, -lCell.y * 0.5f, 0), aPoints);
}

void StartCrossSweep(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3, float aDelay,
                     float aInterval) {
  const Vector2Int c = aTile.coords;
  const Vector2Int b = aMatch3.GameBoardBottomRightCoords();
  Handle<Match3PublicInterface> lMatch3(&aMatch3);
  auto lStart = [&](int32_t aX, int32_t aY, int32_t i) {
    aTile.StartRoutine(DestroyingSingleTile(aX, aY, aDelay + aInterval * static_cast<float>(i), &aGrid, lMatch3));
  };
  // The arms start at distance 1, so the booster's own cell is left out. In a column whose last
  // row is 7, a booster at row 2 starts 2 cells upwards and 7 - 2 = 5 downwards.
  for (int32_t i = 1; i <= c.y; ++i) lStart(c.x, c.y - i, i);
  for (int32_t i = 1; i <= b.y - c.y; ++i) lStart(c.x, c.y + i, i);
  for (int32_t i = 1; i <= c.x; ++i) lStart(c.x - i, c.y, i);
  for (int32_t i = 1; i <= b.x - c.x; ++i) lStart(c.x + i, c.y, i);
}

void StartDiamondSweep(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3, int32_t aRadius,
                       float aDelay) {
  const Vector2Int c = aTile.coords;
  Handle<Match3PublicInterface> lMatch3(&aMatch3);
  for (int32_t i = 1; i <= aRadius; ++i) {
    for (int32_t j = 0; j <= aRadius - i; ++j) {
      // The four entries are quarter turns of one offset, so no cell comes twice. For radius 2 the
      // pairs (i, j) are (1,0), (1,1) and (2,0), which gives 3 x 4 = 12 cells.
      const Vector2Int lCells[] = {{c.x + j, c.y - i}, {c.x + i, c.y + j}, {c.x - j, c.y + i}, {c.x - i, c.y - j}};
      for (const Vector2Int& lCell : lCells)
        aTile.StartRoutine(DestroyingSingleTile(lCell.x, lCell.y, aDelay, &aGrid, lMatch3));
    }
  }
}

void HitTrackModifier(const Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  if (Match3TrackModifier* lTrackModifier = aGrid.GetTrackModifierOnGrid(aTile.coords)) lTrackModifier->OnPop(aMatch3);
}
}  // namespace play_detail
