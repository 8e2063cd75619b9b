/*
 * Pins down a hash table that is stored field by field, so its slot layout matters as much as its
 * answers. Buckets hold the index of a chain's first slot, the next array links the slots of a
 * chain, and removed slots form a free list that later insertions use first. Enumeration follows
 * slot order and compares version numbers to notice changes. The stored form carries these arrays
 * and counters across a save and load and is checked before it replaces a table's contents. The
 * prime sizes behind the capacities are tested at the end.
 */
#include "framework/SerializableDictionary.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/SerializableDictionaries.h"
#include "support/CaseName.h"

namespace {

using IntTable = SerializableDictionary<int32_t, int32_t>;

// Collects keys through the range-for enumerator, a different route from the table's own Keys().
std::vector<int32_t> KeysOf(const IntTable& aTable) {
  std::vector<int32_t> lKeys;
  for (const auto& lPair : aTable) lKeys.push_back(lPair.Key);
  return lKeys;
}

// The worked example with integer keys, one row per step.
struct WorkedStep {
  const char* name;
  std::function<void(IntTable&)> apply;
  // Expected arrays span the full capacity, so slots not yet used show as zeros.
  std::vector<int32_t> buckets, hashCodes, next, keys;
  int32_t count, version, freeList, freeCount;
};

// With capacity 3, keys 5 and 8 both fall in bucket 2 (5 % 3 = 8 % 3 = 2). The newer slot becomes
// the chain head, so 8 in slot 1 points on to slot 0. Removing 5 marks its slot with hash -1,
// clears the key and puts slot 0 on the free list, where Add(2) picks it up. Add(4) finds three
// full slots and grows to 7; entries keep their slots but are chained anew: 8 and 1 now meet in
// bucket 1, with slot 2 pointing to slot 1.
TEST(SerializableDictionary, WorkedExampleSlotForSlot) {
  const std::vector<WorkedStep> lSteps = {
      {"new", [](IntTable&) {}, {-1, -1, -1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, -1, 0},
      {"Add(5)", [](IntTable& t) { t.Add(5, 50); }, {-1, -1, 0}, {5, 0, 0}, {-1, 0, 0}, {5, 0, 0}, 1, 1, -1, 0},
      {"Add(8)", [](IntTable& t) { t.Add(8, 80); }, {-1, -1, 1}, {5, 8, 0}, {-1, 0, 0}, {5, 8, 0}, 2, 2, -1, 0},
      {"Remove(5)", [](IntTable& t) { EXPECT_TRUE(t.Remove(5)); }, {-1, -1, 1}, {-1, 8, 0}, {-1, -1, 0}, {0, 8, 0},
       2, 3, 0, 1},
      {"Add(2)", [](IntTable& t) { t.Add(2, 20); }, {-1, -1, 0}, {2, 8, 0}, {1, -1, 0}, {2, 8, 0}, 2, 4, -1, 0},
      {"Add(1)", [](IntTable& t) { t.Add(1, 10); }, {-1, 2, 0}, {2, 8, 1}, {1, -1, -1}, {2, 8, 1}, 3, 5, -1, 0},
      {"Add(4)", [](IntTable& t) { t.Add(4, 40); }, {-1, 2, 0, -1, 3, -1, -1}, {2, 8, 1, 4, 0, 0, 0},
       {-1, -1, 1, -1, 0, 0, 0}, {2, 8, 1, 4, 0, 0, 0}, 4, 6, -1, 0},
  };
  IntTable lTable;
  // One table runs through every row, so a row's expected state includes the effects of the rows
  // before it, and reordering rows breaks the expectations.
  for (const WorkedStep& lStep : lSteps) {
    SCOPED_TRACE(lStep.name);
    lStep.apply(lTable);
    const auto lStored = lTable.Stored();
    EXPECT_EQ(lStored.buckets, lStep.buckets);
    EXPECT_EQ(lStored.hashCodes, lStep.hashCodes);
    EXPECT_EQ(lStored.next, lStep.next);
    EXPECT_EQ(lStored.keys, lStep.keys);
    EXPECT_EQ(lStored.count, lStep.count);
    EXPECT_EQ(lStored.version, lStep.version);
    EXPECT_EQ(lStored.freeList, lStep.freeList);
    EXPECT_EQ(lStored.freeCount, lStep.freeCount);
  }
  EXPECT_EQ(lTable.Capacity(), 7);
  // Key 2 was added third but took the slot freed by 5, so it enumerates first.
  EXPECT_EQ(KeysOf(lTable), (std::vector<int32_t>{2, 8, 1, 4}));
  EXPECT_EQ(lTable.Item(4), 40);
  EXPECT_EQ(lTable.Item(2), 20);
}

TEST(SerializableDictionary, CountKeysAndValuesFollowLiveSlots) {
  IntTable lTable;
  lTable.Add(1, 10);
  lTable.Add(2, 20);
  lTable.Add(3, 30);
  lTable.Remove(2);
  // Count() leaves out freed slots, while the stored count tells how many slots have been used so
  // far: 3 used less 1 free gives 2.
  EXPECT_EQ(lTable.Count(), 2);
  EXPECT_EQ(lTable.Stored().count, 3);
  EXPECT_EQ(lTable.Keys(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(lTable.Values(), (std::vector<int32_t>{10, 30}));
  // A later insertion takes the freed slot, so it enumerates in the middle.
  lTable.Add(9, 90);
  EXPECT_EQ(lTable.Keys(), (std::vector<int32_t>{1, 9, 3}));
}

// Growth happens when an insertion finds no free slot, and takes a listed prime of at least twice
// the old capacity: 3 doubles to 6 and gives 7, 7 to 14 and gives 17. The list is sparse, so 37
// doubles to 74 and gives 89, not 79.
TEST(SerializableDictionary, CapacitiesGrowThroughTheExpandedPrimes) {
  IntTable lTable;
  std::vector<int32_t> lCapacities{lTable.Capacity()};
  for (int32_t i = 0; i < 1000; ++i) {
    lTable.Add(i, i);
    if (lTable.Capacity() != lCapacities.back()) lCapacities.push_back(lTable.Capacity());
  }
  EXPECT_EQ(lCapacities, (std::vector<int32_t>{3, 7, 17, 37, 89, 197, 431, 919, 1931}));
  // Reads every key back after eight growths, which would expose an entry lost while chains were
  // rebuilt.
  for (int32_t i = 0; i < 1000; ++i) ASSERT_EQ(lTable.Item(i), i);
  EXPECT_EQ(KeysOf(lTable).front(), 0);
  EXPECT_EQ(KeysOf(lTable).back(), 999);
}

TEST(SerializableDictionary, WriteOverwritesInPlaceAndBreaksARunningEnumeration) {
  IntTable lTable;
  lTable.Add(1, 10);
  lTable.Add(2, 20);
  auto lEnumerator = lTable.GetEnumerator();
  ASSERT_TRUE(lEnumerator.MoveNext());
  // Overwriting keeps the key's slot, so the order stays 1, 2, but it still raises the version.
  // The enumerator took version 2 from the two additions and now meets 3.
  lTable.SetItem(1, 11);
  EXPECT_EQ(lTable.Keys(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(lTable.Item(1), 11);
  try {
    lEnumerator.MoveNext();
    FAIL() << "MoveNext after a change must fail";
  } catch (const InvalidOperationException& lEx) {
    EXPECT_STREQ(lEx.what(), "Enumerator version 2 != Dictionary version 3");
  }
  // Reset does not revive an outdated enumerator; a new one has to be requested.
  EXPECT_THROW(lEnumerator.Reset(), InvalidOperationException);
}

TEST(SerializableDictionary, SameValueWriteStillBumpsTheVersion) {
  IntTable lTable;
  lTable.Add(1, 10);
  lTable.SetItem(1, 10);
  // One for the addition and one for the write, even though the value is equal.
  EXPECT_EQ(lTable.Stored().version, 2);
}

TEST(SerializableDictionary, RangeForFailsAfterAChange) {
  IntTable lTable;
  lTable.Add(1, 10);
  lTable.Add(2, 20);
  // The first removal goes through; it is the loop's advance to the second entry that throws. Code
  // that removes while walking a table must collect the keys first.
  EXPECT_THROW(
      {
        for (const auto& lPair : lTable) lTable.Remove(lPair.Key);
      },
      InvalidOperationException);
}

TEST(SerializableDictionary, EnumeratorCurrentIsDefaultOutsideTheEntries) {
  IntTable lTable;
  lTable.Add(3, 30);
  auto lEnumerator = lTable.GetEnumerator();
  // Before the first MoveNext there is no entry to show, so Current gives a default pair instead
  // of failing.
  EXPECT_EQ(lEnumerator.Current(), (KeyValuePair<int32_t, int32_t>{}));
  ASSERT_TRUE(lEnumerator.MoveNext());
  EXPECT_EQ(lEnumerator.Current(), (KeyValuePair<int32_t, int32_t>{3, 30}));
  EXPECT_FALSE(lEnumerator.MoveNext());
  // Calling again past the end keeps answering false; it neither throws nor starts over.
  EXPECT_FALSE(lEnumerator.MoveNext());
  EXPECT_EQ(lEnumerator.Current(), (KeyValuePair<int32_t, int32_t>{}));
  lEnumerator.Reset();
  ASSERT_TRUE(lEnumerator.MoveNext());
  EXPECT_EQ(lEnumerator.Current().Key, 3);
}

TEST(SerializableDictionary, ClearKeepsCapacityAndBumpsOnlyWithUsedSlots) {
  IntTable lTable;
  // A new table has no used slots, so clearing it is not counted as a change.
  lTable.Clear();
  EXPECT_EQ(lTable.Stored().version, 0);
  for (int32_t i = 0; i < 5; ++i) lTable.Add(i, i);
  // No live entries remain, but five slots are still marked as used and sit on the free list.
  // Clear decides by used slots, so it has work to do here and raises the version.
  for (int32_t i = 0; i < 5; ++i) lTable.Remove(i);
  const int32_t lVersion = lTable.Stored().version;
  lTable.Clear();
  auto lStored = lTable.Stored();
  EXPECT_EQ(lStored.version, lVersion + 1);
  EXPECT_EQ(lStored.count, 0);
  EXPECT_EQ(lStored.freeList, -1);
  EXPECT_EQ(lStored.freeCount, 0);
  // The arrays are zeroed but not shrunk: the fourth addition had grown the table from 3 to 7.
  EXPECT_EQ(lTable.Capacity(), 7);
  EXPECT_EQ(lStored.next, std::vector<int32_t>(7, 0));
  EXPECT_EQ(lStored.hashCodes, std::vector<int32_t>(7, 0));
  // The used count is zero by now, so a repeated Clear leaves the version alone.
  lTable.Clear();
  EXPECT_EQ(lTable.Stored().version, lVersion + 1);
}

TEST(SerializableDictionary, PairOperations) {
  IntTable lTable;
  lTable.Add(KeyValuePair<int32_t, int32_t>{1, 10});
  EXPECT_TRUE(lTable.Contains({1, 10}));
  // Contains compares the value as well as the key, unlike the removal by pair further down.
  EXPECT_FALSE(lTable.Contains({1, 11}));
  EXPECT_TRUE(lTable.ContainsValue(10));
  EXPECT_FALSE(lTable.ContainsValue(11));
  // Removing a pair removes the key's entry whatever its value.
  EXPECT_TRUE(lTable.Remove(KeyValuePair<int32_t, int32_t>{1, 99}));
  EXPECT_EQ(lTable.Count(), 0);
  EXPECT_FALSE(lTable.Remove(1));
}

TEST(SerializableDictionary, LookupsOfMissingKeys) {
  IntTable lTable;
  lTable.Add(7, 70);
  int32_t lValue = -1;
  EXPECT_FALSE(lTable.TryGetValue(8, lValue));
  // A failed lookup overwrites the output with the default value, so a fallback placed there
  // beforehand, like the -1, is lost.
  EXPECT_EQ(lValue, 0);
  EXPECT_TRUE(lTable.TryGetValue(7, lValue));
  EXPECT_EQ(lValue, 70);
  // The form with a second argument returns that fallback for a missing key instead of throwing.
  EXPECT_EQ(lTable.Item(8, 5), 5);
  EXPECT_FALSE(lTable.ContainsKey(8));
  EXPECT_FALSE(lTable.IsReadOnly());
}

// Records kept in a table (channels, sound entries) are changed in place by their owner.
TEST(SerializableDictionary, FindChangesAValueInPlaceWithoutBreakingAnEnumeration) {
  IntTable lTable;
  lTable.Add(7, 70);
  lTable.Add(8, 80);
  // A missing key gives null, so callers must test the pointer before writing through it.
  EXPECT_EQ(lTable.Find(9), nullptr);
  auto lEnumerator = lTable.GetEnumerator();
  ASSERT_TRUE(lEnumerator.MoveNext());
  *lTable.Find(8) = 81;
  // Writing through the pointer bypasses SetItem, so the version stays put and the running
  // enumerator remains valid.
  EXPECT_EQ(lTable.Item(8), 81);
  ASSERT_TRUE(lEnumerator.MoveNext());  // not a change of the entries
  EXPECT_EQ(lEnumerator.Current().Value, 81);
  const IntTable& lConst = lTable;
  EXPECT_EQ(*lConst.Find(7), 70);
}

TEST(SerializableDictionary, ErrorsCarryTheirTexts) {
  IntTable lTable;
  lTable.Add(5, 50);
  try {
    lTable.Item(42);
    // FAIL records the failure and returns from the test; it reaches this point when the expected
    // exception did not come.
    FAIL();
  } catch (const KeyNotFoundException& lEx) {
    EXPECT_STREQ(lEx.what(), "42");
  }
  try {
    lTable.Add(5, 51);
    FAIL();
  } catch (const ArgumentException& lEx) {
    EXPECT_EQ(lEx.Message(), "Key already exists: 5");
  }
  // The refused addition left the old value in place: 50, not 51.
  EXPECT_EQ(lTable.Item(5), 50);
  try {
    IntTable lBad(-1);
    FAIL();
  } catch (const ArgumentOutOfRangeException& lEx) {
    EXPECT_EQ(lEx.ParamName(), "capacity");
  }
  try {
    // The cast selects the constructor that copies from a table pointer, not those taking a
    // capacity or a comparer.
    IntTable lBad(static_cast<const IntTable*>(nullptr));
    FAIL();
  } catch (const ArgumentNullException& lEx) {
    EXPECT_EQ(lEx.ParamName(), "dictionary");
  }
}

// Error texts are built from the key: a text key appears as it is, an enumeration key by its name
// and not its number.
TEST(SerializableDictionary, KeyTextsOfTextAndEnumerationKeys) {
  StringStringDictionary lTexts;
  LanguageStringDictionary lLanguages;
  lTexts.Add("hello", "world");
  lLanguages.Add(SystemLanguage::English, "Hello");
  try {
    lTexts.Item("missing key");
    FAIL();
  } catch (const KeyNotFoundException& lEx) {
    EXPECT_STREQ(lEx.what(), "missing key");
  }
  try {
    lLanguages.Item(SystemLanguage::ChineseSimplified);
    FAIL();
  } catch (const KeyNotFoundException& lEx) {
    EXPECT_STREQ(lEx.what(), "ChineseSimplified");
  }
  try {
    lLanguages.Add(SystemLanguage::English, "Hi");
    FAIL();
  } catch (const ArgumentException& lEx) {
    EXPECT_EQ(lEx.Message(), "Key already exists: English");
  }
  // Enumeration keys hash to their own value.
  EXPECT_EQ(lLanguages.Stored().hashCodes[0], static_cast<int32_t>(SystemLanguage::English));
  EXPECT_EQ(lTexts.Item("hello"), "world");
}

// One row for the copy test. For failing rows, error holds either a parameter name or a full
// message, depending on which check is expected to fire.
struct CopyToCase {
  const char* name;
  // When set, the test passes a null pointer in place of the array.
  bool nullArray;
  size_t length;
  int32_t index;
  const char* error;  // nullptr: succeeds
};
JR_CASE_PRINTS_NAME(CopyToCase)

class SerializableDictionaryCopyTo : public ::testing::TestWithParam<CopyToCase> {};

TEST_P(SerializableDictionaryCopyTo, ChecksThenCopiesInSlotOrder) {
  const CopyToCase& lCase = GetParam();
  IntTable lTable;
  lTable.Add(4, 40);
  lTable.Add(1, 10);
  // Filled with -1 so that places the copy must not touch can be told from copied entries.
  std::vector<KeyValuePair<int32_t, int32_t>> lArray(lCase.length, {-1, -1});
  auto* lTarget = lCase.nullArray ? nullptr : &lArray;
  if (!lCase.error) {
    lTable.CopyTo(lTarget, lCase.index);
    // Keys 4 and 1 share bucket 1 of three, and the chain would give 1 first. Copying goes by
    // slot, so 4 comes first.
    EXPECT_EQ(lArray[lCase.index], (KeyValuePair<int32_t, int32_t>{4, 40}));
    EXPECT_EQ(lArray[lCase.index + 1], (KeyValuePair<int32_t, int32_t>{1, 10}));
    if (lCase.index > 0) {
      EXPECT_EQ(lArray[0].Key, -1);
    }
    return;
  }
  try {
    lTable.CopyTo(lTarget, lCase.index);
    FAIL();
  } catch (const ArgumentException& lEx) {
    // A null array or an index outside the array is identified by the parameter name, which for a
    // bad index also carries the offending values. Too little room is a plain argument error, told
    // apart by its message.
    const std::string lText = lCase.nullArray || lCase.index < 0 || lCase.index > static_cast<int32_t>(lCase.length)
                                  ? lEx.ParamName()
                                  : lEx.Message();
    EXPECT_EQ(lText, lCase.error);
  }
}

// In the last row, index 3 of an array of length 4 leaves one place for two entries. The message
// names the full array length, 4, and not the room left.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerializableDictionaryCopyTo,
    ::testing::Values(
        CopyToCase{"fits", false, 2, 0, nullptr}, CopyToCase{"fitsAtOffset", false, 4, 2, nullptr},
        CopyToCase{"noArray", true, 0, 0, "array"},
        CopyToCase{"negativeIndex", false, 4, -1, "index = -1 array.Length = 4"},
        CopyToCase{"indexPastEnd", false, 4, 5, "index = 5 array.Length = 4"},
        CopyToCase{"noRoom", false, 4, 3,
                   "The number of elements in the dictionary (2) is greater than the available space from index to "
                   "the end of the destination array 4."}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

// Equality ignores case and the hash is the text's length. A comparer must give equal keys equal
// hashes: "Coins" and "COINS" both hash to 5, so the lookup reaches the right chain. Hashing by
// the letters as written would send them to different buckets.
TEST(SerializableDictionary, CustomComparerDecidesEqualityAndHash) {
  auto lCaseless = std::make_shared<FunctionEqualityComparer<std::string>>(
      [](const std::string& a, const std::string& b) {
        // The length test must come first, because std::equal with three iterators reads as many
        // characters from b as a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                 // std::tolower is undefined for negative values other than EOF, so a possibly
                 // signed char is converted first.
                 return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
      },
      [](const std::string& a) { return static_cast<int32_t>(a.size()); });
  SerializableDictionary<std::string, int32_t> lTable(lCaseless);
  lTable.Add("Coins", 1);
  EXPECT_TRUE(lTable.ContainsKey("COINS"));
  EXPECT_THROW(lTable.Add("coins", 2), ArgumentException);
  // The copy constructor adds in enumeration order with the default equality.
  SerializableDictionary<std::string, int32_t> lCopy(&lTable);
  // The comparer does not travel with the entries, so the copy is case-sensitive again.
  EXPECT_FALSE(lCopy.ContainsKey("COINS"));
  EXPECT_EQ(lCopy.Item("Coins"), 1);
}

TEST(SerializableDictionary, AsDictionaryHoldsTheLiveEntries) {
  IntTable lTable;
  lTable.Add(1, 10);
  lTable.Add(2, 20);
  lTable.Remove(1);
  // The result has live entries alone; the slot freed by key 1 is skipped.
  const auto lMap = lTable.AsDictionary();
  EXPECT_EQ(lMap.size(), 1u);
  EXPECT_EQ(lMap.at(2), 20);
}

// Stored form.

TEST(SerializableDictionaryStored, RoundTripsExactlyAndIsUsedAsLoaded) {
  StringStringDictionary lTable;
  // Five entries raise the capacity to 7 and fill slots 0 to 4. The two removals then free slots 1
  // and 3, so the text written below includes a free list with more than one slot.
  for (const char* lKey : {"menu", "park", "level", "shop", "help"}) lTable.Add(lKey, std::string(lKey) + "!");
  lTable.Remove("park");
  lTable.Remove("shop");
  const std::string lText = lTable.ToStoredJson().dump();
  // An rfind limited to position 0 is a starts-with test; it fixes _Buckets as the first stored
  // field.
  EXPECT_EQ(lText.rfind("{\"_Buckets\":[", 0), 0u);

  StringStringDictionary lLoaded;
  std::string lError;
  ASSERT_TRUE(lLoaded.LoadStoredJson(OrderedJson::parse(lText), &lError)) << lError;
  // Comparing the whole text covers every stored field at once, freed slots, version and field
  // order included.
  EXPECT_EQ(lLoaded.ToStoredJson().dump(), lText);
  EXPECT_EQ(lLoaded.Capacity(), lTable.Capacity());
  EXPECT_EQ(lLoaded.Item("level"), "level!");
  EXPECT_FALSE(lLoaded.ContainsKey("park"));
  // The free list came back too: the next entry takes the slot "shop" left, as in the table that was written.
  lTable.Add("new", "n");
  lLoaded.Add("new", "n");
  EXPECT_EQ(lLoaded.Keys(), lTable.Keys());
  EXPECT_EQ(lLoaded.ToStoredJson().dump(), lTable.ToStoredJson().dump());
}

TEST(SerializableDictionaryStored, StoredHashCodesAreNotRecomputed) {
  // A hand-made stored table of capacity 7 whose key 10 sits in bucket 3 with stored hash 10.
  IntTable lTable;
  IntTable::StoredFields lStored;
  // Bucket 3 points to slot 0, in agreement with 10 % 7 = 3.
  lStored.buckets = {-1, -1, -1, 0, -1, -1, -1};
  lStored.hashCodes = {10, 0, 0, 0, 0, 0, 0};
  lStored.next = {-1, 0, 0, 0, 0, 0, 0};
  lStored.keys = {10, 0, 0, 0, 0, 0, 0};
  lStored.values = {100, 0, 0, 0, 0, 0, 0};
  lStored.count = 1;
  lStored.version = 17;
  ASSERT_TRUE(lTable.LoadStored(lStored));
  // The capacity is taken from the length of the loaded arrays, and the version continues from the
  // stored 17 instead of restarting.
  EXPECT_EQ(lTable.Capacity(), 7);
  EXPECT_EQ(lTable.Item(10), 100);
  EXPECT_EQ(lTable.Stored().version, 17);
  lTable.Add(3, 30);  // bucket 3 as well: becomes the head of that chain
  // Key 3 takes the next unused slot, 1, and its link leads on to slot 0, where key 10 stays
  // reachable.
  EXPECT_EQ(lTable.Stored().buckets[3], 1);
  EXPECT_EQ(lTable.Stored().next[1], 0);
}

TEST(SerializableDictionaryStored, MissingArraysAnswerAbsentAndStartAtThree) {
  IntTable lTable;
  ASSERT_TRUE(lTable.LoadStoredJson(OrderedJson::parse(R"({"_Count":0,"_Version":0,"_FreeList":-1,"_FreeCount":0})")));
  // Without arrays there are no buckets to search, so lookups and removals have to answer "absent"
  // at capacity 0. The first addition then allocates the starting size of three.
  EXPECT_EQ(lTable.Capacity(), 0);
  EXPECT_FALSE(lTable.ContainsKey(1));
  EXPECT_FALSE(lTable.Remove(1));
  EXPECT_EQ(lTable.Item(1, -5), -5);
  EXPECT_THROW(lTable.Item(1), KeyNotFoundException);
  EXPECT_EQ(lTable.Keys(), std::vector<int32_t>{});
  lTable.Add(1, 10);
  EXPECT_EQ(lTable.Capacity(), 3);
  EXPECT_EQ(lTable.Item(1), 10);
}

// One malformed stored form, with a fragment that must occur in the reported reason.
struct BadStoredCase {
  const char* name;
  const char* json;
  const char* errorPart;
};
JR_CASE_PRINTS_NAME(BadStoredCase)

class SerializableDictionaryBadStored : public ::testing::TestWithParam<BadStoredCase> {};

TEST_P(SerializableDictionaryBadStored, IsRefusedWithAReasonAndLosesNothing) {
  IntTable lTable;
  // An entry is put in first so that a load that changed the table before refusing the data would
  // be noticed.
  lTable.Add(1, 10);
  std::string lError;
  EXPECT_FALSE(lTable.LoadStoredJson(OrderedJson::parse(GetParam().json), &lError));
  EXPECT_NE(lError.find(GetParam().errorPart), std::string::npos) << lError;
  EXPECT_EQ(lTable.Item(1), 10);
  EXPECT_EQ(lTable.Count(), 1);
}

// The rows break one rule of the layout each. Arrays of three slots cannot contain slot 5. Hashes
// 5 and 8 belong in bucket 2, so the looping row has the right bucket but links slot 0 to 1 and
// back. Hash 5 on bucket 0 is misplaced, since 5 % 3 = 2. In the free-list row slot 0 is free
// while the count says none. A key 6 stored with hash 5 could never be found. The count 4294967296
// is 2 to the power 32, which cut to 32 bits would read as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerializableDictionaryBadStored,
    ::testing::Values(
        BadStoredCase{"lengthsDiffer",
                      R"({"_Buckets":[-1,-1,-1],"_HashCodes":[0,0],"_Next":[0,0,0],"_Keys":[0,0,0],"_Values":[0,0,0]})",
                      "differ in length"},
        BadStoredCase{"chainOutside",
                      R"({"_Buckets":[-1,-1,5],"_HashCodes":[5,0,0],"_Next":[-1,0,0],"_Count":1,"_Keys":[5,0,0],"_Values":[0,0,0]})",
                      "bucket 2 reaches slot 5"},
        BadStoredCase{"chainLoops",
                      R"({"_Buckets":[-1,-1,0],"_HashCodes":[5,8,0],"_Next":[1,0,0],"_Count":2,"_Keys":[5,8,0],"_Values":[0,0,0]})",
                      "on a chain twice"},
        BadStoredCase{"wrongBucket",
                      R"({"_Buckets":[0,-1,-1],"_HashCodes":[5,0,0],"_Next":[-1,0,0],"_Count":1,"_Keys":[5,0,0],"_Values":[0,0,0]})",
                      "_HashCodes 5 on the chain of bucket 0"},
        BadStoredCase{"freeCountWrong",
                      R"({"_Buckets":[-1,-1,-1],"_HashCodes":[-1,0,0],"_Next":[-1,0,0],"_Count":1,"_FreeList":0,"_FreeCount":0,"_Keys":[0,0,0],"_Values":[0,0,0]})",
                      "_FreeCount 0 but the free list holds 1"},
        BadStoredCase{"keyHashesElsewhere",
                      R"({"_Buckets":[-1,-1,0],"_HashCodes":[5,0,0],"_Next":[-1,0,0],"_Count":1,"_Keys":[6,0,0],"_Values":[0,0,0]})",
                      "slot 0 has _HashCodes 5 but its key hashes to 6"},
        BadStoredCase{"sameKeyTwice",
                      R"({"_Buckets":[-1,-1,1],"_HashCodes":[5,5,0],"_Next":[-1,0,0],"_Count":2,"_Keys":[5,5,0],"_Values":[1,2,0]})",
                      "slots 1 and 0 hold the same key"},
        BadStoredCase{"countBeyondInt",
                      R"({"_Buckets":[-1,-1,-1],"_HashCodes":[0,0,0],"_Next":[0,0,0],"_Count":4294967296,"_Keys":[0,0,0],"_Values":[0,0,0]})",
                      "\"_Count\""},
        BadStoredCase{"notAnArray", R"({"_Buckets":"x"})", "\"_Buckets\""},
        BadStoredCase{"notAnObject", R"([1,2])", "not an object"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

// Carries a table as a field of a larger record, to show that it is stored and loaded along with
// its owner.
struct Holder {
  StringStringDictionary texts;
};
JR_JSON_RECORD(Holder, texts)

TEST(SerializableDictionaryStored, EmbedsInRecordsAndBadFormsFailTheRecord) {
  Holder lHolder;
  lHolder.texts.Add("a", "b");
  const std::string lText = Json::ToJson(lHolder);
  auto lBack = Json::FromJson<Holder>(lText);
  ASSERT_TRUE(lBack);
  EXPECT_EQ(lBack->texts.Item("a"), "b");
  std::string lError;
  // One bucket with the other arrays absent is a length mismatch. The table's own reason has to
  // surface through the record's error text.
  EXPECT_FALSE(Json::FromJson<Holder>(R"({"texts":{"_Buckets":[0]}})", &lError));
  EXPECT_NE(lError.find("differ in length"), std::string::npos) << lError;
}

// Primes.

TEST(PrimeHelper, SizesAndErrors) {
  // GetPrime answers with a size no smaller than the request: 0 gives 3, 8 gives 11, and a listed
  // prime gives itself.
  EXPECT_EQ(PrimeHelper::GetPrime(0), 3);
  EXPECT_EQ(PrimeHelper::GetPrime(8), 11);
  EXPECT_EQ(PrimeHelper::GetPrime(7199369), 7199369);
  EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
  EXPECT_TRUE(PrimeHelper::IsPrime(1));
  EXPECT_TRUE(PrimeHelper::IsPrime(2));
  EXPECT_FALSE(PrimeHelper::IsPrime(4));
  EXPECT_FALSE(PrimeHelper::IsPrime(9));
  // Doubling gives 2200000000, above the 32-bit maximum of 2147483647, so the result is capped at
  // the largest allowed length.
  EXPECT_EQ(PrimeHelper::ExpandPrime(1100000000), PrimeHelper::MaxPrimeArrayLength);
  try {
    PrimeHelper::GetPrime(-1);
    FAIL();
  } catch (const ArgumentException& lEx) {
    EXPECT_EQ(lEx.Message(), "min < 0");
  }
}

TEST(PrimeHelper, AboveTheTableSkipsPrimesOneAboveAMultipleOf101) {
  // Above the table, find the first prime p with (p - 1) mod 101 == 0 and check it is passed over.
  int32_t lSkipped = 0;
  // Starts at an odd number and moves by two, since even candidates cannot be prime.
  for (int32_t p = 7199371; lSkipped == 0; p += 2)
    if (PrimeHelper::IsPrime(p) && (p - 1) % 101 == 0) lSkipped = p;
  const int32_t lResult = PrimeHelper::GetPrime(lSkipped);
  EXPECT_GT(lResult, lSkipped);
  EXPECT_TRUE(PrimeHelper::IsPrime(lResult));
  // Primes between the two numbers may exist, but they must be of the skipped kind too; otherwise
  // GetPrime went past a usable size.
  for (int32_t p = lSkipped + 2; p < lResult; p += 2) EXPECT_FALSE(PrimeHelper::IsPrime(p) && (p - 1) % 101 != 0);
}

// The closed subclasses are one line each and behave as the table.
JR_CLOSED_DICTIONARY(TestColourDictionary, std::string, int32_t);

TEST(SerializableDictionary, ClosedSubclassIsATable) {
  TestColourDictionary lColours;
  // The subclass starts at the same capacity of 3 as the plain table.
  EXPECT_EQ(lColours.Capacity(), 3);
  lColours.SetItem("red", 1);
  IntIntDictionary lInts;
  lInts.Add(1, 2);
  EXPECT_EQ(lColours.Item("red"), 1);
  EXPECT_EQ(lInts.Item(1), 2);
}

}  // namespace
