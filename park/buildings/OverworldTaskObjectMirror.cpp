/*
 * Repeats a building's skin events on the skinnable parts under this object. DoStart finds the
 * building, subscribes to its three events and catches up once; OnDestroy removes the listeners.
 * The public methods are what those events call, and they raise no events of their own.
 */
#include "park/buildings/OverworldTaskObjectMirror.h"

#include "engine/GameObject.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/skins/OverworldSkinnable.h"

void OverworldTaskObjectMirror::ApplySkin(int aSkinIndex) {
  for (IOverworldSkinnable* lPart : GetGameObject().GetComponentsInChildren<IOverworldSkinnable>(true))
    lPart->ApplySkin(aSkinIndex);
}

void OverworldTaskObjectMirror::ClearSkin() {
  for (IOverworldSkinnable* lPart : GetGameObject().GetComponentsInChildren<IOverworldSkinnable>(true)) lPart->Clear();
}

void OverworldTaskObjectMirror::CleanupSkins() {
  for (IOverworldSkinnable* lPart : GetGameObject().GetComponentsInChildren<IOverworldSkinnable>(true))
    lPart->Cleanup();
}

Routine OverworldTaskObjectMirror::DoStart() {
  // A building set in the scene skips the search. Otherwise the search goes on for as long as the
  // manager, the asset or the building is missing.
  while (!mirror.Get()) {
    OverworldTaskObject* lFound = nullptr;
    if (OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance(); lManager && task)
      lManager->TryGetOverworldTaskObject(*task, lFound);
    mirror = Handle<OverworldTaskObject>(lFound);
    if (mirror.Get()) break;
    co_await NextFrame();
  }
  OverworldTaskObject& lBuilding = *mirror.Get();
  Handle<OverworldTaskObjectMirror> lSelf(this);
  appliedListener = lBuilding.OnSkinApplied.AddListener([lSelf](int aSkin) {
    if (auto* lMirror = lSelf.Get()) lMirror->ApplySkin(aSkin);
  }, Handle<Object>(this));
  clearedListener = lBuilding.OnSkinCleared.AddListener([lSelf] {
    if (auto* lMirror = lSelf.Get()) lMirror->ClearSkin();
  }, Handle<Object>(this));
  cleanupListener = lBuilding.OnSkinCleanup.AddListener([lSelf] {
    if (auto* lMirror = lSelf.Get()) lMirror->CleanupSkins();
  }, Handle<Object>(this));
  // A skin applied before the listeners were attached is not announced again, so the mirror takes
  // the saved one now.
  if (lBuilding.SkinIsActive()) ApplySkin(lBuilding.SelectedSkin());
}

void OverworldTaskObjectMirror::OnDestroy() {
  // Stopped first, so a search still waiting cannot subscribe for an object that is going away.
  StopAllRoutines();
  if (OverworldTaskObject* lBuilding = mirror.Get()) {
    lBuilding->OnSkinApplied.RemoveListener(appliedListener);
    lBuilding->OnSkinCleared.RemoveListener(clearedListener);
    lBuilding->OnSkinCleanup.RemoveListener(cleanupListener);
  }
}
