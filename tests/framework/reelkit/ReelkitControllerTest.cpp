// Controllers chaining sequences, template copies, destroy-mode sequences with their unload wait,
// completion, forced scene changes, the dispatch registry and the completion report.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/UIGraphic.h"
#include "online/AnalyticsManager.h"
#include "ReelkitTestSupport.h"

namespace reelkit_test {
namespace {

constexpr const char* kNextScene = "ReelkitTests/NextScene";
constexpr const char* kTemplate = "Reelkit/Tests/ParkIntro";

class ReelkitControllerTest : public ReelkitFixture {
 protected:
  void SetUp() override {
    ReelkitFixture::SetUp();
    // The registries can still hold these names from an earlier test, so each is registered once
    // and then reused.
    if (!SceneManager::IsRegistered(kNextScene))
      SceneManager::RegisterScene(kNextScene, [](Scene&) { GameObject::Create("Next Scene Marker"); });
    if (!Resources::IsTemplateRegistered(kTemplate))
      Resources::RegisterTemplate(kTemplate, [](GameObject& aRoot) {
        aRoot.AddComponent<ReelkitSequence>().resourcePath = "Reelkit/Tests/WaitForAdvance";
      });
  }
  // Gives the template's own component, not a copy, so a test can put it in a controller's list
  // and later check that it was left untouched.
  ReelkitSequence& TemplateSequence() { return *Resources::LoadTemplate(kTemplate)->GetComponent<ReelkitSequence>(); }

  // Every "sequence_completed" name logged while the test runs.
  std::vector<std::string> mCompleted;
  // Declared after the list, so it is destroyed first and the callback does not outlive the list
  // it writes to.
  ScopedConnection mListen;
  void ListenForCompletions() {
    // The manager has to exist before a sequence finishes, since completions are not logged
    // without one.
    GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    mListen = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) {
      // Other events are ignored. The name counts only if it is the sole parameter, so an extra
      // parameter would show up as a missing completion.
      if (aEvent.eventName == "sequence_completed" && aEvent.eventParams.size() == 1 &&
          aEvent.eventParams[0].paramName == "sequence_name")
        mCompleted.push_back(aEvent.eventParams[0].paramString);
    });
  }
};

TEST_F(ReelkitControllerTest, ChainsItsSequencesThenFiresCallbacksAndLoadsTheNextScene) {
  ListenForCompletions();
  auto& lFirst = MakeSequence("Greeting(Clone)", "Reelkit/Tests/ThreeActions");
  auto& lSecond = MakeSequence("Farewell(Clone)", "Reelkit/Tests/WaitForAdvance");
  // List order is running order. The first sequence needs no input and finishes by itself, while
  // the second stops until it receives "advance".
  auto& lController = MakeController("Main", {&lFirst, &lSecond});
  lController.nextSceneName = kNextScene;
  int lCallbacks = 0;
  lController.onAllSequencesCompleted.AddSceneListener([&] { ++lCallbacks; });

  Step(2);
  // The reported name is the object's name without "(Clone)".
  EXPECT_EQ(mCompleted, std::vector<std::string>{"Greeting"});
  // Addressed to one controller by its identifier. A single frame then has to finish the sequence,
  // report it, run the callback and load the scene.
  ReelkitDispatch::GetInstance().Trigger("advance", "Main");
  Step();
  EXPECT_EQ(mCompleted, (std::vector<std::string>{"Greeting", "Farewell"}));
  EXPECT_EQ(lCallbacks, 1);
  EXPECT_NE(GameObject::Find("Next Scene Marker"), nullptr);
}

TEST_F(ReelkitControllerTest, NoCompletionIsReportedWithoutAnAnalyticsManager) {
  int lEvents = 0;
  // The listener is connected although no manager exists, so the count of 0 means that nothing was
  // sent, not that nobody listened.
  auto lConnection = AnalyticsManager::OnEventLogged().Connect([&](const AnalyticsEvent&) { ++lEvents; });
  auto& lSequence = MakeSequence("Quiet(Clone)", "Reelkit/Tests/ThreeActions");
  auto& lController = MakeController("Main", {&lSequence});
  Step();
  EXPECT_TRUE(lController.HasCompleted());
  EXPECT_EQ(lEvents, 0);
}

