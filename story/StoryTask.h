#pragma once
// A story task, bought with tickets in the park: it may play an intro when it becomes available and an
// outro when it is bought, and may be split into steps (subtasks) that are bought one at a time.
// Plain records inside their tasked event; the parent links are set when the story is indexed.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "story/StoryPart.h"

class StoryTask;
class TaskedStoryEvent;

class StorySubtask : public IStoryPart {
 public:
  std::string id;               // story-part id
  std::string outroPrefabPath;  // the cutscene of this step
  Vector3 samEndPosition = StoryPositions::kNoPosition;

  StoryTask* parent = nullptr;  // set when indexed

  // A fresh step with a new id.
  static StorySubtask Create();
  const std::string& Id() const override { return id; }
};

class StoryTask : public IStoryPart {
 public:
  std::string name = "NewStoryTask";  // the designer's name, used in log lines
  std::string id;                     // story-part id
  std::string nameLocKey;             // the title's key in the chapter's text table
  std::string introPrefabPath;        // cutscene when the task first becomes available; may be empty
  std::string outroPrefabPath;        // cutscene when the task is completed; may be empty
  Vector3 samIntroEndPosition = StoryPositions::kNoPosition;
  Vector3 samOutroEndPosition = StoryPositions::kNoPosition;
  std::vector<std::string> prerequisiteTaskIds;  // tasks of the same event that must be complete first
  int ticketCost = 1;                            // tickets per purchase of the task or one of its steps
  std::vector<StorySubtask> subtasks;            // the steps of a multi-step task
  std::string iconSpriteResourcePath;            // the task's icon
  std::string taskData;                          // resource path of the building (TaskObject); content only

  TaskedStoryEvent* parent = nullptr;  // set when indexed

  // A fresh task with a new id and the defaults above.
  static StoryTask Create();
  const std::string& Id() const override { return id; }

  // The icon's sprite name; empty when the task has none.
  std::string Icon() const;
  // The number of steps when at least 2, else 0 (one step is no steps).
  int SubtaskCount() const;
  // Editor aid: below 2 empties the list; otherwise fresh steps are appended, or the last removed.
  void SetSubtaskCount(int aCount);
  // -1 without a story manager or for a completed task, else the steps bought (0 when none).
  int CompletedSubtaskCount() const;
  // The outro of the step to buy next: null (empty) for a completed task or with a warning past the
  // last step.
  std::string CurrentSubtaskOutroPrefabPath() const;
  Vector3 CurrentSubtaskOutroSameEndPosition() const;
};
