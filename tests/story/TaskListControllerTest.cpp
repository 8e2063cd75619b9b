// The park's task list: a row per active task with its title, cost and step bar, the remembered rows
// of the last showing, a bought task's row filling and leaving, the buy button's rules, and two choices:
// no doubled rows after the list is disabled, no pressable row for a task that is no longer active.
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "app/menus/ProgressBar.h"
#include "engine/StoredSettings.h"
#include "engine/UIGraphic.h"
#include "story/StoryPanels.h"
#include "story/TaskListController.h"

namespace story_test {
namespace {

// Each test starts with ten tickets, so a purchase shows as a drop in Data().tickets. Row,
// RowNames and List search the scene anew on each call, so after stepping they report what is
// there now.
class TaskListTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    MenuManager::Instance()->AddMenu("TaskList", std::string(StoryPanels::kTaskListTemplate));
    // The check keeps a later SetUp in the same run from registering the name a second time, while
    // AddMenu below runs for every test.
    if (!Resources::IsTemplateRegistered("Test/Menus/PuzzleSetup"))
      Resources::RegisterTemplate("Test/Menus/PuzzleSetup", [](GameObject& aRoot) {
        aRoot.SetName("PuzzleSetup");
        auto& lCanvas = aRoot.AddComponent<Canvas>();
        aRoot.AddComponent<SimpleShowable>().canvas = &lCanvas;
      });
    // The list opens this menu by its key when tickets are short. A bare canvas with a showable is
    // enough for IsMenuCurrent to tell that it opened.
    MenuManager::Instance()->AddMenu("PuzzleSetup", "Test/Menus/PuzzleSetup");
    Data().tickets.SetValue(10);
  }
  // One event: a and b open, c after a, and m in three steps.
  void StartTasks() {
    // The later task sits in the second event, so it has no row while c1.e1 is unfinished, yet it
    // counts towards the chapter's total.
    StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "a", .cost = 1},
                                                            {.name = "b", .cost = 2},
                                                            {.name = "c", .cost = 1, .prerequisites = {"a"}},
                                                            {.name = "m", .cost = 1, .steps = {"", "", ""}}}),
                                          Tasked("c1.e2", {{.name = "later"}})))));
    Step(2);
  }
  void Open() {
    MenuManager::Instance()->ShowMenu("TaskList");
    Step(2);
  }
  void Close() {
    MenuManager::Instance()->CloseMenuByKey("TaskList");
    Step();
  }
  // The result of the search is dereferenced unchecked, so the list must have been shown once. It
  // is still found after the menu is closed or the component disabled.
  TaskListController& List() { return *GameObject::FindObjectOfType<TaskListController>(); }
  // Null means that no row object has that name, which is how the tests see that a row has gone.
  TaskBoxController* Row(const std::string& aName) {
    GameObject* lObject = GameObject::Find("TaskBox-" + aName);
    return lObject ? lObject->GetComponent<TaskBoxController>() : nullptr;
  }
  // Names come in the order of the search, and the tests compare that order exactly.
  std::vector<std::string> RowNames() {
    std::vector<std::string> lNames;
    for (TaskBoxController* lRow : GameObject::FindObjectsOfType<TaskBoxController>()) lNames.push_back(lRow->Task()->name);
    return lNames;
  }
  // Builds the form the list stores under LastViewedTaskIds: ids joined by commas, with none
  // before the first.
  std::string Ids(std::initializer_list<const char*> aNames) {
    std::string lIds;
    for (const char* lName : aNames) lIds += (lIds.empty() ? "" : ",") + Id(lName);
    return lIds;
  }
};

TEST_F(TaskListTest, TheFirstShowingHasARowPerActiveTaskAndRemembersThem) {
  StartTasks();
  Open();
  // c is left out because its prerequisite a is not bought yet.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"a", "b", "m"}));
  TaskBoxController& lB = *Row("b");
  EXPECT_EQ(lB.ticketBtnLabel.Get()->GetText(), "2");
  EXPECT_TRUE(lB.TicketButtonInteractable());
  EXPECT_EQ(StoredSettings::GetString("LastViewedTaskIds"), Ids({"a", "b", "m"}));
  ChapterHeaderController& lHeader = *GameObject::FindObjectOfType<ChapterHeaderController>();
  EXPECT_EQ(lHeader.chapterText.Get()->GetText(), "Chapter 0");  // its ordinal, as its card shows it
  // Five is a, b, c and m plus later from the second event; m counts once although it has three
  // steps.
  EXPECT_EQ(lHeader.chapterProgress.Get()->MaxValue(), 5);
}

