/*
 * Sets up a running story in layers. The free functions turn short names into cutscene templates,
 * tasks, events and chapters, with ids derived from the names so that tests can find a part again
 * by its name. StoryTest then boots the player data and swaps the neighbours' callbacks for ones
 * that record into its fields. A test calls AddMenus if it needs menus, then StartStory with its
 * chapters, and moves a playing cutscene on with EndCutscene. The dispatcher and the neighbours
 * are shared by the whole process, so they are reset before and after each test.
 */
#pragma once
// A park without the park: the player data from the shipped configuration (loaded, so the story can
// start), the scene's menus with "ParkUI" as the base menu and the "LetterBox" menu, a back-button
// manager, recording stand-ins for the cast, the toasts and the park controller, and a small story
// built in code whose cutscenes wait for the trigger "advance" (sent with EndCutscene).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/menus/BackButtonManager.h"
#include "support/PlayerDataBoot.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "story/StoryManager.h"
#include "story/StoryNeighbours.h"
#include "story/StoryScenes.h"
#include "support/TestWorld.h"

namespace story_test {

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitDispatch;
using Brassfern::Reelkit::ReelkitSequence;

// A cutscene that plays until "advance" is dispatched.
inline std::string Cutscene(const std::string& aName) {
  const std::string lPath = "Test/Cutscenes/" + aName;
  // Registers a name once, so several events, or a test that calls this again, can use the same
  // cutscene.
  if (!Resources::IsTemplateRegistered(lPath))
    Resources::RegisterTemplate(lPath, [aName](GameObject& aRoot) {
      aRoot.SetName(aName);
      auto& lSequence = GameObject::Create("Sequence", &aRoot.GetTransform()).AddComponent<ReelkitSequence>();
      lSequence.resourcePath = "Reelkit/Tests/WaitForAdvance";
      auto& lController = aRoot.AddComponent<ReelkitController>();
      // Equal to the path the template is registered under, so the controller can be matched with
      // the path in the story data.
      lController.identifier = "Test/Cutscenes/" + aName;
      lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::DontDestroy});
    });
  return lPath;
}

// A cutscene template that has no sequence controller.
inline std::string CutsceneWithoutController() {
  // Lets tests see how the story copes with a template that loads but has nothing to play.
  const std::string lPath = "Test/Cutscenes/NoController";
  if (!Resources::IsTemplateRegistered(lPath))
    Resources::RegisterTemplate(lPath, [](GameObject& aRoot) { aRoot.SetName("NoController"); });
  return lPath;
}

// Story parts with readable ids: "c1", "c1.e1", "c1.e1.t2" become GUID-form texts.
inline std::string Id(const std::string& aName) {
  // Writes each character as two lower-case hex digits, then pads with zeros or cuts to 32 digits.
  // "c1" gives 6331 and so "63310000-0000-0000-0000-000000000000". Sixteen characters fit, so
  // longer names must differ within their first sixteen or their ids collide; a step's id spends
  // two or more of these on its suffix.
  std::string lHex;
  for (char c : aName) lHex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  lHex.resize(32, '0');
  return lHex.substr(0, 8) + "-" + lHex.substr(8, 4) + "-" + lHex.substr(12, 4) + "-" + lHex.substr(16, 4) + "-" +
         lHex.substr(20, 12);
}

// The parts of a task that tests vary. Other tasks are referred to by name, and the fields left
// out give a task that costs 1 and has no cutscenes, prerequisites or steps.
struct TaskSpec {
  std::string name{};
  int cost = 1;
  std::string intro{};
  std::string outro{};
  std::vector<std::string> prerequisites{};  // task names
  std::vector<std::string> steps{};          // step outros
};

