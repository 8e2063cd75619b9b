/*
 * Creates coin prompts on buildings and keeps a map from building id to building and prompt.
 * DoStart waits for the player data, then feeds TryAddIncomePrompt from two sources: a pass over
 * the registered buildings and the event for finished animations. The map is the shared state: it
 * blocks duplicates, supplies the totals and the collect-all list, and tells SetVisible which
 * canvases to switch. Entries are removed only in OnDestroy, so their prompt handles can be empty
 * and are checked before use.
 */
#include "park/coins/CollectCoinsManager.h"

#include <fmt/format.h>

#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/coins/CollectCoinsController.h"
#include "park/controller/PromptAnchors.h"
#include "park/controller/PromptOffset.h"

Routine CollectCoinsManager::DoStart() {
  while (!PersistentGameData::Instance() || !PersistentGameData::Instance()->TaskObjectData()) co_await NextFrame();
  co_await WaitForSeconds(kStartDelay);
  OverworldTaskObjectManager* lRegistry = OverworldTaskObjectManager::Instance();
  if (lRegistry) {
    Handle<CollectCoinsManager> lSelf(this);
    // Connected before the pass below, which spans several frames, so a building finishing
    // meanwhile is not missed. One reached both ways still gets a single prompt, through the map
    // check in TryAddIncomePrompt.
    animListener = lRegistry->OnTaskAnimCompleted.Connect([lSelf](OverworldTaskObject* aBuilding) {
      if (CollectCoinsManager* lManager = lSelf.Get()) lManager->TryAddIncomePrompt(aBuilding);
    });
    // A copy of the handles, because the registry may change between the frames of the pass; a
    // building gone by its turn resolves to null and is skipped.
    std::vector<Handle<OverworldTaskObject>> lBuildings;
    for (const auto& [lId, lHandle] : lRegistry->Managed()) lBuildings.push_back(lHandle);
    for (const Handle<OverworldTaskObject>& lHandle : lBuildings) {
      TryAddIncomePrompt(lHandle.Get());
      co_await NextFrame();
    }
  }
  if (MenuManager* lMenus = MenuManager::Instance()) {
    Handle<CollectCoinsManager> lSelf(this);
    menuListener = lMenus->OnActiveMenuChanged().Connect([lSelf](BaseShowable* aMenu) {
      if (CollectCoinsManager* lManager = lSelf.Get()) lManager->HandleActiveMenuChanged(aMenu);
    });
  }
}

void CollectCoinsManager::TryAddIncomePrompt(OverworldTaskObject* aBuilding) {
  if (!aBuilding) return;
  const std::vector<PromptAnchor> lAnchors = PromptAnchors::Of(*aBuilding);
  if (lAnchors.empty()) return;
  // The anchor's target, not aBuilding, is what gets checked, parented to and used as the key from
  // here on.
  OverworldTaskObject* lTarget = lAnchors.front().target;
  if (!lTarget || !lTarget->HasCoinsAvailable() || coinPrompts.count(lTarget->GetInstanceID())) return;
  const GameObject* lTemplate = Resources::LoadTemplate(coinPromptPrefab);
  // Returns before an entry is made, so a later call for the same building can try again.
  if (!lTemplate) {
    Log::ErrorF("CollectCoinsManager: the coin prompt template {} is not registered", coinPromptPrefab);
    return;
  }
  const PromptOffset* lOffset = lTarget->GetComponent<PromptOffset>();
  GameObject& lCopy = GameObject::Instantiate(*lTemplate, &lTarget->GetTransform());
  lCopy.GetTransform().SetPosition(lAnchors.front().position + PromptAnchors::BaseOffset() +
                                   (lOffset ? lOffset->collectCoinPositionOffset : Vector3{0, 0, 0}));
  // The scale offset is added, not multiplied: a template scale of 1 with an offset of 0.5 gives
  // 1.5.
  lCopy.GetTransform().SetLocalScale(lCopy.GetTransform().LocalScale() + (lOffset ? lOffset->collectCoinScaleOffset : Vector3{0, 0, 0}));
  // The tap target is named after the building, so the terminal can press it.
  if (Button* lButton = lCopy.GetComponentInChildren<Button>(true))
    lButton->GetGameObject().SetName(fmt::format("Coins-{}", lTarget->GetGameObject().GetName()));
  CollectCoinsController* lPrompt = lCopy.GetComponent<CollectCoinsController>();
  // Fills in the amount and subscribes the prompt to the building's collection event.
  if (lPrompt) lPrompt->SetOverworldTask(lTarget);
  // Recorded even if the copy has no CollectCoinsController; the building then still counts in the
  // totals and gets no second copy.
  coinPrompts[lTarget->GetInstanceID()] = Entry{Handle<OverworldTaskObject>(lTarget), Handle<CollectCoinsController>(lPrompt)};
  // A prompt made while another menu is open waits hidden like the others.
  if (MenuManager* lMenus = MenuManager::Instance(); lMenus && lPrompt && lMenus->Current()) {
    BaseShowable* lPark = nullptr;
    // Hides the prompt only when the park menu is known and is not the current one; with no
    // current menu at all it stays visible.
    if (lMenus->TryGetShowable(kParkMenu, lPark) && lPark != lMenus->Current())
      if (Canvas* lCanvas = lPrompt->PromptCanvas()) lCanvas->SetEnabled(false);
  }
}

