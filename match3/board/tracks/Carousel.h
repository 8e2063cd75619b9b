#pragma once
// A carousel: a ring of eight cells around a three-by-three block. Its tiles never fall; a drag turns
// the whole ring, only when every cell holds a tile that can slide; empty cells are refilled by tiles
// that fly out from the centre, one after another.
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "match3/board/tracks/Match3Track.h"

class Carousel : public Match3Track {
 public:
  using Match3Track::Match3Track;

  Vector3 centerWorldPos{0, 0, 0};   // the block's centre cell; tiles fly out from here
  Handle<Transform> rotatingTransform;  // the drawn piece's first child; faces the dragged tile

  static constexpr float kFlightStagger = 0.5f;  // progress between two tiles flying out

  TrackClassification TrackClass() const override { return TrackClassification::Carousel; }
  void AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                 const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer) override;
  void PopulateTilesOnTrack() override;
  void MoveAllTilesOffTrack() override;
  void Upkeep() override;
  bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) override;
  void SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) override;
  Vector3 GetPositionOnTrack(float aLerpValue) const override;
  void UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) override;
  void Recouple(Match3Tile* aTile) override;

 private:
  Match3Tile* RingTile(int aIndex) const;
  int Wrap(int aIndex) const;
};
