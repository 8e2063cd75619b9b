#pragma once
// The engine's routine bookkeeping. Game code uses Component::StartRoutine and the waits of Routine.h.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

class Component;

struct RoutineState {
  uint64_t id = 0;
  Routine::HandleType coroutine;
  Handle<Component> owner;
  WaitSpec wait;
  uint64_t waitFrame = 0;      // frame in which the current wait began
  double waitStart = 0;        // scaled or unscaled clock at that moment
  uint64_t waitSeq = 0;        // bumped at every wait, to spot stale list entries
  bool running = false;        // inside resume()
  bool stopPending = false;    // stopped while running: destroy when it suspends
  std::vector<uint64_t> waiters;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  // Starts aRoutine for aOwner and runs its first step. Returns 0 when nothing was started.
  uint64_t Start(Component& aOwner, Routine::HandleType aCoroutine);
  void Stop(uint64_t aId);
  bool IsRunning(uint64_t aId) const { return mRoutines.count(aId) != 0; }
  RoutineState* Find(uint64_t aId) const;
  void Suspend(RoutineState& aState, WaitSpec aSpec);

  // Step 4 of the frame.
  void ResumeDue();
  // Step 7 of the frame, before deferred destruction.
  void ResumeEndOfFrame();
  void StopAll();
  size_t Count() const { return mRoutines.size(); }

 private:
  struct Entry {
    uint64_t id;
    uint64_t seq;
  };
  bool IsDue(const RoutineState& aState) const;
  void Resume(uint64_t aId);
  void Finish(uint64_t aId);
  void Destroy(uint64_t aId, bool aNotifyWaiters);

  std::unordered_map<uint64_t, std::unique_ptr<RoutineState>> mRoutines;
  std::vector<Entry> mWaiting;
  std::vector<Entry> mEndOfFrame;
  uint64_t mNextId = 1;
};
