#include "engine/Routine.h"

#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/RoutineScheduler.h"

namespace {
constexpr double kWaitEpsilon = 1e-6;
RoutineScheduler* gScheduler = nullptr;
}  // namespace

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

Routine::~Routine() {
  if (mHandle) mHandle.destroy();
}

Routine::NestedAwaiter::~NestedAwaiter() {
  if (childId != 0 && gScheduler) gScheduler->Stop(childId);
  if (child) child.destroy();  // never started
}

bool Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> aParent) {
  RoutineState* lParent = aParent.promise().state;
  Component* lOwner = lParent ? lParent->owner.Get() : nullptr;
  auto lChild = child;
  child = {};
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
    gScheduler->Suspend(*aState, detail::MakeWait(WaitKind::Frame));
    return;
  }
  RoutineState* lOther = gScheduler->Find(id);
  WaitSpec lSpec = detail::MakeWait(WaitKind::Routine);
  lSpec.routine = id;
  gScheduler->Suspend(*aState, std::move(lSpec));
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

void detail::SuspendOn(RoutineState* aState, WaitSpec aSpec) {
  if (aState && gScheduler) gScheduler->Suspend(*aState, std::move(aSpec));
}

// ---------------------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() { gScheduler = this; }

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  if (gScheduler == this) gScheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  assert(gScheduler && "no engine is running");
  return *gScheduler;
}

RoutineState* RoutineScheduler::Find(uint64_t aId) const {
  auto lIt = mRoutines.find(aId);
  return lIt == mRoutines.end() ? nullptr : lIt->second.get();
}

uint64_t RoutineScheduler::Start(Component& aOwner, Routine::HandleType aCoroutine) {
  gScheduler = this;
  auto lState = std::make_unique<RoutineState>();
  lState->id = mNextId++;
  lState->coroutine = aCoroutine;
  lState->owner = &aOwner;
  aCoroutine.promise().state = lState.get();
  const uint64_t lId = lState->id;
  mRoutines.emplace(lId, std::move(lState));
  aOwner.mRoutineIds.push_back(lId);
  Resume(lId);
  return lId;
}

void RoutineScheduler::Suspend(RoutineState& aState, WaitSpec aSpec) {
  aState.wait = std::move(aSpec);
  aState.waitFrame = Time::FrameCount();
  aState.waitStart =
      aState.wait.kind == WaitKind::SecondsRealtime ? Time::UnscaledTimeAsDouble() : Time::ScaledTimeAsDouble();
  ++aState.waitSeq;
  switch (aState.wait.kind) {
    case WaitKind::EndOfFrame: mEndOfFrame.push_back({aState.id, aState.waitSeq}); break;
    case WaitKind::Routine: break;  // resumed by the routine it waits on
    default: mWaiting.push_back({aState.id, aState.waitSeq}); break;
  }
}

bool RoutineScheduler::IsDue(const RoutineState& aState) const {
  const bool lLaterFrame = Time::FrameCount() > aState.waitFrame;
  switch (aState.wait.kind) {
    case WaitKind::Frame: return lLaterFrame;
    case WaitKind::Ready: return true;
    case WaitKind::Seconds:
      return lLaterFrame && Time::ScaledTimeAsDouble() - aState.waitStart >= aState.wait.amount - kWaitEpsilon;
    case WaitKind::SecondsRealtime:
      return lLaterFrame && Time::UnscaledTimeAsDouble() - aState.waitStart >= aState.wait.amount - kWaitEpsilon;
    case WaitKind::Until: return lLaterFrame && (!aState.wait.until || aState.wait.until());
    case WaitKind::Custom: return lLaterFrame && (!aState.wait.custom || !aState.wait.custom->KeepWaiting());
    default: return false;
  }
}

void RoutineScheduler::ResumeDue() {
  gScheduler = this;
  std::vector<Entry> lList;
  lList.swap(mWaiting);
  std::vector<Entry> lKeep;
  lKeep.reserve(lList.size());
  for (const Entry& lEntry : lList) {
    RoutineState* lState = Find(lEntry.id);
    if (!lState || lState->waitSeq != lEntry.seq || lState->running) continue;
    bool lDue = false;
    try {
      lDue = IsDue(*lState);
    } catch (const std::exception& lEx) {
      Log::ErrorF("Routine wait test failed: {}", lEx.what());
      Destroy(lEntry.id, true);
      continue;
    }
    if (lDue)
      Resume(lEntry.id);
    else
      lKeep.push_back(lEntry);
  }
  // Routines still waiting began before those that started waiting during this pass.
  lKeep.insert(lKeep.end(), mWaiting.begin(), mWaiting.end());
  mWaiting.swap(lKeep);
}

void RoutineScheduler::ResumeEndOfFrame() {
  gScheduler = this;
  std::vector<Entry> lList;
  lList.swap(mEndOfFrame);
  for (const Entry& lEntry : lList) {
    RoutineState* lState = Find(lEntry.id);
    if (lState && lState->waitSeq == lEntry.seq && !lState->running) Resume(lEntry.id);
  }
}

void RoutineScheduler::Resume(uint64_t aId) {
  RoutineState* lState = Find(aId);
  if (!lState) return;
  Component* lOwner = lState->owner.Get();
  if (!lOwner) {
    Destroy(aId, true);
    return;
  }
  lState->wait = WaitSpec{};
  lState->running = true;
  lState->coroutine.resume();
  lState = Find(aId);
  if (!lState) return;
  lState->running = false;
  if (lState->coroutine.done())
    Finish(aId);
  else if (lState->stopPending)
    Destroy(aId, true);
}

void RoutineScheduler::Finish(uint64_t aId) {
  RoutineState* lState = Find(aId);
  if (!lState) return;
  std::vector<uint64_t> lWaiters = std::move(lState->waiters);
  Destroy(aId, false);
  for (uint64_t lWaiter : lWaiters) {
    RoutineState* lW = Find(lWaiter);
    if (lW && lW->wait.kind == WaitKind::Routine && lW->wait.routine == aId && !lW->running) Resume(lWaiter);
  }
}

void RoutineScheduler::Stop(uint64_t aId) {
  RoutineState* lState = Find(aId);
  if (!lState) return;
  if (lState->running) {
    lState->stopPending = true;
    return;
  }
  Destroy(aId, true);
}

void RoutineScheduler::Destroy(uint64_t aId, bool aNotifyWaiters) {
  auto lIt = mRoutines.find(aId);
  if (lIt == mRoutines.end()) return;
  std::unique_ptr<RoutineState> lState = std::move(lIt->second);
  mRoutines.erase(lIt);
  if (Component* lOwner = lState->owner.Get()) {
    auto& lIds = lOwner->mRoutineIds;
    std::erase(lIds, aId);
  }
  if (aNotifyWaiters) {
    for (uint64_t lWaiter : lState->waiters) {
      RoutineState* lW = Find(lWaiter);
      if (lW && lW->wait.kind == WaitKind::Routine && lW->wait.routine == aId) Suspend(*lW, detail::MakeWait(WaitKind::Ready));
    }
  }
  // Destroying the frame runs the destructors of its locals, which may stop nested routines.
  lState->coroutine.destroy();
}

void RoutineScheduler::StopAll() {
  while (!mRoutines.empty()) {
    const uint64_t lId = mRoutines.begin()->first;
    Destroy(lId, false);
  }
  mWaiting.clear();
  mEndOfFrame.clear();
}
