/*
 * Stores the facade and grid that the derived boosters work with.
 */
#include "match3/play/eliteboosters/Match3EliteBooster.h"

#include "match3/board/Match3PublicInterface.h"

void Match3EliteBooster::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) {
  match3 = aMatch3;
  grid = aGrid;
}
