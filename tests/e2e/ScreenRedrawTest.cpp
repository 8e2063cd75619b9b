// The screen at the prompt is never stale: a player who types the commands and then waits, typing no
// show, finds the win panel, the conversation, the goals and the task list drawn as they are, and a
// screen that waits for a tap saying so.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "player/ConsoleInput.h"
#include "joyridge/SourcePaths.h"
#include "player/Program.h"
#include "player/SceneRegistry.h"
#include "ScriptRun.h"

namespace {
constexpr const char* kTapLine = "(tap to continue: tap 540 960)";

class ScreenRedraw : public ScriptRun {
 protected:
  // Types aLines at the prompt a fifth of a second apart (from 2.5 s on), waits aIdle seconds and
  // quits; returns what the terminal showed.
  std::string Session(const std::vector<std::string>& aLines, double aIdle) {
    ScriptedConsoleInput lConsole;
    double lAt = 2.5;
    for (const std::string& lLine : aLines) {
      EXPECT_NE(lLine, "show") << "the point is to see it without asking";
      lConsole.AddLine(lAt, lLine);
      lAt += 0.2;
    }
    lConsole.AddLine(lAt + aIdle, "quit");
    std::ostringstream lTerminal;
    Program lProgram(lTerminal, lTerminal, &lConsole);
    EXPECT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--seed",
                            "7"}),
              Program::kExitOk)
        << lTerminal.str();
    return lTerminal.str();
  }

  // The last picture drawn before the quit.
  static std::string LastPicture(const std::string& aTerminal) {
    const size_t lEnd = aTerminal.rfind(Program::kPrompt);
    const size_t lStart = aTerminal.rfind(Program::kPrompt, lEnd == 0 ? 0 : lEnd - 1);
    return aTerminal.substr(lStart == std::string::npos ? 0 : lStart, lEnd - (lStart == std::string::npos ? 0 : lStart));
  }

};

const std::vector<std::string> kToThePark = ParkRoad::Commands(ParkRoad::FirstVisit());

std::vector<std::string> Then(std::vector<std::string> aFirst, const std::vector<std::string>& aThen) {
  aFirst.insert(aFirst.end(), aThen.begin(), aThen.end());
  return aFirst;
}

TEST_F(ScreenRedraw, TheWinPanelAndTheGoalsAreDrawnAsTheyAreWithoutAShow) {
  const std::string lTerminal =
      Session(Then(kToThePark, {"press PlayLevel", "wait 3", "press IntroPlay", "frames 120", "press TutorialContinue",
                                "frames 50", "press TutorialContinue", "frames 60", "drag cell:0,4 cell:0,3",
                                "frames 150", "press TutorialContinue", "frames 30", "drag cell:4,3 cell:4,4",
                                "wait 20", "press TutorialContinue", "frames 30", "press TutorialContinue"}),
              12);
  const std::string lLast = LastPicture(lTerminal);
  // The win panel, once its show is over: the ticket won, the prompt, and the tap it waits for.
  EXPECT_NE(lLast.find("[WinPopup_Canvas]\n  Level complete!\n  Tickets\n  1\n"), std::string::npos) << lLast;
  EXPECT_NE(lLast.find("  Tap to continue\n"), std::string::npos) << lLast;
  EXPECT_NE(lLast.find(kTapLine), std::string::npos) << lLast;
  // The goal fell to nothing left: the goal's count is gone from the play screen.
  EXPECT_NE(lLast.find("  Swaps left\n  0\n  Goals\n  Red\n  Rainbow meter"), std::string::npos) << lLast;
}

TEST_F(ScreenRedraw, TheConversationAndTheTaskListAreDrawnAsTheyAreWithoutAShow) {
  // A returning player with three tickets.
  Session(kToThePark, 0);
  GiveTickets(3);
  // Past the first levels and the park's task lesson (a new player would be sent into the first level).
  SetSaveNumber("level", 2);
  SetSaveNumber("lastTutorialCompleted", 2);
  const auto lSave = mDir / "data" / "savefile.gls";
  std::stringstream lText;
  lText << std::ifstream(lSave).rdbuf();
  const std::string lData = lText.str();

  const std::vector<std::string> kBuy =
      ParkRoad::Commands(ParkRoad::BackToThePark() + "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n");
  const std::string lTalk = Session(kBuy, 4);
  const std::string lTalking = LastPicture(lTalk);
  // The conversation's line is drawn with its speaker, and the screen says it waits for a tap.
  const ShownPanel lPanel = FindPanel(lTalking, "DialoguePanel");
  ASSERT_TRUE(lPanel.Shown()) << lTalking;
  ASSERT_GE(lPanel.lines.size(), 2u) << lTalking;
  EXPECT_GT(lPanel.lines[1].size(), 8u) << "a line of the conversation under its speaker\n" << lTalking;
  EXPECT_NE(lTalking.find(kTapLine), std::string::npos) << lTalking;

  // From the same save again, tapped through and back in the park: the task list shows the tasks
  // that follow, to be bought.
  std::ofstream(lSave) << lData;
  std::vector<std::string> lTaps = kBuy;
  for (const std::string& lTap : ParkRoad::Commands(ParkRoad::TapThroughTalk(14, "", "wait 1\n"))) lTaps.push_back(lTap);
  lTaps.insert(lTaps.end(), {"wait 3", "press TaskListButton"});
  const std::string lList = LastPicture(Session(lTaps, 3));
  EXPECT_NE(lList.find("  Oil the squeaky gate\n  0/1\n  <1> Buy-OilTheGate\n"), std::string::npos) << lList;
  EXPECT_EQ(lList.find("(not usable)"), std::string::npos) << lList;
}
}  // namespace
