// The friend request records saved inside the save file ("requestDataJson"): what is read is written
// again, must read back, and a second write must match the first; a refusal says why; Initialize keeps
// only records that are younger than a day and finds each indexed id again.
#include "online/FriendSaveData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  SavedRecord::Notes lNotes;
  std::shared_ptr<FriendSaveData> lRecord = FriendSaveData::FromJson(Fuzz::Text(aData, aSize), &lError, &lNotes);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("requestDataJson", "refused without saying why");
    return 0;
  }
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<FriendSaveData> lAgain = FriendSaveData::FromJson(lWritten, &lError);
  if (!lAgain) Fuzz::Fail("requestDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("requestDataJson", "a second write differs from the first");
  lAgain->Initialize();
  for (FriendSaveData::AppRequestType lKind : FriendSaveData::kKinds)
    for (const AppRequestData& lKept : lAgain->List(lKind))
      if (!lAgain->GetRequest(lKept.ID(), lKind))
        Fuzz::Fail("requestDataJson", "a record kept by Initialize is not found by its id");
  return 0;
}
