/*
 * Checks the shipped story against the rules the game code relies on, then feeds small
 * hand-written chapters to the same code to see that mistakes are reported. The first group loads
 * the chapters anew for each test and walks them from chapter to event to task, using a cast to
 * pick out the events that carry tasks. The second group follows the two stages of checking.
 * ParseChapter refuses a text whose fields are missing or of the wrong kind, and names the place.
 * Validate takes chapters that parsed and reports ids and references that do not fit together.
 */
#include "story/StoryContent.h"

#include <gtest/gtest.h>

#include <set>

#include "app/localization/TranslationContainer.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "story/StoryManager.h"
#include "story/TaskObject.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"
#include "joyridge/SourcePaths.h"

namespace {

using Brassfern::Reelkit::ReelkitScriptData;

// Holds a freshly loaded copy of the shipped chapters for each test.
class ShippedStory : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto lChapters = StoryContent::LoadChapters();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
    // mChapters without checking that it was loaded.
    ASSERT_TRUE(lChapters) << "content/Story does not load";
    mChapters = std::move(*lChapters);
  }
  StoryChapterList mChapters;
};

TEST_F(ShippedStory, HasSeveralChaptersOfCutsceneAndTaskedEventsWithRewards) {
  ASSERT_GE(mChapters.size(), 2u);
  for (const auto& lChapter : mChapters) {
    SCOPED_TRACE(lChapter->name);
    EXPECT_GT(lChapter->coinRewards, 0);
    EXPECT_FALSE(lChapter->chapterSubtitle.empty());
  }
  std::set<BaseStoryEvent::EventType> lKinds;
  // These flags are gathered over the whole story: a single task with two steps, with a
  // prerequisite or with a cost above 1 is enough to set its flag. They show that the content
  // exercises each feature, not that each chapter does.
  bool lSteps = false, lPrerequisites = false, lCosts = false;
  for (const auto& lChapter : mChapters)
    for (const auto& lEvent : lChapter->events) {
      lKinds.insert(lEvent->Type());
      if (auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lEvent.get()))
        for (const StoryTask& lTask : lTasked->tasks) {
          lSteps |= lTask.SubtaskCount() >= 2;
          lPrerequisites |= !lTask.prerequisiteTaskIds.empty();
          lCosts |= lTask.ticketCost > 1;
        }
    }
  // The story must use both kinds of event, those that just play a cutscene and those with tasks.
  EXPECT_EQ(lKinds.size(), 2u);
  EXPECT_TRUE(lSteps);
  EXPECT_TRUE(lPrerequisites);
  EXPECT_TRUE(lCosts);
}

TEST_F(ShippedStory, PassesEveryAuthoringCheck) {
  const std::vector<std::string> lProblems = StoryContent::Validate(mChapters);
  // Prints the complete list, so one run shows all the problems of the content.
  EXPECT_TRUE(lProblems.empty()) << ::testing::PrintToString(lProblems);
}

TEST_F(ShippedStory, StartsWithThePrologueTaskAndHasBothPrologueCutscenes) {
  const auto& lFirst = mChapters.front()->events.front();
  auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lFirst.get());
  // A null result means that the first event is not a tasked one; the lines below need its tasks.
  ASSERT_NE(lTasked, nullptr);
  EXPECT_EQ(lTasked->tasks.front().id, StoryManager::kPrologueStoryPartId);
  // The prologue plays the first task's intro itself, so the task has none of its own.
  EXPECT_TRUE(lTasked->tasks.front().introPrefabPath.empty());
  // The manager's constants hold paths without the script folder, so the folder is put in front.
  // This asks just for existence; the next test loads the scripts.
  for (std::string_view lPath : {StoryManager::kPrologueEndCutscene, StoryManager::kPrologueIntroCutscene})
    EXPECT_TRUE(Resources::Exists(std::string(StoryContent::kCutsceneScriptFolder) + std::string(lPath))) << lPath;
}

