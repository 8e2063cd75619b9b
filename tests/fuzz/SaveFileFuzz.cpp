// The save file: the save record, then the records embedded in it as texts (daily logins, owned
// items, the booster bank). What is read is written again and must read back.
#include "app/playerdata/BoosterBankData.h"
#include "app/playerdata/DailyLoginData.h"
#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/SaveFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
template <typename R>
void ReadEmbedded(const std::string& aText, const char* aName) {
  std::shared_ptr<R> lRecord = R::FromJson(aText);
  if (!lRecord) return;
  const std::string lWritten = lRecord->ToJson();
  std::string lError;
  if (!R::FromJson(lWritten, &lError)) Fuzz::Fail(aName, "what was written does not read back: " + lError);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  PersistentGameData::SaveFile lFile;
  if (!lFile.FromJson(Fuzz::Text(aData, aSize))) return 0;
  const std::string lWritten = lFile.ToJson();
  PersistentGameData::SaveFile lAgain;
  std::string lError;
  if (!lAgain.FromJson(lWritten, &lError)) Fuzz::Fail("save file", "what was written does not read back: " + lError);
  if (lAgain.ToJson() != lWritten) Fuzz::Fail("save file", "a second write differs from the first");
  ReadEmbedded<DailyLoginData>(lFile.dailyLoginJson, "dailyLoginJson");
  ReadEmbedded<ItemInventoryData>(lFile.inventoryDataJson, "inventoryDataJson");
  ReadEmbedded<BoosterBankData>(lFile.boosterBankDataJson, "boosterBankDataJson");
  return 0;
}
