/*
 * Steps an Animator frame by frame in a small test world and checks the order and timing of what
 * it sends out. The fixture puts the Animators/Tile controller on an object that also carries a
 * Listener, and both the listener and the controller's TestRecorder behaviours append to one
 * shared journal. Tests set parameters, step whole ticks and compare the journal or the state
 * info, so the number of steps matters. The step that first starts a state leaves its time at 0,
 * and time advances from the step after. The controller and curve parsers are also tested directly
 * on JSON text.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"
#include "joyridge/SourcePaths.h"

namespace {
// Eight ticks make one pass of the one-second Idle loop and four the whole of the half-second Pop
// state; the step counts in the tests rest on this.
constexpr float kTick = 0.125f;  // exact in binary, so event times land on frames

// Tries int, float and string in turn and gives "-" for anything else. A float is cut to three
// characters, so 1.5 goes from "1.500000" to "1.5"; 12.5 would come out as "12.", so float
// arguments in the test data need a single digit before the point.
std::string ArgText(const MessageArg& aArg) {
  if (auto* i = std::get_if<int>(&aArg)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&aArg)) return std::to_string(*f).substr(0, 3);
  if (auto* s = std::get_if<std::string>(&aArg)) return *s;
  return "-";
}

// Listener and behaviours write to one list, so their entries keep their relative order. The list
// outlives each test, which is why SetUp clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> sJournal;
  return sJournal;
}

// Logs its frame steps and the messages it gets.
class Listener : public Component {
  JR_COMPONENT(Listener)
 public:
  Listener() = default;
  bool logSteps = false;
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override {
    Journal().push_back(std::string(aName) + "(" + ArgText(aArg) + ")");
    return true;
  }

 protected:
  void Update() override {
    if (logSteps) Journal().push_back("update");
  }
  void LateUpdate() override {
    if (logSteps) Journal().push_back("late");
  }
};

// A behaviour that controller data attaches to a state by type name. The tag comes from that data
// and tells the entries of different states apart.
class TestRecorder : public StateMachineBehaviour {
 public:
  std::string tag;
  // Copy construction carries the tag over, so a clone logs under the same name while being an
  // object of its own.
  std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<TestRecorder>(*this); }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int aLayer) override {
    Journal().push_back("enter:" + tag + ":" + std::to_string(aLayer));
  }
  // The state passed in is the one being left, with the time it had reached. The last field is 1
  // once it has played through a whole length and 0 if it was cut short.
  void OnStateExit(Animator&, const AnimatorStateInfo& aState, int) override {
    Journal().push_back("exit:" + tag + ":" + std::to_string(aState.normalizedTime >= 1.0f));
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before SetController, because a controller that names an unregistered behaviour
    // type fails to load. A missing tag reads as empty text.
    StateMachineBehaviour::Register("TestRecorder", [](const OrderedJson& aFields, std::string&) {
      auto lBehaviour = std::make_unique<TestRecorder>();
      lBehaviour->tag = aFields.value("tag", "");
      return lBehaviour;
    });
    Journal().clear();
    TestWorld::Options lOptions;
    lOptions.contentDir = std::filesystem::path(JOYRIDGE_SOURCE_CONTENT).parent_path() / "tests" / "engine" / "data" / "content";
    mWorld = std::make_unique<TestWorld>(lOptions);
    GameObject& lObj = GameObject::Create("Tile");
    mListener = &lObj.AddComponent<Listener>();
    mAnimator = &lObj.AddComponent<Animator>();
    mAnimator->SetController("Animators/Tile");
    // A fatal failure here keeps the test body from running, so the tests can use mAnimator
    // without a check of their own.
    ASSERT_TRUE(mAnimator->HasController()) << (mWorld->Log().Lines().empty() ? "" : mWorld->Log().Lines().back().text);
  }
  void TearDown() override { mWorld.reset(); }
  void Step(int aFrames = 1) { mWorld->Step(aFrames, kTick); }
  bool InState(const char* aName, int aLayer = 0) const {
    return mAnimator->GetCurrentAnimatorStateInfo(aLayer).IsName(aName);
  }

  std::unique_ptr<TestWorld> mWorld;
  // The game object owns both components; these pointers hold only while its world lives.
  Listener* mListener = nullptr;
  Animator* mAnimator = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, EventsFireAtTheirTimesInEveryLoop) {
  Step();  // the default state starts: its event at 0
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnLoopStart(-)"}));
  Step(3);
  EXPECT_EQ(Journal().size(), 1u);
  Step();  // normalized time 0.5
  EXPECT_EQ(Journal().back(), "OnHalf(7)");
  Step(4);  // 1.0: the next loop's start
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnLoopStart(-)", "OnHalf(7)", "OnLoopStart(-)"}));
  // The time is not wrapped at the loop's end: a full pass reads 1.0, not 0.
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // A long frame passes several loops: every event fires once per loop, in order.
  Journal().clear();
  // From 1.0 the two seconds reach 3.0 and cross 1.5, 2.0, 2.5 and 3.0. The event at 1.0 has
  // already fired and must not come again, while the one exactly at 3.0 belongs to this frame.
  mWorld->Step(1, 2.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnHalf(7)", "OnLoopStart(-)", "OnHalf(7)", "OnLoopStart(-)"}));
}

// Logging starts after the first step, and the fourth step from there reaches 0.5, so OnHalf
// stands inside the last update and late pair.
TEST_F(AnimatorTest, EventsArriveBetweenUpdateAndLateUpdate) {
  Step();
  mListener->logSteps = true;
  Journal().clear();
  Step(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"update", "late", "update", "late", "update", "late", "update",
                                                 "OnHalf(7)", "late"}));
}

// A trigger stays set while the transition's other conditions fail and is cleared when the
// transition is taken. So once Health drops to 0, no second SetTrigger is needed.
TEST_F(AnimatorTest, TriggerWaitsForItsOtherConditionsThenIsConsumed) {
  Step();
  mAnimator->SetTrigger("Activate");
  Step();
  EXPECT_TRUE(InState("Idle"));  // Health 2 is not below 1
  EXPECT_TRUE(mAnimator->IsTriggerSet("Activate"));
  mAnimator->SetInteger("Health", 0);
  Journal().clear();
  Step();
  EXPECT_TRUE(InState("Pop"));
  EXPECT_FALSE(mAnimator->IsTriggerSet("Activate"));
  // Entering fires the behaviour and the start event in that same step.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:pop:0", "OnPopStart(1.5)"}));
  EXPECT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Pop"));
}

TEST_F(AnimatorTest, ExitTimeEndsANonLoopingState) {
  Step();
  mAnimator->SetInteger("Health", 0);
  mAnimator->SetTrigger("Activate");
  Step();
  Journal().clear();
  Step(3);  // 0.375 s of a 0.5 s state
  EXPECT_TRUE(InState("Pop"));
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  // Pop reaches its full 0.5 s here. The event at its end still fires, then the exit callback, and
  // the same step already ends in Hidden.
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnPopped(done)", "exit:pop:1"}));
  EXPECT_TRUE(InState("Hidden"));
}

TEST_F(AnimatorTest, AnyStateTransitionAndBoolParameters) {
  Step();
  mAnimator->SetBool("IsVisible", false);
  Step();
  EXPECT_TRUE(InState("Hidden"));
  Step(3);
  EXPECT_TRUE(InState("Hidden"));  // "Any" never re-enters its own target
  // The time is what shows that the transition did not fire again: a re-entry would have put it
  // back to 0, while the state name would look the same.
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
  mAnimator->SetBool("IsVisible", true);
  Step();
  EXPECT_TRUE(InState("Idle"));
}

// Each layer has its own current state, but the parameters belong to the whole animator: Progress
// moves layer 1 to On and leaves layer 0 in Idle. IsName takes the bare state name or the one with
// the layer in front.
TEST_F(AnimatorTest, LayersRunIndependently) {
  Step();
  EXPECT_EQ(mAnimator->LayerCount(), 2);
  EXPECT_TRUE(InState("Off", 1));
  mAnimator->SetFloat("Progress", 0.75f);
  Step();
  EXPECT_TRUE(InState("On", 1));
  EXPECT_TRUE(mAnimator->GetCurrentAnimatorStateInfo(1).IsName("Glow.On"));
  EXPECT_TRUE(InState("Idle", 0));
}

// Play switches at once: the state info and the enter callback are there right after the call,
// while events wait for the next step. An unknown name is logged and leaves the current state in
// place.
TEST_F(AnimatorTest, PlayByHashFromANormalizedTime) {
  Step();
  Journal().clear();
  mAnimator->Play(Animator::StringToHash("Idle"), 0, 0.5f);
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  Step();  // the event at the start time fires in the next step
  EXPECT_EQ(Journal(), (std::vector<std::string>{"OnHalf(7)"}));
  // Layer -1 names no layer, and the animator finds Pop on layer 0.
  mAnimator->Play("Pop", -1, 0.0f);
  EXPECT_TRUE(InState("Pop"));
  EXPECT_EQ(Journal().back(), "enter:pop:0");
  mAnimator->Play("NoSuchState");
  EXPECT_TRUE(InState("Pop"));
  EXPECT_TRUE(mWorld->Log().Contains("Animator.Play: no state 'NoSuchState' on 'Tile'"));
}

TEST_F(AnimatorTest, SpeedAndEnabled) {
  Step();
  mAnimator->SetSpeed(2.0f);
  Step(2);
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  mAnimator->SetEnabled(false);
  Step(2);
  mAnimator->SetEnabled(true);
  // Re-enabled: back to the default state, from the start.
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  mAnimator->keepStateOnDisable = true;
  // This gives 0.25, not 0.5: the first step after the restart holds the time at 0, and the second
  // adds 0.125 s at double speed. The flag then keeps that value through the inactive steps.
  Step(2);
  mAnimator->GetGameObject().SetActive(false);
  Step(2);
  mAnimator->GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// A getter treats a parameter of another type like a missing one: it logs a line and returns false
// or 0.
TEST_F(AnimatorTest, UnknownParameterWarnsAndReadsNeutral) {
  mAnimator->SetBool("Missing", true);
  EXPECT_FALSE(mAnimator->GetBool("Missing"));
  EXPECT_EQ(mAnimator->GetInteger("IsVisible"), 0);  // a bool is not an int
  EXPECT_TRUE(mWorld->Log().Contains("Animator.SetBool: no bool parameter 'Missing' on 'Tile'"));
  EXPECT_TRUE(mWorld->Log().Contains("Animator.GetInteger: no int parameter 'IsVisible' on 'Tile'"));
}

TEST_F(AnimatorTest, BrokenControllerIsALoadErrorNamingTheField) {
  // SetController reports a failed load through the log, and HasController is how the test learns
  // of it.
  auto& lOther = GameObject::Create("Other").AddComponent<Animator>();
  lOther.SetController("Animators/Broken");
  EXPECT_FALSE(lOther.HasController());
  EXPECT_TRUE(mWorld->Log().ContainsPart("layers[0].states[0].length: must be above 0"));
  EXPECT_TRUE(mWorld->Log().ContainsPart("Broken.json"));
  lOther.SetTrigger("Anything");  // no controller: nothing, no crash
  Step();
}

TEST_F(AnimatorTest, ABrokenAssetIsReportedOnceHoweverManyAnimatorsUseIt) {
  // A file of its own, so no earlier load of it in this process hides the first report.
  std::string lFolder = (std::filesystem::temp_directory_path() / "joyridge-animator-XXXXXX").string();
  ASSERT_NE(::mkdtemp(lFolder.data()), nullptr);
  // mkdtemp writes the unique name into lFolder itself, so the path can be built only after that
  // call.
  const std::filesystem::path lContent = lFolder;
  std::filesystem::create_directories(lContent / "Animators");
  { std::ofstream(lContent / "Animators" / "Tiny.json") << R"({"layers":[{"states":[{"name":"A","length":1e-6,"loop":true}]}]})"; }
  // mAnimator and mListener point into the old world, so this test uses neither from here on.
  // TearDown may reset the empty pointer again without effect.
  mWorld.reset();
  TestWorld::Options lOptions;
  lOptions.contentDir = lContent;
  mWorld = std::make_unique<TestWorld>(lOptions);
  for (int i = 0; i < 16; ++i) {
    auto& lAnimator = GameObject::Create("Tile " + std::to_string(i)).AddComponent<Animator>();
    lAnimator.SetController("Animators/Tiny");
    EXPECT_FALSE(lAnimator.HasController());
  }
  EXPECT_EQ(mWorld->Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(mWorld->Log().ContainsPart("Tiny.json: layers[0].states[0].length: must be at least 0.01 seconds"));
  mWorld.reset();
  std::filesystem::remove_all(lContent);
}

// The copy takes over the parameters and the time, 0.25 after two ticks, and then goes its own
// way: both have Health 0, yet the trigger set on the copy sends only the copy to Pop.
TEST_F(AnimatorTest, CopyCarriesStateAndOwnsItsBehaviours) {
  Step();
  mAnimator->SetInteger("Health", 0);
  Step(2);
  GameObject& lCopy = GameObject::Instantiate(mAnimator->GetGameObject());
  auto* lCopied = lCopy.GetComponent<Animator>();
  EXPECT_EQ(lCopied->GetInteger("Health"), 0);
  EXPECT_FLOAT_EQ(lCopied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  Journal().clear();
  lCopied->SetTrigger("Activate");
  Step();
  EXPECT_TRUE(lCopied->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
  EXPECT_TRUE(InState("Idle"));
  EXPECT_EQ(Journal().front(), "enter:pop:0");
}

// The error text is compared in full, so each case holds a single fault. It gives the path to the
// field, with list indices from 0, and then the complaint.
TEST(AnimatorControllerTest, ErrorsNameTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // An example for the length limit: in a frame of 0.125 s, a looping state of 1e-6 s would pass
  // 125000 loops.
  const Case lCases[] = {
      {R"({"layers":[]})", "layers: missing or empty"},
      {R"({"parameters":[{"name":"a","type":"Colour"}],"layers":[{"states":[{"name":"A","length":1}]}]})",
       "parameters[0].type: unknown type 'Colour'"},
      {R"({"layers":[{"states":[{"name":"A","length":1}],"transitions":[{"from":"A","to":"B"}]}]})",
       "layers[0].transitions[0].to: no state 'B'"},
      {R"({"layers":[{"states":[{"name":"A","length":1}],"transitions":[{"from":"A","to":"A","conditions":[{"parameter":"x","mode":"If"}]}]}]})",
       "layers[0].transitions[0].conditions[0].parameter: no parameter 'x'"},
      {R"({"layers":[{"states":[{"name":"A","length":1,"events":[{"time":2,"function":"f"}]}]}]})",
       "layers[0].states[0].events[0].time: must be within 0..1"},
      {R"({"layers":[{"states":[{"name":"A","length":1,"behaviours":[{"type":"Nope"}]}]}]})",
       "layers[0].states[0].behaviours[0]: unknown behaviour type 'Nope'"},
      {R"({"layers":[{"defaultState":"Z","states":[{"name":"A","length":1}]}]})", "layers[0].defaultState: no state 'Z'"},
      {R"({"layers":[{"name":7,"states":[{"name":"A","length":1}]}]})",
       "layers[0].name: a text expected, found 7"},
      // Numbers no asset needs: they would stall the frame or be undefined in the conversion.
      {R"({"layers":[{"states":[{"name":"A","length":1e-6,"loop":true}]}]})",
       "layers[0].states[0].length: must be at least 0.01 seconds"},
      {R"({"layers":[{"states":[{"name":"A","length":1e-30,"loop":true}]}]})",
       "layers[0].states[0].length: must be at least 0.01 seconds"},
      {R"({"layers":[{"states":[{"name":"A","length":1,"speed":1e6}]}]})",
       "layers[0].states[0].speed: must be within -100 .. 100"},
      {R"({"layers":[{"states":[{"name":"A","length":1e300}]}]})",
       "layers[0].states[0].length: 1e+300 is out of the range of float"},
      {R"({"parameters":[{"name":"n","type":"Int","default":1e20}],"layers":[{"states":[{"name":"A","length":1}]}]})",
       "parameters[0].default: an int parameter's default must be within -16777216 .. 16777216"},
      {R"({"parameters":[{"name":"f","type":"Float","default":1e300}],"layers":[{"states":[{"name":"A","length":1}]}]})",
       "parameters[0].default: 1e+300 is out of the range of float"},
      {R"({"layers":[{"states":[{"name":"A","length":1,"events":[{"time":0.5,"function":"f","int":1e20}]}]}]})",
       "layers[0].states[0].events[0].int: 1e+20 is out of the range of int"},
      {R"({"layers":[{"states":[{"name":"A","length":1}],"transitions":[{"from":"A","to":"A","hasExitTime":true,"offset":1e30}]}]})",
       "layers[0].transitions[0].offset: must be within 0..1"},
  };
  for (const Case& c : lCases) {
    std::string lError;
    EXPECT_FALSE(AnimatorController::FromJson(OrderedJson::parse(c.json), "x", lError)) << c.json;
    EXPECT_EQ(lError, c.error) << c.json;
  }
}

#include "engine/AnimationCurve.h"

// The linear curve gives 10 * 0.5 / 2 = 2.5. The eased values match 3t^2 - 2t^3, which at 0.25 is
// 0.1875 - 0.03125 = 0.15625. Outside the keys the nearest key's value holds, and a curve without
// keys gives 0.
TEST(AnimationCurveTest, EasesBetweenKeysAndHoldsOutside) {
  const AnimationCurve lLinear = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_NEAR(lLinear.Evaluate(0.5f), 2.5f, 1e-4f);
  EXPECT_EQ(lLinear.Evaluate(-1), 0);
  EXPECT_EQ(lLinear.Evaluate(3), 10);
  const AnimationCurve lEase = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(lEase.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(lEase.Evaluate(0.25f), 0.15625f, 1e-5f);  // slow at the start
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  std::string lError;
  auto lParsed = AnimationCurve::FromJson(OrderedJson::parse(R"([{"time":1,"value":2},{"time":0,"value":0}])"), lError);
  ASSERT_TRUE(lParsed);
  // The keys were given out of order, and parsing puts the earliest first.
  EXPECT_EQ(lParsed->Keys().front().time, 0);
  EXPECT_FALSE(AnimationCurve::FromJson(OrderedJson::parse(R"([{"time":1}])"), lError));
  EXPECT_EQ(lError, "keys[0].value: missing or not a number");
}

// A state with no events or behaviours steps the quick way: its exit time and its parameters still
// end it in the same step as they would any other state.
TEST_F(AnimatorTest, AQuietStateStillLeavesAtItsExitTimeOrOnAParameter) {
  Step();
  mAnimator->SetTrigger("Hint");
  Step();
  ASSERT_TRUE(InState("Pulse"));  // 0.25 s long, leaves for Idle at its end
  // Pulse was entered at 0 on the step before, so 0.125 s of its 0.25 s gives 0.5 here.
  Step();
  EXPECT_TRUE(InState("Pulse"));
  EXPECT_FLOAT_EQ(mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  Step();
  EXPECT_TRUE(InState("Idle"));
  mAnimator->SetTrigger("Hint");
  Step();
  ASSERT_TRUE(InState("Pulse"));
  mAnimator->SetBool("IsVisible", false);  // before the exit time: the parameter decides
  // Only half of Pulse has passed by this step, so its exit time cannot be the cause of the
  // change.
  Step();
  EXPECT_TRUE(InState("Hidden"));
}
