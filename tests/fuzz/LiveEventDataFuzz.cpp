// The live events' saved progress inside the save file ("eventDataJson"): what is read is written
// again, must read back the same, every number in its range; a refusal says why.
#include "app/playerdata/LiveEventData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  SavedRecord::Notes lNotes;
  std::shared_ptr<LiveEventData> lRecord = LiveEventData::FromJson(Fuzz::Text(aData, aSize), &lError, &lNotes);
  if (!lRecord) {
    if (lError.empty()) Fuzz::Fail("eventDataJson", "refused without saying why");
    return 0;
  }
  for (const auto& [lId, lEntry] : lRecord->specialEventData)
    if (!lEntry || lEntry->gameStreak < 0 || lEntry->gameStreak > LiveEventData::kMaxStreak)
      Fuzz::Fail("eventDataJson", "a streak read out of range");
  for (const auto& [lId, lEntry] : lRecord->leagueTierData)
    if (!lEntry || lEntry->leagueTier < 0 || lEntry->leagueTier > LiveEventData::kMaxTier)
      Fuzz::Fail("eventDataJson", "a tier read out of range");
  for (const auto& [lId, lEntry] : lRecord->leagueEventData)
    if (!lEntry || lEntry->leaderboardVersion < -1 || lEntry->currentPos < 0 || lEntry->targetTier > LiveEventData::kMaxTier)
      Fuzz::Fail("eventDataJson", "a league entry read out of range");
  const std::string lWritten = lRecord->ToJson();
  std::shared_ptr<LiveEventData> lAgain = LiveEventData::FromJson(lWritten, &lError, &lNotes);
  if (!lAgain) Fuzz::Fail("eventDataJson", "what was written does not read back: " + lError);
  if (lAgain->ToJson() != lWritten) Fuzz::Fail("eventDataJson", "a second write differs from the first");
  return 0;
}
