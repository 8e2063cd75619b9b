/*
 * Pops a blast booster by starting a delayed lerper and a diamond-shaped sweep, both given the
 * same PrePopTime(). blastRadius sets the reach of the sweep as well as the sound.
 */
#include "match3/play/boosters/Match3ExplodingTile.h"

#include "match3/board/Match3PublicInterface.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/play/detail/BoosterEffects.h"

// Radius 1 gives the jackhammer, 2 and 3 the balloon, 4 and above the barrel.
const char* Match3ExplodingTile::SoundKey(int32_t aRadius) {
  if (aRadius < 2) return "Booster_Jackhammer";
  if (aRadius < 4) return "Booster_Balloon";
  return "Booster_Barrel";
}

bool Match3ExplodingTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // A modifier that takes over the pop ends it here, before any effect has started.
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnPop(aMatch3)) return false;
  play_detail::PlayBoosterSound(SoundKey(blastRadius), true);
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger("Activate");
  StartRoutine(play_detail::BoosterLerper(Handle<Match3Tile>(this), &aGrid, Handle<Match3PublicInterface>(&aMatch3),
                                          PrePopTime(), explosionPoints));
  // Away from the edges, radius 2 spans 13 cells, the booster's own included: 1 + 4 + 8.
  play_detail::StartDiamondSweep(*this, aGrid, aMatch3, blastRadius, PrePopTime());
  play_detail::PlayPopSoundKey(*this);
  play_detail::HitTrackModifier(*this, aGrid, aMatch3);
  aMatch3.AddVomitPoints();
  aMatch3.StopNoMatchDetection();
  return true;
}

bool Match3ExplodingTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  return play_detail::TapBooster(*this, aGrid, aMatch3);
}
