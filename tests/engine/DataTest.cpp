// Random ranges, JSON records, XML, stored settings and resources.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonDepth.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "support/DeepJson.h"
#include "support/TestWorld.h"

namespace {
enum class Kind { Primary = 0, Booster = 1 };
// The defaults matter to the tests: a member absent from the text has to keep them in a fresh
// read, such as "none" for lastLife.
struct Record {
  int lives = 5;
  std::string lastLife = "none";
  float speed = 1.5f;
  Kind kind = Kind::Primary;
  std::vector<int> ids;
};
// Members are written in the order listed here, which the exact text comparison below depends on.
JR_JSON_RECORD(Record, lives, lastLife, speed, kind, ids)
}  // namespace

TEST(Random, RangesFollowTheEngineRules) {
  Random::InitState(42);
  bool lSawLow = false;
  // The whole-number range leaves out its upper bound, so Range(3, 6) gives 3, 4 or 5, while the
  // float range may return its upper bound. With three possible values, 2000 draws are ample to
  // meet the low one.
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
  // An empty or reversed range yields its first argument rather than failing, so Range(4, 2) is 4.
  EXPECT_EQ(Random::Range(4, 2), 4);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random::InitState(99);
  std::vector<int> lA;
  for (int i = 0; i < 20; ++i) lA.push_back(Random::Range(0, 1000));
  // Seeding again with the same number must start the sequence over, so the second run of twenty
  // draws is compared one by one with the first.
  Random::InitState(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), lA[static_cast<size_t>(i)]);
}

TEST(Json, WritesMembersInDeclarationOrderWithoutWhiteSpace) {
  Record lR;
  lR.ids = {1, 2};
  // The enum is written as its number, and the text must match to the byte, with no spaces between
  // members.
  EXPECT_EQ(Json::ToJson(lR), R"({"lives":5,"lastLife":"none","speed":1.5,"kind":0,"ids":[1,2]})");
}

TEST(Json, ReadsFreshOrOverAnExistingRecordIgnoringUnknownMembers) {
  // "extra" has no member to go to and is skipped. lastLife is not in the text and so has its
  // default.
  auto lFresh = Json::FromJson<Record>(R"({"lives":2,"extra":true})");
  ASSERT_TRUE(lFresh);
  EXPECT_EQ(lFresh->lives, 2);
  EXPECT_EQ(lFresh->lastLife, "none");
  Record lExisting;
  lExisting.lastLife = "kept";
  // Overwriting touches just the members that the text holds: kind changes, and lastLife keeps the
  // value set before the read.
  ASSERT_TRUE(Json::FromJsonOverwrite(R"({"kind":1})", lExisting));
  EXPECT_EQ(lExisting.lastLife, "kept");
  EXPECT_EQ(lExisting.kind, Kind::Booster);
}

TEST(Json, BadTextIsAFailureAndLeavesTheRecordAlone) {
  Record lR;
  lR.lives = 9;
  // The texts fail at different stages: empty, cut off, no JSON at all, a member of the wrong
  // type, and a root that is a list instead of an object. The record must come through each of
  // them with lives still at 9.
  for (const char* lBad : {"", "{", "not json", R"({"lives":"many"})", "[1,2]"}) {
    std::string lError;
    EXPECT_FALSE(Json::FromJsonOverwrite(lBad, lR, &lError)) << lBad;
    EXPECT_FALSE(lError.empty());
    EXPECT_EQ(lR.lives, 9);
    EXPECT_FALSE(Json::FromJson<Record>(lBad).has_value());
  }
}

