/*
 * Lets an obstacle take its cell only while coords still holds the unbound marker (-1, -1).
 */
#include "match3/board/modifiers/Match3TrackModifier.h"

bool Match3TrackModifier::Initialize(const Vector2Int& aCoords) {
  if (coords != Vector2Int(-1, -1)) return false;
  coords = aCoords;
  return true;
}

void Match3TrackModifier::OnPop(Match3PublicInterface& aMatch3) { (void)aMatch3; }
