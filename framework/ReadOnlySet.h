#pragma once
// A read-only view of a set: the owner hands out the view so that callers can ask questions of its
// set but never change it. The view copies nothing, so it shows the owner's later changes; the owner
// keeps the set alive for as long as views of it are in use. Every changing operation raises a
// not-supported error "Set is a read only set." and leaves the set untouched.
#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "framework/Exceptions.h"

template <typename T, typename TSet = std::unordered_set<T>>
class ReadOnlySet {
 public:
  static constexpr const char* kReadOnlyMessage = "Set is a read only set.";
  using const_iterator = typename TSet::const_iterator;

  explicit ReadOnlySet(const TSet& aSet) : _set(&aSet) {}

  const_iterator begin() const { return _set->begin(); }
  const_iterator end() const { return _set->end(); }

  // Every element of the set is in aOther.
  template <typename TRange>
  bool IsSubsetOf(const TRange& aOther) const {
    const TSet lOther = Distinct(aOther);
    return std::all_of(_set->begin(), _set->end(), [&](const T& aItem) { return lOther.count(aItem) > 0; });
  }
  template <typename TRange>
  bool IsSupersetOf(const TRange& aOther) const {
    return std::all_of(std::begin(aOther), std::end(aOther), [&](const T& aItem) { return _set->count(aItem) > 0; });
  }
  template <typename TRange>
  bool IsProperSupersetOf(const TRange& aOther) const {
    const TSet lOther = Distinct(aOther);
    return IsSupersetOf(lOther) && _set->size() > lOther.size();
  }
  template <typename TRange>
  bool IsProperSubsetOf(const TRange& aOther) const {
    const TSet lOther = Distinct(aOther);
    return IsSubsetOf(lOther) && _set->size() < lOther.size();
  }
  template <typename TRange>
  bool Overlaps(const TRange& aOther) const {
    return std::any_of(std::begin(aOther), std::end(aOther), [&](const T& aItem) { return _set->count(aItem) > 0; });
  }
  template <typename TRange>
  bool SetEquals(const TRange& aOther) const {
    const TSet lOther = Distinct(aOther);
    return lOther.size() == _set->size() && IsSupersetOf(lOther);
  }

  int Count() const { return static_cast<int>(_set->size()); }
  bool IsReadOnly() const { return true; }
  bool Contains(const T& aItem) const { return _set->count(aItem) > 0; }
  // Copies the set's elements, in its own order, to aArray from aArrayIndex on; the array must have
  // room (an argument error otherwise).
  void CopyTo(std::vector<T>& aArray, int aArrayIndex) const {
    if (aArrayIndex < 0 || aArrayIndex > static_cast<int>(aArray.size()))
      throw ArgumentOutOfRangeException("arrayIndex");
    if (static_cast<int>(aArray.size()) - aArrayIndex < Count())
      throw ArgumentException("Destination array is not long enough to copy all the items in the collection.");
    std::copy(_set->begin(), _set->end(), aArray.begin() + aArrayIndex);
  }

  // The changing operations: each raises "Set is a read only set.".
  bool Add(const T&) const { Refuse(); }
  void Clear() const { Refuse(); }
  bool Remove(const T&) const { Refuse(); }
  template <typename TRange>
  void UnionWith(const TRange&) const { Refuse(); }
  template <typename TRange>
  void IntersectWith(const TRange&) const { Refuse(); }
  template <typename TRange>
  void ExceptWith(const TRange&) const { Refuse(); }
  template <typename TRange>
  void SymmetricExceptWith(const TRange&) const { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw NotSupportedException(kReadOnlyMessage); }
  template <typename TRange>
  static TSet Distinct(const TRange& aRange) {
    return TSet(std::begin(aRange), std::end(aRange));
  }

  const TSet* _set;  // the wrapped set, owned by its owner
};

class SetExtensionMethods {
 public:
  SetExtensionMethods() = delete;
  // A new view over aSet.
  template <typename TSet>
  static ReadOnlySet<typename TSet::value_type, TSet> AsReadOnly(const TSet& aSet) {
    return ReadOnlySet<typename TSet::value_type, TSet>(aSet);
  }
};
