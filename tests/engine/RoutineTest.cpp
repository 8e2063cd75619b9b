// Routine start, every kind of wait with its exact resume frame, stopping, and owner life.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace {
// Records the frames in which a routine got past its waits; the tests compare these with exact
// frame numbers.
class Host : public Component {
  JR_COMPONENT(Host)
 public:
  std::vector<uint64_t> frames;  // frame count at each mark
  void Mark() { frames.push_back(Time::FrameCount()); }
};

// Sets the flag when the routine's local variables are destroyed, which shows that a stopped
// routine is cleaned up and not just left suspended.
struct Guard {
  bool* flag;
  ~Guard() { *flag = true; }
};

class RoutineTest : public EngineFixture {
 protected:
  Host& MakeHost() { return GameObject::Create("Host").AddComponent<Host>(); }
};
// Traces the order of phases within a frame: Update, LateUpdate, then the end-of-frame resume.
struct Late : Component {
  JR_COMPONENT(Late)
 public:
  std::vector<std::string> trace;
  void LateUpdate() override { trace.push_back("late"); }
  void Update() override {
    // The trace is empty only in the first Update, so just one routine starts. It runs up to its
    // wait inside this call and adds nothing before "update".
    if (trace.empty()) StartRoutine(Wait());
    trace.push_back("update");
  }
  Routine Wait() {
    co_await WaitForEndOfFrame();
    trace.push_back("eof");
  }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  Host& lHost = MakeHost();
  Step(3);
  // The lambda captures nothing and takes the host as a parameter. Parameters are kept in the
  // coroutine's own frame, while captures stay in the lambda object, which must then outlive the
  // routine.
  auto lRoutine = [](Host& h) -> Routine {
    h.Mark();
    co_await NextFrame();
    h.Mark();
  };
  RoutineHandle lH = lHost.StartRoutine(lRoutine(lHost));
  // The first mark is made in frame 3, before any further step, so StartRoutine itself ran the
  // body up to its first wait.
  EXPECT_EQ(lHost.frames, (std::vector<uint64_t>{3}));
  EXPECT_TRUE(lH.IsRunning());
  Step();
  EXPECT_EQ(lHost.frames, (std::vector<uint64_t>{3, 4}));
  EXPECT_FALSE(lH.IsRunning());
}

struct WaitCase {
  const char* name;
  // Makes a fresh routine for the host it is given; it should mark once, after the wait under
  // test.
  std::function<Routine(Host&)> routine;
  float timeScale;
  uint64_t resumeFrame;  // frames are 1/60 s; the routine starts after frame 10
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const WaitCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }

class WaitResumeTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitResumeTest, ResumesAtTheExpectedFrame) {
  const WaitCase& lCase = GetParam();
  Host& lHost = MakeHost();
  // Set before the ten warm-up steps; the scale changes scaled time but not the frame count, so
  // the start is still after frame 10.
  Time::SetTimeScale(lCase.timeScale);
  Step(10);
  lHost.StartRoutine(lCase.routine(lHost));
  // These waits all suspend at least once, even for zero seconds or a condition that is already
  // true.
  ASSERT_TRUE(lHost.frames.empty());
  // The limit of 400 frames turns a wait that never ends into a failure; the longest case needs
  // 60.
  ASSERT_TRUE(StepUntil(400, [&] { return !lHost.frames.empty(); }));
  EXPECT_EQ(lHost.frames.front(), lCase.resumeFrame);
}

