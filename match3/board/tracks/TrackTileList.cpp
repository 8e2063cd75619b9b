#include "match3/board/tracks/TrackTileList.h"

#include "match3/board/tiles/Match3Tile.h"

#include <algorithm>

namespace board_detail {
namespace {
// A member pointer formed through a derived class reaches the protected list without a cast.
struct ListAccess : Match3Track {
  static constexpr auto kList = &ListAccess::tilesOnTrack;
};
}  // namespace

int RemoveFromTrackList(Match3Track& aTrack, Match3Tile* aTile) {
  auto& lList = aTrack.*ListAccess::kList;
  for (size_t i = 0; i < lList.size(); ++i)
    if (lList[i].Get() == aTile) {
      lList.erase(lList.begin() + static_cast<long>(i));
      return static_cast<int>(i);
    }
  return -1;
}

void InsertIntoTrackList(Match3Track& aTrack, int aIndex, Match3Tile* aTile) {
  auto& lList = aTrack.*ListAccess::kList;
  const long lAt = std::clamp(static_cast<long>(aIndex), 0L, static_cast<long>(lList.size()));
  lList.emplace(lList.begin() + lAt, aTile);
}
}  // namespace board_detail
