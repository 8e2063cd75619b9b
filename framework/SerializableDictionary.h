#pragma once
// The game's own hash table, whose whole state is plain arrays and counters, so that content stores a
// table exactly as it is in memory, hash structure included, and a loaded table answers lookups at
// once without being rebuilt.
//
// A chained hash table over parallel arrays: a prime number of buckets, one slot per entry, chains
// threaded through the "next" array, freed slots kept on a free list (most recently freed first) and
// reused before new slots, and growth to the next prime at or above twice the used slots. Nothing ever
// shrinks. Enumeration, Keys, Values and CopyTo go in slot order: entries in the order they were added,
// except that an entry added after removals takes the most recently freed slot.
//
// Stored form (ToStoredJson / LoadStoredJson, and to_json / from_json for embedding): the nine members
// "_Buckets", "_HashCodes", "_Next", "_Count", "_Version", "_FreeList", "_FreeCount", "_Keys",
// "_Values", in that order. Loading keeps them exactly as stored (no rehash); a stored form whose
// arrays disagree, whose links point outside the table or loop, is refused with a one-line error and
// the table keeps what it had. A table whose arrays are missing (empty) answers every lookup as
// absent and gets capacity 3 at its first insertion.
//
// Errors are raised to the caller (see framework/Exceptions.h) and leave the table unchanged: a
// missing key read (key-not-found, message the key's text), Add of a present key (argument, "Key
// already exists: " + key text), a negative capacity, bad CopyTo arguments, and an enumeration that
// outlives a change of the table (invalid-operation, "Enumerator version {0} != Dictionary version {1}").
//
// Each stored table of the game is a closed subclass fixing key and value, declared in one line with
// JR_CLOSED_DICTIONARY(Name, Key, Value).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Json.h"
#include "framework/EqualityComparer.h"
#include "framework/Exceptions.h"
#include "framework/PrimeHelper.h"

template <typename TKey, typename TValue>
struct KeyValuePair {
  TKey Key{};
  TValue Value{};
  bool operator==(const KeyValuePair&) const = default;
};

