/*
 * Implements the cutscene actions that hand control to the park, the menus or the story, and the
 * conditions that hold a script until such a step is over. An action starts its step in DoEnable
 * and, where it has a completionTrigger, answers the sequence with that text; failures answer too,
 * so the script does not hang. Callbacks hold the sequence through a Handle and copy the trigger
 * text, since the sequence may be gone when they run. The chapter rewards take another path:
 * closing the popup dispatches kFinishedReward, which the waiting trigger picks up in
 * ActivateTrigger.
 */
#include "story/actions/FlowActions.h"

#include <memory>

#include <fmt/format.h>

#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "app/screens/RewardPopupController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "story/CutsceneController.h"
#include "story/DialogueController.h"
#include "story/StoryPark.h"
#include "story/StoryManager.h"
#include "story/actions/ReelkitSequenceExt.h"

namespace FlowActions {
namespace {
using Brassfern::Reelkit::ReelkitDispatch;

// Used for log texts. "Story/Tasks/Gate" has its last slash at 11, so the text from 12 on, "Gate",
// is returned. With no slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the
// whole name.
std::string AssetName(const ReelkitTaskObject& aReference) {
  const std::string& lPath = aReference.name;
  return lPath.substr(lPath.find_last_of('/') + 1);
}

// The hide listener of the reward popup: dispatches the end of the rewards once, then goes.
void ListenForRewardsClosed(BaseShowable& aPopup) {
  // The listener needs its own id to remove itself, but the id exists only once AddListener
  // returns. The shared box is captured first and filled afterwards.
  auto lId = std::make_shared<uint64_t>(0);
  Handle<BaseShowable> lPopup(&aPopup);
  *lId = aPopup.onHide.AddListener([lId, lPopup](BaseShowable*) {
    // Removing the listener keeps a later hide of the same popup from dispatching the end of the
    // rewards again.
    if (BaseShowable* lLive = lPopup.Get()) lLive->onHide.RemoveListener(*lId);
    ReelkitDispatch::GetInstance().Trigger(kFinishedReward, false);
  });
}
}  // namespace

// --- The building's completion ---

void TovAnimateTaskObjectCompletion::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetTask", targetTask);
  aReader.State("completionTrigger", completionTrigger);
}

// Answers the script on each path: at once through DelayedTrigger when the task or its building is
// missing, otherwise when the building reports its end or kCompletionTimeout runs out.
void TovAnimateTaskObjectCompletion::DoEnable(ReelkitSequence& aSequence) {
  std::shared_ptr<const TaskObject> lTask = StoryReferences::ResolveTask(targetTask, this);
  if (!lTask) {
    Log::Error("Cannot animate task completion for null TaskObject");
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  OverworldTaskObject* lBuilding = StoryPark::BuildingOf(*lTask);
  if (!lBuilding) {
    Log::ErrorF("Failed to locate overworldTaskObject for TaskObject {}({})", AssetName(targetTask), lTask->id);
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  // Whichever comes first, the building's answer or the time-out, answers the script.
  auto lAnswered = std::make_shared<bool>(false);
  Handle<ReelkitSequence> lSequence(&aSequence);
  const std::string lTrigger = completionTrigger;
  // Copied now, so the time-out can still name the building in its log line if the object is gone
  // by then.
  const std::string lName = StoryPark::AsComponent(*lBuilding).GetGameObject().GetName();
  // The lambda captures nothing and takes its data as parameters by value. Parameters are copied
  // into the coroutine and live as long as it does, while captures would die with this temporary
  // lambda at the end of the statement, before the wait is over.
  aSequence.StartRoutine([](Handle<ReelkitSequence> aOwner, std::shared_ptr<bool> aDone, std::string aText,
                            std::string aBuilding) -> Routine {
    co_await WaitForSeconds(kCompletionTimeout);
    // The wait is not cancelled when the building answers in time; it runs out and finds the flag
    // set.
    if (*aDone) co_return;
    *aDone = true;
    Log::ErrorF("{} did not report the end of its completion; the cutscene goes on.", aBuilding);
    if (ReelkitSequence* lLive = aOwner.Get()) lLive->Trigger(aText);
  }(lSequence, lAnswered, lTrigger, lName));
  // Started after the time-out, with the shared flag already in place, so even an answer given
  // inside BeginTask is counted and silences the time-out.
  StoryPark::BeginTask(*lBuilding, [lSequence, lAnswered, lTrigger] {
    // A building that reports after the time-out must not trigger the script a second time.
    if (*lAnswered) return;
    *lAnswered = true;
    if (ReelkitSequence* lLive = lSequence.Get()) ReelkitSequenceExt::DelayedTrigger(*lLive, lTrigger);
  });
}

// --- Dialogue ---

bool TovWaitForDialogueEnd::CheckConditions() {
  // No controller counts as no dialogue, so the script does not wait for a conversation that
  // nothing can play.
  DialogueController* lController = DialogueController::Instance();
  return !lController || !lController->IsDialogueInProgress();
}

// --- The start-of-chapter card ---

void TovDisplayStartOfChapter::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("displayTime", displayTime);
}

void TovDisplayStartOfChapter::DoEnable(ReelkitSequence&) {
  MenuManager* lMenus = MenuManager::Instance();
  // This action has no completion trigger, so a missing card costs only the log line and leaves no
  // script waiting.
  StartOfChapterController* lCard = lMenus ? lMenus->ShowAndGetMenu<StartOfChapterController>(kChapterStartMenu) : nullptr;
  if (!lCard) {
    Log::ErrorF("The menu {} is missing; no chapter card is shown.", kChapterStartMenu);
    return;
  }
  StoryManager* lStory = StoryManager::Instance();
  StoryChapter* lChapter = lStory ? lStory->ActiveChapter() : nullptr;
  const TranslationContainer* lTable = lStory ? lStory->Translation() : nullptr;
  std::string lSubtitle;
  // A missing table or key leaves the subtitle empty; the card is shown all the same.
  if (lTable && !lTable->IsEmpty() && lTable->Contains("CHAPTER_SUBTITLE")) lSubtitle = lTable->Item("CHAPTER_SUBTITLE");
  // Without an active chapter the title reads "Chapter 0".
  lCard->OnActivate(fmt::format("Chapter {}", lChapter ? lChapter->ChapterOrdinal() : 0), lSubtitle);
  lCard->CloseAfter(displayTime);
}

// --- Guests and fog ---

void TovOpenPark::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("spawnOutsideOfPark", spawnOutsideOfPark);
}

