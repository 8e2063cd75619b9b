/*
 * Keeps the held ids in a vector without duplicates, so one RemoveLock undoes any number of
 * AddLock calls with the same id.
 */
#include "framework/MultiLock.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

int32_t MultiLock::uniqueLock = 0;

void MultiLock::AddLock(int32_t aLock) {
  if (std::find(locks.begin(), locks.end(), aLock) == locks.end()) locks.push_back(aLock);
}

void MultiLock::RemoveLock(int32_t aLock) {
  if (auto lIt = std::find(locks.begin(), locks.end(), aLock); lIt != locks.end()) locks.erase(lIt);
}

// Ids are not recycled: removing a lock leaves the counter alone.
int32_t MultiLock::GetUniqueLock() { return uniqueLock++; }

void MultiLock::OutputList() const {
  std::string lLine;
  for (int32_t lLock : locks) lLine += std::to_string(lLock) + ", ";
  Log::Info(lLine);
}
