/*
 * Runs the friends menu: it fetches the friends, builds their rows, marks the requests waiting for
 * the player, and sends asks and lives to the selected friends. Opening is a chain of answers: the
 * player's name, the friends list, the rows in Init, then the waiting requests, which need those
 * rows to attach to. Asking and sending share a second chain: StartChain copies the selection,
 * RequestStep sends to one friend, AnswerStep records the answer and pushes a notification, and
 * NextInChain moves on. The saved records from Records() tie both together, since they restore
 * badges and keep a friend from getting the same kind of request twice in a day.
 */
#include "online/FriendsListMenuController.h"

#include <algorithm>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenServices.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIGraphic.h"
#include "online/Friend.h"
#include "online/FriendListEntry.h"
#include "online/FriendSaveData.h"
#include "online/PlayFabManager.h"

using nlohmann::json;

namespace {
constexpr const char* kOffline =
    "Game is currently in offline mode. Return to the main menu in order to establish a connection.";

// The number comes first and the name follows in brackets: code 12 named "Busy" ends the text with
// "12 (Busy)".
std::string WithCode(const char* aText, const backend::Error& aError) {
  return std::string(aText) + std::to_string(aError.code) + " (" + aError.name + ")";
}

// Gives null for a value that is not an object as well as for a missing member, so answers of an
// unexpected shape can be read without an exception. The pointer leads into aObject and lasts no
// longer than it.
const json* Member(const json& aObject, const char* aName) {
  if (!aObject.is_object()) return nullptr;
  const auto lIt = aObject.find(aName);
  return lIt == aObject.end() ? nullptr : &*lIt;
}
// A missing member and one that is not a text both read as empty, and callers treat an empty id as
// no id.
std::string TextMember(const json& aObject, const char* aName) {
  const json* lValue = Member(aObject, aName);
  return lValue && lValue->is_string() ? lValue->get<std::string>() : std::string();
}

// The pointer owns nothing, so methods ask for it again instead of storing it. It is null while
// there is no game data, and each caller then goes on without records.
FriendSaveData* Records() {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->RequestData().get() : nullptr;
}
}  // namespace

void FriendsListMenuController::Start() { OpeningStep(); }

// Without a translator the key itself is shown, so a request still has a text.
std::string FriendsListMenuController::Key(const char* aKey) const {
  const MenuTranslator* lTranslator = translator.Get();
  return lTranslator ? lTranslator->GetAltText(aKey) : std::string(aKey);
}

void FriendsListMenuController::Popup(const std::string& aMessage) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->TriggerMessagePopup("Error", aMessage);
}

// The tests run from the worst case down, and the first that fits decides. Only an error opens a
// popup; a cancelled or empty answer is just logged, since a player who cancelled needs no
// message.
bool FriendsListMenuController::Success(const FacebookSdk::Result* aResult) {
  if (!aResult) {
    Log::Info("Null Response");
    return false;
  }
  if (!aResult->error.empty()) {
    Log::Info("Error - Check log for details.");
    Log::Info("Error Response:\n" + aResult->error);
    Popup("An error occured while processing request: " + aResult->error);
    return false;
  }
  if (aResult->cancelled) {
    Log::Info("Cancelled - Check log for details");
    Log::Info("Cancelled Response:\n" + aResult->rawResult);
    return false;
  }
  if (aResult->rawResult.empty()) {
    Log::Info("Empty Response\n");
    return false;
  }
  Log::Info("Success - Check log for details");
  Log::Info("Success Response:\n" + aResult->rawResult);
  return true;
}

// ---- the opening step and the rows ----

void FriendsListMenuController::OpeningStep() {
  // Done before the early return below, so the ask and send buttons match the selection even when
  // no friends can be loaded.
  RefreshButtons();
  GameObject* lPanel = connectToFacebookContent.Get();
  // Both are needed: an account can be linked while this session has no token, and the requests to
  // the social network need one.
  if (!Login::IsLinkedToFacebook() || !FacebookSdk::CurrentAccessToken()) {
    if (lPanel) lPanel->SetActive(true);
    return;
  }
  if (lPanel) lPanel->SetActive(false);
  GetFaceBookPlayerName();
}

