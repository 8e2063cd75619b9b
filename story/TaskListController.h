#pragma once
// The park's task list: the menu where tickets buy story tasks. A header names the chapter with a bar
// of its completed tasks; one row per active task shows the title, the icon, the ticket cost on the
// buy button and, for a multi-step task, the steps bought. The list remembers in the stored setting
// "LastViewedTaskIds" which tasks it showed, so a task bought since the last showing is shown once
// more with its bar filling before its row goes and the newly active tasks take their places.
//
// A row made for a task that is no longer active (restored from the setting) cannot be pressed. When
// the list component is disabled its rows' objects go with their controllers, and the next showing
// starts again from the setting, so rows are never doubled.
//
// Too few tickets opens the level setup ("PuzzleSetup") where tickets are won; a park scene without
// that menu shows the message popup "Not enough tickets: win a level to earn more." instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Button;
class GameObject;
class Image;
class MenuTranslator;
class ProgressBar;
class StoryTask;
class Text;
class BaseShowable;

// One row of the task list.
class TaskBoxController : public Component {
  JR_COMPONENT(TaskBoxController)
 public:
  static constexpr std::string_view kSpendSound = "UI_TicketSpend";
  static constexpr std::string_view kTicketsMenu = "PuzzleSetup";  // where tickets are earned
  static constexpr std::string_view kTextFile = "StoryUI.xml";
  static constexpr float kPurchaseLockSeconds = 1;
  static constexpr float kCloseDelaySeconds = 0.5f;

  TaskBoxController() = default;

  // Scene data.
  Handle<Text> taskDescription;  // the title
  Handle<Image> taskIconImage;
  Handle<Text> ticketBtnLabel;   // the ticket cost
  Handle<Button> ticketBtn;      // bound to HandlePurchase
  Handle<ProgressBar> progressBar;
  std::string defaultSprite;     // the icon at creation, for tasks without one

  StoryTask* Task() const { return task; }
  void SetTask(StoryTask* aTask);
  void ResetProgressBar();
  void Refresh();
  BaseShowable* Showable() const;
  bool TicketButtonInteractable() const;
  void SetTicketButtonInteractable(bool aInteractable);
  void HandlePurchase();
  void RefreshAndDestroy(std::function<void()> aCallback);

 protected:
  void Awake() override;

 private:
  Routine DoPurchase();
  Routine DoRefreshAndDestroy(std::function<void()> aCallback);

  StoryTask* task = nullptr;  // a story part: lives as long as the story manager's chapters
};

// The list's header: the chapter's name and its bar of completed tasks.
class ChapterHeaderController : public Component {
  JR_COMPONENT(ChapterHeaderController)
 public:
  static constexpr std::string_view kChapterTextId = "TASKLIST_CHAPTER";

  ChapterHeaderController() = default;

  // Scene data.
  Handle<Text> chapterText;          // may be empty
  Handle<Text> chapterTextUnderlay;  // may be empty
  Handle<ProgressBar> chapterProgress;
  Handle<MenuTranslator> translator;

  void SetChapterName(const std::string& aName);
  // The name and the bar of the active chapter: its completed tasks of its tasks, never more. A bar
  // that showed another chapter is set at once, not eased from the old chapter's count.
  void Refresh();
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;

 private:
  std::string shownChapterId;  // the chapter the bar last showed
};

class TaskListController : public Component {
  JR_COMPONENT(TaskListController)
 public:
  static constexpr std::string_view kLastViewedSetting = "LastViewedTaskIds";

  TaskListController() = default;
  TaskListController(const TaskListController& aOther);

  // Scene data.
  std::string taskBoxPrefabs;           // resource path of the row template (a TaskBoxController)
  std::string noTasksRemainingPrompt;   // resource path of the prompt's template
  // Run-time state.
  Handle<GameObject> spawnedNoTasksPrompt;
  bool initialized = false;

  std::vector<StoryTask*> GetLastViewedTasks() const;
  TaskBoxController* InstantiateTaskBox(StoryTask& aTask);
  void Refresh();
  // Removes a row at once, without its leaving animation (a row of a chapter that is over).
  void DropTaskBox(StoryTask* aTask);
  void CloseTaskBox(StoryTask* aTask);
  void PersistLastViewedTasks(const std::vector<StoryTask*>& aActiveTasks) const;
  // The row of a task, or null.
  TaskBoxController* RowOf(const StoryTask* aTask) const;
  // The rows in the order they were made.
  std::vector<TaskBoxController*> Rows() const;
  void OnShow();
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;

 protected:
  void OnDisable() override;

 private:
  Routine DoPostRefresh(std::vector<StoryTask*> aActiveTasks);

  std::vector<std::pair<StoryTask*, Handle<TaskBoxController>>> taskBoxes;
};
