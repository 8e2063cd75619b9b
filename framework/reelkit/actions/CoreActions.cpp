// The bookkeeping, scene-object and stored-setting actions.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/reelkit/actions/AddSceneObjectReference.h"
#include "framework/reelkit/actions/DebugLog.h"
#include "framework/reelkit/actions/FindSceneObject.h"
#include "framework/reelkit/actions/GetComponent.h"
#include "framework/reelkit/actions/Instantiate.h"
#include "framework/reelkit/actions/RemoveSceneObjectReference.h"
#include "framework/reelkit/actions/SetStoredSettingInt.h"
#include "framework/reelkit/actions/ToggleButtonInteractable.h"
#include "framework/reelkit/actions/ToggleComponent.h"
#include "framework/reelkit/actions/ToggleSceneObject.h"

namespace Brassfern::Reelkit {

namespace {
// Adds under aKey unless the key is taken.
void AddIfAbsent(ReelkitSequence& aSequence, const std::string& aKey, ReelkitEntry aEntry) {
  // The first entry under a key wins: if the key already holds one object, adding a second changes
  // nothing. A sequence without a runtime map stores nothing.
  if (const auto& lMap = aSequence.RuntimeObjects(); lMap && !lMap->contains(aKey))
    lMap->emplace(aKey, std::move(aEntry));
}
}  // namespace

void AddSceneObjectReference::DoEnable(ReelkitSequence& aSequence) {
  // A reference that does not resolve adds no null entry, so the key stays free for a later
  // action.
  if (GameObject* lObject = sceneObject.GetData(this)) AddIfAbsent(aSequence, key, lObject);
}

void DebugLog::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  Log::Info(message);
}

void FindSceneObject::DoEnable(ReelkitSequence& aSequence) {
  if (GameObject* lObject = GameObject::Find(sceneObjectName)) AddIfAbsent(aSequence, key, lObject);
}

void GetComponent::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lObject = targetSceneObject.GetData(this);
  if (!lObject) return;
  Component* lComponent = lObject->GetComponent(componentName);
  // Unlike AddIfAbsent this overwrites, so running it again refreshes the entry. If the component
  // is not found, an older entry under the key stays.
  if (lComponent && aSequence.RuntimeObjects()) aSequence.RuntimeObjects()->insert_or_assign(key, lComponent);
}

void Instantiate::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lBlueprint = blueprint.GetData(this);
  if (!lBlueprint) return;
  const Transform& lPose = lBlueprint->GetTransform();
  // The copy is made before the key is looked at, so it appears in the scene even when the key is
  // taken and the map keeps its old entry.
  GameObject& lCopy = GameObject::Instantiate(*lBlueprint, lPose.Position(), lPose.Rotation());
  AddIfAbsent(aSequence, key, &lCopy);
}

void RemoveSceneObjectReference::DoEnable(ReelkitSequence& aSequence) {
  // Frees the key, so that a later AddIfAbsent under it takes effect again.
  if (const auto& lMap = aSequence.RuntimeObjects()) lMap->erase(key);
}

void SetStoredSettingInt::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  StoredSettings::SetInt(storedSettingKey, value);
}

void ToggleSceneObject::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  GameObject* lObject = targetSceneObject.GetData(this);
  if (!lObject) {
    // An unresolved target is logged here, whereas ToggleComponent and ToggleButtonInteractable
    // pass over theirs silently.
    Log::Warning("targetSceneObject on ToggleSceneObject event is null");
    return;
  }
  lObject->SetActive(value);
}

void ToggleComponent::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  GameObject* lObject = targetSceneObject.GetData(this);
  if (!lObject) return;
  Component* lComponent = lObject->GetComponent(componentName);
  // Every component but the transform can be switched on and off (colliders, renderers, behaviours).
  if (!lComponent || dynamic_cast<Transform*>(lComponent)) {
    // Also reached when the object has no component of that name, so a misspelt componentName
    // shows up as this warning.
    Log::WarningF("{} is not a behaviour and cannot be enabled or disabled", componentName);
    return;
  }
  lComponent->SetEnabled(value);
}

void ToggleButtonInteractable::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  if (Button* lButton = button.GetData(this)) lButton->SetInteractable(value);
}

}  // namespace Brassfern::Reelkit