namespace {
// The text is an owned string because most cases build theirs at run time, while the name serves
// as the test's name and its printed form.
struct DepthCase {
  const char* name;
  std::string text;
  bool parses;
  const char* error;  // part of the refusal, when refused
};
// GoogleTest finds this overload by the argument's namespace and prints the short name instead of
// the raw contents of the case.
void PrintTo(const DepthCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
class JsonDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepth, NestingPastTheLimitIsRefusedBeforeAnyOfItIsBuilt) {
  const DepthCase& lCase = GetParam();
  std::string lError;
  const std::optional<OrderedJson> lJson = Json::Parse(lCase.text, &lError);
  EXPECT_EQ(lJson.has_value(), lCase.parses) << lError;
  if (!lCase.parses) {
    EXPECT_NE(lError.find(lCase.error), std::string::npos) << lError;
  }
  // Every record reader goes through the same parse.
  Record lRecord;
  lRecord.lives = 9;
  // The texts that parse hold no member named lives, so 9 must remain after a successful read as
  // well as after a refused one.
  EXPECT_EQ(Json::FromJsonOverwrite(lCase.text, lRecord), lCase.parses);
  EXPECT_EQ(lRecord.lives, 9);
}

// Opens and closes the given number of lists around nothing: Lists(3) is "[[[]]]".
std::string Lists(int aLevels) { return std::string(aLevels, '[') + std::string(aLevels, ']'); }
// Nests objects under the key "a" around a single 1: Objects(2) is {"a":{"a":1}}.
std::string Objects(int aLevels) {
  std::string lText;
  for (int i = 0; i < aLevels; ++i) lText += "{\"a\":";
  return lText + "1" + std::string(aLevels, '}');
}

// The outer object counts as one level, so kMaxDepth - 1 lists inside it just reach the limit of
// 64. With one more list, the 64th bracket opens level 65. The five characters of {"a": fill bytes
// 0 to 4, the first bracket is byte 5, and so the 64th is byte 5 + 63 = 68, as the message says.
// Surplus closing brackets must end in an ordinary parse error, not a nesting one.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDepth,
    ::testing::Values(
        DepthCase{"AtTheLimit", "{\"a\":" + Lists(Json::kMaxDepth - 1) + "}", true, ""},
        DepthCase{"OnePastTheLimit", "{\"a\":" + Lists(Json::kMaxDepth) + "}", false,
                  "nested deeper than 64 levels at byte 68"},
        DepthCase{"ObjectsPastTheLimit", Objects(Json::kMaxDepth + 1), false, "nested deeper than 64 levels"},
        DepthCase{"FollowedByAnotherMember", DeepJson(), false, "nested deeper than 64 levels at byte 68"},
        // Brackets inside a text, escaped quotes too, are letters, not nesting.
        DepthCase{"BracketsInAText", "{\"a\":\"\\\"" + Lists(200) + "\"}", true, ""},
        DepthCase{"UnbalancedCloses", "{\"a\":1}" + std::string(100, ']') + Lists(10), false, "parse error"}),
    [](const ::testing::TestParamInfo<DepthCase>& aInfo) { return std::string(aInfo.param.name); });
}  // namespace

TEST(StoredSettings, ADeepFileIsKeptAsideInOneLineAndTheStoreStartsEmpty) {
  const auto lDir = std::filesystem::temp_directory_path() / "joyridge-settings-deep-test";
  // A run that was broken off may have left this folder behind, and an old .corrupt file in it
  // would change the outcome.
  std::filesystem::remove_all(lDir);
  std::filesystem::create_directories(lDir);
  { std::ofstream(lDir / "settings.json") << DeepJson(); }
  TestWorld::Options lOptions;
  lOptions.dataDir = lDir;
  {
    // The settings file has to be written and closed before the world is built, which the braces
    // around the stream ensure. This inner scope then ends the world before its folder is removed.
    TestWorld lWorld(lOptions);
    EXPECT_FALSE(StoredSettings::HasKey("b"));
    // The unreadable text is kept whole under the new name, so nothing of the user's file is lost.
    EXPECT_EQ(Files::ReadText(lDir / "settings.json.corrupt"), DeepJson());
    const auto lErrors = lWorld.Log().Texts(LogLevel::Error);
    // An assertion, not an expectation, because the next checks index the first entry and need it
    // to exist.
    ASSERT_EQ(lErrors.size(), 1u);
    EXPECT_NE(lErrors[0].find((lDir / "settings.json").string()), std::string::npos) << lErrors[0];
    EXPECT_NE(lErrors[0].find("nested deeper than 64 levels"), std::string::npos) << lErrors[0];
  }
  std::filesystem::remove_all(lDir);
}

