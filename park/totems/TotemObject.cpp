/*
 * Links a totem plot to its building, its placed totem and the save. Awake registers the plot at
 * once or waits for the building's registration event; both ways lead to FinishRegistration, which
 * also restores the saved totem. A tap opens the menu for this plot, and ApplyTotem swaps the
 * totem and records it. The plot keeps just the totem's id and looks the definition up through the
 * manager, so Totem gives null when the manager or its list is absent.
 */
#include "park/totems/TotemObject.h"

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/totems/BuildTotemMenuController.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemObjectData.h"
#include "park/totems/TotemObjectManager.h"
#include "story/TaskObject.h"

// Copies the scene data only. The placed totem, the registered flag, the animator and the pending
// connection start fresh, so a copy has to register for itself.
TotemObject::TotemObject(const TotemObject& aOther)
    : Component(aOther), IOverworldTaskChild(aOther), id(aOther.id), parent(aOther.parent), cell(aOther.cell) {}

TotemData* TotemObject::Totem() const {
  TotemObjectManager* lManager = TotemObjectManager::Instance();
  if (mTotemId.empty() || !lManager || !lManager->Totems()) return nullptr;
  return lManager->Totems()->Find(mTotemId);
}

// The registry is asked on each call and nothing is cached, so a building that registers later is
// found by the next call.
OverworldTaskObject* TotemObject::Parent() const {
  OverworldTaskObject* lBuilding = nullptr;
  OverworldTaskObjectManager* lBuildings = OverworldTaskObjectManager::Instance();
  if (!parent || !lBuildings || !lBuildings->TryGetOverworldTaskObject(*parent, lBuilding)) {
    Log::Info(fmt::format("Totem plot {}: no park building for {}", id, parent ? parent->id : std::string("(none)")));
    return nullptr;
  }
  return lBuilding;
}

Animator* TotemObject::ChildAnimator() {
  if (!mAnimator.Get()) mAnimator = GetGameObject().GetComponent<Animator>();
  return mAnimator.Get();
}

void TotemObject::Awake() {
  OverworldTaskObjectManager* lBuildings = OverworldTaskObjectManager::Instance();
  OverworldTaskObject* lBuilding = nullptr;
  if (parent && lBuildings && lBuildings->TryGetOverworldTaskObject(*parent, lBuilding)) {
    FinishRegistration(*lBuilding);
    return;
  }
  // Without a building asset or a registry there is nothing to wait for, so the plot stays
  // unregistered.
  if (!parent || !lBuildings) {
    Log::Warning(fmt::format("Totem plot {}: {}", id, parent ? "no building registry in the park" : "no building set"));
    return;
  }
  Log::Info(fmt::format("Totem plot {} waits for its building {}", id, parent->id));
  // The listener gets a handle and a copy of the asset id. The event reports other buildings too,
  // so the listener ignores those whose id differs, and a plot that is gone or already registered.
  Handle<TotemObject> lSelf(this);
  const std::string lAsset = parent->id;
  mWaitForBuilding = lBuildings->OnRegister.Connect(
      [lSelf, lAsset](OverworldTaskObject* aBuilding) {
        TotemObject* lPlot = lSelf.Get();
        if (!lPlot || lPlot->mRegistered || !aBuilding || !aBuilding->taskObject || aBuilding->taskObject->id != lAsset) return;
        lPlot->FinishRegistration(*aBuilding);
      },
      Handle<Object>(this));
}

void TotemObject::FinishRegistration(OverworldTaskObject& aBuilding) {
  mRegistered = true;
  mWaitForBuilding.Disconnect();
  aBuilding.RegisterChild(*this);
  if (aBuilding.IsComplete())
    if (Animator* lAnimator = ChildAnimator()) lAnimator->SetTrigger("Skip");
  TotemObjectManager* lManager = TotemObjectManager::Instance();
  if (!lManager) return;
  lManager->Register(*this);
  // The totem the save keeps on this plot is put back.
  TotemObjectData* lSave = TotemObjectManager::SaveData();
  const std::string lSaved = lSave ? lSave->TotemOnPlot(id) : std::string();
  if (lSaved.empty()) return;
  if (TotemData* lTotem = lManager->Definition(lSaved)) {
    // Set before the check below, so that a later visit still shows the totem. With a
    // ModifyLifeCap of 1, the first visit raises the cap by 1; the next visit finds the same id
    // applied and returns, so the cap does not rise to 2.
    mTotemId = lSaved;
    // The effect is applied once a run: a later park visit finds it applied and only shows the totem.
    if (lManager->AppliedTotem(id) == lSaved) return;
    lTotem->Activate();
    lManager->MarkApplied(id, lSaved);
    Log::Info(fmt::format("Totem plot {}: {} put back", id, lSaved));
  }
}

// The manager outlives the park scene, so the plot has to take itself out of the registry.
void TotemObject::OnDestroy() {
  mWaitForBuilding.Disconnect();
  if (TotemObjectManager* lManager = TotemObjectManager::Instance()) lManager->Deregister(*this);
}

void TotemObject::HandleInteraction() {
  Log::Info("Open totem inventory menu");
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return;
  if (BuildTotemMenuController* lMenu = lMenus->ShowAndGetMenu<BuildTotemMenuController>(kMenuKey)) lMenu->Initialize(*this);
}

void TotemObject::ApplyTotem(TotemData& aTotem) {
  // The old totem is deactivated while mTotemId still names it, since Totem looks it up by that
  // id. Placing the same totem again runs its deactivation and then its activation.
  if (TotemData* lOld = Totem()) lOld->Deactivate();
  mTotemId = aTotem.id;
  aTotem.Activate();
  if (TotemObjectManager* lManager = TotemObjectManager::Instance()) {
    lManager->MarkApplied(id, aTotem.id);
    // Must follow the change of mTotemId: SetTotemPlot asks the plot for its current totem and
    // saves that one.
    lManager->SetTotemPlot(*this);
  }
}