void TovOpenPark::DoEnable(ReelkitSequence&) { CutsceneNeighbours::PopulatePark(spawnOutsideOfPark); }

void TovRefreshFog::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("completionTrigger", completionTrigger);
}

void TovRefreshFog::DoEnable(ReelkitSequence& aSequence) {
  Handle<ReelkitSequence> lSequence(&aSequence);
  // The callback may run inside this call when there is no fog hook, hence DelayedTrigger instead
  // of a direct Trigger.
  CutsceneNeighbours::RefreshFog(true, [lSequence, lTrigger = completionTrigger] {
    if (ReelkitSequence* lLive = lSequence.Get()) ReelkitSequenceExt::DelayedTrigger(*lLive, lTrigger);
  });
}

// --- Menus ---

void TovShowBuildMenu::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetTask", targetTask);
  aReader.State("completionTrigger", completionTrigger);
}

void TovShowBuildMenu::DoEnable(ReelkitSequence& aSequence) {
  std::shared_ptr<const TaskObject> lTask = StoryReferences::ResolveTask(targetTask, this);
  // A missing building is no error here, unlike in the completion action: the menu can still show
  // the task itself.
  OverworldTaskObject* lBuilding = lTask ? StoryPark::BuildingOf(*lTask) : nullptr;
  if (!lTask) {
    Log::Error("Cannot show the build menu for a null TaskObject");
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  // The building's own task is preferred, so the menu gets the object the building holds.
  // Otherwise it gets a copy, because ResolveTask returns a const task and the menu takes a
  // mutable one.
  std::shared_ptr<TaskObject> lShown =
      lBuilding && StoryPark::TaskOf(*lBuilding) ? StoryPark::TaskOf(*lBuilding) : std::make_shared<TaskObject>(*lTask);
  Handle<ReelkitSequence> lSequence(&aSequence);
  const bool lShowing = StoryPark::ShowBuildSelection(kBuildMenu, lShown, true, [lSequence, lTrigger = completionTrigger] {
    if (ReelkitSequence* lLive = lSequence.Get()) ReelkitSequenceExt::DelayedTrigger(*lLive, lTrigger);
  });
  // No menu means no choice to wait for, so the answer is given here.
  if (!lShowing) {
    Log::ErrorF("The menu {} is missing; the cutscene goes on.", kBuildMenu);
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
  }
}

void TovShowNameMenu::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("nameType", nameType);
  aReader.State("completionTrigger", completionTrigger);
}

// The script's number maps straight onto NameType: 1 asks for the park's name, 2 for the pet's.
void TovShowNameMenu::DoEnable(ReelkitSequence& aSequence) { Show(aSequence, static_cast<NameType>(nameType)); }

void TovShowNameMenu::Show(ReelkitSequence& aSequence, NameType aType) {
  Handle<ReelkitSequence> lSequence(&aSequence);
  CutsceneNeighbours::ShowNamePrompt(aType, [lSequence, lTrigger = completionTrigger] {
    if (ReelkitSequence* lLive = lSequence.Get()) ReelkitSequenceExt::DelayedTrigger(*lLive, lTrigger);
  });
}

