/*
 * Runs at most one press at a time, with its target held in current. Update starts a press when a
 * cast finds a usable interactable, then on later frames either updates it or ends it, depending
 * on whether the button is still held. The interactable is called before the matching event is
 * published, so listeners see it with its state for that moment already set.
 */
#include "park/interaction/InteractionController.h"

#include "engine/Time.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "park/interaction/Button3D.h"

namespace {
constexpr float kCastLength = 1000.0f;
// Counts raw hits, not interactables: two colliders without a usable interactable hide a usable
// one behind them in the same pass.
constexpr size_t kHitsPerPass = 2;
}  // namespace

const InteractionController::TouchConfig InteractionController::defaultConfig{};

const InteractionController::TouchConfig& InteractionController::ActiveConfig() {
  if (const InteractionController* lInstance = Instance()) return lInstance->config;
  return defaultConfig;
}

void InteractionController::Awake() { InitializeSingleton(false, nullptr); }

void InteractionController::OnDestroy() {
  onInteractionStart.RemoveAllListeners();
  onInteractionEnd.RemoveAllListeners();
  Singleton<InteractionController>::OnDestroy();
}

IInteractable3D* InteractionController::Current() const { return dynamic_cast<IInteractable3D*>(current.Get()); }

void InteractionController::SetCurrent(IInteractable3D* aInteractable) {
  // IInteractable3D does not derive from Component, so this casts across to the object's Component
  // side; an interactable that is no Component leaves current null and StartInteraction then does
  // nothing.
  current = dynamic_cast<Component*>(aInteractable);
}

bool InteractionController::TryGetValidInteractable(GameObject& aObject, IInteractable3D*& aInteractable) {
  for (Component* lComponent : aObject.GetComponents<Component>())
    if (auto* lInteractable = dynamic_cast<IInteractable3D*>(lComponent); lInteractable && lInteractable->IsInteractable()) {
      aInteractable = lInteractable;
      return true;
    }
  return false;
}

bool InteractionController::RaycastForInteractable(IInteractable3D*& aInteractable) const {
  aInteractable = nullptr;
  const Camera* lCamera = Camera::Main();
  if (!lCamera) return false;
  const Ray lRay = lCamera->ScreenPointToRay(Input::MousePosition());
  const std::vector<RaycastHit2D> lHits2D =
      Physics2D::RaycastAll(Vector2(lRay.origin), Vector2(lRay.direction), kCastLength, layerMask);
  // The 2D pass returns first, so a usable 2D hit wins even over a 3D object nearer to the camera.
  for (size_t i = 0; i < lHits2D.size() && i < kHitsPerPass; ++i)
    if (lHits2D[i].collider && TryGetValidInteractable(lHits2D[i].collider->GetGameObject(), aInteractable)) return true;
  const std::vector<RaycastHit> lHits = Physics::RaycastAll(lRay, kCastLength, layerMask);
  for (size_t i = 0; i < lHits.size() && i < kHitsPerPass; ++i)
    if (lHits[i].collider && TryGetValidInteractable(lHits[i].collider->GetGameObject(), aInteractable)) return true;
  aInteractable = nullptr;
  return false;
}

void InteractionController::Update() {
  if (current.Get()) {
    if (Input::GetMouseButton(0))
      UpdateInteraction();
    else
      EndInteraction();
    // The frame that ends a press cannot start another, and a new press gets its first update in a
    // later frame.
    return;
  }
  IInteractable3D* lFound = nullptr;
  // A press that went down in the frame the dispatcher was switched on belongs to what was on top
  // then (the tap that closed a conversation or a panel), not to the map under it.
  if (Input::GetMouseButtonDown(0) && Time::FrameCount() != enabledFrame && RaycastForInteractable(lFound)) {
    SetCurrent(lFound);
    StartInteraction();
  }
}

void InteractionController::StartInteraction() {
  IInteractable3D* lCurrent = Current();
  if (!lCurrent) return;
  lCurrent->OnInteractionStart();
  onInteractionStart.Invoke(lCurrent);
}

void InteractionController::UpdateInteraction() {
  IInteractable3D* lCurrent = Current();
  if (!lCurrent) return;
  lCurrent->OnInteractionUpdate();
  // The update can run listeners that end the press, for example from onLongPress, so current is
  // read again before publishing.
  if (IInteractable3D* lStill = Current()) onInteractionUpdate.Invoke(lStill);
}

void InteractionController::EndInteraction() {
  IInteractable3D* lCurrent = Current();
  if (!lCurrent) return;
  IInteractable3D* lUnder = nullptr;
  // The cast skips interactables that are switched off, so a button disabled during its press
  // counts as no longer hovered.
  RaycastForInteractable(lUnder);
  // Cleared before the callbacks, so one that calls ForceEndInteraction finds no press and cannot
  // end this one twice.
  current = nullptr;
  lCurrent->OnInteractionEnd(lUnder == lCurrent);
  onInteractionEnd.Invoke(lCurrent);
}

void InteractionController::ForceEndInteraction() { EndInteraction(); }

void InteractionController::OnEnable() { enabledFrame = Time::FrameCount(); }

void InteractionController::OnDisable() {
  IInteractable3D* lCurrent = Current();
  if (!lCurrent) return;
  current = nullptr;
  // With false, Button3D returns before raising onTap or onRelease.
  lCurrent->OnInteractionEnd(false);
}
