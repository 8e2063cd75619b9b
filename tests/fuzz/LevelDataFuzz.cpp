// Level data: a level's JSON as the level loader reads it.
#include "engine/Json.h"
#include "match3/board/data/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  LevelData::FromJson(*lJson, "Fuzz");
  return 0;
}
