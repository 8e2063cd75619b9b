/*
 * Runs the park's tutorials from a frame loop. Update counts down a wait while the base HUD shows,
 * then FrameCheck opens the first level, asks for a name or lets a priority table pick a tutorial,
 * and SpawnTutorialObject makes its sequence object. The sequence calls back in to watch a count
 * or report completion, while WatchAndCleanUp looks after the live object each frame. Three pieces
 * of shared state steer this: isDisplaying stops new checks, hasCheckedForTutorial closes the
 * table, and spawnedTutorialObject tells whether the sequence still lives. Reports and a vanished
 * sequence both end in EndDisplay, which reopens the table and gives back what the tutorial held.
 */
#include "park/tutorial/ParkTutorialController.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/tutorial/TutorialData.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraOperations.h"
#include "park/coins/CollectCoinsManager.h"
#include "park/controller/ParkController.h"
#include "park/tutorial/ParkTutorialNeighbours.h"
#include "story/StoryManager.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitDispatch;

namespace {
PersistentGameData* Data() { return PersistentGameData::Instance(); }

// aPart must not be null, since string_view measures it. With no StoryManager a part that has an
// id counts as not complete, so its table row waits instead of firing early.
bool StoryGate(const char* aPart) {
  if (std::string_view(aPart).empty()) return true;  // no gate in our story
  StoryManager* lStory = StoryManager::Instance();
  return lStory && lStory->IsStoryPartComplete(aPart);
}

std::string Lower(std::string aText) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return aText;
}
}  // namespace

// --- Life cycle ---

void ParkTutorialController::Awake() {
  spawnedHighlights.clear();
  if (SpriteRenderer* lShadow = shadowSprRend.Get()) lShadow->SetEnabled(false);
  waitTimer = waitThreshold;
}

void ParkTutorialController::Start() {
  // This has to come first: it loads lastCompletedTutorial from the player data, which the log
  // line and the test of strength check below read.
  ResetParkTutorialDialogue();
  // The height guard avoids a division by zero. 1920 high is tall by height alone, 1024x768 by its
  // ratio of 1.33, while 1280x720 (1.78) is not. InitializeDialogueBox picks the window template
  // by this flag.
  if (Screen::Height() > 0)
    isHighResAndLowAspectRatio = Screen::Height() > 1100 ||
                                 static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) < 1.5f;
  // The results are dropped on purpose: the calls only fill the two camera handles ahead of their
  // first use.
  CamOps();
  CamAim();
  if (!coinPromptManager.Get()) coinPromptManager = GameObject::FindObjectOfType<CollectCoinsManager>();
  if (!tasksButton.Get()) {
    if (GameObject* lButton = FindNamed(kTaskButtonName)) tasksButton = lButton->GetComponent<Button>();
  }
  Log::Info(fmt::format("last tutorial completed: {} , {}", lastCompletedTutorial,
                        ParkTutorials::IdName(lastCompletedTutorial)));
  // Sets the flag for a player whose last id is 6 or higher, so the level 9 row of the table does
  // not bring back a tutorial the player is already past.
  if (PersistentGameData* lData = Data(); lData && !lData->tutorialFinishedParkTestOfStrength && lastCompletedTutorial > 5) {
    Log::Info("Detected no test of strength tutorial but last completed tutorial is past this point. Likely an old file.");
    lData->tutorialFinishedParkTestOfStrength = true;
  }
  if (!parkCtrl.Get()) parkCtrl = ParkController::Current();
}

void ParkTutorialController::Update() {
  PersistentGameData* lData = Data();
  // Only the director waits for a clear HUD. The follow search, the pending "continue" and the
  // clean-up below run every frame, because a running tutorial may have a menu open over the HUD.
  if (lData && !lData->MergedAccounts() && BaseHudShows()) FrameCheck();
  FollowSearch();
  if (mContinuePending) SendToLesson(kContinue);
  WatchAndCleanUp();
}

bool ParkTutorialController::BaseHudShows() const {
  MenuManager* lMenus = MenuManager::Instance();
  // Without a MenuManager the HUD counts as hidden, so nothing starts. A missing StoryManager
  // merely means that no cutscene is playing.
  if (!lMenus || !lMenus->IsShowingBaseUI()) return false;
  StoryManager* lStory = StoryManager::Instance();
  return !(lStory && lStory->IsCutsceneActive());
}