TEST(Xml, ParsesAndReportsBadText) {
  auto lDoc = Xml::Parse("<LevelSequence><Level_1>Level_12</Level_1></LevelSequence>");
  ASSERT_TRUE(lDoc);
  EXPECT_EQ(Xml::ChildText(lDoc->child("LevelSequence"), "Level_1"), "Level_12");
  std::string lError;
  // A failed parse gives a null document and fills in the error text. Here <b> is not closed
  // before </a>.
  EXPECT_EQ(Xml::Parse("<a><b></a>", &lError), nullptr);
  EXPECT_FALSE(lError.empty());
}

TEST(StoredSettings, RoundTripAcrossARestart) {
  TestWorld lWorld;
  StoredSettings::SetInt("IsMusicMuted", 1);
  StoredSettings::SetFloat("Volume", 0.25f);
  StoredSettings::SetString("lastTip", "tip_3");
  EXPECT_EQ(StoredSettings::GetInt("Volume", -1), -1);  // another type reads as the default
  // Save is not called before this, so the values set above have to survive the restart without
  // it.
  lWorld.Restart();
  EXPECT_EQ(StoredSettings::GetInt("IsMusicMuted"), 1);
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(StoredSettings::GetString("lastTip"), "tip_3");
  EXPECT_TRUE(StoredSettings::HasKey("lastTip"));
  StoredSettings::DeleteKey("lastTip");
  EXPECT_FALSE(StoredSettings::HasKey("lastTip"));
  // After the deletion the key reads as the caller's default, just as a key that was not set
  // would.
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
  // "Consent": 1 comes before the broken part, yet it must not be taken over: a file that fails to
  // parse contributes nothing.
  EXPECT_FALSE(StoredSettings::HasKey("Consent"));
  EXPECT_TRUE(std::filesystem::exists(lWorld.DataDir() / "settings.json.corrupt"));
  EXPECT_TRUE(lWorld.Log().ContainsPart("could not be read"));
  std::filesystem::remove_all(lDir);
}

TEST(Files, AtomicWriteReplacesWholeOrNotAtAll) {
  TestWorld lWorld;
  const auto lFile = lWorld.DataDir() / "sub" / "savefile.gls";
  // The "sub" folder does not exist yet, so the write has to create it.
  ASSERT_TRUE(Files::WriteAtomic(lFile, "first"));
  ASSERT_TRUE(Files::WriteAtomic(lFile, "second"));
  EXPECT_EQ(Files::ReadText(lFile).value_or(""), "second");
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(lFile.parent_path()), std::filesystem::directory_iterator()), 1);
  std::string lError;
  // savefile.gls is a regular file and cannot serve as a folder, so this write must fail. The
  // content from the second write has to be intact afterwards.
  EXPECT_FALSE(Files::WriteAtomic(lWorld.DataDir() / "sub" / "savefile.gls" / "x", "no", &lError));
  EXPECT_EQ(Files::ReadText(lFile).value_or(""), "second");
}

TEST(Resources, ADeepContentFileDoesNotLoadAndSaysWhy) {
  TestWorld::Options lOptions;
  const auto lContent = std::filesystem::temp_directory_path() / "joyridge-deep-content-test";
  std::filesystem::remove_all(lContent);
  std::filesystem::create_directories(lContent / "LevelData");
  { std::ofstream(lContent / "LevelData" / "Level_12.json") << DeepJson(); }
  lOptions.contentDir = lContent;
  {
    TestWorld lWorld(lOptions);
    std::string lError;
    EXPECT_FALSE(Resources::LoadJson("LevelData/Level_12", &lError));
    // The reason comes from the same nesting check as for plain JSON text, byte offset included,
    // and reaches the caller through the error argument.
    EXPECT_EQ(lError, "nested deeper than 64 levels at byte 68");
  }
  std::filesystem::remove_all(lContent);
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
    // The name is given without an extension and in the wrong case, and must still find
    // LevelData/Level_12.json.
    auto lJson = Resources::LoadJson("leveldata/LEVEL_12");
    ASSERT_TRUE(lJson);
    EXPECT_EQ((*lJson)["name"], "twelve");
    EXPECT_TRUE(Resources::LoadXml("LevelSequence"));
    // No such file was written, so the result is empty.
    EXPECT_FALSE(Resources::LoadText("LevelData/Level_13"));
    EXPECT_EQ(Resources::LoadAllText("LevelData").size(), 1u);
    // An asynchronous request is not finished when it is handed out, even for a small file. One
    // step of the world completes it, and the asset can be read after that.
    auto lRequest = Resources::LoadAsync("LevelData/Level_12");
    EXPECT_FALSE(lRequest->IsDone());
    lWorld.Step();
    EXPECT_TRUE(lRequest->IsDone());
    ASSERT_TRUE(lRequest->Asset());
    // The asset's name is the bare file name, without folder or extension.
    EXPECT_EQ(lRequest->Asset()->name, "Level_12");
  }
  std::filesystem::remove_all(lContent);
}

