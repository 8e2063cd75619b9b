#pragma once
// A queue line of waiting guests: a falling track whose refill also sends in special guests; the guest
// nearest the exit pops when it reaches the last cell. With no guest left and the line full, a new one
// is queued. Its tiles accept a press but never slide.
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/tracks/Match3Track.h"

class QueueLine : public Match3Track {
 public:
  QueueLine(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools, int32_t aSpecialGuestId,
            Match3PublicInterface* aMatch3);

  int32_t specialGuestId = 0;                   // tile id of the special guest
  std::vector<Handle<Match3Tile>> specialGuests;  // in leaving order: on the line from the far end, then waiting
  Handle<Match3PublicInterface> match3;

  TrackClassification TrackClass() const override { return TrackClassification::Queue; }
  void PopulateTilesOnTrack() override;
  void Upkeep() override;
  bool StartDragging(Match3Tile* aKeyTile, TileState aTargetState) override;
  bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) override;
  void SlideTiles(Match3Tile*, float, TileState) override {}
  void UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) override;
  std::vector<Match3Tile*> SpecialGuests() const;
};
