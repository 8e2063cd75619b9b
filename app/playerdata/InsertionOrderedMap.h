#pragma once
// A map that walks its entries in the order they were first added; storing under an existing key
// replaces the value in place. Small maps only (lookups are linear).
#include <algorithm>
#include <utility>
#include <vector>

template <typename K, typename V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* Find(const K& aKey) {
    auto lIt = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == aKey; });
    return lIt == mEntries.end() ? nullptr : &lIt->second;
  }
  const V* Find(const K& aKey) const { return const_cast<InsertionOrderedMap*>(this)->Find(aKey); }
  bool Contains(const K& aKey) const { return Find(aKey) != nullptr; }
  // Adds or replaces; returns the stored value.
  V& Set(const K& aKey, V aValue) {
    if (V* lOld = Find(aKey)) {
      *lOld = std::move(aValue);
      return *lOld;
    }
    mEntries.emplace_back(aKey, std::move(aValue));
    return mEntries.back().second;
  }
  // Adds; false (nothing changes) when the key is already there.
  bool TryAdd(const K& aKey, V aValue) {
    if (Contains(aKey)) return false;
    mEntries.emplace_back(aKey, std::move(aValue));
    return true;
  }
  // Removes the key's entry (the others keep their order); false when it is not there.
  bool Erase(const K& aKey) {
    auto lIt = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == aKey; });
    if (lIt == mEntries.end()) return false;
    mEntries.erase(lIt);
    return true;
  }
  void Clear() { mEntries.clear(); }
  size_t Size() const { return mEntries.size(); }
  bool Empty() const { return mEntries.empty(); }

  auto begin() { return mEntries.begin(); }
  auto end() { return mEntries.end(); }
  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::vector<Entry> mEntries;
};
