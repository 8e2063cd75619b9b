// The stored settings file: what reads as settings is written as the store writes it and must read
// back the same.
#include "engine/Json.h"
#include "engine/StoredSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  std::string lError;
  auto lValues = SettingsStore::Parse(Fuzz::Text(aData, aSize), lError);
  if (!lValues) return 0;
  OrderedJson lJson = OrderedJson::object();
  for (const auto& lEntry : *lValues) {
    const std::string& lKey = lEntry.first;
    std::visit([&](const auto& v) { lJson[lKey] = v; }, lEntry.second);
  }
  auto lAgain = SettingsStore::Parse(lJson.dump(), lError);
  if (!lAgain) Fuzz::Fail("stored settings", "what was written does not read back: " + lError);
  if (*lAgain != *lValues) Fuzz::Fail("stored settings", "what was read back differs");
  return 0;
}
