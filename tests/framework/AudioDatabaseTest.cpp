/*
 * Checks the audio table: how it loads and is shared, how its lookups move through a key's clips,
 * and how a malformed table is reported. Each entry pairs clips with volumes and keeps an index,
 * the position the next sequence lookup will use. Because holders of the same path share one
 * table, that index is shared too, and a test that needs a known start resets the key first.
 * Lookups return a clip and write its volume through a reference.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Random.h"
#include "framework/AudioDatabase.h"
#include "support/TestWorld.h"

using Brassfern::Utilities::AudioDatabase;

namespace {

class AudioDatabaseTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mDatabase = AudioDatabase::Load("Audio/AudioDatabase");
    // A fatal failure here makes the framework skip the test body, so the tests can use the
    // pointer freely.
    ASSERT_TRUE(mDatabase);
  }
  // Positions of the clips a run of lookups returned.
  std::vector<int> Positions(const std::string& aKey, const std::vector<AudioClipPtr>& aClips) {
    std::vector<int> lOut;
    // The key must be in the table, since Find returns null for an unknown one. A clip that is not
    // in the list would show up as the list's size, one past the last position.
    const auto& lAll = mDatabase->Find(aKey)->audioClips;
    for (const auto& lClip : aClips)
      lOut.push_back(static_cast<int>(std::find(lAll.begin(), lAll.end(), lClip) - lAll.begin()));
    return lOut;
  }
  std::shared_ptr<AudioDatabase> mDatabase;
};

TEST_F(AudioDatabaseTest, TheShippedTableLoadsCleanWithTheKeysTheGameNames) {
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
  for (const char* lKey :
       {"Overworld_Music", "Match3_Music", "Match3_Match", "Match3_TileLand", "Match3_Fall", "Match3_Tile_Collision",
        "Swinging_Ship_Swing", "Swinging_Ship_End", "IceCream_Pop", "Booster_Fireworks", "Booster_Jackhammer",
        "Booster_Balloon", "Booster_Barrel", "Popup_Generic", "Task_Complete", "Gear_Open", "Gear_Close",
        "UI_TicketSpend"}) {
    const auto* lEntry = mDatabase->Find(lKey);
    // Stops the test on a missing key, because the entry is used right after.
    ASSERT_NE(lEntry, nullptr) << lKey;
    EXPECT_FALSE(lEntry->audioClips.empty()) << lKey;
    EXPECT_EQ(lEntry->audioClips.size(), lEntry->volumes.size()) << lKey;
  }
}

TEST_F(AudioDatabaseTest, EveryHolderSharesOneTable) {
  // The path differs only in case and must still give the same object, not a second load with its
  // own positions.
  auto lAgain = AudioDatabase::Load("audio/audiodatabase");
  EXPECT_EQ(lAgain, mDatabase);
  float lVolume = 0;
  mDatabase->GetClipInSequence("Match3_TileLand", false, lVolume);
  // The lookup went through the other pointer, yet the move from 0 to 1 shows here.
  EXPECT_EQ(lAgain->Find("Match3_TileLand")->index, 1);
}

TEST_F(AudioDatabaseTest, SequencesStopOnTheLastClipOrWrapWhenLooping) {
  for (bool lLoop : {false, true}) {
    // The position outlives the first pass, so without this the looping pass would start where the
    // other one stopped.
    mDatabase->ResetSequence("Match3_TileLand");
    std::vector<AudioClipPtr> lClips;
    for (int i = 0; i < 4; ++i) {
      float lVolume = 0;
      lClips.push_back(mDatabase->GetClipInSequence("Match3_TileLand", lLoop, lVolume));
      EXPECT_GT(lVolume, 0.0f);
    }
    // The key has three clips and four lookups are made. Without looping the position stays on the
    // last clip, giving 0, 1, 2, 2; with looping it returns to the start, giving 0, 1, 2, 0.
    EXPECT_EQ(Positions("Match3_TileLand", lClips), (lLoop ? std::vector<int>{0, 1, 2, 0} : std::vector<int>{0, 1, 2, 2}));
  }
}

TEST_F(AudioDatabaseTest, FirstAndSameClipLookupsLeaveThePosition) {
  float lVolume = 0;
  // Moves the position to 1, so that the first clip and the current clip differ in the checks
  // below.
  mDatabase->GetClipInSequence("Match3_Match", false, lVolume);
  const auto* lEntry = mDatabase->Find("Match3_Match");
  EXPECT_EQ(mDatabase->GetFirstClip("Match3_Match", lVolume), lEntry->audioClips[0]);
  EXPECT_EQ(mDatabase->GetSameClipInSequence("Match3_Match", lVolume), lEntry->audioClips[1]);
  EXPECT_EQ(mDatabase->GetSameClipInSequence("Match3_Match", lVolume), lEntry->audioClips[1]);
  EXPECT_FLOAT_EQ(lVolume, lEntry->volumes[1]);
  EXPECT_EQ(lEntry->index, 1);
}

TEST_F(AudioDatabaseTest, ARandomPickBecomesThePosition) {
  // A fixed seed makes the picks the same on each run.
  Random::InitState(7);
  std::vector<int> lSeen(4, 0);
  for (int i = 0; i < 200; ++i) {
    float lVolume = 0;
    auto lClip = mDatabase->GetRandomClipInSequence("Match3_Match", lVolume);
    const int lIndex = mDatabase->Find("Match3_Match")->index;
    // These stop the test before the index is used as a subscript.
    ASSERT_GE(lIndex, 0);
    ASSERT_LT(lIndex, 4);
    EXPECT_EQ(lClip, mDatabase->Find("Match3_Match")->audioClips[lIndex]);
    ++lSeen[lIndex];
  }
  // An even spread would give 200 / 4 = 50 picks for each clip; 20 leaves wide room while still
  // catching a clip that is hardly ever picked.
  for (int lCount : lSeen) EXPECT_GT(lCount, 20);
}

TEST_F(AudioDatabaseTest, AnUnknownKeyGivesNothing) {
  // Starts at a value no lookup should leave, which proves that a failed lookup writes 0 rather
  // than leaving the volume alone.
  float lVolume = 5;
  EXPECT_EQ(mDatabase->GetFirstClip("Nope", lVolume), nullptr);
  EXPECT_FLOAT_EQ(lVolume, 0.0f);
  lVolume = 5;
  EXPECT_EQ(mDatabase->GetClipInSequence("Nope", true, lVolume), nullptr);
  EXPECT_FLOAT_EQ(lVolume, 0.0f);
  EXPECT_EQ(mDatabase->GetSameClipInSequence("Nope", lVolume), nullptr);
  EXPECT_EQ(mDatabase->GetRandomClipInSequence("Nope", lVolume), nullptr);
  mDatabase->ResetSequence("Nope");
  // Resetting an unknown key must not add it to the table.
  EXPECT_EQ(mDatabase->Find("Nope"), nullptr);
}

// A table that breaks the form does not load at all: one line names the file, the key and the field.
TEST_F(AudioDatabaseTest, ABrokenTableLoadsNothingAndNamesTheKeyAndTheField) {
  struct Case {
    const char* json;
    const char* line;
  };
  // One bad entry rejects the whole table, even beside a good one. The reported path joins plain
  // keys with dots, gives array positions in brackets, and quotes a key that holds a space.
  // Entries may leave out the index, but a given one must fit the clips: with a single clip only 0
  // is allowed, hence "from 0 to 0".
  for (const Case& c : {
           Case{R"([])", "Audio database Audio/Test.json: is not an object"},
           Case{R"({"database":[]})", "Audio database Audio/Test.json: database: is not an object"},
           Case{R"({"database":{"Short":{"index":0,"audioClips":["Gear_Open_01","Gear_Close_01"],"volumes":[0.5]}}})",
                "Audio database Audio/Test.json: database.Short.volumes: holds 1 volumes for 2 clips"},
           Case{R"({"database":{"Good":{"audioClips":["Gear_Open_01"],"volumes":[1]},
                                "Unknown":{"index":0,"audioClips":["Gear_Open_01","NoSuchClip"],"volumes":[0.5,0.6]}}})",
                "Audio database Audio/Test.json: database.Unknown.audioClips[1]: names no clip: \"NoSuchClip\""},
           Case{R"({"database":{"Empty":{"index":0,"audioClips":[],"volumes":[]}}})",
                "Audio database Audio/Test.json: database.Empty.audioClips: holds no clip"},
           Case{R"({"database":{"Broken":7}})", "Audio database Audio/Test.json: database.Broken: is not an object"},
           Case{R"({"database":{"FarIndex":{"index":9,"audioClips":["Gear_Open_01"],"volumes":[1]}}})",
                "Audio database Audio/Test.json: database.FarIndex.index: is not from 0 to 0"},
           Case{R"({"database":{"Loud":{"audioClips":["Gear_Open_01"],"volumes":["max"]}}})",
                "Audio database Audio/Test.json: database.Loud.volumes[0]: is not a number"},
           Case{R"({"database":{"two words":{"audioClips":["Gear_Open_01"]}}})",
                "Audio database Audio/Test.json: database[\"two words\"].volumes: missing"},
       }) {
    // The log must be empty for each case, as the check below expects exactly one error line.
    Log().Clear();
    // The JSON parses in each case, so it is the table's form that is refused and not its syntax.
    EXPECT_EQ(AudioDatabase::FromJson(*Json::Parse(c.json), "Audio/Test.json"), nullptr) << c.json;
    EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{c.line});
  }
}

TEST_F(AudioDatabaseTest, AMissingTableIsLogged) {
  EXPECT_EQ(AudioDatabase::Load("Audio/NoSuchTable"), nullptr);
  EXPECT_TRUE(Log().ContainsPart("Audio database Audio/NoSuchTable: not found"));
}

}  // namespace