// After a chapter the list is the next chapter's: its number, its bar counted from none of its tasks
// (set at once, not eased down from the old chapter's count), and no row of the old chapter.
TEST_F(TaskListTest, TheNextChaptersListCountsItsOwnTasksOnly) {
  StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "a"}, {.name = "m", .steps = {"", ""}}}))),
                   Chapter("c2", Events(Tasked("c2.e1", {{.name = "x"}, {.name = "y"}, {.name = "z"}})))));
  Step(2);
  ASSERT_TRUE(Manager().Complete(TaskNamed("a")));
  ASSERT_TRUE(Manager().Complete(TaskNamed("m")));  // its first step; the row stays "1/2"
  // Showing the list here gives the header and the remembered rows the state of c1, which must not
  // carry over into c2.
  Open();
  Close();
  ASSERT_TRUE(Manager().Complete(TaskNamed("m")));  // the last step ends the chapter
  Step(2);
  ASSERT_EQ(Manager().ActiveChapter()->name, "c2");
  Open();
  ChapterHeaderController& lHeader = *GameObject::FindObjectOfType<ChapterHeaderController>();
  EXPECT_EQ(lHeader.chapterText.Get()->GetText(), "Chapter 1");
  ProgressBar& lBar = *lHeader.chapterProgress.Get();
  EXPECT_EQ(lBar.MaxValue(), 3);
  // Read after only the two steps of Open, with no StepSeconds that would let an ease finish
  // unseen.
  EXPECT_EQ(lBar.DisplayedValue(), 0);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"x", "y", "z"}));
}

// stepsBought is the number of Complete calls made before the list opens; value and max are what
// the bar must then read. One call on m gives 1 of 3.
struct BarCase {
  std::string name;
  std::string task;
  int stepsBought;
  float value;
  float max;
};
// Lets GoogleTest print a case by its name; without it a failure would show the struct as raw
// bytes.
std::ostream& operator<<(std::ostream& aOut, const BarCase& aCase) { return aOut << aCase.name; }

class TaskRowBars : public TaskListTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(TaskRowBars, TheStepBarCountsTheStepsBought) {
  StartTasks();
  // Each Complete buys one step, so a task of three steps is still active after one call and keeps
  // its row.
  for (int i = 0; i < GetParam().stepsBought; ++i) ASSERT_TRUE(Manager().Complete(TaskNamed(GetParam().task)));
  Open();
  StepSeconds(1.5);  // the bar eases to its value
  ProgressBar& lBar = *Row(GetParam().task)->progressBar.Get();
  EXPECT_EQ(lBar.MaxValue(), GetParam().max);
  EXPECT_FLOAT_EQ(lBar.CurrentValue(), GetParam().value);
  // Shows that the value just compared is the final one and not a point on the way.
  EXPECT_FALSE(lBar.IsAnimating());
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TaskRowBars,
                         ::testing::Values(BarCase{"ASingleStepTaskShowsNoneOfOne", "a", 0, 0, 1},
                                           BarCase{"AThreeStepTaskWithOneBoughtShowsOneOfThree", "m", 1, 1, 3}),
                         [](const ::testing::TestParamInfo<BarCase>& aInfo) { return aInfo.param.name; });

TEST_F(TaskListTest, ABoughtTasksRowFillsAndGoesAndTheTaskItOpenedTakesAPlace) {
  StartTasks();
  Open();
  // The press buys in the same call: 10 tickets less a's cost of 1 leaves 9, and the list is
  // closed before any step is taken.
  ASSERT_TRUE(Row("a")->ticketBtn.Get()->Press());
  EXPECT_EQ(Data().tickets.Value(), 9);
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent("TaskList")) << "buying closes the list";
  Step();
  Open();
  TaskBoxController* lBought = Row("a");
  ASSERT_NE(lBought, nullptr) << "shown once more, leaving";
  EXPECT_FALSE(lBought->TicketButtonInteractable());
  EXPECT_EQ(lBought->progressBar.Get()->CurrentValue(), 1);
  EXPECT_NE(Row("c"), nullptr);
  // The same wait that lets a bar ease to its value also outlasts the leaving of the row.
  StepSeconds(1.5);
  EXPECT_EQ(Row("a"), nullptr);
  // On screen c stands after m, while the remembered ids below have it between b and m, so the two
  // orders must not be taken for one.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"b", "m", "c"}));
  EXPECT_EQ(StoredSettings::GetString("LastViewedTaskIds"), Ids({"b", "c", "m"}));
}