inline StoryTask MakeTask(const TaskSpec& aSpec) {
  StoryTask lTask;
  lTask.name = aSpec.name;
  lTask.id = Id(aSpec.name);
  lTask.nameLocKey = "KEY_" + aSpec.name;
  lTask.ticketCost = aSpec.cost;
  lTask.introPrefabPath = aSpec.intro;
  lTask.outroPrefabPath = aSpec.outro;
  // The id follows from the name alone, so a task can name one that is built later, or one that
  // does not exist.
  for (const std::string& lName : aSpec.prerequisites) lTask.prerequisiteTaskIds.push_back(Id(lName));
  for (size_t i = 0; i < aSpec.steps.size(); ++i) {
    StorySubtask lStep;
    // Steps count from 0: the first step of "c1.e1.t2" takes its id from "c1.e1.t2s0".
    lStep.id = Id(aSpec.name + "s" + std::to_string(i));
    lStep.outroPrefabPath = aSpec.steps[i];
    lTask.subtasks.push_back(lStep);
  }
  return lTask;
}

inline std::unique_ptr<BaseStoryEvent> Tasked(const std::string& aName, std::vector<TaskSpec> aTasks) {
  auto lEvent = std::make_unique<TaskedStoryEvent>();
  lEvent->name = aName;
  lEvent->id = Id(aName);
  for (const TaskSpec& lSpec : aTasks) lEvent->tasks.push_back(MakeTask(lSpec));
  return lEvent;
}

// Without a position the event carries kNoPosition, the marker for an event that does not say
// where Sam ends up.
inline std::unique_ptr<BaseStoryEvent> CutsceneEvent(const std::string& aName, const std::string& aPath,
                                                     Vector3 aSam = StoryPositions::kNoPosition) {
  auto lEvent = std::make_unique<CutsceneStoryEvent>();
  lEvent->name = aName;
  lEvent->id = Id(aName);
  lEvent->prefabPath = aPath;
  lEvent->samEndPosition = aSam;
  return lEvent;
}

// The events are held by unique_ptr, so the vector must be moved in and the chapter becomes their
// owner. Rewards are empty unless a test asks for them.
inline std::shared_ptr<StoryChapter> Chapter(const std::string& aName, std::vector<std::unique_ptr<BaseStoryEvent>> aEvents,
                                             int aCoins = 0, std::vector<int> aBoosters = {}, std::vector<int> aElite = {}) {
  auto lChapter = std::make_shared<StoryChapter>();
  lChapter->name = aName;
  lChapter->id = Id(aName);
  lChapter->events = std::move(aEvents);
  lChapter->chapterSubtitle = aName + " subtitle";
  lChapter->coinRewards = aCoins;
  lChapter->boosterRewards = std::move(aBoosters);
  lChapter->eliteBoosterRewards = std::move(aElite);
  // The name of a shipped table, so that text lookups for a test chapter have a real file to read.
  lChapter->fileName = "StoryChapter1.xml";
  return lChapter;
}

// Takes any number of chapters and appends them from left to right, which is the order in which
// they stand in the story; no arguments give an empty list.
template <typename... Chapters>
std::shared_ptr<StoryChapterList> Story(Chapters... aChapters) {
  auto lList = std::make_shared<StoryChapterList>();
  (lList->push_back(std::move(aChapters)), ...);
  return lList;
}

