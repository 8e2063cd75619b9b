/*
 * Plays scripted cursor demonstrations over the board and answers pointer queries from them while
 * active, or from the real pointer otherwise. EnableVirtualInput picks a demonstration; LateUpdate
 * then advances its clock, moves the cursor cell and raises press and release flags, and the next
 * Update places the sprite. AttemptDisableVirtualInput only asks for an end: the current loop runs
 * out, a short leaving phase follows, and ReportFinishedAnimation hands input back to the player.
 */
#include "match3/board/VirtualInputController.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"

namespace {
const Vector3 kParked{0, 100, 0};
const Color kOpaque{1, 1, 1, 1};
const Color kTransparent{1, 1, 1, 0};

bool SameColor(const Color& a, const Color& b) { return a == b; }
}  // namespace

// Overwrites the scene's gridOffset and clearColor and switches the cursor off, so a demonstration
// enabled before Start runs is cancelled.
void VirtualInputController::Start() {
  animatorEnabled = false;
  resetAnimator();
  SetCursorColor(kTransparent);
  isVirtualInputActive = false;
  gridOffset = Vector3(0.6f, -0.6f, 0);
  clearColor = Color{1, 1, 1, 0.5f};
}

void VirtualInputController::resetAnimator() {
  // Needed after AttemptDisableVirtualInput, which leaves the speed at 3; EnableVirtualInput does
  // not set it.
  speed = 1;
  shouldExit = false;
  playing = -1;
  clock = 0;
  leaveClock = -1;
  SetCursorColor(kTransparent);
  if (GameObject* lAnchor = cursorAnchor.Get()) lAnchor->GetTransform().SetPosition(kParked);
}

void VirtualInputController::SetCursorColor(const Color& aColor) {
  SpriteRenderer* lSprite = cursorSprRend.Get();
  if (!lSprite) return;
  if (!SameColor(lSprite->GetColor(), aColor)) lSprite->SetColor(aColor);
  // The terminal draws every enabled sprite whatever its alpha: a fully transparent cursor is off.
  if (lSprite->IsEnabled() != (aColor.w > 0)) lSprite->SetEnabled(aColor.w > 0);
}

void VirtualInputController::Update() {
  if (!gameboard.Get()) gameboard = GameObject::FindObjectOfType<Match3GameBoard>();
  // Retried each frame until the board has a grid, and placed before the active check so the
  // measurements can be ready when a demonstration starts.
  if (Match3GameBoard* lBoard = gameboard.Get(); lBoard && !gridTaken && lBoard->GetGrid()) {
    gridTaken = true;
    const Match3Grid& lGrid = *lBoard->GetGrid();
    gridOriginPos = lGrid.GetWorldPosition(0, 0);
    // One horizontal cell step scales both axes, so cells are taken to be square.
    gridScaleFactor = lGrid.GetWorldPosition(1, 0).x - lGrid.GetWorldPosition(0, 0).x;
  }
  if (!isVirtualInputActive) return;
  if (GameObject* lAnchor = cursorAnchor.Get()) {
    Vector3 lWorld = GridToWorldPointFloat(animatedCursorGridPosition.x, animatedCursorGridPosition.y);
    lWorld.z = 0;
    lAnchor->GetTransform().SetPosition(lWorld);
  }
  SetCursorColor(animatedIsButton ? kOpaque : clearColor);
}

void VirtualInputController::AdvanceAnimation() {
  if (!animatorEnabled) return;
  const float lStep = Time::DeltaTime() * speed;
  // The leaving phase uses the scaled step too: at speed 3 its 0.5 seconds pass in about 0.17.
  if (leaveClock >= 0) {
    leaveClock += lStep;
    if (leaveClock >= kLeaveSeconds) ReportFinishedAnimation();
    return;
  }
  if (playing < 0 || playing >= static_cast<int>(demonstrations.size())) return;
  const Demonstration& lDemo = demonstrations[static_cast<size_t>(playing)];
  if (lDemo.keys.empty()) return;
  const float lFrom = clock;
  float lTo = clock + lStep;
  // Events whose time falls in (from, to]; the loop's first key fires when the loop (re)starts.
  auto lFire = [this](KeyEvent aEvent) {
    if (aEvent == KeyEvent::ButtonDown) AnimationSetButtonDown();
    if (aEvent == KeyEvent::ButtonUp) AnimationSetButtonUp();
  };
  for (const CursorKey& lKey : lDemo.keys)
    if ((lKey.time > lFrom && lKey.time <= lTo) || (lFrom == 0 && lKey.time == 0)) lFire(lKey.event);
  if (lTo >= lDemo.loopLength) {
    if (shouldExit) {
      // If the loop ends with the button held, the board would otherwise get no release for that
      // drag.
      if (animatedIsButton) AnimationSetButtonUp();
      leaveClock = 0;
      return;
    }
    // Time past the loop's end is dropped: in a 2 second loop, a step from 1.99 to 2.02 restarts
    // at 0, not 0.02.
    lTo = 0;
  }
  clock = lTo;
  // The position between the keys around the clock.
  Vector2 lCell = lDemo.keys.front().cell;
  // Keys at 0.5 s with x 1 and at 1 s with x 3 give x 2 at clock 0.75. Before the first key its
  // cell holds, and after the last key the last cell does.
  for (size_t k = 0; k + 1 < lDemo.keys.size(); ++k) {
    const CursorKey& a = lDemo.keys[k];
    const CursorKey& b = lDemo.keys[k + 1];
    if (clock >= a.time && clock <= b.time) {
      // Two keys at the same time would divide by zero; 1 takes the later one.
      const float t = b.time > a.time ? (clock - a.time) / (b.time - a.time) : 1;
      lCell = Vector2(a.cell.x + (b.cell.x - a.cell.x) * t, a.cell.y + (b.cell.y - a.cell.y) * t);
      break;
    }
    if (clock > b.time) lCell = b.cell;
  }
  animatedCursorGridPosition = Vector3(lCell.x, lCell.y, 0);
}

