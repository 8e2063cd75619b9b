// Scene loads: single and additive, kept objects, background loads.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace {
// Counts destroyed components, which shows whether a load really took down the old scene's
// objects.
class Counter : public Component {
  JR_COMPONENT(Counter)
 public:
  // Static, so it outlasts a test; the fixture sets it back to 0 before the next one.
  static inline int destroyed = 0;

 protected:
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Counter::destroyed = 0;
    // Registering only stores the builder. It runs when the scene is loaded, and the object it
    // creates then belongs to that scene.
    SceneManager::RegisterScene("TestA", [](Scene&) { GameObject::Create("InA").AddComponent<Counter>(); });
    SceneManager::RegisterScene("TestB", [](Scene&) { GameObject::Create("InB").AddComponent<Counter>(); });
  }
};
}  // namespace

TEST_F(SceneTest, SingleLoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("TestA"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestA");
  // LoadScene only queues the load, unlike LoadSceneNow, so the old scene stays whole until the
  // step ends.
  ASSERT_TRUE(SceneManager::LoadScene("TestB"));
  EXPECT_NE(GameObject::Find("InA"), nullptr);  // not yet
  Step();
  EXPECT_EQ(GameObject::Find("InA"), nullptr);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  // Just the component on InA; the one on InB is alive.
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestB");
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoads) {
  SceneManager::LoadSceneNow("TestA");
  auto& lManager = GameObject::Create("Manager");
  auto& lChild = GameObject::Create("Child", &lManager.GetTransform());
  GameObject::DontDestroyOnLoad(lChild);  // keeps the whole hierarchy from its root
  SceneManager::LoadSceneNow("TestB");
  // Compares addresses: the same object must survive, not an equal one made anew.
  EXPECT_EQ(GameObject::Find("Manager"), &lManager);
  EXPECT_EQ(GameObject::Find("Manager/Child"), &lChild);
  SceneManager::LoadSceneNow("TestA");
  EXPECT_EQ(GameObject::Find("Manager"), &lManager);
}

TEST_F(SceneTest, AdditiveLoadAddsAScene) {
  SceneManager::LoadSceneNow("TestA");
  // An additive load waits for the end of the frame as well, but leaves the active scene and its
  // objects in place.
  SceneManager::LoadScene("TestB", LoadSceneMode::Additive);
  Step();
  EXPECT_NE(GameObject::Find("InA"), nullptr);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestA");
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  auto lOp = SceneManager::UnloadSceneAsync("TestB");
  // Unloading is finished by the next step and takes only TestB's objects with it.
  Step();
  EXPECT_TRUE(lOp->IsDone());
  EXPECT_EQ(GameObject::Find("InB"), nullptr);
  EXPECT_NE(GameObject::Find("InA"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndCompletesOnTheSecondFrame) {
  SceneManager::LoadSceneNow("TestA");
  auto lOp = SceneManager::LoadSceneAsync("TestB");
  ASSERT_NE(lOp, nullptr);
  EXPECT_FALSE(lOp->IsDone());
  Step();
  EXPECT_FALSE(lOp->IsDone());
  // After the first frame the load stands at 0.9: ready, but not activated, so the old scene's
  // object can still be found.
  EXPECT_FLOAT_EQ(lOp->Progress(), 0.9f);
  EXPECT_NE(GameObject::Find("InA"), nullptr);
  Step();
  EXPECT_TRUE(lOp->IsDone());
  EXPECT_FLOAT_EQ(lOp->Progress(), 1.0f);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadHeldUntilActivationIsAllowed) {
  auto lOp = SceneManager::LoadSceneAsync("TestB");
  lOp->SetAllowSceneActivation(false);
  // Far more than the two frames a free load needs, so only the missing permission holds it back.
  Step(5);
  EXPECT_FALSE(lOp->IsDone());
  lOp->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(lOp->IsDone());
}

TEST_F(SceneTest, UnknownSceneIsALoggedFailure) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // A failed background load gives a null operation, so callers have to check before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(Log().Contains("Scene 'Nowhere' couldn't be loaded because it is not registered"));
}

namespace {
// Global because the components are made inside scene builders; it keeps its entries between
// loads, so the test clears it before each part.
std::vector<std::string> gWakes;

// Reads its scene data and looks for an object of its scene in Awake.
class SceneReader : public Component {
  JR_COMPONENT(SceneReader)
 public:
  std::string tag;
  int rows = 0;
  std::string lookFor;
  // Starts at -1 so that an Awake that never ran can be told from one that saw 0 rows.
  int rowsSeen = -1;
  bool found = false;

 protected:
  void Awake() override {
    // Keeps the value as it was at Awake; a later change to rows doesn't show here.
    rowsSeen = rows;
    // Readers without a name to look for skip the search and leave found false.
    found = !lookFor.empty() && GameObject::Find(lookFor) != nullptr;
    gWakes.push_back(tag + ".Awake");
  }
  void OnEnable() override { gWakes.push_back(tag + ".OnEnable"); }
};
}  // namespace

// Waking waits until the builder returns, so Awake can rely on data set after AddComponent and on
// objects created later.
TEST_F(SceneTest, BuilderFinishesBeforeAnyAwakeThenAllWakeInCreationOrder) {
  gWakes.clear();
  SceneManager::RegisterScene("TestReaders", [](Scene&) {
    GameObject& lBoard = GameObject::Create("Board");
    auto& lReader = lBoard.AddComponent<SceneReader>();
    lReader.tag = "board";
    lReader.rows = 9;  // scene data, set after AddComponent
    lReader.lookFor = "Tiles";
    GameObject& lTiles = GameObject::Create("Tiles", &lBoard.GetTransform());
    auto& lTileReader = lTiles.AddComponent<SceneReader>();
    lTileReader.tag = "tiles";
    // Shows that the order follows the creation of components, not of objects: this one wakes
    // after "tiles" although its object is older.
    auto& lSecond = lBoard.AddComponent<SceneReader>();  // on the first object, made last
    lSecond.tag = "second";
    // Runs while the scene is being built, when no component may have woken yet.
    EXPECT_TRUE(gWakes.empty());
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("TestReaders"));
  EXPECT_EQ(gWakes, (std::vector<std::string>{"board.Awake", "board.OnEnable", "tiles.Awake", "tiles.OnEnable",
                                              "second.Awake", "second.OnEnable"}));
  // Board has two readers; GetComponent gives the first one added, the one with 9 rows.
  auto* lBoard = GameObject::Find("Board")->GetComponent<SceneReader>();
  EXPECT_EQ(lBoard->rowsSeen, 9);
  EXPECT_TRUE(lBoard->found);
  // Objects the builder deactivated stay asleep; their Awake comes when they are activated.
  gWakes.clear();
  SceneManager::RegisterScene("TestHidden", [](Scene&) {
    GameObject& lPanel = GameObject::Create("Panel");
    lPanel.AddComponent<SceneReader>().tag = "panel";
    // Comes after AddComponent and still prevents Awake, because waking is put off until the
    // builder is done.
    lPanel.SetActive(false);
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("TestHidden"));
  EXPECT_TRUE(gWakes.empty());
  GameObject* lPanel = SceneManager::GetActiveScene().GetRootGameObjects().front();
  // Activation wakes the component within the call, Awake before OnEnable, without a step.
  lPanel->SetActive(true);
  EXPECT_EQ(gWakes, (std::vector<std::string>{"panel.Awake", "panel.OnEnable"}));
}