TEST_F(ShippedStory, EveryCutsceneHasAScriptThatLoads) {
  std::vector<std::string> lPaths = StoryContent::CutscenePaths(mChapters);
  // The chapters do not name the two prologue cutscenes, the manager does, so they are added by
  // hand before the list is loaded and counted.
  lPaths.push_back(std::string(StoryManager::kPrologueEndCutscene));
  lPaths.push_back(std::string(StoryManager::kPrologueIntroCutscene));
  for (const std::string& lPath : lPaths) {
    auto lScript = ReelkitScriptData::Load(std::string(StoryContent::kCutsceneScriptFolder) + lPath);
    ASSERT_TRUE(lScript) << lPath;
    EXPECT_FALSE(lScript->scriptEvents.empty()) << lPath;
  }
  // And no script lies unused.
  size_t lShipped = 0;
  // Adds 1 for a regular file and 0 for a folder.
  for (const auto& lFile : std::filesystem::recursive_directory_iterator(std::string(JOYRIDGE_SOURCE_CONTENT) + "/CutsceneSeq"))
    lShipped += lFile.is_regular_file();
  // All the paths have loaded by now, so with distinct paths equal counts leave no file over: 8
  // paths from the chapters plus 2 for the prologue need exactly 10 files. Two events that share a
  // script would also break this equality.
  EXPECT_EQ(lShipped, lPaths.size());
}

TEST_F(ShippedStory, EveryChapterHasItsTitlesInEveryLanguage) {
  for (const auto& lChapter : mChapters)
    for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
      SCOPED_TRACE(lChapter->name + " " + lLanguage);
      // Each chapter names its own table, which must hold its subtitle and the name of each of its
      // tasks.
      auto lTable = Resources::LoadXml(std::string(TranslationContainer::kFolder) + lChapter->fileName);
      ASSERT_TRUE(lTable);
      // A set, so a name key shared by several tasks is checked once.
      std::set<std::string> lKeys{"CHAPTER_SUBTITLE"};
      for (const auto& lEvent : lChapter->events)
        if (auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lEvent.get()))
          for (const StoryTask& lTask : lTasked->tasks) lKeys.insert(lTask.nameLocKey);
      // Ids with an empty text in this language are left out, so an entry that was created but not
      // translated counts as missing.
      std::set<std::string> lTranslated;
      for (pugi::xml_node lString : lTable->child("strings").children("string"))
        if (!std::string(lString.child(lLanguage).text().as_string()).empty())
          lTranslated.insert(lString.child("Id").text().as_string());
      for (const std::string& lKey : lKeys) EXPECT_TRUE(lTranslated.contains(lKey)) << lKey;
    }
  // The panel's own texts sit in one table shared by all chapters, so they are checked once per
  // language, outside the chapter loop.
  for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
    TranslationContainer lUi("StoryUI.xml", lLanguage);
    for (const char* lKey : {"STORY_CHAPTER", "STORY_TICKET", "STORY_TICKETS_UNIT", "STORY_STEP", "STORY_BUY",
                             "STORY_NOT_ENOUGH_TICKETS", "STORY_TASK_DONE", "STORY_LETTERBOX"})
      EXPECT_TRUE(lUi.Contains(lKey)) << lLanguage << " " << lKey;
  }
}

TEST_F(ShippedStory, EveryBuildingLoads) {
  // A set, because several tasks may name the same building, while its file is counted once.
  std::set<std::string> lPaths;
  for (const auto& lChapter : mChapters)
    for (const auto& lEvent : lChapter->events)
      if (auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lEvent.get()))
        for (const StoryTask& lTask : lTasked->tasks)
          if (!lTask.taskData.empty()) lPaths.insert(lTask.taskData);  // a task may name no building
  // Together with the loads below, this ties folder and tasks to each other: a building file that
  // no task names makes the counts differ.
  EXPECT_EQ(lPaths.size(), Resources::LoadAllText("Story/TaskObjects").size());
  for (const std::string& lPath : lPaths) {
    auto lBuilding = TaskObject::Load(lPath);
    ASSERT_TRUE(lBuilding) << lPath;
    // Buildings carry ids of the same form as story parts, so they are held to the same check.
    EXPECT_TRUE(StoryContent::IsStoryPartId(lBuilding->id)) << lPath;
    EXPECT_FALSE(lBuilding->skins.empty()) << lPath;
  }
}