void FriendsListMenuController::GetFaceBookPlayerName() {
  // The answer may come after the menu is closed. The callback therefore holds a handle, not this,
  // and does nothing once the handle gives null; the other callbacks here work the same way.
  Handle<FriendsListMenuController> lSelf(this);
  FacebookSdk::Graph("me?fields=name", FacebookSdk::HttpMethod::Get, [lSelf](const FacebookSdk::Result& aResult) {
    FriendsListMenuController* lMenu = lSelf.Get();
    // A failed name request ends the opening here, and the friends list is not fetched. The name
    // is needed later, as it begins each request's message.
    if (!lMenu || !Success(&aResult)) return;
    lMenu->facebookName = TextMember(aResult.resultDictionary, "name");
    Log::Info("Facebook Name: " + lMenu->facebookName);
    lMenu->GetFriendsList();
  });
}

void FriendsListMenuController::GetFriendsList() {
  if (GameObject* lPanel = connectToFacebookContent.Get()) lPanel->SetActive(false);
  Log::Info("Getting friends list...");
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  Handle<FriendsListMenuController> lSelf(this);
  lManager->GetFriends(
      std::nullopt,
      [lSelf](const json& aResult) {
        if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->GetFriendsListSuccess(aResult);
      },
      [lSelf](const backend::Error& aError) {
        if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->GetFriendsListError(aError);
      });
}

void FriendsListMenuController::GetFriendsListSuccess(const json& aResult) {
  const json* lRecords = Member(aResult, "friends");
  // Static because lRecords may point at it. An answer without a usable "friends" array is handled
  // as a player with no friends.
  static const json kNone = json::array();
  if (!lRecords || !lRecords->is_array()) lRecords = &kNone;
  Log::Info("FB Friends: " + std::to_string(lRecords->size()));
  friendList = FriendList::Parse(*lRecords);
  Handle<FriendsListMenuController> lSelf(this);
  // Set before the two loads start, so that a load which finishes at once still finds its handler.
  friendList->onIntialized = [lSelf] {
    if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->Init();
  };
  friendList->GetListPlayFabData();
  friendList->GetListFacebookData();
  Log::Info("Received friends list!");
}

void FriendsListMenuController::GetFriendsListError(const backend::Error& aError) {
  Popup(WithCode("Unable to fetch friends list. \n \n Error Code: ", aError));
}

void FriendsListMenuController::Init() {
  // Must come before the rows are made: the lookups behind GetRequest are filled here, and records
  // a day old lose their badges.
  if (FriendSaveData* lRecords = Records()) lRecords->Initialize();
  // Rows of an earlier opening go (a link builds the list again).
  for (auto& [lId, lRow] : entries)
    if (FriendListEntry* lOld = lRow.Get()) GameObject::Destroy(&lOld->GetGameObject());
  // The selection goes together with the rows, as its handles and ids belong to the rows just
  // destroyed.
  entries.clear();
  selectedEntries.clear();
  selectedOrder.clear();
  FriendListEntry* lTemplate = friendEntry.Get();
  GameObject* lParent = content.Get();
  if (!lTemplate || !lParent || !friendList) {
    Log::Error("FriendsListMenuController " + GetName() + ": no row template or content to show the friends in");
    return;
  }
  int lPosition = 1;
  for (const std::shared_ptr<Friend>& lFriend : friendList->Friends()) {
    GameObject& lObject = GameObject::Instantiate(lTemplate->GetGameObject(), &lParent->GetTransform());
    lObject.SetName("Friend" + std::to_string(lPosition));
    // The template is inactive and so is its copy until this call.
    lObject.SetActive(true);
    FriendListEntry& lRow = *lObject.GetComponent<FriendListEntry>();
    // The position counts from 1 and moves on here, after the object's name has used it, so the
    // first row is "Friend1" at position 1.
    lRow.SetFriend(lPosition++, lFriend, *this);
    lRow.SetSelected(false, defaultColor);
    // Rows are found by social id, the id that requests, recipients and the sent and asked records
    // carry.
    entries[lFriend->FacebookId()] = &lRow;
    if (FriendSaveData* lRecords = Records()) {
      if (const AppRequestData* lSent = lRecords->GetRequest(lFriend->FacebookId(), FriendSaveData::AppRequestType::LIVES_SENT)) {
        FriendListEntry::Show(lRow.sendLifeImage, true);
        // The record's id is the friend's social id, not a request's. It stands in until
        // SendCallback sets the id of a real request.
        lFriend->SetSentLifeId(lSent->ID());
      }
      if (const AppRequestData* lAsked = lRecords->GetRequest(lFriend->FacebookId(), FriendSaveData::AppRequestType::LIVES_ASKED)) {
        FriendListEntry::Show(lRow.askLifeImage, true);
        // This too is a social id, so AskLifeId alone does not prove that a request can be
        // deleted; SendCallback also checks the badge.
        lFriend->SetAskLifeId(lAsked->ID());
      }
    }
  }
  // Last, because each request is matched to a row in entries.
  GetGameRequests();
}

