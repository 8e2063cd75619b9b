// The life cycle and frame order of components, objects and handles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace {
// One trace shared by all recorders, so that the order of calls across different components can be
// compared.
std::vector<std::string> gTrace;

// Writes one entry per callback, prefixed with the tag held at that moment. Awake and OnEnable run
// inside AddComponent, before a caller can set the tag, so for a freshly added recorder they read
// "r.Awake" and "r.OnEnable".
class Recorder : public Component {
  JR_COMPONENT(Recorder)
 public:
  std::string tag = "r";
  Handle<GameObject> other;  // remapped by copies
  // The loop never ends by itself. The routine stops only when it is ended from outside, which is
  // what the deactivation test relies on.
  Routine Ticker() {
    gTrace.push_back(tag + ".routine");
    for (;;) {
      co_await NextFrame();
      gTrace.push_back(tag + ".routine");
    }
  }
  bool withRoutine = false;

 protected:
  void Awake() override { gTrace.push_back(tag + ".Awake"); }
  void OnEnable() override { gTrace.push_back(tag + ".OnEnable"); }
  void Start() override {
    gTrace.push_back(tag + ".Start");
    // The flag is read here only, so a test has to set withRoutine before the first frame.
    if (withRoutine) StartRoutine(Ticker());
  }
  void Update() override { gTrace.push_back(tag + ".Update"); }
  void LateUpdate() override { gTrace.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gTrace.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gTrace.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The trace is a global and would otherwise carry entries from one test into the next.
    gTrace.clear();
  }
  // The returned recorder has already traced its Awake and OnEnable under the default tag. Tests
  // that compare later steps call Take first to drop those two entries.
  Recorder& Make(const std::string& aName, const std::string& aTag, Transform* aParent = nullptr) {
    auto& lObj = GameObject::Create(aName, aParent);
    auto& lRec = lObj.AddComponent<Recorder>();
    lRec.tag = aTag;
    return lRec;
  }
};

