#pragma once
// Announces newly available story tasks in the park, one short toast at a time (2 s shown, 0.3 s
// apart), only while the park's own display shows with no menu over it and no cutscene plays; a toast
// cut off by a menu or a cutscene is dropped. Buying a task empties the queue. The same toast panel
// announces, once, the 1000 coins for linking the game to the social network.
//
// The bonus toast is tracked like a task toast, so a menu opening stops it too, and a task toast
// after it shows its task again instead of keeping the bonus texts.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"

class BaseShowable;
class GameObject;
class Image;
class StoryTask;
class Text;

// The toast panel's view.
class TaskToastController : public Component {
  JR_COMPONENT(TaskToastController)
 public:
  static constexpr std::string_view kTitleObjectName = "TaskTitle_Text";

  TaskToastController() = default;

  // Scene data.
  Handle<Text> taskTitleText;
  Handle<Image> taskImage;
  // Run-time state.
  bool isCustomized = false;  // the view shows custom texts

  StoryTask* Task() const { return task; }
  void SetTask(StoryTask* aTask);
  void Refresh();
  void CustomFields(const std::string& aCustomTitleText, const std::string& aCustomBodyText, const std::string& aCustomSprite);
  // Back to the task's own texts.
  void ClearCustomFields();

 private:
  StoryTask* task = nullptr;
};

class TaskToastManager : public Brassfern::Utilities::Singleton<TaskToastManager> {
  JR_COMPONENT(TaskToastManager)
 public:
  static constexpr std::string_view kBonusSetting = "FacebookBonusToAward";
  static constexpr int kBonusCoins = 1000;
  static constexpr std::string_view kBonusTitle = "Facebook Login Bonus";
  static constexpr std::string_view kBonusBody = "1000 coins awarded!";

  TaskToastManager() = default;
  TaskToastManager(const TaskToastManager& aOther);

  // Scene data.
  std::string toastMenuName = "NewTaskToast";  // the menu key whose template is the toast panel
  float toastDuration = 2;                     // seconds a toast stays shown
  float interToastPauseDuration = 0.3f;        // seconds after a toast before the next
  std::string customToastSprite;               // the bonus toast's image

  void EnqueueTask(StoryTask* aTask);
  void EnqueueTasks(const std::vector<StoryTask*>& aTasks);
  void ClearTaskQueue() { taskQueue.clear(); }
  const std::deque<StoryTask*>& TaskQueue() const { return taskQueue; }
  bool CanShowToast() const;
  BaseShowable* Showable();
  TaskToastController* Toast();
  bool IsPrimedForFacebookToast() const { return isPrimedForFacebookToast; }
  void SetIsPrimedForFacebookToast(bool aValue) { isPrimedForFacebookToast = aValue; }
  void CheckFacebookBonusToast();
  bool IsDisplaying() const { return displayRoutine.IsRunning(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine DoToastDisplay(StoryTask* aTask);
  Routine CustomToast();

  std::deque<StoryTask*> taskQueue;
  RoutineHandle displayRoutine;
  bool isPrimedForFacebookToast = false;
  Handle<BaseShowable> showableInstance;
  ScopedConnection dataListener;
};
