// The story loop in the park scene, frame by frame, with the shipped story and the park still a
// placeholder: a new save after the first won level gets the prologue, tickets buy tasks through the
// park's task list, the cutscenes play one at a time behind the letterbox with the back key off, the
// first chapter completes with its rewards, and both saved texts come back after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "StoryFixture.h"
#include "app/playerdata/SaveFile.h"
#include "engine/Scene.h"
#include "player/SceneRegistry.h"
#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "engine/UIGraphic.h"
#include "story/DialogueController.h"
#include "story/TaskListController.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"
#include "support/PlayerDataBoot.h"

namespace story_test {
namespace {

constexpr int kMaxCutsceneFrames = 60 * 60;

class StoryLoopTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // Toasts and the park's task button are the park's; here they are only recorded.
    RegisterPlayerScenes();
  }
  void OpenPark() {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    ASSERT_NE(StoryManager::Instance(), nullptr);
    Step();
  }
  // Opens the park's task list and lets it lay out its rows.
  void OpenTaskList() {
    MenuManager::Instance()->ShowMenu("TaskList");
    Step(2);
  }
  void CloseTaskList() {
    MenuManager::Instance()->CloseMenuByKey("TaskList");
    Step();
  }
  TaskBoxController* Row(const std::string& aTaskName) {
    GameObject* lRow = GameObject::Find("TaskBox-" + aTaskName);
    return lRow ? lRow->GetComponent<TaskBoxController>() : nullptr;
  }
  std::vector<std::string> Played() {
    std::vector<std::string> lPlayed;
    for (const std::string& lLine : Log().Texts(LogLevel::Info))
      if (lLine.rfind("Playing cutscene ", 0) == 0) lPlayed.push_back(lLine.substr(17));
    return lPlayed;
  }
  // Steps until no cutscene plays or waits, checking on every frame that one plays at a time with the
  // letterbox up and the back key off.
  void PlayOutCutscenes() {
    int lFrames = 0;
    while (Manager().IsCutsceneActive() || !Cutscenes().QueuedCutscenes().empty()) {
      ASSERT_LT(++lFrames, kMaxCutsceneFrames) << "the cutscenes never end";
      ASSERT_FALSE(BackKeyEnabled());
      int lActive = 0;
      for (GameObject* lObject : GameObject::AllObjects(false))
        if (lObject->GetComponent<ReelkitController>()) ++lActive;
      ASSERT_LE(lActive, 1);
      if (lActive == 1) {
        ASSERT_EQ(BaseMenu(), "LetterBox");
      }
      // The cutscenes' conversations wait for taps.
      if (DialogueController* lDialogue = DialogueController::Instance(); lDialogue && lDialogue->IsDialogueInProgress())
        lDialogue->Advance();
      // The end-of-chapter rewards wait for the player to close them.
      if (MenuManager::Instance()->IsMenuCurrent("RewardPopup")) {
        ++rewardsClosed;
        MenuManager::Instance()->CloseMenuByKey("RewardPopup");
      }
      Step();
    }
    Step();
    EXPECT_EQ(BaseMenu(), "ParkUI");
    EXPECT_TRUE(BackKeyEnabled());
  }
  int rewardsClosed = 0;
  // Buys the active task with this title with its row's button in the park's task list.
  void Buy(const std::string& aTitle) {
    std::vector<StoryTask*> lTasks = Manager().ActiveTasks();
    for (size_t i = 0; i < lTasks.size(); ++i)
      if (Manager().TaskTitle(*lTasks[i]) == aTitle) {
        const int lTickets = Data().tickets.Value();
        OpenTaskList();
        TaskBoxController* lRow = Row(lTasks[i]->name);
        ASSERT_NE(lRow, nullptr) << aTitle;
        ASSERT_TRUE(lRow->ticketBtn.Get()->Press()) << aTitle;
        EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent("TaskList")) << "buying closes the list";
        EXPECT_EQ(Data().tickets.Value(), lTickets - lTasks[i]->ticketCost) << aTitle;
        return;
      }
    FAIL() << aTitle << " is not an active task";
  }
};