void ParkTutorialController::FrameCheck() {
  // Dereferenced without a check: Update calls this only after finding the player data.
  PersistentGameData& lData = *Data();
  // The wait pauses rather than restarts while the HUD is covered. With 0.4 s left when a menu
  // opens, 0.4 s are still left when it closes.
  waitTimer -= Time::DeltaTime();
  if (waitTimer <= 0 && !isDisplaying) {
    if (lData.currentLevelNumber == 0) {
      JumpToMatch3();
      // Without the reset the timer would stay at or below zero and the puzzle setup would be
      // opened again on each frame.
      resetWaitTimer();
      return;
    }
    if (lData.playerName.empty() && lData.currentLevelNumber > 0) {
      auto& lPrompt = ParkTutorialNeighbours::Current().showNamePrompt;
      if (lPrompt && lPrompt(lData.playerName, [] { Log::Info("PROFILE FINISHED"); })) {
        Log::Info("SKIPPED NAME DIALOG");
        resetWaitTimer();
        return;
      }
      // No name prompt in the game: the tutorials go on.
      if (!mNamePromptSkipLogged) Log::Info("SKIPPED NAME DIALOG");
      // Limits the log line only. A hook that returns false is still called again at the next
      // check.
      mNamePromptSkipLogged = true;
    }
    // The timer is not reset here, so once the wait is over the table is tried each frame until a
    // row matches or something resets the timer.
    CheckTutorialSpawnConditions();
    return;
  }
  // The rule holds the task button for the task tutorial: only while that tutorial is still to come.
  const bool lTasksTutorialDue = lastCompletedTutorial < static_cast<int>(ParkTutorialID::FIRST_TASKS) &&
                                 StoredSettings::GetInt(kOverrideSetting, 0) == 0;
  // Reached only during the wait or while a tutorial is displayed, as the branch above returns.
  if (lData.currentLevelNumber == 1 && lData.tickets.Value() == 1 && !tasksButtonEnabled && lTasksTutorialDue) {
    // Only a button that is usable now is locked, so mTaskButtonLocked means that this class took
    // it and RestoreTaskButton gives back nothing that others disabled.
    if (Button* lButton = tasksButton.Get(); lButton && lButton->IsInteractable()) {
      lButton->SetInteractable(false);
      mTaskButtonLocked = true;
    }
  }
}

void ParkTutorialController::WatchAndCleanUp() {
  GameObject* lSpawned = spawnedTutorialObject.Get();
  // A handle can still resolve to an object that is about to be destroyed, so such an object is
  // treated as gone already.
  if (lSpawned && lSpawned->IsDestroyPending()) lSpawned = nullptr;
  // An active watch takes the whole frame step. The first difference goes out through the
  // dispatcher, and later frames repeat it to the tutorial's own sequence.
  if (lSpawned && thisChangeType != ParkTutorialDetectChangeType::NONE) {
    if (hasTriggeredOnce) {
      ResendChange();
    } else if (CheckChangeType()) {
      Log::Info("Reelkit dispatch trigger");
      ReelkitDispatch::GetInstance().Trigger(kValueChanged, false);
      hasTriggeredOnce = true;
    }
    return;
  }
  if (isDisplaying) {
    // Still displaying but with no object left means the sequence went away without a completion
    // report, so its end is handled here.
    if (!lSpawned) {
      EndDisplay();
      ResetOverlay();
      if (TutorialData* lWindow = data.Get()) DestroyLater(&lWindow->GetGameObject(), kDialogueDestroyDelay);
    }
    return;
  }
  // After a normal report both flags are false, and the window left over from the tutorial is
  // removed here. While hasCheckedForTutorial is true the window belongs to a tutorial being
  // started or run.
  if (!hasCheckedForTutorial) {
    if (TutorialData* lWindow = data.Get()) {
      GameObject::Destroy(&lWindow->GetGameObject());
      data = {};
    }
  }
}

// --- The director ---

