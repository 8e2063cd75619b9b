#pragma once
// An ice-cream track: a stack of scoops on a cone. The scoops are the track's tiles, drawn with their
// ice-cream look; they are not refilled and fall onto the stack when one below pops; the cone holds the
// last cell and pops when it is the only tile left. Its tiles accept a press but never slide.
#include <cstdint>

#include "engine/Handle.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/tracks/Match3Track.h"

class IceCream : public Match3Track {
 public:
  IceCream(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools, int32_t aIceCreamConeId,
           Match3PublicInterface* aMatch3);

  int32_t iceCreamConeId = 0;  // tile id of the cone
  Handle<Match3PublicInterface> match3;

  TrackClassification TrackClass() const override { return TrackClassification::IceCream; }
  void AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                 const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer) override;
  void PopulateTilesOnTrack() override;
  void MoveAllTilesOffTrack() override {}
  void Upkeep() override;
  bool StartDragging(Match3Tile* aKeyTile, TileState aTargetState) override;
  bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) override;
  void SlideTiles(Match3Tile*, float, TileState) override {}
};
