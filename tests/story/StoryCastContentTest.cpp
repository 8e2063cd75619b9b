// The shipped cast and conversations: every character loads with its portraits and figure, the names
// table holds both names of every member in every language, every conversation of the cutscenes loads
// and is translated, and broken records are refused naming the field.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/localization/TranslationContainer.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "story/Character.h"
#include "story/DialogueSequence.h"
#include "support/TestWorld.h"
#include "joyridge/SourcePaths.h"

namespace {

// The tests compare counts of translations with the size of this list, so a language added here
// must be filled in for each text they check.
constexpr std::array<const char*, 6> kLanguages{"en", "fr", "it", "de", "es", "nl"};

// Id -> the languages whose text is not empty.
std::map<std::string, std::set<std::string>> Translated(const std::string& aFile) {
  // An id with no text in any of the languages gets no entry at all, so callers ask contains()
  // before at() and count a missing id as 0.
  std::map<std::string, std::set<std::string>> lTexts;
  auto lTable = Resources::LoadXml(std::string(TranslationContainer::kFolder) + aFile);
  // A table that does not load gives an empty map; the caller's checks then fail per key with the
  // key's name, instead of stopping here.
  if (!lTable) return lTexts;
  for (pugi::xml_node lString : lTable->child("strings").children("string"))
    for (const char* lLanguage : kLanguages)
      if (!std::string(lString.child(lLanguage).text().as_string()).empty())
        lTexts[lString.child("Id").text().as_string()].insert(lLanguage);
  return lTexts;
}

// Adds nothing to the engine fixture; it groups the tests that read the shipped content.
class ShippedCast : public EngineFixture {};

TEST_F(ShippedCast, EveryCharacterTheStoryNamesLoadsWithPortraitsAndAFigure) {
  std::vector<std::shared_ptr<Character>> lCast = CharacterCast::Load();
  std::set<std::string> lNames;
  for (const auto& lCharacter : lCast) {
    lNames.insert(lCharacter->refName);
    // One portrait for each of the eight expressions that the reader accepts, from Default to
    // Proud.
    EXPECT_EQ(lCharacter->expressionPortraitResourcePaths.size(), 8u) << lCharacter->refName;
    // The figure's path is tied to refName, so renaming a character means moving its figure too.
    EXPECT_EQ(lCharacter->prefab, "Story/Figures/" + lCharacter->refName);
  }
  for (const char* lKey : {"Sam", "Maggie", "LandfillLarry", "Edward", "Tyler_Suit", "Tyler_NoHat", "Tyler_NoSuit",
                           "Jaqueline", "Squirrel"})
    EXPECT_TRUE(lNames.contains(lKey)) << lKey;
  EXPECT_EQ(Character::Load("Story/Characters/Squirrel")->displayNameType, Character::DisplayNameType::Petname);
  // Checked last, so it covers the load of the whole cast as well as the single load of Squirrel.
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

TEST_F(ShippedCast, TheNamesTableHasBothNamesOfEveryMemberInEveryLanguage) {
  // Each member needs two keys: "Edward" for the full name and "Edward.short" for the short one.
  // Each must have as many filled languages as kLanguages holds.
  const auto lNames = Translated("CharacterNames.xml");
  for (const auto& lCharacter : CharacterCast::Load())
    for (const std::string& lKey : {lCharacter->refName, lCharacter->refName + ".short"})
      EXPECT_EQ(lNames.contains(lKey) ? lNames.at(lKey).size() : 0u, kLanguages.size()) << lKey;
  // One lookup goes through the container the game uses, to show that the table also works there
  // and not just as raw XML.
  TranslationContainer lTable("CharacterNames", "de");
  EXPECT_EQ(lTable.Item("Edward"), "Herr Pemberton");
}

TEST_F(ShippedCast, EveryConversationLoadsIsTranslatedAndIsPlayedByACutscene) {
  const std::filesystem::path lContent(JOYRIDGE_SOURCE_CONTENT);
  std::set<std::string> lShipped;
  // Walks the source folder on disk instead of a list, so a conversation added later is checked
  // without touching this test.
  for (const auto& lFile : std::filesystem::recursive_directory_iterator(lContent / "Story/Dialogue")) {
    if (!lFile.is_regular_file()) continue;
    // Turns a file into the path Load expects: relative to the content folder and without
    // extension, such as "Story/Dialogue/X" for X.json in that folder.
    std::string lPath = std::filesystem::relative(lFile.path(), lContent).replace_extension().string();
    lShipped.insert(lPath);
    std::shared_ptr<DialogueSequence> lSequence = DialogueSequence::Load(lPath);
    // Stops the test on a failed load, because the lines below dereference the sequence.
    ASSERT_TRUE(lSequence) << lPath;
    EXPECT_FALSE(lSequence->frames.empty()) << lPath;
    // The sequence names its own translation table, and the frames' text ids are looked up in that
    // table.
    const auto lTexts = Translated(lSequence->fileName);
    for (const DialogueFrame& lFrame : lSequence->frames) {
      EXPECT_TRUE(lFrame.ActiveSpeaker().character) << lPath << " " << lFrame.textId;
      EXPECT_EQ(lTexts.contains(lFrame.textId) ? lTexts.at(lFrame.textId).size() : 0u, kLanguages.size())
          << lPath << " " << lFrame.textId;
    }
  }
  // Second half: collect the conversations that the cutscene scripts name, to compare them with
  // those found on disk.
  std::set<std::string> lPlayed;
  for (const auto& lFile : std::filesystem::recursive_directory_iterator(lContent / "CutsceneSeq")) {
    if (!lFile.is_regular_file()) continue;
    // Here the extension stays on the path, since the script is read as a plain text resource.
    auto lJson = Json::Parse(Resources::LoadText(std::filesystem::relative(lFile.path(), lContent).string())->text);
    ASSERT_TRUE(lJson);
    for (const auto& lEvent : (*lJson)["scriptEvents"])
      if (lEvent["type"] == "TovDialogue") lPlayed.insert(lEvent["targetDialogue"]["name"].get<std::string>());
  }
  // Equal sets catch both mistakes: a conversation that no cutscene plays, and a cutscene that
  // names a conversation which does not exist. The names in the scripts must therefore be spelled
  // exactly like the paths built above.
  EXPECT_EQ(lPlayed, lShipped);
}

TEST_F(ShippedCast, TheStoryPanelsTextsAreInEveryLanguage) {
  const auto lTexts = Translated("StoryUI.xml");
  for (const char* lKey : {"STORY_TASKS", "TASKLIST_TITLE", "TASKLIST_CHAPTER", "TASKLIST_NO_TASKS", "DIALOGUE_NEXT",
                           "CLOSE", "STORY_TICKETS", "STORY_NOT_ENOUGH_TICKETS"})
    EXPECT_EQ(lTexts.contains(lKey) ? lTexts.at(lKey).size() : 0u, kLanguages.size()) << lKey;
}

// One malformed record and the exact message expected for it. The dialogue flag picks the reader:
// character by default, conversation when true.
struct BrokenRecord {
  std::string name;
  std::string json;
  std::string error;
  bool dialogue = false;
};
// Lets gtest print a failing case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& aOut, const BrokenRecord& aCase) { return aOut << aCase.name; }

// EngineFixture already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second base.
class BrokenCastRecords : public EngineFixture, public ::testing::WithParamInterface<BrokenRecord> {};

TEST_P(BrokenCastRecords, AreRefusedNamingTheField) {
  auto lJson = Json::Parse(GetParam().json);
  // The texts are all well-formed JSON, so a refusal comes from the record reader and not from the
  // parser.
  ASSERT_TRUE(lJson);
  std::string lError;
  if (GetParam().dialogue) {
    DialogueSequence lSequence;
    EXPECT_FALSE(DialogueSequence::FromJson(*lJson, lSequence, lError));
  } else {
    Character lCharacter;
    EXPECT_FALSE(Character::FromJson(*lJson, lCharacter, lError));
  }
  // Compares the whole message, so a change of wording in either reader must be repeated in the
  // cases below.
  EXPECT_EQ(lError, GetParam().error);
}

// Places in the messages count from 0. In UnknownExpressionOfASpeaker the first frame is valid and
// the second is not, so the error must say frames[1]; this also shows that a frame may hold just a
// textId. The case names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCastRecords,
    ::testing::Values(
        BrokenRecord{"CharacterWithoutRefName", R"({"displayNameType":"Default","prefab":"","expressionPortraitResourcePaths":{}})",
                     "refName: missing"},
        BrokenRecord{"UnknownDisplayNameType",
                     R"({"refName":"A","displayNameType":"Nickname","prefab":"","expressionPortraitResourcePaths":{}})",
                     "displayNameType: is not one of Default, Petname"},
        BrokenRecord{"UnknownExpression",
                     R"({"refName":"A","displayNameType":"Default","prefab":"","expressionPortraitResourcePaths":{"Smug":"x"}})",
                     "expressionPortraitResourcePaths.Smug: is not an expression (one of Default, Happy, Sad, Angry, "
                     "Confused, Surprised, Annoyed, Proud)"},
        BrokenRecord{"PortraitNotAText",
                     R"({"refName":"A","displayNameType":"Default","prefab":"","expressionPortraitResourcePaths":{"Happy":1}})",
                     "expressionPortraitResourcePaths.Happy: is not a text"},
        BrokenRecord{"EmptyRefName", R"({"refName":"","displayNameType":"Default","prefab":"","expressionPortraitResourcePaths":{}})",
                     "refName: is empty"},
        BrokenRecord{"CharacterNotAnObject", R"(["A"])", "is not an object"},
        BrokenRecord{"DialogueWithoutFrames", R"({"fileName":"X.xml"})", "frames: missing", true},
        BrokenRecord{"FrameWithoutTextId", R"({"fileName":"X.xml","frames":[{"isLeftSpeaking":true}]})",
                     "frames[0].textId: missing", true},
        BrokenRecord{"UnknownExpressionOfASpeaker",
                     R"({"fileName":"X.xml","frames":[{"textId":"A"},{"right":{"expression":"Smug"},"textId":"B"}]})",
                     "frames[1].right.expression: is not one of Default, Happy, Sad, Angry, Confused, Surprised, Annoyed, Proud",
                     true},
        BrokenRecord{"SpeakingSideNotAFlag", R"({"fileName":"X.xml","frames":[{"isLeftSpeaking":"yes","textId":"A"}]})",
                     "frames[0].isLeftSpeaking: is not true or false", true},
        BrokenRecord{"SpeakerNamingNoCharacter",
                     R"({"fileName":"X.xml","frames":[{"left":{"character":"Story/Characters/Nobody"},"textId":"A"}]})",
                     "frames[0].left.character: names no character: \"Story/Characters/Nobody\"", true}),
    [](const ::testing::TestParamInfo<BrokenRecord>& aInfo) { return aInfo.param.name; });

TEST_F(ShippedCast, ABrokenCastListLoadsNoneWithOneLineNamingThePlace) {
  struct Case {
    const char* json;
    const char* line;
  };
  // The first case puts a valid path before the bad entry: the error names index 1, and the valid
  // character is dropped as well, because a broken list yields no cast at all.
  for (const Case& c : {Case{R"({"characters":["Story/Characters/Sam",7]})", "Failed to load the cast Cast/Test: characters[1]: is not a text"},
                        Case{R"({"characters":"Story/Characters/Sam"})", "Failed to load the cast Cast/Test: characters: is not a list"},
                        Case{R"({})", "Failed to load the cast Cast/Test: characters: missing"}}) {
    // Without this, lines logged by the earlier cases would still be in the log and break the
    // comparison below.
    Log().Clear();
    EXPECT_TRUE(CharacterCast::FromJson(*Json::Parse(c.json), "Cast/Test").empty()) << c.json;
    // Comparing with a list of one also proves that nothing else was logged as an error.
    EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{c.line});
  }
}

}  // namespace
