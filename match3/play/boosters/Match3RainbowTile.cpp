/*
 * Runs the rainbow as a small state machine stepped once per frame. OnClick takes the input lock
 * and goes through Transitioning to Input; HandleInput then cancels, starts a board wipe or goes
 * to Popping for one colour. In Popping, HandlePopping sends lerpers out one by one and waits
 * until tilesReached has caught up with foundTiles before the final pop. Each way out ends in
 * Cleanup, which empties match3, so ReleaseInputLock has to run before it. ForcePopId enters
 * Popping directly and takes no lock.
 */
#include "match3/play/boosters/Match3RainbowTile.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/MultiLock.h"
#include "framework/Utilities.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/play/detail/BoosterEffects.h"
#include "match3/play/tutorial/TutorialController.h"

namespace {
void ShowPiece(const Handle<GameObject>& aPiece, bool aShow) {
  if (GameObject* lPiece = aPiece.Get()) lPiece->SetActive(aShow);
}
}  // namespace

void Match3RainbowTile::Awake() {
  for (const auto* lPiece : {&centerMask, &topMask, &bottomMask, &leftMask, &rightMask}) ShowPiece(*lPiece, false);
  // One lock id per tile, reused for each tap, so removing it cannot release a lock held under
  // another id.
  myLock = MultiLock::GetUniqueLock();
}

// The longer wipe times apply only while boardWipe is set, so the flag must be set before a pop
// reads them.
float Match3RainbowTile::PrePopTime() const { return boardWipe ? boardWipePrePopTime : Match3Tile::PrePopTime(); }
float Match3RainbowTile::PostPopTime() const { return boardWipe ? boardWipePostPopTime : Match3Tile::PostPopTime(); }

bool Match3RainbowTile::IsValidTarget(const Match3Tile* aTile) const {
  // A tile with this rainbow's own id is accepted even if RainbowCanTarget refuses it; that is
  // what makes a board wipe possible.
  return aTile && aTile->state == TileState::None && (aTile->RainbowCanTarget() || aTile->Id() == Id());
}

void Match3RainbowTile::RefreshSides(Match3Tile* aValid[4]) {
  const Vector2Int c = coords;
  // Row 0 is the top, so the upper neighbour is y - 1. The order top, bottom, left, right must
  // match lPieces below.
  Match3Tile* lTop = c.y > 0 && grid ? grid->GetTileOnGrid(c.x, c.y - 1) : nullptr;
  Match3Tile* lBottom = grid ? grid->GetTileOnGrid(c.x, c.y + 1) : nullptr;
  Match3Tile* lLeft = c.x > 0 && grid ? grid->GetTileOnGrid(c.x - 1, c.y) : nullptr;
  Match3Tile* lRight = grid ? grid->GetTileOnGrid(c.x + 1, c.y) : nullptr;
  Match3Tile* lSides[4] = {lTop, lBottom, lLeft, lRight};
  const Handle<GameObject>* lPieces[4] = {&topMask, &bottomMask, &leftMask, &rightMask};
  for (int i = 0; i < 4; ++i) {
    const bool lValid = IsValidTarget(lSides[i]);
    ShowPiece(*lPieces[i], lValid);
    aValid[i] = lValid ? lSides[i] : nullptr;
  }
}

void Match3RainbowTile::HandleHighlights() {
  Match3Tile* lValid[4];
  RefreshSides(lValid);
}

bool Match3RainbowTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // A second tap during a run is refused, so the lock is not added twice and the running choice is
  // not reset.
  if (currentState != State::Inactive) return false;
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnClick(aMatch3)) return false;
  grid = &aGrid;
  match3 = &aMatch3;
  currentState = State::Transitioning;
  aMatch3.AllowInput().AddLock(myLock);
  holdsInputLock = true;
  aMatch3.LockEliteBoosterButtons(myLock);
  ShowPiece(centerMask, true);
  // Forgets an earlier press, so a release counts only after a press seen in the Input state.
  hasClickedDown = false;
  aMatch3.DarkenBoard();
  StartRoutine(TransitionIn(kTransitionTime));
  return true;
}

void Match3RainbowTile::Update() { FrameStep(); }

void Match3RainbowTile::FrameStep() {
  switch (currentState) {
    case State::Input: HandleInput(nullptr); break;
    case State::Transitioning: HandleHighlights(); break;
    case State::Popping:
      HandleHighlights();
      HandlePopping(nullptr);
      break;
    case State::Inactive: break;
  }
}

