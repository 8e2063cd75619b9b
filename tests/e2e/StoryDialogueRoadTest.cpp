// The story's road in the park, as a player drives it from the terminal (in one engine, then as a
// command script): the task list opens from the
// park's display, a ticket buys the first task, its outro's conversation is typed out and moved on with
// taps, the tasks it opens are toasted one at a time once the park is back, and the list opened again
// lets the bought row go and shows the new rows.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "support/ParkRoad.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Scene.h"
#include "player/TerminalView.h"
#include "story/DialogueController.h"
#include "story/StoryManager.h"
#include "story/TaskToastManager.h"
#include "support/TestWorld.h"

namespace {

class StoryRoad : public ParkRoadFixture {
 protected:
  void SetUp() override {
    ParkRoadFixture::SetUp();
    EnterThePark(0);
    // A player past the first levels and the park's task lesson (a new player would be sent into the
    // first level), with tickets won meanwhile; the park entered again.
    PersistentGameData& lData = *PersistentGameData::Instance();
    lData.currentLevelNumber = 2;
    lData.lastTutorialCompletedID = 2;
    lData.tickets.SetValue(3);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    Step(3);
  }
  // A tap in the screen's corner, clear of every button: down for a frame, then up.
  void Tap() {
    World().Input().PointerDown({1050, 30});
    Step(1);
    World().Input().PointerUp({1050, 30});
    Step(1);
  }
  static bool Has(const std::string& aUi, const std::string& aText) { return aUi.find(aText) != std::string::npos; }
  bool Talking() { return DialogueController::Instance()->IsDialogueInProgress(); }
};

TEST_F(StoryRoad, ABoughtTaskTalksThroughItsOutroThenToastsAndListsTheTasksItOpened) {
  Press("TaskListButton");
  Step(1);
  EXPECT_TRUE(Has(Ui(), "  Clear the weeds from the front gate\n  0/1\n  <1> Buy-ClearTheWeeds\n")) << Ui();

  Press("Buy-ClearTheWeeds");
  EXPECT_EQ(PersistentGameData::Instance()->tickets.Value(), 2);
  EXPECT_FALSE(Has(Ui(), "Buy-ClearTheWeeds")) << "buying closes the list";

  // The outro's conversation: Sam's first line is typed out a character at a time...
  ASSERT_TRUE(StepUntil(600, [&] { return Talking() && Has(Ui(), "  There"); }));
  EXPECT_TRUE(Has(Ui(), "[DialoguePanel]\n  Sam\n")) << Ui();
  EXPECT_FALSE(Has(Ui(), "There's a gate under there after all!")) << Ui();
  // ...a tap shows the whole line, and a second tap moves on to the next.
  Tap();
  EXPECT_TRUE(Has(Ui(), "  There's a gate under there after all!\n  Tap to continue\n")) << Ui();
  Tap();
  EXPECT_FALSE(Has(Ui(), "There's a gate under there after all!")) << Ui();
  ASSERT_TRUE(StepUntil(600, [&] { return Has(Ui(), "Tap to continue"); }));
  EXPECT_TRUE(Has(Ui(), "  Sam\n  And you, Pip, look very dashing in that daisy.\n")) << Ui();
  Tap();
  ASSERT_TRUE(StepUntil(600, [&] { return Has(Ui(), "Tap to continue"); }));
  EXPECT_TRUE(Has(Ui(), "  Pip\n  Chk-chk!\n")) << Ui();
  Tap();

  // The intros of the two tasks it opened talk too; a tap ends each line.
  int lTaps = 0;
  while (StoryManager::Instance()->IsCutsceneActive() || Talking()) {
    ASSERT_LT(lTaps, 20) << Ui();
    if (Talking() && Has(Ui(), "Tap to continue")) {
      Tap();
      ++lTaps;
    } else {
      Step(1);
    }
  }
  EXPECT_EQ(lTaps, 2);

  // Back in the park, the new tasks are toasted one at a time, each on one line.
  ASSERT_TRUE(StepUntil(10, [&] { return Has(Ui(), "[NewTaskToast"); }));
  EXPECT_TRUE(Has(Ui(), "]\n  Oil the squeaky gate\n")) << Ui();
  StepSeconds(2.05);
  EXPECT_FALSE(Has(Ui(), "[NewTaskToast")) << "a pause between toasts\n" << Ui();
  StepSeconds(0.3);
  EXPECT_TRUE(Has(Ui(), "]\n  Repaint the \"Welcome to Joyridge\" sign\n")) << Ui();
  StepSeconds(2.5);
  EXPECT_FALSE(Has(Ui(), "[NewTaskToast")) << Ui();

  // The list again: the bought row fills and goes, the new rows are in its place.
  Press("TaskListButton");
  Step(1);
  EXPECT_TRUE(Has(Ui(), "<1> Buy-ClearTheWeeds (not usable)")) << Ui();
  StepSeconds(1.5);
  const std::string lList = Ui();
  EXPECT_FALSE(Has(lList, "Clear the weeds")) << lList;
  EXPECT_TRUE(Has(lList,
                  "  Chapter 0\n  1/5\n"
                  "  Oil the squeaky gate\n  0/1\n  <1> Buy-OilTheGate\n"
                  "  Repaint the \"Welcome to Joyridge\" sign\n  0/3\n  <2> Buy-RepaintTheSign\n"))
      << lList;
}

}  // namespace

