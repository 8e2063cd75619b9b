// The dialogue player: cutting texts into pieces, name tokens, the typewriter and its taps, the
// callbacks of a conversation that ends, is skipped or cannot show, and the fallbacks for missing texts.
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "engine/Input.h"

namespace story_test {
namespace {

// Words of four letters with single spaces between and none at the end, so n words take 5n - 1
// characters. 25 words are 124 characters and a 26th would reach 129, which is why 60 words are
// expected as 25, 25 and 10.
std::string Words(int aCount) {
  std::string lText;
  for (int i = 0; i < aCount; ++i) lText += (i ? " word" : "word");
  return lText;
}

struct SplitCase {
  std::string name;
  std::string text;
  std::vector<std::string> pieces;
  std::string logged{};  // a fragment of a logged line, when one is expected
};

std::ostream& operator<<(std::ostream& aOut, const SplitCase& aCase) { return aOut << aCase.name; }

// Punctuation and spaces are cut differently. In the "Well," case the comma ends the first piece
// and the space after it opens the second. The second piece is cut at a space, and that space
// belongs to neither side.
class DialogueSplit : public DialogueTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DialogueSplit, CutsTheTextIntoPieces) {
  DialogueController& lController = MakeController();
  // SplitDialogue fills slots that already exist and returns how many it used. Cutting the vector
  // down to that count removes the unused slots, so the comparison covers the number of pieces as
  // well as their text.
  std::vector<std::string> lPieces(DialogueController::kPieceSlots);
  const size_t lCount = lController.SplitDialogue(GetParam().text, lPieces);
  lPieces.resize(lCount);
  EXPECT_EQ(lPieces, GetParam().pieces);
  if (!GetParam().logged.empty()) {
    EXPECT_TRUE(Log().ContainsPart(GetParam().logged)) << GetParam().logged;
  }
}

// Builds the tag case: eight opening tags of 15 characters and eight closing ones of 8 make 184
// characters of markup around 16 visible ones. The text stays whole despite its comma, so its
// length is judged without the tags.
std::string Repeat(const std::string& aText, int aTimes) {
  std::string lOut;
  for (int i = 0; i < aTimes; ++i) lOut += aText;
  return lOut;
}

// Numbered from 1 and each ending in a full stop, so a lost or swapped piece shows up in the
// comparison.
std::vector<std::string> Lines(int aCount) {
  std::vector<std::string> lLines;
  for (int i = 1; i <= aCount; ++i) lLines.push_back("Line " + std::to_string(i) + ".");
  return lLines;
}

std::string Joined(const std::vector<std::string>& aLines) {
  std::string lOut;
  // The line feed is put in only when something has been written already. An empty first line
  // would therefore lose its line feed; the lines passed here have text.
  for (const std::string& lLine : aLines) lOut += (lOut.empty() ? "" : "\n") + lLine;
  return lOut;
}

// Every line break character cuts, so a carriage return followed by a line feed leaves an empty
// piece between the two texts. In the closing tag case 127 letters and a full stop come before
// five spaces and the tag; that remainder has nothing to show and stays with the piece. The stray
// bracket yields one empty piece and a logged line, so the result still has a count of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogueSplit,
    ::testing::Values(
        SplitCase{"AShortTextIsOnePieceWithItsTrailingSpaces", "Hello there.  ", {"Hello there.  "}},
        SplitCase{"ALineFeedBreaksTheText", "One.\nTwo.", {"One.", "Two."}},
        SplitCase{"ACarriageReturnLineFeedLeavesAnEmptyPieceBetween", "One.\r\nTwo.", {"One.", "", "Two."}},
        SplitCase{"LongWordsAreCutAtTheLastSpaceInTheWindow", Words(60), {Words(25), Words(25), Words(10)}},
        SplitCase{"TheLastPunctuationWinsOverALaterSpace",
                  "Well, " + std::string(60, 'x') + " " + std::string(100, 'y'),
                  {"Well,", " " + std::string(60, 'x'), std::string(100, 'y')}},
        SplitCase{"LongTagsAroundFewCharactersStayOnePiece",
                  Repeat("<color=#ff0000>", 8) + "Hi, there friend" + Repeat("</color>", 8),
                  {Repeat("<color=#ff0000>", 8) + "Hi, there friend" + Repeat("</color>", 8)}},
        SplitCase{"ClosingTagsAfterTheCutStayWithThePiece", "<b>" + std::string(127, 'a') + ".     </b>",
                  {"<b>" + std::string(127, 'a') + ".     </b>"}},
        SplitCase{"AStrayClosingBracketDropsTheRestWithOneError", "Hi > there " + std::string(130, 'x'), {""},
                  "Failed to split rich text, invalid format Hi > there"},
        SplitCase{"MoreThanTwentyPiecesAreAllKept", Joined(Lines(25)), Lines(25)}),
    [](const ::testing::TestParamInfo<SplitCase>& aInfo) { return aInfo.param.name; });

