#pragma once
// The vomit meter of vomit levels: pop events fill it, consecutive events of one cascade more and more;
// each time it passes full it empties by one bar and throws vomit tiles onto random plain tiles, each
// replacing the tile it lands on. The level controller initializes it, resets it at each level load,
// runs its Upkeep every frame before the board's and waits for it to be at rest before a search.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"

class CurveManager;
class Match3Grid;
class Match3PublicInterface;
class Match3Tile;
class Match3TilePool;
class TileDataList;

class VomitController : public Component {
  JR_COMPONENT(VomitController)
 public:
  // Scene data.
  Handle<GameObject> vomitBarParent;      // the meter's display, shown only in vomit levels
  Handle<Image> vomitFillBar;             // the bar; its fill amount (0..1) is the displayed fill
  Handle<Transform> vomitTileSpawner;     // where thrown tiles start
  int32_t vomitTileId = 204;              // tile id of the vomit tile; a level collecting it is a vomit level
  int32_t vomitTilesToSpawn = 3;          // tiles thrown per full bar
  float minVomitPointGain = 10;           // base gain of one pop event, hundredths of a bar
  float vomitCascadeBonusModifier = 5;    // growth of the cascade bonus per event, hundredths of a bar
  float vomitMaxPoints = 30;              // cap of one event's gain, hundredths of a bar
  std::string mainSortingLayerName = "Main";  // layer of a landed vomit tile
  float vomitSpeed = 10;                  // flight speed, world units per second (positive)

  // Run-time state.
  bool allowVomitSpawn = false;   // points may be earned (cleared by the level controller on a win)
  bool vomitEnabled = false;      // the meter runs in this level
  float vomitPoints = 0;          // points earned and not yet spent, in bars
  float currentVomitBonus = 0;    // cascade bonus of the next pop event
  bool foundVomitThisFrame = false;
  int32_t spawningVomit = 0;      // thrown tiles not yet landed (or given up)
  Vector2 vomitFillMin{0, 0};     // the bar's upper-right offset when empty
  Vector2 vomitFillMax{0, 0};     // the bar's upper-right offset when full

  static constexpr float kThrowDelay = 0.5f;  // seconds from a full bar to the throw
  static constexpr const char* kLerpersLayer = "Lerpers";
  static constexpr const char* kSpawnSequence = "Match3_VomitSpawn";

  void Initialize(Match3PublicInterface* aMatch3, std::shared_ptr<const TileDataList> aTileDataList,
                  Match3TilePool* aTilePools, Match3Grid* aGrid, CurveManager* aCurveManager);
  void ResetValues();
  void CheckForVomitId(const std::vector<int32_t>& aGoalIds);
  void SetFillAmount();
  void Upkeep();
  void AddVomitPoints();
  void ResetVomitBonus() { currentVomitBonus = 0; }
  bool IsStagnant() const;
  float FillAmount() const;
  Routine VomitAction();
  Routine VomitTileScaleLerp(Match3Tile* aTile, float aTotalTime);

 private:
  void ShowDisplay(bool aShown);
  void SetFill(float aFill);
  float mFill = 0;  // the displayed fill when the scene gives no bar
  Handle<Match3PublicInterface> match3;
  std::shared_ptr<const TileDataList> tileDataList;
  Match3TilePool* tilePools = nullptr;
  Match3Grid* grid = nullptr;
  CurveManager* curveManager = nullptr;
  std::vector<Match3Tile*> allTilesOnGridTempList;
};
