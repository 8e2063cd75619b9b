/*
 * Holds friends and fills in their levels and pictures through two independent chains of queries.
 * Parse builds the list from the backend's answer; GetListPlayFabData and GetListFacebookData then
 * start with the first friend, and each answer, good or bad, starts the query for the next one.
 * Results go through the Friend setters, which raise onDataChanged so that listeners can redraw.
 * The list must be owned by a shared_ptr, as Parse makes it, because the chains reach it through
 * weak_from_this.
 */
#include "online/Friend.h"

#include <charconv>
#include <limits>

#include "engine/Log.h"
#include "online/PlayFabManager.h"
#include "services/FacebookSdk.h"
#include "services/WebTextureDownloader.h"

using nlohmann::json;

Friend::Friend(std::string aFacebookId, std::string aPlayFabId, std::string aName)
    : facebookId(std::move(aFacebookId)), playFabId(std::move(aPlayFabId)) {
  SetName(aName);
}

// Raises the event only for a real change and after the field is written, so a listener that reads
// the friend back sees the new value.
void Friend::Set(std::string& aField, const std::string& aValue) {
  if (aField == aValue) return;
  aField = aValue;
  onDataChanged.Invoke();
}

// Compares pointers, not pixels: the same picture in a new texture object counts as a change.
void Friend::SetProfilePic(std::shared_ptr<const WebTexture> aPicture) {
  if (profilePic == aPicture) return;
  profilePic = std::move(aPicture);
  onDataChanged.Invoke();
}

void Friend::SetLevel(int aLevel) {
  if (level == aLevel) return;
  level = aLevel;
  onDataChanged.Invoke();
}

int Friend::LevelFromRecord(const json* aValue) {
  if (!aValue || !aValue->is_string()) return 1;
  const std::string& lText = aValue->get_ref<const std::string&>();
  int lLevel = 0;
  const auto [lEnd, lError] = std::from_chars(lText.data(), lText.data() + lText.size(), lLevel);
  // from_chars stops at the first character it can't use, so the end test is needed: "4.5" parses
  // as 4 but stops at the dot and gives 1. The sign test turns away "-3", and INT_MAX is refused
  // because the + 1 below would overflow. "4" passes and gives 5.
  if (lText.empty() || lText.front() == '-' || lError != std::errc() || lEnd != lText.data() + lText.size() ||
      lLevel == std::numeric_limits<int>::max())
    return 1;
  return lLevel + 1;
}

// The result is never null; an answer that is no array gives an empty list.
std::shared_ptr<FriendList> FriendList::Parse(const json& aFriends) {
  auto lList = std::make_shared<FriendList>();
  if (!aFriends.is_array()) return lList;
  for (size_t i = 0; i < aFriends.size(); ++i) {
    const json& lRecord = aFriends[i];
    const json* lInfo = lRecord.is_object() && lRecord.contains("facebookInfo") ? &lRecord["facebookInfo"] : nullptr;
    // Gives an empty string for a missing object, a missing field or a value that is not text, so
    // an id sent as a number counts as missing below.
    auto Text = [](const json* aObject, const char* aName) {
      if (!aObject || !aObject->is_object()) return std::string();
      const auto lIt = aObject->find(aName);
      return lIt != aObject->end() && lIt->is_string() ? lIt->get<std::string>() : std::string();
    };
    const std::string lSocialId = Text(lInfo, "facebookId"), lPlayerId = Text(&lRecord, "friendPlayerId");
    if (lSocialId.empty() || lPlayerId.empty()) {
      Log::Warning("Friends list: friends[" + std::to_string(i) + "] has no social or backend id; it is left out.");
      continue;
    }
    lList->Add(std::make_shared<Friend>(lSocialId, lPlayerId, Text(lInfo, "fullName")));
  }
  return lList;
}

// Looks for the same object, not for equal ids, and returns the list's size when it is not there.
size_t FriendList::IndexOf(const Friend& aFriend) const {
  for (size_t i = 0; i < friends.size(); ++i)
    if (friends[i].get() == &aFriend) return i;
  return friends.size();
}

// With three friends, position 1 leads to 2, while position 2 gives 3, which is past the end, so
// null. A friend not in the list has position 3, which gives 4 and null too.
std::shared_ptr<Friend> FriendList::Next(const Friend& aFriend) const {
  const size_t lAt = IndexOf(aFriend);
  return lAt + 1 < friends.size() ? friends[lAt + 1] : nullptr;
}

