/*
 * Turns the current list of touches into down, enter, exit and up calls on the interactables under
 * the fingers. Each Update first closes the records of fingers that are gone, then casts a ray for
 * each live touch and compares the hit with what the record remembers. Those records, in
 * allTouchData, carry the state from frame to frame, while the handle in Kept settles which
 * handler stays.
 */
#include "framework/reelkit/ReelkitTouchHandler.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"

namespace Brassfern::Reelkit {

Handle<ReelkitTouchHandler>& ReelkitTouchHandler::Kept() {
  static Handle<ReelkitTouchHandler> sKept;
  return sKept;
}

void ReelkitTouchHandler::Start() {
  // The first live handler wins; counting handlers would let two that start together both go.
  if (Kept() && Kept().Get() != this) {
    GameObject::Destroy(&GetGameObject());
    return;
  }
  Kept() = this;
  allTouchData.clear();
  GameObject::DontDestroyOnLoad(GetGameObject());
}

GameObject* ReelkitTouchHandler::HitObject(Vector2 aScreenPoint) {
  Camera* lCamera = Camera::Main();
  if (!lCamera) return nullptr;
  const Ray lRay = lCamera->ScreenPointToRay({aScreenPoint.x, aScreenPoint.y, 0});
  if (lCamera->orthographic) {
    // The ray is flattened to x and y. For a camera looking straight along z the direction becomes
    // (0, 0), so the origin alone decides the hit.
    RaycastHit2D lHit = Physics2D::Raycast({lRay.origin.x, lRay.origin.y}, {lRay.direction.x, lRay.direction.y});
    return lHit ? &lHit.collider->GetGameObject() : nullptr;
  }
  RaycastHit lHit;
  return Physics::Raycast(lRay, lHit) ? &lHit.collider->GetGameObject() : nullptr;
}

void ReelkitTouchHandler::Update() {
  // While interaction is off the records stay as they are, so a finger lifted meanwhile and still
  // absent gets its up call in the next Update that passes this check.
  if (!ReelkitInteractable::canInteract()) return;
  const std::vector<Touch> lTouches = Input::Touches();

  // Lifted fingers.
  for (auto lIt = allTouchData.begin(); lIt != allTouchData.end();) {
    auto lTouch = std::find_if(lTouches.begin(), lTouches.end(),
                               [&](const Touch& aTouch) { return aTouch.fingerId == lIt->fingerID; });
    if (lTouch != lTouches.end()) {
      // A finger missing from the list has no position to read, so the latest one is kept for its
      // up call.
      lIt->tempPosition = lTouch->position;
      ++lIt;
      continue;
    }
    const Vector2 lLast = lIt->tempPosition;
    Handle<ReelkitInteractable> lWasOn = lIt->currentInteractable;
    lIt = allTouchData.erase(lIt);
    if (ReelkitInteractable* lInteractable = lWasOn.Get()) lInteractable->MouseUpAction(lLast);
  }

  for (const Touch& lTouch : lTouches) {
    auto lIt = std::find_if(allTouchData.begin(), allTouchData.end(),
                            [&](const TouchData& aData) { return aData.fingerID == lTouch.fingerId; });
    if (lIt == allTouchData.end()) {
      allTouchData.push_back({lTouch.fingerId, {}, true, lTouch.position});
      lIt = allTouchData.end() - 1;
    }
    const size_t lIndex = static_cast<size_t>(lIt - allTouchData.begin());
    GameObject* lObject = HitObject(lTouch.position);
    const bool lHit = lObject != nullptr;
    ReelkitInteractable* lFound = lObject ? lObject->GetComponent<ReelkitInteractable>() : nullptr;
    TouchData& lData = allTouchData[lIndex];
    ReelkitInteractable* lCurrent = lData.currentInteractable.Get();
    if (lHit) {
      // Landing on a collider without an interactable stores null here, so sliding from it onto an
      // interactable later sends enter, not down.
      if (lData.firstTouch) {
        lData.currentInteractable = lFound;
        if (lFound) lFound->MouseDownAction(lTouch.position);
      } else if (!lCurrent) {
        if (lFound) {
          lData.currentInteractable = lFound;
          lFound->MouseEnterAction(lTouch.position);
        }
      } else if (lFound != lCurrent) {
        // Sliding from one interactable to another sends exit, then enter, in the same frame; onto
        // a plain collider it sends exit alone.
        lData.currentInteractable = lFound;
        lCurrent->MouseExitAction(lTouch.position, false);
        if (lFound) lFound->MouseEnterAction(lTouch.position);
      }
    } else if (lCurrent) {
      lData.currentInteractable.Reset();
      lCurrent->MouseExitAction(lTouch.position, false);
    }
    // Cleared even when nothing was hit, so a finger landing on empty space can no longer send
    // down.
    allTouchData[lIndex].firstTouch = false;
  }
}

}  // namespace Brassfern::Reelkit
