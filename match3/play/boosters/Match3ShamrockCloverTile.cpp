/*
 * Settles one of two forms whenever the tile is shown and lets that choice steer what follows: the
 * animator's look, the pop times and the shape of the blast. OnPop and both time getters read the
 * form that OnShow stored, so they agree until the next show. A pop only starts timed routines on
 * the tile and returns at once; the cells around it are cleared later by the shared booster
 * effects.
 */
#include "match3/play/boosters/Match3ShamrockCloverTile.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/play/detail/BoosterEffects.h"

float Match3ShamrockCloverTile::PrePopTime() const { return isClover ? kCloverPrePopTime : Match3Tile::PrePopTime(); }
float Match3ShamrockCloverTile::PostPopTime() const {
  return isClover ? kCloverPostPopTime : Match3Tile::PostPopTime();
}

void Match3ShamrockCloverTile::OnShow() {
  if (isForceCloverControlEnabled) {
    Log::Info(std::string("CLOVER OVERRIDE DETECTED ") + (isForcingClover ? "True" : "False"));
    isClover = isForcingClover;
  } else {
    Log::Info("NORMAL CLOVER DETECTED");
    const float r = Random::Range(0.0f, 1.0f);
    Log::Info(fmt::format("lRandomValue = {}", r));
    // The comparison includes the limit: with a chance of 0.5 a roll of 0.5 gives the clover and
    // 0.51 the shamrock.
    isClover = r <= cloverChance;
    if (isClover) Log::Info("This shamrock is ACTUALLY A CLOVER :o");
  }
  if (Animator* lAnimator = MyAnimator()) {
    lAnimator->SetTrigger("OnSpawn");
    lAnimator->SetBool(animBoolName, isClover);
  }
  Match3Tile::OnShow();
}

bool Match3ShamrockCloverTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // A modifier that takes the pop ends it here, before any sound, sweep or meter points.
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnPop(aMatch3)) return false;
  play_detail::PlayBoosterSound("Clover", !isClover);
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger("Activate");
  StartRoutine(play_detail::BoosterLerper(Handle<Match3Tile>(this), &aGrid, Handle<Match3PublicInterface>(&aMatch3),
                                          PrePopTime(), explosionPoints));
  if (isClover) {
    // With the default times the direct neighbours go at 0.3 + 0.05 = 0.35 s and the cells at
    // distance 2 at 0.40 s.
    play_detail::StartCrossSweep(*this, aGrid, aMatch3, PrePopTime(), popIntervalTime);
  } else {
    play_detail::StartDiamondSweep(*this, aGrid, aMatch3, blastRadius, PrePopTime());
    play_detail::PlayPopSoundKey(*this);
  }
  play_detail::HitTrackModifier(*this, aGrid, aMatch3);
  aMatch3.AddVomitPoints();
  aMatch3.StopNoMatchDetection();
  return true;
}

bool Match3ShamrockCloverTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  return play_detail::TapBooster(*this, aGrid, aMatch3);
}
