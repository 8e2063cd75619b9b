#pragma once
// A headless board for tests: the base catalogue and its templates, tile pools, a grid, tracks built
// from a board picture, and a facade double that records what the board asks of level play.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "match3/board/BoardNotation.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Match3Track.h"
#include "support/TestWorld.h"

class FakeMatch3 : public Match3PublicInterface {
  JR_COMPONENT(FakeMatch3)
 public:
  int swapChanges = 0;
  int shuffleResets = 0;
  int stopSearches = 0;
  int swapsMarked = 0;
  std::vector<std::pair<int32_t, int32_t>> objectiveAmounts;
  std::vector<int32_t> objectives;  // ids the level tracks

  void AppendSwapCount(int32_t aAmount) override { swapChanges += aAmount; }
  void ResetShuffleCount() override { ++shuffleResets; }
  bool AppendObjectiveAmount(int32_t aId, int32_t aAmount) override {
    objectiveAmounts.emplace_back(aId, aAmount);
    return ContainsObjective(aId);
  }
  bool AppendObjectiveGoal(int32_t aId, int32_t) override { return ContainsObjective(aId); }
  bool ContainsObjective(int32_t aId) override {
    return std::find(objectives.begin(), objectives.end(), aId) != objectives.end();
  }
  void TriggerObjectiveCounter(int32_t) override {}
  std::vector<std::pair<int32_t, Color>> lerpersAsked;  // (id, colour) of every lerper asked for
  bool SpawnLerperToGoal(int32_t aId, Transform&, const Color& aLerperColor) override {
    lerpersAsked.emplace_back(aId, aLerperColor);
    return ContainsObjective(aId);
  }
  void StartPoppingTile(Match3Tile*, int32_t, AdjacentTiles*, TilePopped) override {}
  void CheckForMatch(Match3Tile*) override {}
  void StopNoMatchDetection() override { ++stopSearches; }
  void GetBoard(std::vector<Match3Tile*>&) override {}
  bool ReplaceTileWithBooster(int32_t, const Vector2Int&) override { return false; }
  void AddVomitPoints() override {}
  void PopOccurred() override { ++swapsMarked; }
};

class BoardFixture : public EngineFixture {
 protected:
  static constexpr float kGravity = 60.0f;          // cells per second squared
  static constexpr float kTerminalVelocity = 15.0f;  // cells per second

  void SetUp() override;
  void TearDown() override;

  // Builds the board of a picture: its tiles and modifiers in the grid, its tracks assembled and
  // populated. Fails the test when the picture does not parse.
  void Build(const std::string& aPicture);
  // Puts the tiles and modifiers of a parsed picture in the grid; sets width and height.
  void PlaceTiles(const BoardNotation::Sketch& aSketch);
  // One board frame: an engine step, then every track's Upkeep and UpdateTrack.
  void Frame();
  // Frames until every track is at rest and full, at most aMaxFrames.
  bool SettleAll(int aMaxFrames = 600);
  bool AtRest() const;
  std::string Picture() const;
  // Every broken rule of a track: list order, chain spacing, cells against positions, grid against cells.
  std::string Problems(const Match3Track& aTrack) const;
  Match3Tile* Tile(int aX, int aY) const { return grid->GetTileOnGrid(aX, aY); }
  Match3Tile* Spawn(int32_t aId) { return pools->SpawnSpecificTile(aId, false); }

  std::shared_ptr<TileDataList> catalogue;
  FakeMatch3* match3 = nullptr;
  std::unique_ptr<Match3TilePool> pools;
  std::unique_ptr<Match3Grid> grid;
  std::vector<std::unique_ptr<Match3Track>> tracks;
  std::vector<Match3Tile*> tilesToMatch;
  int width = 0;
  int height = 0;
};
