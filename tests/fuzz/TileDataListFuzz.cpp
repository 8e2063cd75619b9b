// The tile catalogue: a tile data list's JSON as the board reads it.
#include "engine/Json.h"
#include "match3/board/data/TileDataList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  TileDataList::FromJson(*lJson, "Fuzz");
  return 0;
}
