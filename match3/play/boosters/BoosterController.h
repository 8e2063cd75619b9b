#pragma once
// The level's booster controller: the rainbow meter and everything that flies to or from it (booster
// lerpers from exploding boosters, rainbow tiles from a full meter, rainbow lerpers from a popping
// rainbow), and the placing of booster tiles in the place of board tiles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/Pool.h"
#include "framework/SortingLayerWrangler.h"

class CurveManager;
class GameObject;
class Image;
class Text;
class Match3Grid;
class Match3PublicInterface;
class Match3RainbowTile;
class Match3Tile;
class Match3TilePool;
class TileDataList;
class Transform;

class BoosterController : public Component {
  JR_COMPONENT(BoosterController)
 public:
  enum class BoosterSpawn : int { Nothing = 0, Lerper = 1, Coin = 2 };

  static constexpr int kBoosterLerpers = 3;
  static constexpr int kRainbowLerpers = 10;
  static constexpr int kSwapLerpers = 5;
  static constexpr float kPointsPerMeter = 0.01f;     // meter units per explosion point
  static constexpr float kRainbowWait = 1.0f;         // seconds beside the meter before the first search
  static constexpr int kTargetDraws = 20;             // random draws per search
  static constexpr float kSearchRetry = 0.5f;         // seconds between two searches
  // Searches before a rainbow that finds no free plain tile gives up, so the board can be found stuck
  // and shuffled (20 s beside the meter).
  static constexpr int kMaxTargetSearches = 40;
  static constexpr float kRainbowSpeed = 20.0f;       // world units per second of a rainbow tile
  static constexpr float kRainbowLerperSpeed = 15.0f;  // world units per second of a rainbow lerper
  static constexpr float kBoosterLerperRise = 2.0f;   // world units of the booster lerper's arc
  static constexpr const char* kLerpersLayer = "Lerpers";

  BoosterController() = default;

  // Scene data.
  Handle<Image> rainbowMeter;                 // the meter's fill image; may be empty
  Handle<Text> rainbowMeterText;              // the meter's reading in per cent; may be empty
  Handle<Transform> rainbowTileSpawner;       // where rainbow tiles appear and booster lerpers fly to
  Handle<GameObject> boosterLerperPrefab;     // carries a SortingLayerWrangler
  Handle<GameObject> rainbowLerperPrefab;     // carries a SortingLayerWrangler
  Handle<GameObject> swapsToBoostersLerperPrefab;
  Handle<GameObject> coinFXPrefab;            // the coin of an explosion after the win; may be empty
  Handle<GameObject> hitPieceFXPrefab;        // burst where a booster replaces a tile; may be empty
  Handle<GameObject> hitPieceRainbowFXPrefab;  // burst where a rainbow lerper lands; may be empty
  std::vector<Color> rainbowColorOptions{Color(1, 0.2f, 0.2f, 1), Color(1, 0.6f, 0.1f, 1), Color(1, 0.9f, 0.2f, 1),
                                         Color(0.2f, 0.8f, 0.3f, 1), Color(0.2f, 0.4f, 1, 1), Color(0.7f, 0.3f, 0.9f, 1)};
  std::string mainSortingLayerName = "Main";
  BoosterSpawn boosterSpawn = BoosterSpawn::Lerper;

