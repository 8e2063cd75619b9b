// The park's task toasts: one at a time for 2 s with 0.3 s between, only over the park's own display,
// dropped when a menu opens, emptied by a purchase; the one-time 1000-coin bonus toast, whose texts do
// not stay on later task toasts and which a menu opening stops as well.
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "engine/StoredSettings.h"
#include "engine/UIGraphic.h"
#include "story/StoryPanels.h"
#include "story/TaskListController.h"
#include "story/TaskToastManager.h"

namespace story_test {
namespace {

// The tasks four and five wait for one, so buying one is what opens new tasks to toast. The queue
// holds pointers to the story's own tasks, not copies.
class ToastTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    // The toasts are the real ones here, not the fixture's record.
    StoryNeighbours::Current().enqueueTaskToasts = nullptr;
    MenuManager::Instance()->AddMenu("NewTaskToast", std::string(StoryPanels::kToastTemplate));
    MenuManager::Instance()->AddMenu("TaskList", std::string(StoryPanels::kTaskListTemplate));
    StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "one"}, {.name = "two"}, {.name = "three"},
                                                            {.name = "four", .prerequisites = {"one"}},
                                                            {.name = "five", .prerequisites = {"one"}}})))));
    Step(2);
  }
  TaskToastManager& MakeManager() {
    GameObject& lObject = GameObject::Create("TaskToastManager");
    // The object stays inactive while the component is added, so the sprite is in place before the
    // manager first becomes active. A test that wants the bonus must store its setting before
    // calling MakeManager, which reports itself primed as soon as it returns.
    lObject.SetActive(false);
    auto& lManager = lObject.AddComponent<TaskToastManager>();
    lManager.customToastSprite = "icon_coins";
    lObject.SetActive(true);
    return lManager;
  }
  // The task of the toast on screen (the bonus toast: its text), or "" when none shows.
  std::string Shown(TaskToastManager& aManager) {
    BaseShowable* lShowable = aManager.Showable();
    // Checked before Toast is dereferenced, since a manager that has shown nothing may have no
    // showable yet.
    if (!lShowable || !lShowable->IsShowing()) return "";
    TaskToastController& lToast = *aManager.Toast();
    if (lToast.isCustomized) return lToast.taskTitleText.Get()->GetText();
    return lToast.Task() ? lToast.Task()->name : "?";
  }
  // An absent heading object and an empty text both read as "", so a check for "" accepts either.
  std::string Heading() {
    GameObject* lObject = GameObject::Find(TaskToastController::kTitleObjectName);
    return lObject ? lObject->GetComponent<Text>()->GetText() : "";
  }
  void Enqueue(TaskToastManager& aManager, std::initializer_list<const char*> aNames) {
    for (const char* lName : aNames) aManager.EnqueueTask(&TaskNamed(lName));
  }
};

TEST_F(ToastTest, QueuedTasksAreToastedTwoSecondsEachWithAPauseBetween) {
  TaskToastManager& lToasts = MakeManager();
  Enqueue(lToasts, {"one", "two", "three"});
  Step();
  EXPECT_EQ(Shown(lToasts), "one");
  // Close to 1.95 s after the toast appeared it still shows, and at 2.05 s it is hidden. At 2.25 s
  // the pause of 0.3 s still runs, and at 2.35 s the second toast is up.
  StepSeconds(1.95);
  EXPECT_EQ(Shown(lToasts), "one");
  StepSeconds(0.1);
  EXPECT_EQ(Shown(lToasts), "") << "hidden after 2 s";
  StepSeconds(0.2);
  EXPECT_EQ(Shown(lToasts), "") << "the pause";
  StepSeconds(0.1);
  EXPECT_EQ(Shown(lToasts), "two");
  // A toast and its pause take 2.3 s together, so each wait of 2.35 s or more passes one whole
  // turn.
  StepSeconds(2.35);
  EXPECT_EQ(Shown(lToasts), "three");
  StepSeconds(2.4);
  EXPECT_EQ(Shown(lToasts), "");
  EXPECT_TRUE(lToasts.TaskQueue().empty());
}

