#include "park/OverworldCharacter.h"

#include "app/menus/MaterialOpacity.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "story/StoryNeighbours.h"

void OverworldCharacter::WarpToCoord(const Vector3Int& aCell, bool aImmediate, Relocated aOnRelocated) {
  (void)aImmediate;
  if (ParkMapView* lMap = StoryNeighbours::CurrentMap()) {
    if (Animator* lAnimator = animator.Get(); lAnimator && !idleTrigger.empty()) lAnimator->SetTrigger(idleTrigger);
    GetTransform().SetPosition(lMap->CellToWorld(aCell));
  } else {
    Log::ErrorF("{} cannot warp to ({}, {}) without a current park map", GetGameObject().GetName(), aCell.x, aCell.y);
  }
  if (aOnRelocated) aOnRelocated(*this);
}

void OverworldCharacter::ForceFadeIn(bool aImmediate) {
  if (MaterialOpacity* lOpacity = Opacity()) lOpacity->SetOpacity(1, !aImmediate);
}

MaterialOpacity* OverworldCharacter::Opacity() const { return GetComponent<MaterialOpacity>(); }