// Base class for story tests: owns the recorders and offers short ways to the objects under test.
class StoryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Clears triggers and callbacks that an earlier test may have left, before anything here can
    // react to them.
    ReelkitDispatch::GetInstance().Reset();
    StoryNeighbours::Reset();
    StoryScenes::Register();
    // Must come before Data(), which dereferences the player data's instance.
    ASSERT_TRUE(BootPlayerData());
    Data().LoadLocalSave();
    GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
    StoryNeighbours& lSeams = StoryNeighbours::Current();
    // Copies the names out at once, so the record stays readable even when the tasks it came from
    // are gone.
    lSeams.enqueueTaskToasts = [this](const std::vector<StoryTask*>& aTasks) {
      std::vector<std::string> lNames;
      for (StoryTask* lTask : aTasks) lNames.push_back(lTask->name);
      toasts.push_back(lNames);
    };
    lSeams.checkTasks = [this] { ++taskChecks; };
    lSeams.persistSamLocation = [this](const std::string& aLabel, const Vector3& aPosition) {
      samPlacements.push_back({aLabel, aPosition});
    };
    lSeams.stopCameraFollow = [this] { ++cameraStops; };
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they are dropped before the engine is torn down and
    // the fixture destroyed.
    StoryNeighbours::Reset();
    ReelkitDispatch::GetInstance().Reset();
    EngineFixture::TearDown();
  }

  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  StoryProgressData& Progress() { return *Data().StoryProgress(); }

  // The scene's menus: "ParkUI" as the base menu, "LetterBox" on demand, and the back key.
  void AddMenus() {
    GameObject& lPark = GameObject::Create("ParkUI");
    auto& lCanvas = lPark.AddComponent<Canvas>();
    auto& lShowable = lPark.AddComponent<SimpleShowable>();
    lShowable.canvas = &lCanvas;
    GameObject& lObject = GameObject::Create("MenuManager");
    // The object stays inactive until its components are wired, so they do not start up with
    // baseUI or localMenuManager unset. The same pattern is used in StartStory.
    lObject.SetActive(false);
    auto& lStack = lObject.AddComponent<MenuStack>();
    lStack.baseUI = &lShowable;
    auto& lMenus = lObject.AddComponent<MenuManager>();
    lMenus.AddSceneMenu("ParkUI", lShowable);
    // Unlike ParkUI, which is handed over as an existing object, this menu is given by the path of
    // its template; SetUp calls StoryScenes::Register beforehand.
    lMenus.AddMenu("LetterBox", std::string(StoryScenes::kLetterBoxTemplate));
    lObject.AddComponent<BackButtonManager>().localMenuManager = &lMenus;
    lObject.SetActive(true);
  }

  StoryManager& StartStory(std::shared_ptr<StoryChapterList> aChapters) {
    GameObject& lObject = GameObject::Create("StoryManager");
    lObject.SetActive(false);
    StoryManager& lManager = lObject.AddComponent<StoryManager>();
    // The chapters are set while the object is inactive, so the manager finds this story when it
    // wakes up.
    lManager.chapters = std::move(aChapters);
    lObject.SetActive(true);
    return lManager;
  }

  // Valid after StartStory; the accessor below depends on it too.
  StoryManager& Manager() { return *StoryManager::Instance(); }
  CutsceneController& Cutscenes() { return *Manager().GetCutsceneController(); }
  // Ends the playing test cutscene: its script passes "advance" and finishes on that frame.
  void EndCutscene() {
    ReelkitDispatch::GetInstance().Trigger("advance", false);
    // Two frames: the script waiting for the trigger has to pass it and finish, and the story then
    // has time to react to the end.
    Step(2);
  }
  // Gives an empty name when the test has added no menus, so it can be asked in either setup.
  std::string BaseMenu() { return MenuManager::Instance() ? MenuManager::Instance()->BaseUIMenuName() : ""; }
  // Also false when no back-button manager exists, so a test that expects false should have called
  // AddMenus first.
  bool BackKeyEnabled() { return BackButtonManager::Instance() && BackButtonManager::Instance()->isEnabled; }
  // Looks the task up by the id derived from its name, so it works for stories made with the
  // helpers above.
  StoryTask& TaskNamed(const std::string& aName) {
    StoryTask* lTask = nullptr;
    EXPECT_TRUE(Manager().GetStoryPart(Id(aName), lTask)) << aName;
    return *lTask;
  }
  // Keeps the manager's order, so comparisons with a list also check the order of the tasks.
  std::vector<std::string> ActiveTaskNames() {
    std::vector<std::string> lNames;
    for (StoryTask* lTask : Manager().ActiveTasks()) lNames.push_back(lTask->name);
    return lNames;
  }

  // One inner list per call, so tests can tell two tasks announced together from two announced one
  // after the other.
  std::vector<std::vector<std::string>> toasts;
  int taskChecks = 0;
  int cameraStops = 0;
  // Label and position of each request, in the order they were made.
  std::vector<std::pair<std::string, Vector3>> samPlacements;
};

}  // namespace story_test
