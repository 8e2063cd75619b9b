/*
 * Runs coroutines across frames by keeping a pooled RoutineState for each live one and recording
 * there what it waits for. Frame and polled waits go into mFrameList, timed waits into one of two
 * heaps, end-of-frame waits into mEndOfFrame, and a wait on another routine into that routine's
 * waiters. ResumeDue and ResumeEndOfFrame hand due entries to Resume, after which the routine has
 * finished, been destroyed or begun a new wait. Entries are not searched for when a wait is cut
 * short: a changed waitSeq makes them stale, and they are skipped later.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/RoutineScheduler.h"

namespace {
constexpr double kWaitEpsilon = 1e-6;
// Awaiters know only a RoutineState, not its scheduler, so the one in use is kept here. Start and
// both resume passes set it again before routine code runs.
RoutineScheduler* gScheduler = nullptr;
}  // namespace

// Runs inside the coroutine's own catch, so the bare throw brings the exception back to read its
// type. Returning leads on to final_suspend, so done() holds and Resume calls Finish: waiters go
// on as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& lEx) {
    Log::ErrorF("Routine ended by an exception: {}", lEx.what());
  } catch (...) {
    Log::Error("Routine ended by an exception");
  }
}

Routine& Routine::operator=(Routine&& aOther) noexcept {
  if (this != &aOther) {
    if (mHandle) mHandle.destroy();
    mHandle = aOther.mHandle;
    aOther.mHandle = {};
  }
  return *this;
}

// Holds a handle only while Release has not been called; a routine given to the scheduler is
// destroyed there.
Routine::~Routine() {
  if (mHandle) mHandle.destroy();
}

Routine::NestedAwaiter::~NestedAwaiter() {
  // When the outer frame is destroyed in mid-wait, this ends the nested routine too. After a
  // normal wait the id is no longer found and Stop does nothing.
  if (childId != 0 && gScheduler) gScheduler->Stop(childId);
  if (child) child.destroy();  // never started
}

bool Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> aParent) {
  RoutineState* lParent = aParent.promise().state;
  Component* lOwner = lParent ? lParent->owner.Get() : nullptr;
  auto lChild = child;
  // The handle is given up before Start, since the scheduler destroys the coroutine from then on;
  // ~NestedAwaiter would otherwise destroy it a second time.
  child = {};
  // Without a live owner the nested routine is dropped unrun, and returning false lets the outer
  // one go straight on.
  if (!lOwner || !gScheduler) {
    lChild.destroy();
    return false;
  }
  const uint64_t lId = gScheduler->Start(*lOwner, lChild);
  if (lId == 0 || !gScheduler->IsRunning(lId)) return false;  // finished inside its first step
  childId = lId;
  RoutineHandle::Awaiter{lId}.Suspend(lParent);
  return true;
}

bool RoutineHandle::IsRunning() const { return mId != 0 && gScheduler && gScheduler->IsRunning(mId); }

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  return id != 0 && !(gScheduler && gScheduler->IsRunning(id));
}

void RoutineHandle::Awaiter::Suspend(RoutineState* aState) const {
  if (!aState || !gScheduler) return;
  if (id == 0) {
    gScheduler->SuspendFrame(*aState);
    return;
  }
  RoutineState* lOther = gScheduler->Find(id);
  WaitSpec lSpec = detail::MakeWait(WaitKind::Routine);
  lSpec.routine = id;
  gScheduler->Suspend(*aState, std::move(lSpec));
  // Waiters are kept by id, because the waiting routine may be stopped and its RoutineState reused
  // before this one ends.
  if (lOther) lOther->waiters.push_back(aState->id);
}

bool detail::AlreadyOver(const WaitSpec& aSpec) {
  switch (aSpec.kind) {
    case WaitKind::Seconds:
    case WaitKind::SecondsRealtime: return aSpec.amount <= kWaitEpsilon;
    case WaitKind::Until: return !aSpec.until || aSpec.until();
    case WaitKind::Custom: return !aSpec.custom || !aSpec.custom->KeepWaiting();
    default: return false;
  }
}

bool detail::TimedWait::await_ready() const noexcept { return testFirst && seconds <= kWaitEpsilon; }

void detail::SuspendOn(RoutineState* aState, WaitSpec aSpec) {
  if (aState && gScheduler) gScheduler->Suspend(*aState, std::move(aSpec));
}

void detail::SuspendFrameOn(RoutineState* aState) {
  if (aState && gScheduler) gScheduler->SuspendFrame(*aState);
}

void detail::SuspendTimedOn(RoutineState* aState, WaitKind aKind, double aSeconds) {
  if (aState && gScheduler) gScheduler->SuspendTimed(*aState, aKind, aSeconds);
}

// ---------------------------------------------------------------------------------------------

namespace {
// Heap order: the earliest due on top, then the earliest wait.
struct LaterTimer {
  // The standard heap functions keep the greatest element in front, so the comparison is reversed:
  // with dues 5 and 7, 7 counts as the lesser and 5 comes out first.
  template <typename T>
  bool operator()(const T& a, const T& b) const {
    return a.due != b.due ? a.due > b.due : a.entry.order > b.entry.order;
  }
};
}  // namespace

RoutineScheduler::RoutineScheduler() { gScheduler = this; }

RoutineScheduler::~RoutineScheduler() {
  // Done while gScheduler is still set, since destroying frames runs ~NestedAwaiter, which stops
  // children through it.
  StopAll();
  if (gScheduler == this) gScheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  assert(gScheduler && "no engine is running");
  return *gScheduler;
}

uint64_t RoutineScheduler::FrameCount() const { return mClock ? mClock->frameCount : Time::FrameCount(); }

double RoutineScheduler::Clock(bool aRealtime) const {
  if (mClock) return aRealtime ? mClock->unscaledTime : mClock->time;
  return aRealtime ? Time::UnscaledTimeAsDouble() : Time::ScaledTimeAsDouble();
}

RoutineState* RoutineScheduler::Find(uint64_t aId) const {
  auto lIt = mRoutines.find(aId);
  return lIt == mRoutines.end() ? nullptr : lIt->second;
}

// Reused states keep their waitSeq, which only counts up, so a leftover entry from the former
// routine cannot match the new one. Pointers to states are held in lists and promises, so they
// must not move.
RoutineState& RoutineScheduler::NewState() {
  if (mFree.empty()) {
    return mPool.emplace_back();
  }
  RoutineState* lState = mFree.back();
  mFree.pop_back();
  return *lState;
}

uint64_t RoutineScheduler::Start(Component& aOwner, Routine::HandleType aCoroutine) {
  gScheduler = this;
  RoutineState& lState = NewState();
  lState.id = mNextId++;
  lState.coroutine = aCoroutine;
  lState.owner = &aOwner;
  lState.kind = WaitKind::None;
  lState.running = false;
  lState.stopPending = false;
  aCoroutine.promise().state = &lState;
  // Copied before Resume: the routine may finish in its first step, which zeroes the state's id
  // and frees the state. The caller then gets the id of a routine already over.
  const uint64_t lId = lState.id;
  mRoutines.emplace(lId, &lState);
  aOwner.mRoutineIds.push_back(lId);
  Resume(lState);
  return lId;
}

void RoutineScheduler::BeginWait(RoutineState& aState, WaitKind aKind, bool aRealtime) {
  aState.kind = aKind;
  aState.waitFrame = FrameCount();
  aState.waitStart = Clock(aRealtime);
  ++aState.waitSeq;
}

void RoutineScheduler::SuspendFrame(RoutineState& aState) {
  aState.kind = WaitKind::Frame;
  aState.waitFrame = FrameCount();
  ++aState.waitSeq;
  mFrameList.push_back({&aState, aState.waitSeq, mNextOrder++});
}

void RoutineScheduler::PushTimer(TimerHeap& aHeap, const Timer& aTimer) {
  aHeap.heap.push_back(aTimer);
  std::push_heap(aHeap.heap.begin(), aHeap.heap.end(), LaterTimer{});
}

void RoutineScheduler::SuspendTimed(RoutineState& aState, WaitKind aKind, double aSeconds) {
  const bool lRealtime = aKind == WaitKind::SecondsRealtime;
  BeginWait(aState, aKind, lRealtime);
  aState.amount = aSeconds;
  PushTimer(lRealtime ? mRealtimeTimers : mScaledTimers,
            {aState.waitStart + aSeconds, {&aState, aState.waitSeq, mNextOrder++}});
}

void RoutineScheduler::Suspend(RoutineState& aState, WaitSpec aSpec) {
  switch (aSpec.kind) {
    case WaitKind::Frame: SuspendFrame(aState); return;
    case WaitKind::Seconds:
    case WaitKind::SecondsRealtime: SuspendTimed(aState, aSpec.kind, aSpec.amount); return;
    default: break;
  }
  BeginWait(aState, aSpec.kind, false);
  aState.until = std::move(aSpec.until);
  aState.custom = std::move(aSpec.custom);
  // Lets Resume skip clearing the two test members after waits that set neither.
  aState.holdsTest = aState.until || aState.custom;
  aState.routine = aSpec.routine;
  switch (aState.kind) {
    case WaitKind::EndOfFrame: mEndOfFrame.push_back({&aState, aState.waitSeq, mNextOrder++}); break;
    case WaitKind::Routine: break;  // resumed by the routine it waits on
    default: mFrameList.push_back({&aState, aState.waitSeq, mNextOrder++}); break;
  }
}

// Moves the due entries of one heap to mDueTimers. Example: a wait of 0.5 begun at 10.0 has due
// 10.5; at 10.4999995 it is within lLimit, and the elapsed 0.4999995 reaches 0.499999, so it
// resumes if a later frame has come.
void RoutineScheduler::TakeDueTimers(TimerHeap& aHeap, bool aRealtime) {
  auto& lHeap = aHeap.heap;
  if (lHeap.empty()) return;
  const double lNow = Clock(aRealtime);
  const uint64_t lFrame = FrameCount();
  // Candidates a little early too: the exact rule below decides, as a poll of each would.
  const double lLimit = lNow + 2 * kWaitEpsilon;
  mNotYet.clear();
  while (!lHeap.empty() && lHeap.front().due <= lLimit) {
    std::pop_heap(lHeap.begin(), lHeap.end(), LaterTimer{});
    const Timer lTimer = lHeap.back();
    lHeap.pop_back();
    const RoutineState& lState = *lTimer.entry.state;
    if (lState.waitSeq != lTimer.entry.seq) {
      if (aHeap.stale > 0) --aHeap.stale;
      continue;
    }
    const bool lDue = lFrame > lState.waitFrame && lNow - lState.waitStart >= lState.amount - kWaitEpsilon;
    if (lDue)
      mDueTimers.push_back(lTimer.entry);
    else
      mNotYet.push_back(lTimer);
  }
  // Put back only after the loop; pushed back inside it, an entry within lLimit but not yet due
  // would be popped again without end.
  for (const Timer& lTimer : mNotYet) PushTimer(aHeap, lTimer);
  // Drop the entries of routines that ended while waiting once they are most of the heap.
  if (aHeap.stale > 64 && aHeap.stale * 2 > lHeap.size()) {
    std::erase_if(lHeap, [](const Timer& t) { return t.entry.state->waitSeq != t.entry.seq; });
    std::make_heap(lHeap.begin(), lHeap.end(), LaterTimer{});
    aHeap.stale = 0;
  }
}

void RoutineScheduler::ResumeDue() {
  gScheduler = this;
  const uint64_t lFrame = FrameCount();
  mDueTimers.clear();
  TakeDueTimers(mScaledTimers, false);
  TakeDueTimers(mRealtimeTimers, true);
  if (mDueTimers.size() > 1)
    std::sort(mDueTimers.begin(), mDueTimers.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  mFrameSnapshot.clear();
  // The swap leaves mFrameList empty for waits begun during this pass, so they are first looked at
  // in the next one.
  mFrameSnapshot.swap(mFrameList);
  mFrameKeep.clear();
  // Both lists are in wait order: walk them merged, so every routine resumes (or is polled) at its turn.
  size_t i = 0, j = 0;
  const size_t lFrames = mFrameSnapshot.size(), lTimers = mDueTimers.size();
  while (i < lFrames || j < lTimers) {
    // The lower order number goes first: timers 3 and 8 with frame entries 5 and 9 resume as 3, 5,
    // 8, 9.
    if (j < lTimers && (i >= lFrames || mDueTimers[j].order < mFrameSnapshot[i].order)) {
      const Entry& lEntry = mDueTimers[j++];
      if (IsLive(lEntry)) Resume(*lEntry.state);
      continue;
    }
    const Entry lEntry = mFrameSnapshot[i++];
    if (!IsLive(lEntry)) continue;
    RoutineState& lState = *lEntry.state;
    bool lDue = false;
    try {
      switch (lState.kind) {
        case WaitKind::Frame: lDue = lFrame > lState.waitFrame; break;
        // Set by Destroy on the waiters of a stopped routine; with no frame test, they resume in
        // the next pass even within the same frame.
        case WaitKind::Ready: lDue = true; break;
        // The frame test comes first, so the predicate is not run in the frame the wait began.
        case WaitKind::Until: lDue = lFrame > lState.waitFrame && (!lState.until || lState.until()); break;
        case WaitKind::Custom:
          lDue = lFrame > lState.waitFrame && (!lState.custom || !lState.custom->KeepWaiting());
          break;
        default: break;
      }
    } catch (const std::exception& lEx) {
      Log::ErrorF("Routine wait test failed: {}", lEx.what());
      Destroy(lState, true);
      continue;
    }
    if (!IsLive(lEntry)) continue;  // the poll itself may have stopped it
    if (lDue)
      Resume(lState);
    else
      mFrameKeep.push_back(lEntry);
  }
  // Routines still waiting began before those that started waiting during this pass.
  if (!mFrameKeep.empty()) {
    mFrameKeep.insert(mFrameKeep.end(), mFrameList.begin(), mFrameList.end());
    mFrameList.swap(mFrameKeep);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  gScheduler = this;
  if (mEndOfFrame.empty()) return;
  mEndSnapshot.clear();
  // A routine that waits for the end of frame again lands in the emptied list and runs at the next
  // call, not in this loop.
  mEndSnapshot.swap(mEndOfFrame);
  for (const Entry& lEntry : mEndSnapshot)
    if (IsLive(lEntry)) Resume(*lEntry.state);
}

void RoutineScheduler::Resume(RoutineState& aState) {
  if (!aState.owner.Get()) {
    Destroy(aState, true);
    return;
  }
  // The tests are released before the routine continues, so what they captured does not outlive
  // the wait.
  if (aState.holdsTest) {
    aState.until = nullptr;
    aState.custom.reset();
    aState.holdsTest = false;
  }
  aState.kind = WaitKind::None;
  // While this is set, Stop and Destroy only mark stopPending, as a frame must not be destroyed
  // while its code runs. The mark is acted on below; a routine that reaches its end first counts
  // as finished.
  aState.running = true;
  aState.coroutine.resume();
  aState.running = false;
  if (aState.coroutine.done())
    Finish(aState);
  else if (aState.stopPending)
    Destroy(aState, true);
}

// Takes the waiters and id out first, because Destroy clears both and the state may be reused by a
// routine that a waiter starts. Each waiter is checked again, since an earlier one may have
// stopped it or let it move on to another wait.
void RoutineScheduler::Finish(RoutineState& aState) {
  std::vector<uint64_t> lWaiters = std::move(aState.waiters);
  aState.waiters.clear();
  const uint64_t lId = aState.id;
  Destroy(aState, false);
  for (uint64_t lWaiter : lWaiters) {
    RoutineState* lW = Find(lWaiter);
    if (lW && lW->kind == WaitKind::Routine && lW->routine == lId && !lW->running) Resume(*lW);
  }
}

void RoutineScheduler::Stop(uint64_t aId) {
  RoutineState* lState = Find(aId);
  if (!lState) return;
  if (lState->running) {
    lState->stopPending = true;
    return;
  }
  Destroy(*lState, true);
}

void RoutineScheduler::Destroy(RoutineState& aState, bool aNotifyWaiters) {
  if (aState.id == 0) return;
  if (aState.running) {  // never under its own feet: it ends when it suspends
    aState.stopPending = true;
    return;
  }
  const uint64_t lId = aState.id;
  mRoutines.erase(lId);
  if (aState.kind == WaitKind::Seconds) ++mScaledTimers.stale;
  if (aState.kind == WaitKind::SecondsRealtime) ++mRealtimeTimers.stale;
  // Zeroed before the frame is destroyed, so a nested call for the same state returns at the top.
  aState.id = 0;
  ++aState.waitSeq;  // every list entry of it is stale now
  if (Component* lOwner = aState.owner.Get()) std::erase(lOwner->mRoutineIds, lId);
  std::vector<uint64_t> lWaiters = std::move(aState.waiters);
  aState.waiters.clear();
  if (aNotifyWaiters) {
    for (uint64_t lWaiter : lWaiters) {
      RoutineState* lW = Find(lWaiter);
      if (lW && lW->kind == WaitKind::Routine && lW->routine == lId) {
        // Waiters are not resumed inside this call; as Ready entries they wait for the next
        // ResumeDue.
        BeginWait(*lW, WaitKind::Ready, false);
        mFrameList.push_back({lW, lW->waitSeq, mNextOrder++});
      }
    }
  }
  // Destroying the frame runs the destructors of its locals, which may stop nested routines.
  auto lCoroutine = aState.coroutine;
  aState.coroutine = {};
  aState.until = nullptr;
  aState.custom.reset();
  aState.holdsTest = false;
  aState.owner.Reset();
  aState.kind = WaitKind::None;
  lCoroutine.destroy();
  // Freed last, so a routine started by a local's destructor cannot be given this state while it
  // is still being cleared.
  mFree.push_back(&aState);
}

void RoutineScheduler::StopAll() {
  while (!mRoutines.empty()) {
    RoutineState* lState = mRoutines.begin()->second;
    // With running set, Destroy would return early and leave the entry, and the loop would not
    // end. Starting from begin() each time allows for nested routines that vanish along with their
    // outer one.
    lState->running = false;
    Destroy(*lState, false);
  }
  mFrameList.clear();
  mEndOfFrame.clear();
  mScaledTimers = {};
  mRealtimeTimers = {};
}
