// The current language from the config, the stored choice and the device; translation tables with
// missing languages and ids; menus that refill on a change; the language menu; one-off elements.
#include <cstdlib>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "app/localization/LanguageSelect.h"
#include "app/localization/LocalizationConfig.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/localization/OneOffTranslatableText.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/localization/TranslationContainer.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "services/Device.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {
using Language = SystemLanguage;

// A world on a content folder of its own, written by the test.
class LocalizationTest : public ::testing::Test {
 protected:
  // mkdtemp overwrites the six X's in place and creates the folder, which is why it gets the
  // string's own mutable buffer and why mContent is taken from it afterwards. The device is reset
  // here as well as in TearDown, so a language code set by one test cannot decide the start
  // language of the next.
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-loc-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mContent = lTemplate;
    Device::Reset();
  }
  // The world goes first, so the neighbours, the device and the content folder are cleared only
  // after it has been destroyed. Passing an error_code keeps a failed removal from throwing out of
  // the teardown.
  void TearDown() override {
    mWorld.reset();
    PlayerNeighbours::Reset();
    Device::Reset();
    std::error_code lEc;
    std::filesystem::remove_all(mContent, lEc);
  }
  // An ofstream does not create folders, so the parents are made first. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk when this returns.
  void Write(const std::string& aRelative, const std::string& aText) {
    std::filesystem::create_directories((mContent / aRelative).parent_path());
    std::ofstream(mContent / aRelative) << aText;
  }
  // The argument is pasted unchanged between the brackets, so callers pass JSON elements with
  // their own quotes. That also lets a test write an entry that is not a language.
  void Config(const std::string& aLanguages) {
    Write("Localization/LocalizationConfig.json", "{\"allowedLanguages\":[" + aLanguages + "]}");
  }
  // The tests write their files before this call and create their objects after it, because the
  // world reads its content from mContent.
  TestWorld& Start() {
    TestWorld::Options lOptions;
    lOptions.contentDir = mContent;
    mWorld = std::make_unique<TestWorld>(lOptions);
    return *mWorld;
  }
  // The player data with a stored choice, then the manager, recording its change events.
  LocalizationManager& Manager(Language aStored = Language::Unknown) {
    // The stored choice has to be in the player data before the manager wakes, since the manager
    // picks its first language from it.
    GameObject& lData = GameObject::Create("PlayerData");
    lData.AddComponent<PersistentGameData>().selectedLanguage = aStored;
    GameObject& lObject = GameObject::Create("Localization");
    // The object stays inactive until the listener is connected. The first language event comes
    // with activation, so a manager added to an active object would raise it before mChanges could
    // record it.
    lObject.SetActive(false);
    auto& lManager = lObject.AddComponent<LocalizationManager>();
    lManager.OnLanguageChange.AddSceneListener(
        [this](Language aLanguage, const std::string& aCode) { mChanges.emplace_back(aLanguage, aCode); });
    lObject.SetActive(true);
    return lManager;
  }

  std::filesystem::path mContent;
  std::unique_ptr<TestWorld> mWorld;
  // Events in the order they were raised, starting with the one at activation. A test that cares
  // only about later changes clears this first.
  std::vector<std::pair<Language, std::string>> mChanges;
};

// Two configured names give three offered languages: the configured order is kept and English is
// appended because the config does not name it.
TEST_F(LocalizationTest, EnglishIsAddedLastToTheOfferedLanguages) {
  Config("\"French\", \"German\"");
  Start();
  EXPECT_THAT(Manager(Language::French).AllowedLanguages(),
              ElementsAre(Language::French, Language::German, Language::English));
}

// No config file is written, so the German device finds its language missing from the offered list
// and the manager settles on English.
TEST_F(LocalizationTest, WithoutAConfigOnlyEnglishIsOffered) {
  Start();
  Device::SetSystemLanguageCode("de");
  LocalizationManager& lManager = Manager();
  EXPECT_THAT(lManager.AllowedLanguages(), ElementsAre(Language::English));
  EXPECT_EQ(lManager.CurrentLanguage(), Language::English);
}

