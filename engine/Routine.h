#pragma once
// Routines: frame-spanning C++20 coroutines owned by the component that starts them.
//
//   Routine Pop() {
//     co_await WaitForSeconds(prePopTime);
//     LeaveGrid();
//     co_await WaitForSeconds(postPopTime);
//     ReturnToPool();
//   }
//   mPopRoutine = StartRoutine(Pop());
//
// Rules (the engine keeps them exactly):
// - Starting a routine runs its first step at once, inside the start call, up to its first wait.
// - Waits are resumed in step 4 of the frame (after the per-frame steps), in the order the routines
//   started waiting; no wait but an already-finished routine resumes in the frame it started:
//     NextFrame()                 the next frame;
//     WaitForSeconds(n)           the first frame in which the scaled time waited reaches n;
//     WaitForSecondsRealtime(n)   the same in unscaled time;
//     WaitForEndOfFrame()         step 7 of this frame, before deferred destruction;
//     WaitUntil(pred)/WaitWhile   pred is polled once per frame, from the next frame on;
//     WaitFor(customWait)         its KeepWaiting() test runs once per frame, from the next frame on;
//     co_await handle             another routine: no frame is spent when it has already finished, an
//                                 empty handle costs one frame; a routine that finishes resumes its
//                                 waiters at once, one that is stopped resumes them in the next step 4;
//     co_await SomeRoutine()      runs a nested routine (same owner) and waits for it; stopping the
//                                 outer routine stops the nested one.
//   The timed, polled and custom waits test from the next frame on by default, so they always cost at
//   least one frame, even when they are already over. Given Poll::Now they test first, at the co_await:
//   when the wait is already over there, the routine goes straight on in the same call and no frame is
//   spent; otherwise the wait goes on exactly as the default form (tested from the next frame on):
//     WaitForSeconds(n, Poll::Now)          goes straight on when n <= 0;
//     WaitForSecondsRealtime(n, Poll::Now)  the same;
//     WaitUntil(pred, Poll::Now)            goes straight on when pred() holds (pred runs once there);
//     WaitWhile(pred, Poll::Now)            goes straight on when pred() does not hold;
//     WaitFor(customWait, Poll::Now)        goes straight on when KeepWaiting() is false.
//   An exception from that first test is the routine's own (logged, and it ends the routine).
// - Stopping a routine by handle destroys it where it waits: none of its code runs again, only the
//   destructors of its locals (put cleanup that must happen in an RAII guard).
// - A routine ends when its owner's object is destroyed or deactivated, or the owner is destroyed.
// - An exception that escapes a routine is logged as an error and ends that routine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

class Component;
struct RoutineState;

// The id of a started routine. Empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t aId) : mId(aId) {}
  bool IsEmpty() const { return mId == 0; }
  // True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
  uint64_t Id() const { return mId; }
  bool operator==(const RoutineHandle&) const = default;

  // Waiting on another routine.
  struct Awaiter {
    uint64_t id;
    bool await_ready() const noexcept;
    template <typename P>
    void await_suspend(std::coroutine_handle<P> aHandle) const {
      Suspend(aHandle.promise().state);
    }
    void await_resume() const noexcept {}
    void Suspend(RoutineState* aState) const;
  };
  Awaiter operator co_await() const { return Awaiter{mId}; }

 private:
  uint64_t mId = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType aHandle) : mHandle(aHandle) {}
  Routine(Routine&& aOther) noexcept : mHandle(aOther.mHandle) { aOther.mHandle = {}; }
  Routine& operator=(Routine&& aOther) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  HandleType Release() {
    auto lHandle = mHandle;
    mHandle = {};
    return lHandle;
  }
  bool IsValid() const { return static_cast<bool>(mHandle); }

  // co_await SomeRoutine(): run it nested, with the same owner, and wait for it.
  struct NestedAwaiter {
    HandleType child;
    uint64_t childId = 0;
    NestedAwaiter(HandleType aChild) : child(aChild) {}
    NestedAwaiter(NestedAwaiter&& aOther) noexcept : child(aOther.child), childId(aOther.childId) {
      aOther.child = {};
      aOther.childId = 0;
    }
    ~NestedAwaiter();
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<promise_type> aParent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

 private:
  HandleType mHandle;
};

