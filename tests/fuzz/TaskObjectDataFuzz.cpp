// The buildings' state saved inside the save file ("taskObjectDataJson"): every entry's times and
// research are read as the park reads them, and what is read is written again, must read back, and a
// second write must match the first.
#include "story/ResearchDataPayload.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::shared_ptr<TaskObjectData> lRecord = TaskObjectData::FromJson(Fuzz::Text(aData, aSize), &lError);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("taskObjectDataJson", "refused without saying why");
    return 0;
  }
  const std::string lWritten = lRecord->ToJson();
  for (size_t i = 0; i < lRecord->entries.size(); ++i) {
    const TaskObject lTask = TaskObject::Make(lRecord->entries[i].taskObjectId, 3600);
    DateTime lTime;
    lRecord->TryGetBuildTime(lTask, lTime);
    lRecord->TryGetCollectionTime(lTask, lTime);
    lRecord->IsInProgress(lTask);
    lRecord->IsComplete(lTask);
    const ResearchDataPayload lResearch = lRecord->GetResearchValues(lTask);
    lResearch.CurrentValue();
    lResearch.NormalizedCurrentValue();
    lResearch.IsResearchComplete();
    lResearch.IsResearchInProgress();
  }
  std::shared_ptr<TaskObjectData> lAgain = TaskObjectData::FromJson(lWritten, &lError);
  if (!lAgain) Fuzz::Fail("taskObjectDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("taskObjectDataJson", "a second write differs from the first");
  return 0;
}
