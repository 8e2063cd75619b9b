#pragma once
// The cache of players the game has seen: the logged-in player's entry (made anew at every login by
// the login screen) and other players by backend id, each with its portrait id.
//
// Choices: the portrait is a portrait id as text (the catalogue's ids are text); the per-player data
// "Portrait" is read as that text. A cache query whose answer has no "Portrait" text caches the
// player with no portrait (GetPortrait then shows the default) and still calls back success.
// The collection belongs to the process (PlayerCacheCollection::Current), is made with the first use
// and never saved.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/Error.h"

struct PlayerCache {
  PlayerCache(std::string aPlayfabId, std::string aFacebookId, std::string aFacebookProfilePic)
      : playfabId(std::move(aPlayfabId)),
        facebookId(std::move(aFacebookId)),
        facebookProfilePic(std::move(aFacebookProfilePic)) {}
  std::string playfabId;
  std::string facebookId;
  std::string playerPortrait;      // a portrait id; empty: the default
  std::string facebookProfilePic;  // the social picture's address; empty: none yet
};

class PlayerCacheCollection {
 public:
  using PlayerPtr = std::shared_ptr<PlayerCache>;
  static PlayerCacheCollection& Current();

  bool AddPlayer(PlayerPtr aPlayer);
  bool GetPlayer(const std::string& aId, PlayerPtr& aPlayer) const;
  // Cached: aOnSuccess at once and true. Otherwise false, and the backend is asked for the player's
  // "Portrait"; the answer caches the player and calls aOnSuccess, an error calls aOnError.
  bool GetOrQueryPlayer(const std::string& aId, PlayerPtr& aPlayer, std::function<void(PlayerPtr)> aOnSuccess,
                        std::function<void(const backend::Error&)> aOnError);
  const PlayerPtr& CurrentPlayerCache() const { return currentPlayerCache; }
  void SetCurrentPlayerCache(PlayerPtr aPlayer) { currentPlayerCache = std::move(aPlayer); }
  void Clear();

 private:
  std::map<std::string, PlayerPtr> cache;
  PlayerPtr currentPlayerCache;
};
