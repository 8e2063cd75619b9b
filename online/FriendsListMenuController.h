#pragma once
// The menu "FriendList": the player's social friends who also play, each with level and picture, the
// lives they sent and asked for (their app requests, aged by the server clock), and the player's own
// sends and asks of the last day (FriendSaveData). The player asks selected friends for lives, sends
// them lives (neither takes a life of the player's own) and claims a life a friend sent by tapping the
// friend's row. Without a social link the menu shows its connect panel.
//
// Roads, each answer on a later frame: the player's social name, the backend's friends list, the
// level and picture chains (online/Friend.h), the rows, the incoming requests. Asking and sending go
// one friend at a time through the app-request dialog, each followed by the "PushNotification" server
// function to the friend.
//
// Choices:
// - The ask and the send chain run one at a time: while one waits for an answer both buttons cannot be
//   pressed, and a press that comes anyway is logged and ignored ("A life request is still on its
//   way."). They share the list of rows and its position, so two at once would mix their friends.
// - A chain deselects the rows it is done with (a tap in between is not undone by toggling).
// - An incoming request counts only when it is addressed to this player (its "to") and comes from a
//   friend of the list; a request whose life was claimed already is deleted again and shows nothing.
// - Sending to a friend who asked for a life deletes that ask request and hides its badge (the friend
//   asked); the player's own ask badge and record stay.
// - A new opening step (after a social link) builds the rows afresh; the old ones go.
// - "SaveSync" opens after a social login only while the save comparison set MergedAccounts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "online/FriendSaveData.h"
#include "online/Login.h"
#include "services/FacebookSdk.h"

class Button;
class Friend;
class FriendList;
class FriendListEntry;
class GameObject;
class Image;
class MenuTranslator;

class FriendsListMenuController : public Component {
  JR_COMPONENT(FriendsListMenuController)
 public:
  static constexpr const char* kMenuKey = "FriendList";
  static constexpr const char* SEND_LIFE_ID = "SEND_LIFE";
  static constexpr const char* ASK_FRIEND_ID = "ASK_FRIEND";

  FriendsListMenuController() = default;

  // Scene data.
  Handle<FriendListEntry> friendEntry;      // the row template (inactive)
  Handle<GameObject> content;               // parent of the rows
  Handle<GameObject> connectToFacebookContent;
  Handle<Button> sendButton, askFriendsButton;
  Color defaultColor{1, 1, 1, 1};           // banner tint of an unselected row
  Color selectedColor{0.6f, 0.9f, 0.6f, 1}; // and of a selected one
  Handle<MenuTranslator> translator;

  // Bound to buttons.
  void LoginToFacebook();
  void AskFriendsButton();
  void SendButton();

  // The opening step: the connect panel, or the player's social name and then the friends list.
  void OpeningStep();
  void OnSelect(const std::string& aFriendId);
  void DeleteGameRequest(const std::string& aId);

  // The app-request dialog's and the graph's answers: true for an answer that worked; otherwise the
  // lines of the log and (for an error) the message popup.
  static bool Success(const FacebookSdk::Result* aResult);

  // For tests and the rows.
  const std::shared_ptr<FriendList>& GetFriendList() const { return friendList; }
  FriendListEntry* Entry(const std::string& aFriendId) const;
  const std::string& FacebookName() const { return facebookName; }
  bool ChainRunning() const { return chain != Chain::None; }
  void GetGameRequestsResult(const FacebookSdk::Result& aResult);

 protected:
  void Start() override;

 private:
  enum class Chain { None, Ask, Send };

  void GetFaceBookPlayerName();
  void GetFriendsList();
  void GetFriendsListSuccess(const nlohmann::json& aResult);
  void GetFriendsListError(const backend::Error& aError);
  void Init();
  void GetGameRequests();
  void StartChain(Chain aChain);
  void EndChain();
  void AskFriends(size_t aIndex);
  void Send(size_t aIndex);
  // One step of a chain from aIndex on: passes over the friends that already have a record of aKind
  // today, ends the chain when none is left, else opens the app-request dialog for the next friend
  // with the chain's texts (a message and title key, the request's data) and hands its answer to
  // aOnAnswer while this menu lives.
  using AnswerHandler = void (FriendsListMenuController::*)(const FacebookSdk::Result&);
  void RequestStep(size_t aIndex, FriendSaveData::AppRequestType aKind, const char* aMessageKey, const char* aData,
                   const char* aTitleKey, AnswerHandler aOnAnswer);
  void AskFriendsCallback(const FacebookSdk::Result& aResult);
  void SendCallback(const FacebookSdk::Result& aResult);
  // The answer of one step: ends the chain when it reached none of the rows; else, for each friend
  // it reached, shows the row's aMark, runs aEachRow (a sent life answers the friend's own ask), keeps
  // a record of aKind, pushes the chain's texts to the friend and deselects the row; the chain goes
  // on when every push has answered.
  void AnswerStep(const FacebookSdk::Result& aResult, FriendSaveData::AppRequestType aKind,
                  Handle<Image> FriendListEntry::*aMark, const char* aMessageKey, const char* aTitleKey,
                  const std::function<void(FriendListEntry&)>& aEachRow);
  void NextInChain();
  static void PushFriend(const std::string& aTargetId, const std::string& aMessage, const std::string& aSubject,
                         std::function<void()> aCallback);
  void Deselect(const std::string& aFriendId);
  void RefreshButtons();
  std::string Key(const char* aKey) const;
  void LinkSuccess();
  void LoginSuccess();
  static void OnLoginLinkError(const backend::Error& aError);
  static void OnLoginError(const backend::Error& aError);
  static void Popup(const std::string& aMessage);
  std::vector<std::string> Recipients(const FacebookSdk::Result& aResult) const;

  std::shared_ptr<FriendList> friendList;
  std::map<std::string, Handle<FriendListEntry>> entries;
  std::map<std::string, Handle<FriendListEntry>> selectedEntries;
  std::vector<std::string> selectedOrder;   // the selected rows' ids in the order they were selected
  size_t selectedEntryIndex = 0;
  std::vector<std::string> entryList;       // the friends the running chain works through
  Chain chain = Chain::None;
  Login login;
  std::string facebookName;
};
