/*
 * Sends a bird along one row, exploding tiles as it passes them. OnPlacement puts it left of the
 * screen and starts the chain WaitingToStart, Flying, WaitingToDestroy, which Update advances;
 * currentTime serves both waits. In each flying frame Fly claims the tiles ahead, moves the bird,
 * then explodes the cells it has passed. The lock taken in Initialize is held until Cleanup, which
 * Update calls just before destroying the object.
 */
#include "match3/play/eliteboosters/ScreechinEagle.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/MultiLock.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"

using Brassfern::Utilities::AudioManager;

namespace {
constexpr std::string_view kSfxChannel = "SFX";
}  // namespace

void ScreechinEagle::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) {
  Match3EliteBooster::Initialize(aMatch3, aGrid);
  myLock = MultiLock::GetUniqueLock();
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->AllowShuffle().AddLock(myLock);
}

void ScreechinEagle::Cleanup() {
  Match3EliteBooster::Cleanup();
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->AllowShuffle().RemoveLock(myLock);
}

float ScreechinEagle::HalfWidth() const {
  const SpriteRenderer* lBounds = mainBounds.Get();
  return lBounds ? lBounds->GetBounds().extents.x : 0.5f;
}

void ScreechinEagle::OnPlacement(Vector2Int aGridClickCoordinates) {
  // Only the tapped row matters: the sweep starts at column 0 whichever column was tapped.
  currentCoords = Vector2Int(0, aGridClickCoordinates.y);
  const Vector3 lCell = grid ? grid->GetWorldPosition(aGridClickCoordinates) : Vector3(0, 0, 0);
  // Without a main camera the flight spans 10 units to each side of the tapped cell.
  float lLeft = lCell.x - 10, lRight = lCell.x + 10;
  if (Camera* lCamera = Camera::Main()) {
    lLeft = lCamera->ScreenToWorldPoint(Vector3(0, 0, 0)).x;
    lRight = lCamera->ScreenToWorldPoint(Vector3(static_cast<float>(Screen::Width()), 0, 0)).x;
  }
  GetTransform().SetPosition(Vector3(lLeft - HalfWidth(), lCell.y, lCell.z));
  // With screen edges at -5 and 5 and a half width of 1, the bird starts at -6 and ends at 8, when
  // its tail is 2 units past the right edge.
  endPos = lRight + 3 * HalfWidth();
  if (Animator* lAnimator = animator.Get()) lAnimator->SetTrigger("Activate");
  currentTime = kWaitSeconds;
  currentState = State::WaitingToStart;
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 0;
    AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(kScreechSound, lVolume);
    lAudio->PlaySound(lClip, kSfxChannel, "", lVolume, kScreechDelaySamples);
  }
}

void ScreechinEagle::Update() {
  switch (currentState) {
    case State::NotPlaced: break;
    case State::WaitingToStart:
      currentTime -= Time::DeltaTime();
      if (currentTime <= 0) currentState = State::Flying;
      break;
    case State::Flying: Fly(); break;
    case State::WaitingToDestroy:
      currentTime -= Time::DeltaTime();
      if (currentTime <= 0) {
        Cleanup();
        currentState = State::NotPlaced;
        GameObject::Destroy(&GetGameObject());
      }
      break;
  }
}

void ScreechinEagle::Fly() {
  Match3PublicInterface* lMatch3 = match3.Get();
  // Without facade or grid the flight is skipped, but the final wait still leads to Cleanup and
  // the object's destruction.
  if (!lMatch3 || !grid) {
    currentState = State::WaitingToDestroy;
    currentTime = kWaitSeconds;
    return;
  }
  // Tiles that slide into the row ahead of the bird are claimed too.
  const int lLast = lMatch3->GameBoardBottomRightCoords().x;
  // Repeated each frame from the first column not yet passed. Only resting, explodable tiles are
  // claimed; the Destroying state set here is what the loop below looks for.
  for (int x = currentCoords.x; x <= lLast; ++x) {
    Match3Tile* lTile = grid->GetTileOnGrid(x, currentCoords.y);
    if (!lTile || lTile->state != TileState::None || !lTile->IsExplodable()) continue;
    lTile->state = TileState::Destroying;
    lTile->DecouplePrevious();
    lTile->DecoupleNext();
  }
  Transform& lTransform = GetTransform();
  Vector3 lPosition = lTransform.Position();
  lPosition.x += speed * Time::DeltaTime();
  lTransform.SetPosition(lPosition);
  // A long frame can pass several columns: with cells at whole units, a move from 2.4 to 4.1
  // handles columns 3 and 4 and leaves currentCoords.x at 5. The column check comes first, so no
  // position is asked for beyond the last column.
  while (currentCoords.x <= lLast && lPosition.x > grid->GetWorldPosition(currentCoords).x) {
    Match3Tile* lTile = grid->GetTileOnGrid(currentCoords);
    if (lTile && lTile->state == TileState::Destroying) lTile->OnExplode(*grid, *lMatch3);
    ++currentCoords.x;
  }
  // The bird flies on after the last column until it has left the screen.
  if (lPosition.x >= endPos) {
    currentTime = kWaitSeconds;
    currentState = State::WaitingToDestroy;
  }
}
