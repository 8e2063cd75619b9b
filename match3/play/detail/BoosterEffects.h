#pragma once
// What the booster tiles share: the tapped-booster hook, the booster sound, the per-cell sweep that
// claims a resting tile at once and explodes it when its delay is over, the flight to the rainbow
// meter, and the two sweep shapes (the row-and-column cross and the diamond).
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Routine.h"

class Match3Grid;
class Match3PublicInterface;
class Match3Tile;

namespace play_detail {
using TilePopped = std::function<void(Match3Tile*)>;

// A tap on a booster: nothing (false) when a modifier on it takes clicks; otherwise one swap is spent
// and the board's pop routine starts on the tile (true).
bool TapBooster(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3);
// The first clip of aKey from the audio manager's table on "SFX", keyed by the clip's identity number
// in decimal; with aFrameLock that key is refused for the rest of the frame. Silent without audio.
void PlayBoosterSound(std::string_view aKey, bool aFrameLock);
// A random clip of the tile data's pop sound under the key itself, frame-locked; nothing when empty.
void PlayPopSoundKey(const Match3Tile& aTile);
// One swept cell: a resting explodable tile found there before aDelay has passed is claimed
// (Destroying, unchained) and, at the delay, exploded through its OnExplode hook, or, with aDirectPop,
// popped directly by the board with aOnTilePopped. A delay of 0 or less claims nothing.
Routine DestroyingSingleTile(int32_t aX, int32_t aY, float aDelay, Match3Grid* aGrid,
                             Handle<Match3PublicInterface> aMatch3, bool aDirectPop = false,
                             TilePopped aOnTilePopped = {});
// After aDelay, a booster lerper from the centre of the tile's cell with aPoints for the meter.
Routine BoosterLerper(Handle<Match3Tile> aTile, Match3Grid* aGrid, Handle<Match3PublicInterface> aMatch3,
                      float aDelay, int32_t aPoints);
// The cross: up, down, left, right from the tile's cell, cell i of each arm at aDelay + aInterval x i.
void StartCrossSweep(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3, float aDelay,
                     float aInterval);
// The diamond: every cell at Manhattan distance 1 .. aRadius, all at aDelay (2r(r+1) cells).
void StartDiamondSweep(Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3, int32_t aRadius,
                       float aDelay);
// The track modifier lying in the tile's cell takes the pop, if there is one.
void HitTrackModifier(const Match3Tile& aTile, Match3Grid& aGrid, Match3PublicInterface& aMatch3);
}  // namespace play_detail
