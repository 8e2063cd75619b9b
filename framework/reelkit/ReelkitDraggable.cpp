/*
 * Moves, turns and scales an object with the fingers holding it and settles on release which
 * receivers it landed on. MouseDownAction records a finger, SetupAnchors measures the hold, and
 * Update applies that measure to the current finger positions until the last held finger is gone
 * and DropObject runs. Receivers enter themselves through SetReciever. Their
 * currentNumberOfObjects is shared state: pick-up and ResetPosition lower it, a receipt raises it,
 * all by overlap at the object's position at that moment.
 */
#include "framework/reelkit/ReelkitDraggable.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/reelkit/ReelkitActor.h"
#include "framework/reelkit/ReelkitSoundManager.h"

namespace Brassfern::Reelkit {

namespace {
const Touch* FindTouch(const std::vector<Touch>& aTouches, int aFinger) {
  auto lIt = std::find_if(aTouches.begin(), aTouches.end(), [&](const Touch& aTouch) { return aTouch.fingerId == aFinger; });
  return lIt == aTouches.end() ? nullptr : &*lIt;
}
}  // namespace

// Leaves the receiver lists alone, because a receiver's Start may already have filled them. Until
// myCollider is set here, Overlaps finds nothing.
void ReelkitDraggable::Start() {
  const Vector3 lPosition = GetTransform().Position();
  startingPosition = lPosition;
  myCollider = GetComponent<PolygonCollider2D>();
  depth = lPosition.z;
  anchorA = anchorB = lPosition;
  touchIds.clear();
}

Vector3 ReelkitDraggable::WorldPoint(Vector2 aScreen) const {
  Camera* lCamera = Camera::Main();
  Vector3 lWorld = lCamera ? lCamera->ScreenToWorldPoint({aScreen.x, aScreen.y, 0}) : Vector3{aScreen.x, aScreen.y, 0};
  lWorld.z = depth;
  return lWorld;
}

bool ReelkitDraggable::Overlaps(const ReceiverCollider& aReceiver) const {
  const PolygonCollider2D* lOther = aReceiver.collider.Get();
  const PolygonCollider2D* lMine = myCollider.Get();
  // A missing or destroyed collider on either side reads as no overlap.
  if (!lOther || !lMine) return false;
  // Both outlines are flat: with the draggable moved to the receiver's depth the z ranges meet, so the
  // test is the overlap of the x and y ranges, touching included.
  const Bounds lA = lMine->GetBounds();
  const Bounds lB = lOther->GetBounds();
  return lA.Min().x <= lB.Max().x && lB.Min().x <= lA.Max().x && lA.Min().y <= lB.Max().y && lB.Min().y <= lA.Max().y;
}

void ReelkitDraggable::PlayDragSound(const AudioClipPtr& aClip) const {
  if (aClip) ReelkitSoundManager::GetInstance().PlaySound(aClip, kSoundChannel, false, audioVolume);
}

// A receiver without a polygon collider goes into allRecievers alone: it gets the pick-up trigger,
// but no drop can hit it.
void ReelkitDraggable::SetReciever(ReelkitDragReceiver& aReceiver) {
  hasReceivers = true;
  allRecievers.push_back(&aReceiver);
  if (auto* lCollider = aReceiver.GetComponent<PolygonCollider2D>()) receiverColliders.push_back({lCollider, &aReceiver});
}

void ReelkitDraggable::MouseDownAction(Vector2 aPosition) {
  (void)aPosition;
  if (blockedByUI && EventSystem::IsPointerOverGameObject()) return;
  const float lNow = Time::ScaledTime();
  const std::vector<Touch>& lTouches = Input::Touches();
  // Exactly one touch is required, so a second finger joining the hold does not mirror the object.
  // Update reads flipped to keep the x scale negative when clamping.
  if (lNow - timeSinceClick <= kDoubleTapSeconds && lTouches.size() == 1) {
    flipped = !flipped;
    Vector3 lScale = GetTransform().LocalScale();
    lScale.x = -lScale.x;
    GetTransform().SetLocalScale(lScale);
  }
  pickedUp = true;
  timeSinceClick = lNow;

  if (Camera* lCamera = Camera::Main()) {
    for (const Touch& lTouch : lTouches) {
      const Ray lRay = lCamera->ScreenPointToRay({lTouch.position.x, lTouch.position.y, 0});
      RaycastHit2D lHit = Physics2D::Raycast({lRay.origin.x, lRay.origin.y}, {lRay.direction.x, lRay.direction.y});
      // One call adds at most one finger, which must hit this object and not be held yet; the
      // second finger of a pinch needs a call of its own.
      if (lHit && &lHit.collider->GetGameObject() == &GetGameObject() &&
          std::find(touchIds.begin(), touchIds.end(), lTouch.fingerId) == touchIds.end()) {
        touchIds.push_back(lTouch.fingerId);
        break;
      }
    }
  }
  SetupAnchors();
  PlayDragSound(pickupSound);
  if (Animator* lAnimator = targetAnimator.Get()) {
    lAnimator->ResetTrigger(missAnimation);
    lAnimator->SetTrigger(dragAnimation);
  }
  if (!hasReceivers) return;
  // The object has not moved yet, so the receivers under it give up the count its drop added: 1
  // becomes 0 here, and 1 again if it is dropped back.
  for (const ReceiverCollider& lReceiver : receiverColliders)
    if (Overlaps(lReceiver))
      if (ReelkitDragReceiver* lPaired = lReceiver.pairedReceiver.Get()) lPaired->currentNumberOfObjects -= 1;
  for (const auto& lReceiver : allRecievers)
    if (ReelkitDragReceiver* lLive = lReceiver.Get())
      if (Animator* lAnimator = lLive->targetAnimator.Get()) lAnimator->SetTrigger(receiverDragAnimation);
}

// One finger sets both anchors to the same point, so their midpoint is the finger and their
// distance 0, which Update takes as no turn and no scaling. A finger missing from aTouches leaves
// its anchor unchanged.
void ReelkitDraggable::ReadAnchors(const std::vector<Touch>& aTouches) {
  if (touchIds.size() >= 2) {
    if (const Touch* lA = FindTouch(aTouches, touchIds[0])) anchorA = WorldPoint(lA->position);
    if (const Touch* lB = FindTouch(aTouches, touchIds[1])) anchorB = WorldPoint(lB->position);
  } else if (!touchIds.empty()) {
    if (const Touch* lA = FindTouch(aTouches, touchIds[0])) anchorA = anchorB = WorldPoint(lA->position);
  }
  anchorA.z = anchorB.z = depth;
}

// Must run whenever the set of held fingers changes. The offset is midpoint minus position:
// fingers at x 2 and 6 with the object at x 3 give 1, and Update places the object at the midpoint
// minus 1.
void ReelkitDraggable::SetupAnchors() {
  const std::vector<Touch>& lTouches = Input::Touches();
  Transform& lTransform = GetTransform();
  ReadAnchors(lTouches);
  if (touchIds.size() >= 2) {
    transformOffset = (anchorA + anchorB) / 2.0f - lTransform.Position();
    tempUpVector = lTransform.Up();
    // Normalizing the zero vector would put NaN into the rotation.
    if (Vec::Approximately(anchorA, anchorB)) {
      angle = 0;
    } else {
      const Vector3 lD = glm::normalize(anchorA - anchorB);
      const Vector3 lUp = lTransform.Up();
      // Signed degrees between the finger line and the object's up. With up (0, 1) and the line
      // along (1, 0) this is 90; Update gets -90 for that line and adds 90, so the object starts
      // at its old angle, 0.
      angle = std::atan2(glm::dot(Vec::Back, glm::cross(lUp, lD)), glm::dot(lUp, lD)) * 57.29578f;
    }
    initialScale = lTransform.LocalScale();
    initialMagnitude = glm::length(anchorA - anchorB);
  } else if (touchIds.size() == 1) {
    transformOffset = anchorA - lTransform.Position();
  }
}

void ReelkitDraggable::Update() {
  InteractableUpdate();
  const std::vector<Touch>& lTouches = Input::Touches();
  const size_t lBefore = touchIds.size();
  std::erase_if(touchIds, [&](int aFinger) { return FindTouch(lTouches, aFinger) == nullptr; });
  // When one of two fingers lifts, the midpoint jumps to the finger left; measuring again keeps
  // the object from jumping with it.
  if (touchIds.size() != lBefore) {
    if (touchIds.empty())
      DropObject();
    else
      SetupAnchors();
  }
  if (!pickedUp) return;
  // Held without a finger (the pick-up's ray found none): let go once the screen is clear.
  if (touchIds.empty()) {
    if (lTouches.empty()) DropObject();
    return;
  }
  if (!lTouches.empty()) currentHeldPosition = lTouches.front().position;

  Transform& lTransform = GetTransform();
  ReadAnchors(lTouches);
  lTransform.SetPosition((anchorA + anchorB) / 2.0f - transformOffset);

  const float lDistance = glm::length(anchorA - anchorB);
  if (lDistance <= 0) return;  // one finger: the orientation stays

  // Turning: the up direction goes to the fingers' line at once (4 radians exceed a half turn), then
  // keeps the angle it had to that line when the hold began.
  const Vector3 lE0 = lTransform.EulerAngles();
  tempUpVector = glm::normalize(anchorA - anchorB);
  Vector3 lEuler{lE0.x, lE0.y, std::atan2(-tempUpVector.x, tempUpVector.y) * Mathf::Rad2Deg};
  if (anchorA.x == anchorB.x && anchorA.y < anchorB.y) lEuler.y = 0;
  lEuler.z += angle;
  lTransform.SetEulerAngles(lEuler);
  // The offset turns with the object, so the object swings round the fingers' midpoint. The
  // position was set above, so this takes effect in the next frame.
  transformOffset = Quat::Euler(lTransform.EulerAngles() - lE0) * transformOffset;

  // Pinch scale. A pinch that began with both fingers on one point has no ratio to scale by.
  if (initialMagnitude <= 0) return;
  const Vector3 lS0 = lTransform.LocalScale();
  // Works from the scale at the start of the hold, so frames do not compound: fingers first 2
  // apart and now 3 apart give 1.5 times initialScale.
  Vector3 lScale = initialScale * (lDistance / initialMagnitude);
  lScale.x = flipped ? Mathf::Clamp(lScale.x, -scaleMax, -scaleMin) : Mathf::Clamp(lScale.x, scaleMin, scaleMax);
  lScale.y = Mathf::Clamp(lScale.y, scaleMin, scaleMax);
  lScale.z = lS0.z;
  lTransform.SetLocalScale(lScale);
  const Vector3 lMid = (anchorA + anchorB) / 2.0f;
  const Vector3 lPosition = lTransform.Position();
  if (glm::length(lPosition - lMid) < kMidpointSlack || lScale.x >= scaleMax || lScale.y >= scaleMax ||
      glm::length(lS0) == glm::length(lScale))
    return;
  // Growth lengthens the offset and pushes the object away from the midpoint, shrinking pulls it
  // in: scale lengths of 2 and then 2.5 move it 0.5 outward. The slack test above also keeps a
  // zero vector from being normalized.
  transformOffset += glm::normalize(lPosition - lMid) * (glm::length(lS0) - glm::length(lScale));
}

void ReelkitDraggable::MouseExitAction(Vector2 aPosition, bool aInteractChange) {
  (void)aPosition;
  if (aInteractChange && pickedUp) DropObject();
}

// The overlap test must come before the snap back, which could carry the object off its receiver.
// pickedUp is cleared first, so scripts started by a receipt already see the object as released.
void ReelkitDraggable::DropObject() {
  pickedUp = false;
  const bool lHit = TestCollision();
  Animator* lAnimator = targetAnimator.Get();
  if (lHit) {
    if (lAnimator) lAnimator->SetTrigger(hitAnimation);
    PlayDragSound(hitSound);
    return;
  }
  if (snapBackOnMiss) GetTransform().SetPosition(startingPosition);
  if (lAnimator) lAnimator->SetTrigger(missAnimation);
  PlayDragSound(missSound);
}

// Does not stop at the first hit: a drop over two of three live receivers gives two receipts, one
// miss trigger and true.
bool ReelkitDraggable::TestCollision() {
  if (!hasReceivers) return false;
  bool lHit = false;
  // Copy: a receipt may send a trigger into scripts that change receivers.
  const std::vector<ReceiverCollider> lColliders = receiverColliders;
  for (const ReceiverCollider& lReceiver : lColliders) {
    ReelkitDragReceiver* lPaired = lReceiver.pairedReceiver.Get();
    if (!lPaired) continue;
    if (Overlaps(lReceiver)) {
      lPaired->ReceiveObject(*this);
      lHit = true;
    } else if (Animator* lAnimator = lPaired->targetAnimator.Get()) {
      lAnimator->SetTrigger(receiverMissAnimation);
    }
  }
  return lHit;
}

// Counts are lowered before the move, while the overlap still shows which receivers the object
// lies on.
void ReelkitDraggable::ResetPosition() {
  for (const ReceiverCollider& lReceiver : receiverColliders)
    if (Overlaps(lReceiver))
      if (ReelkitDragReceiver* lPaired = lReceiver.pairedReceiver.Get()) lPaired->currentNumberOfObjects -= 1;
  GetTransform().SetPosition(startingPosition);
}

void ReelkitDraggable::SetRendererAlpha(float aAlpha) {
  if (SpriteRenderer* lRenderer = targetRenderer.Get()) {
    Color lColor = lRenderer->GetColor();
    lColor.w = aAlpha;
    lRenderer->SetColor(lColor);
  }
}

void ReelkitDragReceiver::Start() {
  for (const auto& lDraggable : allDraggableObjects)
    if (ReelkitDraggable* lLive = lDraggable.Get()) lLive->SetReciever(*this);
  actor = &ReelkitActor::TakeOrAdd(GetGameObject());
}

// With numberNeeded 2, the first receipt ends at the count check after its animation; the second
// goes on to send the trigger.
void ReelkitDragReceiver::ReceiveObject(ReelkitDraggable& aDraggable) {
  currentNumberOfObjects += 1;
  if (turnOffWhenFound)
    if (auto* lBox = aDraggable.GetComponent<BoxCollider2D>()) lBox->SetEnabled(false);
  if (Animator* lAnimator = targetAnimator.Get()) lAnimator->SetTrigger(itemPlacedAnimation);
  if (currentNumberOfObjects < numberNeeded) return;
  if (turnOffRemaining)
    for (const auto& lDraggable : allDraggableObjects)
      if (ReelkitDraggable* lLive = lDraggable.Get())
        if (auto* lBox = lLive->GetComponent<BoxCollider2D>()) lBox->SetEnabled(false);
  // Covers a receipt before Start has run, or after the actor was destroyed.
  if (!actor) actor = &ReelkitActor::TakeOrAdd(GetGameObject());
  actor->TriggerString(reelkitTrigger);
}

void ReelkitDragReceiver::ResetAllDraggables() {
  for (const auto& lDraggable : allDraggableObjects)
    if (ReelkitDraggable* lLive = lDraggable.Get()) lLive->ResetPosition();
}

}  // namespace Brassfern::Reelkit
