#pragma once
// One social friend who also plays (a row of the friends menu) and the parsed friends list with its two
// query chains: the level chain (each friend's public "Level" from the backend, one at a time) and the
// picture chain (each friend's social picture, one at a time). Nothing here is saved.
//
// Choices:
// - A friend's "Level" that is not a whole number from 0 up (absent, empty, "abc", "4.5", too large)
//   shows level 1, as a friend without the record does; "4" shows 5.
// - A failed level query for one friend leaves that friend at level 1 and the chain goes on with the
//   next, so one friend cannot keep the menu from getting its rows.
// - Pictures come through the web-texture downloader (services/WebTextureDownloader.h): a picture
//   address that is not the backend's own, or a picture out of bounds, leaves the friend without one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Event.h"

struct WebTexture;

class Friend {
 public:
  Friend(std::string aFacebookId, std::string aPlayFabId, std::string aName);

  const std::shared_ptr<const WebTexture>& ProfilePic() const { return profilePic; }
  void SetProfilePic(std::shared_ptr<const WebTexture> aPicture);
  const std::string& Name() const { return name; }
  void SetName(const std::string& aName) { Set(name, aName); }
  int Level() const { return level; }
  void SetLevel(int aLevel);
  const std::string& FacebookId() const { return facebookId; }
  void SetFacebookId(const std::string& aId) { Set(facebookId, aId); }
  const std::string& PlayFabId() const { return playFabId; }
  void SetPlayFabId(const std::string& aId) { Set(playFabId, aId); }
  const std::string& AskLifeId() const { return askLifeId; }
  void SetAskLifeId(const std::string& aId) { Set(askLifeId, aId); }
  const std::string& SentLifeId() const { return sentLifeId; }
  void SetSentLifeId(const std::string& aId) { Set(sentLifeId, aId); }
  const std::string& GetLifeId() const { return getLifeId; }
  void SetGetLifeId(const std::string& aId) { Set(getLifeId, aId); }
  Event<>& OnDataChanged() { return onDataChanged; }

  // The level a "Level" record's value shows: the value + 1 for a whole number 0 .. INT_MAX - 1, else 1.
  static int LevelFromRecord(const nlohmann::json* aValue);

 private:
  void Set(std::string& aField, const std::string& aValue);

  std::shared_ptr<const WebTexture> profilePic;  // empty until it arrives
  std::string name;                               // the friend's full name on the social network
  int level = 0;                                  // 0 until the backend answers
  std::string facebookId;                         // social id: key of the row and the saved records
  std::string playFabId;                          // backend player id
  std::string askLifeId;                          // the saved ask record's id, or an ask request's id
  std::string sentLifeId;                         // the saved send record's id, or the send request's id
  std::string getLifeId;                          // request id of an unclaimed life this friend sent
  Event<> onDataChanged;                          // raised after a property changed
};

class FriendList : public std::enable_shared_from_this<FriendList> {
 public:
  // One Friend per record of the backend's friends answer ("friends": [{friendPlayerId, facebookInfo:
  // {facebookId, fullName}}]), in order; records without both ids are left out with one line each.
  static std::shared_ptr<FriendList> Parse(const nlohmann::json& aFriends);
  void Add(std::shared_ptr<Friend> aFriend) { friends.push_back(std::move(aFriend)); }
  // The friend after aFriend; null for the last one or one not in the list.
  std::shared_ptr<Friend> Next(const Friend& aFriend) const;
  // The level chain from the first friend; onIntialized runs after the last one. Nothing with no friends.
  void GetListPlayFabData();
  // The picture chain from the first friend. Nothing with no friends.
  void GetListFacebookData();

  const std::vector<std::shared_ptr<Friend>>& Friends() const { return friends; }
  std::shared_ptr<Friend> Find(const std::string& aFacebookId) const;
  // The positions of the two chains (for tests): the friends whose query went out last.
  size_t CurrentPlayFabFriend() const { return currentPlayFabFriend; }
  size_t CurrentFacebookFriend() const { return currentFacebookFriend; }

  std::function<void()> onIntialized;

 private:
  void PlayFabQuery(std::shared_ptr<Friend> aFriend);
  void FacebookQuery(std::shared_ptr<Friend> aFriend);
  size_t IndexOf(const Friend& aFriend) const;

  std::vector<std::shared_ptr<Friend>> friends;
  size_t currentPlayFabFriend = 0;
  size_t currentFacebookFriend = 0;
};
