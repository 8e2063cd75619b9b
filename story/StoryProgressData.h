#pragma once
// The player's saved story progress: the active chapter, the completed events of that chapter and,
// for the current event only, the completed tasks, the tasks whose intro was queued and the steps
// bought of multi-step tasks. Saved inside the save file as the text under "storyProgressJson":
//
//   {"activeChapterId":"...","completedEventIdArray":[...],"completedTaskIdArray":[...],
//    "introducedTaskIdArray":[...],"completedSubtaskCounts":[{"taskId":"...","count":2}]}
//
// The order of the ids inside an array carries no meaning. Completing an event forgets the task-level
// data; moving to another chapter forgets everything but the new chapter id. Every change raises
// OnChanged once, after the change. The story manager is the only writer.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Event.h"
#include "app/playerdata/SavedRecordReader.h"
#include "engine/Json.h"

class StoryProgressData {
 public:
  struct SubtaskEntry {
    std::string taskId;
    int count = 0;
  };
  using IdSet = std::unordered_set<std::string>;

  StoryProgressData() = default;
  // A copy carries the progress but none of the listeners.
  StoryProgressData(const StoryProgressData&) = default;

  // A record from its saved text (read as SavedRecordReader.h says): an empty text gives a new record;
  // a text that is not a JSON object, an "activeChapterId" that is not a text or an array that is not
  // a list gives null with aError set. Absent arrays read as empty; an id that is not a text, or a step
  // entry that does not read, is left out with one line in aNotes; a negative step count reads as 0.
  static std::shared_ptr<StoryProgressData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                     SavedRecord::Notes* aNotes = nullptr);
  // The saved text (the arrays are refreshed from the sets first).
  std::string ToJson() const;

  Event<>& OnChanged() { return onChanged; }

  const IdSet& CompletedEventIds() const { return completedEventIdSet; }
  const IdSet& CompletedTaskIds() const { return completedTaskIdSet; }
  const IdSet& IntroducedTaskIds() const { return introducedTaskIdSet; }
  const std::vector<SubtaskEntry>& CompletedSubtaskCounts() const { return completedSubtaskCounts; }

  const std::string& ActiveChapterId() const { return activeChapterId; }
  // A different id empties every set and the step list; the event is raised in every case.
  void SetActiveChapterId(const std::string& aId);

  void RecordEventCompletion(const std::string& aEventId);
  void RecordTaskCompletion(const std::string& aTaskId);
  // A completed task: a warning and no change.
  void RecordSubtaskCompletion(const std::string& aTaskId);
  void RecordTaskIntro(const std::string& aTaskId);

  // Sets the steps bought of a task that is not completed (the story manager puts a saved count back
  // within the task's steps); raises OnChanged when it changed.
  void SetSubtaskCompletionCount(const std::string& aTaskId, int aCount);

  // -1 for a completed task, else the steps bought (0 when none).
  int GetSubtaskCompletionCount(const std::string& aTaskId) const;
  const SubtaskEntry* GetSubtaskEntry(const std::string& aTaskId) const;
  SubtaskEntry& GetOrCreateSubtaskEntry(const std::string& aTaskId);
  bool RemoveSubtaskEntry(const std::string& aTaskId);

  // The saved fields, in their saved order (the arrays are the sets' saved copies).
  std::string activeChapterId;
  std::vector<std::string> completedEventIdArray;
  std::vector<std::string> completedTaskIdArray;
  std::vector<std::string> introducedTaskIdArray;
  std::vector<SubtaskEntry> completedSubtaskCounts;

  // Before saving: the arrays take the elements of their sets.
  void OnBeforeSerialize();
  // After loading: the sets are refilled from the arrays.
  void OnAfterDeserialize();

 private:
  IdSet completedEventIdSet;
  IdSet completedTaskIdSet;
  IdSet introducedTaskIdSet;
  Event<> onChanged;
};

JR_JSON_RECORD(StoryProgressData::SubtaskEntry, taskId, count)