// Expected frames count from 10. Half a second is 30 frames, hence 40; at half speed it takes 60,
// hence 70, while the realtime wait stays at 40. The end-of-frame case gives 11 because frame 10
// is already over when the routine starts. The last lambda turns the case name into the test name,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitResumeTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](Host& h) -> Routine { co_await NextFrame(); h.Mark(); }, 1.0f, 11},
        WaitCase{"ZeroSecondsIsNextFrame", [](Host& h) -> Routine { co_await WaitForSeconds(0); h.Mark(); }, 1.0f, 11},
        WaitCase{"HalfSecondIs30Frames", [](Host& h) -> Routine { co_await WaitForSeconds(0.5); h.Mark(); }, 1.0f, 40},
        WaitCase{"ScaledAtHalfSpeed", [](Host& h) -> Routine { co_await WaitForSeconds(0.5); h.Mark(); }, 0.5f, 70},
        WaitCase{"RealtimeIgnoresScale",
                 [](Host& h) -> Routine { co_await WaitForSecondsRealtime(0.5); h.Mark(); }, 0.5f, 40},
        WaitCase{"UntilTrueIsPolledFromTheNextFrame",
                 [](Host& h) -> Routine { co_await WaitUntil([] { return true; }); h.Mark(); }, 1.0f, 11},
        WaitCase{"UntilFrame15",
                 [](Host& h) -> Routine { co_await WaitUntil([] { return Time::FrameCount() >= 15; }); h.Mark(); }, 1.0f, 15},
        WaitCase{"EndOfFrameIsThisFrame", [](Host& h) -> Routine { co_await WaitForEndOfFrame(); h.Mark(); }, 1.0f, 11},
        WaitCase{"EmptyHandleCostsOneFrame", [](Host& h) -> Routine { co_await RoutineHandle(); h.Mark(); }, 1.0f, 11},
        WaitCase{"NestedRoutineOfTwoFrames",
                 [](Host& h) -> Routine {
                   // The inner routine starts at once in frame 10 and ends in frame 12, and the
                   // outer one marks in that same frame: nesting costs no frame of its own.
                   co_await [](Host&) -> Routine { co_await NextFrame(); co_await NextFrame(); }(h);
                   h.Mark();
                 },
                 1.0f, 12}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
  auto& lLate = GameObject::Create("L").AddComponent<Late>();
  Step();
  EXPECT_EQ(lLate.trace, (std::vector<std::string>{"update", "late", "eof"}));
}

TEST_F(RoutineTest, WaitingOnAFinishedRoutineSpendsNoFrame) {
  Host& lHost = MakeHost();
  // The body returns at once, so the routine is over before StartRoutine returns its handle.
  RoutineHandle lDone = lHost.StartRoutine([](Host&) -> Routine { co_return; }(lHost));
  EXPECT_FALSE(lDone.IsRunning());
  lHost.StartRoutine([](Host& h, RoutineHandle d) -> Routine {
    co_await d;
    h.Mark();
  }(lHost, lDone));
  // No step was made, so the mark is in frame 0. This differs from an empty handle, which costs
  // one frame.
  EXPECT_EQ(lHost.frames, (std::vector<uint64_t>{0}));
}

