/*
 * Refresh looks up the three input components on the main camera afresh and sets each one's
 * enabled state from the current menu and the tutorial lock. Start runs it once and hooks it to
 * menu changes; DoRetry runs it again while a component is missing. The lock methods work on the
 * components the last Refresh found.
 */
#include "park/camera/CameraOperations.h"

#include "app/menus/MenuManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "park/camera/DragToPan.h"
#include "park/camera/PinchToZoom.h"
#include "park/interaction/InteractionController.h"

// The copy takes over no components, listener or retry: its own Start sets these up.
CameraOperations::CameraOperations(const CameraOperations& aOther)
    : Component(aOther), mainCamera(aOther.mainCamera), isTutorialCameraLocked(aOther.isTutorialCameraLocked) {}

Camera* CameraOperations::MainCamera() {
  if (!mainCamera.Get()) mainCamera = Camera::Main();
  return mainCamera.Get();
}

bool CameraOperations::ParkMenuIsCurrent() const {
  MenuManager* lMenus = MenuManager::Instance();
  return !lMenus || lMenus->IsMenuCurrent(kParkMenu);
}

void CameraOperations::Start() {
  if (MenuManager* lMenus = MenuManager::Instance()) {
    Handle<CameraOperations> lSelf(this);
    menuListener = lMenus->OnActiveMenuChanged().AddListener(
        [lSelf](BaseShowable*) {
          if (CameraOperations* lLive = lSelf.Get()) lLive->HandleMenuChanged();
        },
        Handle<Object>(this));
  }
  Refresh();
}

void CameraOperations::OnDestroy() {
  // The manager may already be gone at teardown, and menuListener is still 0 if Start added no
  // listener.
  if (MenuManager* lMenus = MenuManager::Instance(); lMenus && menuListener) lMenus->OnActiveMenuChanged().RemoveListener(menuListener);
  menuListener = 0;
}

void CameraOperations::Refresh() {
  Camera* lCamera = MainCamera();
  components[kPanSlot] = lCamera ? lCamera->GetComponent<DragToPan>() : nullptr;
  components[kZoomSlot] = lCamera ? lCamera->GetComponent<PinchToZoom>() : nullptr;
  components[kTapSlot] = lCamera ? lCamera->GetComponent<InteractionController>() : nullptr;
  if (!MenuManager::Instance()) return;
  const bool lEnabled = ParkMenuIsCurrent();
  for (int i = 0; i < 3; ++i) {
    Component* lComponent = components[static_cast<size_t>(i)].Get();
    if (!lComponent) {
      // Slots before the missing one are already switched, later ones wait for the retry: without
      // a zoom, the pan is set and the tap is not. A retry already pending is left to run.
      if (retryRoutine.IsEmpty() || !retryRoutine.IsRunning()) retryRoutine = StartRoutine(DoRetry());
      return;
    }
    // The tutorial's lock keeps pan and zoom off whatever menu is current.
    const bool lLocked = isTutorialCameraLocked && i != kTapSlot;
    lComponent->SetEnabled(lEnabled && !lLocked);
  }
}

Routine CameraOperations::DoRetry() {
  co_await WaitForSeconds(kRetrySeconds);
  // Cleared first, or Refresh would take this still running routine for a pending retry and start
  // no other.
  retryRoutine = {};
  Refresh();
}

void CameraOperations::enableTutorialCameraLock() {
  if (isTutorialCameraLocked) return;
  // A component found later stays off too, because Refresh reads this flag.
  isTutorialCameraLocked = true;
  for (int i : {kPanSlot, kZoomSlot})
    if (Component* lComponent = components[static_cast<size_t>(i)].Get()) lComponent->SetEnabled(false);
}

void CameraOperations::disableTutorialCameraLock() {
  if (!isTutorialCameraLocked) return;
  isTutorialCameraLocked = false;
  // Pan and zoom come back only where the current menu allows them.
  const bool lEnabled = ParkMenuIsCurrent();
  for (int i : {kPanSlot, kZoomSlot})
    if (Component* lComponent = components[static_cast<size_t>(i)].Get()) lComponent->SetEnabled(lEnabled);
}