// A wait whose end a class decides (asynchronous results, background loads).
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() const = 0;
};

// When a wait first tests whether it is over (see the rules above).
enum class Poll { FromNextFrame, Now };

enum class WaitKind { None, Frame, Seconds, SecondsRealtime, EndOfFrame, Until, Custom, Routine, Ready };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double amount = 0;                     // seconds
  std::function<bool()> until;           // true when the wait is over
  std::shared_ptr<CustomWait> custom;
  uint64_t routine = 0;
  bool testFirst = false;                // Poll::Now
};

namespace detail {
void SuspendOn(RoutineState* aState, WaitSpec aSpec);
void SuspendFrameOn(RoutineState* aState);
void SuspendTimedOn(RoutineState* aState, WaitKind aKind, double aSeconds);

// The first test of a Poll::Now wait: whether it is already over.
bool AlreadyOver(const WaitSpec& aSpec);

template <WaitKind K>
struct SimpleWait {
  WaitSpec spec;
  bool await_ready() const { return spec.testFirst && AlreadyOver(spec); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> aHandle) {
    SuspendOn(aHandle.promise().state, std::move(spec));
  }
  void await_resume() const noexcept {}
};

// The one-frame wait: no wait record at all.
struct FrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> aHandle) const {
    SuspendFrameOn(aHandle.promise().state);
  }
  void await_resume() const noexcept {}
};

// The timed waits: a kind and an amount.
struct TimedWait {
  WaitKind kind;
  double seconds;
  bool testFirst;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> aHandle) const {
    SuspendTimedOn(aHandle.promise().state, kind, seconds);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

namespace detail {
inline WaitSpec MakeWait(WaitKind aKind, double aAmount = 0, Poll aPoll = Poll::FromNextFrame) {
  WaitSpec lSpec;
  lSpec.kind = aKind;
  lSpec.amount = aAmount;
  lSpec.testFirst = aPoll == Poll::Now;
  return lSpec;
}
}  // namespace detail

inline auto NextFrame() { return detail::FrameWait{}; }
inline auto WaitForSeconds(double aSeconds, Poll aPoll = Poll::FromNextFrame) {
  return detail::TimedWait{WaitKind::Seconds, aSeconds, aPoll == Poll::Now};
}
inline auto WaitForSecondsRealtime(double aSeconds, Poll aPoll = Poll::FromNextFrame) {
  return detail::TimedWait{WaitKind::SecondsRealtime, aSeconds, aPoll == Poll::Now};
}
inline auto WaitForEndOfFrame() {
  return detail::SimpleWait<WaitKind::EndOfFrame>{detail::MakeWait(WaitKind::EndOfFrame)};
}
inline auto WaitUntil(std::function<bool()> aDone, Poll aPoll = Poll::FromNextFrame) {
  WaitSpec lSpec = detail::MakeWait(WaitKind::Until, 0, aPoll);
  lSpec.until = std::move(aDone);
  return detail::SimpleWait<WaitKind::Until>{std::move(lSpec)};
}
inline auto WaitWhile(std::function<bool()> aKeepWaiting, Poll aPoll = Poll::FromNextFrame) {
  return WaitUntil([lKeep = std::move(aKeepWaiting)] { return !lKeep(); }, aPoll);
}
inline auto WaitFor(std::shared_ptr<CustomWait> aWait, Poll aPoll = Poll::FromNextFrame) {
  WaitSpec lSpec = detail::MakeWait(WaitKind::Custom, 0, aPoll);
  lSpec.custom = std::move(aWait);
  return detail::SimpleWait<WaitKind::Custom>{std::move(lSpec)};
}
