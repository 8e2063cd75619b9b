#pragma once
// The booster bank: collects a booster per won level, slot by slot, while active; bought for real
// money, which empties it. A sub-record of the player data, embedded in the save as
// "boosterBankDataJson" ({"boosterBankActive":bool,"boosters":[4 ints],"nextReward":slot}).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/playerdata/SavedRecordReader.h"
#include "engine/Event.h"

class BoosterBankData {
 public:
  enum class BoosterBankNextReward : int { JACKHAMMER = 0, BALLOON = 1, FIREWORKS = 2, BARREL = 3 };
  static constexpr int kSlotCount = 4;
  static constexpr int kSlotCapacity = 3;  // boosters a slot holds at most

  int Jackhammers() const { return boosters[0]; }
  int Balloons() const { return boosters[1]; }
  int Fireworks() const { return boosters[2]; }
  int Barrels() const { return boosters[3]; }
  const std::array<int, kSlotCount>& Booster() const { return boosters; }
  BoosterBankNextReward NextReward() const { return nextReward; }
  bool BoosterBankActive() const { return boosterBankActive; }
  void SetBoosterBankActive(bool aActive);

  // Sum of the four slots.
  int BoostersAmount() const;
  // Slots holding at least one booster.
  int HasBoostersAvailable() const;
  // One level win: fills the next slot (emptying the one filled before it), passing over full ones.
  void IncrementBoosterBank();
  void CycleReward(bool aCycleForward);
  // Empties the bank after a purchase.
  void ClearBoosters();
  Event<>& OnDataChanged() { return onDataChanged; }

  std::string ToJson() const;
  // A record from its text; an empty text gives a new record. Null (aError set) for a text that is
  // not such a record. A slot count outside 0..3, a slot index outside 0..3 or a list of another
  // length reads as the nearest valid value, with one line in aNotes.
  static std::shared_ptr<BoosterBankData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                   SavedRecord::Notes* aNotes = nullptr);

 private:
  void LogSlots() const;

  bool boosterBankActive = false;              // the bank collects boosters
  std::array<int, kSlotCount> boosters{};      // jackhammer, balloon, fireworks, barrel
  BoosterBankNextReward nextReward = BoosterBankNextReward::JACKHAMMER;  // slot of the next booster
  Event<> onDataChanged;
};
