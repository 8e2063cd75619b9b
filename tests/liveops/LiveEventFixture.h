#pragma once
// The store's test world with the live-event manager: events configured from a content text (the
// game's own by default), the feed read from the embedded backend's title data, and the park start's
// passes run without a park scene.
#include <string>

#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "liveops/LiveEventManager.h"
#include "online/PlayFabManager.h"

// The backend's clock, which the events run on.
inline DateTime Now() { return PlayFabManager::ServerTime(); }

class LiveEventFixture : public StoreFixture {
 protected:
  LiveEventManager& Events() { return *LiveEventManager::Instance(); }
  LiveEventData& Saved() { return *Data().EventData(); }

  // Reads the title data as the login does and hands it to the manager (the feed) and the league (the
  // worst player's id); true once answered.
  bool ReadFeed() {
    bool lDone = false;
    Manager().GetTitleData(std::vector<std::string>{"activeEvents", "worstPlayerId"}, [&](const nlohmann::json& aAnswer) {
      if (aAnswer.contains("data") && aAnswer["data"].contains("worstPlayerId"))
        LiveEventManager::WorstPlayerId() = aAnswer["data"]["worstPlayerId"].get<std::string>();
      Events().OnTitleDataSuccess(aAnswer);
      lDone = true;
    });
    return StepUntil(20, [&] { return lDone; });
  }
  // The feed on the backend, then read: one entry per (id, end) with the start an hour before now.
  bool ServeFeed(const std::string& aFeedText) {
    Admin().SetTitleData("activeEvents", aFeedText);
    return ReadFeed();
  }
  static std::string FeedOf(const std::string& aId, DateTime aEnd) {
    return nlohmann::json::array({{{"id", aId}, {"startTime", aEnd.AddDays(-7).ToString()}, {"endTime", aEnd.ToString()}}})
        .dump();
  }
  void ParkStart() { Events().OnLoad(nullptr); }
  void SetLevel(int aLevel) { Data().currentLevelNumber = aLevel; }
  // The log lines that hold a fragment.
  int Lines(std::string_view aFragment) {
    int lCount = 0;
    for (const LogLine& lLine : Log().Lines()) lCount += lLine.text.find(aFragment) != std::string::npos ? 1 : 0;
    return lCount;
  }
};
