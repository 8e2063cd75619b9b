// The frame walks components by their class's execution order, creation order within one order, so a
// component that must step after another does so whichever was made first.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

namespace {
// Components reach the running test's record through this pointer. It is set only between SetUp
// and TearDown, and a Stepper updated outside that span would dereference null.
std::vector<std::string>* gSteps = nullptr;

class Stepper : public Component {
  JR_COMPONENT(Stepper)
 public:
  std::string label;

 protected:
  void Update() override { gSteps->push_back(label + ".Update"); }
  void LateUpdate() override { gSteps->push_back(label + ".LateUpdate"); }
};

// The override moves both Update and LateUpdate behind those of a plain Stepper, which keeps the
// base class's order.
class LateStepper : public Stepper {
  JR_COMPONENT(LateStepper)
 public:
  int ExecutionOrder() const override { return 10; }
};

class EarlyStepper : public Stepper {
  JR_COMPONENT(EarlyStepper)
 public:
  int ExecutionOrder() const override { return -5; }
};

class Spawner : public Component {
  JR_COMPONENT(Spawner)
 public:
  std::string label;

 protected:
  // The flag is set before the booster is made, so later frames record the Update but make no
  // second one.
  void Update() override {
    gSteps->push_back(label + ".Update");
    if (mMade) return;
    mMade = true;
    GameObject::Create("made booster").AddComponent<LateStepper>().label = "made booster";
  }

 private:
  bool mMade = false;
};

template <typename T>
T& Make(const std::string& aLabel) {
  // AddComponent returns before the label is set. That is early enough, as the label is first read
  // in Update, which needs a frame.
  T& lStepper = GameObject::Create(aLabel).AddComponent<T>();
  lStepper.label = aLabel;
  return lStepper;
}

class ExecutionOrder : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gSteps = &steps;
  }
  void TearDown() override {
    // The base teardown goes first, while the pointer still leads to a live vector.
    EngineFixture::TearDown();
    gSteps = nullptr;
  }
  std::vector<std::string> steps;
};
}  // namespace

TEST_F(ExecutionOrder, AComponentOfALaterOrderStepsAfterOneMadeAfterIt) {
  Make<LateStepper>("booster");
  Make<Stepper>("controller");
  Make<EarlyStepper>("input");
  Step();  // starts
  steps.clear();
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"input.Update", "controller.Update", "booster.Update",
                                             "input.LateUpdate", "controller.LateUpdate", "booster.LateUpdate"}));
}

// Creation order after the remake is booster, second booster, new controller. The newcomer still
// has to step first, so its order must win over its late creation, while the two boosters keep
// their order between themselves.
TEST_F(ExecutionOrder, ARemadeComponentOfOrderZeroStillStepsBeforeTheLaterOnes) {
  Stepper& lFirst = Make<Stepper>("controller");
  Make<LateStepper>("booster");
  Make<LateStepper>("second booster");
  Step();
  GameObject::DestroyImmediate(&lFirst.GetGameObject());
  Make<Stepper>("new controller");
  Step();  // the new one starts
  steps.clear();
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"new controller.Update", "booster.Update", "second booster.Update",
                                             "new controller.LateUpdate", "booster.LateUpdate",
                                             "second booster.LateUpdate"}));
}

TEST_F(ExecutionOrder, AnOrderedComponentMadeDuringTheWalkStartsInTheNextFrame) {
  Make<LateStepper>("booster");
  Step();
  steps.clear();
  const size_t lBefore = World().GetEngine().ComponentCount();
  Make<Spawner>("controller");  // its first Update makes a booster of a later order
  Step();
  // The walk has not reached order 10 when the spawner makes its booster, yet the new one must not
  // be picked up in this frame. The spawner has no LateUpdate, so it leaves a single entry.
  EXPECT_EQ(steps, (std::vector<std::string>{"controller.Update", "booster.Update", "booster.LateUpdate"}));
  steps.clear();
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"controller.Update", "booster.Update", "made booster.Update",
                                             "booster.LateUpdate", "made booster.LateUpdate"}));
  // Two components were added: the spawner and the one booster it made.
  EXPECT_EQ(World().GetEngine().ComponentCount(), lBefore + 2);
}