void FriendsListMenuController::GetGameRequests() {
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  if (!lToken) return;
  Handle<FriendsListMenuController> lSelf(this);
  FacebookSdk::Graph(lToken->userId + "/apprequests/", FacebookSdk::HttpMethod::Get,
                     [lSelf](const FacebookSdk::Result& aResult) {
                       if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->GetGameRequestsResult(aResult);
                     });
}

void FriendsListMenuController::GetGameRequestsResult(const FacebookSdk::Result& aResult) {
  const json* lData = Member(aResult.resultDictionary, "data");
  if (!aResult.error.empty() || !lData || !lData->is_array()) return;
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  // Empty without a token. Requests a day old are still deleted then, but no badge is set, as no
  // recipient can be compared with the player.
  const std::string lMe = lToken ? lToken->userId : std::string();
  FriendSaveData* lRecords = Records();
  const DateTime lNow = PlayFabManager::ServerTime();
  for (const json& lRequest : *lData) {
    const std::string lId = TextMember(lRequest, "id");
    const std::string lCreated = TextMember(lRequest, "created_time");
    Log::Info("Creation Date: " + lCreated);
    // "created_time" is UTC ISO 8601 text ("2026-12-26T09:30:21Z"); a text that is no date is a day old.
    const TimeSpan lAge = lNow - DateTime::TryParse(lCreated).value_or(DateTime::MinValue());
    Log::Info("Life Time: " + std::to_string(lAge.TotalSeconds()) + " s");
    // Without an id a request can be neither claimed nor deleted.
    if (lId.empty()) continue;
    // Age is tested before sender and kind, so an old request is deleted whoever it came from. One
    // made at 09:30:21 on the 26th goes from 09:30:21 on the 27th.
    if (lAge.TotalDays() >= 1.0) {
      DeleteGameRequest(lId);
      continue;
    }
    const json* lFrom = Member(lRequest, "from");
    const json* lTo = Member(lRequest, "to");
    // Only requests addressed to the player count, and the lookup below then passes over senders
    // who have no row.
    if (!lFrom || !lTo || lMe.empty() || TextMember(*lTo, "id") != lMe) continue;
    auto lRow = entries.find(TextMember(*lFrom, "id"));
    FriendListEntry* lEntry = lRow == entries.end() ? nullptr : lRow->second.Get();
    if (!lEntry || !lEntry->friendRecord) continue;
    const std::string lKind = TextMember(lRequest, "data");
    if (lKind == SEND_LIFE_ID) {
      // Claims are recorded under the request's id, unlike sent and asked records, so lId is
      // looked up here and not the friend.
      if (lRecords && lRecords->GetRequest(lId, FriendSaveData::AppRequestType::LIVES_CLAIMED)) {
        DeleteGameRequest(lId);  // claimed before, its delete did not go through
        continue;
      }
      // A row holds one waiting life. A second one from the same friend is left on the backend,
      // since storing its id would lose the first.
      if (FriendListEntry::Shows(lEntry->receiveLifeImage)) continue;
      FriendListEntry::Show(lEntry->receiveLifeImage, true);
      lEntry->friendRecord->SetGetLifeId(lId);
    } else if (lKind == ASK_FRIEND_ID) {
      FriendListEntry::Show(lEntry->askedLifeImage, true);
      // Replaces a social id that Init may have set; from here on the badge and a real request id
      // stand together.
      lEntry->friendRecord->SetAskLifeId(lId);
    }
  }
}

// Null for an unknown id and for a row that no longer exists.
FriendListEntry* FriendsListMenuController::Entry(const std::string& aFriendId) const {
  auto lIt = entries.find(aFriendId);
  return lIt == entries.end() ? nullptr : lIt->second.Get();
}

// ---- selection ----