// One bad entry discards the whole list. French at index 0 is valid, yet it is not offered either;
// the logged index counts from 0, so the second entry is reported as 1.
TEST_F(LocalizationTest, ABrokenConfigNamesTheFieldAndFallsBackToEnglish) {
  Config("\"French\", \"Klingon\"");
  Start();
  EXPECT_THAT(Manager().AllowedLanguages(), ElementsAre(Language::English));
  EXPECT_TRUE(mWorld->Log().Contains(
      "Localization/LocalizationConfig: allowedLanguages[1]: is not a system language"));
}

TEST(LocalizationConfig, ABrokenConfigNamesTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each message is compared whole: the name handed to Parse, then the field, then the index where
  // there is one. The long number is the largest unsigned 64-bit value; it has to be refused by
  // the range check, since narrowing it to a 32-bit int first would turn it into -1.
  for (const Case& c : {
           Case{R"([])", "Localization/Test: is not an object"},
           Case{R"({})", "Localization/Test: allowedLanguages: missing"},
           Case{R"({"allowedLanguages":"French"})", "Localization/Test: allowedLanguages: is not a list"},
           Case{R"({"allowedLanguages":["French",true]})", "Localization/Test: allowedLanguages[1]: is not a system language"},
           Case{R"({"allowedLanguages":[18446744073709551615]})",
                "Localization/Test: allowedLanguages[0]: is not a system language (from 0 to 42)"},
       }) {
    std::string lError;
    EXPECT_FALSE(LocalizationConfig::Parse(c.text, "Localization/Test", lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
  std::string lError;
  // Names and numbers may be mixed in one list. 10 lies within 0 to 42, so it is taken as the
  // enum's numeric value, and the order of the list is kept.
  const auto lConfig = LocalizationConfig::Parse(R"({"allowedLanguages":["French",10]})", "Localization/Test", lError);
  ASSERT_TRUE(lConfig) << lError;
  EXPECT_EQ(lConfig->allowedLanguages, (std::vector<SystemLanguage>{SystemLanguage::French, static_cast<SystemLanguage>(10)}));
}

// One start situation and its expected outcome. Unknown in the stored field means the player has
// made no choice; device is the code the device reports, and the last two fields are the language
// and the code the manager should end up with.
struct StartCase {
  const char* name;
  Language stored;
  const char* device;
  Language current;
  const char* code;
};
JR_CASE_PRINTS_NAME(StartCase)
class StartLanguage : public LocalizationTest, public ::testing::WithParamInterface<StartCase> {};

// The device code is set before the manager is created, because the choice is made on activation.
// Matching a single pair also proves that exactly one event is raised, including when the outcome
// is the English fallback.
TEST_P(StartLanguage, PicksTheStoredChoiceOrTheDeviceOrEnglishWithOneEvent) {
  Config("\"English\", \"French\", \"German\"");
  Start();
  Device::SetSystemLanguageCode(GetParam().device);
  LocalizationManager& lManager = Manager(GetParam().stored);
  EXPECT_EQ(lManager.CurrentLanguage(), GetParam().current);
  EXPECT_EQ(lManager.CurrentLanguageAbbreviation, GetParam().code);
  EXPECT_THAT(mChanges, ElementsAre(Pair(GetParam().current, GetParam().code)));
}

// The last case separates the two fallbacks: Spanish is stored but not offered, and the result is
// English although the device is German and German is offered. The device counts only when nothing
// is stored.
INSTANTIATE_TEST_SUITE_P(
    Localization, StartLanguage,
    ::testing::Values(StartCase{"JapaneseDevice", Language::Unknown, "ja", Language::English, "en"},
                      StartCase{"GermanDevice", Language::Unknown, "de", Language::German, "de"},
                      StartCase{"StoredFrench", Language::French, "de", Language::French, "fr"},
                      StartCase{"StoredNotOffered", Language::Spanish, "de", Language::English, "en"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

// Traced: activation raises French, setting French again raises nothing, Japanese is not offered
// and becomes English with a second event, and Korean also becomes English, which is already
// current, so no third event follows.
TEST_F(LocalizationTest, SettingTheSameLanguageAgainRaisesNothing) {
  Config("\"English\", \"French\"");
  Start();
  LocalizationManager& lManager = Manager(Language::French);
  lManager.SetCurrentLanguage(Language::French);
  lManager.SetCurrentLanguage(Language::Japanese);
  lManager.SetCurrentLanguage(Language::Korean);
  EXPECT_THAT(mChanges, ElementsAre(Pair(Language::French, "fr"), Pair(Language::English, "en")));
}

// The player data reaches the manager through this hook, which is set once a manager is active.
// Calling it directly stands for a loaded save; the assertion stops the test before an empty hook
// could be called.
TEST_F(LocalizationTest, LoadingASaveAppliesItsStoredLanguage) {
  Config("\"English\", \"French\"");
  Start();
  Manager();
  ASSERT_TRUE(PlayerNeighbours::Current().setCurrentLanguage);
  PlayerNeighbours::Current().setCurrentLanguage(Language::French);
  EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), Language::French);
}

// Six entries, four of them usable: one has an empty id and one has no id at all. B has markup
// inside its German text, and ORDER sits outside the group with its French child ahead of the
// others, so neither the depth of an entry nor the order of its children may matter.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<root><group>
  <string><Id>A</Id><de>X</de><en>Y</en></string>
  <string><Id>LATE</Id><de>Spät</de><en>Late</en></string>
  <string><Id></Id><en>nameless</en></string>
  <string><Id>B</Id><de>eins <b>zwei</b></de><en>one</en></string>
  <string><de>ohne</de><en>without</en></string>
</group>
<string><Id>ORDER</Id><fr>Premier</fr><de>Erst</de><en>After</en></string>
</root>)";

// Both lists are complete, not samples: the table must hold exactly these texts, and the error log
// must hold exactly these lines in this order.
struct TableCase {
  const char* code;
  std::map<std::string, std::string> texts;
  std::vector<std::string> errors;
};
JR_CASE_PRINTS(TableCase, code)
class TranslationTable : public LocalizationTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TranslationTable, ReadsTheLanguageOrFallsBackToEnglishAndSkipsEntriesWithoutAnId) {
  Write("Localization/Text/Menu.xml", kTable);
  Start();
  TranslationContainer lTable("Menu.xml", std::string_view(GetParam().code));
  // The assertion ends the test at a missing id, so Item is asked only for ids the table holds.
  // The count compared after the loop then rules out extra entries, such as the one whose text is
  // "nameless".
  for (const auto& [lId, lText] : GetParam().texts) {
    ASSERT_TRUE(lTable.Contains(lId)) << lId;
    EXPECT_EQ(lTable.Item(lId), lText) << lId;
  }
  EXPECT_EQ(lTable.Count(), GetParam().texts.size());
  EXPECT_EQ(mWorld->Log().Texts(LogLevel::Error), GetParam().errors);
}

// French shows both kinds of line in document order: A, LATE and B have no French child and each
// log a fallback, the two entries without an id log one line each, and ORDER logs nothing. The
// double space after "id:" is where the empty id was inserted.
INSTANTIATE_TEST_SUITE_P(
    Localization, TranslationTable,
    ::testing::Values(
        TableCase{"de",
                  {{"A", "X"}, {"LATE", "Spät"}, {"B", "eins zwei"}, {"ORDER", "Erst"}},
                  {"Translation id:  does not exits.", "Translation id:  does not exits."}},
        TableCase{"fr",
                  {{"A", "Y"}, {"LATE", "Late"}, {"B", "one"}, {"ORDER", "Premier"}},
                  {"Translation for id: A does not exits. Defaulting to English.",
                   "Translation for id: LATE does not exits. Defaulting to English.",
                   "Translation id:  does not exits.",
                   "Translation for id: B does not exits. Defaulting to English.",
                   "Translation id:  does not exits."}},
        // For "en" the "en" child is the language's own text: no fallback line.
        TableCase{"en",
                  {{"A", "Y"}, {"LATE", "Late"}, {"B", "one"}, {"ORDER", "After"}},
                  {"Translation id:  does not exits.", "Translation id:  does not exits."}}),
    [](const auto& aInfo) { return std::string(aInfo.param.code); });

// A file that is not there and a file that does not parse give different messages. The broken text
// holds a complete Id before it breaks off, and still nothing of it is kept. The two tables also
// cover both ways to name the language, by code and by enum value.
TEST_F(LocalizationTest, AMissingOrBrokenTableIsEmptyAndSaysWhich) {
  Write("Localization/Text/Broken.xml", "<root><string><Id>A</Id>");
  Start();
  TranslationContainer lMissing("Nowhere.xml", std::string_view("en"));
  EXPECT_TRUE(lMissing.IsEmpty());
  EXPECT_TRUE(mWorld->Log().Contains("Failed to load: Nowhere.xml"));
  TranslationContainer lBroken("Broken.xml", Language::English);
  EXPECT_TRUE(lBroken.IsEmpty());
  EXPECT_TRUE(mWorld->Log().ContainsPart("Localization/Text/Broken.xml: not an XML translation table"));
}

TEST_F(LocalizationTest, ATableNestedDeeperThanAnyStackReadsWithoutCrashing) {
  // A reader that called itself once per element would need 200000 nested calls here and exhaust
  // the stack. DEEP sits at the bottom, and AFTER follows the closing tags to show that the reader
  // finds its way back to the top level.
  constexpr int kDepth = 200000;
  std::string lText = "<root>";
  for (int i = 0; i < kDepth; ++i) lText += "<g>";
  lText += "<string><Id>DEEP</Id><en>found <b><i>it</i></b></en></string>";
  for (int i = 0; i < kDepth; ++i) lText += "</g>";
  lText += "<string><Id>AFTER</Id><en>after</en></string></root>";
  Write("Localization/Text/Deep.xml", lText);
  Start();
  TranslationContainer lTable("Deep.xml", std::string_view("en"));
  EXPECT_EQ(lTable.Item("DEEP"), "found it");
  EXPECT_EQ(lTable.Item("AFTER"), "after");
  EXPECT_EQ(lTable.Count(), 2u);
}

// A menu with a title, a flag image and an extra text, filled from "Menu.xml".
class TranslatedMenu : public LocalizationTest {
 protected:
  // The base SetUp comes first because it creates the folder the files go into, and Start comes
  // last because the files must exist by then. FLAG has an empty French child on purpose: a child
  // that is present but empty counts as a translation, unlike a missing one, so it does not fall
  // back to English.
  void SetUp() override {
    LocalizationTest::SetUp();
    Config("\"English\", \"French\"");
    Write("Localization/Text/Menu.xml", R"(<root>
      <string><Id>TITLE</Id><en>Hello</en><fr>Bonjour</fr></string>
      <string><Id>FLAG</Id><en>Flags/English</en><fr></fr></string>
      <string><Id>EXTRA</Id><en>More</en><fr>Plus</fr></string></root>)");
    Start();
  }
  // The menu is built inactive and switched on at the end, because the translator fills its texts
  // when it wakes and needs the file name and the lists by then. The authored values differ from
  // every table text, so a test can tell whether the fill took place.
  MenuTranslator& Menu() {
    GameObject& lMenu = GameObject::Create("Menu");
    lMenu.SetActive(false);
    auto& lTitle = GameObject::Create("Title", &lMenu.GetTransform()).AddComponent<Text>("authored");
    auto& lTranslatable = lTitle.GetGameObject().AddComponent<TranslatableText>();
    lTranslatable.textBox = &lTitle;
    lTranslatable.textId = "TITLE";
    auto& lFlag = GameObject::Create("Flag", &lMenu.GetTransform()).AddComponent<Image>("Flags/Authored");
    auto& lImage = lFlag.GetGameObject().AddComponent<TranslatableImage>();
    lImage.imageUI = &lFlag;
    lImage.textId = "FLAG";
    auto& lTranslator = lMenu.AddComponent<MenuTranslator>();
    lTranslator.fileName = "Menu.xml";
    lTranslator.allTranslatableText = {&lTranslatable};
    lTranslator.allTranslatableImages = {&lImage};
    // The extra texts are optional. EXTRA is registered with an empty value, so the text a test
    // reads for it must have come from the table.
    lTranslator.allExtraText.emplace();
    lTranslator.allExtraText->Add("EXTRA", "");
    mTitle = &lTitle;
    mFlag = &lFlag;
    lMenu.SetActive(true);
    return lTranslator;
  }
  // Borrowed pointers to components the world owns; they are valid only while the menu and the
  // world exist.
  Text* mTitle = nullptr;
  Image* mFlag = nullptr;
};

// The manager has to exist before the menu, since the menu takes its first language on waking.
TEST_F(TranslatedMenu, FillsAtCreationAndRefillsOnEveryChange) {
  LocalizationManager& lManager = Manager(Language::English);
  MenuTranslator& lMenu = Menu();
  EXPECT_EQ(mTitle->GetText(), "Hello");
  EXPECT_EQ(mFlag->GetSprite(), "Flags/English");
  EXPECT_EQ(lMenu.GetAltText("EXTRA"), "More");
  lManager.SetCurrentLanguage(Language::French);
  EXPECT_EQ(mTitle->GetText(), "Bonjour");
  EXPECT_EQ(mFlag->GetSprite(), "") << "an empty path clears the image";
  EXPECT_EQ(lMenu.GetAltText("EXTRA"), "Plus");
  // Naming a code reads that language's table whatever the current language is: French is current
  // here and the English title comes back. Without a code, an unknown id gives an empty text and a
  // log line.
  EXPECT_EQ(lMenu.GetAltText("TITLE", "en"), "Hello");
  EXPECT_EQ(lMenu.GetAltText("NOPE"), "");
  EXPECT_TRUE(mWorld->Log().Contains("NOPE key not detected for translation XML Menu.xml"));
}

TEST_F(TranslatedMenu, WithoutAManagerTheMenuKeepsItsAuthoredTexts) {
  MenuTranslator& lMenu = Menu();
  EXPECT_TRUE(mWorld->Log().Contains("LocalizationManager is null before setting initial language."));
  EXPECT_EQ(mTitle->GetText(), "authored");
  // With the optional extra texts absent, the lookup returns an empty text and logs nothing. The
  // log is cleared first because the missing manager has already written to it.
  lMenu.allExtraText.reset();
  mWorld->Log().Clear();
  EXPECT_EQ(lMenu.GetAltText("EXTRA"), "");
  EXPECT_TRUE(mWorld->Log().Lines().empty());
}

// The menu is destroyed at once and not at the end of a frame, so the language change that follows
// finds it gone. A listener left connected would then run on a destroyed component.
TEST_F(TranslatedMenu, ADestroyedMenuNoLongerFollowsChanges) {
  LocalizationManager& lManager = Manager(Language::English);
  Handle<GameObject> lMenu(&Menu().GetGameObject());
  GameObject::DestroyImmediate(lMenu.Get());
  lManager.SetCurrentLanguage(Language::French);
  EXPECT_FALSE(lMenu);
}

TEST_F(TranslatedMenu, TheLanguageMenuChangesStoresAndMarksTheSave) {
  LocalizationManager& lManager = Manager(Language::English);
  GameObject& lObject = GameObject::Create("LanguageSelect");
  lObject.SetActive(false);
  auto& lSelect = lObject.AddComponent<LanguageSelect>();
  auto& lEnglish = GameObject::Create("English", &lObject.GetTransform()).AddComponent<Toggle>();
  auto& lFrench = GameObject::Create("French", &lObject.GetTransform()).AddComponent<Toggle>();
  // The toggles start out wrong on purpose, with French on while English is current and without
  // raising a change. Activation has to correct both.
  lFrench.SetIsOnWithoutNotify(true);
  lSelect.englishToggle = &lEnglish;
  lSelect.frenchToggle = &lFrench;
  lObject.SetActive(true);
  EXPECT_TRUE(lEnglish.IsOn());
  EXPECT_FALSE(lFrench.IsOn());

  PersistentGameData& lData = *PersistentGameData::Instance();
  // Drops the English event from the manager's start, so the list checked below holds only what
  // the menu caused.
  mChanges.clear();
  lSelect.ChangeLanguage("fr");
  EXPECT_EQ(lData.selectedLanguage, Language::French);
  EXPECT_TRUE(lData.IsDirty());
  // One frame is enough for the save to be written and the mark to be cleared. Choosing French
  // again then marks the data once more, although the language is unchanged and no second event is
  // raised.
  mWorld->Step(1);
  EXPECT_FALSE(lData.IsDirty());
  lSelect.ChangeLanguage("fr");
  EXPECT_TRUE(lData.IsDirty()) << "stored and saved again";
  EXPECT_THAT(mChanges, ElementsAre(Pair(Language::French, "fr")));
  // Neither code belongs to an offered language. Handed on to SetCurrentLanguage they would have
  // ended in English, so French staying current shows that the menu drops them.
  lSelect.ChangeLanguage("ja");
  lSelect.ChangeLanguage("de");
  EXPECT_EQ(lManager.CurrentLanguage(), Language::French);
}

// There is no config and no manager here: a one-off text looks up the device language in its own
// translations. Both the label and the translation are set before activation, because the text is
// replaced at that moment.
TEST_F(LocalizationTest, OneOffTextsFollowTheDeviceLanguageOnce) {
  Start();
  Device::SetSystemLanguageCode("it");
  GameObject& lObject = GameObject::Create("Note");
  lObject.SetActive(false);
  auto& lText = lObject.AddComponent<Text>("authored");
  auto& lOneOff = lObject.AddComponent<OneOffTranslatableText>();
  lOneOff.textBox = &lText;
  lOneOff.translations.Add(Language::Italian, "ciao");
  lObject.SetActive(true);
  EXPECT_EQ(lText.GetText(), "ciao");
}

// Every shipped table holds every id in all six languages of the shipped config.
TEST(ShippedLocalization, EveryTableHasEveryIdInEveryOfferedLanguage) {
  // A world with default options reads the shipped content and not a temporary folder.
  TestWorld lWorld;
  std::string lError;
  auto lConfig = LocalizationConfig::Load(LocalizationConfig::kResourcePath, lError);
  ASSERT_TRUE(lConfig) << lError;
  ASSERT_EQ(lConfig->allowedLanguages.size(), 6u);
  const auto lFiles = Resources::LoadAllText("Localization/Text");
  // Without this check an empty folder would let the loops below pass without testing a table.
  ASSERT_FALSE(lFiles.empty());
  for (const TextAsset& lFile : lFiles) {
    TranslationContainer lEnglish(lFile.name + ".xml", Language::English);
    EXPECT_FALSE(lEnglish.IsEmpty()) << lFile.path;
    for (Language lLanguage : lConfig->allowedLanguages) {
      // Cleared for each table and language, so an error found below belongs to this pair alone.
      lWorld.Log().Clear();
      TranslationContainer lTable(lFile.name + ".xml", lLanguage);
      // The count alone would miss an absent translation, because the English fallback still fills
      // the entry. The fallback does log an error, which the next check catches. The streamed
      // front() is evaluated only when that check fails, so it is never called on an empty list.
      EXPECT_EQ(lTable.Count(), lEnglish.Count()) << lFile.path;
      EXPECT_TRUE(lWorld.Log().Texts(LogLevel::Error).empty())
          << lFile.path << " in " << EnumName(lLanguage) << ": " << lWorld.Log().Texts(LogLevel::Error).front();
    }
  }
}
}  // namespace
