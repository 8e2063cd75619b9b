#pragma once
// The level's board: its tracks, the tiles on the grid, the walls and the dressing around the cells.
// It builds a level from its data, and each frame runs the tracks, the player's drag, matching and the
// timed pops. The level controller calls Initialize once, AssembleLevel per level, then every frame
// Upkeep, HandleInput and UpdateTiles. A track is built as its classification says (standard, queue,
// carousel, water, swinging ship, ice cream; MakeTrack), with that kind's pieces when the scene has
// them, else the standard pieces.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "framework/PoolNonComponent.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/data/FountainTileData.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/grid/AdjacentPopData.h"
#include "match3/board/grid/WallTypeTemplateDictionary.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/TileState.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/board/tracks/TrackTypeTemplateDictionary.h"

class CurveManager;
class Match3Grid;
class Match3PublicInterface;
class Match3Tile;
class Match3TilePool;
class NoMatchDetection;
class TileDataList;
class VirtualInputController;

class Match3GameBoard : public Component {
  JR_COMPONENT(Match3GameBoard)
 public:
  using MatchList = std::vector<Match3Tile*>;
  using AdjacentTiles = std::unordered_map<Match3Tile*, AdjacentPopData*>;

  static constexpr int32_t kMatchListsUpFront = 4;
  static constexpr int32_t kAdjacentRecordsUpFront = 8;
  // Draws of SpawnTileWithoutMatch before it accepts a tile that makes a group.
  static constexpr int32_t kMaxNoMatchDraws = 64;
  static constexpr int32_t popcornTurns = 1;  // moves between two popcorn pops
  static constexpr float kDarkenedAlpha = 0.66f;
  static constexpr float kDarkenSpeed = 3.0f;  // the fade lasts 1 / speed seconds
  static constexpr float kWaterEmptyChance = 0.66f;

  // Scene data.
  float gravity = 60.0f;                // track cells per second squared
  float terminalVelocity = 15.0f;       // track cells per second
  int32_t boosterTileThreshold = 4;     // counted tiles in one group from which it awards a booster
  float slideBuffer = 0.3f;             // world units a drag covers before the tiles slide; less is a tap
  std::string mainSortingLayerName = "Main";
  std::string tunnelSortingLayerName = "Tunnels";
  TrackTypeTemplateDictionary trackTemplates;
  TrackTypeTemplateDictionary queueTemplates;
  TrackTypeTemplateDictionary carouselTemplates;
  TrackTypeTemplateDictionary waterTemplates;
  TrackTypeTemplateDictionary swingingShipTemplates;
  TrackTypeTemplateDictionary iceCreamTemplates;
  WallTypeTemplateDictionary wallTemplates;
  Handle<GameObject> levelWidthMarker;        // its x (screen pixels) is the side margin of the camera fit
  Handle<SpriteRenderer> boardDarkeningSprite;  // full-view dark overlay
  // The tutorial's animated cursor; when set, the pointer is read through its queries (it answers
  // with the real touch while no demonstration plays). May be absent.
  Handle<VirtualInputController> virtualInput;
  int32_t specialGuestId = -1;
  int32_t iceCreamConeId = -1;
  int32_t blankId = 0;                        // the catalogue's blank kind: level data's "fill this cell at random" mark
  std::shared_ptr<FountainTileData> fountainData;
  Handle<GameObject> stopperHighlightTemplate;
  int32_t popcornId = 200;
  Handle<GameObject> backgroundTopLeftAnchor, backgroundTopAnchor, backgroundTopRightAnchor;
  Handle<GameObject> backgroundLeftAnchor, backgroundCenterAnchor, backgroundRightAnchor;
  Handle<GameObject> backgroundBottomLeftAnchor, backgroundBottomAnchor, backgroundBottomRightAnchor;
  Handle<GameObject> borderStraightTop, borderStraightBottom, borderStraightLeft, borderStraightRight;
  Handle<GameObject> borderCornerOuterTopLeft, borderCornerOuterTopRight, borderCornerOuterBottomLeft,
      borderCornerOuterBottomRight;
  Handle<GameObject> borderCornerInnerTopLeft, borderCornerInnerTopRight, borderCornerInnerBottomLeft,
      borderCornerInnerBottomRight;
  Handle<GameObject> asphalt;
  Handle<GameObject> selectionBoxStart, selectionBoxEnd, dragLine, dragDot;  // drag visuals
  Handle<GameObject> rewardAnchor;