TEST_F(DialogueTest, WithNoPlaceToCutTheRestIsOnePieceWithAWarning) {
  DialogueController& lController = MakeController();
  std::string lText = "Hello there";
  // NextSplit takes the piece off the front of the text it is given. With no place to cut it hands
  // back everything and leaves the text empty, so splitting piece by piece comes to an end.
  EXPECT_EQ(lController.NextSplit(0, lText), "Hello there");
  EXPECT_TRUE(lText.empty());
  EXPECT_TRUE(Log().Contains("Failed to split rich text Hello there"));
}

// --- Tokens and names ---

TEST_F(DialogueTest, TokensBecomeStyledNames) {
  DialogueController& lController = MakeController();
  MakeCast();
  Data().SetPlayerName("Ann");
  // The style is named after the character's refName while the text between the tags is the name
  // to display, so [Maggie] gives the style Maggie around Goldie Bolt. The .short ending chooses
  // the name and does not appear in the style.
  EXPECT_EQ(lController.ReplaceTokens("Hi [playername], I'm [Sam.short]."),
            "Hi <style=\"playername\">Ann</style>, I'm <style=\"Sam\">Sam</style>.");
  EXPECT_EQ(lController.ReplaceTokens("[Maggie] and [Edward]"),
            "<style=\"Maggie\">Goldie Bolt</style> and <style=\"Edward\">Mr. Pemberton</style>");
}

TEST_F(DialogueTest, NamesFollowTheLanguage) {
  DialogueController& lController = MakeController();
  std::shared_ptr<Character> lEdward = Character::Load("Story/Characters/Edward");
  EXPECT_EQ(lController.GetCharacterName(lEdward), "Mr. Pemberton");
  // The same Character object gives another name after the switch, so the name must be looked up
  // at each call and not kept from the first one.
  LocalizationManager::Instance()->SetCurrentLanguage(SystemLanguage::German);
  EXPECT_EQ(lController.GetCharacterName(lEdward), "Herr Pemberton");
}

TEST_F(DialogueTest, ThePetIsCalledByThePlayersNameForItWhenThereIsOne) {
  DialogueController& lController = MakeController();
  std::shared_ptr<Character> lPip = Character::Load("Story/Characters/Squirrel");
  ASSERT_TRUE(lPip);
  EXPECT_EQ(lController.GetCharacterName(lPip), "Pip");
  // The name from the save replaces the one from the texts, again without loading the character
  // anew.
  Data().SetPetName("Nutmeg");
  EXPECT_EQ(lController.GetCharacterName(lPip), "Nutmeg");
}

TEST_F(DialogueTest, AMissingNameShowsItsKeyAndTheConversationStillEnds) {
  DialogueController& lController = MakeController();
  auto lStranger = std::make_shared<Character>();
  lStranger->refName = "Stranger";
  MakeCast({lStranger});
  int lEnded = 0;
  // The unknown name is needed twice, in the name box and in the token, and both fall back to the
  // refName. The single warning counted below shows that the second lookup keeps quiet.
  lController.StartDialogue(Sequence({"I am [Stranger]."}, lStranger), [&](const auto&) { ++lEnded; });
  ASSERT_TRUE(StepUntil(300, [&] { return Revealed(lController); }));
  EXPECT_EQ(lController.leftPortrait.Get()->nameText.Get()->GetText(), "Stranger");
  EXPECT_EQ(Label(lController).GetText(), "I am <style=\"Stranger\">Stranger</style>.");
  Tap();
  EXPECT_EQ(lEnded, 1);
  int lWarnings = 0;
  // The comparison adds 1 for a line that starts with the text and 0 for any other, including
  // lines that do not contain it.
  for (const std::string& lLine : Log().Texts(LogLevel::Warning)) lWarnings += lLine.find("Stranger is not in") == 0;
  EXPECT_EQ(lWarnings, 1) << "logged once";
}

