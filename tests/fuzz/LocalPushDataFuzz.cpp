// The notification records saved inside the save file ("pushDataJson"): what is read is written
// again, must read back, and a second write must match the first; a refusal says why.
#include "online/LocalPushData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::shared_ptr<LocalPushData> lRecord = LocalPushData::FromJson(Fuzz::Text(aData, aSize), &lError);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("pushDataJson", "refused without saying why");
    return 0;
  }
  if (!lRecord->BuildNotificationIds().empty() || !lRecord->ResearchNotificationIds().empty())
    Fuzz::Fail("pushDataJson", "a read record holds reminders that live in memory only");
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<LocalPushData> lAgain = LocalPushData::FromJson(lWritten, &lError);
  if (!lAgain) Fuzz::Fail("pushDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("pushDataJson", "a second write differs from the first");
  return 0;
}