template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  using Pair = KeyValuePair<TKey, TValue>;
  using Comparer = EqualityComparerPtr<TKey>;

  // The stored fields, as content keeps them.
  struct StoredFields {
    std::vector<int32_t> buckets;
    std::vector<int32_t> hashCodes;
    std::vector<int32_t> next;
    int32_t count = 0;
    int32_t version = 0;
    int32_t freeList = -1;
    int32_t freeCount = 0;
    std::vector<TKey> keys;
    std::vector<TValue> values;
  };

  // Walks the live entries in slot order; fails once the table has changed since it was made.
  class Enumerator {
   public:
    explicit Enumerator(const SerializableDictionary* aDictionary)
        : _Dictionary(aDictionary), _Version(aDictionary->mVersion) {}
    bool MoveNext() {
      CheckVersion();
      while (_Index < _Dictionary->mCount) {
        const int32_t lSlot = _Index++;
        if (_Dictionary->mHashCodes[lSlot] >= 0) {
          _Current = Pair{_Dictionary->mKeys[lSlot], _Dictionary->mValues[lSlot]};
          return true;
        }
      }
      _Index = _Dictionary->mCount + 1;
      _Current = Pair{};
      return false;
    }
    // The current pair; the default pair before the first step and after the end.
    const Pair& Current() const { return _Current; }
    void Reset() {
      CheckVersion();
      _Index = 0;
      _Current = Pair{};
    }
    void Dispose() {}

   private:
    void CheckVersion() const {
      if (_Version != _Dictionary->mVersion)
        throw InvalidOperationException(
            fmt::format("Enumerator version {} != Dictionary version {}", _Version, _Dictionary->mVersion));
    }
    const SerializableDictionary* _Dictionary;
    int32_t _Version;
    int32_t _Index = 0;
    Pair _Current{};
  };

  // Range-for over the live entries, with the enumerator's version check on every step.
  class Iterator {
   public:
    Iterator() = default;
    explicit Iterator(const SerializableDictionary* aDictionary) : mEnumerator(Enumerator(aDictionary)) { Advance(); }
    const Pair& operator*() const { return mEnumerator->Current(); }
    const Pair* operator->() const { return &mEnumerator->Current(); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    // Only the ends compare: an iterator equals end() once it has passed the last entry.
    bool operator==(const Iterator& aOther) const { return !mEnumerator && !aOther.mEnumerator; }

   private:
    void Advance() {
      if (!mEnumerator->MoveNext()) mEnumerator.reset();
    }
    std::optional<Enumerator> mEnumerator;
  };

  SerializableDictionary() : SerializableDictionary(0, Comparer{}) {}
  explicit SerializableDictionary(int32_t aCapacity) : SerializableDictionary(aCapacity, Comparer{}) {}
  explicit SerializableDictionary(Comparer aComparer) : SerializableDictionary(0, std::move(aComparer)) {}
  SerializableDictionary(int32_t aCapacity, Comparer aComparer) {
    if (aCapacity < 0) throw ArgumentOutOfRangeException("capacity");
    Initialize(aCapacity);
    mComparer = std::move(aComparer);
  }
  explicit SerializableDictionary(const SerializableDictionary* aDictionary, Comparer aComparer = {})
      : SerializableDictionary(aDictionary ? aDictionary->Count() : 0, std::move(aComparer)) {
    if (!aDictionary) throw ArgumentNullException("dictionary");
    for (const Pair& lPair : *aDictionary) Add(lPair.Key, lPair.Value);
  }
  virtual ~SerializableDictionary() = default;
  SerializableDictionary(const SerializableDictionary&) = default;
  SerializableDictionary& operator=(const SerializableDictionary&) = default;
  SerializableDictionary(SerializableDictionary&&) noexcept = default;
  SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;

  int32_t Count() const { return mCount - mFreeCount; }
  bool IsReadOnly() const { return false; }
  // The number of slots (the length of every array).
  int32_t Capacity() const { return static_cast<int32_t>(mBuckets.size()); }

  // The value of aKey; raises key-not-found with the key's text when it is missing.
  const TValue& Item(const TKey& aKey) const {
    const int32_t lSlot = FindIndex(aKey);
    if (lSlot < 0) throw KeyNotFoundException(KeyText(aKey));
    return mValues[lSlot];
  }
  const TValue& operator[](const TKey& aKey) const { return Item(aKey); }
  // The value of aKey, or aDefaultValue when it is missing.
  TValue Item(const TKey& aKey, const TValue& aDefaultValue) const {
    const int32_t lSlot = FindIndex(aKey);
    return lSlot < 0 ? aDefaultValue : mValues[lSlot];
  }
  // Adds the entry or overwrites the value of a present key (which keeps its slot).
  void SetItem(const TKey& aKey, TValue aValue) { Insert(aKey, std::move(aValue), false); }
  // Adds the entry; raises an argument error when the key is present.
  void Add(const TKey& aKey, TValue aValue) { Insert(aKey, std::move(aValue), true); }
  void Add(const Pair& aPair) { Add(aPair.Key, aPair.Value); }

  bool ContainsKey(const TKey& aKey) const { return FindIndex(aKey) >= 0; }
  // The value of aKey in place, or null when it is missing: for tables of records that their owner
  // changes in place. A change made through it is not a change of the entries (the version stays).
  TValue* Find(const TKey& aKey) {
    const int32_t lSlot = FindIndex(aKey);
    return lSlot < 0 ? nullptr : &mValues[lSlot];
  }
  const TValue* Find(const TKey& aKey) const {
    const int32_t lSlot = FindIndex(aKey);
    return lSlot < 0 ? nullptr : &mValues[lSlot];
  }
  bool TryGetValue(const TKey& aKey, TValue& aValue) const {
    const int32_t lSlot = FindIndex(aKey);
    if (lSlot >= 0) {
      aValue = mValues[lSlot];
      return true;
    }
    aValue = TValue{};
    return false;
  }
  // Scans the live slots in order with the value's own equality.
  bool ContainsValue(const TValue& aValue) const {
    for (int32_t i = 0; i < mCount; ++i)
      if (mHashCodes[i] >= 0 && mValues[i] == aValue) return true;
    return false;
  }
  bool Contains(const Pair& aPair) const {
    const int32_t lSlot = FindIndex(aPair.Key);
    return lSlot >= 0 && mValues[lSlot] == aPair.Value;
  }

  // Removes the entry; false when the key is missing. Nothing shrinks.
  bool Remove(const TKey& aKey) {
    if (IsNullKey(aKey)) throw ArgumentNullException("key");
    if (mBuckets.empty()) return false;
    const int32_t lHash = HashOf(aKey);
    const int32_t lBucket = lHash % Capacity();
    int32_t lPrevious = -1;
    for (int32_t lSlot = mBuckets[lBucket]; lSlot >= 0; lPrevious = lSlot, lSlot = mNext[lSlot]) {
      if (mHashCodes[lSlot] != lHash || !KeysEqual(mKeys[lSlot], aKey)) continue;
      if (lPrevious < 0) mBuckets[lBucket] = mNext[lSlot];
      else mNext[lPrevious] = mNext[lSlot];
      mHashCodes[lSlot] = -1;
      mNext[lSlot] = mFreeList;
      mKeys[lSlot] = TKey{};
      mValues[lSlot] = TValue{};
      mFreeList = lSlot;
      ++mFreeCount;
      ++mVersion;
      return true;
    }
    return false;
  }
  // Removes the entry of the pair's key, whatever its value.
  bool Remove(const Pair& aPair) { return Remove(aPair.Key); }

  // Empties the table and keeps its capacity; a table with no used slot is left as it is.
  void Clear() {
    if (mCount <= 0) return;
    std::fill(mBuckets.begin(), mBuckets.end(), -1);
    for (int32_t i = 0; i < mCount; ++i) {
      mKeys[i] = TKey{};
      mValues[i] = TValue{};
      mHashCodes[i] = 0;
      mNext[i] = 0;
    }
    mCount = 0;
    mFreeList = -1;
    mFreeCount = 0;
    ++mVersion;
  }

  // New arrays of the live keys and values in slot order.
  std::vector<TKey> Keys() const {
    std::vector<TKey> lKeys;
    lKeys.reserve(Count());
    for (int32_t i = 0; i < mCount; ++i)
      if (mHashCodes[i] >= 0) lKeys.push_back(mKeys[i]);
    return lKeys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> lValues;
    lValues.reserve(Count());
    for (int32_t i = 0; i < mCount; ++i)
      if (mHashCodes[i] >= 0) lValues.push_back(mValues[i]);
    return lValues;
  }

  // Writes every live pair, in slot order, from aArray[aIndex] on.
  void CopyTo(std::vector<Pair>* aArray, int32_t aIndex) const {
    if (!aArray) throw ArgumentNullException("array");
    const int32_t lLength = static_cast<int32_t>(aArray->size());
    if (aIndex < 0 || aIndex > lLength)
      throw ArgumentOutOfRangeException(fmt::format("index = {} array.Length = {}", aIndex, lLength));
    if (lLength - aIndex < Count())
      throw ArgumentException(
          fmt::format("The number of elements in the dictionary ({}) is greater than the available space from "
                      "index to the end of the destination array {}.",
                      Count(), lLength));
    for (int32_t i = 0; i < mCount; ++i)
      if (mHashCodes[i] >= 0) (*aArray)[aIndex++] = Pair{mKeys[i], mValues[i]};
  }

  Enumerator GetEnumerator() const { return Enumerator(this); }
  Iterator begin() const { return Iterator(this); }
  Iterator end() const { return Iterator(); }

  // A new ordinary hash map of the live entries, with the key type's default equality.
  std::unordered_map<TKey, TValue> AsDictionary() const {
    std::unordered_map<TKey, TValue> lMap;
    for (int32_t i = 0; i < mCount; ++i)
      if (mHashCodes[i] >= 0) lMap.emplace(mKeys[i], mValues[i]);
    return lMap;
  }

  // The stored fields as they are now.
  StoredFields Stored() const {
    return StoredFields{mBuckets, mHashCodes, mNext, mCount, mVersion, mFreeList, mFreeCount, mKeys, mValues};
  }
  // Takes stored fields as they are, after checking that they form a sound table. On a bad form,
  // returns false with a one-line reason in aError and keeps the table as it was.
  bool LoadStored(StoredFields aStored, std::string* aError = nullptr) {
    std::string lError = Check(aStored);
    if (lError.empty()) lError = CheckKeys(aStored);
    if (!lError.empty()) {
      if (aError) *aError = std::move(lError);
      return false;
    }
    mBuckets = std::move(aStored.buckets);
    mHashCodes = std::move(aStored.hashCodes);
    mNext = std::move(aStored.next);
    mCount = aStored.count;
    mVersion = aStored.version;
    mFreeList = aStored.freeList;
    mFreeCount = aStored.freeCount;
    mKeys = std::move(aStored.keys);
    mValues = std::move(aStored.values);
    return true;
  }

  OrderedJson ToStoredJson() const {
    OrderedJson lJson = OrderedJson::object();
    lJson["_Buckets"] = mBuckets;
    lJson["_HashCodes"] = mHashCodes;
    lJson["_Next"] = mNext;
    lJson["_Count"] = mCount;
    lJson["_Version"] = mVersion;
    lJson["_FreeList"] = mFreeList;
    lJson["_FreeCount"] = mFreeCount;
    lJson["_Keys"] = mKeys;
    lJson["_Values"] = mValues;
    return lJson;
  }
  // Reads the stored form. A member that is absent or null counts as a missing array (or 0, or -1
  // for "_FreeList"). False, with a one-line reason naming the member, when the form is unusable.
  bool LoadStoredJson(const OrderedJson& aJson, std::string* aError = nullptr) {
    if (!aJson.is_object()) {
      if (aError) *aError = "stored table is not an object";
      return false;
    }
    StoredFields lStored;
    lStored.freeList = -1;
    const char* lMember = "";
    try {
      auto lRead = [&](const char* aName, auto& aOut) {
        lMember = aName;
        if (auto lIt = aJson.find(aName); lIt != aJson.end() && !lIt->is_null()) Json::ReadValue(*lIt, aOut);
      };
      lRead("_Buckets", lStored.buckets);
      lRead("_HashCodes", lStored.hashCodes);
      lRead("_Next", lStored.next);
      lRead("_Count", lStored.count);
      lRead("_Version", lStored.version);
      lRead("_FreeList", lStored.freeList);
      lRead("_FreeCount", lStored.freeCount);
      lRead("_Keys", lStored.keys);
      lRead("_Values", lStored.values);
    } catch (const nlohmann::json::exception& lEx) {
      if (aError) *aError = fmt::format("stored table member \"{}\": {}", lMember, lEx.what());
      return false;
    }
    return LoadStored(std::move(lStored), aError);
  }

 protected:
  // Lookup, with the stored hash codes (never rehashed).
  int32_t FindIndex(const TKey& aKey) const {
    if (IsNullKey(aKey)) throw ArgumentNullException("key");
    if (mBuckets.empty()) return -1;
    const int32_t lHash = HashOf(aKey);
    for (int32_t lSlot = mBuckets[lHash % Capacity()]; lSlot >= 0; lSlot = mNext[lSlot])
      if (mHashCodes[lSlot] == lHash && KeysEqual(mKeys[lSlot], aKey)) return lSlot;
    return -1;
  }

 private:
  int32_t HashOf(const TKey& aKey) const {
    return (mComparer ? mComparer->GetHashCode(aKey) : DefaultHashCode(aKey)) & 0x7FFFFFFF;
  }
  bool KeysEqual(const TKey& aA, const TKey& aB) const { return mComparer ? mComparer->Equals(aA, aB) : aA == aB; }

  void Initialize(int32_t aCapacity) {
    const int32_t lSize = PrimeHelper::GetPrime(aCapacity);
    mBuckets.assign(lSize, -1);
    mKeys.assign(lSize, TKey{});
    mValues.assign(lSize, TValue{});
    mHashCodes.assign(lSize, 0);
    mNext.assign(lSize, 0);
    mFreeList = -1;
  }

  void Insert(const TKey& aKey, TValue aValue, bool aAdd) {
    if (IsNullKey(aKey)) throw ArgumentNullException("key");
    if (mBuckets.empty()) Initialize(0);
    const int32_t lHash = HashOf(aKey);
    int32_t lBucket = lHash % Capacity();
    for (int32_t lSlot = mBuckets[lBucket]; lSlot >= 0; lSlot = mNext[lSlot]) {
      if (mHashCodes[lSlot] != lHash || !KeysEqual(mKeys[lSlot], aKey)) continue;
      if (aAdd) throw ArgumentException("Key already exists: " + KeyText(aKey));
      mValues[lSlot] = std::move(aValue);
      ++mVersion;
      return;
    }
    int32_t lSlot;
    if (mFreeCount > 0) {
      lSlot = mFreeList;
      mFreeList = mNext[lSlot];
      --mFreeCount;
    } else {
      if (mCount == static_cast<int32_t>(mKeys.size())) {
        Resize();
        lBucket = lHash % Capacity();
      }
      lSlot = mCount++;
    }
    mHashCodes[lSlot] = lHash;
    mNext[lSlot] = mBuckets[lBucket];
    mKeys[lSlot] = aKey;
    mValues[lSlot] = std::move(aValue);
    mBuckets[lBucket] = lSlot;
    ++mVersion;
  }

  // Grows every array to the next size; slot numbers stay, so the enumeration order does too.
  void Resize() {
    const int32_t lNewSize = PrimeHelper::ExpandPrime(mCount);
    std::vector<int32_t> lBuckets(lNewSize, -1);
    mHashCodes.resize(lNewSize, 0);
    mNext.resize(lNewSize, 0);
    mKeys.resize(lNewSize, TKey{});
    mValues.resize(lNewSize, TValue{});
    for (int32_t i = 0; i < mCount; ++i) {
      const int32_t lBucket = mHashCodes[i] % lNewSize;
      mNext[i] = lBuckets[lBucket];
      lBuckets[lBucket] = i;
    }
    mBuckets = std::move(lBuckets);
  }

  // Empty when the stored fields form a table that every operation can walk safely.
  static std::string Check(const StoredFields& aStored) {
    const size_t lLength = aStored.buckets.size();
    if (aStored.hashCodes.size() != lLength || aStored.next.size() != lLength || aStored.keys.size() != lLength ||
        aStored.values.size() != lLength)
      return fmt::format("stored table arrays differ in length (_Buckets {}, _HashCodes {}, _Next {}, _Keys {}, "
                         "_Values {})",
                         lLength, aStored.hashCodes.size(), aStored.next.size(), aStored.keys.size(),
                         aStored.values.size());
    const int32_t lCapacity = static_cast<int32_t>(lLength);
    if (aStored.count < 0 || aStored.count > lCapacity)
      return fmt::format("stored table _Count {} outside 0..{}", aStored.count, lCapacity);
    if (aStored.freeCount < 0 || aStored.freeCount > aStored.count)
      return fmt::format("stored table _FreeCount {} outside 0..{}", aStored.freeCount, aStored.count);
    // Every live slot on exactly one chain, the chain of its own bucket; no loops.
    std::vector<char> lSeen(lLength, 0);
    int32_t lLive = 0;
    for (int32_t lBucket = 0; lBucket < lCapacity; ++lBucket) {
      for (int32_t lSlot = aStored.buckets[lBucket]; lSlot != -1; lSlot = aStored.next[lSlot]) {
        if (lSlot < 0 || lSlot >= aStored.count)
          return fmt::format("stored table chain of bucket {} reaches slot {} outside 0..{}", lBucket, lSlot,
                             aStored.count - 1);
        if (lSeen[lSlot]) return fmt::format("stored table slot {} is on a chain twice", lSlot);
        lSeen[lSlot] = 1;
        if (aStored.hashCodes[lSlot] < 0 || aStored.hashCodes[lSlot] % lCapacity != lBucket)
          return fmt::format("stored table slot {} has _HashCodes {} on the chain of bucket {}", lSlot,
                             aStored.hashCodes[lSlot], lBucket);
        ++lLive;
      }
    }
    int32_t lFree = 0;
    for (int32_t lSlot = aStored.freeList; lSlot != -1; lSlot = aStored.next[lSlot]) {
      if (lSlot < 0 || lSlot >= aStored.count)
        return fmt::format("stored table free list reaches slot {} outside 0..{}", lSlot, aStored.count - 1);
      if (lSeen[lSlot]) return fmt::format("stored table free slot {} is linked twice", lSlot);
      lSeen[lSlot] = 1;
      if (aStored.hashCodes[lSlot] != -1)
        return fmt::format("stored table free slot {} has _HashCodes {}", lSlot, aStored.hashCodes[lSlot]);
      ++lFree;
    }
    if (lFree != aStored.freeCount)
      return fmt::format("stored table _FreeCount {} but the free list holds {}", aStored.freeCount, lFree);
    if (lLive + lFree != aStored.count)
      return fmt::format("stored table _Count {} but {} slots are linked", aStored.count, lLive + lFree);
    return {};
  }

  // Every live key hashes to its stored hash code and is the first of its equals on its chain, so a
  // lookup finds each listed key at its own slot (Check has already vouched for the chains).
  std::string CheckKeys(const StoredFields& aStored) const {
    const int32_t lCapacity = static_cast<int32_t>(aStored.buckets.size());
    for (int32_t lSlot = 0; lSlot < aStored.count; ++lSlot) {
      if (aStored.hashCodes[lSlot] < 0) continue;  // a free slot
      const TKey& lKey = aStored.keys[lSlot];
      if (IsNullKey(lKey)) return fmt::format("stored table slot {} has no key", lSlot);
      const int32_t lHash = HashOf(lKey);
      if (lHash != aStored.hashCodes[lSlot])
        return fmt::format("stored table slot {} has _HashCodes {} but its key hashes to {}", lSlot,
                           aStored.hashCodes[lSlot], lHash);
      int32_t lFirst = aStored.buckets[lHash % lCapacity];
      while (lFirst != lSlot && !(aStored.hashCodes[lFirst] == lHash && KeysEqual(aStored.keys[lFirst], lKey)))
        lFirst = aStored.next[lFirst];
      if (lFirst != lSlot) return fmt::format("stored table slots {} and {} hold the same key", lFirst, lSlot);
    }
    return {};
  }

  std::vector<int32_t> mBuckets;
  std::vector<int32_t> mHashCodes;
  std::vector<int32_t> mNext;
  int32_t mCount = 0;
  int32_t mVersion = 0;
  int32_t mFreeList = -1;
  int32_t mFreeCount = 0;
  std::vector<TKey> mKeys;
  std::vector<TValue> mValues;
  Comparer mComparer;  // none: the key type's default equality
};

template <typename TKey, typename TValue>
void to_json(OrderedJson& aJson, const SerializableDictionary<TKey, TValue>& aTable) {
  aJson = aTable.ToStoredJson();
}
template <typename TKey, typename TValue>
void from_json(const OrderedJson& aJson, SerializableDictionary<TKey, TValue>& aTable) {
  std::string lError;
  if (!aTable.LoadStoredJson(aJson, &lError)) throw OrderedJson::other_error::create(501, lError, &aJson);
}

// A stored table: a closed subclass that fixes key and value and adds nothing else.
#define JR_CLOSED_DICTIONARY(Name, Key, Value)                \
  class Name : public SerializableDictionary<Key, Value> {    \
   public:                                                    \
    Name() : SerializableDictionary<Key, Value>() {}          \
    using SerializableDictionary<Key, Value>::SerializableDictionary; \
  }