TEST_F(DialogueTest, AMissingTextIdShowsTheIdAndTheConversationStillEnds) {
  DialogueController& lController = MakeController();
  auto lSequence = Sequence({"", ""});
  // Two frames with the same id, initialized twice, make four failed lookups, and still one
  // warning is expected.
  lSequence->frames[0].textId = "NO_SUCH_LINE";
  lSequence->frames[1].textId = "NO_SUCH_LINE";
  lSequence->Initialize();
  EXPECT_EQ(lSequence->frames[0].text, "NO_SUCH_LINE");
  lSequence->Initialize();
  int lWarnings = 0;
  for (const std::string& lLine : Log().Texts(LogLevel::Warning)) lWarnings += lLine.find("Dialogue text NO_SUCH_LINE") == 0;
  EXPECT_EQ(lWarnings, 1) << "logged once";
  int lEnded = 0;
  lController.StartDialogue(lSequence, [&](const auto&) { ++lEnded; });
  // Each frame needs a tap of its own. The callback comes once for the whole sequence, after the
  // second.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(StepUntil(300, [&] { return Revealed(lController); }));
    Tap();
  }
  EXPECT_EQ(lEnded, 1);
}

// --- The typewriter and taps ---

TEST_F(DialogueTest, TheTypewriterTakesOneFramePerStoredCharacterTagsIncluded) {
  DialogueController& lController = MakeController();
  lController.StartDialogue(Sequence({"<b>abc</b>"}), nullptr);
  // The tagged text has 10 stored characters: 3 for the opening tag, 3 letters and 4 for the
  // closing tag. The limit climbs from 1 to 10 by one a frame, and one more frame turns on the
  // next indicator. On screen there are just the three letters.
  ASSERT_TRUE(StepUntil(60, [&] { return Label(lController).MaxVisibleCharacters() == 1; }));
  for (int lLimit = 2; lLimit <= 10; ++lLimit) {
    Step();
    EXPECT_EQ(Label(lController).MaxVisibleCharacters(), lLimit);
    EXPECT_FALSE(Revealed(lController));
  }
  Step();
  EXPECT_TRUE(Revealed(lController));
  EXPECT_EQ(Shown(lController), "abc");
}

TEST_F(DialogueTest, ATapRevealsThePieceWithoutDismissingItAndTheNextTapDismisses) {
  DialogueController& lController = MakeController();
  int lEnded = 0;
  lController.StartDialogue(Sequence({"Hello there, my good friend"}), [&](const auto&) { ++lEnded; });
  Step(2);
  Tap();  // within the first tenth of a second: not seen
  EXPECT_FALSE(Revealed(lController));
  // Three characters of 27 means that the early taps are being seen and most of the text is still
  // to come, so the tap below falls in the middle of the typing.
  ASSERT_TRUE(StepUntil(60, [&] { return Label(lController).MaxVisibleCharacters() >= 3; }));
  Tap();
  EXPECT_TRUE(Revealed(lController));
  EXPECT_EQ(Shown(lController), "Hello there, my good friend");
  // Tap takes two frames. If the press that reveals the text were read again in the second one,
  // the conversation would already have ended here.
  EXPECT_EQ(lEnded, 0);
  Tap();
  EXPECT_EQ(lEnded, 1);
  EXPECT_FALSE(lController.IsDialogueInProgress());
}

TEST_F(DialogueTest, ThePanelsButtonIsATapToo) {
  DialogueController& lController = MakeController();
  int lEnded = 0;
  lController.StartDialogue(Sequence({"Hello there, my good friend"}), [&](const auto&) { ++lEnded; });
  ASSERT_TRUE(StepUntil(60, [&] { return Label(lController).MaxVisibleCharacters() >= 3; }));
  // Advance is answered in the frames that follow and not inside the call, hence the Step after
  // each use.
  lController.Advance();
  Step(2);
  EXPECT_TRUE(Revealed(lController));
  lController.Advance();
  Step();
  EXPECT_EQ(lEnded, 1);
}

TEST_F(DialogueTest, PanelPiecesSkipEmptyOnesAndTheSpeakerSideIsShown) {
  DialogueController& lController = MakeController();
  MakeCast();
  // This text splits into "One.", an empty piece and "Two.". One tap has to lead from the first to
  // the last, without a blank panel that needs a tap of its own.
  auto lSequence = Sequence({"One.\r\nTwo."}, Character::Load("Story/Characters/Sam"));
  lController.StartDialogue(lSequence, nullptr);
  ASSERT_TRUE(StepUntil(120, [&] { return Revealed(lController); }));
  EXPECT_EQ(Shown(lController), "One.");
  // Sequence puts the speaker on the left of its frames, so the left tab and the left portrait are
  // the ones in use.
  EXPECT_TRUE(lController.leftCalloutTab.Get()->ActiveSelf());
  EXPECT_FALSE(lController.rightCalloutTab.Get()->ActiveSelf());
  EXPECT_EQ(lController.leftPortrait.Get()->nameText.Get()->GetText(), "Sam");
  EXPECT_EQ(lController.ActiveSpeaker()->refName, "Sam");
  Tap();
  ASSERT_TRUE(StepUntil(120, [&] { return Revealed(lController); }));
  EXPECT_EQ(Shown(lController), "Two.") << "the empty piece between is skipped";
}

