#pragma once
// The phone's back key: runs the registered override actions, or closes the scene's top menu, or,
// with no menu open, raises the scene's no-menus event.
#include <cstdint>
#include <functional>

#include "app/menus/MenuManager.h"
#include "engine/Event.h"
#include "framework/Singleton.h"

class BackButtonManager : public Brassfern::Utilities::Singleton<BackButtonManager> {
  JR_COMPONENT(BackButtonManager)
 public:
  BackButtonManager() = default;

  Event<> overrideEvent;               // run instead of closing a menu while overrideCount > 0
  Handle<MenuManager> localMenuManager;  // scene data: the scene's menu manager
  Event<> noMenusEvent;                // scene data: the back key with no menu open
  bool isEnabled = true;
  int32_t overrideCount = 0;

  void EnableBackButton() { isEnabled = true; }
  void DisableBackButton() { isEnabled = false; }
  // Each add is paired with one remove of the id it returned.
  uint64_t AddOverrideEvent(std::function<void()> aAction);
  void RemoveOverrideEvent(uint64_t aActionId);

 protected:
  void Awake() override { InitializeSingleton(false, nullptr); }
  void Update() override;
};
