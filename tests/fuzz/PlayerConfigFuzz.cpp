// The player configuration: its JSON read and checked as the player data's start does.
#include "app/playerdata/PlayerConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  PlayerConfig lConfig;
  try {
    from_json(*lJson, lConfig);
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  lConfig.Validate();
  return 0;
}
