#pragma once
// The board fixture with a facade double that records pops, match checks, objective changes and
// lerpers, and answers GetBoard from the grid; plus a builder of tracks of any kind from a picture.
#include <algorithm>
#include <map>
#include <vector>

#include "BoardFixture.h"
#include "match3/board/CurveManager.h"

class RecordingMatch3 : public Match3PublicInterface {
  JR_COMPONENT(RecordingMatch3)
 public:
  Match3Grid* grid = nullptr;
  std::vector<int32_t> objectives;
  std::vector<std::pair<int32_t, int32_t>> amounts;
  std::vector<std::pair<int32_t, int32_t>> goals;
  std::vector<int32_t> lerpers;
  std::vector<Match3Tile*> popped;
  std::vector<Match3Tile*> checked;
  int stops = 0;
  int counterRefreshes = 0;

  void AppendSwapCount(int32_t) override {}
  void ResetShuffleCount() override {}
  bool AppendObjectiveAmount(int32_t aId, int32_t aAmount) override {
    amounts.emplace_back(aId, aAmount);
    return ContainsObjective(aId);
  }
  bool AppendObjectiveGoal(int32_t aId, int32_t aAmount) override {
    goals.emplace_back(aId, aAmount);
    return ContainsObjective(aId);
  }
  bool ContainsObjective(int32_t aId) override {
    return std::find(objectives.begin(), objectives.end(), aId) != objectives.end();
  }
  void TriggerObjectiveCounter(int32_t) override { ++counterRefreshes; }
  bool SpawnLerperToGoal(int32_t aId, Transform&, const Color&) override {
    lerpers.push_back(aId);
    return ContainsObjective(aId);
  }
  void StartPoppingTile(Match3Tile* aTile, int32_t, AdjacentTiles*, TilePopped) override { popped.push_back(aTile); }
  void CheckForMatch(Match3Tile* aTile) override { checked.push_back(aTile); }
  void StopNoMatchDetection() override { ++stops; }
  void GetBoard(std::vector<Match3Tile*>& aTileList) override {
    if (grid) grid->GetAllTilesOnGrid(aTileList);
  }
  bool ReplaceTileWithBooster(int32_t, const Vector2Int&) override { return false; }
  void AddVomitPoints() override {}
  void PopOccurred() override {}
};

class SpecialFixture : public BoardFixture {
 protected:
  void SetUp() override;
  // Builds the picture's board with the track of each letter made by its kind in aKinds (letters in
  // order of first appearance; missing ones are standard).
  void BuildKinds(const std::string& aPicture, const std::vector<TrackClassification>& aKinds);
  // A board frame as BoardFixture::Frame, with the curve mover updated first.
  void SpecialFrame();
  void Frames(int aCount) {
    for (int i = 0; i < aCount; ++i) SpecialFrame();
  }

  RecordingMatch3* facade = nullptr;
  CurveManager curves{2};
};
