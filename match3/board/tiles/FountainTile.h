#pragma once
// A fixed fountain: it shows the colour of a random allowed colour tile and matches as that colour;
// popped, it changes colour instead of leaving, pops its neighbours and checks itself again later.
#include <memory>

#include "engine/Handle.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "match3/board/data/FountainTileData.h"
#include "match3/board/tiles/Match3Tile.h"

class FountainTile : public Match3Tile {
  JR_COMPONENT(FountainTile)
 public:
  std::shared_ptr<FountainTileData> fountainData;  // the level-wide asset the board also holds
  Handle<SpriteRenderer> mySpriteRenderer;         // shows the fountain's colour
  int32_t index = 0;                               // position in fountainData.ids of the colour shown

  static constexpr int kColourDraws = 100;

  int32_t Id() const override;
  void OnShow() override;
  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool RetractsOnStart() const override { return false; }
  bool PopsAdjacentWhenNotPopped() const override { return true; }
  // Draws another allowed colour (the colour stays when the level allows none).
  void PickNewColour();
  void ShowColour();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine ReCheck(Match3PublicInterface* aMatch3);
  int IdCount() const { return fountainData ? static_cast<int>(fountainData->ids.size()) : 0; }
};
