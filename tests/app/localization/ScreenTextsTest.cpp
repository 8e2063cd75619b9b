// The screens' text tables: every entry in the six languages, and every text the screens show or
// fetch is in them.
#include <string>

#include "app/scenes/TipTextController.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Resources.h"
#include "tests/app/ScreenFixture.h"

namespace {

class ScreenTextsTest : public ScreenTest, public ::testing::WithParamInterface<SystemLanguage> {
 protected:
  // Joins the logged errors line by line, so that a failed check on the log prints the entries
  // behind it.
  std::string Errors() {
    std::string lOut;
    for (const std::string& lLine : Log().Texts(LogLevel::Error)) lOut += lLine + "\n";
    return lOut;
  }
};

TEST_P(ScreenTextsTest, EveryScreenFillsFromItsTableWithoutAMissingText) {
  // The language is set before its code is read, and the log is cleared after that, so the checks
  // at the end see only what the tables and screens of this language wrote.
  LocalizationManager::Instance()->SetCurrentLanguage(GetParam());
  const std::string lCode = LocalizationManager::Instance()->CurrentLanguageAbbreviation;
  ASSERT_NE(lCode, "");
  Log().Clear();
  for (const char* lFile : {"Screens.xml", "Tips.xml"}) {
    const TranslationContainer lTable(lFile, std::string_view(lCode));
    EXPECT_FALSE(lTable.IsEmpty()) << lFile;
  }
  const TranslationContainer lTips("Tips.xml", std::string_view(lCode));
  // Each tip's title is also its id in the table, so every index below kTipCount needs a text.
  for (int i = 0; i < kTipCount; ++i) {
    EXPECT_NE(lTips.Item(TipTextController::GetNodeTitle(i)), "") << i;
  }
  // The menus are opened one over another without closing. The "(Clone)" suffix shows that the
  // current menu is a copy made from the template of that key.
  for (const char* lKey : {"DailyLoginMenu", "RewardPopup", "RatingsPrompt", "SuperSettings", "Info", "Credits",
                           "PrivacySettings", "GetMoreLives"}) {
    Menus().ShowMenu(lKey);
    ASSERT_NE(Menus().Current(), nullptr) << lKey;
    EXPECT_EQ(Menus().Current()->GetGameObject().GetName(), std::string(lKey) + "(Clone)");
    Step();
  }
  GameObject& lHud = GameObject::Create("HUD");
  lHud.AddComponent<Canvas>();
  ScreenMenus::BuildCurrencyStrip(lHud.GetTransform());
  ScreenMenus::BuildGearMenu(lHud.GetTransform(), "Park");
  ScreenMenus::BuildTipLine(lHud.GetTransform());
  Step(2);
  // These fragments must match the log's wording letter for letter, its spelling included. A
  // fragment that no longer matched would let the check pass without testing anything.
  EXPECT_FALSE(Log().ContainsPart("does not exits")) << Errors();
  EXPECT_FALSE(Log().ContainsPart("no text for the id")) << Errors();
  EXPECT_FALSE(Log().ContainsPart("key not detected")) << Errors();
  EXPECT_FALSE(Log().ContainsPart("Failed to load")) << Errors();
}

// The numeric value serves as the test name, since test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::French, SystemLanguage::Italian,
                                           SystemLanguage::German, SystemLanguage::Spanish, SystemLanguage::Dutch),
                         [](const auto& aInfo) { return std::to_string(static_cast<int>(aInfo.param)); });

// The version number is appended directly to this text, so a reader that trimmed it would run the
// two together.
TEST_F(ScreenTest, TheVersionTranslationEndsInASpaceKeptBeforeTheVersion) {
  const TranslationContainer lTable("Screens.xml", std::string_view("en"));
  EXPECT_EQ(lTable.Item("GAMEVERSION"), "Version ");
}
}  // namespace