void Match3RainbowTile::HandleInput(const TilePopped& aOnTilePopped) {
  Match3PublicInterface* lMatch3 = match3.Get();
  if (!lMatch3 || !grid) return;
  bool lReleased = false;
  Match3Tile* lTapped = nullptr;
  if (Utilities::SinglePointerDown()) {
    hasClickedDown = true;
  } else if (Utilities::SinglePointerUp()) {
    if (hasClickedDown) {
      if (Camera* lCamera = Camera::Main()) {
        const Vector3 lWorld = lCamera->ScreenToWorldPoint(Utilities::SinglePointerPosition());
        lTapped = grid->GetTileOnGrid(grid->GetCoordinatesOnGrid(lWorld));
      }
      lReleased = true;
    }
    hasClickedDown = false;
  }
  Match3Tile* lValid[4];
  RefreshSides(lValid);
  if (!lReleased) return;
  // Sides that are not valid are stored as null, so without the lTapped check a tap outside the
  // grid would match one of them.
  const bool lOnNeighbour = lTapped && std::find(std::begin(lValid), std::end(lValid), lTapped) != std::end(lValid);
  if (!lOnNeighbour) {
    currentState = State::Transitioning;
    lMatch3->UndarkenBoard();
    StartRoutine(TransitionOut(kTransitionTime));
    return;
  }
  selectedId = lTapped->Id();
  if (selectedId == Id()) {
    auto* lOther = dynamic_cast<Match3RainbowTile*>(lTapped);
    // Both flags are set before the pops start, so that PrePopTime() returns the wipe time for
    // both tiles and for the sweep below.
    boardWipe = true;
    if (lOther) lOther->boardWipe = true;
    RaiseTutorialRainbowFlag();
    currentState = State::Popping;
    lMatch3->StartPoppingTile(this, -1, nullptr, nullptr);
    lMatch3->StartPoppingTile(lTapped, -1, nullptr, nullptr);
    for (Match3Tile* lTile : {static_cast<Match3Tile*>(this), lTapped})
      if (Animator* lAnimator = lTile->MyAnimator()) lAnimator->SetTrigger("BoardWipe");
    // The corner is itself a cell, hence <= in both loops: a corner of (7, 8) gives 8 x 9 = 72
    // cells.
    const Vector2Int b = lMatch3->GameBoardBottomRightCoords();
    for (int32_t y = 0; y <= b.y; ++y)
      for (int32_t x = 0; x <= b.x; ++x)
        StartRoutine(play_detail::DestroyingSingleTile(x, y, PrePopTime(), grid, match3, true, aOnTilePopped));
    lMatch3->UndarkenBoard();
    StartRoutine(TransitionOut(kTransitionTime));
  } else {
    currentState = State::Popping;
    // Starts with a full timer, so the first target is picked on the next step without waiting.
    popTimer = popInterval;
    RaiseTutorialRainbowFlag();
    lMatch3->UndarkenBoard();
    if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger("ActivateStart");
  }
  // Reached by a colour choice and by a wipe; a cancel has returned above and costs nothing.
  lMatch3->AppendSwapCount(-1);
}

// A tutorial running in the scene hears that a rainbow was used (it fades its window early).
void Match3RainbowTile::RaiseTutorialRainbowFlag() {
  if (!tutorialCtrl.Get()) tutorialCtrl = GameObject::FindObjectOfType<TutorialController>();
  if (TutorialController* lTutorial = tutorialCtrl.Get()) lTutorial->isRainbowTileTriggered = true;
}

