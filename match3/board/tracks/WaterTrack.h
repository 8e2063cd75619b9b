#pragma once
// A water track: tiles float instead of falling and stay where they are left. A drag pushes the tiles
// it meets but never pulls; tiles it lets go drift back to their nearest cell. Newcomers arrive one at
// a time, every one or two swaps, floating in from the entrance and pushing the touching row ahead.
#include <cstdint>

#include "match3/board/tracks/Match3Track.h"

class WaterTrack : public Match3Track {
 public:
  WaterTrack(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools);

  static constexpr int32_t maxSwaps = 3;  // exclusive upper bound of the spawn interval
  int32_t swapsUntilSpawn = 1;            // swaps left before the next spawn chance: 1 or 2

  TrackClassification TrackClass() const override { return TrackClassification::Water; }
  void PopulateTilesOnTrack() override;
  void MoveAllTilesOffTrack() override {}
  void Upkeep() override;
  // Called by the board once after every swap.
  void IncrementSpawnCounter() { --swapsUntilSpawn; }
  bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) override;
  void SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) override;
  void UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) override;
  void Recouple(Match3Tile* aTile) override;

 private:
  void SlideBackward(Match3Tile* aKey, float aSlideDistance, TileState aTargetState);
  void SlideForward(Match3Tile* aKey, float aSlideDistance, TileState aTargetState);
  // Puts aTile at aPosition and aCell in the slide's state, off the grid.
  void SetOnPath(Match3Tile* aTile, float aPosition, int aCell, TileState aState);
  void LetGo(Match3Tile* aTile);
  void ForgetRelease(Match3Tile* aTile);
  static bool Blocks(const Match3Tile* aTile);
};