// A chapter written in the editor, as text, for the checks below.
std::string ChapterText(const std::string& aSecondEventTasks) {
  // The first event holds one valid task, "gate", whose id ends in 3. The argument is the JSON
  // list of tasks for the second event, so errors in it are reported under events[1].tasks. Tests
  // refer to the gate's id to provoke clashes between the events.
  return R"({"name": "Broken", "id": "aaaaaaaa-0000-4000-8000-000000000001", "fileName": "StoryChapter1.xml",
    "events": [
      {"type": "TaskedStoryEvent", "name": "first", "id": "aaaaaaaa-0000-4000-8000-000000000002",
       "tasks": [{"name": "gate", "id": "aaaaaaaa-0000-4000-8000-000000000003", "nameLocKey": "G"}]},
      {"type": "TaskedStoryEvent", "name": "second", "id": "aaaaaaaa-0000-4000-8000-000000000004",
       "tasks": )" + aSecondEventTasks + "}]}";
}

// The prerequisite is a real task, but it belongs to the first event. Prerequisites are resolved
// within one event, so this one could not be met.
TEST(StoryContentChecks, RefuseAPrerequisiteThatNamesATaskOfAnotherEvent) {
  std::string lError;
  auto lChapter = StoryContent::ParseChapter(
      ChapterText(R"([{"name": "sign", "id": "aaaaaaaa-0000-4000-8000-000000000005", "nameLocKey": "S",
                      "prerequisiteTaskIds": ["aaaaaaaa-0000-4000-8000-000000000003"]}])"),
      "Story/Broken", lError);
  // Parsing must succeed here: a single field is well formed, and the bad reference shows up when
  // Validate compares the tasks with each other.
  ASSERT_TRUE(lChapter) << lError;
  const auto lProblems = StoryContent::Validate({*lChapter});
  ASSERT_EQ(lProblems.size(), 1u) << ::testing::PrintToString(lProblems);
  EXPECT_EQ(lProblems[0],
            "Broken/second/sign: prerequisite aaaaaaaa-0000-4000-8000-000000000003 is not a task of the same event, so "
            "the task would never become active");
}

// The first task reuses the gate's id. The second has a new id of the right shape but in
// upper-case letters, which is refused as well.
TEST(StoryContentChecks, RefuseDuplicateAndMalformedIds) {
  std::string lError;
  auto lChapter = StoryContent::ParseChapter(
      ChapterText(R"([{"name": "copy", "id": "aaaaaaaa-0000-4000-8000-000000000003", "nameLocKey": "C"},
                      {"name": "shouty", "id": "AAAAAAAA-0000-4000-8000-000000000009", "nameLocKey": "S"}])"),
      "Story/Broken", lError);
  ASSERT_TRUE(lChapter) << lError;
  const auto lProblems = StoryContent::Validate({*lChapter});
  // One problem per faulty task, reported in the order of the tasks; the checks below rely on that
  // order.
  ASSERT_EQ(lProblems.size(), 2u) << ::testing::PrintToString(lProblems);
  EXPECT_NE(lProblems[0].find("is already used by Broken/first/gate"), std::string::npos) << lProblems[0];
  EXPECT_NE(lProblems[1].find("is not a story-part id"), std::string::npos) << lProblems[1];
}

// The chapter's text and the beginning of the error it must give. The test compares just that many
// characters, so a case may stop before the parser's own wording, as NotJson does with its open
// bracket.
struct BadChapterCase {
  const char* name;
  std::string text;
  const char* error;
};
JR_CASE_PRINTS_NAME(BadChapterCase)

class BadChapter : public ::testing::TestWithParam<BadChapterCase> {};