  // Set-up and level build.
  void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid, std::shared_ptr<const TileDataList> aTileData,
                  Match3TilePool* aTilePool, CurveManager* aCurveManager);
  // Tears the previous level down and builds this one; false, with nothing changed, while tiles pop.
  bool AssembleLevel(const LevelData& aLevelData);
  void NormalizeTilePoolWeights();
  void ResetTilePoolsToCachedWeights();

  // Input (once a frame in play, before UpdateTiles).
  void HandleInput(bool aAllowMouseDown);
  void ForceReleaseSlidingTile() { forceReleaseSlidingTile = true; }

  // Matching and popping.
  void UpdateTiles();
  // Fills aMatchData with aTile's group among tiles in aAllowedStates; true for more than two tiles.
  bool OmnidirectionalMatchCheck(Match3Tile* aTile, MatchList& aMatchData,
                                 std::initializer_list<TileState> aAllowedTileStates);
  void StartPoppingTile(Match3Tile* aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                        std::function<void(Match3Tile*)> aOnTilePopped);
  void InstantlyPopTile(Match3Tile* aTile);
  void CheckForMatch(Match3Tile* aTile);
  void ReturnAdjacentTiles(AdjacentTiles& aAdjacentTiles);

  // Upkeep, rest, shuffle and effects.
  void Upkeep();
  void PopOccurred() { swapOccurred = true; }
  bool BoardIsStagnant() const;
  void Shuffle();
  float DarkenBoard();
  float UndarkenBoard();
  void AllowNoMatchDetection(bool aValue);
  void StopNoMatchDetection();
  void SetTileAllowInputOnSpawn(int32_t aTrackIndex, bool aValue);
  void ToggleDragGuide(bool aValue);

  // Reads.
  Vector2Int BottomRightCoords() const { return bottomRightCoords; }
  // The smallest x and the smallest y of the board's cells ((0, 0) before a build): with
  // BottomRightCoords the box that holds the board, wherever it lies.
  Vector2Int TopLeftCoords() const;
  bool SwapTriggered() const { return swapOccurred; }
  NoMatchDetection* NoMatchDetector() const { return noMatchDetector.Get(); }
  GameObject* RewardAnchor() const { return rewardAnchor.Get(); }
  bool IsSliding() const { return slidingTile.Get() != nullptr; }
  Match3Grid* GetGrid() const { return grid; }
  void GetBoard(std::vector<Match3Tile*>& aTempList) const;
  const std::vector<std::unique_ptr<Match3Track>>& Tracks() const { return *tracks; }
  int32_t PoppingTiles() const { return poppingTiles; }
  int32_t NoMatchLock() const { return noMatchLock; }
  bool ContainsPopcorn() const { return containsPopcorn; }
  const std::vector<int32_t>& CachedTileAllows() const { return cachedTileAllows; }
  const std::vector<int32_t>& CachedTileWeights() const { return cachedTileWeights; }
  GameObject* BorderParent() const { return borderParent.Get(); }
  GameObject* WallParent() const { return wallParent.Get(); }
  // Board cells of the last build: extra tiles' cells first, then the path cells, each once.
  const std::vector<Vector2Int>& BoardCells() const { return boardCells; }
  int32_t FreeMatchLists() const { return matchContainerPool ? matchContainerPool->Available() : 0; }
  int32_t MatchListCount() const { return matchContainerPool ? matchContainerPool->Size() : 0; }
  int32_t FreeAdjacentRecords() const { return adjacentPopDataPool ? adjacentPopDataPool->Available() : 0; }
  int32_t AdjacentRecordCount() const { return adjacentPopDataPool ? adjacentPopDataPool->Size() : 0; }
  Match3Tile* SlidingTile() const { return slidingTile.Get(); }
  // The drag held now lines up a group: releasing it here would spend a swap.
  bool DragLinesUpGroup() const { return !slidingMatches.empty(); }

  void OnDestroy() override;

 private:
  bool CleanGrid();
  Match3Tile* SpawnTileWithoutMatch(const Vector2Int& aCoords, MatchList& aMatchCheck);
  void BuildTracks(const LevelData& aLevelData);
  void RaiseBottomRight(const Vector2Int& aCell);
  void AddBoardCell(const Vector2Int& aCell);
  void ApplyAllowedTiles(const LevelData& aLevelData);
  void FillTracks(MatchList& aMatchList);
  void PlaceTileModifiers(const LevelData& aLevelData, MatchList& aMatchList);
  void PlaceTrackModifiers(const LevelData& aLevelData);
  void PlaceWalls(const LevelData& aLevelData);
  void ReturnToPools(Match3Tile* aTile);
  void ApplyCachedWeights(bool aNormalized);

  // Framing.
  void PlaceAsphalt(const Vector2Int& aCell);
  void FitCamera();
  void PlaceBorders();
  GameObject* PlacePiece(const Handle<GameObject>& aTemplate, const Vector2Int& aCell);

  // Matching.
  void OmnidirectionalMatchCheckRecursive(const Vector2Int& aCoords, Direction aIgnoreDirection, MatchList& aMatchData,
                                          std::initializer_list<TileState> aAllowedTileStates);
  void PopTileMatch(MatchList* aMatch);
  int32_t BoosterAward(int32_t aCountedTiles) const;
  Routine PopIndividualTile(Handle<Match3Tile> aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                            std::function<void(Match3Tile*)> aOnTilePopped);
  void PlayMatchSound();
  void PreviewMatches();
  // The track class of a level track's classification.
  std::unique_ptr<Match3Track> MakeTrack(const TrackData& aData);
  MatchList* TakeList();
  void GiveBack(MatchList* aList);

  // Input.
  struct Pointer {
    bool down = false;
    bool up = false;
    bool held = false;
    Vector3 world{0, 0, 0};
  };
  Pointer ReadPointer() const;
  void PressTile(const Pointer& aPointer);
  void ReleaseTile();
  void DragTile(const Pointer& aPointer);

  // Run-time state.
  int32_t poppingTiles = 0;
  std::shared_ptr<const TileDataList> tileDataList;
  std::shared_ptr<std::vector<std::unique_ptr<Match3Track>>> tracks =
      std::make_shared<std::vector<std::unique_ptr<Match3Track>>>();
  Handle<GameObject> borderParent;
  Handle<GameObject> wallParent;
  Match3Grid* grid = nullptr;
  Vector2Int bottomRightCoords{0, 0};
  std::shared_ptr<PoolNonComponent<MatchList>> matchContainerPool;
  std::shared_ptr<PoolNonComponent<AdjacentPopData>> adjacentPopDataPool;
  AdjacentTiles adjacentTiles;
  std::vector<Match3Tile*> adjacentOrder;  // adjacentTiles' keys in the order they were added
  Handle<Match3Tile> slidingTile;
  bool slidingBufferAchieved = false;
  float slidingTileInitialLerpValue = -1;
  Vector3 mouseOffset{0, 0, 0};
  Vector3 slidingOrigin{0, 0, 0};
  Vector3 slidingDirection{0, 0, 0};
  Vector3 previousPointOnLine{0, 0, 0};
  std::vector<MatchList*> slidingMatches;
  std::vector<Handle<Match3Tile>> clickedTiles;
  bool swapOccurred = false;
  bool forceReleaseSlidingTile = false;
  std::vector<Match3Tile*> cascadeTilesToMatch;
  Handle<Match3PublicInterface> match3;
  CurveManager* curveManager = nullptr;
  Match3TilePool* tilePools = nullptr;
  Handle<NoMatchDetection> noMatchDetector;
  int32_t noMatchLock = -1;
  RoutineHandle boardDarkeningRoutine;
  std::vector<bool> allowedBoosters;
  std::vector<Handle<Match3Tile>> tilesWithModifiersToReset;
  std::vector<int32_t> cachedTileAllows;
  std::vector<int32_t> cachedTileWeights;
  bool containsPopcorn = false;
  int32_t popcornCounter = 1;
  std::vector<Vector2Int> boardCells;
};