void ParkTutorialController::CheckTutorialSpawnConditions() {
  // The setting turns off only this automatic choice. ReelkitStartTutorial does not read it.
  if (StoredSettings::GetInt(kOverrideSetting, 0) != 0) return;
  if (spawnedTutorialObject.Get() || hasCheckedForTutorial) return;
  PersistentGameData* lDataPtr = Data();
  if (!lDataPtr) return;
  PersistentGameData& d = *lDataPtr;
  const int lLevel = d.currentLevelNumber;
  const int lLast = lastCompletedTutorial;
  const bool lHasLifeCap = d.InventoryData() && d.InventoryData()->Contains(kLifeCapCatalogue, kLifeCapItem);
  using Id = ParkTutorialID;
  Id lPick = Id::NONE;
  // The first matching row wins, so order is priority. At level 9 without the life cap,
  // LIVES_EXTENSION comes before FIRST_TEST_OF_STRENGTH; its report sets only its own flag and
  // leaves lastCompletedTutorial alone, so the test of strength can follow at a later check. Rows
  // that compare lLast rely on ids rising with progress.
  if (!d.tutorialFinishedLivesExtension && lLevel >= 6 && !lHasLifeCap)
    lPick = Id::LIVES_EXTENSION;
  else if (!d.tutorialFinishedBoosterBank && lLevel >= 68)
    lPick = Id::BOOSTER_BANK;
  else if (!d.tutorialFinishedCoinCollector && lLevel >= 175)
    lPick = Id::COIN_COLLECTOR;
  else if (!d.tutorialFinishedVideosForCoins && d.hasFailedMatch3Game && d.coins.Value() < 500)
    lPick = Id::VIDEOS_FOR_COINS;
  else if (lLevel >= 15 && lLast <= 8)
    lPick = Id::IAP_SHOWCASE;
  else if (lLevel >= 9 && !d.tutorialFinishedParkTestOfStrength)
    lPick = Id::FIRST_TEST_OF_STRENGTH;
  else if (StoryGate(kRideIncomeStoryPart) && lLast <= 3 && coinPromptHasSpawned())
    lPick = Id::FIRST_RIDE_INCOME;
  else if (lLevel >= 3 && lLast <= 2)
    lPick = Id::FIRST_LIVES;
  else if (StoryGate(kIntroStoryPart) && lLast <= 1 && d.tickets.Value() > 0)
    lPick = Id::FIRST_TASKS;
  else if (StoryGate(kIntroStoryPart) && lLast <= 0 && lLevel == 0)
    lPick = Id::FIRST_MATCH3;
  if (lPick == Id::NONE) return;
  if (lPick == Id::FIRST_TASKS) {
    // Must be set before the call below, which returns early without it. It also stops FrameCheck
    // from locking the button again.
    tasksButtonEnabled = true;
    RestoreTaskButton();
  }
  SpawnTutorialObject(static_cast<int>(lPick));
}

// Starts any tutorial by id without looking at the table's conditions, and returns false when no
// sequence could be made. On failure hasCheckedForTutorial stays true, which keeps the table from
// picking the same broken row on each frame until EndDisplay clears it.
bool ParkTutorialController::SpawnTutorialObject(int aId) {
  InitializeDialogueBox();
  hasCheckedForTutorial = true;
  // Runs before the new object exists, because the search goes by name and would find the new
  // sequence as well.
  DespawnOldTutorials();
  ReleaseHolds();  // of a tutorial this one replaces
  const std::string lPath = ParkTutorials::TemplatePath(aId);
  if (lPath.empty()) {
    Log::Info("Unknown tutorial spawn");
    isDisplaying = false;
    return false;
  }
  GameObject* lTemplate = Resources::LoadTemplate(lPath);
  if (!lTemplate) {
    // Broken content: the tutorial is skipped rather than left waiting.
    Log::Error(fmt::format("Park tutorial {}: no sequence template {}", ParkTutorials::IdName(aId), lPath));
    isDisplaying = false;
    return false;
  }
  isDisplaying = true;
  thisChangeType = ParkTutorialDetectChangeType::NONE;
  hasTriggeredOnce = false;
  // The counts are taken before the sequence is created, so nothing it does can shift the baseline
  // SetChangeType uses.
  if (PersistentGameData* lData = Data()) {
    mLessonTickets = lData->tickets.Value();
    mLessonCoins = lData->coins.Value();
  }
  Log::Info(fmt::format("{} tutorial found , spawned: {}", ParkTutorials::IdName(aId), lTemplate->GetName()));
  spawnedTutorialObject = &GameObject::Instantiate(*lTemplate);
  return true;
}

// A forced start: the reset hides the overlay, rereads the last completed id and restarts the
// wait, then the tutorial is spawned over whatever is running.
void ParkTutorialController::ReelkitStartTutorial(ParkTutorialID aId) {
  Log::Info("Using reelkit spawner");
  ResetParkTutorialDialogue();
  SpawnTutorialObject(static_cast<int>(aId));
}

