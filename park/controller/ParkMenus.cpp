/*
 * Shows a menu only when its key is registered with the menu manager; a missing manager or an
 * unknown key gives false, the latter with a log line.
 */
#include "park/controller/ParkMenus.h"

#include <fmt/format.h>

#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "engine/Log.h"

namespace ParkMenus {
bool Show(std::string_view aKey) {
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return false;
  BaseShowable* lMenu = nullptr;
  if (!lMenus->TryGetShowable(aKey, lMenu)) {
    Log::Info(fmt::format("The park has no menu {} yet", aKey));
    return false;
  }
  lMenus->ShowMenu(aKey);
  return true;
}
}  // namespace ParkMenus
