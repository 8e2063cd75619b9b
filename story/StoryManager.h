#pragma once
// Drives the story in the park: holds the chapters, indexes every story part by id, works out the
// active chapter, event and tasks from the saved progress, plays the current event, charges tickets
// when the player buys a task, completes tasks, events and chapters, pays the end-of-chapter rewards,
// hands intros, outros and cutscene events to its cutscene queue and keeps the active chapter's text
// table. Other features ask IsStoryPartComplete to open their gates.
//
// The story only moves forward: a bought task completes (or one of its steps does); the event completes
// when none of its tasks is left; a cutscene event completes as soon as its cutscene is queued; the
// chapter completes when none of its events is left, pays its rewards and the next chapter becomes
// active. The last chapter never completes.
//
// Start-up with no active chapter (an empty story, or a saved chapter id that names no chapter of the
// list) logs one warning and leaves the story waiting, with the saved progress untouched.
//
// Lives in the park scene only. The park and the cast are reached through StoryNeighbours and StoryPark.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/localization/TranslationContainer.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"
#include "framework/SystemLanguage.h"
#include "story/CutsceneController.h"
#include "story/StoryChapter.h"
#include "story/StoryProgressData.h"

class StoryManager : public Brassfern::Utilities::Singleton<StoryManager> {
  JR_COMPONENT(StoryManager)
 public:
  // The prologue: while the player has won exactly one level and this part is not complete, every park
  // start queues the two prologue cutscenes.
  static constexpr std::string_view kPrologueStoryPartId = "0c62dee7-0562-47f1-8567-699530676e0f";
  static constexpr std::string_view kPrologueEndCutscene = "Tasks/Cutscenes/Cutscene_PrologueSceneEnd";
  static constexpr std::string_view kPrologueIntroCutscene = "Story/Chapter1/1.1/1.1.1_Intro";
  static inline const Vector3 kPrologueSamPosition{12.5f, 0.0f, 1.5f};  // GateInside, where the prologue leaves Sam

  StoryManager() = default;
  StoryManager(const StoryManager& aOther);

  // Scene data.
  std::shared_ptr<StoryChapterList> chapters;  // the whole story in play order
  IStoryPartEvent onStoryPartCompleted;        // the chapter, event or task just completed
  std::string coinRewardSprite;                // icons of the end-of-chapter reward display
  std::vector<std::string> boosterRewardSprites;
  std::vector<std::string> eliteBoosterRewardSprites;

  // The index; rebuilt first when empty.
  const std::unordered_map<std::string, IStoryPart*>& IdToStoryPartDictionary();
  // Null when there is no list.
  const StoryChapterList* Chapters() const { return chapters.get(); }
  StoryProgressData* SavedProgress() const;
  bool IsProgressLoaded() const { return SavedProgress() != nullptr; }
  // With no saved chapter yet, the first chapter becomes the saved one.
  StoryChapter* ActiveChapter();
  StoryChapter* PreviousChapter();
  BaseStoryEvent* ActiveEvent();
  std::vector<StoryTask*> ActiveTasks();
  bool IsCutsceneActive() const;
  IStoryPartEvent& OnStoryPartCompleted() { return onStoryPartCompleted; }
  Event<>* OnCutsceneCompleted();
  Event<>* OnAllCutscenesCompleted();
  Event<>& OnProgressLoaded() { return onProgressLoaded; }
  CutsceneController* GetCutsceneController() const { return cutsceneController.Get(); }
  // The active chapter's text table (null before start-up).
  const TranslationContainer* Translation() const { return translation.get(); }
  // The title of a task in the active chapter's table; the key itself when the table lacks it.
  std::string TaskTitle(const StoryTask& aTask) const;

  void ReIndexStoryParts();
  // Typed lookup: false and null for an empty, unknown or other-kind id.
  template <typename T>
  bool GetStoryPart(const std::string& aId, T*& aPart) {
    aPart = nullptr;
    if (aId.empty()) return false;
    const auto& lIndex = IdToStoryPartDictionary();
    auto lIt = lIndex.find(aId);
    if (lIt == lIndex.end()) return false;
    aPart = dynamic_cast<T*>(lIt->second);
    return aPart != nullptr;
  }

  bool IsStoryPartComplete(const std::string& aId);
  bool IsChapterComplete(const StoryChapter& aChapter);
  bool IsEventComplete(const BaseStoryEvent& aEvent);
  bool IsTaskComplete(const StoryTask& aTask);
  bool IsSubtaskComplete(const StorySubtask& aSubtask);

  // Buys one step of a task or the whole task: false, and nothing charged, when the player is short of
  // tickets or the task is not one of the active tasks (already completed, or not yet available).
  bool Complete(StoryTask& aTask);
  void Complete(BaseStoryEvent& aEvent);
  void Complete(StoryChapter* aChapter);
  void AwardEndOfChapterRewards(const StoryChapter& aChapterData);

  void PlayCurrentEvent(bool aOnAwake);
  void EnqueueAllTaskIntros(const std::vector<StoryTask*>& aTasks);
  void EnqueueTaskIntro(StoryTask& aTask);
  // Reloads the active chapter's text table for the current language (the arguments are not used).
  void OnLanguageChange(SystemLanguage aLanguage, const std::string& aAbbreviation);

 protected:
  void Awake() override;
  Routine DoInitialize() override;
  void OnDestroy() override;

 private:
  void Ready();
  // Puts each saved step count back within its task's steps (one line each): a count that reaches
  // the task's last step or beyond reads as the steps before the last one.
  void CheckSavedSteps();
  void DoTaskedEvent(TaskedStoryEvent& aEvent, bool aToast);
  Routine DoCutscene(CutsceneStoryEvent* aEvent, std::string aEventId);
  Routine DoCutsceneForceAsync(std::string aPath);
  int IndexOf(const StoryChapter* aChapter) const;
  void LoadTranslation();

  Handle<CutsceneController> cutsceneController;  // on the same object
  std::shared_ptr<TranslationContainer> translation;
  std::unordered_map<std::string, IStoryPart*> idToStoryPartDictionary;
  Event<> onProgressLoaded;
  // Cutscene events whose cutscene is loading: a second play of the event before it is queued
  // does not queue it again.
  std::unordered_set<std::string> cutsceneEventsInFlight;
  ScopedConnection languageListener;
};