std::shared_ptr<Friend> FriendList::Find(const std::string& aFacebookId) const {
  for (const auto& lFriend : friends)
    if (lFriend->FacebookId() == aFacebookId) return lFriend;
  return nullptr;
}

void FriendList::GetListPlayFabData() {
  if (!friends.empty()) PlayFabQuery(friends.front());
}

void FriendList::GetListFacebookData() {
  if (!friends.empty()) FacebookQuery(friends.front());
}

// One step of the level chain: it asks for one friend's level, and both callbacks end in lGoOn,
// which calls this method for the next friend or, after the last, runs onIntialized.
void FriendList::PlayFabQuery(std::shared_ptr<Friend> aFriend) {
  currentPlayFabFriend = IndexOf(*aFriend);
  PlayFabManager* lManager = PlayFabManager::Instance();
  // Without a manager the chain ends here and onIntialized does not run.
  if (!lManager) return;
  Log::Info("Getting PlayFab UserData from PF ID: " + aFriend->PlayFabId());
  // Weak, so a pending answer does not keep a dropped list alive; the chain then simply ends. The
  // friend is held strongly, so its level can still be set.
  std::weak_ptr<FriendList> lSelf = weak_from_this();
  auto lGoOn = [lSelf, aFriend] {
    std::shared_ptr<FriendList> lList = lSelf.lock();
    if (!lList) return;
    if (std::shared_ptr<Friend> lNext = lList->Next(*aFriend)) {
      lList->PlayFabQuery(std::move(lNext));
      return;
    }
    Log::Info("Invoking Initialization");
    if (lList->onIntialized) lList->onIntialized();
  };
  lManager->GetUserData(
      "Level", aFriend->PlayFabId(),
      [aFriend, lGoOn](const json& aResult) {
        Log::Info("PF UserData received");
        const json* lValue = nullptr;
        // Follows data, Level, value in the answer. Any gap leaves lValue null, which
        // LevelFromRecord turns into level 1. The pointer refers into aResult and must not outlive
        // this callback.
        if (const auto lData = aResult.find("data"); lData != aResult.end() && lData->is_object())
          if (const auto lLevel = lData->find("Level"); lLevel != lData->end() && lLevel->is_object())
            if (const auto lText = lLevel->find("value"); lText != lLevel->end()) lValue = &*lText;
        aFriend->SetLevel(Friend::LevelFromRecord(lValue));
        lGoOn();
      },
      [aFriend, lGoOn](const backend::Error&) {
        Log::Info("Friends list: the level of " + aFriend->PlayFabId() + " did not arrive; it shows level 1.");
        aFriend->SetLevel(1);
        lGoOn();
      });
}

// One step of the picture chain: first the address of the picture, then its download, then the
// next friend. No callback runs after the last friend.
void FriendList::FacebookQuery(std::shared_ptr<Friend> aFriend) {
  currentFacebookFriend = IndexOf(*aFriend);
  std::weak_ptr<FriendList> lSelf = weak_from_this();
  auto lGoOn = [lSelf, aFriend] {
    if (std::shared_ptr<FriendList> lList = lSelf.lock())
      if (std::shared_ptr<Friend> lNext = lList->Next(*aFriend)) lList->FacebookQuery(std::move(lNext));
  };
  FacebookSdk::Graph("/" + aFriend->FacebookId() + "/picture?type=square&height=256&width=256",
                     FacebookSdk::HttpMethod::Get, [aFriend, lGoOn](const FacebookSdk::Result& aResult) {
                       std::string lUrl;
                       if (aResult.error.empty())
                         if (const auto lData = aResult.resultDictionary.find("data");
                             lData != aResult.resultDictionary.end() && lData->is_object())
                           if (const auto lAt = lData->find("url"); lAt != lData->end() && lAt->is_string()) lUrl = *lAt;
                       // Covers a failed request as well as an answer without a usable address;
                       // the friend is skipped so that the chain goes on.
                       if (lUrl.empty()) {
                         lGoOn();
                         return;
                       }
                       WebTextureDownloader::Download(lUrl, [aFriend, lGoOn](std::shared_ptr<const WebTexture> aTexture,
                                                                             const std::string& aError) {
                         if (aTexture)
                           aFriend->SetProfilePic(std::move(aTexture));
                         else
                           Log::Info("Friends list: no picture for " + aFriend->FacebookId() + " (" + aError + ")");
                         // Called only once the download has ended, with or without a texture, so
                         // pictures are fetched one after another.
                         lGoOn();
                       });
                     });
}
