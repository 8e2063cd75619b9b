// Writing and reading a full save file, with every sub-record filled: the save record built from the
// live state, its JSON text, the atomic file write; and the file read back, parsed and applied.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/playerdata/ItemManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/playerdata/SaveFile.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "support/PlayerDataBoot.h"
#include "support/TestWorld.h"
#include "app/playerdata/DailyLoginData.h"
#include "online/LocalPushData.h"
#include "park/totems/TotemObjectData.h"
#include "story/StoryProgressData.h"
#include "story/TaskObjectData.h"

namespace {

// The common setup of the four benchmarks. Each builds its own before its loop, so filling the
// records is not timed. The world is a member, so it exists before the constructor body boots the
// player data.
struct FullSave {
  TestWorld world;
  FullSave() {
    auto& d = BootPlayerData(*PlayerConfig::Load());
    // The load comes before the filling, so the records below are added on top of what it brought
    // in.
    d.LoadLocalSave();
    d.StoryProgress()->SetActiveChapterId("5b8e2a41-7c3d-4f09-9e1a-2d6b8c4f0a17");
    for (int i = 0; i < 40; ++i) d.StoryProgress()->RecordEventCompletion(fmt::format("event_{}", i));
    for (int i = 0; i < 30; ++i) d.StoryProgress()->RecordTaskIntro(fmt::format("task_{}", i));
    // Of the 30 tasks introduced, 0 to 19 are completed and 20 to 29 only get their subtask
    // recorded, so the save holds tasks at both stages.
    for (int i = 0; i < 20; ++i) d.StoryProgress()->RecordTaskCompletion(fmt::format("task_{}", i));
    for (int i = 20; i < 30; ++i) d.StoryProgress()->RecordSubtaskCompletion(fmt::format("task_{}", i));
    for (int i = 0; i < 120; ++i) {
      const TaskObject lBuilding = TaskObject::Make(fmt::format("building_{}", i), 3600);
      d.TaskObjectData()->MarkBuildTimeNow(lBuilding);
      d.TaskObjectData()->MarkCollectionTimeNow(lBuilding);
      // The second argument cycles through 0, 1, 2 while the third grows: building_7 gets 1 and
      // 70.
      d.TaskObjectData()->RecordResearchChange(lBuilding, i % 3, i * 10);
    }
    for (int i = 0; i < 40; ++i) {
      auto lEntry = std::make_shared<SpecialEventEntry>();
      lEntry->eventId = fmt::format("event_{}", i);
      lEntry->gameStreak = i;
      d.EventData()->specialEventData.Set(lEntry->eventId, lEntry);
    }
    for (int i = 0; i < 20; ++i) d.PushData()->AddLapsedPlayerNotification({fmt::format("reminder_{}", i), DateTime::Now(), -1});
    // Odd requests are LIVES_SENT and even ones LIVES_ASKED, 25 of each, so both types are
    // written.
    for (int i = 0; i < 50; ++i)
      d.RequestData()->AddRequest({fmt::format("friend_{}", i), AppRequestData::DateText(DateTime::UtcNow())},
                                  i % 2 ? FriendSaveData::AppRequestType::LIVES_SENT : FriendSaveData::AppRequestType::LIVES_ASKED);
    for (int i = 0; i < 30; ++i) {
      auto lEntry = std::make_shared<SpecialOfferDataEntry>(fmt::format("offer_{}", i));
      lEntry->failedLevels = i;
      d.SpecialOfferData()->entriesDict.Set(lEntry->specialOfferId, lEntry);
    }
    for (int i = 0; i < 25; ++i) {
      d.TotemData()->UnlockTotem(fmt::format("totem_{}", i));
      d.TotemData()->EditTotemPlot(fmt::format("plot_{}", i), fmt::format("totem_{}", i));
    }
    // Each entry has its own id, so this makes ten entries, with the last argument alternating
    // between 0 and 1.
    for (int i = 0; i < 10; ++i)
      d.DailyLoginData()->AddOrUpdateDailyLoginEntry(std::make_shared<DailyLoginEntry>(fmt::format("cal_{}", i), i, i % 2));
    d.DailyLoginData()->SetDailyLoginTimestamp(DateTime::UtcNow());
    for (const auto& lItem : ItemManager::Instance()->LifeCapItems().Items())
      d.InventoryData()->TryAddItem("life_cap_items", lItem.ID());
    d.InventoryData()->TryAddItem("misc_items", "coin_collector");
    d.BoosterBankData()->SetBoosterBankActive(true);
    for (int i = 0; i < 7; ++i) d.BoosterBankData()->IncrementBoosterBank();
    d.playerName = "Benchmark Player";
    d.coins.SetValue(123456);
    // Puts the filled state on disk. BM_ParseAndLoad reads that file back as its input, so this
    // has to come after all the filling.
    d.SaveData(nullptr);
    world.Log().Clear();
  }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
};

// Measures building the record and its text, without calling SaveData. A new SaveFile is made in
// each iteration, so its construction is part of the time.
void BM_SaveToText(benchmark::State& aState) {
  FullSave lSave;
  size_t lBytes = 0;
  for (auto _ : aState) {
    PersistentGameData::SaveFile lFile;
    lFile.Write();
    std::string lText = lFile.ToJson();
    lBytes = lText.size();
    benchmark::DoNotOptimize(lText);
  }
  aState.counters["bytes"] = static_cast<double>(lBytes);
}
BENCHMARK(BM_SaveToText)->Unit(benchmark::kMicrosecond);

// Measures the whole SaveData call on live state that stays the same between iterations.
void BM_SaveData(benchmark::State& aState) {
  FullSave lSave;
  for (auto _ : aState) {
    benchmark::DoNotOptimize(lSave.Data().SaveData(nullptr)->Success());
    // Keeps log lines from piling up across iterations. The call sits inside the timed loop, so
    // its cost is counted.
    lSave.world.Log().Clear();
  }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_ParseAndLoad(benchmark::State& aState) {
  FullSave lSave;
  // Read once before the loop, so disk time is left out. The dereference relies on the save that
  // FullSave has just written.
  const std::string lText = *Files::ReadText(PersistentGameData::SavePath());
  for (auto _ : aState) {
    PersistentGameData::SaveFile lFile;
    lFile.FromJson(lText);
    // Each iteration applies the same text over the state left by the one before, so after the
    // first pass the data is being replaced, not filled from empty.
    benchmark::DoNotOptimize(lSave.Data().LoadData(lFile, nullptr)->Success());
    lSave.world.Log().Clear();
  }
}
BENCHMARK(BM_ParseAndLoad)->Unit(benchmark::kMicrosecond);

// Unlike BM_ParseAndLoad, no text is handed in: LoadLocalSave finds its own input, and whatever
// that takes is timed.
void BM_LoadLocalSave(benchmark::State& aState) {
  FullSave lSave;
  for (auto _ : aState) {
    lSave.Data().LoadLocalSave();
    benchmark::DoNotOptimize(lSave.Data().IsDataLoaded());
    lSave.world.Log().Clear();
  }
}
BENCHMARK(BM_LoadLocalSave)->Unit(benchmark::kMicrosecond);

}  // namespace
