#pragma once
// Shows a park menu by its key when the park has it. The free-boosters gift and the random level's
// new-levels prompt are there (level play registers them, match3/play/parkmenus/ParkLevelMenus.cpp). Others the
// park opens belong to parts of the game that are not here yet (the store's bank and booster purchase,
// the rewarded-video life, the save-sync choice, the live events' list): their key is not registered,
// and the park says so in one info line and goes on, as an offline park without them would.
#include <string_view>

namespace ParkMenus {
// True when the menu was there to show.
bool Show(std::string_view aKey);
}  // namespace ParkMenus
