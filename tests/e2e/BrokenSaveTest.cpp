// A save with one part broken, through the program: a player in the middle of the first chapter (the
// gate built with its coins waiting, the sign's half-hour build running, tickets for the next task)
// finds one record of the save broken, as a save of another build or a hand edit would leave it. The
// park still plays on: the gate's coins are collected, the last task of the event is bought and the
// story's next event comes, the test of strength is usable; one line says what was left out or
// recovered; and a restart after that plays on with no line at all.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "engine/Json.h"
#include "support/CaseName.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kSign = "021ef622-c595-49d7-82af-65f91e9184d0";      // the welcome sign's building
constexpr const char* kRepaint = "cd751e1f-1208-4df7-849c-a373307147e6";   // the sign's three-step task

// An embedded record of the save, edited as JSON.
void EditRecord(OrderedJson& aSave, const char* aKey, const std::function<void(OrderedJson&)>& aEdit) {
  OrderedJson lRecord = OrderedJson::parse(aSave[aKey].get<std::string>());
  aEdit(lRecord);
  aSave[aKey] = lRecord.dump();
}

void EditSignEntry(OrderedJson& aSave, const char* aMember, OrderedJson aValue) {
  EditRecord(aSave, "taskObjectDataJson", [&](OrderedJson& aRecord) {
    for (OrderedJson& lEntry : aRecord["entries"])
      if (lEntry["taskObjectId"] == kSign) lEntry[aMember] = aValue;
  });
}

struct BrokenCase {
  const char* name;
  std::function<void(OrderedJson&)> breakSave;
  const char* line;        // a part of the line the start gives
  bool signRestarts;       // a second line: the sign's build starts again
  std::string moreScript;  // played after the event's last task, before the last look
  const char* moreShown;   // what that shows (empty: nothing more to check)
};
JR_CASE_PRINTS_NAME(BrokenCase)

class BrokenSave : public ScriptRun, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  fs::path SavePath() const { return mDir / "data" / "savefile.gls"; }
  OrderedJson ReadJson(const fs::path& aPath) const {
    std::stringstream lText;
    lText << std::ifstream(aPath).rdbuf();
    return OrderedJson::parse(lText.str());
  }
  void WriteJson(const fs::path& aPath, const OrderedJson& aJson) const { std::ofstream(aPath) << aJson.dump(); }

  // A player of level 10 with the gate built and the sign's build running: a new player's save with
  // the park's lessons off, then the gate's task and the sign's three steps bought, then a start that
  // reads the whole save (the last good one).
  void MakeMiddleOfTheFirstChapter() {
    Run(ParkRoad::FirstVisit());
    OrderedJson lSettings = ReadJson(mDir / "data" / "settings.json");
    lSettings["TutorialOverride"] = 1;
    WriteJson(mDir / "data" / "settings.json", lSettings);
    OrderedJson lSave = ReadJson(SavePath());
    lSave["level"] = 10;
    lSave["tickets"] = 8;
    lSave["playerName"] = "Robin";
    lSave["hasReceivedFreeBoosters"] = true;
    WriteJson(SavePath(), lSave);
    Run(ParkRoad::BackToThePark(8) + "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk(30) +
        "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +
        "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +
        "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30));
    const std::string lOut = Run(ParkRoad::BackToThePark(8) + "show\n");
    ASSERT_NE(ClocksMasked(lOut).find(ClocksMasked("  W WelcomeSign: under construction, 00:30:00 left\n")), std::string::npos)
        << lOut;
    ASSERT_NE(lOut.find("[CoinPrompt]\n  <Collect 10> Coins-FrontGate\n"), std::string::npos) << lOut;
    ASSERT_TRUE(fs::exists(mDir / "data" / "savefile.gls.lastgood"));
  }

  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = ClocksMasked(aOut).find(ClocksMasked(aText), aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt == std::string::npos ? aFrom : lAt;
  }
};

// The park plays on: the gate's coins collected, the event's last task bought and the next event's
// task listed, the test of strength opened.
constexpr const char* kPlayOn =
    "show\npress TaskListButton\nframes 2\nshow\npress CloseButton\nframes 2\n"
    "press Coins-FrontGate\nwait 3\nshow\n"
    "press TaskListButton\nframes 2\npress Buy-OilTheGate\nframes 3\nshow\n";
