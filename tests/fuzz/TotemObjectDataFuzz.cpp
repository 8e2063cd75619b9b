// The totems saved inside the save file ("totemDataJson"): what is read is written again, must read
// back, and a second write must match the first; unlocked ids never repeat.
#include <set>

#include "park/totems/TotemObjectData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::shared_ptr<TotemObjectData> lRecord = TotemObjectData::FromJson(Fuzz::Text(aData, aSize), &lError);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("totemDataJson", "refused without saying why");
    return 0;
  }
  const std::set<std::string> lIds(lRecord->UnlockedTotemIds().begin(), lRecord->UnlockedTotemIds().end());
  if (lIds.size() != lRecord->UnlockedTotemIds().size()) Fuzz::Fail("totemDataJson", "an unlocked id repeats");
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<TotemObjectData> lAgain = TotemObjectData::FromJson(lWritten, &lError);
  if (!lAgain) Fuzz::Fail("totemDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("totemDataJson", "a second write differs from the first");
  return 0;
}
