/*
 * Keeps one shared entry per backend id in a process-wide map and asks the backend for a player's
 * portrait on a miss. GetOrQueryPlayer looks in the map first; otherwise the answer arrives later
 * and goes in through AddPlayer, which keeps an entry that is already there. The current player's
 * pointer is held apart from the map, so setting it does not make that player findable by id.
 */
#include "online/PlayerCache.h"

#include "app/playerdata/PersistentGameData.h"
#include "online/PlayFabManager.h"

PlayerCacheCollection& PlayerCacheCollection::Current() {
  static PlayerCacheCollection sCollection;
  return sCollection;
}

bool PlayerCacheCollection::AddPlayer(PlayerPtr aPlayer) {
  if (!aPlayer || cache.contains(aPlayer->playfabId)) return false;
  cache.emplace(aPlayer->playfabId, std::move(aPlayer));
  return true;
}

bool PlayerCacheCollection::GetPlayer(const std::string& aId, PlayerPtr& aPlayer) const {
  const auto lIt = cache.find(aId);
  aPlayer = lIt == cache.end() ? nullptr : lIt->second;
  return aPlayer != nullptr;
}

bool PlayerCacheCollection::GetOrQueryPlayer(const std::string& aId, PlayerPtr& aPlayer,
                                             std::function<void(PlayerPtr)> aOnSuccess,
                                             std::function<void(const backend::Error&)> aOnError) {
  if (GetPlayer(aId, aPlayer)) {
    if (aOnSuccess) aOnSuccess(aPlayer);
    return true;
  }
  PlayFabManager* lManager = PlayFabManager::Instance();
  // With no manager the caller gets false, a null aPlayer and neither callback.
  if (!lManager) return false;
  lManager->GetUserData(
      std::vector<std::string>{std::string(PersistentGameData::PLAYFAB_PORTRAIT_KEY)}, aId,
      [aId, aOnSuccess](const nlohmann::json& aResult) {
        auto lPlayer = std::make_shared<PlayerCache>(aId, std::string(), std::string());
        const nlohmann::json* lEntry = nullptr;
        if (aResult.contains("data") && aResult["data"].is_object() && aResult["data"].contains("Portrait"))
          lEntry = &aResult["data"]["Portrait"];
        if (lEntry && lEntry->is_object() && lEntry->contains("value") && (*lEntry)["value"].is_string())
          lPlayer->playerPortrait = (*lEntry)["value"].get<std::string>();
        // Two queries for one id can be under way together. The second AddPlayer is then refused,
        // and reading the map again hands both callers the same entry.
        Current().AddPlayer(lPlayer);
        PlayerPtr lCached;
        Current().GetPlayer(aId, lCached);
        if (aOnSuccess) aOnSuccess(lCached);
      },
      [aOnError](const backend::Error& aError) {
        if (aOnError) aOnError(aError);
      });
  return false;
}

void PlayerCacheCollection::Clear() {
  cache.clear();
  currentPlayerCache.reset();
}
