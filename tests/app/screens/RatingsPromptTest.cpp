// The rating prompter's timing and the prompt's answers.
#include "app/scenes/LoadingController.h"
#include "app/screens/RatingsCanvas.h"
#include "app/screens/RatingsPrompter.h"
#include "engine/UIControls.h"
#include "tests/app/ScreenFixture.h"

namespace {

// Checks when the rating prompt opens and what its answers change. Prompter adds the component to
// a switched-off object, so the scene list is in place before it becomes active; the frames
// stepped afterwards let it decide. That depends on the time played, the loaded data, the
// don't-ask flag and the scene the player came from. Prompt is the short way to an open prompt for
// the answer tests, which then read the player data and the addresses collected in mOpened.
class RatingsPromptTest : public ScreenTest {
 protected:
  RatingsPrompter& Prompter(std::optional<std::vector<std::string>> aScenes) {
    GameObject& lObject = GameObject::Create("Prompter");
    lObject.SetActive(false);
    RatingsPrompter& lPrompter = lObject.AddComponent<RatingsPrompter>();
    lPrompter.validPreviousScenes = std::move(aScenes);
    lObject.SetActive(true);
    return lPrompter;
  }
  // The data must be marked as loaded before this is called, or the prompter goes on waiting and
  // no prompt opens within the one frame stepped here.
  RatingsCanvas& Prompt() {
    Data().secondsPlayed = 3600;
    Prompter(std::nullopt);
    Step();
    RatingsCanvas* lCanvas = Current<RatingsCanvas>();
    EXPECT_NE(lCanvas, nullptr);
    return *lCanvas;
  }
};

TEST_F(RatingsPromptTest, PromptsOnceTheTimeIsPlayedAndStartsTheCountAgain) {
  Data().SetIsDataLoaded(true);
  // One second under the hour gives no prompt; 3600 exactly, set below, is enough.
  Data().secondsPlayed = 3599;
  Prompter(std::nullopt);
  Step(3);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
  Data().secondsPlayed = 3600;
  Prompter(std::nullopt);
  Step(3);
  ASSERT_NE(Current<RatingsCanvas>(), nullptr);
  EXPECT_EQ(Data().secondsPlayed, 0u);
  EXPECT_EQ(TextAt("Question/QuestionText"), "Are you enjoying Joyridge?");
}

TEST_F(RatingsPromptTest, WaitsForTheLoadedDataAndHonoursDontAskAgain) {
  Data().SetIsDataLoaded(false);
  Data().secondsPlayed = 7200;
  Prompter(std::nullopt);
  Step(5);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
  // No new prompter is made here: the one created above is still waiting, and it asks within two
  // frames of the data being loaded.
  Data().SetIsDataLoaded(true);
  Step(2);
  EXPECT_NE(Current<RatingsCanvas>(), nullptr);
  Menus().CloseMenu();
  // The first prompt set the time back to 0, so it is raised again. That leaves the don't-ask flag
  // as the only thing that can hold the prompt back.
  Data().secondsPlayed = 7200;
  Data().SetDontPromptRatingAgain(true);
  Prompter(std::nullopt);
  Step(3);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
}

TEST_F(RatingsPromptTest, ArrivingFromAnotherSceneKeepsCounting) {
  Data().SetIsDataLoaded(true);
  Data().secondsPlayed = 4000;
  Prompter(std::vector<std::string>{"Match3"});  // no loading screen: no scene arrived from
  Step(3);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
  // A refusal because of the scene leaves the time untouched, so a later arrival from a listed
  // scene can still ask.
  EXPECT_EQ(Data().secondsPlayed, 4000u);
}

TEST_F(RatingsPromptTest, OnlyArrivalFromAListedSceneAsks) {
  Data().SetIsDataLoaded(true);
  GameObject& lLoadingObject = GameObject::Create("Loading");
  lLoadingObject.AddComponent<AudioSource>();
  LoadingController& lLoading = lLoadingObject.AddComponent<LoadingController>();
  lLoading.LastMajorScene = "Park";
  Data().secondsPlayed = 3600;
  Prompter(std::vector<std::string>{"Match3"});
  Step(3);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
  EXPECT_EQ(Data().secondsPlayed, 3600u);
  // Only the scene differs from the first try. The 3600 seconds kept from that refusal now open
  // the prompt and are then used up.
  lLoading.LastMajorScene = "Match3";
  Prompter(std::vector<std::string>{"Match3"});
  Step(3);
  EXPECT_NE(Current<RatingsCanvas>(), nullptr);
  EXPECT_EQ(Data().secondsPlayed, 0u);
}

TEST_F(RatingsPromptTest, YesLogsStopsPromptsAndOpensTheStore) {
  AddAnalytics();
  Data().SetIsDataLoaded(true);
  Prompt();
  ASSERT_TRUE(Press("Question/YesButton"));
  ASSERT_EQ(EventsNamed("prompted_rating").size(), 1u);
  EXPECT_EQ(EventsNamed("prompted_rating")[0].eventParams[0].paramString, "yes");
  EXPECT_TRUE(Data().dontPromptRatingAgain);
  EXPECT_TRUE(Data().IsDirty());
  ASSERT_EQ(mOpened.size(), 1u);
  EXPECT_EQ(mOpened[0], "market://details?id=com.brassfern.joyridge");
}

TEST_F(RatingsPromptTest, NoOffersTheFormAndAToggleOnCloseStopsPrompts) {
  Data().SetIsDataLoaded(true);
  RatingsCanvas& lCanvas = Prompt();
  ASSERT_TRUE(Press("Question/NoButton"));
  EXPECT_FALSE(lCanvas.AndroidPrompt->ActiveSelf());
  EXPECT_TRUE(lCanvas.EmailForm->ActiveSelf());
  EXPECT_FALSE(Data().dontPromptRatingAgain);
  // The ampersand must arrive as %26: left bare, it would end the body and start another field of
  // the mail address.
  lCanvas.EmailBody->SetText("More rides & less queue");
  ASSERT_TRUE(Press("Feedback/SendButton"));
  ASSERT_EQ(mOpened.size(), 1u);
  EXPECT_EQ(mOpened[0], "mailto:support@example.com?subject=Tov_Feedback&body=More%20rides%20%26%20less%20queue");
  EXPECT_TRUE(lCanvas.AndroidPrompt->ActiveSelf());
  // Sending the form alone doesn't stop the prompts. The flag is expected only once the panel is
  // closed with this toggle on.
  lCanvas.DontAskToggle->SetIsOn(true);
  lCanvas.CloseAndroidPrompt();
  EXPECT_TRUE(Data().dontPromptRatingAgain);
  EXPECT_EQ(Current<RatingsCanvas>(), nullptr);
}

TEST(RatingsCanvas, EscapesForAWebAddress) {
  // Escaping works byte by byte, so the two UTF-8 bytes of the accented letter become %C3%A9. The
  // plus turns into %2B, as a bare one can be read as a space.
  EXPECT_EQ(RatingsCanvas::MyEscapeURL("a b+c/d\xC3\xA9"), "a%20b%2Bc%2Fd%C3%A9");
  EXPECT_EQ(RatingsCanvas::MyEscapeURL("Tov_Feedback"), "Tov_Feedback");
}
}  // namespace
