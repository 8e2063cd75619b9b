#pragma once
// The level scene's one facade: tiles, modifiers, tracks and the board itself, hints, effects and the
// level's panels reach the level controller, the board, the booster controller and the vomit meter
// through it instead of holding them. It owns no behaviour: each operation forwards to one of the
// components below, reads one of their fields or sets one flag. The scene sets the references; the
// level controller hands the facade to every level-play component while it sets itself up.
//
// The operations the board calls are virtual, so a board test can derive a recording double from
// this facade and keep the board's own services forwarding. A reference left empty makes its
// operations neutral (no effect, false, 0 or an empty lock set), so a board scene without a level
// controller still runs.
//
// Declared here, below the board, because the board reaches the level only through it; its
// forwarding to the level's components lives with them, in match3/play/Match3PublicInterface.cpp.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/MultiLock.h"
#include "match3/board/GameState.h"

class AdjacentPopData;
class BoosterController;
class EliteBoosterController;
class Match3Base;
class Match3GameBoard;
class Match3Grid;
class Match3RainbowTile;
class Match3Tile;
class MenuTranslator;
class Transform;
class VomitController;

class Match3PublicInterface : public Component {
  JR_COMPONENT(Match3PublicInterface)
 public:
  using AdjacentTiles = std::unordered_map<Match3Tile*, AdjacentPopData*>;
  using TilePopped = std::function<void(Match3Tile*)>;

  Match3PublicInterface() = default;

  // Scene data; never changed by code.
  Handle<Match3Base> match3Base;                // the level controller
  Handle<Match3GameBoard> gameBoard;            // the board
  Handle<BoosterController> boosterController;  // boosters placed on the board
  Handle<VomitController> vomitController;      // the vomit meter
  Handle<MenuTranslator> miscTranslations;      // the level scene's miscellaneous texts
  Handle<EliteBoosterController> eliteBoosterController;  // the elite booster bar

  // --- Level controller. ---
  int32_t TotalSwaps() const;      // the level's swaps as authored
  int32_t SwapsRemaining() const;  // swaps left now
  MenuTranslator* MiscTranslations() const;
  // The level's lock sets (the controller's own objects); empty stand-ins without a controller.
  MultiLock& AllowInput();
  MultiLock& AllowShuffle();
  MultiLock& IgnoreSwapCount();
  GameState CurrentState() const;
  void AllowInput_UI(int32_t aKey);     // removes aKey from the input lock set
  void DisallowInput_UI(int32_t aKey);  // adds aKey to it
  bool isObjectiveMatchPossible(int32_t checkID);
  // Adds to objective aId's current count; false when the level has no such objective.
  virtual bool AppendObjectiveAmount(int32_t aId, int32_t aAmount);
  // Raises objective aId's required count; false when absent.
  virtual bool AppendObjectiveGoal(int32_t aId, int32_t aAmount);
  virtual bool ContainsObjective(int32_t aId);
  // Refreshes the shown count of objective aId.
  virtual void TriggerObjectiveCounter(int32_t aId);
  // Swaps += aAmount, never below 0; ignored while the ignore-swap-count lock set is locked.
  virtual void AppendSwapCount(int32_t aAmount);
  void SpawnInitialBoosters();
  // The retry panel's booster buttons (Match3Base::ToggleBooster).
  void ToggleBooster(int32_t aIndex);
  void FinishIntro();
  void DisableCoinCanvas();
  void EnableCoinCanvas();
  void RefreshCoinCanvas();
  bool IsShuffling() const;  // the level is waiting to shuffle or settling after one
  virtual void ResetShuffleCount();
  // Flies a marker of aLerperColor from aTransform to objective aId's icon while it is unmet.
  virtual bool SpawnLerperToGoal(int32_t aId, Transform& aTransform, const Color& aLerperColor);
  bool ForceShuffle() const;
  void SetForceShuffle(bool aValue);
  // The win's pay-out and outro.
  void SetSkippingRewards(bool aValue);
  bool GetSkippingRewards() const;
  // A flying coin reached the coin counter.
  void TriggerCoinCounter(bool aIsEndCoin);
  // Gives up at once, with the balloons (the out-of-moves panel's back key).
  void GiveUp();

  // --- Board. ---
  Vector2Int GameBoardBottomRightCoords() const;
  MultiLock& AllowMatchDetection();
  // The board's timed pop: aBoosterId -1 removes the tile, another id turns it into that booster.
  virtual void StartPoppingTile(Match3Tile* aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                                TilePopped aOnTilePopped);
  void ReturnAdjacentTiles(AdjacentTiles& aAdjacentTiles);
  void InstantlyPopTile(Match3Tile* aTile);
  virtual void CheckForMatch(Match3Tile* aTile);
  bool BoardIsStagnant() const;
  float DarkenBoard();    // always 1/3, the fade's length in seconds
  float UndarkenBoard();  // always 1/3
  // Appends every tile of the tile layer (the list is not cleared first).
  virtual void GetBoard(std::vector<Match3Tile*>& aTileList);
  Match3Grid* GetGrid() const;
  Transform* getRewardAnchor() const;
  // Releases a dragged tile as if the pointer had been lifted.
  void ForceMouseUp();
  bool GameBoardIsSliding() const;
  // Sets the board's swap-occurred flag.
  virtual void PopOccurred();
  virtual void StopNoMatchDetection();
  bool GetSwapOccured() const;

  // --- Booster controller. ---
  // The booster takes the place of the cell's tile; false when no booster came.
  virtual bool ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords);
  // A lerper from aStartPos to the rainbow meter with aExplosionPoints (or a coin after the win).
  virtual void AddBoosterLerper(const Vector3& aStartPos, int32_t aExplosionPoints);
  // A coloured lerper from a popping rainbow to one of its targets; it tells aRainbowTile on arrival.
  virtual void AddRainbowLerper(const Vector3& aStartPos, const Vector3& aEndPos, Match3RainbowTile* aRainbowTile);

  // --- Vomit meter. ---
  virtual void AddVomitPoints();

  // --- Elite booster controller. ---
  void SpawnEliteBooster(int32_t aIndex);             // pick, then place with a tap on a tile
  void SpawnEliteBoosterNoPlacement(int32_t aIndex);  // pick; it acts on its own (the broom)
  void AddEliteBoosterCount(int32_t aIndex, int32_t aAmount);
  void EnableEliteBoosterButtonHighlight(int32_t aIndex, bool aValue);
  // Each holder (the level, the tutorial, a choosing rainbow) keeps button aIndex off with its own lock.
  void LockEliteBoosterButton(int32_t aIndex, int32_t aLock);
  void UnlockEliteBoosterButton(int32_t aIndex, int32_t aLock);
  // Every elite booster button of the player's stocks at once.
  void LockEliteBoosterButtons(int32_t aLock);
  void UnlockEliteBoosterButtons(int32_t aLock);
  // One free use of elite booster aIndex (the tutorial's gift); the buttons show it at once.
  void EnableFreeEliteBooster(int32_t aIndex);

  static constexpr float kBoardFadeSeconds = 1.0f / 3.0f;

 private:
  MultiLock spareLock;  // handed out when the owner of a lock set is missing
};