void ParkTutorialController::ResetParkTutorialDialogue() {
  waitTimer = waitThreshold;
  SetImage(darkenerImage, false);
  SetImage(darkenerGradientImage, false);
  SetImage(tutorialGlowImage, false);
  if (Canvas* lCanvas = thisCanvas.Get()) lCanvas->SetEnabled(false);
  if (Text* lPrompt = promptTxtMesh.Get()) lPrompt->SetEnabled(false);
  hasTriggeredOnce = false;
  // Without player data the id already held in memory is kept.
  if (PersistentGameData* lData = Data()) lastCompletedTutorial = lData->lastTutorialCompletedID;
  DespawnOldTutorials();
}

void ParkTutorialController::DespawnOldTutorials() {
  // Only objects with a ReelkitController are looked at. That matters because the manager's own
  // name also contains the text searched for, and BuildManager gives it no such controller.
  for (ReelkitController* lController : GameObject::FindObjectsOfType<ReelkitController>()) {
    GameObject& lObject = lController->GetGameObject();
    if (lObject.IsDestroyPending()) continue;
    if (Lower(lObject.GetName()).find("parktutorial") != std::string::npos) DestroyLater(&lObject, kDespawnDelay);
  }
}

void ParkTutorialController::InitializeDialogueBox() {
  if (TutorialData* lOld = data.Get()) GameObject::Destroy(&lOld->GetGameObject());
  // Emptied before the template is loaded, so a missing template leaves data null and not pointing
  // at the destroyed window. Users of data must therefore expect null.
  data = {};
  GameObject* lTemplate = Resources::LoadTemplate(isHighResAndLowAspectRatio ? kTallWindowTemplate : kWindowTemplate);
  if (!lTemplate) return;
  GameObject& lWindow = GameObject::Instantiate(*lTemplate);
  TutorialData* lData = lWindow.GetComponent<TutorialData>();
  data = lData;
  if (!lData) return;
  if (Canvas* lCanvas = lData->MyCanvas()) lCanvas->SetEnabled(false);
  if (GameObject* lDark = lData->ScreenDarkeningObject()) lDark->SetActive(false);
  if (Button* lContinue = lData->ContinueButton()) {
    // The listener keeps a handle instead of this, because the window is a separate object and its
    // button could be pressed after the controller is gone.
    Handle<ParkTutorialController> lSelf(this);
    lContinue->onClick.AddListener([lSelf] {
      if (ParkTutorialController* lLive = lSelf.Get()) lLive->AdvanceButton();
    });
  }
}

void ParkTutorialController::AdvanceButton() { Log::Info("Advance button pressed"); }

void ParkTutorialController::JumpToMatch3() {
  if (!parkCtrl.Get()) parkCtrl = ParkController::Current();
  if (ParkController* lPark = parkCtrl.Get()) lPark->OpenPuzzleSetup();
}

void ParkTutorialController::SetChangeType(ParkTutorialDetectChangeType aType) {
  Log::Info(std::string("Set detection type to: ") + ParkTutorials::ChangeTypeName(aType));
  // Cleared so that a change seen by the previous watch is no longer resent to the step that
  // starts now.
  hasTriggeredOnce = false;
  thisChangeType = aType;
  PersistentGameData* lData = Data();
  // Counted from the running tutorial's start (see the header), so a change made ahead of the step
  // counts; without a tutorial, from now.
  const bool lInTutorial = spawnedTutorialObject.Get() != nullptr;
  switch (aType) {
    // There is no count to compare for this type, so CheckChangeType stays false and the watch
    // waits for triggerValueChanged.
    case ParkTutorialDetectChangeType::RESEARCH_MENU: Log::Info("Wait for research button selection"); break;
    case ParkTutorialDetectChangeType::COINS:
      storedIntValue = lInTutorial ? mLessonCoins : (lData ? lData->coins.Value() : 0);
      break;
    // With 3 tickets at the tutorial's start and one spent before this call, 3 is stored while the
    // player has 2, so the next frame step already sees a change.
    case ParkTutorialDetectChangeType::TICKETS:
      storedIntValue = lInTutorial ? mLessonTickets : (lData ? lData->tickets.Value() : 0);
      break;
    // A type without a case here turns the watch off.
    default: thisChangeType = ParkTutorialDetectChangeType::NONE; break;
  }
}

