/*
 * Holds the booster bank's four slots, the rule by which a win fills them, and their conversion to
 * and from JSON. nextReward is the index of the slot to fill and must stay within 0 to 3, since
 * IncrementBoosterBank uses it on the array unchecked. FromJson therefore brings saved numbers
 * into range before storing them. Filling, clearing and switching the bank raise onDataChanged
 * after the fields are set, so listeners read the new state.
 */
#include "app/playerdata/BoosterBankData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"

namespace {
// The saved form. The list is a vector, so a saved list of another length can be read first and
// then fitted to the four slots.
struct BankRecord {
  bool boosterBankActive = false;
  std::vector<int> boosters{0, 0, 0, 0};
  int nextReward = 0;
};
JR_JSON_RECORD(BankRecord, boosterBankActive, boosters, nextReward)
}  // namespace

void BoosterBankData::SetBoosterBankActive(bool aActive) {
  if (aActive == boosterBankActive) return;
  boosterBankActive = aActive;
  onDataChanged.Invoke();
}

int BoosterBankData::BoostersAmount() const { return boosters[0] + boosters[1] + boosters[2] + boosters[3]; }

int BoosterBankData::HasBoostersAvailable() const {
  int lCount = 0;
  for (int lSlot : boosters)
    if (lSlot > 0) ++lCount;
  return lCount;
}

// From an empty bank, four wins give [1 0 0 0], [0 1 0 0], [0 0 1 0] and [0 0 0 1]. The fifth
// starts again at slot 0 and leaves the last slot alone: [1 0 0 1].
void BoosterBankData::IncrementBoosterBank() {
  if (!boosterBankActive) return;
  // A pass through full slots; at most one round, since the jackhammer slot ends it.
  for (int lVisited = 0; lVisited <= kSlotCount; ++lVisited) {
    const int lSlot = static_cast<int>(nextReward);
    if (boosters[lSlot] >= kSlotCapacity) {
      if (lSlot == 0) return;  // the bank counts as full
      nextReward = static_cast<BoosterBankNextReward>((lSlot + 1) % kSlotCount);
      LogSlots();
      // Each full slot passed over raises the event too, so one win can raise it several times.
      onDataChanged.Invoke();
      continue;
    }
    // The booster moves on rather than adding up. Slot 0 has no slot before it to empty, which is
    // how the last slot keeps its count from round to round.
    if (lSlot != 0) boosters[lSlot - 1] = 0;
    boosters[lSlot] += 1;
    nextReward = static_cast<BoosterBankNextReward>((lSlot + 1) % kSlotCount);
    LogSlots();
    onDataChanged.Invoke();
    return;
  }
}

void BoosterBankData::CycleReward(bool aCycleForward) {
  const int lSlot = static_cast<int>(nextReward);
  // Adding 3 modulo 4 is one step back without a negative remainder: slot 0 goes to 3, and slot 2
  // to 1.
  nextReward = static_cast<BoosterBankNextReward>(aCycleForward ? (lSlot + 1) % kSlotCount : (lSlot + 3) % kSlotCount);
}

void BoosterBankData::ClearBoosters() {
  boosters.fill(0);
  nextReward = BoosterBankNextReward::JACKHAMMER;
  onDataChanged.Invoke();
}

void BoosterBankData::LogSlots() const {
  Log::Info(fmt::format("Booster Bank: [{}] [{}] [{}] [{}]", boosters[0], boosters[1], boosters[2], boosters[3]));
}

std::string BoosterBankData::ToJson() const {
  BankRecord lRecord;
  lRecord.boosterBankActive = boosterBankActive;
  lRecord.boosters.assign(boosters.begin(), boosters.end());
  lRecord.nextReward = static_cast<int>(nextReward);
  return Json::ToJson(lRecord);
}

std::shared_ptr<BoosterBankData> BoosterBankData::FromJson(std::string_view aText, std::string* aError,
                                                           SavedRecord::Notes* aNotes) {
  auto lBank = std::make_shared<BoosterBankData>();
  if (aText.empty()) return lBank;
  auto lRecord = Json::FromJson<BankRecord>(aText, aError);
  if (!lRecord) return nullptr;
  auto lNote = [&](std::string aLine) {
    if (aNotes) aNotes->push_back(std::move(aLine));
  };
  // Counts outside a slot's room and a slot index outside the four read as the nearest valid value.
  if (lRecord->boosters.size() != kSlotCount)
    lNote(fmt::format("member \"boosters\": {} slots instead of {}; the missing read as 0, the extra are left out",
                      lRecord->boosters.size(), kSlotCount));
  for (size_t i = 0; i < kSlotCount && i < lRecord->boosters.size(); ++i) {
    const int lSaved = lRecord->boosters[i];
    // A saved 5 becomes 3 and a saved -2 becomes 0, each with a note when the caller asked for
    // notes.
    lBank->boosters[i] = std::clamp(lSaved, 0, kSlotCapacity);
    if (lBank->boosters[i] != lSaved)
      lNote(fmt::format("member \"boosters[{}]\": {} is outside 0 to {}; read as {}", i, lSaved, kSlotCapacity,
                        lBank->boosters[i]));
  }
  if (lRecord->nextReward < 0 || lRecord->nextReward >= kSlotCount) {
    lNote(fmt::format("member \"nextReward\": slot {} is outside 0 to {}; read as 0", lRecord->nextReward, kSlotCount - 1));
    lRecord->nextReward = 0;
  }
  lBank->boosterBankActive = lRecord->boosterBankActive;
  lBank->nextReward = static_cast<BoosterBankNextReward>(lRecord->nextReward);
  return lBank;
}