// The sign's task bought once, its cutscene tapped through.
std::string BuySignStep() { return "press TaskListButton\nframes 2\nshow\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30); }
constexpr const char* kLookAround =
    "wait 3\nshow\npress TaskListButton\nframes 2\nshow\npress CloseButton\nframes 2\n"
    "press TestOfStrengthButton\nframes 2\nshow\n";

TEST_P(BrokenSave, TheParkPlaysOnWithOneLineAndARestartKeepsPlaying) {
  const BrokenCase& lCase = GetParam();
  MakeMiddleOfTheFirstChapter();
  OrderedJson lSave = ReadJson(SavePath());
  lCase.breakSave(lSave);
  WriteJson(SavePath(), lSave);

  std::string lLines;
  const std::string lOut = Run(ParkRoad::BackToThePark(8) + kPlayOn + ParkRoad::TapThroughTalk(30) + lCase.moreScript + kLookAround, lLines);
  // Before: the next event's task is not there yet.
  EXPECT_GT(lOut.find("Untangle the carousel lights"), lOut.find("[LetterBox]"));
  EXPECT_NE(lLines.find(lCase.line), std::string::npos) << lLines;
  EXPECT_EQ(std::count(lLines.begin(), lLines.end(), '\n'), lCase.signRestarts ? 2 : 1) << lLines;
  if (lCase.signRestarts) {
    EXPECT_NE(lLines.find("Building WelcomeSign: its task is done but no build start is saved; its 1800 s build starts now"),
              std::string::npos);
    Find(lOut, "  W WelcomeSign: under construction, 00:30:00 left\n");
  }
  // The gate's coins are collected.
  size_t lAt = Find(lOut, "[CoinPrompt]\n  <Collect 10> Coins-FrontGate\n");
  const size_t lCoinsAt = lOut.rfind("  Coins ", lAt);
  ASSERT_NE(lCoinsAt, std::string::npos);
  const int lCoins = std::stoi(lOut.substr(lCoinsAt + 8));
  lAt = Find(lOut, "  Coins " + std::to_string(lCoins + 10) + "\n", lAt);
  // The event's last task is bought: its outro plays and the carousel's event comes next.
  lAt = Find(lOut, "[LetterBox]\n  ~ cutscene ~\n", lAt);
  if (*lCase.moreShown) lAt = Find(lOut, lCase.moreShown, lAt);
  lAt = Find(lOut, "  Untangle the carousel lights\n  0/1\n  <2> Buy-UntangleTheLights\n", lAt);
  // The test of strength opens.
  lAt = Find(lOut, "[TestOfStrength]\n  Test of strength\n", lAt);
  // The sign's build is never given away finished.
  EXPECT_EQ(lOut.find("W WelcomeSign: built"), std::string::npos);

  // A restart plays on, with no line: the state was saved whole.
  std::string lAgainLines;
  const std::string lAgain = Run(ParkRoad::BackToThePark(8) + "show\npress TaskListButton\nframes 2\nshow\n", lAgainLines);
  EXPECT_EQ(lAgainLines, "");
  Find(lAgain, "  Untangle the carousel lights\n  0/1\n  <2> Buy-UntangleTheLights\n");
  EXPECT_EQ(lAgain.find("Coins-FrontGate"), std::string::npos) << "collected today";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSave,
    ::testing::Values(
        // One wrong-typed member in one building's entry: that entry alone is left out; the sign's
        // build starts again rather than being given away.
        BrokenCase{"ALookOfTheWrongKind", [](OrderedJson& aSave) { EditSignEntry(aSave, "skinId", "0"); },
                   R"(part "taskObjectDataJson": entries[0] ("021ef622-c595-49d7-82af-65f91e9184d0"), member "skinId": a whole number expected, found "0"; the entry is left out)",
                   true, "", ""},
        BrokenCase{"ASpeedUpFlagOfTheWrongKind", [](OrderedJson& aSave) { EditSignEntry(aSave, "buildSkipped", 0); },
                   R"(member "buildSkipped": true or false expected, found 0; the entry is left out)", true, "", ""},
        // A story record that cannot be read: taken from the last good save.
        BrokenCase{"ABrokenStory", [](OrderedJson& aSave) { aSave["storyProgressJson"] = "{\"activeChapterId\":"; },
                   R"(part "storyProgressJson": )", false, "", ""},
        // Unrelated broken records no longer hold the story back.
        BrokenCase{"ABrokenTotemRecord", [](OrderedJson& aSave) { aSave["totemDataJson"] = "[\"owl\"]"; },
                   R"(part "totemDataJson": not a JSON object; taken from the last good save (savefile.gls.lastgood))", false, "", ""},
        BrokenCase{"ABrokenDailyLogin", [](OrderedJson& aSave) { aSave["dailyLoginJson"] = "{\"dailyLoginList\":7}"; },
                   R"(part "dailyLoginJson": member "dailyLoginList": a list expected; taken from the last good save)", false, "", ""},
        // A negative step count of the three-step sign: three purchases finish it, each playing its step.
        BrokenCase{"ANegativeStepCount",
                   [](OrderedJson& aSave) {
                     EditRecord(aSave, "storyProgressJson", [](OrderedJson& aRecord) {
                       OrderedJson lDone = OrderedJson::array();
                       for (const auto& lId : aRecord["completedTaskIdArray"])
                         if (lId != kRepaint) lDone.push_back(lId);
                       aRecord["completedTaskIdArray"] = lDone;
                       aRecord["introducedTaskIdArray"].push_back(kRepaint);
                       aRecord["completedSubtaskCounts"] = OrderedJson::array({{{"taskId", kRepaint}, {"count", -3}}});
                     });
                     aSave["tickets"] = 7;
                   },
                   R"(member "count": -3 steps is below 0; read as 0)", false,
                   BuySignStep() + BuySignStep() + BuySignStep(),
                   "  Repaint the \"Welcome to Joyridge\" sign\n  1/3\n"}));

}  // namespace
