/*
 * Checks a read-only view that refers to a set owned elsewhere instead of copying it, so the
 * owner's later changes show through. Queries and copying out are answered from that set, while
 * calls that would change it throw and leave it as it was. A small check of a minimum and maximum
 * pair, its copies and its JSON form closes the tests.
 */
#include "framework/ReadOnlySet.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "framework/IntRange.h"

namespace {

TEST(ReadOnlySet, ShowsTheOwnersLaterChanges) {
  std::unordered_set<int> lOwned{1, 2};
  auto lView = SetExtensionMethods::AsReadOnly(lOwned);
  lOwned.insert(3);
  EXPECT_TRUE(lView.Contains(3));
  EXPECT_EQ(lView.Count(), 3);
  EXPECT_TRUE(lView.IsReadOnly());
  std::vector<int> lSeen(lView.begin(), lView.end());
  EXPECT_EQ(lSeen.size(), 3u);
}

TEST(ReadOnlySet, EveryChangeIsRefusedAndTheSetStaysAsItWas) {
  std::unordered_set<int> lOwned{1, 2};
  // The changing calls compile even on a const view, so they are refused at run time, by the
  // exception, and not by the compiler.
  const ReadOnlySet<int> lView(lOwned);
  const std::vector<int> lOther{2, 5};
  // Calls that would have no effect, such as adding 1 again or removing the absent 9, are refused
  // as well.
  const std::vector<std::pair<const char*, std::function<void()>>> lChanges = {
      {"Add present", [&] { lView.Add(1); }},
      {"Add absent", [&] { lView.Add(9); }},
      {"Remove present", [&] { lView.Remove(1); }},
      {"Remove absent", [&] { lView.Remove(9); }},
      {"Clear", [&] { lView.Clear(); }},
      {"UnionWith", [&] { lView.UnionWith(lOther); }},
      {"IntersectWith", [&] { lView.IntersectWith(lOther); }},
      {"ExceptWith", [&] { lView.ExceptWith(lOther); }},
      {"SymmetricExceptWith", [&] { lView.SymmetricExceptWith(lOther); }},
  };
  for (const auto& [lName, lChange] : lChanges) {
    try {
      lChange();
      ADD_FAILURE() << lName << " did not raise";
    } catch (const NotSupportedException& lEx) {
      EXPECT_STREQ(lEx.what(), "Set is a read only set.") << lName;
    }
  }
  EXPECT_EQ(lOwned, (std::unordered_set<int>{1, 2}));
}

TEST(ReadOnlySet, SetQuestionsAreTheSetsAnswers) {
  std::unordered_set<int> lOwned{1, 2};
  const auto lView = SetExtensionMethods::AsReadOnly(lOwned);
  EXPECT_TRUE(lView.IsSubsetOf(std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(lView.IsProperSubsetOf(std::vector<int>{1, 2, 3}));
  // Duplicates in the argument count once: {2, 1, 1} equals {1, 2}, so the subset is not proper.
  EXPECT_FALSE(lView.IsProperSubsetOf(std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(lView.IsSupersetOf(std::vector<int>{2}));
  EXPECT_TRUE(lView.IsProperSupersetOf(std::vector<int>{2, 2}));
  EXPECT_FALSE(lView.IsProperSupersetOf(std::vector<int>{1, 2}));
  EXPECT_TRUE(lView.Overlaps(std::vector<int>{9, 2}));
  EXPECT_FALSE(lView.Overlaps(std::vector<int>{9}));
  EXPECT_TRUE(lView.SetEquals(std::vector<int>{2, 1, 2}));
  EXPECT_FALSE(lView.SetEquals(std::vector<int>{1}));
  std::vector<int> lArray(4, 0);
  lView.CopyTo(lArray, 2);
  // The copy starts at index 2, so the first two places keep their zeros. The order of an
  // unordered set is unspecified, hence the sum 1 + 2 = 3.
  EXPECT_EQ(lArray[0] + lArray[1], 0);
  EXPECT_EQ(lArray[2] + lArray[3], 3);
  // From index 3 one place of four is left for two elements.
  EXPECT_THROW(lView.CopyTo(lArray, 3), ArgumentException);
}

TEST(IntRange, CopiesAreIndependent) {
  IntRange lRange(2, 7);
  IntRange lCopy(lRange);
  lRange.max = 9;
  EXPECT_EQ(lCopy.min, 2);
  EXPECT_EQ(lCopy.max, 7);
  EXPECT_EQ(IntRange().min, 0);
  EXPECT_EQ(IntRange().max, 0);
  EXPECT_EQ(Json::ToJson(lCopy), R"({"min":2,"max":7})");
}

}  // namespace