// --- The end-of-chapter rewards ---

void TovWaitForEndOfChapterRewards::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitTrigger::ReadFields(aReader);
  aReader.State("displaying", displaying);
  aReader.State("triggered", triggered);
  aReader.State("useCurrentChapter", useCurrentChapter);
}

void TovWaitForEndOfChapterRewards::ActivateTrigger(const std::any& aValue) {
  // A value that is not a string changes nothing, but a string other than kFinishedReward sets
  // triggered back to false.
  if (const auto* lText = std::any_cast<std::string>(&aValue)) triggered = *lText == kFinishedReward;
}

bool TovWaitForEndOfChapterRewards::CheckConditions() {
  // Conditions are checked repeatedly, so displaying makes the popup open on the first check only;
  // later checks just report triggered.
  if (!displaying) {
    StoryManager* lStory = StoryManager::Instance();
    StoryChapter* lChapter = nullptr;
    // Without a story manager the chapter stays null, which HandleEndOfChapterRewardUI turns down.
    if (lStory) lChapter = useCurrentChapter ? lStory->ActiveChapter() : lStory->PreviousChapter();
    displaying = true;
    if (!HandleEndOfChapterRewardUI(lChapter)) {
      // Nothing was shown, so nothing will close: the script goes on.
      Log::Error("The end-of-chapter rewards cannot be shown (no chapter or no reward popup); the cutscene goes on.");
      triggered = true;
    }
  }
  return triggered;
}

// Clearing both flags lets the trigger be used again: the next check opens the popup anew.
void TovWaitForEndOfChapterRewards::ResetConditions() {
  displaying = false;
  triggered = false;
}

// Returns false when there is no chapter, menu manager or popup, and the caller then lets the
// script go on. A chapter with no rewards still opens the popup, with an empty list.
bool TovWaitForEndOfChapterRewards::HandleEndOfChapterRewardUI(StoryChapter* aChapter) {
  if (!aChapter) return false;
  StoryManager* lStory = StoryManager::Instance();
  std::vector<RewardPopup> lLines;
  // The sprite lists may be shorter than the reward lists; a reward without a sprite keeps its
  // line, with an empty image name.
  auto lSprite = [](const std::vector<std::string>& aSprites, size_t aIndex) {
    return aIndex < aSprites.size() ? aSprites[aIndex] : std::string();
  };
  if (aChapter->coinRewards > 0) lLines.emplace_back(lStory ? lStory->coinRewardSprite : "", std::to_string(aChapter->coinRewards));
  // The index ties a count to its sprite, so zero counts are skipped here and not removed
  // beforehand. Counts {0, 2} give one line, "2", with boosterRewardSprites[1].
  for (size_t i = 0; i < aChapter->boosterRewards.size(); ++i)
    if (aChapter->boosterRewards[i] > 0)
      lLines.emplace_back(lStory ? lSprite(lStory->boosterRewardSprites, i) : "", std::to_string(aChapter->boosterRewards[i]));
  for (size_t i = 0; i < aChapter->eliteBoosterRewards.size(); ++i)
    if (aChapter->eliteBoosterRewards[i] > 0)
      lLines.emplace_back(lStory ? lSprite(lStory->eliteBoosterRewardSprites, i) : "", std::to_string(aChapter->eliteBoosterRewards[i]));
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return false;
  RewardPopupController* lPopup = lMenus->ShowAndGetMenu<RewardPopupController>(kRewardPopupMenu);
  if (!lPopup) return false;
  lPopup->OnActivate(lLines, fmt::format("End of Chapter {}", aChapter->ChapterOrdinal()), "", false, nullptr);
  // The script's release hangs on this listener, which is attached only once the popup is up and
  // filled.
  if (BaseShowable* lShowable = lPopup->GetComponent<BaseShowable>()) ListenForRewardsClosed(*lShowable);
  return true;
}

void Register() {
  // Register can be called by hand as well as at start-up; the flag makes repeated calls do
  // nothing.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  REELKIT_REGISTER_EVENT(TovAnimateTaskObjectCompletion);
  REELKIT_REGISTER_EVENT(TovWaitForDialogueEnd);
  REELKIT_REGISTER_EVENT(TovDisplayStartOfChapter);
  REELKIT_REGISTER_EVENT(TovOpenPark);
  REELKIT_REGISTER_EVENT(TovRefreshFog);
  REELKIT_REGISTER_EVENT(TovShowBuildMenu);
  REELKIT_REGISTER_EVENT(TovShowNameMenu);
  REELKIT_REGISTER_EVENT(TovShowParkNameMenu);
  REELKIT_REGISTER_EVENT(TovShowPlayerNameMenu);
  REELKIT_REGISTER_EVENT(TovWaitForEndOfChapterRewards);
}
}  // namespace FlowActions