  void Initialize(Match3PublicInterface* aMatch3, std::shared_ptr<TileDataList> aTileDataList,
                  Match3TilePool* aTilePools, Match3Grid* aGrid, CurveManager* aCurveManager);
  void ResetValues();
  // The meter step, once a frame after the curves.
  void Upkeep();
  void AddExplosionPoints(int32_t aExplosionPoints);
  void AddBoosterLerper(const Vector3& aStartPos, int32_t aExplosionPoints);
  void AddRainbowLerper(const Vector3& aStartPos, const Vector3& aEndPos, Match3RainbowTile* aRainbowTile);
  // A booster of that kind takes the place of the cell's tile; false without a tile there or a booster.
  // The tile it replaces stays out of its pool (the pop routine that asked returns it) unless
  // aReturnReplaced, for callers that are not popping it (developer keys, tests).
  bool ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords, bool aReturnReplaced = false);
  // The same on a random free plain tile, which goes back to its pool; false when none was drawn.
  bool ReplaceRandomTileWithBooster(int32_t aBoosterId);
  // Developer aid: up to kDoubleRainbowDraws random draws over the grid's tiles for a free plain tile
  // whose right neighbour is one too; the first such pair becomes two rainbow tiles side by side (a
  // board wipe one tap away). False when no pair was drawn.
  static constexpr int kDoubleRainbowDraws = 100;
  bool DebugSpawnDoubleRainbowTiles();
  // Nothing in flight and the meter has caught up with its points.
  bool IsStagnant() const;

  // Reads for the front end and tests.
  float ExplosionPoints() const { return explosionPoints; }
  float FillAmount() const { return fillAmount; }
  int32_t SpawningRainbowTiles() const { return spawningRainbowTile; }
  int32_t SpawningBoosterLerpers() const { return spawningBoosterLerper; }
  Pool<SortingLayerWrangler>* BoosterLerperPool() const { return boosterLerperPool.get(); }
  Pool<SortingLayerWrangler>* RainbowLerperPool() const { return rainbowLerperPool.get(); }
  // The rainbow tile kind: the last booster tile of the catalogue; 0 without one.
  int32_t RainbowId() const;

  // The win's pay-out (WinConversion.cpp). Scene data: where swap lerpers start and their pacing.
  Handle<Transform> swapsMarker;        // on the swap counter; empty starts them at the board's origin
  float swapsToBoostersInterval = 0.2f;  // seconds between two converted swaps
  static constexpr float kSwapLerperWait = 0.25f;  // seconds a swap lerper shows before it picks its tile
  static constexpr float kSwapLerperSpeed = 30.0f;  // world units per second of a swap lerper
  static constexpr float kPopInterval = 0.5f;       // seconds between two popped boosters
  // One conversion step, every frame of the win's first state: a swap at a time (one interval apart)
  // flies to a free plain tile and becomes a booster; true once the swaps are 0 and every lerper landed.
  bool ConvertSwapsToBoosters(int32_t aCurrentSwaps);
  // One popping step: a resting booster without an active modifier pops every half second (a rainbow
  // with a random colour and a coin); true while such boosters remain or the pause runs.
  bool HandlePoppingBoosters();
  int32_t SwapLerpersInFlight() const { return swapsToBoostersCount; }
  Pool<SortingLayerWrangler>* SwapLerperPool() const { return swapsToBoostersPool.get(); }

 private:
  std::string meterCaption;          // "Rainbow meter" in meterCaptionLanguage
  std::string meterCaptionLanguage;
  Routine SpawnAndPositionRainbowTile();
  Routine SpawnAndPositionSwapBoosterTile(int32_t aBoosterTileIndex);
  Routine RainbowTileScaleLerp(Handle<Match3Tile> aRainbowTile, float aTotalTime);
  // aNew takes aOld's cell, track place and list index; aOld goes back to its pool when aReturnOld.
  bool PlaceTile(Match3Tile& aOld, Match3Tile& aNew, bool aReturnOld);
  Match3Tile* PickFreePlainTile(bool aFirstWins);
  void SetFill(float aFill);

  Handle<Match3PublicInterface> match3;
  std::shared_ptr<TileDataList> tileDataList;
  Match3TilePool* tilePools = nullptr;
  Match3Grid* grid = nullptr;
  CurveManager* curveManager = nullptr;
  std::shared_ptr<Pool<SortingLayerWrangler>> boosterLerperPool;
  std::shared_ptr<Pool<SortingLayerWrangler>> rainbowLerperPool;
  std::shared_ptr<Pool<SortingLayerWrangler>> swapsToBoostersPool;
  float explosionPoints = 0;
  float fillAmount = 0;
  size_t currentRainbowColorOption = 0;
  std::vector<Match3Tile*> allTilesOnGridTempList;
  int32_t spawningRainbowTile = 0;
  int32_t spawningBoosterLerper = 0;
  float swapsToBoostersTimer = 0;
  int32_t swapsToBoostersCount = 0;
  float popTimer = 0;
};