namespace {
// A member that is wrong for its type fails the whole record, naming the member.
struct RefusedCase {
  const char* name;
  const char* text;
  const char* member;  // as the error names it
};
void PrintTo(const RefusedCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }

class JsonRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Holds a record directly and in a list, so that a fault can lie behind a member name or behind an
// index.
struct Nested {
  Record inner;
  std::vector<Record> list;
};
JR_JSON_RECORD(Nested, inner, list)
}  // namespace

TEST_P(JsonRefuses, AWrongOrOutOfRangeMemberFailsTheRecordNamingIt) {
  Record lR;
  lR.lives = 9;
  lR.speed = 2.5f;
  std::string lError;
  // Reads over a record with non-default values, so that a partial write would show up in the
  // checks on lives and speed below.
  EXPECT_FALSE(Json::FromJsonOverwrite(GetParam().text, lR, &lError));
  EXPECT_NE(lError.find(std::string("member \"") + GetParam().member + "\""), std::string::npos) << lError;
  // The error must fit on one line of a log.
  EXPECT_EQ(lError.find('\n'), std::string::npos);
  EXPECT_EQ(lR.lives, 9);
  EXPECT_EQ(lR.speed, 2.5f);
  EXPECT_FALSE(Json::FromJson<Record>(GetParam().text).has_value());
}

// Several numbers are chosen because cutting them to 32 bits would give a plausible value:
// 4294967301 is 2^32 + 5 and would become 5, 4294967296 would become 0, and -2147483649 would
// become 2147483647. They must be refused, not wrapped. 1e300 lies beyond the largest float, about
// 3.4e38. For lists, the name carries the index of the bad element, counted from zero.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonRefuses,
    ::testing::Values(RefusedCase{"BoolForInt", R"({"lives":true})", "lives"},
                      RefusedCase{"FractionForInt", R"({"lives":3.7})", "lives"},
                      RefusedCase{"JustAboveUnsigned32", R"({"lives":4294967301})", "lives"},
                      RefusedCase{"ElevenDigitCoins", R"({"lives":99999999999})", "lives"},
                      RefusedCase{"BelowIntMin", R"({"lives":-2147483649})", "lives"},
                      RefusedCase{"HugeFloatForInt", R"({"lives":1e20})", "lives"},
                      RefusedCase{"HugerFloatForInt", R"({"lives":1e30})", "lives"},
                      RefusedCase{"FloatBeyondFloat", R"({"speed":1e300})", "speed"},
                      RefusedCase{"NullForFloat", R"({"speed":null})", "speed"},
                      RefusedCase{"BoolForFloat", R"({"speed":false})", "speed"},
                      RefusedCase{"NumberForText", R"({"lastLife":5})", "lastLife"},
                      RefusedCase{"HugeEnum", R"({"kind":1e30})", "kind"},
                      RefusedCase{"BoolInAList", R"({"ids":[1,true]})", "ids[1]"},
                      RefusedCase{"OutOfRangeInAList", R"({"ids":[1,2,4294967296]})", "ids[2]"}),
    [](const ::testing::TestParamInfo<RefusedCase>& aInfo) { return std::string(aInfo.param.name); });

TEST(Json, NestedRecordsNameTheWholePath) {
  std::string lError;
  EXPECT_FALSE(Json::FromJson<Nested>(R"({"inner":{"lives":1e20}})", &lError));
  EXPECT_NE(lError.find("member \"inner.lives\""), std::string::npos) << lError;
  // The empty first record is valid and takes its defaults, so the fault belongs to index 1.
  EXPECT_FALSE(Json::FromJson<Nested>(R"({"list":[{},{"speed":"x"}]})", &lError));
  EXPECT_NE(lError.find("member \"list[1].speed\""), std::string::npos) << lError;
}

