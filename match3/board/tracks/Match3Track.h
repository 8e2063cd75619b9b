#pragma once
// A standard track: an ordered path of board cells on which tiles ride. Gravity pulls tiles from the
// entrance (path cell 0) toward the far end; the track refills itself at the entrance; a drag slides a
// chain of touching tiles, pushing and absorbing what it meets; a release settles the chain or brings
// it back. The special track kinds derive from it. Plain object owned by the board.
//
// Per frame the board calls Upkeep, then the drag calls (StartDragging, SlideTiles, StopDragging), then
// UpdateTrack. UpdateTrack takes every tile off the grid as it handles it and puts each back at its
// cell at the end, so the grid shows where the tiles stand when the frame ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "framework/Direction.h"
#include "match3/board/data/TrackData.h"
#include "match3/board/tiles/TileState.h"
#include "match3/board/tracks/TrackClassification.h"
#include "match3/board/tracks/TrackTypeTemplateDictionary.h"

class Match3Grid;
class Match3Tile;
class Match3TilePool;
class Match3TileModifier;

class Match3Track {
 public:
  Match3Track(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools);
  virtual ~Match3Track();
  Match3Track(const Match3Track&) = delete;
  Match3Track& operator=(const Match3Track&) = delete;

  virtual TrackClassification TrackClass() const { return TrackClassification::Standard; }
  // Builds the "Track" object with its pieces and stopper highlights, and the direction arrays.
  virtual void AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                         const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer);
  // Adopts the tiles standing on the path cells in the grid, in path order, as one chain.
  virtual void PopulateTilesOnTrack();
  // Parks the tiles in front of the first tile that does not retract, so that they fall in.
  virtual void MoveAllTilesOffTrack();
  // Once a frame before input: fades the highlights, refills to the path length, recomputes connectedness.
  virtual void Upkeep();
  virtual bool StartDragging(Match3Tile* aKeyTile, TileState aTargetState);
  virtual bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState);
  // Moves the key's chain by aSlideDistance cells (positive toward the far end).
  virtual void SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState);
  virtual Vector3 GetPositionOnTrack(float aLerpValue) const;
  // Advances release trips and gravity; appends every tile that came to rest to aTilesToMatch.
  virtual void UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch);
  virtual void Recouple(Match3Tile* aTile);
  // Destroys the "Track" object and returns every tile it holds to the pools.
  void Cleanup();
  // Takes a tile out of the tile list (a popped tile), cutting its links; false when it is not here.
  bool RemoveTileFromTrack(Match3Tile* aTile);
  // Puts aNew in aOld's place in the tile list and couples it to its resting neighbours; false when
  // aOld is not on this track.
  bool ReplaceTileOnTrack(Match3Tile* aOld, Match3Tile* aNew);
  // Before a shuffle: takes out of the tile list every tile waiting in a tunnel (off the grid). Plain
  // tiles are appended to aPlain for the caller to return to the pools; any other tile (a booster, a
  // guest) goes back to the front of the forced spawns, so it comes in again first.
  void TakeTunnelTiles(std::vector<Match3Tile*>& aPlain);

  int32_t GetTrackLength() const { return static_cast<int32_t>(positions.size()); }
  Vector2Int GetPosition(int aIndex) const;
  Direction GetNextDirection(int aIndex) const;
  Direction GetPreviousDirection(int aIndex) const;
  static int GetCellIndexOnTrack(float aLerpValue);
  void UpdateStopperHighlight();

  bool Looping() const { return looping; }
  bool IsCascading() const { return isCascading; }
  bool IsTrackConnected() const { return trackConnected; }
  bool IsReturning() const { return !releasedTiles.empty(); }
  std::vector<Match3Tile*> TilesOnTrack() const;
  int TileCount() const { return static_cast<int>(tilesOnTrack.size()); }
  Match3Tile* TileAt(int aIndex) const;
  int IndexOf(const Match3Tile* aTile) const;
  GameObject* TrackParent() const { return trackParent.Get(); }
  SpriteRenderer* UpperStopperHighlight() const { return upperStopperHighlight.Get(); }
  SpriteRenderer* LowerStopperHighlight() const { return lowerStopperHighlight.Get(); }
  Match3Tile* EntranceFauxTile() const;
  // The piece type each path cell got from the last AssembleTrackSceneObjects.
  const std::vector<TrackType>& PieceTypes() const { return mPieceTypes; }

  bool allowTileInputOnSpawn = true;  // given to acceptsInput of each spawned tile

 protected:
  // Track positions of the chain, laid from aFrom at 1-cell spacing (both directions).
  void RelayChainAround(Match3Tile* aAnchor);
  void TakeOffGrid(Match3Tile* aTile);
  void PlaceOnPath(Match3Tile* aTile, int aCellIndex);
  void PushHighlight(bool aUpper, const Vector3& aPosition, float aAmount);
  void PlayCollisionSound();
  Vector3 HalfCellOffset() const;
  Vector3 StopperOffset(int aCase, Direction aDirection) const;
  void UpdateEntranceFauxTile();
  void ReturnFauxTile();

  // The steps of UpdateTrack, in frame order: release trips move, gravity moves the rest, the tiles
  // go back on the grid, release trips that reached their cell come to rest.
  struct GravityStep {
    float acceleration = 0;
    float terminalVelocity = 0;
    float delta = 0;  // seconds, scaled
    int count = 0;    // tiles on the track when the step began
    bool landSound = false;
    bool fallSound = false;
  };
  void AdvanceReleaseTrips(float aAcceleration, float aTerminalVelocity);
  void ApplyGravity(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch);
  // Off the grid, unhighlighted, on the main layer at its default scale; returns its anchor.
  GameObject* ResetTileLook(Match3Tile* aTile);
  // A resting tile starts falling when the cell ahead opened; false when it left the far end.
  bool StepRestingTile(Match3Tile* aTile, int aIndex, GravityStep& aStep);
  void StepFallingTile(Match3Tile* aTile, int aIndex, GravityStep& aStep, std::vector<Match3Tile*>& aTilesToMatch);
  void ShowOnPath(Match3Tile* aTile, GameObject* aAnchor);
  // Every release trip whose key reached its cell comes to rest, its chain appended to aTilesToMatch;
  // with aDissolveChain the chain's couplings are cut as it rests.
  void ArriveReleaseTrips(std::vector<Match3Tile*>& aTilesToMatch, bool aDissolveChain);

  std::vector<Vector2Int> positions;
  std::vector<Direction> nextDirections;
  std::vector<Direction> previousDirections;
  bool looping = false;
  bool isCascading = false;
  Handle<Match3Tile> entranceFauxTile;
  Handle<Match3TileModifier> entranceFauxTileModifier;
  Handle<GameObject> trackParent;
  Handle<SpriteRenderer> upperStopperHighlight;
  Handle<SpriteRenderer> lowerStopperHighlight;
  bool upperStopperHighlightIncreased = false;
  bool lowerStopperHighlightIncreased = false;
  Match3Grid* grid;
  Match3TilePool* tilePools;
  std::vector<Handle<Match3Tile>> tilesOnTrack;
  std::vector<Handle<Match3Tile>> forcedSpawnTiles;
  std::vector<Handle<Match3Tile>> releasedTiles;
  std::string mainSortingLayer = "Default";
  std::string tunnelSortingLayer = "Default";
  bool playedCollisionAudio = false;
  int32_t previousSlideDirection = 0;
  bool trackConnected = false;
  std::vector<TrackType> mPieceTypes;
};