// The same road as a command script, as the terminal plays it.
namespace {
class StoryRoadScript : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText;
    return lAt == std::string::npos ? aFrom : lAt;
  }
};

TEST_F(StoryRoadScript, TheTerminalBuysATaskTapsThroughItsTalkSeesTheToastsAndTheNewRows) {
  ReturningPlayer();
  GiveTickets(1);
  const std::string lScript = ParkRoad::BackToThePark() + "press TaskListButton\nframes 2\nshow\npress Buy-ClearTheWeeds\n" +
                              ParkRoad::TapThroughTalk(40, "wait 0.4\nshow\n") + "press TaskListButton\nwait 1.5\nshow\n";
  const std::string lOut = Run(lScript);
  size_t lAt = Find(lOut, "  <1> Buy-ClearTheWeeds\n");
  lAt = Find(lOut, "  Sam\n  There's a gate under there after all!\n  Tap to continue\n", lAt);
  lAt = Find(lOut, "  Sam\n  And you, Pip, look very dashing in that daisy.\n", lAt);
  lAt = Find(lOut, "  Pip\n  Chk-chk!\n", lAt);
  lAt = Find(lOut, "  Sam\n  That sound would scare off a ghost train.\n", lAt);
  lAt = Find(lOut, "  Sam\n  We can do better than that.\n", lAt);
  // The toasts, one at a time.
  const size_t lFirstToast = Find(lOut, "]\n  Oil the squeaky gate\n", lAt);
  const size_t lSecondToast = Find(lOut, "]\n  Repaint the \"Welcome to Joyridge\" sign\n", lFirstToast);
  EXPECT_LT(lFirstToast, lSecondToast);
  for (size_t lToast = lOut.find("[NewTaskToast"); lToast != std::string::npos; lToast = lOut.find("[NewTaskToast", lToast + 1)) {
    const std::string lBlock = lOut.substr(lToast, lOut.find('[', lToast + 1) - lToast);
    EXPECT_TRUE((lBlock.find("Oil the squeaky gate") == std::string::npos) !=
                (lBlock.find("Repaint the") == std::string::npos))
        << lBlock;
  }
  // The list again: the bought row has gone, the new rows are in its place.
  lAt = Find(lOut, "  Chapter 0\n  1/5\n  Oil the squeaky gate\n  0/1\n  <1> Buy-OilTheGate\n", lSecondToast);
  EXPECT_EQ(lOut.find("Clear the weeds", lAt), std::string::npos);
}
}  // namespace