bool ParkTutorialController::CheckChangeType() const {
  PersistentGameData* lData = Data();
  if (!lData) return false;
  // Any difference counts, a gain as much as a spend.
  if (thisChangeType == ParkTutorialDetectChangeType::TICKETS) return lData->tickets.Value() != storedIntValue;
  if (thisChangeType == ParkTutorialDetectChangeType::COINS) return lData->coins.Value() != storedIntValue;
  return false;
}

// Reports a change from outside the count comparison. Repeats follow only while thisChangeType is
// set, as WatchAndCleanUp skips resending for NONE.
void ParkTutorialController::triggerValueChanged() {
  if (hasTriggeredOnce) return;  // the watch's frame step sends it again until the step takes it
  Log::Info("Reelkit dispatch trigger");
  ReelkitDispatch::GetInstance().Trigger(kValueChanged, false);
  hasTriggeredOnce = true;
}

// Returns true when the id has a done-once flag in this mode, and only then writes aWasSet. On
// false the caller stores the id through RecordCompletion instead. An asynchronous report finds a
// flag only for FIRST_TEST_OF_STRENGTH.
bool ParkTutorialController::SetDoneOnceFlag(int aId, bool aAsync, bool& aWasSet) {
  PersistentGameData* lData = Data();
  bool* lFlag = nullptr;
  if (lData) switch (static_cast<ParkTutorialID>(aId)) {
      case ParkTutorialID::FIRST_TEST_OF_STRENGTH: lFlag = &lData->tutorialFinishedParkTestOfStrength; break;
      case ParkTutorialID::VIDEOS_FOR_COINS: lFlag = aAsync ? nullptr : &lData->tutorialFinishedVideosForCoins; break;
      case ParkTutorialID::EVENT_ST_PATS: lFlag = aAsync ? nullptr : &lData->tutorialFinishedEventStPatsIntro; break;
      case ParkTutorialID::COIN_COLLECTOR: lFlag = aAsync ? nullptr : &lData->tutorialFinishedCoinCollector; break;
      case ParkTutorialID::BOOSTER_BANK: lFlag = aAsync ? nullptr : &lData->tutorialFinishedBoosterBank; break;
      case ParkTutorialID::LIVES_EXTENSION: lFlag = aAsync ? nullptr : &lData->tutorialFinishedLivesExtension; break;
      default: break;
    }
  if (!lFlag) return false;
  aWasSet = *lFlag;
  if (!*lFlag) {
    *lFlag = true;
    lData->MarkDirty();
  }
  return true;
}

void ParkTutorialController::RecordCompletion(int aId) {
  PersistentGameData* lData = Data();
  // The stored id never goes down here: with 5 stored, a report of 3 is only logged. An equal id
  // is stored again.
  if (aId < lastCompletedTutorial) {
    Log::Info(fmt::format("Last known tutorial was {}, not replacing value with {}", ParkTutorials::IdName(lastCompletedTutorial),
                          ParkTutorials::IdName(aId)));
    return;
  }
  lastCompletedTutorial = aId;
  if (lData) {
    lData->lastTutorialCompletedID = aId;
    lData->MarkDirty();
  }
}

// The full report: stores the completion, then ends the display. A flag set for the first time
// leaves lastCompletedTutorial as it was.
void ParkTutorialController::TriggerTutorialCompleteCount(int aId) {
  bool lWasSet = false;
  if (!SetDoneOnceFlag(aId, false, lWasSet))
    RecordCompletion(aId);
  else if (lWasSet)
    Log::Info(fmt::format("Tutorial {} was already completed, last tutorial stays {}", ParkTutorials::IdName(aId),
                          ParkTutorials::IdName(lastCompletedTutorial)));
  EndDisplay();
  Log::Info(fmt::format("last tutorial completed: {} , {}", lastCompletedTutorial,
                        ParkTutorials::IdName(lastCompletedTutorial)));
}

// Stores like the full report but does not call EndDisplay, so the tutorial keeps running and
// keeps its holds.
void ParkTutorialController::AsyncTriggerTutorialComplete(int aId) {
  bool lWasSet = false;
  if (!SetDoneOnceFlag(aId, true, lWasSet))
    RecordCompletion(aId);
  else if (lWasSet)
    Log::Info(fmt::format("Tutorial {} was already completed, last tutorial stays {}", ParkTutorials::IdName(aId),
                          ParkTutorials::IdName(lastCompletedTutorial)));
}