TEST_F(RoutineTest, WaitersOfARoutineResumeWhenItFinishes) {
  Host& lHost = MakeHost();
  RoutineHandle lSlow = lHost.StartRoutine([](Host&) -> Routine { co_await WaitForSeconds(0.1); }(lHost));
  // The handle is passed by value, so the waiting routine holds its own copy.
  lHost.StartRoutine([](Host& h, RoutineHandle s) -> Routine {
    co_await s;
    h.Mark();
  }(lHost, lSlow));
  ASSERT_TRUE(StepUntil(30, [&] { return !lHost.frames.empty(); }));
  EXPECT_EQ(lHost.frames.front(), 6u);  // 0.1 s is six frames; the waiter goes on in that frame
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyStartedWaiting) {
  Host& lHost = MakeHost();
  std::vector<int> lOrder;
  // The captures are reached through lMake itself, so it has to live until the routines have
  // finished. aId is copied into each routine and keeps its own value.
  auto lMake = [&](int aId) -> Routine {
    co_await NextFrame();
    lOrder.push_back(aId);
  };
  for (int i = 0; i < 5; ++i) lHost.StartRoutine(lMake(i));
  Step();
  EXPECT_EQ(lOrder, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(RoutineTest, StoppingByHandleRunsNoMoreOfItsCodeButRunsItsGuards) {
  Host& lHost = MakeHost();
  bool lGuardRan = false;
  bool lAfter = false;
  // The flags go in as pointer parameters because this lambda is a temporary: it is gone once the
  // statement ends, and captures would dangle at the resume.
  RoutineHandle lH = lHost.StartRoutine([](bool* g, bool* a) -> Routine {
    Guard lGuard{g};
    co_await WaitForSeconds(1);
    *a = true;
  }(&lGuardRan, &lAfter));
  Step();
  lHost.StopRoutine(lH);
  // The guard has run with no step in between, so StopRoutine destroys the routine's locals before
  // it returns.
  EXPECT_TRUE(lGuardRan);
  // Steps past the 1 s at which the wait would have ended, to show that nothing resumes later.
  StepSeconds(2);
  EXPECT_FALSE(lAfter);
  EXPECT_FALSE(lH.IsRunning());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
  Host& lHost = MakeHost();
  bool lInnerGuard = false;
  RoutineHandle lOuter = lHost.StartRoutine([](bool* g) -> Routine {
    co_await [](bool* gg) -> Routine {
      Guard lGuard{gg};
      co_await WaitForSeconds(10);
    }(g);
  }(&lInnerGuard));
  Step();
  // The nested routine counts as a routine of its host too, next to the outer one that waits on
  // it.
  EXPECT_EQ(lHost.RunningRoutineCount(), 2u);
  lHost.StopRoutine(lOuter);
  // Only the outer handle was stopped; the inner routine was still in its 10 s wait and must be
  // torn down with it.
  EXPECT_TRUE(lInnerGuard);
  EXPECT_EQ(lHost.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnersObject) {
  Host& lHost = MakeHost();
  bool lGuard = false, lAfter = false;
  // Two waits are needed: the first still resumes in the frame of the Destroy call, the second
  // would resume after the object is gone.
  RoutineHandle lH = lHost.StartRoutine([](bool* g, bool* a) -> Routine {
    Guard lG{g};
    co_await NextFrame();
    co_await NextFrame();
    *a = true;
  }(&lGuard, &lAfter));
  GameObject::Destroy(&lHost.GetGameObject());
  Step();  // resumes once in step 4, then the object goes at the end of the frame
  EXPECT_TRUE(lGuard);
  // The handle can still be asked after its host was destroyed.
  EXPECT_FALSE(lH.IsRunning());
  Step(3);
  EXPECT_FALSE(lAfter);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithALoggedError) {
  Host& lHost = MakeHost();
  lHost.GetGameObject().SetActive(false);
  // This body would finish at once if it ran, so IsRunning would prove nothing; the empty handle
  // is what shows that the start was refused.
  RoutineHandle lH = lHost.StartRoutine([](Host&) -> Routine { co_return; }(lHost));
  EXPECT_TRUE(lH.IsEmpty());
  EXPECT_TRUE(Log().Contains("Routine couldn't be started because the game object 'Host' is inactive"));
}

TEST_F(RoutineTest, CustomWaitIsTestedOncePerFrame) {
  struct Flag : CustomWait {
    // Mutable because KeepWaiting is const yet has to count its calls.
    mutable int tests = 0;
    bool done = false;
    bool KeepWaiting() const override {
      ++tests;
      return !done;
    }
  };
  Host& lHost = MakeHost();
  // Shared between the test and the routine, so the test can read the count and end the wait from
  // outside.
  auto lFlag = std::make_shared<Flag>();
  lHost.StartRoutine([](Host& h, std::shared_ptr<Flag> f) -> Routine {
    co_await WaitFor(f);
    h.Mark();
  }(lHost, lFlag));
  Step(3);
  // Three steps give three tests: none is made when the wait begins, only one in each later frame.
  EXPECT_EQ(lFlag->tests, 3);
  lFlag->done = true;  // done in frame 3 after the test: the waiter goes on in frame 4
  Step();
  EXPECT_EQ(lHost.frames, (std::vector<uint64_t>{4}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  Host& lHost = MakeHost();
  RoutineHandle lH = lHost.StartRoutine([](Host&) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("bad tile");
  }(lHost));
  // The exception is caught and logged within the step; if it got out, it would fail the test
  // here.
  Step();
  EXPECT_FALSE(lH.IsRunning());
  EXPECT_TRUE(Log().Contains("Routine ended by an exception: bad tile"));
}

namespace {
// Keeps waiting for the given number of tests and ends on the next one. With 2 the tests return
// true, true, false, so three are counted; with 0 the first already ends the wait.
struct KeepWaitingFor : CustomWait {
  explicit KeepWaitingFor(int aTests) : left(aTests) {}
  mutable int left;
  mutable int tests = 0;
  bool KeepWaiting() const override {
    ++tests;
    return left-- > 0;
  }
};

// Test-first waits: the frame the routine goes on in (it starts in frame 10) and how often it was tested.
struct TestFirstCase {
  const char* name;
  std::function<Routine(Host&, int&)> routine;  // the int counts the wait's tests
  uint64_t goesOnFrame;
  // Stays 0 for the waits on seconds, which have no condition that could count.
  int tests;
};

void PrintTo(const TestFirstCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }

class TestFirstWaitTest : public RoutineTest, public ::testing::WithParamInterface<TestFirstCase> {};

// With Poll::Now a wait is checked as it begins. If it is over, the routine goes on within
// StartRoutine and marks in frame 10; if not, it behaves like the default wait.
TEST_P(TestFirstWaitTest, GoesOnAtOnceWhenOverElseWaitsAsTheDefault) {
  const TestFirstCase& lCase = GetParam();
  Host& lHost = MakeHost();
  Step(10);
  int lTests = 0;
  lHost.StartRoutine(lCase.routine(lHost, lTests));
  ASSERT_TRUE(StepUntil(400, [&] { return !lHost.frames.empty(); }) || !lHost.frames.empty());
  EXPECT_EQ(lHost.frames.front(), lCase.goesOnFrame);
  EXPECT_EQ(lTests, lCase.tests);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, TestFirstWaitTest,
    ::testing::Values(
        TestFirstCase{"UntilAlreadyTrue",
                      [](Host& h, int& n) -> Routine {
                        co_await WaitUntil([&n] { return ++n > 0; }, Poll::Now);
                        h.Mark();
                      },
                      10, 1},
        TestFirstCase{"UntilNotYetTrueIsPolledFromTheNextFrame",
                      [](Host& h, int& n) -> Routine {
                        // Tested in frame 10 as the wait begins, then in 11 and 12, where it
                        // holds: three tests.
                        co_await WaitUntil([&n] { ++n; return Time::FrameCount() >= 12; }, Poll::Now);
                        h.Mark();
                      },
                      12, 3},
        TestFirstCase{"WhileAlreadyFalse",
                      [](Host& h, int& n) -> Routine {
                        co_await WaitWhile([&n] { ++n; return false; }, Poll::Now);
                        h.Mark();
                      },
                      10, 1},
        TestFirstCase{"NoSecondsLeft",
                      [](Host& h, int&) -> Routine {
                        // A negative time counts as already over, as zero does in the realtime
                        // case.
                        co_await WaitForSeconds(-0.25, Poll::Now);
                        h.Mark();
                      },
                      10, 0},
        TestFirstCase{"SecondsLeftWaitAsTheDefault",
                      [](Host& h, int&) -> Routine {
                        co_await WaitForSeconds(0.5, Poll::Now);
                        h.Mark();
                      },
                      40, 0},
        TestFirstCase{"NoRealtimeSecondsLeft",
                      [](Host& h, int&) -> Routine {
                        co_await WaitForSecondsRealtime(0, Poll::Now);
                        h.Mark();
                      },
                      10, 0},
        TestFirstCase{"CustomAlreadyOver",
                      [](Host& h, int& n) -> Routine {
                        auto lWait = std::make_shared<KeepWaitingFor>(0);
                        co_await WaitFor(lWait, Poll::Now);
                        // The count is read after the wait has ended, so it includes the test that
                        // ended it.
                        n = lWait->tests;
                        h.Mark();
                      },
                      10, 1},
        TestFirstCase{"CustomKeepsWaitingTwoTests",
                      [](Host& h, int& n) -> Routine {
                        auto lWait = std::make_shared<KeepWaitingFor>(2);
                        co_await WaitFor(lWait, Poll::Now);
                        n = lWait->tests;
                        h.Mark();
                      },
                      12, 3},
        TestFirstCase{"DefaultUntilAlreadyTrueStillCostsAFrame",
                      [](Host& h, int& n) -> Routine {
                        // The same condition as in the first case but without Poll::Now: the first
                        // test comes in frame 11.
                        co_await WaitUntil([&n] { return ++n > 0; });
                        h.Mark();
                      },
                      11, 1}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(RoutineTest, AThrowingFirstTestEndsTheRoutineWithALoggedError) {
  Host& lHost = MakeHost();
  auto lRoutine = [](Host& h) -> Routine {
    co_await WaitUntil([]() -> bool { throw std::runtime_error("no board"); }, Poll::Now);
    h.Mark();
  };
  // The condition throws inside this very call, yet the caller gets a handle to an ended routine
  // and no exception.
  RoutineHandle lH = lHost.StartRoutine(lRoutine(lHost));
  EXPECT_FALSE(lH.IsRunning());
  EXPECT_TRUE(lHost.frames.empty());
  EXPECT_TRUE(Log().Contains("Routine ended by an exception: no board"));
}
}  // namespace

// Timed waits are kept apart from one-frame and polled waits; the resume order is still the order the
// waits began, and a poll still sees what the routines resumed before it in the same frame did.
TEST_F(RoutineTest, TimedFrameAndPolledWaitsResumeTogetherInTheOrderTheyBegan) {
  Host& lHost = MakeHost();
  std::vector<std::string> lOrder;
  bool lOpened = false;
  // The name is taken by value so that the routine owns a copy; a reference to the temporary
  // string would dangle after the first wait.
  auto lTimed = [&](std::string aName, double aSeconds) -> Routine {
    co_await WaitForSeconds(aSeconds);
    lOrder.push_back(aName);
    lOpened = true;
  };
  auto lPolled = [&]() -> Routine {
    co_await WaitUntil([&] { return lOpened; });
    lOrder.push_back("polled");
  };
  auto lTicker = [&]() -> Routine {
    // Begins a new one-frame wait in each of 40 frames, so it finishes in frame 40.
    for (int i = 0; i < 40; ++i) co_await NextFrame();
    lOrder.push_back("ticker");
  };
  lHost.StartRoutine(lPolled());             // began first: polled before the timers resume
  lHost.StartRoutine(lTimed("late", 0.5));   // due at frame 30
  lHost.StartRoutine(lTimed("early", 0.25)); // due at frame 15
  lHost.StartRoutine(lTicker());             // waits again every frame: always the latest to begin
  // In frame 15 the poll is tested before "early" resumes and sets lOpened, so it sees the change
  // only in frame 16.
  Step(15);
  EXPECT_EQ(lOrder, (std::vector<std::string>{"early"}));
  Step();
  EXPECT_EQ(lOrder, (std::vector<std::string>{"early", "polled"}));
  // 15 + 1 + 14 = 30, the frame in which the half-second timer is due.
  Step(14);
  EXPECT_EQ(lOrder, (std::vector<std::string>{"early", "polled", "late"}));
  Step(10);
  EXPECT_EQ(lOrder, (std::vector<std::string>{"early", "polled", "late", "ticker"}));
  // A routine stopped while it waits on a long timer never runs again.
  bool lRan = false;
  RoutineHandle lLong = lHost.StartRoutine([](bool& aRan) -> Routine {
    co_await WaitForSeconds(0.1);
    aRan = true;
  }(lRan));
  lHost.StopRoutine(lLong);
  // 0.1 s is six frames, so 20 steps go well past the time at which the timer would have fired.
  Step(20);
  EXPECT_FALSE(lRan);
}
