// The framework's hash table against std::unordered_map on the same keys, and the sparse grid against
// a plain 2D array on a board-sized area.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "framework/InfiniteGrid.h"
#include "framework/SerializableDictionary.h"

namespace {

// The generator's seed is fixed, so both tables get the same keys in every run. The mask keeps the
// low 30 bits, which makes each key non-negative and at most 1073741823. Repeats are not filtered
// out, so a table may end with fewer entries than aCount.
std::vector<int32_t> IntKeys(int aCount) {
  std::vector<int32_t> lKeys(aCount);
  std::mt19937 lGen(17);
  for (auto& lKey : lKeys) lKey = static_cast<int32_t>(lGen() & 0x3FFFFFFF);
  return lKeys;
}

// Each key starts with the same 18 characters and differs only in its number, so comparing two of
// them has to get past the shared prefix. The numbers are distinct: i = 2 gives
// "Menus/Popup/Entry_15838". The product is an int, so i must not exceed 271181.
std::vector<std::string> TextKeys(int aCount) {
  std::vector<std::string> lKeys;
  for (int i = 0; i < aCount; ++i) lKeys.push_back("Menus/Popup/Entry_" + std::to_string(i * 7919));
  return lKeys;
}

template <typename TKey>
std::vector<TKey> Keys(int aCount) {
  // The branch is picked at compile time because the two return types do not convert into each
  // other. Any TKey other than std::string has to be int32_t.
  if constexpr (std::is_same_v<TKey, std::string>) return TextKeys(aCount);
  else return IntKeys(aCount);
}

template <typename TKey>
void SerializableInsert(benchmark::State& aState) {
  const auto lKeys = Keys<TKey>(static_cast<int>(aState.range(0)));
  for (auto _ : aState) {
    // A new table in each iteration means that growth from empty and the destruction are timed
    // too, while the keys are built once outside the loop.
    SerializableDictionary<TKey, int32_t> lTable;
    for (size_t i = 0; i < lKeys.size(); ++i) lTable.SetItem(lKeys[i], static_cast<int32_t>(i));
    benchmark::DoNotOptimize(lTable.Count());
  }
  // Counts keys rather than passes, so the rates for 64 and 4096 keys compare directly: 10
  // iterations over 4096 keys report 40960 items.
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

template <typename TKey>
void UnorderedInsert(benchmark::State& aState) {
  const auto lKeys = Keys<TKey>(static_cast<int>(aState.range(0)));
  for (auto _ : aState) {
    std::unordered_map<TKey, int32_t> lTable;
    for (size_t i = 0; i < lKeys.size(); ++i) lTable[lKeys[i]] = static_cast<int32_t>(i);
    benchmark::DoNotOptimize(lTable.size());
  }
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

template <typename TKey>
void SerializableLookup(benchmark::State& aState) {
  const auto lKeys = Keys<TKey>(static_cast<int>(aState.range(0)));
  SerializableDictionary<TKey, int32_t> lTable;
  for (size_t i = 0; i < lKeys.size(); ++i) lTable.SetItem(lKeys[i], static_cast<int32_t>(i));
  for (auto _ : aState) {
    int64_t lSum = 0;
    int32_t lValue = 0;
    // The table was filled from these same keys, so the lookups measure hits only, in insertion
    // order. Summing the values gives each result a use.
    for (const auto& lKey : lKeys)
      if (lTable.TryGetValue(lKey, lValue)) lSum += lValue;
    benchmark::DoNotOptimize(lSum);
  }
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

template <typename TKey>
void UnorderedLookup(benchmark::State& aState) {
  const auto lKeys = Keys<TKey>(static_cast<int>(aState.range(0)));
  std::unordered_map<TKey, int32_t> lTable;
  for (size_t i = 0; i < lKeys.size(); ++i) lTable[lKeys[i]] = static_cast<int32_t>(i);
  for (auto _ : aState) {
    int64_t lSum = 0;
    // Uses find because operator[] would insert an entry on a miss and change the table under
    // test.
    for (const auto& lKey : lKeys)
      if (auto lIt = lTable.find(lKey); lIt != lTable.end()) lSum += lIt->second;
    benchmark::DoNotOptimize(lSum);
  }
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

BENCHMARK(SerializableInsert<int32_t>)->Arg(64)->Arg(4096);
BENCHMARK(UnorderedInsert<int32_t>)->Arg(64)->Arg(4096);
BENCHMARK(SerializableLookup<int32_t>)->Arg(64)->Arg(4096);
BENCHMARK(UnorderedLookup<int32_t>)->Arg(64)->Arg(4096);
BENCHMARK(SerializableInsert<std::string>)->Arg(64)->Arg(4096);
BENCHMARK(UnorderedInsert<std::string>)->Arg(64)->Arg(4096);
BENCHMARK(SerializableLookup<std::string>)->Arg(64)->Arg(4096);
BENCHMARK(UnorderedLookup<std::string>)->Arg(64)->Arg(4096);

// Grids: every cell of a square board looked up, as the matcher does after a move.
class GridCell : public Component {
  JR_COMPONENT(GridCell)
 public:
  GridCell() = default;
};

// Owns the engine for one grid benchmark. Declare it before the grid: locals are destroyed in
// reverse order, so the grid then goes while the engine still exists.
struct BenchEngine {
  BenchEngine() {
    EngineOptions lOptions;
    lOptions.dataDir = std::filesystem::temp_directory_path() / "joyridge-bench";
    engine = std::make_unique<Engine>(lOptions);
  }
  std::unique_ptr<Engine> engine;
};

void InfiniteGridLookup(benchmark::State& aState) {
  BenchEngine lEngine;
  const int n = static_cast<int>(aState.range(0));
  InfiniteGrid<GridCell> lGrid;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) lGrid.SetOnGrid(&GameObject::Create("Cell").AddComponent<GridCell>(), x, y);
  for (auto _ : aState) {
    // Each non-null cell adds 1, so a full board ends at n * n, 81 for n = 9.
    int lFound = 0;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) lFound += lGrid.GetItemOnGrid(x, y) != nullptr;
    benchmark::DoNotOptimize(lFound);
  }
  aState.SetItemsProcessed(aState.iterations() * n * n);
}

void ArrayGridLookup(benchmark::State& aState) {
  BenchEngine lEngine;
  const int n = static_cast<int>(aState.range(0));
  // Cells hold handles and are read through Get(), so the plain array's times include the handle's
  // cost as well.
  std::vector<std::vector<Handle<GridCell>>> lGrid(n, std::vector<Handle<GridCell>>(n));
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) lGrid[x][y] = &GameObject::Create("Cell").AddComponent<GridCell>();
  for (auto _ : aState) {
    int lFound = 0;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) lFound += lGrid[x][y].Get() != nullptr;
    benchmark::DoNotOptimize(lFound);
  }
  aState.SetItemsProcessed(aState.iterations() * n * n);
}

// Taking every item out and putting it back, as tiles leave and re-enter cells.
void InfiniteGridMove(benchmark::State& aState) {
  BenchEngine lEngine;
  const int n = static_cast<int>(aState.range(0));
  InfiniteGrid<GridCell> lGrid;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) lGrid.SetOnGrid(&GameObject::Create("Cell").AddComponent<GridCell>(), x, y);
  for (auto _ : aState) {
    // The removal is an argument, so it finishes before SetOnGrid runs and the cell is refilled
    // with its own item. Every iteration therefore starts from the same full grid.
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) lGrid.SetOnGrid(lGrid.RemoveItemFromGrid(x, y), x, y);
    benchmark::DoNotOptimize(lGrid.Count());
  }
  aState.SetItemsProcessed(aState.iterations() * n * n);
}

void ArrayGridMove(benchmark::State& aState) {
  BenchEngine lEngine;
  const int n = static_cast<int>(aState.range(0));
  std::vector<std::vector<Handle<GridCell>>> lGrid(n, std::vector<Handle<GridCell>>(n));
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) lGrid[x][y] = &GameObject::Create("Cell").AddComponent<GridCell>();
  for (auto _ : aState) {
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        // This copy must be taken before the reset, which would otherwise lose the item.
        Handle<GridCell> lItem = lGrid[x][y];
        lGrid[x][y].Reset();
        // The cell has just been reset; the test adds an occupancy check to the timed move.
        if (!lGrid[x][y]) lGrid[x][y] = lItem;
      }
    benchmark::DoNotOptimize(lGrid[0][0]);
  }
  aState.SetItemsProcessed(aState.iterations() * n * n);
}

// The argument is the side of the square, so the runs cover 81 and 400 cells.
BENCHMARK(InfiniteGridLookup)->Arg(9)->Arg(20);
BENCHMARK(ArrayGridLookup)->Arg(9)->Arg(20);
BENCHMARK(InfiniteGridMove)->Arg(9)->Arg(20);
BENCHMARK(ArrayGridMove)->Arg(9)->Arg(20);

}  // namespace
