#pragma once
// The research panel of the build menu: a building with more than three looks researches the fourth
// and later ones. The player buys a research rate with coins; the research value then grows by that
// rate every second of server time and the research is finished at 86400 (a day at rate 1). Levels
// are cumulative: a later level costs only the difference to what was paid, and the value reached so
// far is kept. Every purchase is saved in the building's entry of the task-object data.
//
// The panel follows the build menu's building (it looks at the menu's task after each frame's steps).
// Decisions of ours:
// - CoinsInvested is the cost of the first level whose rate is the saved rate; when no level has that
//   rate (the levels changed after the purchase) it is the cost of the dearest level whose rate is
//   below it, 0 when there is none, so a changed table never hands out a level for nothing.
// - A purchase never charges less than 0: a level cheaper than what was paid costs 0, never a refund.
// - The build menu's research tutorial flag is not here yet: Refresh always updates the level buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

struct TaskObject;
class Animator;
class BuildMenuController;
class Button;
class GameObject;
class MenuTranslator;
class OverworldTaskObject;
class TaskObjectData;
class Text;

class ResearchConfigController : public Component {
  JR_COMPONENT(ResearchConfigController)
 public:
  static constexpr int TARGET_VALUE = 86400;
  static constexpr const char* kNotification = "Research Complete! Return to your park and check out the new options!";
  static constexpr double kPollSeconds = 0.05;  // real time between looks of the update routine
  static constexpr int kMinimumAffordable = 10;  // coins a level asks for at least to be affordable
  static constexpr Color highlightColor{148.0f / 255.0f, 253.0f / 255.0f, 0.0f, 1.0f};

  // One offered rate.
  struct ResearchLevel {
    int rate = 1;                 // research value per second
    int coinCost = 10;            // total coins the level costs
    std::string rateTextOverride;  // label instead of "x" + rate
    Handle<Button> button;
    Handle<Text> buttonText;      // the price
    Handle<Text> rateText;
    Handle<GameObject> selectedIndicator;  // marks bought levels

    void Refresh(int aCoinsInvested, bool aPurchased, bool aActive, bool aCanAfford, bool aComplete);
  };

  ResearchConfigController() = default;
  ResearchConfigController(const ResearchConfigController& aOther);

  // Scene data.
  std::vector<ResearchLevel> levels;
  Handle<Text> titleText;
  Handle<Text> progressText;
  Handle<MenuTranslator> translator;
  Handle<BuildMenuController> buildMenu;  // found in the scene when empty
  Event<> OnResearchCompleted;             // once, when the research completes while the panel runs
  Event<> OnResearchRateChanged;           // after every purchase

  const std::shared_ptr<TaskObject>& Task() const { return task; }
  void SetTask(std::shared_ptr<TaskObject> aTask);
  void LoadResearchProgress();
  void Refresh();
  void HandleSelectLevel(size_t aLevel);

  int CurrentTarget() const { return TARGET_VALUE; }
  int CurrentValue() const;
  float NormalizedCurrentValue() const;
  int SecondsTillCompletion() const;
  bool IsResearchInProgress() const;
  bool IsResearchComplete() const;
  int CoinsInvested() const;
  OverworldTaskObject* Building() const;
  TaskObjectData* SaveData() const;
  bool IsProgressLoaded() const { return isProgressLoaded; }
  int LastSavedRate() const { return lastSavedRate; }
  int LastSavedValue() const { return lastSavedValue; }

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  void LateUpdate() override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine DoUpdate();

  Handle<Animator> animator;
  bool isProgressLoaded = false;
  DateTime lastSavedTimestamp;
  int lastSavedRate = 0;
  int lastSavedValue = 0;
  std::shared_ptr<TaskObject> task;
};