// Empties the trace as it returns it, so each comparison sees only what happened since the last
// call.
std::vector<std::string> Take() {
  auto lOut = gTrace;
  gTrace.clear();
  return lOut;
}
struct LateSpawner : Component {
  JR_COMPONENT(LateSpawner)
 public:
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    // Set before the object is made, so that exactly one is spawned however many frames run.
    spawned = true;
    auto& lObj = GameObject::Create("Late");
    lObj.AddComponent<Recorder>().tag = "late";
  }
};
struct Listener : Component {
  JR_COMPONENT(Listener)
 public:
  std::vector<std::string> got;
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override {
    // Other names are refused before the argument is looked at. For "OnPop" the argument must hold
    // a string, as std::get throws on any other type.
    if (aName != "OnPop") return false;
    got.push_back(std::get<std::string>(aArg));
    return true;
  }
};
struct Thrower : Component {
  JR_COMPONENT(Thrower)
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentAndStartWaitsForTheNextFrame) {
  auto& lObj = GameObject::Create("A");
  lObj.AddComponent<Recorder>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

// The first frame also holds the starts, so it is dropped and the second one is compared. All
// Updates come first, then the routines, then all LateUpdates; the steps are not grouped by
// component.
TEST_F(LifecycleTest, FrameStepsRunInOrderAndPerFrameStepsInCreationOrder) {
  auto& lA = Make("A", "a");
  lA.withRoutine = true;
  Make("B", "b");
  Step();
  Take();
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update", "a.routine", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameGetsNoStepOfThatFrame) {
  GameObject::Create("S").AddComponent<LateSpawner>();
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // its tag is set after Awake
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

// A disabled component stays on an active object, so its routine keeps ticking; deactivating the
// object ends it. Start does not run a second time on reactivation, so nothing starts the routine
// again and the last list has no "a.routine".
TEST_F(LifecycleTest, DeactivatingStopsStepsAndEndsRoutinesDisablingStopsOnlySteps) {
  auto& lRec = Make("A", "a");
  lRec.withRoutine = true;
  Step();
  Take();
  lRec.SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.routine"}));  // routines go on
  lRec.SetEnabled(true);
  lRec.GetGameObject().SetActive(false);
  // Enabling and deactivating both call back at once, without a frame in between.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.OnDisable"}));
  EXPECT_EQ(lRec.RunningRoutineCount(), 0u);
  Step(2);
  EXPECT_TRUE(Take().empty());
  lRec.GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.Update", "a.LateUpdate"}));  // no second Awake/Start
}

TEST_F(LifecycleTest, DestroyIsDeferredChildrenFirstAndHandlesReadEmptyAfterwards) {
  auto& lParent = Make("P", "p");
  Make("C", "c", &lParent.GetTransform());
  Handle<GameObject> lP = &lParent.GetGameObject();
  Handle<Recorder> lRec = &lParent;
  Step();
  Take();
  // Only marks the object. In the following frame parent and child still get Update and
  // LateUpdate, and the removal comes after those, with the child's OnDisable and OnDestroy ahead
  // of the parent's.
  GameObject::Destroy(&lParent.GetGameObject());
  EXPECT_TRUE(lP);  // usable until the end of the frame
  EXPECT_TRUE(lP->IsDestroyPending());
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable",
                                             "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(lP);
  EXPECT_FALSE(lRec);
  EXPECT_EQ(lP.Get(), nullptr);
  // The child was never destroyed by name; it went with its parent.
  EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(LifecycleTest, DoubleDestroyAndSlotReuseNeverRevivesAHandle) {
  auto& lA = GameObject::Create("A");
  Handle<GameObject> lOld = &lA;
  GameObject::Destroy(&lA);
  // The second call on an object already waiting for destruction must be harmless.
  GameObject::Destroy(&lA);
  Step();
  EXPECT_FALSE(lOld);
  // New objects take the freed slots; the old handle stays empty.
  std::vector<Handle<GameObject>> lNew;
  for (int i = 0; i < 8; ++i) lNew.push_back(&GameObject::Create("N"));
  EXPECT_FALSE(lOld);
  for (auto& h : lNew) EXPECT_TRUE(h);
  // Immediate destruction empties the handle without a frame, unlike Destroy above.
  GameObject::DestroyImmediate(lNew[0].Get());
  EXPECT_FALSE(lNew[0]);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto& lRec = Make("A", "a");
  Handle<Recorder> lH = &lRec;
  GameObject& lObj = lRec.GetGameObject();
  // Passing the component instead of its object removes just that component; the object can still
  // be found by name.
  GameObject::Destroy(&lRec);
  Step();
  EXPECT_FALSE(lH);
  EXPECT_EQ(lObj.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("A"), &lObj);
}

TEST_F(LifecycleTest, CopyIsNamedCloneCopiesFieldsAndRemapsInnerHandles) {
  auto& lRoot = GameObject::Create("Tile");
  auto& lChild = GameObject::Create("Sprite", &lRoot.GetTransform());
  GameObject& lOutside = GameObject::Create("Board");
  auto& lRec = lRoot.AddComponent<Recorder>();
  lRec.tag = "copyme";
  // One handle points inside the copied tree and the other, on the child, points outside it. The
  // copy must redirect the first to its own child and keep the second on the Board.
  lRec.other = &lChild;
  auto& lRec2 = lChild.AddComponent<Recorder>();
  lRec2.other = &lOutside;
  lChild.GetTransform().SetLocalPosition({1, 2, 3});
  Take();

  GameObject& lCopy = GameObject::Instantiate(lRoot);
  // Only the root's name gets the suffix; the child keeps "Sprite", which is why Find works on the
  // copy below.
  EXPECT_EQ(lCopy.GetName(), "Tile(Clone)");
  auto* lCopyRec = lCopy.GetComponent<Recorder>();
  ASSERT_NE(lCopyRec, nullptr);
  EXPECT_EQ(lCopyRec->tag, "copyme");
  Transform* lCopyChild = lCopy.GetTransform().Find("Sprite");
  ASSERT_NE(lCopyChild, nullptr);
  EXPECT_EQ(lCopyChild->GetName(), "Sprite");
  EXPECT_EQ(lCopyChild->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(lCopyRec->other.Get(), &lCopyChild->GetGameObject());  // inside: the copy's
  EXPECT_EQ(lCopyChild->GetGameObject().GetComponent<Recorder>()->other.Get(), &lOutside);  // outside: kept
  // The copied tag already shows in Awake, so fields are copied before the callbacks run. The
  // root's callbacks come before the child's.
  EXPECT_EQ(Take(), (std::vector<std::string>{"copyme.Awake", "copyme.OnEnable", "r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesGetNoCallbacksAndTheirCopiesAreLive) {
  Resources::RegisterTemplate("Tests/RecorderTemplate", [](GameObject& aRoot) {
    aRoot.AddComponent<Recorder>().tag = "tpl";
  });
  // The path differs from the registered one in case only, and both spellings must give the same
  // object.
  GameObject* lTemplate = Resources::LoadTemplate("tests/recordertemplate");
  ASSERT_NE(lTemplate, nullptr);
  EXPECT_EQ(lTemplate, Resources::LoadTemplate("Tests/RecorderTemplate"));  // built once
  EXPECT_FALSE(lTemplate->ActiveInHierarchy());
  Step();
  EXPECT_TRUE(Take().empty());
  GameObject::Instantiate(*lTemplate);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"tpl.Awake", "tpl.OnEnable", "tpl.Start", "tpl.Update",
                                             "tpl.LateUpdate"}));
  // The copy is named after the last part of the registered path.
  EXPECT_EQ(GameObject::Find("RecorderTemplate(Clone)")->GetComponent<Recorder>()->tag, "tpl");
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDeactivates) {
  auto& lRec = Make("A", "a");
  auto& lShelf = GameObject::Create("Shelf");
  lShelf.SetActive(false);
  Take();
  // The recorder's own object is never switched off; only its new parent is inactive. Moving it
  // back to the top level therefore enables it again without another SetActive.
  lRec.GetTransform().SetParent(&lShelf.GetTransform());
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  EXPECT_FALSE(lRec.IsActiveAndEnabled());
  lRec.GetTransform().SetParent(nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable"}));
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
  auto& lBoard = GameObject::Create("Board");
  auto& lTiles = GameObject::Create("Tiles", &lBoard.GetTransform());
  auto& lTile = GameObject::Create("Tile 3", &lTiles.GetTransform());
  lTile.SetTag("Tile");
  lTile.AddComponent<Recorder>();
  EXPECT_EQ(GameObject::Find("Board/Tiles/Tile 3"), &lTile);
  EXPECT_EQ(GameObject::Find("Tile 3"), &lTile);
  EXPECT_EQ(GameObject::FindWithTag("Tile"), &lTile);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), lTile.GetComponent<Recorder>());
  EXPECT_EQ(lBoard.GetComponentInChildren<Recorder>(), lTile.GetComponent<Recorder>());
  EXPECT_EQ(lTile.GetComponent("Recorder"), lTile.GetComponent<Recorder>());
  // Only the middle object is switched off. The tile below it stays active itself but no longer
  // counts as active in the hierarchy, so the default searches miss it, while passing true
  // includes it.
  lTiles.SetActive(false);
  EXPECT_EQ(GameObject::Find("Board/Tiles/Tile 3"), nullptr);  // active objects only
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(GameObject::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, NamedMessagesReachHandlersOnTheObjectAndOnRequestItsDescendants) {
  auto& lParent = GameObject::Create("P");
  auto& lChild = GameObject::Create("C", &lParent.GetTransform());
  auto& lA = lParent.AddComponent<Listener>();
  auto& lB = lChild.AddComponent<Listener>();
  EXPECT_TRUE(lParent.SendMessage("OnPop", std::string("one")));
  EXPECT_TRUE(lParent.BroadcastMessage("OnPop", std::string("two")));
  EXPECT_FALSE(lParent.SendMessage("Unknown"));
  // The parent receives both messages, the child only the broadcast one.
  EXPECT_EQ(lA.got, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(lB.got, (std::vector<std::string>{"two"}));
}

TEST_F(LifecycleTest, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
  // Made before B, so it throws first. If the exception ended the frame, "b.Update" would be
  // missing from the trace.
  GameObject::Create("T").AddComponent<Thrower>();
  Make("B", "b");
  Step();
  EXPECT_TRUE(Log().Contains("Update of Thrower on 'T' failed: boom"));
  EXPECT_NE(std::find(gTrace.begin(), gTrace.end(), "b.Update"), gTrace.end());
}