TEST(Json, NumbersWithinTheirTypesAreRead) {
  // The two ends of the int range are still accepted. So are 4.0 for an int, since it has no
  // fraction, and a plain 3 for a float.
  auto lR = Json::FromJson<Record>(R"({"lives":-2147483648,"speed":3,"ids":[2147483647,4.0]})");
  ASSERT_TRUE(lR);
  EXPECT_EQ(lR->lives, INT32_MIN);
  EXPECT_EQ(lR->speed, 3.0f);
  EXPECT_EQ(lR->ids, (std::vector<int>{INT32_MAX, 4}));
}

TEST(Json, ANonFiniteFloatIsNeverWrittenAndSaysSo) {
  LogCapture lLog;
  Record lR;
  lR.speed = std::numeric_limits<float>::infinity();
  const std::string lText = Json::ToJson(lR);
  // A null in the output would make the text unreadable later, because a null for a float is
  // refused.
  EXPECT_EQ(lText.find("null"), std::string::npos) << lText;
  auto lBack = Json::FromJson<Record>(lText);
  ASSERT_TRUE(lBack) << lText;
  // Infinity is written as the largest float, and below NaN is written as 0, so both texts can be
  // read back.
  EXPECT_EQ(lBack->speed, std::numeric_limits<float>::max());
  lR.speed = std::numeric_limits<float>::quiet_NaN();
  lBack = Json::FromJson<Record>(Json::ToJson(lR));
  ASSERT_TRUE(lBack);
  EXPECT_EQ(lBack->speed, 0.0f);
  // One warning for each of the two writes, naming the member.
  EXPECT_EQ(lLog.Texts(LogLevel::Warning).size(), 2u);
  EXPECT_TRUE(lLog.ContainsPart("\"speed\" is not a finite number"));
}

namespace {
// Only value is part of the JSON. The event and the connection are run-time state that a read must
// leave in place.
struct Counter {
  int value = 0;
  Event<> onChanged;
  ScopedConnection watcher;
};
JR_JSON_RECORD(Counter, value)
}  // namespace

TEST(Json, ReadingOverARecordKeepsItsListenersAndConnections) {
  Counter lCounter;
  int lRuntime = 0, lConnected = 0, lScene = 0;
  // The three ways of listening are set up side by side, each with its own counter, so a lost
  // listener can be told from the others.
  lCounter.onChanged.AddSceneListener([&] { ++lScene; });
  const uint64_t lId = lCounter.onChanged.AddListener([&] { ++lRuntime; });
  lCounter.watcher = lCounter.onChanged.Connect([&] { ++lConnected; });
  ASSERT_TRUE(Json::FromJsonOverwrite(R"({"value":4})", lCounter));
  EXPECT_EQ(lCounter.value, 4);
  EXPECT_TRUE(lCounter.watcher.IsConnected());
  lCounter.onChanged.Invoke();
  EXPECT_EQ(lScene, 1);
  EXPECT_EQ(lRuntime, 1);
  EXPECT_EQ(lConnected, 1);
  // A failed read changes nothing either.
  EXPECT_FALSE(Json::FromJsonOverwrite(R"({"value":true})", lCounter));
  // The plain listener is removed by its id and the connection is cut through its own handle. The
  // scene listener stays, so the last Invoke raises only lScene, from 1 to 2.
  lCounter.onChanged.RemoveListener(lId);
  lCounter.watcher.Disconnect();
  lCounter.onChanged.Invoke();
  EXPECT_EQ(lScene, 2);
  EXPECT_EQ(lRuntime, 1);
  EXPECT_EQ(lConnected, 1);
}