TEST_F(TaskListTest, ARowRestoredForATaskNoLongerActiveCannotBePressedEvenAtFirst) {
  StartTasks();
  ASSERT_TRUE(Manager().Complete(TaskNamed("a")));
  // Written by hand as if the last showing had held a and b, so that the list restores a row for a
  // although a is already complete.
  StoredSettings::SetString("LastViewedTaskIds", Ids({"a", "b"}));
  // ShowMenu is called directly because Open would step twice, and the row must refuse a press
  // before the first step as well.
  MenuManager::Instance()->ShowMenu("TaskList");
  ASSERT_NE(Row("a"), nullptr);
  EXPECT_FALSE(Row("a")->TicketButtonInteractable());
  EXPECT_FALSE(Row("a")->ticketBtn.Get()->Press()) << "not even before the list has laid out";
  // The missing ticket is the one Complete took; a press that got through would have lowered the
  // count further.
  EXPECT_EQ(Data().tickets.Value(), 9);
  EXPECT_TRUE(Row("b")->TicketButtonInteractable());
}

TEST_F(TaskListTest, DisablingTheListTakesItsRowsAwaySoShowingItAgainDoesNotDoubleThem) {
  StartTasks();
  Open();
  Close();
  List().SetEnabled(false);
  // The rows are looked for only after a step has followed the disabling.
  Step();
  EXPECT_TRUE(GameObject::FindObjectsOfType<TaskBoxController>().empty());
  EXPECT_EQ(GameObject::Find("TaskBox-a"), nullptr) << "the row's objects go too";
  List().SetEnabled(true);
  Open();
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"a", "b", "m"}));
}

TEST_F(TaskListTest, TooFewTicketsOpensTheLevelSetupAndBuysNothing) {
  StartTasks();
  // One ticket is one short of b's cost of 2. The button can still be pressed, and the shortage is
  // dealt with inside the press.
  Data().tickets.SetValue(1);
  Open();
  ASSERT_TRUE(Row("b")->ticketBtn.Get()->Press());
  EXPECT_EQ(Data().tickets.Value(), 1);
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("PuzzleSetup"));
  EXPECT_FALSE(Manager().IsStoryPartComplete(Id("b")));
}

TEST_F(TaskListTest, TheBuyButtonRestsForASecondAfterAPurchase) {
  StartTasks();
  Open();
  // m has three steps and stays active after one purchase. The row of a would be finished, and its
  // button would stay off for another reason.
  TaskBoxController& lRow = *Row("m");
  ASSERT_TRUE(lRow.ticketBtn.Get()->Press());
  EXPECT_FALSE(lRow.TicketButtonInteractable());
  // The two waits add up to 0.9 s and then 1.1 s, one on each side of the one-second rest.
  StepSeconds(0.9);
  EXPECT_FALSE(lRow.TicketButtonInteractable());
  StepSeconds(0.2);
  EXPECT_TRUE(lRow.TicketButtonInteractable());
}

TEST_F(TaskListTest, WithNoTaskLeftTheListSaysSo) {
  StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "only"}})))));
  Step(2);
  // The story has a single chapter with a single task, so no next chapter can supply new rows.
  ASSERT_TRUE(Manager().Complete(TaskNamed("only")));
  ASSERT_TRUE(Manager().ActiveTasks().empty());
  Open();
  EXPECT_NE(List().spawnedNoTasksPrompt.Get(), nullptr);
  EXPECT_EQ(List().spawnedNoTasksPrompt.Get()->GetComponentInChildren<Text>()->GetText(),
            "All done for now! New tasks are on their way.");
}

}  // namespace
}  // namespace story_test