// With no sequence to wait for, the controller goes straight to its completion: the callback and
// the scene load both happen within the one frame stepped here.
TEST_F(ReelkitControllerTest, AnEmptyListCompletesBeforeTheFirstFrame) {
  auto& lController = MakeController("Empty", {});
  lController.nextSceneName = kNextScene;
  int lCallbacks = 0;
  lController.onAllSequencesCompleted.AddSceneListener([&] { ++lCallbacks; });
  Step();
  EXPECT_EQ(lCallbacks, 1);
  EXPECT_NE(GameObject::Find("Next Scene Marker"), nullptr);  // the scene load took the controller along
}

TEST_F(ReelkitControllerTest, ACopyOfATemplateRunsAndReportsTheTemplatesName) {
  ListenForCompletions();
  auto& lController = MakeController("Main", {});
  // The second field asks for a copy of the listed sequence, so the destroy mode applies to the
  // copy and the template stays usable.
  lController.allSequences.push_back({&TemplateSequence(), true, ReelkitController::SequenceBehavior::Destroy});
  Step();
  GameObject* lCopy = GameObject::Find("ParkIntro(Clone)");
  ASSERT_NE(lCopy, nullptr);
  EXPECT_EQ(lController.CurrentSequence(), lCopy->GetComponent<ReelkitSequence>());
  // The template must not be run itself, or later copies would start from a state that has already
  // been used.
  EXPECT_FALSE(TemplateSequence().IsInitialized());
  // The false argument delivers the trigger to all registered controllers instead of stopping at
  // the first.
  ReelkitDispatch::GetInstance().Trigger("advance", false);
  Step();
  EXPECT_EQ(mCompleted, std::vector<std::string>{"ParkIntro"});
  EXPECT_EQ(GameObject::Find("ParkIntro(Clone)"), nullptr);  // destroyed at the end of that frame
  // The copy is gone, but the controller still waits for the unload; one more frame ends the wait
  // and leaves the list completed.
  EXPECT_TRUE(lController.UnloadingAssets());
  Step();
  EXPECT_FALSE(lController.UnloadingAssets());
  EXPECT_TRUE(lController.HasCompleted());
}

TEST_F(ReelkitControllerTest, DuringTheUnloadATextReachesTheNextSceneSequenceWaitingFirst) {
  auto& lFirst = MakeSequence("First(Clone)", "Reelkit/Tests/ThreeActions");
  // The sequence is placed below another object so that the test can tell whether destroy mode
  // removes the sequence alone or its whole hierarchy.
  lFirst.GetTransform().SetParent(&GameObject::Create("Cutscene Root").GetTransform());
  auto& lSecond = MakeSequence("Second(Clone)", "Reelkit/Tests/TriggerLoop");
  auto& lController = MakeController("Main", {&lFirst, &lSecond});
  lController.allSequences[0].behavior = ReelkitController::SequenceBehavior::Destroy;

  Step();
  EXPECT_TRUE(lController.UnloadingAssets());
  // The index moves on before the unload has ended, so a trigger sent in between goes to the
  // second sequence and is not lost.
  EXPECT_EQ(lController.SequenceIndex(), 1);
  EXPECT_EQ(GameObject::Find("Cutscene Root"), nullptr);  // the topmost object of its hierarchy went
  ReelkitDispatch::GetInstance().Trigger("go", false);     // its first event is a WaitForTrigger
  // Gives the unload time to end and the second sequence time to act on the trigger that it has
  // already received.
  Step(2);
  EXPECT_TRUE(Log().Contains("passed"));
}

