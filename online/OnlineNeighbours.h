#pragma once
// What the online subsystem hands to neighbours that are not here yet. Each hook is empty until its
// subsystem (or a test) installs it; the online subsystem then does what a game without a store, ads
// or install attribution does:
// - catalogArrived: the backend catalogue's items arrived (after PlayFabManager::Catalog was replaced);
//   the purchase controller initialises store purchasing with them. Empty: no store.
// - adUserLogin: FyberManager.OnUserLogin (the backend player id), after a successful login. Empty: no
//   ad SDK.
// - liveEventTitleData: LiveEventManager.OnTitleDataSuccess (every title data answer of the login:
//   one without "activeEvents" is an empty feed). Empty: no live events.
// - attributionUninstallToken: the install-attribution SDK's uninstall-tracking token report (the
//   messaging token). Empty: no attribution SDK.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct OnlineNeighbours {
  std::function<void(const std::vector<nlohmann::json>& aItems)> catalogArrived;
  std::function<void(const std::string& aPlayerId)> adUserLogin;
  std::function<void(const nlohmann::json& aTitleData)> liveEventTitleData;
  std::function<void(const std::string& aToken)> attributionUninstallToken;

  static OnlineNeighbours& Current() {
    static OnlineNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = OnlineNeighbours{}; }
};
