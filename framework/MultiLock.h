#pragma once
// A gate that several parties can hold closed at once: a set of integer lock ids, locked while it
// holds any. Each party takes its own id from GetUniqueLock, one counter shared by every lock set.
// Main thread only; these are not thread locks.
#include <cstdint>
#include <vector>

class MultiLock {
 public:
  MultiLock() = default;

  // Adds the id unless it is already held.
  void AddLock(int32_t aLock);
  // Removes the id if it is held.
  void RemoveLock(int32_t aLock);
  bool IsLocked() const { return !locks.empty(); }
  // 0 on the first call in a run, then 1, 2 and so on.
  static int32_t GetUniqueLock();
  // Debug aid: one log line of every held id followed by ", ".
  void OutputList() const;

  const std::vector<int32_t>& Locks() const { return locks; }

 private:
  std::vector<int32_t> locks;  // held ids, in the order added
  static int32_t uniqueLock;   // next id to hand out
};
