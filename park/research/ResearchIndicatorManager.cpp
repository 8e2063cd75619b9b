/*
 * Keeps a research prompt for each building that needs one, stored in prompts under the building's
 * instance ID. Initialize connects to the building registry, restores prompts from saved research
 * and follows the active menu. After that the buildings' own events drive it: started creates a
 * prompt, rate changed refreshes it, finished destroys it. The map holds handles only, so an entry
 * can outlive its controller and each use has to check it.
 */
#include "park/research/ResearchIndicatorManager.h"

#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/controller/PromptAnchors.h"
#include "park/research/ResearchIndicatorController.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

void ResearchIndicatorManager::Initialize() {
  // Makes repeated calls harmless: the listeners are connected and the saved prompts restored just
  // once.
  if (initialized) return;
  initialized = true;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->TaskObjectData()) return;
  OverworldTaskObjectManager* lRegistry = OverworldTaskObjectManager::Instance();
  if (lRegistry) {
    Handle<ResearchIndicatorManager> lSelf(this);
    registerListener = lRegistry->OnRegister.Connect([lSelf](OverworldTaskObject* aBuilding) {
      if (ResearchIndicatorManager* lManager = lSelf.Get()) lManager->AddIndicators(aBuilding);
    });
    // The listener above reports only registrations from now on, so buildings registered earlier
    // are gone through here.
    for (const auto& [lId, lHandle] : lRegistry->Managed()) {
      OverworldTaskObject* lBuilding = lHandle.Get();
      if (!lBuilding || !lBuilding->TaskData()) continue;
      AddIndicators(lBuilding);
      int lRate = 0, lValue = 0;
      DateTime lStamp;
      if (!lData->TaskObjectData()->GetResearchValues(*lBuilding->TaskData(), lRate, lValue, lStamp)) continue;
      const int lCurrent = ResearchDataPayload(lRate, lValue, lStamp).CurrentValue();
      // Saved research falls into three cases. A value of 500 at rate 2 is running and gets a
      // prompt; 500 at rate 0 gets none; 86400 gets one with the finished look, unless the
      // research is already concluded.
      if (lCurrent > ResearchDataPayload::kTarget - 1 || lRate <= 0) {
        if (!lData->TaskObjectData()->IsResearchConcluded(*lBuilding->TaskData()) && lCurrent > ResearchDataPayload::kTarget - 1) {
          // The prompt has to exist before its look can be switched, so start comes before finish.
          SetIndicatorStart(*lBuilding);
          SetIndicatorFinish(*lBuilding);
        }
      } else {
        SetIndicatorStart(*lBuilding);
      }
    }
  }
  if (MenuManager* lMenus = MenuManager::Instance()) {
    Handle<ResearchIndicatorManager> lSelf(this);
    menuListener = lMenus->OnActiveMenuChanged().Connect([lSelf](BaseShowable* aMenu) {
      if (ResearchIndicatorManager* lManager = lSelf.Get()) lManager->HandleActiveMenuChanged(aMenu);
    });
  }
}

void ResearchIndicatorManager::AddIndicators(OverworldTaskObject* aBuilding) {
  if (!aBuilding) return;
  const uint64_t lId = aBuilding->GetInstanceID();
  // A building can arrive both through the registry walk and through OnRegister; a second set of
  // listeners would handle every event twice.
  if (buildingListeners.count(lId)) return;
  Handle<ResearchIndicatorManager> lSelf(this);
  // The connections live in this map until the manager is destroyed, so they aren't dropped when a
  // building's research finishes.
  std::vector<ScopedConnection>& lListeners = buildingListeners[lId];
  lListeners.push_back(aBuilding->OnResearchStarted.Connect([lSelf](OverworldTaskObject* aB) {
    if (ResearchIndicatorManager* lManager = lSelf.Get()) lManager->OnResearchStarted(aB);
  }));
  lListeners.push_back(aBuilding->OnResearchRateChanged.Connect([lSelf](OverworldTaskObject* aB) {
    if (ResearchIndicatorManager* lManager = lSelf.Get()) lManager->OnResearchRateChanged(aB);
  }));
  lListeners.push_back(aBuilding->OnResearchFinished.Connect([lSelf](OverworldTaskObject* aB) {
    if (ResearchIndicatorManager* lManager = lSelf.Get()) lManager->OnResearchFinished(aB);
  }));
}