void FriendsListMenuController::OnSelect(const std::string& aFriendId) {
  FriendListEntry* lRow = Entry(aFriendId);
  if (!lRow) return;
  if (selectedEntries.contains(aFriendId)) {
    Deselect(aFriendId);
    return;
  }
  lRow->SetSelected(true, selectedColor);
  // selectedEntries answers whether a friend is selected and selectedOrder keeps the order of the
  // taps. Both must change together, here and in Deselect.
  selectedEntries[aFriendId] = lRow;
  selectedOrder.push_back(aFriendId);
  RefreshButtons();
}

void FriendsListMenuController::Deselect(const std::string& aFriendId) {
  // An id that is not selected ends here, so AnswerStep can call this for each recipient without
  // checking.
  if (!selectedEntries.erase(aFriendId)) return;
  std::erase(selectedOrder, aFriendId);
  if (FriendListEntry* lRow = Entry(aFriendId)) {
    if (Button* lButton = lRow->button.Get()) lButton->SetInteractable(true);
    lRow->SetSelected(false, defaultColor);
  }
  RefreshButtons();
}

// A button is on when at least one selected row still lacks its badge: with one friend asked and
// another not, asking stays possible and RequestStep skips the first. While a chain runs both are
// off.
void FriendsListMenuController::RefreshButtons() {
  bool lCanAsk = false, lCanSend = false;
  if (chain == Chain::None)
    for (const auto& [lId, lHandle] : selectedEntries)
      if (const FriendListEntry* lRow = lHandle.Get()) {
        lCanAsk = lCanAsk || !FriendListEntry::Shows(lRow->askLifeImage);
        lCanSend = lCanSend || !FriendListEntry::Shows(lRow->sendLifeImage);
      }
  if (Button* lAsk = askFriendsButton.Get()) lAsk->SetInteractable(lCanAsk);
  if (Button* lSend = sendButton.Get()) lSend->SetInteractable(lCanSend);
}

// ---- the ask and send chains ----

void FriendsListMenuController::StartChain(Chain aChain) {
  // The two chains share entryList and the index, so a second one would overwrite the first one's
  // place.
  if (chain != Chain::None) {
    Log::Info("A life request is still on its way; the press waits for it to finish.");
    return;
  }
  if (selectedOrder.empty()) return;
  chain = aChain;
  // A copy, because Deselect removes ids from selectedOrder as answers arrive. With A, B and C,
  // once A is done index 1 of the shortened list would be C and B would be missed.
  entryList = selectedOrder;
  selectedEntryIndex = 0;
  // Called after chain is set, which is what turns both buttons off.
  RefreshButtons();
  if (aChain == Chain::Ask)
    AskFriends(0);
  else
    Send(0);
}

// Friends not reached stay selected, so the player can press again for them.
void FriendsListMenuController::EndChain() {
  chain = Chain::None;
  entryList.clear();
  RefreshButtons();
}

void FriendsListMenuController::AskFriendsButton() { StartChain(Chain::Ask); }
void FriendsListMenuController::SendButton() { StartChain(Chain::Send); }

void FriendsListMenuController::AskFriends(size_t aIndex) {
  RequestStep(aIndex, FriendSaveData::AppRequestType::LIVES_ASKED, "ASK_FRIENDS_MESSAGE", ASK_FRIEND_ID, "ASK_FRIENDS_TITLE",
              &FriendsListMenuController::AskFriendsCallback);
}

void FriendsListMenuController::Send(size_t aIndex) {
  RequestStep(aIndex, FriendSaveData::AppRequestType::LIVES_SENT, "SEND_MESSAGE", SEND_LIFE_ID, "SEND_TITLE",
              &FriendsListMenuController::SendCallback);
}