void VirtualInputController::LateUpdate() {
  // Must come before the check below: an event fired here moves nextFrameToCheck on, so its flag
  // survives this step. A press fired in frame 10 is readable in frame 11 and cleared by that
  // frame's late step.
  AdvanceAnimation();
  if (Time::FrameCount() == nextFrameToCheck) {
    animatedIsButtonDown = false;
    animatedIsButtonUp = false;
  } else if (animatedIsButtonDown) {
    animatedIsButton = true;
  }
  // Tested last, so a release wins over a press that is still flagged.
  if (animatedIsButtonUp) animatedIsButton = false;
}

void VirtualInputController::AnimationSetButtonDown() {
  animatedIsButton = true;
  animatedIsButtonDown = true;
  nextFrameToCheck = Time::FrameCount() + 1;
}

void VirtualInputController::AnimationSetButtonUp() {
  animatedIsButtonUp = true;
  nextFrameToCheck = Time::FrameCount() + 1;
}

void VirtualInputController::ReportFinishedAnimation() {
  isVirtualInputActive = false;
  animatorEnabled = false;
  resetAnimator();
  Log::Info("Animation completed");
}

// Ignored while active, the leaving phase included, so a running demonstration cannot be swapped
// for another.
void VirtualInputController::EnableVirtualInput(int aAnimationSelect) {
  if (isVirtualInputActive) return;
  isVirtualInputActive = true;
  animatorEnabled = true;
  SetCursorColor(kOpaque);
  shouldExit = false;
  clock = 0;
  leaveClock = -1;
  playing = aAnimationSelect >= 0 && aAnimationSelect <= 2 ? aAnimationSelect : -1;
  // Places the cursor on the first key at once, because pointer queries may come before the first
  // late step.
  if (playing >= 0 && playing < static_cast<int>(demonstrations.size()) && !demonstrations[static_cast<size_t>(playing)].keys.empty())
    animatedCursorGridPosition = Vector3(demonstrations[static_cast<size_t>(playing)].keys.front().cell.x,
                                         demonstrations[static_cast<size_t>(playing)].keys.front().cell.y, 0);
}

void VirtualInputController::AttemptDisableVirtualInput() {
  if (!isVirtualInputActive) return;
  // With 1.5 seconds of the loop left, speed 3 ends it in 0.5.
  speed = 3;
  shouldExit = true;
}

bool VirtualInputController::GetVirtualButton() const {
  return isVirtualInputActive ? animatedIsButton : Utilities::SinglePointer();
}

bool VirtualInputController::GetVirtualButtonDown() const {
  return isVirtualInputActive ? animatedIsButtonDown : Utilities::SinglePointerDown();
}

bool VirtualInputController::GetVirtualButtonUp() const {
  return isVirtualInputActive ? animatedIsButtonUp : Utilities::SinglePointerUp();
}

Vector2 VirtualInputController::GetVirtualMousePosition() const {
  if (!isVirtualInputActive) {
    const Vector3 lTouch = Utilities::SinglePointerPosition();
    return Vector2(lTouch.x, lTouch.y);
  }
  Camera* lCamera = Camera::Main();
  if (!lCamera) return Vector2(0, 0);
  // Computed from the animated cell, not read from the anchor, so it works without an anchor
  // object.
  Vector3 lWorld = GridToWorldPointFloat(animatedCursorGridPosition.x, animatedCursorGridPosition.y);
  lWorld.z = 0;
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lWorld);
  return Vector2(lScreen.x, lScreen.y);
}

// Rows grow downwards, hence the minus. With origin (0, 0), scale 1.2 and offset (0.6, -0.6), cell
// (2, 1) gives (3, -1.8); the offset is not scaled.
Vector3 VirtualInputController::GridToWorldPointFloat(float aX, float aY) const {
  return gridOriginPos + Vector3(aX, -aY, 0) * gridScaleFactor + gridOffset;
}
