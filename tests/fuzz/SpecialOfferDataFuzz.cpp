// The special offers' tracking state saved inside the save file ("specialOfferDataJson"): what is
// read is written again, must read back with the same entries in the same order, and a second write
// must match the first; a refusal says why.
#include "app/playerdata/SpecialOfferData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  SavedRecord::Notes lNotes;
  std::shared_ptr<SpecialOfferData> lRecord = SpecialOfferData::FromJson(Fuzz::Text(aData, aSize), &lError, &lNotes);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("specialOfferDataJson", "refused without saying why");
    return 0;
  }
  if (lRecord->entries.size() != lRecord->entriesDict.Size())
    Fuzz::Fail("specialOfferDataJson", "the list and the dictionary disagree after a read");
  for (const auto& lEntry : lRecord->entries)
    if (!lEntry || lEntry->failedLevels < 0) Fuzz::Fail("specialOfferDataJson", "an entry read out of range");
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<SpecialOfferData> lAgain = SpecialOfferData::FromJson(lWritten, &lError, &lNotes);
  if (!lAgain) Fuzz::Fail("specialOfferDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("specialOfferDataJson", "a second write differs from the first");
  return 0;
}