// Sends to one friend per request and then waits; the answer handler carries the chain on. Asking
// and sending differ only in the arguments passed here.
void FriendsListMenuController::RequestStep(size_t aIndex, FriendSaveData::AppRequestType aKind, const char* aMessageKey,
                                            const char* aData, const char* aTitleKey, AnswerHandler aOnAnswer) {
  FriendSaveData* lRecords = Records();
  selectedEntryIndex = aIndex;
  // Friends asked (or sent to) already today are passed over.
  while (selectedEntryIndex < entryList.size() && lRecords && lRecords->GetRequest(entryList[selectedEntryIndex], aKind))
    ++selectedEntryIndex;
  // Reached too when the skipping above runs off the end: with three friends, aIndex 1 and the
  // last two recorded, the index becomes 3 and the chain ends.
  if (selectedEntryIndex >= entryList.size()) {
    EndChain();
    return;
  }
  Handle<FriendsListMenuController> lSelf(this);
  // aData travels with the request and comes back as "data" in GetGameRequestsResult, which is how
  // the receiving side tells an ask from a life.
  FacebookSdk::AppRequest(facebookName + " " + Key(aMessageKey), {entryList[selectedEntryIndex]}, aData, Key(aTitleKey),
                          [lSelf, aOnAnswer](const FacebookSdk::Result& aResult) {
                            if (FriendsListMenuController* lMenu = lSelf.Get()) (lMenu->*aOnAnswer)(aResult);
                          });
}

// Keeps the ids that have a row. AnswerStep uses the row of each returned id without a check, so
// this filter must stay.
std::vector<std::string> FriendsListMenuController::Recipients(const FacebookSdk::Result& aResult) const {
  std::vector<std::string> lIds;
  if (const json* lTo = Member(aResult.resultDictionary, "to"); lTo && lTo->is_array())
    for (const json& lId : *lTo)
      if (lId.is_string() && entries.contains(lId.get<std::string>())) lIds.push_back(lId.get<std::string>());
  return lIds;
}

void FriendsListMenuController::AskFriendsCallback(const FacebookSdk::Result& aResult) {
  // The empty last argument means that an ask has no extra work for each row.
  AnswerStep(aResult, FriendSaveData::AppRequestType::LIVES_ASKED, &FriendListEntry::askLifeImage,
             "ASK_FRIENDS_MESSAGE", "ASK_FRIENDS_TITLE", {});
}

void FriendsListMenuController::SendCallback(const FacebookSdk::Result& aResult) {
  const std::string lRequest = TextMember(aResult.resultDictionary, "request");
  AnswerStep(aResult, FriendSaveData::AppRequestType::LIVES_SENT, &FriendListEntry::sendLifeImage, "SEND_MESSAGE",
             "SEND_TITLE", [this, &lRequest](FriendListEntry& aRow) {
               Friend& lFriend = *aRow.friendRecord;
               lFriend.SetSentLifeId(lRequest);
               // The friend's own ask is answered by this life.
               if (!lFriend.AskLifeId().empty() && FriendListEntry::Shows(aRow.askedLifeImage)) {
                 // With the badge shown, AskLifeId is the id of the friend's own request and not
                 // the social id from Init, so it can be deleted. Clearing the id and the badge
                 // keeps a later life from deleting it again.
                 DeleteGameRequest(lFriend.AskLifeId());
                 lFriend.SetAskLifeId("");
                 FriendListEntry::Show(aRow.askedLifeImage, false);
               }
             });
}

void FriendsListMenuController::AnswerStep(const FacebookSdk::Result& aResult, FriendSaveData::AppRequestType aKind,
                                           Handle<Image> FriendListEntry::*aMark, const char* aMessageKey,
                                           const char* aTitleKey, const std::function<void(FriendListEntry&)>& aEachRow) {
  // A failed or cancelled answer gives no recipients and ends the whole chain, not just this
  // friend's step.
  const std::vector<std::string> lTo = Success(&aResult) ? Recipients(aResult) : std::vector<std::string>{};
  if (lTo.empty()) {
    EndChain();
    return;
  }
  // Counts the pushes still open. It starts at the full number because PushFriend may call back at
  // once. For two recipients the first callback leaves 1 and stops, and the second reaches 0 and
  // goes on.
  auto lLeft = std::make_shared<size_t>(lTo.size());
  Handle<FriendsListMenuController> lSelf(this);
  auto lNext = [lSelf, lLeft] {
    if (--*lLeft > 0) return;
    if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->NextInChain();
  };
  for (const std::string& lId : lTo) {
    FriendListEntry* lRow = Entry(lId);
    FriendListEntry::Show(lRow->*aMark, true);
    if (aEachRow) aEachRow(*lRow);
    // The record must be in place before the push below, whose callback can start the next step at
    // once, and that step reads the records to decide whom to skip.
    if (FriendSaveData* lRecords = Records())
      lRecords->AddRequest({lId, AppRequestData::DateText(PlayFabManager::ServerTime())}, aKind);
    // The push goes to the friend's PlayFab id, while rows and records use the social id.
    PushFriend(lRow->friendRecord->PlayFabId(), facebookName + " " + Key(aMessageKey), Key(aTitleKey), lNext);
    Deselect(lId);
  }
}