TEST_P(BadChapter, FailsWithOneLineNamingTheFileTheIndexAndTheField) {
  std::string lError;
  EXPECT_FALSE(StoryContent::ParseChapter(GetParam().text, "Story/Broken", lError));
  // The error starts with the place; a parser's own message follows where it gives one.
  EXPECT_EQ(lError.substr(0, std::string(GetParam().error).size()), GetParam().error) << lError;
  // The error is logged as one line elsewhere, so it must not contain a line break.
  EXPECT_EQ(lError.find('\n'), std::string::npos);
}

// Ids such as "x" and "i" are not valid story-part ids, yet the expected errors concern other
// fields: ParseChapter leaves the form of ids to Validate. Ranges follow the member's type.
// 3000000000 is a whole number but above the int limit of 2147483647, and 1e300 fits a double but
// not a float. In StepPosition both y and z are absent, and the error names y, the first one
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadChapter,
    ::testing::Values(
        BadChapterCase{"NotJson", "{", "Story/Broken: not JSON ("},
        BadChapterCase{"NoEvents", R"({"name": "c", "id": "x", "fileName": "f"})", "Story/Broken: events: missing"},
        BadChapterCase{"UnknownEventType",
                       R"({"name": "c", "id": "x", "fileName": "f", "events": [{"type": "DanceEvent"}]})",
                       "Story/Broken: events[0].type: unknown event type \"DanceEvent\""},
        BadChapterCase{"TaskWithoutId", ChapterText(R"([{"name": "sign", "nameLocKey": "S"}])"),
                       "Story/Broken: events[1].tasks[0].id: missing"},
        BadChapterCase{"CostAsText", ChapterText(R"([{"id": "i", "nameLocKey": "S", "ticketCost": "two"}])"),
                       "Story/Broken: events[1].tasks[0].ticketCost: a whole number expected"},
        BadChapterCase{"NegativeCost", ChapterText(R"([{"id": "i", "nameLocKey": "S", "ticketCost": -1}])"),
                       "Story/Broken: events[1].tasks[0].ticketCost: negative"},
        BadChapterCase{"StepPosition",
                       ChapterText(R"([{"id": "i", "nameLocKey": "S", "subtasks": [{"id": "s", "samEndPosition": {"x": 1}}]}])"),
                       "Story/Broken: events[1].tasks[0].subtasks[0].samEndPosition.y: missing"},
        // Numbers beyond their member's range are refused, not cut down to fit.
        BadChapterCase{"CoinsBeyondInt", R"({"name": "c", "id": "x", "fileName": "f", "coinRewards": 1e300, "events": []})",
                       "Story/Broken: coinRewards: 1e+300 is out of the range of int"},
        BadChapterCase{"CostBeyondInt", ChapterText(R"([{"id": "i", "nameLocKey": "S", "ticketCost": 3000000000}])"),
                       "Story/Broken: events[1].tasks[0].ticketCost: 3000000000 is out of the range of int"},
        BadChapterCase{"RewardAsFraction",
                       R"({"name": "c", "id": "x", "fileName": "f", "boosterRewards": [1, 2.5], "events": []})",
                       "Story/Broken: boosterRewards[1]: a whole number expected"},
        BadChapterCase{"PositionBeyondFloat",
                       ChapterText(R"([{"id": "i", "nameLocKey": "S", "samOutroEndPosition": {"x": 1e300, "y": 0, "z": 0}}])"),
                       "Story/Broken: events[1].tasks[0].samOutroEndPosition.x: is out of the range of float"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(StoryContentChecks, AMissingListOrChapterIsOneErrorLine) {
  // This test has no fixture, so it makes its own world, which must exist before the load and
  // which collects the log line checked below.
  TestWorld lWorld;
  EXPECT_FALSE(StoryContent::LoadChapters("Story/NoSuchList"));
  EXPECT_TRUE(lWorld.Log().ContainsPart("The story does not load: Story/NoSuchList"));
}

}  // namespace
