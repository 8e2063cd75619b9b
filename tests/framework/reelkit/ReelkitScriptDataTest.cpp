// Loading script assets: every shipped script loads, and bad scripts fail with one line naming the
// script and the index.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/actions/DebugLog.h"
#include "framework/reelkit/branches/Jump.h"
#include "framework/reelkit/triggers/WaitForSeconds.h"
#include "ReelkitTestSupport.h"
#include "support/CaseName.h"

namespace reelkit_test {
namespace {

// Feeds script texts to ReelkitScriptData::Parse and checks the events it builds or the error it
// reports. One test walks the shipped assets, others parse inline JSON and inspect the typed
// events, and a table of broken texts pins the exact error lines. Parse yields an empty result on
// failure; the tests either take the message through its third argument or find it in the error
// log. The last test registers an event class of its own, which has to happen before a script
// naming it is parsed.
class ReelkitScriptDataTest : public ReelkitFixture {};

TEST_F(ReelkitScriptDataTest, EveryShippedScriptLoads) {
  // Counts the scripts really parsed, so that an empty or misplaced folder cannot let the test
  // pass without loading anything.
  int lCount = 0;
  for (const char* lFolder : {"Reelkit/Tests", "TutorialSeq"}) {
    for (const TextAsset& lAsset : Resources::LoadAllText(lFolder)) {
      // An asset path may come without its extension; only then is the file behind it looked up to
      // tell JSON from other text.
      if (!lAsset.path.ends_with(".json") && Resources::FileOf(lAsset.path)->extension() != ".json") continue;
      // The level and park tutorials name the game's own events; the level-play and park tests load them.
      if (lAsset.name.starts_with("TutorialST_") || lAsset.name.starts_with("ParkTutorialST_")) continue;
      SCOPED_TRACE(lAsset.path);
      std::string lError;
      auto lScript = ReelkitScriptData::Parse(lAsset.text, lAsset.path, lError);
      // A failed expectation does not end the loop, so one run lists each script that fails to
      // load, with its path from the trace and the parser's message.
      EXPECT_TRUE(lScript.has_value()) << lError;
      ++lCount;
    }
  }
  EXPECT_GE(lCount, 8);
}

TEST_F(ReelkitScriptDataTest, ReadsTypesFieldsAndStateDefaults) {
  auto lScript = ReelkitScriptData::Parse(
      R"({"scriptEvents": [
        {"type": "WaitForSeconds", "eventGuid": "g0", "secondsToWait": 1.5},
        {"type": "Jump", "eventGuid": "g1", "jumpTo": {"value": 2, "label": "End", "branchGuid": "b1"}},
        null
      ]})",
      "Inline");
  ASSERT_TRUE(lScript);
  ASSERT_EQ(lScript->scriptEvents.size(), 3u);
  auto* lWait = dynamic_cast<Brassfern::Reelkit::WaitForSeconds*>(lScript->scriptEvents[0].get());
  ASSERT_NE(lWait, nullptr);
  EXPECT_EQ(lWait->GetEventGuid(), "g0");
  // The JSON holds no such field: the kind comes from the event's class.
  EXPECT_EQ(lWait->GetEventType(), ReelkitEvent::EventType::Trigger);
  EXPECT_FLOAT_EQ(lWait->secondsToWait, 1.5f);
  // Run-time state is not part of the script text and must start at zero, or the wait would end
  // early.
  EXPECT_FLOAT_EQ(lWait->elapsedTime, 0.0f);
  auto* lJump = dynamic_cast<Jump*>(lScript->scriptEvents[1].get());
  ASSERT_NE(lJump, nullptr);
  EXPECT_EQ(lJump->jumpTo.value, 2);
  EXPECT_EQ(lJump->jumpTo.label, "End");
  EXPECT_EQ(lJump->jumpTo.GetGuid(), "b1");
  // A null entry keeps its place as an empty pointer instead of being dropped. Otherwise later
  // events would move up and jump targets, which are plain indexes, would point at the wrong
  // event.
  EXPECT_EQ(lScript->scriptEvents[2], nullptr);
}

// One row of the table: the name becomes the test's suffix, the text is what gets parsed, and the
// error is the complete line expected in the log.
struct BadScript {
  const char* name;
  const char* text;
  const char* error;
};
JR_CASE_PRINTS_NAME(BadScript)

class ReelkitBadScriptTest : public ReelkitFixture, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ReelkitBadScriptTest, FailsWithOneLineNamingScriptAndIndex) {
  const BadScript& lCase = GetParam();
  EXPECT_FALSE(ReelkitScriptData::Parse(lCase.text, "TutorialSeq/Broken").has_value());
  // Comparing the whole list demands exactly one error line, so a second message caused by the
  // first would fail the test too.
  EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{lCase.error});
}