// A cutscene object that carries both its controller and its sequence, in destroy mode: the list
// still completes and the next scene loads, and the object goes afterwards.
TEST_F(ReelkitControllerTest, ADestroyModeSequenceOnTheControllersOwnObjectStillLoadsTheNextScene) {
  GameObject& lCutscene = GameObject::Create("Cutscene");
  auto& lSequence = lCutscene.AddComponent<ReelkitSequence>();
  lSequence.resourcePath = "Reelkit/Tests/ThreeActions";
  // Destroying the sequence's object also destroys this controller, so the callback and the scene
  // load depend on the destruction coming after them.
  auto& lController = lCutscene.AddComponent<ReelkitController>();
  lController.identifier = "Own";
  lController.nextSceneName = kNextScene;
  lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::Destroy});
  int lCallbacks = 0;
  lController.onAllSequencesCompleted.AddSceneListener([&] { ++lCallbacks; });

  // Steps until the marker appears, because the test is about the load happening at all and not
  // about the frame in which it does.
  StepUntil(10, [] { return GameObject::Find("Next Scene Marker") != nullptr; });
  EXPECT_EQ(lCallbacks, 1);
  EXPECT_NE(GameObject::Find("Next Scene Marker"), nullptr);
  EXPECT_EQ(GameObject::Find("Cutscene"), nullptr);
}

// The same with the controller on a child of the sequence's topmost object.
TEST_F(ReelkitControllerTest, ADestroyModeSequenceAboveTheControllerStillLoadsTheNextScene) {
  auto& lSequence = MakeSequence("Cutscene Root", "Reelkit/Tests/ThreeActions");
  auto& lController = MakeController("Child", {&lSequence});
  // Attached before the first frame, so the controller is already inside the hierarchy that will
  // be destroyed when the sequence finishes.
  lController.GetTransform().SetParent(&lSequence.GetTransform());
  lController.nextSceneName = kNextScene;
  lController.allSequences[0].behavior = ReelkitController::SequenceBehavior::Destroy;
  int lCallbacks = 0;
  lController.onAllSequencesCompleted.AddSceneListener([&] { ++lCallbacks; });

  StepUntil(10, [] { return GameObject::Find("Next Scene Marker") != nullptr; });
  EXPECT_EQ(lCallbacks, 1);  // the controller itself went with the scene
  EXPECT_NE(GameObject::Find("Next Scene Marker"), nullptr);
  EXPECT_EQ(GameObject::Find("Cutscene Root"), nullptr);
}

TEST_F(ReelkitControllerTest, ARuntimeObjectStoredBySequenceIsDroppedWhenItFinishes) {
  // The script looks up this object and its button, so both must exist before the sequence runs.
  GameObject::Create("Door").AddComponent<Button>();
  auto& lSequence = MakeSequence("Refs(Clone)", "Reelkit/Tests/References");
  MakeController("Main", {&lSequence});
  Step();
  // Kept across the end of the sequence. The last check sees the map empty through this same
  // handle, so the entries are removed from it rather than the map being exchanged for a new one.
  auto lMap = lSequence.RuntimeObjects();
  ASSERT_TRUE(lMap);
  EXPECT_TRUE(lMap->contains("door"));
  ReelkitDispatch::GetInstance().Trigger("inspect", false);
  // Triggers are not stored for later. A frame has to pass after "inspect" before the sequence is
  // ready for "finish", which is why it is sent again below.
  ReelkitDispatch::GetInstance().Trigger("finish", false);  // lost: the script stands on "inspect"
  Step();
  ReelkitDispatch::GetInstance().Trigger("finish", false);
  // Checked before the next frame: at this point the script has exchanged "door" for "doorButton",
  // and the rest is dropped when the sequence finishes.
  EXPECT_TRUE(lMap->contains("doorButton"));
  EXPECT_FALSE(lMap->contains("door"));
  Step();
  EXPECT_TRUE(lMap->empty());
}

