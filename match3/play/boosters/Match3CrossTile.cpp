/*
 * Pops the fireworks by starting a delayed lerper and a cross-shaped sweep, both given the same
 * PrePopTime(). With popIntervalTime at 0.05, a cell four steps away gets 0.2 s of extra delay.
 */
#include "match3/play/boosters/Match3CrossTile.h"

#include "match3/board/Match3PublicInterface.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/play/detail/BoosterEffects.h"

bool Match3CrossTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // The modifier is asked first: if it takes over the pop, no sound, sweep or points may follow.
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnPop(aMatch3)) return false;
  play_detail::PlayBoosterSound("Booster_Fireworks", false);
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger("Activate");
  StartRoutine(play_detail::BoosterLerper(Handle<Match3Tile>(this), &aGrid, Handle<Match3PublicInterface>(&aMatch3),
                                          PrePopTime(), explosionPoints));
  play_detail::StartCrossSweep(*this, aGrid, aMatch3, PrePopTime(), popIntervalTime);
  play_detail::HitTrackModifier(*this, aGrid, aMatch3);
  aMatch3.AddVomitPoints();
  aMatch3.StopNoMatchDetection();
  return true;
}

bool Match3CrossTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  return play_detail::TapBooster(*this, aGrid, aMatch3);
}
