#pragma once
// What the login road hands to neighbours that are not here yet ("Live events and monetization"):
// - startSecondAdNetwork: the second ad network's SDK start, when the login screen is made. Empty: no
//   such SDK.
// - liveEventNoFeed: the title data did not arrive this run, so the live events have no feed (never
//   an empty feed: the live events keep their progress then). Empty: no live events.
// - setWorstPlayerId: PlayFabLeaderboard.WORST_PLAYER_ID (the title data's "worstPlayerId"). Empty:
//   no league; the value is still kept here (WorstPlayerId).
// - refetchLeaderboard: the park's league panel fetches its rows 0..100 again (after a portrait
//   switch). Empty: no league panel.
// The title data's "activeEvents" go to OnlineNeighbours::liveEventTitleData.
#include <functional>
#include <string>

struct LoginNeighbours {
  std::function<void()> startSecondAdNetwork;
  std::function<void()> liveEventNoFeed;
  std::function<void(const std::string&)> setWorstPlayerId;
  std::function<void()> refetchLeaderboard;

  static LoginNeighbours& Current() {
    static LoginNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = LoginNeighbours{}; }
  // The last "worstPlayerId" of the title data; "no_id" until one arrives.
  static std::string& WorstPlayerId() {
    static std::string sId = "no_id";
    return sId;
  }
};