TEST_F(StoryLoopTest, ANewSaveAfterTheFirstLevelPlaysThePrologueAndBuysItsWayThroughChapterOne) {
  Data().currentLevelNumber = 1;
  Data().tickets.SetValue(30);
  const int lCoins = Data().coins.Value();
  const int lJackhammers = Data().jackhammers.Value();
  OpenPark();

  // The prologue: both cutscenes, in order, and the first task on the panel.
  EXPECT_TRUE(Log().Contains("INSERTED POST LEVEL 1 CUTSCENE"));
  EXPECT_EQ(Progress().ActiveChapterId(), (*Manager().Chapters())[0]->id);
  ASSERT_TRUE(StepUntil(10, [&] { return Manager().IsCutsceneActive(); }));
  Step(2);
  EXPECT_EQ(BaseMenu(), "LetterBox");
  PlayOutCutscenes();
  EXPECT_EQ(Played(), (std::vector<std::string>{std::string(StoryManager::kPrologueEndCutscene),
                                                std::string(StoryManager::kPrologueIntroCutscene)}));
  OpenTaskList();
  ASSERT_NE(GameObject::Find("Buy-ClearTheWeeds"), nullptr);
  CloseTaskList();
  EXPECT_EQ(toasts.size(), 2u);

  // The first task: charged, its outro ahead of the intros of the two tasks it opens.
  Buy("Clear the weeds from the front gate");
  EXPECT_EQ(Cutscenes().ActiveCutsceneKey().value_or(""), "Story/Chapter1/1.1/1.1.1_Outro");
  EXPECT_EQ(std::vector<std::string>(Cutscenes().QueuedCutscenes().begin(), Cutscenes().QueuedCutscenes().end()),
            (std::vector<std::string>{"Story/Chapter1/1.1/1.1.2_Intro", "Story/Chapter1/1.1/1.1.3_Intro"}));
  EXPECT_EQ(toasts.back(), (std::vector<std::string>{"OilTheGate", "RepaintTheSign"}));
  // While it plays the park's display, with its task-list button, is down behind the letterbox.
  Step(2);
  EXPECT_FALSE(GameObject::Find("ParkUI")->GetComponent<BaseShowable>()->IsShowing());
  PlayOutCutscenes();

  Buy("Oil the squeaky gate");
  PlayOutCutscenes();
  for (int lStep = 0; lStep < 3; ++lStep) {
    Buy("Repaint the \"Welcome to Joyridge\" sign");
    PlayOutCutscenes();
  }
  // Event 1.1 is done; Goldie's cutscene event played; the carousel event is open.
  EXPECT_EQ(Manager().ActiveEvent()->name, "1.3_TheCarousel");
  Buy("Untangle the carousel lights");
  PlayOutCutscenes();
  Buy("Get the carousel turning again");
  PlayOutCutscenes();
  EXPECT_FALSE(Manager().IsStoryPartComplete(Manager().ActiveTasks().at(0)->id));
  Buy("Get the carousel turning again");

  // Chapter 1 is complete and paid; chapter 2 opens with Mr. Pemberton's cutscene.
  EXPECT_EQ(Progress().ActiveChapterId(), (*Manager().Chapters())[1]->id);
  EXPECT_TRUE(Manager().IsStoryPartComplete(std::string(StoryManager::kPrologueStoryPartId)));
  EXPECT_EQ(Data().coins.Value(), lCoins + 250);
  EXPECT_EQ(Data().jackhammers.Value(), lJackhammers + 1);
  EXPECT_EQ(Data().eliteEagles.Value(), 1);
  EXPECT_EQ(Data().tickets.Value(), 30 - (1 + 1 + 3 * 2 + 2 + 2 * 3));
  PlayOutCutscenes();
  EXPECT_EQ(rewardsClosed, 1);
  EXPECT_EQ(Played().back(), "Story/Chapter2/2.2/2.2.1_Intro");
  const std::vector<std::string> lPlayed = Played();
  EXPECT_NE(std::find(lPlayed.begin(), lPlayed.end(), "Story/Chapter1/1.2/1.2_GoldieArrives"), lPlayed.end());
  EXPECT_NE(std::find(lPlayed.begin(), lPlayed.end(), "Story/Chapter2/2.1/2.1_PembertonsWarning"), lPlayed.end());
  EXPECT_EQ(Manager().ActiveEvent()->name, "2.2_TheFoodCourt");

  // The park records a build on the gate, as its building does when its task's outro runs.
  std::optional<TaskObject> lGate = TaskObject::Load("Story/TaskObjects/FrontGate");
  ASSERT_TRUE(lGate);
  Data().TaskObjectData()->MarkBuildTimeNow(*lGate);
  Data().TaskObjectData()->SelectSkin(*lGate, 1);

  // Both texts survive a save and a restart.
  PersistentGameData::SaveFile lSaved;
  lSaved.Write();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  const std::string lProgressText = Data().StoryProgress()->ToJson();
  EXPECT_EQ(lSaved.storyProgressJson, lProgressText);
  EXPECT_NE(lSaved.taskObjectDataJson.find(lGate->id), std::string::npos);

  World().Restart();
  ReelkitDispatch::GetInstance().Reset();
  ASSERT_TRUE(BootPlayerData());
  Data().LoadLocalSave();
  ASSERT_TRUE(Data().IsDataLoaded());
  EXPECT_EQ(Data().StoryProgress()->ToJson(), lProgressText);
  EXPECT_EQ(Data().TaskObjectData()->ToJson(), lSaved.taskObjectDataJson);
  EXPECT_EQ(Data().TaskObjectData()->GetSkinId(*lGate), 1);
  EXPECT_TRUE(Data().TaskObjectData()->HasProgressStarted(*lGate));
  Log().Clear();
  OpenPark();
  EXPECT_FALSE(Log().Contains("INSERTED POST LEVEL 1 CUTSCENE"));
  EXPECT_EQ(Manager().ActiveChapter()->name, "Chapter2");
  EXPECT_EQ(Manager().TaskTitle(*Manager().ActiveTasks().at(0)), "Sweep the food court");
}

TEST_F(StoryLoopTest, TheTaskListFollowsTheLanguage) {
  OpenPark();
  Step(2);
  OpenTaskList();
  EXPECT_EQ(Row("ClearTheWeeds")->taskDescription.Get()->GetText(), "Clear the weeds from the front gate");
  EXPECT_EQ(GameObject::FindObjectOfType<ChapterHeaderController>()->chapterText.Get()->GetText(), "Chapter 0");
  CloseTaskList();
  LocalizationManager::Instance()->SetCurrentLanguage(SystemLanguage::French);
  Step();
  OpenTaskList();
  EXPECT_EQ(Row("ClearTheWeeds")->taskDescription.Get()->GetText(), "Arracher les mauvaises herbes du portail");
  EXPECT_EQ(GameObject::FindObjectOfType<ChapterHeaderController>()->chapterText.Get()->GetText(), "Chapitre 0");
}

}  // namespace
}  // namespace story_test