// Ends the display without storing anything.
void ParkTutorialController::TriggerTutorialCompleted() {
  EndDisplay();
  Log::Info(fmt::format("simple last tutorial completed: {} , {}", lastCompletedTutorial,
                        ParkTutorials::IdName(lastCompletedTutorial)));
}

// The sequence object is left alone and may still be finishing. CheckTutorialSpawnConditions also
// tests spawnedTutorialObject, so no other row is picked before it is gone.
void ParkTutorialController::EndDisplay() {
  hasCheckedForTutorial = false;
  isDisplaying = false;
  RestoreTaskButton();
  ReleaseHolds();
}

// Everything a tutorial took from the player comes back, however it ends.
void ParkTutorialController::ReleaseHolds() {
  RestartDisabledButtons();
  DisableHighlights();
  // The flag check leaves a camera lock alone that the tutorial did not set.
  if (mHoldsCamera) DisableCameraLock();
  if (mHoldsMenuKey) DisableTargetMenuKey();
  isSearchingForFollowObject = false;
  // The target is cleared only if the camera still follows the tutorial's object; a target set by
  // something else since then stays.
  if (Transform* lFollowed = mLessonFollow.Get())
    if (CameraAim* lCamera = CamAim(); lCamera && lCamera->FollowTarget() == lFollowed) lCamera->SetFollowTarget(nullptr);
  mLessonFollow = {};
  thisChangeType = ParkTutorialDetectChangeType::NONE;
}

// The overlay of a tutorial whose sequence went without its own clean-up.
void ParkTutorialController::ResetOverlay() {
  SetImage(darkenerImage, false);
  SetImage(darkenerGradientImage, false);
  SetImage(tutorialGlowImage, false);
  if (Canvas* lCanvas = thisCanvas.Get()) lCanvas->SetEnabled(false);
  if (Text* lPrompt = promptTxtMesh.Get()) lPrompt->SetEnabled(false);
}

void ParkTutorialController::ResendChange() { SendToLesson(kValueChanged); }

void ParkTutorialController::SendToLesson(const char* aValue) {
  GameObject* lLesson = spawnedTutorialObject.Get();
  if (!lLesson || lLesson->IsDestroyPending()) return;
  if (ReelkitController* lSequence = lLesson->GetComponent<ReelkitController>()) lSequence->Trigger(aValue);
}

CameraOperations* ParkTutorialController::CamOps() {
  // While none is found, each call searches the scene again, so a camera that appears later is
  // still picked up.
  if (!camOps.Get()) camOps = GameObject::FindObjectOfType<CameraOperations>();
  return camOps.Get();
}

CameraAim* ParkTutorialController::CamAim() {
  if (!camAimScript.Get()) camAimScript = GameObject::FindObjectOfType<CameraAim>();
  return camAimScript.Get();
}

void ParkTutorialController::RestoreTaskButton() {
  // Both flags are needed: the button was taken by this class, and FIRST_TASKS has been picked.
  // Until then the end of another tutorial leaves it locked.
  if (!mTaskButtonLocked || !tasksButtonEnabled) return;
  if (Button* lButton = tasksButton.Get()) lButton->SetInteractable(true);
  mTaskButtonLocked = false;
}

void ParkTutorialController::CheckForPlayerCoins() {
  PersistentGameData* lData = Data();
  if (!lData) return;
  // Tops up to 10 rather than adding 10: 7 coins become 10, while 10 or more stay as they are. A
  // running COINS watch sees the top-up as a change.
  if (lData->coins.Value() > 9) {
    Log::Info("Player has enough coins");
    return;
  }
  lData->coins.SetValue(10);
  Log::Info("Player had less than 10 coins, giving 10 coins for progression");
}

bool ParkTutorialController::coinPromptHasSpawned() const {
  const CollectCoinsManager* lCoins = coinPromptManager.Get();
  // No manager means no prompt, which holds back the ride-income row.
  return lCoins && lCoins->checkIfCoinPromptsSpawned();
}

void ParkTutorialController::DestroyLater(GameObject* aObject, float aSeconds) {
  if (!aObject) return;
  StartRoutine(DestroyAfter(Handle<GameObject>(aObject), aSeconds));
}

// The handle is resolved only after the wait, so an object destroyed in the meantime is simply
// skipped.
Routine ParkTutorialController::DestroyAfter(Handle<GameObject> aObject, float aSeconds) {
  co_await WaitForSeconds(aSeconds);
  if (GameObject* lObject = aObject.Get()) GameObject::Destroy(lObject);
}