void FriendsListMenuController::NextInChain() {
  // A push answer that arrives after the chain has ended changes nothing.
  if (chain == Chain::None) return;
  // Kept in a local because EndChain resets the member.
  const Chain lChain = chain;
  if (selectedEntryIndex + 1 >= entryList.size()) {
    Log::Info(lChain == Chain::Ask ? "ASK Lives Sent COMPLETE!" : "Lives Sent COMPLETE!");
    EndChain();
    return;
  }
  if (lChain == Chain::Ask)
    AskFriends(selectedEntryIndex + 1);
  else
    Send(selectedEntryIndex + 1);
}

void FriendsListMenuController::PushFriend(const std::string& aTargetId, const std::string& aMessage,
                                           const std::string& aSubject, std::function<void()> aCallback) {
  // A manager that is not logged in sends nothing and calls nothing: the chain goes on at once.
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager || !lManager->IsLoggedIn()) {
    if (aCallback) aCallback();
    return;
  }
  // Success and failure both call back, so a failed notification does not stop the chain; the
  // request itself has already gone out. The lambdas hold copies of aCallback because they run
  // after this method returns.
  lManager->ExecuteCloudScript(
      "PushNotification", {{"aTargetId", aTargetId}, {"aMessage", aMessage}, {"aSubject", aSubject}}, true,
      [aCallback](const json&) {
        if (aCallback) aCallback();
      },
      [aCallback](const backend::Error&) {
        if (aCallback) aCallback();
      });
}

// Nobody waits for the result. A request whose delete fails is listed again at the next opening,
// and is deleted then if it is claimed or a day old.
void FriendsListMenuController::DeleteGameRequest(const std::string& aId) {
  FacebookSdk::Graph(aId, FacebookSdk::HttpMethod::Delete, nullptr);
}

// ---- connecting the social network ----

void FriendsListMenuController::LoginToFacebook() {
  // Linking needs a session with the game servers, so without one the player gets the offline
  // message and no login starts.
  if (!Login::IsLoggedIn()) {
    Popup(kOffline);
    return;
  }
  Handle<FriendsListMenuController> lSelf(this);
  auto lLinked = [lSelf](const json&) {
    if (FriendsListMenuController* lMenu = lSelf.Get()) lMenu->LinkSuccess();
  };
  // The login may outlast the menu. With the menu gone there is nothing to close, but merged
  // accounts still have to bring up "SaveSync".
  auto lLoggedIn = [lSelf](const json&) {
    if (FriendsListMenuController* lMenu = lSelf.Get())
      lMenu->LoginSuccess();
    else if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->MergedAccounts())
      if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("SaveSync");
  };
  // Three pairs of success and error handlers; the first and the last share the link handlers.
  login.FacebookLogin(lLinked, OnLoginLinkError, lLoggedIn, OnLoginError, lLinked, OnLoginLinkError);
}

void FriendsListMenuController::LinkSuccess() {
  // The opening runs again from the top, now with the link in place, so the connect panel goes and
  // the rows are built without reopening the menu.
  OpeningStep();
  // The hook is empty until something such as FriendListScenes sets it, hence the test.
  if (const auto& lPrime = ScreenServices::Current().primeFacebookToast) lPrime();
}

void FriendsListMenuController::LoginSuccess() {
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return;
  lMenus->CloseMenuByKey("GetMoreLives");
  // This closes the menu the method belongs to, so only locals and static calls are used after it.
  lMenus->CloseMenuByKey(kMenuKey);
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (lData && lData->MergedAccounts()) lMenus->ShowMenu("SaveSync");
}

void FriendsListMenuController::OnLoginLinkError(const backend::Error& aError) {
  // These errors are left without a popup; the others show their code.
  if (Login::IsAccountLinkedOrLinkedClaimed(aError)) return;
  Popup(WithCode("Unable to login to facebook account. Please try again later. \n \n Error Code: ", aError));
}

void FriendsListMenuController::OnLoginError(const backend::Error& aError) {
  Popup(WithCode("Unable to login to game servers. Please try again later. \n \n Error Code: ", aError));
}
