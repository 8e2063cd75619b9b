// The cutscene action that plays a conversation: the script goes on when the conversation ends, and
// goes on as well, a frame later, when there is nothing to play.
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "story/TovDialogue.h"

namespace story_test {
namespace {

class TovDialogueTest : public DialogueTest {
 protected:
  // Plays a test script as a cutscene would.
  void Play(const std::string& aScript) {
    const std::string lPath = "Test/Scripts/" + aScript;
    if (!Resources::IsTemplateRegistered(lPath))
      Resources::RegisterTemplate(lPath, [aScript](GameObject& aRoot) {
        auto& lSequence = GameObject::Create("Sequence", &aRoot.GetTransform()).AddComponent<ReelkitSequence>();
        lSequence.resourcePath = "Reelkit/StoryTests/" + aScript;
        auto& lController = aRoot.AddComponent<ReelkitController>();
        lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::DontDestroy});
      });
    GameObject::Instantiate(*Resources::LoadTemplate(lPath));
  }
};

TEST_F(TovDialogueTest, TheScriptGoesOnWhenTheConversationEnds) {
  DialogueController& lController = MakeController();
  MakeCast();
  Play("TalkThenLog");
  ASSERT_TRUE(StepUntil(120, [&] { return Revealed(lController); }));
  EXPECT_EQ(Shown(lController), "Smooth as candy floss.");
  EXPECT_FALSE(Log().Contains("talked"));
  Tap();
  Step(2);
  EXPECT_TRUE(Log().Contains("talked"));
}

TEST_F(TovDialogueTest, WithoutTheConversationTheScriptGoesOnAFrameLater) {
  MakeController();
  Play("TalkAboutNothing");
  ASSERT_TRUE(StepUntil(10, [&] { return Log().ContainsPart("Failed to start dialogue"); }));
  EXPECT_TRUE(Log().Contains("Failed to start dialogue. Either the dialogue is missing or the controller is absent."));
  ASSERT_TRUE(StepUntil(3, [&] { return Log().Contains("talked"); }));
}

TEST_F(TovDialogueTest, ChatterWithNowhereToShowStillLetsTheScriptGoOn) {
  MakeController(false);
  Play("ChatterThenLog");
  ASSERT_TRUE(StepUntil(10, [&] { return Log().Contains("talked"); }));
  EXPECT_TRUE(Log().Contains("No Speech Bubble is configured to the DialogueController, Chatter will be ignored."));
}

}  // namespace
}  // namespace story_test
