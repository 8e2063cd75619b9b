#pragma once
// The engine's routine bookkeeping. Game code uses Component::StartRoutine and the waits of Routine.h.
//
// How it keeps the rules of Routine.h cheaply:
// - Every wait gets a wait order number when it begins; step 4 resumes due routines in that order.
// - One-frame waits, polled waits (WaitUntil, WaitFor) and the resumptions owed by a stopped routine
//   are in the frame list (in wait order); timed waits are in two heaps by due time (scaled and
//   unscaled), so a routine that is not due costs nothing. Step 4 takes the due timers out of the heaps
//   and walks them merged with the frame list by wait order, so a poll still runs at its turn, after
//   the routines that began waiting before it have resumed.
// - List entries hold the routine's state and the wait's sequence number; a routine that waits again,
//   finishes or is stopped bumps it, so a stale entry is skipped. States are pooled and never freed
//   while the scheduler lives, so an entry's pointer stays valid memory.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Time.h"

class Component;

// What a resume reads (the wait's kind, frame and sequence, the flags, the coroutine and its owner)
// comes first, in one cache line; the rest of a wait's record follows.
struct RoutineState {
  uint64_t id = 0;             // 0 while the state is in the pool
  Routine::HandleType coroutine;
  Handle<Component> owner;
  uint64_t waitFrame = 0;      // frame in which the current wait began
  uint64_t waitSeq = 0;        // bumped at every wait and at the end; never reset
  WaitKind kind = WaitKind::None;
  bool running = false;        // inside resume()
  bool stopPending = false;    // stopped while running: destroy when it suspends
  bool holdsTest = false;      // until or custom is set
  double amount = 0;           // seconds, for timed waits
  double waitStart = 0;        // scaled or unscaled clock at that moment
  uint64_t routine = 0;        // the routine waited on
  std::function<bool()> until;
  std::shared_ptr<CustomWait> custom;
  std::vector<uint64_t> waiters;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();
  // The engine's clock (read directly instead of through Time).
  void SetClock(const TimeState* aTime) { mClock = aTime; }

  // Starts aRoutine for aOwner and runs its first step. Returns 0 when nothing was started.
  uint64_t Start(Component& aOwner, Routine::HandleType aCoroutine);
  void Stop(uint64_t aId);
  bool IsRunning(uint64_t aId) const { return mRoutines.count(aId) != 0; }
  RoutineState* Find(uint64_t aId) const;
  void Suspend(RoutineState& aState, WaitSpec aSpec);
  void SuspendFrame(RoutineState& aState);
  void SuspendTimed(RoutineState& aState, WaitKind aKind, double aSeconds);

  // Step 4 of the frame.
  void ResumeDue();
  // Step 7 of the frame, before deferred destruction.
  void ResumeEndOfFrame();
  void StopAll();
  size_t Count() const { return mRoutines.size(); }

 private:
  struct Entry {
    RoutineState* state;
    uint64_t seq;
    uint64_t order;
  };
  struct Timer {
    double due;
    Entry entry;
  };
  struct TimerHeap {
    std::vector<Timer> heap;
    size_t stale = 0;  // entries of routines that ended while waiting
  };

  uint64_t FrameCount() const;
  double Clock(bool aRealtime) const;
  static bool IsLive(const Entry& aEntry) { return aEntry.state->waitSeq == aEntry.seq && !aEntry.state->running; }
  void BeginWait(RoutineState& aState, WaitKind aKind, bool aRealtime);
  void PushTimer(TimerHeap& aHeap, const Timer& aTimer);
  void TakeDueTimers(TimerHeap& aHeap, bool aRealtime);
  void Resume(RoutineState& aState);
  void Finish(RoutineState& aState);
  void Destroy(RoutineState& aState, bool aNotifyWaiters);
  RoutineState& NewState();

  const TimeState* mClock = nullptr;
  std::unordered_map<uint64_t, RoutineState*> mRoutines;
  std::deque<RoutineState> mPool;  // side by side in blocks; a state's address never changes
  std::vector<RoutineState*> mFree;
  std::vector<Entry> mFrameList;      // in wait order
  std::vector<Entry> mFrameSnapshot;  // scratch of step 4
  std::vector<Entry> mFrameKeep;      // scratch of step 4
  std::vector<Entry> mDueTimers;      // scratch of step 4
  std::vector<Timer> mNotYet;         // scratch of step 4
  TimerHeap mScaledTimers;
  TimerHeap mRealtimeTimers;
  std::vector<Entry> mEndOfFrame;
  std::vector<Entry> mEndSnapshot;
  uint64_t mNextId = 1;
  uint64_t mNextOrder = 1;
};
