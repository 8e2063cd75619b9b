/*
 * Opens, closes and unloads menus by key. The table turns a key into a DynamicMenuReference, which
 * supplies a live panel, and the MenuStack then decides what is shown and hidden. The target-menu
 * check covers opening by key and CloseMenu without an argument; the calls that take a panel, and
 * CloseMenuByKey, do not apply it. A routine started in DoInitialize periodically unloads menus
 * that have stayed hidden long enough.
 */
#include "app/menus/MenuManager.h"

#include "app/menus/ErrorPopupController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/reelkit/ReelkitDispatch.h"

void MenuManager::Awake() {
  menuStack = GetComponent<MenuStack>();
  isTargetMenuModeEnabled = false;
  InitializeSingleton(false, nullptr);
}

Routine MenuManager::DoInitialize() {
  StartRoutine(CleanupLoop());
  co_return;
}

void MenuManager::OnDestroy() {
  Singleton<MenuManager>::OnDestroy();
  StopAllRoutines();
  // The stack is cleared before the references, so that it can hide its top panel before Cleanup
  // destroys the instances made from templates.
  if (MenuStack* lStack = menuStack.Get()) lStack->Clear(false);
  for (const auto& lEntry : menus)
    if (lEntry.Value) lEntry.Value->Cleanup();
}

void MenuManager::AddMenu(const std::string& aKey, const std::string& aResourcePath, float aUnloadAfterSeconds) {
  auto lReference = std::make_shared<DynamicMenuReference>();
  lReference->resourcePath = aResourcePath;
  lReference->unloadAfterSeconds = aUnloadAfterSeconds;
  menus.SetItem(aKey, std::move(lReference));
}

void MenuManager::AddSceneMenu(const std::string& aKey, BaseShowable& aInstance) {
  auto lReference = std::make_shared<DynamicMenuReference>();
  lReference->instance = &aInstance;
  menus.SetItem(aKey, std::move(lReference));
}

std::shared_ptr<DynamicMenuReference> MenuManager::Find(std::string_view aKey) const {
  std::shared_ptr<DynamicMenuReference> lReference;
  menus.TryGetValue(std::string(aKey), lReference);
  return lReference;
}

void MenuManager::ShowMenu(std::string_view aMenuKey) { ShowByKeyChecked(aMenuKey); }

// In target mode only the target key passes, and only while that menu is not already current. With
// "Shop" as the target, a request for "Map" returns null; "Shop" opens, and is then refused for as
// long as it stays on top.
BaseShowable* MenuManager::ShowByKeyChecked(std::string_view aMenuKey) {
  if (!isTargetMenuModeEnabled) return ShowByKey(aMenuKey);
  if (aMenuKey != targetMenuKey || IsMenuCurrent(targetMenuKey)) {
    Log::Info("Menu Mngr: Rejected show menu attempt to " + std::string(aMenuKey));
    return nullptr;
  }
  Log::Info("Menu Mngr: Target menu is correct and our current menukey is not the target");
  BaseShowable* lShown = ShowByKey(aMenuKey);
  // Sent even when the menu could not be shown: the tutorial waits on it either way.
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Trigger("targetmenureached", false);
  return lShown;
}

BaseShowable* MenuManager::ShowByKey(std::string_view aMenuKey) {
  std::shared_ptr<DynamicMenuReference> lReference = Find(aMenuKey);
  if (!lReference) {
    Log::ErrorF("Failed to find menu with key {}", aMenuKey);
    return nullptr;
  }
  BaseShowable* lInstance = nullptr;
  if (!lReference->GetOrCreateInstance(lInstance)) {
    Log::ErrorF("Failed to create instance for menu {}", aMenuKey);
    return nullptr;
  }
  ShowMenu(lInstance, false);
  return lInstance;
}

// Listeners run after the push, so Current already reflects the new menu when they are called.
void MenuManager::ShowMenu(BaseShowable* aShowable, bool aInstantHide) {
  if (MenuStack* lStack = menuStack.Get()) lStack->Push(aShowable, aInstantHide);
  onActiveMenuChanged.Invoke(aShowable);
}

BaseShowable* MenuManager::Current() const {
  const MenuStack* lStack = menuStack.Get();
  return lStack ? lStack->Current() : nullptr;
}

void MenuManager::RaiseActiveMenuChanged() { onActiveMenuChanged.Invoke(Current()); }

// In target mode a close is refused once the target menu is current, while other menus may still
// be closed to get back to it.
void MenuManager::CloseMenu() {
  if (isTargetMenuModeEnabled) {
    if (IsMenuCurrent(targetMenuKey)) {
      Log::Info("Menu Mngr: Rejected close, we are already at the target menu.");
      return;
    }
    Log::Info("Menu Mngr: Closed the menu, we're not at the target menu.");
  }
  MenuStack* lStack = menuStack.Get();
  BaseShowable* lPopped = lStack ? lStack->Pop() : nullptr;
  // The panel is destroyed only after the pop, when the stack has hidden it and dropped its entry.
  if (lPopped && lPopped->DestroyOnClose()) GameObject::Destroy(&lPopped->GetGameObject());
  RaiseActiveMenuChanged();
}

