// The story progress saved inside the save file ("storyProgressJson"): what is read is written again,
// must read back, and a second write must match the first.
#include "story/StoryProgressData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::shared_ptr<StoryProgressData> lRecord = StoryProgressData::FromJson(Fuzz::Text(aData, aSize), &lError);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("storyProgressJson", "refused without saying why");
    return 0;
  }
  for (const StoryProgressData::SubtaskEntry& lEntry : lRecord->CompletedSubtaskCounts())
    lRecord->GetSubtaskCompletionCount(lEntry.taskId);
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<StoryProgressData> lAgain = StoryProgressData::FromJson(lWritten, &lError);
  if (!lAgain) Fuzz::Fail("storyProgressJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("storyProgressJson", "a second write differs from the first");
  return 0;
}
