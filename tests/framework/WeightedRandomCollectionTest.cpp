/*
 * Replaces the random source with scripted draws to pin down which item a weighted collection
 * returns. Items of equal weight form a class: the float draw selects a class by running sum, and
 * the integer draw selects a position inside it. Unweighted picks use two integer draws instead,
 * the class first and then the item. Each test queues its draws before it asks for an item, and
 * the last one uses the shared generator to check the resulting share.
 */
#include "framework/WeightedRandomCollection.h"

#include <deque>
#include <string>

#include <gtest/gtest.h>

namespace {

// Hands out the draws the test scripts, and records the bounds asked for.
class ScriptedRandom : public RandomSource {
 public:
  std::deque<float> floats;
  std::deque<int> ints;
  float lastFloatBound = -1;
  int lastIntBound = -1;
  float FloatUpTo(float aMax) override {
    lastFloatBound = aMax;
    // The queue must hold a value, since reading the front of an empty deque is undefined. A test
    // therefore has to script each draw that the call will make.
    float v = floats.front();
    floats.pop_front();
    return v;
  }
  int IntBelow(int aCount) override {
    lastIntBound = aCount;
    int v = ints.front();
    ints.pop_front();
    return v;
  }
};

using Collection = WeightedRandomCollection<std::string>;

class WeightedRandomCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives two classes, weight 1 with a and b and weight 3 with c. Their sums are 2 and 3, so the
    // total is 5.
    mCollection.Add(1, "a");
    mCollection.Add(1, "b");
    mCollection.Add(3, "c");
  }
  // Replaces both queues, so no draw is left over from an earlier call. A failed pick is returned
  // as marked text that includes the output item, which lets one comparison check both the result
  // and what happened to "unset".
  std::string Weighted(float aR, int aIndex, const Collection::Predicate& aPredicate = {}) {
    mRandom.floats = {aR};
    mRandom.ints = {aIndex};
    std::string lItem = "unset";
    return mCollection.TryGetWeightedRandom(lItem, aPredicate) ? lItem : "<false:" + lItem + ">";
  }
  ScriptedRandom mRandom;
  // Must stay below the random source: members are built in declaration order, and the collection
  // is given that source.
  Collection mCollection{mRandom};
};

TEST_F(WeightedRandomCollectionTest, NonPositiveWeightsAreRefused) {
  EXPECT_FALSE(mCollection.Add(0, "x"));
  EXPECT_FALSE(mCollection.Add(-3, "x"));
  EXPECT_EQ(mCollection.TotalWeight(), 5);
  EXPECT_EQ(mCollection.Classes().size(), 2u);
}

struct WeightedCase {
  float r;
  int index;
  const char* expected;
};

// The first class whose running sum reaches r is chosen. Class 1 ends at 1 + 1 = 2 and class 3 at
// 5, so 2.0 still gives the first class and 2.01 gives c.
TEST_F(WeightedRandomCollectionTest, TheRunningSumChoosesTheClass) {
  const std::vector<WeightedCase> lCases = {
      {0.0f, 0, "a"}, {1.5f, 1, "b"}, {2.0f, 0, "a"}, {2.01f, 0, "c"}, {5.0f, 0, "c"}};
  for (const auto& c : lCases) {
    EXPECT_EQ(Weighted(c.r, c.index), c.expected) << "r = " << c.r;
    EXPECT_EQ(mRandom.lastFloatBound, 5.0f);
  }
  EXPECT_EQ(Weighted(1.0f, 1), "b");
  EXPECT_EQ(mRandom.lastIntBound, 2);  // the index is drawn within the chosen class
}

TEST_F(WeightedRandomCollectionTest, ClearForReuseKeepsEmptyClassesInTheirPlace) {
  mCollection.ClearForReuse();
  mCollection.Add(3, "d");
  ASSERT_EQ(mCollection.Classes().size(), 2u);
  EXPECT_EQ(mCollection.Classes()[0].first, 1);
  EXPECT_TRUE(mCollection.Classes()[0].second.empty());
  EXPECT_EQ(mCollection.TotalWeight(), 3);
  // The kept class is empty and its running sum is 0, so 0.5 passes it and reaches the class of d,
  // which ends at 3.
  EXPECT_EQ(Weighted(0.5f, 0), "d");
  EXPECT_EQ(Weighted(0.0f, 0), "<false:>");  // exactly 0 lands on the empty class
  auto lAcceptsD = [](const std::string& s) { return s == "d"; };
  // With a predicate, the empty class is no dead end: the search goes on to the next class and
  // finds d.
  EXPECT_EQ(Weighted(0.0f, 0, lAcceptsD), "d");
  mCollection.Clear();
  EXPECT_TRUE(mCollection.Classes().empty());
  EXPECT_EQ(Weighted(0.0f, 0), "<false:>");
}