ResearchIndicatorController* ResearchIndicatorManager::PromptOf(const OverworldTaskObject& aBuilding) const {
  const auto lIt = prompts.find(aBuilding.GetInstanceID());
  // Null covers both a building without an entry and an entry whose controller has been destroyed.
  return lIt == prompts.end() ? nullptr : lIt->second.Get();
}

// Counts entries, including those whose controller is gone but which haven't been erased yet.
size_t ResearchIndicatorManager::PromptCount() const { return prompts.size(); }

// Makes the prompt for one building. A building without anchors gets none, and a live prompt is
// kept and logged rather than doubled.
void ResearchIndicatorManager::SetIndicatorStart(OverworldTaskObject& aBuilding) {
  std::vector<Vector3> lButtons;
  for (const PromptAnchor& lAnchor : PromptAnchors::Of(aBuilding)) lButtons.push_back(lAnchor.position);
  if (lButtons.empty()) return;
  const uint64_t lId = aBuilding.GetInstanceID();
  if (auto lIt = prompts.find(lId); lIt != prompts.end()) {
    if (lIt->second.Get()) {
      Log::ErrorF("Research Indicator - An indicator for {} exists already", aBuilding.GetGameObject().GetName());
      return;
    }
    // The handle is empty here: the old controller was destroyed elsewhere, so its entry makes way
    // for a new one.
    prompts.erase(lIt);
  }
  GameObject& lObject = GameObject::Create("ResearchIndicatorPrompt", &aBuilding.GetTransform());
  ResearchIndicatorController& lController = lObject.AddComponent<ResearchIndicatorController>();
  // A controller without research data goes at once; its entry does not stay behind.
  if (lController.Initialize(aBuilding, lButtons)) prompts[lId] = Handle<ResearchIndicatorController>(&lController);
}

// Changes only the look; the prompt stays in place until OnResearchFinished removes it.
void ResearchIndicatorManager::SetIndicatorFinish(OverworldTaskObject& aBuilding) {
  ResearchIndicatorController* lController = PromptOf(aBuilding);
  if (!lController) {
    Log::Info(kMissingLog);
    return;
  }
  lController->Activate(false);
}

void ResearchIndicatorManager::OnResearchStarted(OverworldTaskObject* aBuilding) {
  if (aBuilding) SetIndicatorStart(*aBuilding);
}

void ResearchIndicatorManager::OnResearchRateChanged(OverworldTaskObject* aBuilding) {
  ResearchIndicatorController* lController = aBuilding ? PromptOf(*aBuilding) : nullptr;
  if (!lController) {
    Log::Info(kMissingLog);
    return;
  }
  // The controller works from its own copy of the saved research, so without this it would go on
  // counting at the old rate.
  lController->RefreshData();
}

void ResearchIndicatorManager::OnResearchFinished(OverworldTaskObject* aBuilding) {
  ResearchIndicatorController* lController = aBuilding ? PromptOf(*aBuilding) : nullptr;
  if (!lController) {
    Log::Info(kMissingLog);
    return;
  }
  // Destroying the controller's object also removes its indicators through its OnDestroy. Erasing
  // the entry lets a later start create a fresh prompt without meeting a stale one.
  GameObject::Destroy(&lController->GetGameObject());
  prompts.erase(aBuilding->GetInstanceID());
}

void ResearchIndicatorManager::HandleActiveMenuChanged(BaseShowable* aMenu) {
  BaseShowable* lParkMenu = nullptr;
  MenuManager* lMenus = MenuManager::Instance();
  // Prompts show only while the park menu is the active one; a null menu or a missing menu manager
  // hides them. A prompt made later isn't touched until the next menu change.
  const bool lPark = aMenu && lMenus && lMenus->TryGetShowable(kParkMenu, lParkMenu) && lParkMenu == aMenu;
  for (const auto& [lId, lHandle] : prompts)
    if (ResearchIndicatorController* lController = lHandle.Get()) lController->SetVisible(lPark);
}

void ResearchIndicatorManager::OnDestroy() {
  registerListener.Disconnect();
  menuListener.Disconnect();
  // Dropping the scoped connections ends the building listeners. Clearing prompts releases handles
  // only and doesn't destroy the controllers.
  buildingListeners.clear();
  prompts.clear();
}
