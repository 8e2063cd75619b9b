/*
 * Pins down when a routine waiting on an operation resumes, and how the operation's flags and
 * callback behave. For the timing, one component waits and another completes the same shared
 * operation in a chosen step of a chosen frame, and the frame of resumption is compared with the
 * frame in which the wait began. The remaining tests use the operation directly, with no world.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/VoidAsyncOp.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

using Brassfern::Utilities::VoidAsyncOp;

namespace {

// Waits on an op and notes the frame it resumed in.
class OpWaiter : public Component {
  JR_COMPONENT(OpWaiter)
 public:
  std::shared_ptr<VoidAsyncOp> op;
  uint64_t resumedFrame = 0;
  void BeginWait() { StartRoutine(Wait()); }

 private:
  Routine Wait() {
    co_await WaitFor(op);
    // Reached only once the wait is over, so a value of 0 means the routine has not resumed.
    resumedFrame = Time::FrameCount();
  }
};

// Completes an op in its per-frame or late per-frame step of a given frame.
class OpCompleter : public Component {
  JR_COMPONENT(OpCompleter)
 public:
  std::shared_ptr<VoidAsyncOp> op;
  uint64_t frame = 0;
  bool late = false;

 protected:
  void Update() override {
    // The equality test limits this to a single frame; `late` picks which of the two steps does
    // the work.
    if (!late && Time::FrameCount() == frame) op->MarkComplete(true);
  }
  void LateUpdate() override {
    if (late && Time::FrameCount() == frame) op->MarkComplete(true);
  }
};

struct WaitCase {
  const char* name;
  int completeAfter;  // frames after the wait began; -1: complete before the wait begins
  bool late;          // completed in the late step instead of the per-frame step
  int resumeAfter;    // frames after the wait began in which the waiter resumes
};
JR_CASE_PRINTS_NAME(WaitCase)

class AsyncOpWait : public EngineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AsyncOpWait, WaiterResumesAtTheFirstRoutineStepThatFindsItComplete) {
  const WaitCase& lCase = GetParam();
  auto lOp = VoidAsyncOp::Create(nullptr);
  auto& lObj = GameObject::Create("Ops");
  auto& lWaiter = lObj.AddComponent<OpWaiter>();
  auto& lCompleter = lObj.AddComponent<OpCompleter>();
  lWaiter.op = lOp;
  lCompleter.op = lOp;
  Step(2);
  const uint64_t lBegan = Time::FrameCount();
  // For -1 the unsigned sum wraps round to lBegan - 1, a frame already past, so the completer
  // stays idle and the direct call below does the work.
  lCompleter.frame = lBegan + lCase.completeAfter;
  lCompleter.late = lCase.late;
  if (lCase.completeAfter < 0) lOp->MarkComplete(true);
  lWaiter.BeginWait();
  Step(8);
  EXPECT_EQ(lWaiter.resumedFrame, lBegan + lCase.resumeAfter);
}

// Routines step between the per-frame and the late step. Completion in the per-frame step of frame
// 3 is therefore seen in frame 3, but completion in its late step only in frame 4. An operation
// that is already complete still holds the waiter until the next frame.
INSTANTIATE_TEST_SUITE_P(Frames, AsyncOpWait,
                         ::testing::Values(WaitCase{"AlreadyComplete", -1, false, 1},
                                           WaitCase{"CompletedInAPerFrameStep", 3, false, 3},
                                           WaitCase{"CompletedInALateStep", 3, true, 4},
                                           WaitCase{"CompletedInTheNextFrame", 1, false, 1}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(AsyncOp, FailureHasCalledTheCallbackBeforeItReturns) {
  int lCalls = 0;
  // Both flags start opposite to the expected result, so a callback that did not run could not
  // pass.
  bool lSeenComplete = false;
  bool lSeenSuccess = true;
  auto lOp = VoidAsyncOp::Failure([&](VoidAsyncOp& aOp) {
    ++lCalls;
    lSeenComplete = aOp.IsComplete();
    lSeenSuccess = aOp.Success();
  });
  EXPECT_EQ(lCalls, 1);
  EXPECT_TRUE(lSeenComplete);
  EXPECT_FALSE(lSeenSuccess);
  EXPECT_TRUE(lOp->IsComplete());
  EXPECT_FALSE(lOp->Success());
  EXPECT_FALSE(lOp->KeepWaiting());
}

TEST(AsyncOp, MarkingCompleteTwiceCallsBackTwiceAndKeepsTheLastFlag) {
  std::vector<bool> lSeen;
  auto lOp = VoidAsyncOp::Create([&](VoidAsyncOp& aOp) { lSeen.push_back(aOp.Success()); });
  EXPECT_FALSE(lOp->IsComplete());
  EXPECT_TRUE(lOp->KeepWaiting());
  VoidAsyncOp& lReturned = lOp->MarkComplete(true);
  // MarkComplete returns the operation itself, so calls can be chained.
  EXPECT_EQ(&lReturned, lOp.get());
  // A second call is not ignored: it overwrites the success flag and runs the callback again.
  lOp->MarkComplete(false);
  EXPECT_EQ(lSeen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(lOp->Success());
  EXPECT_TRUE(lOp->IsComplete());
}

TEST(AsyncOp, WithoutACallbackItCompletesSilently) {
  auto lOp = VoidAsyncOp::Create(nullptr);
  lOp->MarkComplete(true);
  EXPECT_TRUE(lOp->Success());
}

}  // namespace
