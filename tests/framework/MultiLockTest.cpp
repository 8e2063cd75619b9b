/*
 * Checks a lock made of integer ids: it is locked while at least one id is held, and holding an id
 * twice counts as holding it once. Callers may pick their own ids or draw them from a counter that
 * belongs to the class, not to an instance.
 */
#include "framework/MultiLock.h"

#include <set>

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(MultiLock, AnIdHeldTwiceIsReleasedOnce) {
  MultiLock lLock;
  lLock.AddLock(5);
  lLock.AddLock(5);
  EXPECT_TRUE(lLock.IsLocked());
  lLock.RemoveLock(5);
  EXPECT_FALSE(lLock.IsLocked());
  lLock.RemoveLock(5);
  EXPECT_FALSE(lLock.IsLocked());
}

TEST(MultiLock, LockedUntilTheLastHolderLetsGo) {
  MultiLock lLock;
  lLock.AddLock(0);
  lLock.AddLock(1);
  lLock.RemoveLock(0);
  EXPECT_TRUE(lLock.IsLocked());
  // Id 7 was never added, so removing it changes nothing and id 1 still holds the lock.
  lLock.RemoveLock(7);
  EXPECT_TRUE(lLock.IsLocked());
  lLock.RemoveLock(1);
  EXPECT_FALSE(lLock.IsLocked());
}

// Other tests of the program may take ids too, so only the steps between ids are checked.
TEST(MultiLock, UniqueIdsCountUpByOneAcrossAllSets) {
  std::set<int32_t> lIds;
  MultiLock lA, lB;
  const int32_t lFirst = MultiLock::GetUniqueLock();
  EXPECT_GE(lFirst, 0);
  lIds.insert(lFirst);
  lA.AddLock(lFirst);
  // Odd steps go to lA and even ones to lB: 51 ids, counting lFirst, plus 49 make the 100 checked
  // below.
  for (int i = 1; i < 100; ++i) {
    const int32_t lId = MultiLock::GetUniqueLock();
    EXPECT_EQ(lId, lFirst + i);
    EXPECT_TRUE(lIds.insert(lId).second);
    (i % 2 ? lA : lB).AddLock(lId);
  }
  EXPECT_EQ(lA.Locks().size() + lB.Locks().size(), 100u);
}

TEST(MultiLock, OutputListWritesEveryIdWithItsSeparator) {
  LogCapture lLog;
  MultiLock lLock;
  // With no ids held, a line is still written, with empty text.
  lLock.OutputList();
  lLock.AddLock(3);
  lLock.AddLock(7);
  lLock.OutputList();
  ASSERT_EQ(lLog.Lines().size(), 2u);
  EXPECT_EQ(lLog.Lines()[0].text, "");
  EXPECT_EQ(lLog.Lines()[1].text, "3, 7, ");
}

}  // namespace
