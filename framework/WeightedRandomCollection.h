#pragma once
// Picks a random item from items that each carry a positive integer weight. Items of equal weight form
// one weight class; a weighted pick chooses a class with probability proportional to the total weight
// of its items, then an item of that class uniformly; an unweighted pick chooses a class uniformly,
// then an item of it. With a predicate, the search starts at the chosen item and walks on (the rest of
// the chosen class cyclically, then the later classes, then the earlier ones) until an item passes,
// trying each item at most once. ClearForReuse empties the classes but keeps them and their order, so
// a refill allocates nothing. The collection does not own its items; picks leave it unchanged.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/RandomSource.h"

template <typename T>
class WeightedRandomCollection {
 public:
  using Predicate = std::function<bool(const T&)>;

  explicit WeightedRandomCollection(RandomSource& aRandom = RandomSource::Shared()) : mRandom(&aRandom) {}

  // False, and nothing changes, when aWeight <= 0; otherwise appends the item to its weight's class
  // (a new class goes at the end of the class order).
  bool Add(int32_t aWeight, T aItem) {
    if (aWeight <= 0) return false;
    ClassOf(aWeight).second.push_back(std::move(aItem));
    totalWeight += aWeight;
    return true;
  }
  // Empties every class's list but keeps the classes and their order.
  void ClearForReuse() {
    for (auto& lClass : weightToItems) lClass.second.clear();
    totalWeight = 0;
  }
  // Forgets the classes too.
  void Clear() {
    ClearForReuse();
    weightToItems.clear();
  }

  bool TryGetWeightedRandom(T& aItem, const Predicate& aPredicate = {}) const {
    aItem = T{};
    const float r = mRandom->FloatUpTo(static_cast<float>(totalWeight));
    int64_t lRunningSum = 0;
    for (size_t lClass = 0; lClass < weightToItems.size(); ++lClass) {
      const auto& [lWeight, lItems] = weightToItems[lClass];
      lRunningSum += static_cast<int64_t>(lWeight) * static_cast<int64_t>(lItems.size());
      if (static_cast<float>(lRunningSum) >= r) return PickFrom(lClass, aItem, aPredicate);
    }
    return false;
  }

  bool TryGetUnweightedRandom(T& aItem, const Predicate& aPredicate = {}) const {
    aItem = T{};
    const int n = mRandom->IntBelow(static_cast<int>(weightToItems.size()));
    if (n < 0 || static_cast<size_t>(n) >= weightToItems.size()) return false;
    return PickFrom(static_cast<size_t>(n), aItem, aPredicate);
  }

  int32_t TotalWeight() const { return totalWeight; }
  // The classes in order: weight and items.
  const std::vector<std::pair<int32_t, std::vector<T>>>& Classes() const { return weightToItems; }

 private:
  std::pair<int32_t, std::vector<T>>& ClassOf(int32_t aWeight) {
    for (auto& lClass : weightToItems)
      if (lClass.first == aWeight) return lClass;
    weightToItems.emplace_back(aWeight, std::vector<T>{});
    return weightToItems.back();
  }

  bool PickFrom(size_t aClass, T& aItem, const Predicate& aPredicate) const {
    const std::vector<T>& lItems = weightToItems[aClass].second;
    const int lIndex = mRandom->IntBelow(static_cast<int>(lItems.size()));
    if (aPredicate) return SearchForPredicate(aClass, lIndex, aItem, aPredicate);
    if (lIndex < 0 || static_cast<size_t>(lIndex) >= lItems.size()) return false;
    aItem = lItems[static_cast<size_t>(lIndex)];
    return true;
  }

  // The chosen class cyclically from aStart, then the later classes, then the earlier ones.
  bool SearchForPredicate(size_t aClass, int aStart, T& aItem, const Predicate& aPredicate) const {
    if (SearchListForMatch(weightToItems[aClass].second, static_cast<size_t>(aStart), aItem, aPredicate)) return true;
    for (size_t lClass = aClass + 1; lClass < weightToItems.size(); ++lClass)
      if (SearchListForMatch(weightToItems[lClass].second, 0, aItem, aPredicate)) return true;
    for (size_t lClass = 0; lClass < aClass; ++lClass)
      if (SearchListForMatch(weightToItems[lClass].second, 0, aItem, aPredicate)) return true;
    return false;
  }
  static bool SearchListForMatch(const std::vector<T>& aItems, size_t aStart, T& aItem, const Predicate& aPredicate) {
    const size_t n = aItems.size();
    for (size_t k = 0; k < n; ++k) {
      const T& lCandidate = aItems[(aStart + k) % n];
      if (aPredicate(lCandidate)) {
        aItem = lCandidate;
        return true;
      }
    }
    return false;
  }

  std::vector<std::pair<int32_t, std::vector<T>>> weightToItems;  // weight classes, in first-added order
  int32_t totalWeight = 0;  // sum of the weights of the items added since the last clear
  RandomSource* mRandom;    // where the draws come from
};