namespace {
// A folder of its own, so cases that run at the same time never share one.
std::filesystem::path FreshFolder(const char* aName) {
  // mkdtemp replaces the six X in place and creates the folder, so it needs a writable string. The
  // same string then holds the real path.
  std::string lTemplate = (std::filesystem::temp_directory_path() / (std::string(aName) + "-XXXXXX")).string();
  EXPECT_NE(::mkdtemp(lTemplate.data()), nullptr);
  return lTemplate;
}

// The key is the one that the error must name and that the store must not contain afterwards.
struct SettingsCase {
  const char* name;
  const char* text;
  const char* key;
};
void PrintTo(const SettingsCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
class StoredSettingsRefuse : public ::testing::TestWithParam<SettingsCase> {};
}  // namespace

TEST_P(StoredSettingsRefuse, AValueOutOfItsTypeSetsTheFileAsideNamingFileAndKey) {
  const auto lDir = FreshFolder("joyridge-settings-range-test");
  { std::ofstream(lDir / "settings.json") << GetParam().text; }
  TestWorld::Options lOptions;
  lOptions.dataDir = lDir;
  {
    TestWorld lWorld(lOptions);
    // One value outside its type rejects the file, which is moved aside with a single error giving
    // both the path and the quoted key.
    EXPECT_FALSE(StoredSettings::HasKey(GetParam().key));
    EXPECT_TRUE(std::filesystem::exists(lDir / "settings.json.corrupt"));
    const auto lErrors = lWorld.Log().Texts(LogLevel::Error);
    ASSERT_EQ(lErrors.size(), 1u);
    EXPECT_NE(lErrors[0].find((lDir / "settings.json").string()), std::string::npos) << lErrors[0];
    EXPECT_NE(lErrors[0].find(std::string("'") + GetParam().key + "'"), std::string::npos) << lErrors[0];
  }
  std::filesystem::remove_all(lDir);
}

// 4294967295 would turn into -1 if cut to 32 bits, and -2147483649 lies one below the smallest
// int. The float cases pass the limit of about 3.4e38 on either side, one upwards and one
// downwards.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredSettingsRefuse,
    ::testing::Values(SettingsCase{"ConsentBeyondInt", R"({"Volume":0.5,"Consent":4294967295})", "Consent"},
                      SettingsCase{"BelowIntMin", R"({"Level":-2147483649})", "Level"},
                      SettingsCase{"FloatBeyondFloat", R"({"Volume":1e300})", "Volume"},
                      SettingsCase{"FloatBelowFloat", R"({"Volume":-1e39})", "Volume"}),
    [](const ::testing::TestParamInfo<SettingsCase>& aInfo) { return std::string(aInfo.param.name); });

TEST(StoredSettings, EveryUnreadableFileIsKeptUnderItsOwnNumber) {
  const auto lDir = FreshFolder("joyridge-settings-copies-test");
  TestWorld::Options lOptions;
  lOptions.dataDir = lDir;
  // Three ways to be unreadable: broken syntax, a root that is no object, and a value of a type
  // the settings do not hold.
  const char* lTexts[] = {"{broken", "[1,2]", "{\"Consent\":true}"};
  for (const char* lText : lTexts) {
    { std::ofstream(lDir / "settings.json") << lText; }
    // A new world for each text, on the same folder, so that the copies of the earlier rounds are
    // already there when the next one is set aside.
    TestWorld lWorld(lOptions);
    lWorld.GetEngine().Shutdown();  // writes a fresh, empty settings file
  }
  // The first copy has no number and later ones count from 1, so an earlier copy is not
  // overwritten.
  EXPECT_EQ(Files::ReadText(lDir / "settings.json.corrupt"), "{broken");
  EXPECT_EQ(Files::ReadText(lDir / "settings.json.corrupt.1"), "[1,2]");
  EXPECT_EQ(Files::ReadText(lDir / "settings.json.corrupt.2"), "{\"Consent\":true}");
  std::filesystem::remove_all(lDir);
}

TEST(StoredSettings, ANonFiniteFloatIsRefusedAndNeverWritten) {
  TestWorld lWorld;
  StoredSettings::SetFloat("Volume", 0.5f);
  // A refused value leaves the stored one alone: Volume stays 0.5 here, and Pitch, which had no
  // value before, is not created. Each refusal logs one error.
  StoredSettings::SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  StoredSettings::SetFloat("Pitch", std::numeric_limits<float>::infinity());
  EXPECT_EQ(lWorld.Log().Texts(LogLevel::Error).size(), 2u);
  EXPECT_TRUE(lWorld.Log().ContainsPart("'Volume' is not a finite number"));
  ASSERT_TRUE(StoredSettings::Save());
  // The exact text shows that Pitch is absent, not written as a null or a zero.
  EXPECT_EQ(Files::ReadText(lWorld.DataDir() / "settings.json"), R"({"Volume":0.5})");
  lWorld.Restart();
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(StoredSettings::HasKey("Pitch"));
}