TEST_F(DialogueTest, StartingWhileOneRunsEndsTheOldOneWithItsCallbackFirst) {
  DialogueController& lController = MakeController();
  auto lFirst = Sequence({"First."});
  auto lSecond = Sequence({"Second."});
  std::vector<std::shared_ptr<DialogueSequence>> lEnded;
  lController.StartDialogue(lFirst, [&](const auto& aSequence) { lEnded.push_back(aSequence); });
  Step(3);
  lController.StartDialogue(lSecond, [&](const auto& aSequence) { lEnded.push_back(aSequence); });
  // No frame has passed since the second start, so the first callback ran inside that call. One
  // entry also means that the new conversation has not been reported as ended along with the old.
  ASSERT_EQ(lEnded.size(), 1u);
  EXPECT_EQ(lEnded[0], lFirst);
  EXPECT_TRUE(lController.IsDialogueInProgress());
  ASSERT_TRUE(StepUntil(120, [&] { return Revealed(lController); }));
  EXPECT_EQ(Shown(lController), "Second.");
}

TEST_F(DialogueTest, ThePanelIsOnTheMenuStackWhileItTalks) {
  DialogueController& lController = MakeController();
  lController.StartDialogue(Sequence({"Hi."}), nullptr);
  // Checked without a Step: the panel is on the stack as soon as StartDialogue returns. The tap at
  // the end has to take it off and hide it.
  EXPECT_EQ(MenuManager::Instance()->Current(), lController.showable.Get());
  ASSERT_TRUE(StepUntil(120, [&] { return Revealed(lController); }));
  Tap();
  EXPECT_NE(MenuManager::Instance()->Current(), lController.showable.Get());
  EXPECT_FALSE(lController.showable.Get()->IsShowing());
}

// --- Chatter ---

TEST_F(DialogueTest, ChatterWithoutABubbleLogsAndStillCallsBack) {
  // Without a bubble the controller's speechBubble stays unset. The callback must come within the
  // StartChatter call, or whoever waits for the chatter would wait forever.
  DialogueController& lController = MakeController(false);
  int lEnded = 0;
  lController.StartChatter(Sequence({"Hi."}), [&](const auto&) { ++lEnded; });
  EXPECT_EQ(lEnded, 1);
  EXPECT_FALSE(lController.IsDialogueInProgress());
  EXPECT_TRUE(Log().Contains("No Speech Bubble is configured to the DialogueController, Chatter will be ignored."));
}

TEST_F(DialogueTest, AChatterPieceGoesAfterFiveSecondsWithoutATap) {
  DialogueController& lController = MakeController(true);
  int lEnded = 0;
  lController.StartChatter(Sequence({"Nice day for it."}), [&](const auto&) { ++lEnded; });
  SpeechBubbleController& lBubble = *lController.speechBubble.Get();
  EXPECT_TRUE(lBubble.showable.Get()->IsShowing());
  // After one second all 16 characters are visible and the bubble is still up. The next 4.5
  // seconds bring the total to 5.5, past the five seconds, and no tap is sent in between.
  StepSeconds(1);
  EXPECT_EQ(lBubble.text.Get()->VisibleText(), "Nice day for it.");
  EXPECT_EQ(lEnded, 0);
  StepSeconds(4.5);
  EXPECT_EQ(lEnded, 1);
  EXPECT_FALSE(lBubble.showable.Get()->IsShowing());
}

TEST_F(DialogueTest, ADialogueStartedOverChatterEndsTheChatterFirst) {
  DialogueController& lController = MakeController(true);
  auto lChatter = Sequence({"Nice day for it."});
  std::vector<std::shared_ptr<DialogueSequence>> lEnded;
  lController.StartChatter(lChatter, [&](const auto& aSequence) { lEnded.push_back(aSequence); });
  Step(5);
  // Both changes happen within this call: the chatter's callback runs and its bubble hides, and
  // the panel is showing before the next frame.
  lController.StartDialogue(Sequence({"Listen."}), nullptr);
  ASSERT_EQ(lEnded.size(), 1u);
  EXPECT_EQ(lEnded[0], lChatter);
  EXPECT_FALSE(lController.speechBubble.Get()->showable.Get()->IsShowing());
  EXPECT_TRUE(lController.showable.Get()->IsShowing());
}

}  // namespace
}  // namespace story_test
