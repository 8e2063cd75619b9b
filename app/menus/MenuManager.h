#pragma once
// The scene's menu manager: opens and closes menus by key on the MenuStack of its own object, makes
// them on first use, unloads idle ones, and in target-menu mode lets a tutorial allow exactly one menu.
#include <string>
#include <string_view>

#include "app/menus/DynamicMenuReference.h"
#include "app/menus/MenuStack.h"
#include "framework/Singleton.h"

class MenuManager : public Brassfern::Utilities::Singleton<MenuManager> {
  JR_COMPONENT(MenuManager)
 public:
  static constexpr float kCleanupInterval = 1.5f;  // seconds of game time between idle scans
  static constexpr std::string_view kPopupMenuKey = "PopupMenu";

  MenuManager() = default;

  // Scene data.
  StringToDynamicMenuReferenceDictionary menus;  // key -> menu reference
  BaseShowable::ShowableEvent onActiveMenuChanged;  // raised with the new current menu (may be null)
  // Run-time state.
  Handle<MenuStack> menuStack;           // the MenuStack on the same object, found at creation
  bool isTargetMenuModeEnabled = false;  // only targetMenuKey may open
  std::string targetMenuKey;

  // Adds a table entry for a template's resource path (scene builders).
  void AddMenu(const std::string& aKey, const std::string& aResourcePath, float aUnloadAfterSeconds = -1);
  // Adds a table entry for a panel placed in the scene.
  void AddSceneMenu(const std::string& aKey, BaseShowable& aInstance);

  void ShowMenu(std::string_view aMenuKey);
  // As ShowMenu, then the component T of the shown panel; null when refused or nothing was shown.
  template <typename T>
  T* ShowAndGetMenu(std::string_view aMenuKey) {
    BaseShowable* lShown = ShowByKeyChecked(aMenuKey);
    return lShown ? lShown->GetComponent<T>() : nullptr;
  }
  // Pushes the showable and raises onActiveMenuChanged; no target-menu check.
  void ShowMenu(BaseShowable* aShowable, bool aInstantHide);
  // Closes the current menu (target-menu rules and destroy-on-close apply).
  void CloseMenu();
  // Pops until the showable itself is popped; nothing when it is not stacked.
  void CloseMenu(BaseShowable* aShowable);
  // CloseMenu(showable) with the key's current instance (none is made).
  void CloseMenuByKey(std::string_view aShowableName);
  bool IsMenuCurrent(std::string_view aShowableName);
  // Makes the instance but does not show it.
  bool TryGetShowable(std::string_view aShowableName, BaseShowable*& aShowable);
  bool TryGetShowableTemplate(std::string_view aShowableName, BaseShowable*& aTemplate);
  void ForceCanvasEnabled(std::string_view aShowableName, bool aCanvasEnabled);
  // The message popup ("PopupMenu") with the texts unchanged.
  void TriggerMessagePopup(const std::string& aTitle, const std::string& aMessage);
  void InstantHideAllMenus();
  void Clear();

  BaseShowable* BaseUI() const;
  void SetBaseUI(BaseShowable* aValue);
  // The first key, in table order, whose instance is the base UI.
  std::string BaseUIMenuName() const;
  void SetBaseUIMenuName(std::string_view aKey);
  bool IsShowingBaseUI() const;
  BaseShowable::ShowableEvent& OnActiveMenuChanged() { return onActiveMenuChanged; }
  BaseShowable* Current() const;

  void setTargetMenuKey(const std::string& aNewMenuKey);
  void disableTargetMenuKey();

 protected:
  Routine DoInitialize() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  BaseShowable* ShowByKeyChecked(std::string_view aMenuKey);
  BaseShowable* ShowByKey(std::string_view aMenuKey);
  std::shared_ptr<DynamicMenuReference> Find(std::string_view aKey) const;
  void RaiseActiveMenuChanged();
  Routine CleanupLoop();
};
