/*
 * Checks how a building's asset is read from JSON, field by field. FromJson takes the parsed value
 * and the asset's path; it returns the object, or nothing after logging one error that starts with
 * that path. Load takes the path alone and fails in the same manner when no such asset exists. The
 * broken assets form a table, so a new rule for a field needs only a new row with its exact line.
 */
#include "story/TaskObject.h"

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {

class TaskObjectAsset : public EngineFixture {};

TEST_F(TaskObjectAsset, ReadsEveryFieldAndKeepsTheDefaultsOfMissingOnes) {
  auto lObject = TaskObject::FromJson(
      *Json::Parse(R"({"id": "gate", "buildDurationSeconds": 3600.0, "skins": [{"iconResource": "Icons/Gate"}]})"),
      "Story/TaskObjects/Gate");
  ASSERT_TRUE(lObject);
  EXPECT_EQ(lObject->id, "gate");
  EXPECT_EQ(lObject->buildDurationSeconds, 3600);
  EXPECT_EQ(lObject->coinsPerDay, 10);
  ASSERT_EQ(lObject->skins.size(), 1u);
  EXPECT_EQ(lObject->skins[0].Icon(), "Icons/Gate");
}

// A broken asset is refused with one error line naming the file and the field; numbers an int cannot
// hold are refused, never wrapped or converted out of range.
struct BrokenAsset {
  const char* name;
  const char* json;
  const char* line;
};
JR_CASE_PRINTS_NAME(BrokenAsset)

class BrokenTaskObject : public EngineFixture, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenTaskObject, IsRefusedWithOneLineNamingTheField) {
  // The parse result is dereferenced unchecked, so every text in the table must be valid JSON that
  // is wrong only in its content.
  auto lObject = TaskObject::FromJson(*Json::Parse(GetParam().json), "Story/TaskObjects/Broken");
  EXPECT_FALSE(lObject);
  // The whole list of errors is compared, so a second line for the same asset fails the test too.
  EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{GetParam().line});
}

// Both large numbers exceed 2147483647, one written with an exponent and one in plain digits. In
// SecondSkinWithoutIcon the first skin is good, which proves that the index in the message is that
// of the faulty one.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTaskObject,
    ::testing::Values(
        BrokenAsset{"NotAnObject", R"(["id"])", "TaskObject Story/TaskObjects/Broken: is not an object"},
        BrokenAsset{"IdNotText", R"({"id": 42})",
                    "TaskObject Story/TaskObjects/Broken: id: is not a text"},
        BrokenAsset{"DurationTooLargeForAnInt", R"({"id": "a", "buildDurationSeconds": 1e20})",
                    "TaskObject Story/TaskObjects/Broken: buildDurationSeconds: is out of the range of a 32-bit integer"},
        BrokenAsset{"DurationNotANumber", R"({"id": "a", "buildDurationSeconds": "1h"})",
                    "TaskObject Story/TaskObjects/Broken: buildDurationSeconds: is not a number"},
        BrokenAsset{"CoinsTooLargeForAnInt", R"({"id": "a", "coinsPerDay": 99999999999})",
                    "TaskObject Story/TaskObjects/Broken: coinsPerDay: is out of the range of a 32-bit integer"},
        BrokenAsset{"SkinsNotAList", R"({"id": "a", "skins": "Icons/X"})",
                    "TaskObject Story/TaskObjects/Broken: skins: is not a list"},
        BrokenAsset{"SecondSkinWithoutIcon", R"({"id": "a", "skins": [{"iconResource": "Icons/X"}, {"icon": "Y"}]})",
                    "TaskObject Story/TaskObjects/Broken: skins[1].iconResource: missing"},
        BrokenAsset{"NoId", R"({"coinsPerDay": 5})", "TaskObject Story/TaskObjects/Broken: id: missing"},
        BrokenAsset{"SkinNotAnObject", R"({"id": "a", "skins": ["Icons/X"]})",
                    "TaskObject Story/TaskObjects/Broken: skins[0]: is not an object"}),
    CaseName());

TEST_F(TaskObjectAsset, AMissingFileIsNamedInTheError) {
  EXPECT_FALSE(TaskObject::Load("Story/TaskObjects/NoSuchBuilding"));
  // Only a part of the log is matched here, so other text around the message is allowed.
  EXPECT_TRUE(Log().ContainsPart("TaskObject Story/TaskObjects/NoSuchBuilding: not found"));
}

}  // namespace