TEST_F(ReelkitControllerTest, ForceSceneChangeDestroysRemainingSceneSequencesAndCompletesAfterTheUnload) {
  auto& lWaiting = MakeSequence("Waiting(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lLater = MakeSequence("Later(Clone)", "Reelkit/Tests/ThreeActions");
  auto& lController = MakeController("Main", {&lWaiting, &lLater});
  // Destroy mode on both entries makes the forced change remove the running sequence as well as
  // the one that has not started.
  for (auto& lContainer : lController.allSequences) lContainer.behavior = ReelkitController::SequenceBehavior::Destroy;
  int lCallbacks = 0;
  lController.onAllSequencesCompleted.AddSceneListener([&] { ++lCallbacks; });
  // Lets the first sequence start and wait, so the change is forced in the middle of the list.
  Step();
  lController.ForceSceneChange(kNextScene, "bundle");
  // The repeated call must not complete the list a second time; the single callback counted below
  // depends on that.
  lController.ForceSceneChange(kNextScene, "bundle");  // while the unload is pending: still once
  EXPECT_EQ(lController.nextSceneAssetBundle, "bundle");
  Step(3);
  EXPECT_EQ(lCallbacks, 1);
  EXPECT_NE(GameObject::Find("Next Scene Marker"), nullptr);
  // The later sequence would log "one" if it ran, so its absence shows that the forced change
  // skipped it.
  EXPECT_FALSE(Log().Contains("one"));
}

// An unknown identifier is reported and the call returns normally. The whole list of errors is
// compared, so a second message would fail the test too.
TEST_F(ReelkitControllerTest, DispatchToAnUnknownControllerLogsAnErrorAndReturns) {
  ReelkitDispatch::GetInstance().Trigger("advance", "Nobody");
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            std::vector<std::string>{"ReelkitDispatch: no controller registered as \"Nobody\"; \"advance\" was not delivered"});
}

TEST_F(ReelkitControllerTest, TheRegistryKeepsFirstAddedOrderAndAReplacementTakesItsPlace) {
  auto& lA = MakeController("A", {});
  auto& lB = MakeController("B", {});
  Step();
  // Reuses the identifier while the first controller still exists. The entry in place 0 then
  // points to the new controller, and B keeps place 1.
  auto& lA2 = MakeController("A", {});
  Step();
  const auto& lAll = ReelkitDispatch::GetInstance().AllControllers();
  ASSERT_EQ(lAll.size(), 2u);
  EXPECT_EQ(lAll[0].first, "A");
  EXPECT_EQ(lAll[0].second.Get(), &lA2);
  EXPECT_EQ(lAll[1].second.Get(), &lB);
  (void)lA;
}

// The sequences wait at event 1 and stand at event 3 after "advance", so the index shows which of
// them received the trigger.
TEST_F(ReelkitControllerTest, StopOnFirstReachesOnlyTheFirstEntryEvenWhenItIsGone) {
  auto& lFirst = MakeSequence("First(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lSecond = MakeSequence("Second(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lControllerA = MakeController("A", {&lFirst});
  MakeController("B", {&lSecond});
  Step();
  ReelkitDispatch::GetInstance().Trigger("advance", true);
  Step();
  EXPECT_EQ(lFirst.EventIndex(), 3);
  EXPECT_EQ(lSecond.EventIndex(), 1);

  auto& lThird = MakeSequence("Third(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lControllerC = MakeController("C", {&lThird});
  // Destroys the controller but not its place in the registry: the entry of A stays first and no
  // longer leads to a living object.
  GameObject::Destroy(&lControllerA.GetGameObject());
  Step();
  ReelkitDispatch::GetInstance().Trigger("advance", true);  // the gone first entry takes it
  Step();
  // The trigger ended at the dead entry and did not move on to B, which is still waiting.
  EXPECT_EQ(lSecond.EventIndex(), 1);
  // Without the stop, the dead entry is passed over and both remaining controllers receive the
  // trigger.
  ReelkitDispatch::GetInstance().Trigger("advance", false);
  Step();
  EXPECT_EQ(lSecond.EventIndex(), 3);
  EXPECT_EQ(lThird.EventIndex(), 3);
  (void)lControllerC;
}

}  // namespace
}  // namespace reelkit_test