// The search starts at the drawn position, wraps inside the chosen class, then goes through the
// later classes and finally the earlier ones. The running sums here are 2, 4 and 10.
TEST(WeightedRandomCollection, PredicateSearchWalksLaterClassesBeforeEarlierOnes) {
  ScriptedRandom lRandom;
  Collection lCollection(lRandom);
  lCollection.Add(1, "a");
  lCollection.Add(1, "b");
  lCollection.Add(2, "c");
  lCollection.Add(3, "d");
  lCollection.Add(3, "e");
  std::vector<std::string> lTried;
  auto lOnlyAOrD = [&](const std::string& s) {
    lTried.push_back(s);
    return s == "a" || s == "d";
  };
  // Class 2 spans running sums (2, 4]; r = 3 chooses it, at position 0.
  lRandom.floats = {3.0f};
  lRandom.ints = {0};
  std::string lItem;
  ASSERT_TRUE(lCollection.TryGetWeightedRandom(lItem, lOnlyAOrD));
  EXPECT_EQ(lItem, "d");
  // Although a would be accepted too, it is not even tried, because its class comes before the
  // chosen one.
  EXPECT_EQ(lTried, (std::vector<std::string>{"c", "d"}));
  // Class 3 from position 1, everything accepted: e, not d.
  lRandom.floats = {9.0f};
  lRandom.ints = {1};
  ASSERT_TRUE(lCollection.TryGetWeightedRandom(lItem, [](const std::string&) { return true; }));
  EXPECT_EQ(lItem, "e");
  // Nothing accepted: every item tried once, then false.
  lTried.clear();
  lRandom.floats = {9.0f};
  lRandom.ints = {1};
  EXPECT_FALSE(lCollection.TryGetWeightedRandom(lItem, [&](const std::string& s) {
    lTried.push_back(s);
    return false;
  }));
  // Starts at e, wraps to d in the same class, and then continues from the first class with a, b
  // and c.
  EXPECT_EQ(lTried, (std::vector<std::string>{"e", "d", "a", "b", "c"}));
  EXPECT_EQ(lItem, "");
}

TEST(WeightedRandomCollection, UnweightedPickChoosesAClassUniformly) {
  ScriptedRandom lRandom;
  Collection lCollection(lRandom);
  lCollection.Add(1, "a");
  for (const char* s : {"b", "c", "d"}) lCollection.Add(5, s);
  std::string lItem;
  lRandom.ints = {0, 0};
  ASSERT_TRUE(lCollection.TryGetUnweightedRandom(lItem));
  EXPECT_EQ(lItem, "a");
  // The first draw takes class 1 in the list, the one of weight 5, and the second takes its item
  // 2, which is d.
  lRandom.ints = {1, 2};
  ASSERT_TRUE(lCollection.TryGetUnweightedRandom(lItem));
  EXPECT_EQ(lItem, "d");
  Collection lEmpty(lRandom);
  lRandom.ints = {0};
  EXPECT_FALSE(lEmpty.TryGetUnweightedRandom(lItem));
}

TEST(WeightedRandomCollection, SharedGeneratorGivesTheSmallClassHalfTheUnweightedPicks) {
  Random::InitState(99);
  Collection lCollection;
  lCollection.Add(1, "a");
  for (const char* s : {"b", "c", "d"}) lCollection.Add(5, s);
  int lA = 0;
  constexpr int kPicks = 4000;
  for (int i = 0; i < kPicks; ++i) {
    std::string lItem;
    ASSERT_TRUE(lCollection.TryGetUnweightedRandom(lItem));
    lA += lItem == "a";
  }
  // Two classes give a half of the picks. By weight its share would be 1 / 16 and by item count 1
  // / 4, both far outside the tolerance. The spread expected over 4000 picks is about 0.008, so
  // 0.05 leaves ample room.
  EXPECT_NEAR(static_cast<double>(lA) / kPicks, 0.5, 0.05);
}

}  // namespace
