// Random ranges, JSON records, XML, stored settings and resources.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "support/TestWorld.h"

namespace {
enum class Kind { Primary = 0, Booster = 1 };
struct Record {
  int lives = 5;
  std::string lastLife = "none";
  float speed = 1.5f;
  Kind kind = Kind::Primary;
  std::vector<int> ids;
};
JR_JSON_RECORD(Record, lives, lastLife, speed, kind, ids)
}  // namespace

TEST(Random, RangesFollowTheEngineRules) {
  Random::InitState(42);
  bool lSawLow = false;
  for (int i = 0; i < 2000; ++i) {
    const int lI = Random::Range(3, 6);
    ASSERT_GE(lI, 3);
    ASSERT_LT(lI, 6);
    lSawLow |= lI == 3;
    const float lF = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(lF, -1.0f);
    ASSERT_LE(lF, 1.0f);
  }
  EXPECT_TRUE(lSawLow);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 2), 4);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random::InitState(99);
  std::vector<int> lA;
  for (int i = 0; i < 20; ++i) lA.push_back(Random::Range(0, 1000));
  Random::InitState(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), lA[static_cast<size_t>(i)]);
}

TEST(Json, WritesMembersInDeclarationOrderWithoutWhiteSpace) {
  Record lR;
  lR.ids = {1, 2};
  EXPECT_EQ(Json::ToJson(lR), R"({"lives":5,"lastLife":"none","speed":1.5,"kind":0,"ids":[1,2]})");
}

TEST(Json, ReadsFreshOrOverAnExistingRecordIgnoringUnknownMembers) {
  auto lFresh = Json::FromJson<Record>(R"({"lives":2,"extra":true})");
  ASSERT_TRUE(lFresh);
  EXPECT_EQ(lFresh->lives, 2);
  EXPECT_EQ(lFresh->lastLife, "none");
  Record lExisting;
  lExisting.lastLife = "kept";
  ASSERT_TRUE(Json::FromJsonOverwrite(R"({"kind":1})", lExisting));
  EXPECT_EQ(lExisting.lastLife, "kept");
  EXPECT_EQ(lExisting.kind, Kind::Booster);
}

TEST(Json, BadTextIsAFailureAndLeavesTheRecordAlone) {
  Record lR;
  lR.lives = 9;
  for (const char* lBad : {"", "{", "not json", R"({"lives":"many"})", "[1,2]"}) {
    std::string lError;
    EXPECT_FALSE(Json::FromJsonOverwrite(lBad, lR, &lError)) << lBad;
    EXPECT_FALSE(lError.empty());
    EXPECT_EQ(lR.lives, 9);
    EXPECT_FALSE(Json::FromJson<Record>(lBad).has_value());
  }
}

TEST(Xml, ParsesAndReportsBadText) {
  auto lDoc = Xml::Parse("<LevelSequence><Level_1>Level_12</Level_1></LevelSequence>");
  ASSERT_TRUE(lDoc);
  EXPECT_EQ(Xml::ChildText(lDoc->child("LevelSequence"), "Level_1"), "Level_12");
  std::string lError;
  EXPECT_EQ(Xml::Parse("<a><b></a>", &lError), nullptr);
  EXPECT_FALSE(lError.empty());
}

TEST(StoredSettings, RoundTripAcrossARestart) {
  TestWorld lWorld;
  StoredSettings::SetInt("IsMusicMuted", 1);
  StoredSettings::SetFloat("Volume", 0.25f);
  StoredSettings::SetString("lastTip", "tip_3");
  EXPECT_EQ(StoredSettings::GetInt("Volume", -1), -1);  // another type reads as the default
  lWorld.Restart();
  EXPECT_EQ(StoredSettings::GetInt("IsMusicMuted"), 1);
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(StoredSettings::GetString("lastTip"), "tip_3");
  EXPECT_TRUE(StoredSettings::HasKey("lastTip"));
  StoredSettings::DeleteKey("lastTip");
  EXPECT_FALSE(StoredSettings::HasKey("lastTip"));
  EXPECT_EQ(StoredSettings::GetString("lastTip", "dflt"), "dflt");
}

TEST(StoredSettings, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
  const auto lDir = std::filesystem::temp_directory_path() / "joyridge-settings-test";
  std::filesystem::remove_all(lDir);
  std::filesystem::create_directories(lDir);
  { std::ofstream(lDir / "settings.json") << "{\"Consent\": 1, broken"; }
  TestWorld::Options lOptions;
  lOptions.dataDir = lDir;
  TestWorld lWorld(lOptions);
  EXPECT_FALSE(StoredSettings::HasKey("Consent"));
  EXPECT_TRUE(std::filesystem::exists(lWorld.DataDir() / "settings.json.corrupt"));
  EXPECT_TRUE(lWorld.Log().ContainsPart("could not be read"));
  std::filesystem::remove_all(lDir);
}

TEST(Files, AtomicWriteReplacesWholeOrNotAtAll) {
  TestWorld lWorld;
  const auto lFile = lWorld.DataDir() / "sub" / "savefile.gls";
  ASSERT_TRUE(Files::WriteAtomic(lFile, "first"));
  ASSERT_TRUE(Files::WriteAtomic(lFile, "second"));
  EXPECT_EQ(Files::ReadText(lFile).value_or(""), "second");
  EXPECT_FALSE(std::filesystem::exists(lFile.string() + ".tmp"));
  std::string lError;
  EXPECT_FALSE(Files::WriteAtomic(lWorld.DataDir() / "sub" / "savefile.gls" / "x", "no", &lError));
  EXPECT_EQ(Files::ReadText(lFile).value_or(""), "second");
}

TEST(Resources, FindsContentIgnoringCaseAndMissesQuietly) {
  TestWorld::Options lOptions;
  const auto lContent = std::filesystem::temp_directory_path() / "joyridge-content-test";
  std::filesystem::remove_all(lContent);
  std::filesystem::create_directories(lContent / "LevelData");
  { std::ofstream(lContent / "LevelData" / "Level_12.json") << R"({"name":"twelve"})"; }
  { std::ofstream(lContent / "LevelSequence.xml") << "<LevelSequence/>"; }
  lOptions.contentDir = lContent;
  {
    TestWorld lWorld(lOptions);
    auto lJson = Resources::LoadJson("leveldata/LEVEL_12");
    ASSERT_TRUE(lJson);
    EXPECT_EQ((*lJson)["name"], "twelve");
    EXPECT_TRUE(Resources::LoadXml("LevelSequence"));
    EXPECT_FALSE(Resources::LoadText("LevelData/Level_13"));
    EXPECT_EQ(Resources::LoadAllText("LevelData").size(), 1u);
    auto lRequest = Resources::LoadAsync("LevelData/Level_12");
    EXPECT_FALSE(lRequest->IsDone());
    lWorld.Step();
    EXPECT_TRUE(lRequest->IsDone());
    ASSERT_TRUE(lRequest->Asset());
    EXPECT_EQ(lRequest->Asset()->name, "Level_12");
  }
  std::filesystem::remove_all(lContent);
}