const char* const kOk = R"({"type": "DebugLog", "eventGuid": "g", "message": "m"})";

// Each row breaks one thing, and its error gives the place as index and field. The unknown type
// stands second, so the line must say scriptEvents[1] and not just the first index. 1e300 is a
// valid JSON number but lies far beyond the largest float, about 3.4e38. The jump to 3 in a script
// of 2 events is one more than the highest target allowed, which is 2. Row names end up in test
// names, so they must be unique and use plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Reelkit, ReelkitBadScriptTest,
    ::testing::Values(
        BadScript{"UnknownType",
                  R"({"scriptEvents": [{"type": "DebugLog", "eventGuid": "g", "message": "m"},
                                      {"type": "FlyAway", "eventGuid": "g"}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[1].type: unknown event type "FlyAway")"},
        BadScript{"MissingField", R"({"scriptEvents": [{"type": "WaitForSeconds", "eventGuid": "g"}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].secondsToWait: missing)"},
        BadScript{"MissingGuid", R"({"scriptEvents": [{"type": "DebugLog", "message": "m"}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].eventGuid: missing)"},
        BadScript{"MissingType", R"({"scriptEvents": [{"eventGuid": "g"}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].type: missing)"},
        BadScript{"WrongFieldType",
                  R"({"scriptEvents": [{"type": "SetStoredSettingInt", "eventGuid": "g", "storedSettingKey": "k", "value": 1.5}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].value: is not a whole number)"},
        BadScript{"WaitBeyondFloat",
                  R"({"scriptEvents": [{"type": "WaitForSeconds", "eventGuid": "g", "secondsToWait": 1e300}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].secondsToWait: is not a finite number within float)"},
        BadScript{"BadReferenceKind",
                  R"({"scriptEvents": [{"type": "ToggleSceneObject", "eventGuid": "g", "value": true,
                                        "targetSceneObject": {"name": "a", "referenceType": 7}}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0].targetSceneObject: is not a reference {"name", "referenceType" 0 or 1, "dictionaryName"})"},
        BadScript{"JumpPastTheEnd",
                  R"({"scriptEvents": [{"type": "Jump", "eventGuid": "g", "jumpTo": {"value": 3, "label": "Far"}},
                                      {"type": "DebugLog", "eventGuid": "g", "message": "m"}]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0]: jump target 3 ("Far") is outside the script of 2 events)"},
        BadScript{"EntryNotAnObject", R"({"scriptEvents": [3]})",
                  R"(Reelkit script "TutorialSeq/Broken": scriptEvents[0]: is not an object)"},
        BadScript{"NoEventList", R"({"events": []})", R"(Reelkit script "TutorialSeq/Broken": no "scriptEvents" list)"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(ReelkitScriptDataTest, TextThatIsNotJsonFailsWithoutCrashing) {
  EXPECT_FALSE(ReelkitScriptData::Parse("{\"scriptEvents\": [", "Cut").has_value());
  // Must stop the test on a mismatch, since the next line reads element 0.
  ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  // Only the start of the line is compared, which leaves the wording after "not JSON" free to
  // change.
  EXPECT_TRUE(Log().Texts(LogLevel::Error)[0].starts_with("Reelkit script \"Cut\": not JSON"));
}

TEST_F(ReelkitScriptDataTest, AJumpToTheEventCountIsAllowed) {
  // Target 1 in a script of one event lies just past the last index, 0. A check for targets at or
  // above the count would wrongly refuse this way of jumping to the end.
  EXPECT_TRUE(ReelkitScriptData::Parse(
      R"({"scriptEvents": [{"type": "Jump", "eventGuid": "g", "jumpTo": {"value": 1, "label": "End"}}]})", "S"));
}

// A game subsystem adds its own event with one registration line.
class WaveHand : public ReelkitAction {
  REELKIT_EVENT(WaveHand)
 public:
  int times = 0;
  // The base call comes along so that the fields ReelkitAction reads itself are still read; this
  // class adds only its own.
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("times", times);
  }
  void DoEnable(ReelkitSequence&) override { Log::InfoF("wave x{}", times); }
};

TEST_F(ReelkitScriptDataTest, AGameEventRegistersWithOneLine) {
  // Parse finds the class by the "type" text, so without this line ahead of it the script would
  // fail as an unknown event type.
  REELKIT_REGISTER_EVENT(WaveHand);
  auto lScript = ReelkitScriptData::Parse(R"({"scriptEvents": [{"type": "WaveHand", "eventGuid": "g", "times": 3}]})", "S");
  ASSERT_TRUE(lScript);
  auto* lWave = dynamic_cast<WaveHand*>(lScript->scriptEvents[0].get());
  ASSERT_NE(lWave, nullptr);
  EXPECT_EQ(lWave->times, 3);
}

}  // namespace
}  // namespace reelkit_test