int CollectCoinsManager::AllCoinsAvailable() const {
  int lSum = 0;
  // Sums over buildings, not prompts, so one whose prompt has gone still adds whatever it has
  // available; a destroyed building adds nothing.
  for (const auto& [lId, lEntry] : coinPrompts)
    if (const OverworldTaskObject* lBuilding = lEntry.building.Get()) lSum += lBuilding->CoinsAvailable();
  return lSum;
}

void CollectCoinsManager::CollectAllCoinPrompts() {
  // Collecting fires building events whose listeners are free to act, so the loop walks its own
  // list instead of the live map.
  std::vector<Handle<OverworldTaskObject>> lBuildings;
  for (const auto& [lId, lEntry] : coinPrompts) lBuildings.push_back(lEntry.building);
  for (const Handle<OverworldTaskObject>& lHandle : lBuildings)
    if (OverworldTaskObject* lBuilding = lHandle.Get()) lBuilding->CollectCoins();
}

void CollectCoinsManager::HandleActiveMenuChanged(BaseShowable* aMenu) {
  BaseShowable* lPark = nullptr;
  MenuManager* lMenus = MenuManager::Instance();
  // No active menu, or no park menu to be found, also hides the prompts.
  SetVisible(aMenu && lMenus && lMenus->TryGetShowable(kParkMenu, lPark) && lPark == aMenu);
}

void CollectCoinsManager::SetVisible(bool aVisible) {
  // Reaches only prompts that already exist; TryAddIncomePrompt sets the visibility of a new one
  // itself.
  for (const auto& [lId, lEntry] : coinPrompts)
    if (CollectCoinsController* lPrompt = lEntry.prompt.Get())
      if (Canvas* lCanvas = lPrompt->PromptCanvas()) lCanvas->SetEnabled(aVisible);
}

// The prompts still shown: a building's entry stays for the visit after its prompt collected and went.
bool CollectCoinsManager::checkIfCoinPromptsSpawned() const {
  size_t lShown = 0;
  for (const auto& [lId, lEntry] : coinPrompts) lShown += lEntry.prompt.Get() ? 1 : 0;
  Log::Info(fmt::format("Coin prompt count:{}", lShown));
  return lShown > 0;
}

CollectCoinsController* CollectCoinsManager::PromptOf(const OverworldTaskObject& aBuilding) const {
  // Uses find, since operator[] would insert an empty entry and so block that building's prompt.
  const auto lIt = coinPrompts.find(aBuilding.GetInstanceID());
  return lIt == coinPrompts.end() ? nullptr : lIt->second.prompt.Get();
}

void CollectCoinsManager::OnDestroy() {
  // Both listeners go before the map is cleared, so neither can add to it or walk it afterwards.
  animListener.Disconnect();
  menuListener.Disconnect();
  coinPrompts.clear();
}
