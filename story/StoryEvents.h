#pragma once
// The events of a chapter, in play order: a tasked event (tasks that the player buys with tickets) or a
// cutscene event (one scripted sequence). Chapters own their events; parent links are set when the
// story is indexed. The asset name (`name`) is used in log lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "story/StoryPart.h"
#include "story/StoryTask.h"

class StoryChapter;

class BaseStoryEvent : public IStoryPart {
 public:
  enum class EventType : int32_t { Tasked = 0, Cutscene = 1 };

  std::string name;        // the asset's name
  std::string id;          // story-part id
  std::string nameLocKey;  // content only
  StoryChapter* parent = nullptr;

  const std::string& Id() const override { return id; }
  virtual EventType Type() const = 0;
};

class TaskedStoryEvent : public BaseStoryEvent {
 public:
  std::vector<StoryTask> tasks;

  EventType Type() const override { return EventType::Tasked; }
  // The tasks, in list order, that are not completed and whose prerequisites all are; against the
  // story manager's saved progress (every task when there is none).
  std::vector<StoryTask*> ActiveTasks();
  // Every task when the event is recorded as completed, else the completed ones.
  int CompletedTaskCount() const;
};

class CutsceneStoryEvent : public BaseStoryEvent {
 public:
  std::string prefabPath;  // resource path of the cutscene's template
  Vector3 samEndPosition = StoryPositions::kNoPosition;

  EventType Type() const override { return EventType::Cutscene; }
};