// Menus above the panel are popped with it: with A, B and C stacked, closing B pops C, then B, and
// leaves A on top. The Contains test keeps a panel that is not stacked from emptying the whole
// stack. destroyOnClose is not applied here, and the event is raised once, after the last pop.
void MenuManager::CloseMenu(BaseShowable* aShowable) {
  MenuStack* lStack = menuStack.Get();
  if (!lStack || !lStack->Contains(aShowable)) return;
  while (lStack->Count() > 0) {
    // An entry whose panel was destroyed pops as null. That cannot equal aShowable, since Contains
    // has already refused null, so the loop carries on past it.
    if (lStack->Pop() == aShowable) break;
  }
  RaiseActiveMenuChanged();
}

void MenuManager::CloseMenuByKey(std::string_view aShowableName) {
  // An instance that is not alive gives null, which CloseMenu ignores.
  if (std::shared_ptr<DynamicMenuReference> lReference = Find(aShowableName))
    CloseMenu(lReference->instance.Get());
}

// The lookup goes through TryGetShowable, so merely asking can create the menu's instance.
bool MenuManager::IsMenuCurrent(std::string_view aShowableName) {
  BaseShowable* lShowable = nullptr;
  if (!TryGetShowable(aShowableName, lShowable)) return false;
  return Current() == lShowable;
}

bool MenuManager::TryGetShowable(std::string_view aShowableName, BaseShowable*& aShowable) {
  aShowable = nullptr;
  std::shared_ptr<DynamicMenuReference> lReference = Find(aShowableName);
  return lReference && lReference->GetOrCreateInstance(aShowable);
}

bool MenuManager::TryGetShowableTemplate(std::string_view aShowableName, BaseShowable*& aTemplate) {
  aTemplate = nullptr;
  std::shared_ptr<DynamicMenuReference> lReference = Find(aShowableName);
  return lReference && lReference->TryGetTemplate(aTemplate);
}

void MenuManager::ForceCanvasEnabled(std::string_view aShowableName, bool aCanvasEnabled) {
  BaseShowable* lShowable = nullptr;
  if (TryGetShowable(aShowableName, lShowable)) lShowable->SetCanvasEnabled(aCanvasEnabled);
}

void MenuManager::TriggerMessagePopup(const std::string& aTitle, const std::string& aMessage) {
  // This goes through the target-menu check; when the popup is refused, the texts are not set.
  if (ErrorPopupController* lPopup = ShowAndGetMenu<ErrorPopupController>(kPopupMenuKey))
    lPopup->SetMessage(aTitle, aMessage);
}

// Like Clear, this leaves the base UI showing and does not raise onActiveMenuChanged.
void MenuManager::InstantHideAllMenus() {
  if (MenuStack* lStack = menuStack.Get()) lStack->Clear(true);
}

void MenuManager::Clear() {
  if (MenuStack* lStack = menuStack.Get()) lStack->Clear(false);
}

BaseShowable* MenuManager::BaseUI() const {
  const MenuStack* lStack = menuStack.Get();
  return lStack ? lStack->BaseUI() : nullptr;
}

// The base UI is current only while the stack is empty, so replacing it under an open menu raises
// no event.
void MenuManager::SetBaseUI(BaseShowable* aValue) {
  MenuStack* lStack = menuStack.Get();
  if (!lStack) return;
  BaseShowable* lOldCurrent = lStack->Current();
  lStack->SetBaseUI(aValue);
  if (lStack->Current() != lOldCurrent) RaiseActiveMenuChanged();
}

std::string MenuManager::BaseUIMenuName() const {
  BaseShowable* lBase = BaseUI();
  for (const auto& lEntry : menus)
    if (lEntry.Value && lEntry.Value->instance.Get() == lBase) return lEntry.Key;
  return {};
}

void MenuManager::SetBaseUIMenuName(std::string_view aKey) {
  BaseShowable* lShowable = nullptr;
  if (TryGetShowable(aKey, lShowable)) SetBaseUI(lShowable);
}

bool MenuManager::IsShowingBaseUI() const {
  const MenuStack* lStack = menuStack.Get();
  return lStack && lStack->IsShowingBaseUI();
}

// Opens and closes nothing by itself; it only limits the calls that follow.
void MenuManager::setTargetMenuKey(const std::string& aNewMenuKey) {
  targetMenuKey = aNewMenuKey;
  isTargetMenuModeEnabled = true;
}

void MenuManager::disableTargetMenuKey() {
  isTargetMenuModeEnabled = false;
  targetMenuKey.clear();
}

Routine MenuManager::CleanupLoop() {
  while (true) {
    co_await WaitForSeconds(kCleanupInterval);
    const MenuStack* lStack = menuStack.Get();
    for (const auto& lEntry : menus) {
      const std::shared_ptr<DynamicMenuReference>& lReference = lEntry.Value;
      if (!lReference) continue;
      BaseShowable* lInstance = lReference->instance.Get();
      // Skips menus with no live instance, with unloading turned off, or on screen now.
      if (!lInstance || lReference->unloadAfterSeconds <= 0 || lInstance->IsShowing()) continue;
      // With unloadAfterSeconds at 10 and a hide at 100, scans before 110 keep the menu and the
      // first one from 110 on may unload it. A menu that was never hidden still has the largest
      // float as its hide time, so the difference is hugely negative and it is kept.
      if (Time::ScaledTime() - lInstance->LastHideTime < lReference->unloadAfterSeconds) continue;
      // A menu hidden beneath another is not showing but is still stacked, and Pop will need it
      // again.
      if (lStack && lStack->Contains(lInstance)) continue;
      // The entry stays in the table, so the key can make the menu again on its next use.
      lReference->Cleanup();
    }
  }
}