TEST_F(ToastTest, AMenuOpeningDropsTheToastAndTheNextWaitsForThePark) {
  TaskToastManager& lToasts = MakeManager();
  Enqueue(lToasts, {"one", "two"});
  StepSeconds(0.5);
  ASSERT_EQ(Shown(lToasts), "one");
  MenuManager::Instance()->ShowMenu("TaskList");
  Step();
  EXPECT_EQ(Shown(lToasts), "");
  // Three seconds is longer than a full turn of 2.3 s, so the second toast would have appeared by
  // now if the open menu did not hold it back.
  StepSeconds(3);
  EXPECT_EQ(Shown(lToasts), "") << "nothing over a menu";
  MenuManager::Instance()->CloseMenuByKey("TaskList");
  Step(2);
  EXPECT_EQ(Shown(lToasts), "two") << "the dropped one is not shown again";
}

TEST_F(ToastTest, BuyingATaskForgetsTheToastsNotYetShownAndToastsTheTasksItOpens) {
  TaskToastManager& lToasts = MakeManager();
  Data().tickets.SetValue(5);
  MenuManager::Instance()->ShowMenu("TaskList");
  Step(2);
  // Queued while the menu is open, so neither task is shown and both are still waiting when the
  // purchase comes.
  Enqueue(lToasts, {"two", "three"});
  // Called directly instead of through the button, so the test rests on the purchase alone.
  GameObject::Find("TaskBox-one")->GetComponent<TaskBoxController>()->HandlePurchase();
  std::vector<std::string> lQueued;
  for (StoryTask* lTask : lToasts.TaskQueue()) lQueued.push_back(lTask->name);
  // The old entries are cleared before the newly opened tasks are added; in the other order four
  // and five would be lost as well.
  EXPECT_EQ(lQueued, (std::vector<std::string>{"four", "five"}));
}

TEST_F(ToastTest, TheLinkBonusPaysAThousandCoinsOnceWithItsToast) {
  StoredSettings::SetInt("FacebookBonusToAward", 1);
  const int lCoins = Data().coins.Value();
  TaskToastManager& lToasts = MakeManager();
  EXPECT_TRUE(lToasts.IsPrimedForFacebookToast());
  Step();
  // Payment, the lasting flag and the clearing of the setting all happen by the first step, along
  // with the toast.
  EXPECT_EQ(Data().coins.Value(), lCoins + 1000);
  EXPECT_TRUE(Data().FacebookLinkBonus());
  EXPECT_EQ(StoredSettings::GetInt("FacebookBonusToAward"), 0);
  EXPECT_EQ(Shown(lToasts), "1000 coins awarded!");
  EXPECT_EQ(Heading(), "Facebook Login Bonus");
  // The setting asks for the bonus again, but the flag in the player data now stands, so the check
  // neither pays nor resets the setting.
  StoredSettings::SetInt("FacebookBonusToAward", 1);
  lToasts.CheckFacebookBonusToast();
  StepSeconds(3);
  EXPECT_EQ(Data().coins.Value(), lCoins + 1000) << "once";
  EXPECT_EQ(StoredSettings::GetInt("FacebookBonusToAward"), 1) << "left alone once the bonus is had";
}

TEST_F(ToastTest, TaskToastsAfterTheBonusShowTheirTaskAgain) {
  StoredSettings::SetInt("FacebookBonusToAward", 1);
  TaskToastManager& lToasts = MakeManager();
  Step();
  ASSERT_EQ(Shown(lToasts), "1000 coins awarded!");
  Enqueue(lToasts, {"two"});
  // Longer than the 2 s of the bonus toast and the 0.3 s pause, so the queued task has its turn.
  StepSeconds(2.5);
  // Shown returns the title text while isCustomized is set, so the name "two" also proves that the
  // mark was taken off the toast.
  EXPECT_EQ(Shown(lToasts), "two");
  EXPECT_EQ(Heading(), "") << "the bonus heading is gone";
}

TEST_F(ToastTest, AMenuOpeningStopsTheBonusToastToo) {
  StoredSettings::SetInt("FacebookBonusToAward", 1);
  TaskToastManager& lToasts = MakeManager();
  Step();
  ASSERT_EQ(Shown(lToasts), "1000 coins awarded!");
  // The bonus does not come from the task queue, so IsDisplaying is checked on both sides of the
  // menu opening to show that its run really ends.
  EXPECT_TRUE(lToasts.IsDisplaying());
  MenuManager::Instance()->ShowMenu("TaskList");
  // One step is far shorter than the 2 s a toast lasts, so it is the menu and not the time that
  // removes it.
  Step();
  EXPECT_EQ(Shown(lToasts), "");
  EXPECT_FALSE(lToasts.IsDisplaying());
}

}  // namespace
}  // namespace story_test
