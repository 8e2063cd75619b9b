/*
 * Checks a base class that lets one component per manager class claim the role of instance.
 * Creating a manager runs its Awake, which claims the role, starts DoInitialize as a coroutine and
 * reports readiness when that ends. A later copy leaves the claim alone, passes the existing
 * instance to its callback and is destroyed at the end of the frame. Managers either survive scene
 * loads or go with their scene, and destroying the claimed one frees the role. Counters and
 * callbacks are static, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/Singleton.h"
#include "support/TestWorld.h"

using Brassfern::Utilities::Singleton;

namespace {

// Counts what the base does, per manager class.
struct Counters {
  // Raised in DoInitialize, whereas the ready count comes from listeners the fixture connects.
  int initialized = 0;
  int ready = 0;
};

// Kept across scene loads (the base creation step).
class KeptManager : public Singleton<KeptManager> {
  JR_COMPONENT(KeptManager)
 public:
  static inline Counters counters;

 protected:
  Routine DoInitialize() override {
    // No waiting happens here; co_return makes the method a coroutine, as the Routine return type
    // needs.
    ++counters.initialized;
    co_return;
  }
};

// Belongs to one scene; passes the callback the test sets.
class SceneManagerStub : public Singleton<SceneManagerStub> {
  JR_COMPONENT(SceneManagerStub)
 public:
  static inline Counters counters;
  // Static because Awake already runs inside AddComponent, before a test has an object on which to
  // set it.
  static inline SingletonInitCallback nextCallback;
  int statementsAfterInit = 0;

 protected:
  void Awake() override {
    // Passing false ties the manager to its scene instead of keeping it across loads.
    InitializeSingleton(false, nextCallback);
    ++statementsAfterInit;  // still runs on a doomed copy
  }
  Routine DoInitialize() override {
    ++counters.initialized;
    co_return;
  }
};

// Takes three frames to initialise.
class SlowManager : public Singleton<SlowManager> {
  JR_COMPONENT(SlowManager)
 public:
  static inline uint64_t doneFrame = 0;
  static inline uint64_t callbackFrame = 0;

 protected:
  void Awake() override {
    InitializeSingleton(false, [](SlowManager*) { callbackFrame = Time::FrameCount(); });
  }
  Routine DoInitialize() override {
    // Resumes once per frame, so initialization ends three frames after it starts.
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    doneFrame = Time::FrameCount();
  }
};

// Listens to an event from its creation step, through the base's scoped subscription.
Event<>& Ping() {
  // Created on first use and shared by everything in the process, so listeners left over from one
  // test would show up in the next.
  static Event<> sPing;
  return sPing;
}
class ListeningManager : public Singleton<ListeningManager> {
  JR_COMPONENT(ListeningManager)
 public:
  int pings = 0;

 protected:
  void Awake() override {
    InitializeSingleton(false, nullptr);
    // Runs on a duplicate too, since InitializeSingleton returns normally; the subscription
    // therefore has to end with the component.
    Subscribe(Ping(), [this] { ++pings; });
  }
};

class SingletonTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    KeptManager::counters = {};
    SceneManagerStub::counters = {};
    SceneManagerStub::nextCallback = nullptr;
    // The connections are kept in the fixture so that readiness is counted for the whole test.
    mReadyConnections.push_back(KeptManager::OnInstanceReady().Connect([] { ++KeptManager::counters.ready; }));
    mReadyConnections.push_back(
        SceneManagerStub::OnInstanceReady().Connect([] { ++SceneManagerStub::counters.ready; }));
  }

  template <typename T>
  static T& Make(const char* aName) {
    // The component's Awake has run by the time this returns, so a claim or a callback can be
    // checked at once.
    return GameObject::Create(aName).AddComponent<T>();
  }

  std::vector<EventConnection> mReadyConnections;
};

TEST_F(SingletonTest, SecondCopyInTheSceneGoesAtTheEndOfTheFrameAndItsCallbackGetsTheFirst) {
  auto& lFirst = Make<SceneManagerStub>("First");
  SceneManagerStub* lGiven = nullptr;
  // Set after the first copy exists, so the second is the one that passes it on.
  SceneManagerStub::nextCallback = [&](SceneManagerStub* aInstance) { lGiven = aInstance; };
  auto& lSecond = Make<SceneManagerStub>("Second");
  // The reference lSecond dangles once the frame ends; the handle turns false instead and can be
  // tested safely.
  Handle<GameObject> lSecondObject = &lSecond.GetGameObject();

  EXPECT_EQ(lGiven, &lFirst);
  EXPECT_EQ(lSecond.statementsAfterInit, 1);
  EXPECT_TRUE(lSecondObject->IsDestroyPending());
  Step();
  EXPECT_FALSE(lSecondObject);
  EXPECT_EQ(SceneManagerStub::Instance(), &lFirst);
  // The duplicate neither initialized nor reported ready.
  EXPECT_EQ(SceneManagerStub::counters.initialized, 1);
  EXPECT_EQ(SceneManagerStub::counters.ready, 1);
}

TEST_F(SingletonTest, APersistentManagerPlacedInEverySceneKeepsTheFirstAndInitialisesOnce) {
  // Both scenes build their own copy, so each load brings a rival for the kept instance.
  SceneManager::RegisterScene("SingletonTest/Park", [](Scene&) { Make<KeptManager>("Kept"); });
  SceneManager::RegisterScene("SingletonTest/Level", [](Scene&) { Make<KeptManager>("Kept"); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("SingletonTest/Park"));
  KeptManager* lFirst = KeptManager::Instance();
  ASSERT_NE(lFirst, nullptr);
  Handle<KeptManager> lFirstHandle = lFirst;

  // Begins with Level because Park is already active, and later returns to Park to cover a scene
  // loaded before.
  for (const char* lScene : {"SingletonTest/Level", "SingletonTest/Park", "SingletonTest/Level"}) {
    ASSERT_TRUE(SceneManager::LoadScene(lScene));
    Step(2);  // the switch at the end of one frame, the copy's destruction at the end of the next
    EXPECT_EQ(SceneManager::GetActiveScene().name, lScene);
    EXPECT_TRUE(lFirstHandle);
    EXPECT_EQ(KeptManager::Instance(), lFirst);
    // Finds leftover duplicates that Instance() alone would not reveal.
    EXPECT_EQ(GameObject::FindObjectsOfType<KeptManager>().size(), 1u);
  }
  EXPECT_EQ(KeptManager::counters.initialized, 1);
  EXPECT_EQ(KeptManager::counters.ready, 1);
}

TEST_F(SingletonTest, ASceneBoundManagerIsCreatedAfreshWithEachScene) {
  SceneManager::RegisterScene("SingletonTest/Menus", [](Scene&) { Make<SceneManagerStub>("Bound"); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("SingletonTest/Menus"));
  Handle<SceneManagerStub> lFirst = SceneManagerStub::Instance();
  ASSERT_TRUE(lFirst);

  ASSERT_TRUE(SceneManager::LoadScene("SingletonTest/Menus"));
  // One frame is enough here: the old manager goes with its scene at the switch, and its
  // replacement claims the role without a rival.
  Step();
  EXPECT_FALSE(lFirst);
  ASSERT_NE(SceneManagerStub::Instance(), nullptr);
  EXPECT_EQ(SceneManagerStub::counters.initialized, 2);
  EXPECT_EQ(SceneManagerStub::counters.ready, 2);

  // Destroyed by hand, the claim ends; the next copy claims and initialises fully.
  GameObject::DestroyImmediate(&SceneManagerStub::Instance()->GetGameObject());
  // DestroyImmediate releases the claim without waiting for the end of the frame.
  EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
  SceneManagerStub* lGiven = nullptr;
  SceneManagerStub::nextCallback = [&](SceneManagerStub* aInstance) { lGiven = aInstance; };
  auto& lThird = Make<SceneManagerStub>("Third");
  EXPECT_EQ(SceneManagerStub::Instance(), &lThird);
  EXPECT_EQ(lGiven, &lThird);
  EXPECT_EQ(SceneManagerStub::counters.initialized, 3);
  EXPECT_EQ(SceneManagerStub::counters.ready, 3);
}

TEST_F(SingletonTest, InitializingTheClaimedInstanceAgainOnlyCallsTheCallback) {
  auto& lManager = Make<SceneManagerStub>("Manager");
  SceneManagerStub* lGiven = nullptr;
  const RoutineHandle lRoutine =
      lManager.InitializeSingleton(false, [&](SceneManagerStub* aInstance) { lGiven = aInstance; });
  // An empty handle means that no initialization routine was started a second time.
  EXPECT_TRUE(lRoutine.IsEmpty());
  EXPECT_EQ(lGiven, &lManager);
  // Calling again on the holder of the claim must not treat it as its own duplicate.
  EXPECT_FALSE(lManager.GetGameObject().IsDestroyPending());
  Step();
  EXPECT_EQ(SceneManagerStub::Instance(), &lManager);
  EXPECT_EQ(SceneManagerStub::counters.initialized, 1);
  EXPECT_EQ(SceneManagerStub::counters.ready, 1);
}

TEST_F(SingletonTest, InitialisationSpanningFramesReportsReadyWhenItEnds) {
  int lReady = 0;
  uint64_t lReadyFrame = 0;
  auto lConnection = SlowManager::OnInstanceReady().Connect([&] {
    ++lReady;
    lReadyFrame = Time::FrameCount();
  });
  Step();
  const uint64_t lCreated = Time::FrameCount();
  Make<SlowManager>("Slow");
  // After two of the three frames nothing may have been reported.
  Step(2);
  EXPECT_EQ(lReady, 0);
  // Runs two frames past the end, so a second ready report would be caught.
  Step(3);
  EXPECT_EQ(lReady, 1);
  EXPECT_EQ(SlowManager::doneFrame, lCreated + 3);
  // The listeners and the callback both hear of it in the very frame in which DoInitialize
  // finishes, not one later.
  EXPECT_EQ(lReadyFrame, lCreated + 3);
  EXPECT_EQ(SlowManager::callbackFrame, lCreated + 3);
}

TEST_F(SingletonTest, ManagersOfDifferentClassesKeepTheirOwnClaims) {
  auto& lKept = Make<KeptManager>("Kept");
  auto& lBound = Make<SceneManagerStub>("Bound");
  EXPECT_EQ(KeptManager::Instance(), &lKept);
  EXPECT_EQ(SceneManagerStub::Instance(), &lBound);
  // The kept manager's object is moved to a separate scene that loads leave alone, while the other
  // stays where it was created.
  EXPECT_EQ(lKept.GetGameObject().SceneHandle(), kKeptScene);
  EXPECT_NE(lBound.GetGameObject().SceneHandle(), kKeptScene);
}

TEST_F(SingletonTest, ADestroyedDuplicateLeavesNoListenerBehind) {
  auto& lFirst = Make<ListeningManager>("First");
  Make<ListeningManager>("Second");
  // The doomed copy still listens until the frame ends, so an event raised before then would reach
  // both.
  EXPECT_EQ(Ping().ListenerCount(), 2u);
  Step();
  EXPECT_EQ(Ping().ListenerCount(), 1u);
  Ping().Invoke();  // a listener left by the freed copy would touch freed memory here
  EXPECT_EQ(lFirst.pings, 1);
  GameObject::DestroyImmediate(&lFirst.GetGameObject());
  // The rightful instance drops its subscription on destruction as well, leaving the shared event
  // empty for later tests.
  EXPECT_EQ(Ping().ListenerCount(), 0u);
}

}  // namespace
