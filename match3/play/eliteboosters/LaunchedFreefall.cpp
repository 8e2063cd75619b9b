/*
 * Takes one tile off the board and pops it after a countdown. OnPlacement claims the tile and sets
 * placed; from then on Update counts down, pops the tile and destroys the booster object.
 */
#include "match3/play/eliteboosters/LaunchedFreefall.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"

using Brassfern::Utilities::AudioManager;

namespace {
constexpr std::string_view kSfxChannel = "SFX";
}  // namespace

void LaunchedFreefall::OnPlacement(Vector2Int aGridClickCoordinates) {
  if (!grid) return;
  GetTransform().SetPosition(grid->GetWorldPosition(aGridClickCoordinates));
  if (Animator* lAnimator = animator.Get()) lAnimator->SetTrigger("Activate");
  Match3Tile* lTile = grid->GetTileOnGrid(aGridClickCoordinates);
  launchingTile = lTile;
  // On an empty cell the ride still runs to its end, but nothing is popped.
  if (lTile) {
    lTile->state = TileState::Destroying;
    lTile->DecouplePrevious();
    lTile->DecoupleNext();
    // Keeps the tile's world position, so it doesn't jump when it changes parent; without an
    // anchor it hangs from the booster itself.
    lTile->GetTransform().SetParent(tileAnchor.Get() ? tileAnchor.Get() : &GetTransform(), true);
  }
  placed = true;
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 0;
    AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(kLaunchSound, lVolume);
    lAudio->PlaySound(lClip, kSfxChannel, "", lVolume);
  }
}

void LaunchedFreefall::Update() {
  if (!placed) return;
  // With 1.2 seconds and frames of 0.5, the value goes 0.7, 0.2, -0.3, and the third frame pops
  // the tile.
  timeTillDestroy -= Time::DeltaTime();
  if (timeTillDestroy > 0) return;
  placed = false;
  if (Match3Tile* lTile = launchingTile.Get()) {
    // The tile must leave the booster's hierarchy before the booster object is destroyed below.
    lTile->GetTransform().SetParent(nullptr, true);
    if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->InstantlyPopTile(lTile);
  }
  launchingTile.Reset();
  GameObject::Destroy(&GetGameObject());
}