void Match3RainbowTile::HandlePopping(const TilePopped& aOnTilePopped) {
  // A board wipe pops everything through its sweep: the picking must not pop anything a second time.
  if (boardWipe) return;
  Match3PublicInterface* lMatch3 = match3.Get();
  if (!lMatch3 || !grid) return;
  // The frame that fills the timer still returns. With popInterval 0.1 and frames of 0.04 s, the
  // timer reads 0.04, 0.08, 0.12, and the pick comes on the fourth frame.
  if (popTimer < popInterval) {
    popTimer += Time::DeltaTime();
    return;
  }
  popTimer = 0;
  allTilesList.clear();
  // The grid is read again for each pick, so tiles of the colour that arrive during the run are
  // taken too.
  grid->GetAllTilesOnGrid(allTilesList);
  Match3Tile* lPicked = nullptr;
  for (Match3Tile* lTile : allTilesList) {
    if (lTile && lTile->GetRealId() == selectedId && lTile->state == TileState::None && lTile->RainbowCanTarget()) {
      lPicked = lTile;
      break;
    }
  }
  allTilesList.clear();
  if (lPicked) {
    // Leaving TileState::None keeps the next pick from choosing this tile again.
    lPicked->state = TileState::Destroying;
    lPicked->DecouplePrevious();
    lPicked->DecoupleNext();
    const Vector2 lCell = grid->GetCellSize();
    const Vector3 lHalf(lCell.x * 0.5f, -lCell.y * 0.5f, 0);
    const Vector3 lStart = GetTransform().Position() + lHalf;
    const Vector3 lEnd = lPicked->GetTransform().Position() + lHalf;
    // Only targets within kParkedDistance get a lerper and count in foundTiles. One 250 units away
    // pops at once, and the final pop does not wait for it.
    if (glm::length(lEnd - lStart) < kParkedDistance) {
      lMatch3->AddRainbowLerper(lStart, lEnd, this);
      foundTiles.emplace_back(lPicked);
    } else {
      lMatch3->StartPoppingTile(lPicked, -1, nullptr, aOnTilePopped);
    }
    return;
  }
  // With three targets and two landed, 2 < 3 waits for another interval. With no targets at all, 0
  // < 0 is false and the rainbow pops alone.
  if (tilesReached < static_cast<int32_t>(foundTiles.size())) return;
  // The final pop: every target, then the rainbow, with one shared neighbour record.
  Match3Grid* lGrid = grid;
  for (const auto& lHandle : foundTiles)
    if (Match3Tile* lTile = lHandle.Get()) lMatch3->StartPoppingTile(lTile, -1, &adjacentTiles, aOnTilePopped);
  lMatch3->StartPoppingTile(this, -1, &adjacentTiles, aOnTilePopped);
  // The map is keyed by tile, so a neighbour of several popped tiles is notified once, with one
  // record.
  for (auto& [lTile, lRecord] : adjacentTiles)
    if (lTile && lRecord) lTile->OnAdjacentPop(*lGrid, *lMatch3, lRecord);
  // The records go back before the map is cleared, because clearing drops only the raw pointers.
  lMatch3->ReturnAdjacentTiles(adjacentTiles);
  adjacentTiles.clear();
  ReleaseInputLock();
  // The final pop hits the track modifier in the rainbow's cell once more: the rainbow's own pop
  // above has hit it already, so a bramble there loses two.
  if (lGrid)
    if (Match3TrackModifier* lTrackModifier = lGrid->GetTrackModifierOnGrid(coords)) lTrackModifier->OnPop(*lMatch3);
  if (Animator* lAnimator = MyAnimator()) {
    lAnimator->SetTrigger("Activate");
    lAnimator->SetBool("IsVisible", false);
  }
  play_detail::PlayBoosterSound("Match3_RainbowPop", false);
  Cleanup();
}

// Marks the rainbow as Destroying and unlinks it at once, which also keeps it out of its own
// picks. The timer starts at 0, so the first target waits a full popInterval.
void Match3RainbowTile::ForcePopId(int32_t aId, Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  selectedId = aId;
  grid = &aGrid;
  match3 = &aMatch3;
  currentState = State::Popping;
  popTimer = 0;
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger("ActivateStart");
  state = TileState::Destroying;
  DecouplePrevious();
  DecoupleNext();
}

Routine Match3RainbowTile::TransitionIn(float aTimer) {
  co_await WaitForSeconds(aTimer);
  // A tap on the rainbow hidden in the meantime (the level torn down) does not come back to life.
  if (currentState == State::Transitioning && match3.Get()) currentState = State::Input;
}

// Serves both the cancel and the board wipe; a colour run cleans up in HandlePopping instead.
Routine Match3RainbowTile::TransitionOut(float aTimer) {
  co_await WaitForSeconds(aTimer);
  ReleaseInputLock();
  Cleanup();
}

void Match3RainbowTile::ReleaseInputLock() {
  if (!holdsInputLock) return;
  // Cleared before the level is looked up, so later calls do nothing, whether or not the level
  // still exists.
  holdsInputLock = false;
  if (Match3PublicInterface* lMatch3 = match3.Get()) {
    lMatch3->AllowInput().RemoveLock(myLock);
    lMatch3->UnlockEliteBoosterButtons(myLock);
  }
}

// selectedId and popTimer keep their values; each new run sets both before HandlePopping reads
// them.
void Match3RainbowTile::Cleanup() {
  for (const auto* lPiece : {&centerMask, &topMask, &bottomMask, &leftMask, &rightMask}) ShowPiece(*lPiece, false);
  grid = nullptr;
  match3 = Handle<Match3PublicInterface>();
  currentState = State::Inactive;
  hasClickedDown = false;
  allTilesList.clear();
  foundTiles.clear();
  adjacentTiles.clear();
  boardWipe = false;
  tilesReached = 0;
}

void Match3RainbowTile::OnHide() {
  Match3Tile::OnHide();
  // A rainbow that leaves the board while it holds the board's input lets go of it.
  ReleaseInputLock();
  Cleanup();
}
