// The hash table's stored form: a table loaded as stored must answer lookups, take changes and
// write a form that loads again, for int and text keys.
#include <exception>
#include <string>

#include "framework/SerializableDictionary.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
template <typename K>
K KeyOf(int aIndex) {
  if constexpr (std::is_same_v<K, std::string>)
    return "k" + std::to_string(aIndex);
  else
    return static_cast<K>(aIndex * 7919);
}

template <typename K>
void Exercise(const OrderedJson& aJson, const char* aWhat) {
  SerializableDictionary<K, int32_t> lTable;
  if (!lTable.LoadStoredJson(aJson)) return;
  try {
    int32_t lValue = 0;
    for (const K& lKey : lTable.Keys()) {
      if (!lTable.ContainsKey(lKey)) Fuzz::Fail(aWhat, "a listed key is not found");
      lTable.TryGetValue(lKey, lValue);
    }
    for (int i = 0; i < 8; ++i) {
      const K lKey = KeyOf<K>(i);
      if (!lTable.ContainsKey(lKey)) lTable.Add(lKey, i);
      if (i % 3 == 0) lTable.Remove(lKey);
    }
  } catch (const std::exception&) {
    // The table's own errors (a missing key, a duplicate) are answers, not faults.
  }
  SerializableDictionary<K, int32_t> lAgain;
  std::string lError;
  if (!lAgain.LoadStoredJson(lTable.ToStoredJson(), &lError))
    Fuzz::Fail(aWhat, "what was written does not load again: " + lError);
  if (lAgain.Count() != lTable.Count()) Fuzz::Fail(aWhat, "the count changed across a write");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  Exercise<int32_t>(*lJson, "int table");
  Exercise<std::string>(*lJson, "text table");
  return 0;
}
