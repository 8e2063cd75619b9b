// The cast list (content/Story/Characters/Cast.json): read as the dialogue loads it, each path loaded
// from the shipped characters; what loads is a character, never an empty slot.
#include "engine/Json.h"
#include "story/Character.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  for (const auto& lCharacter : CharacterCast::FromJson(*lJson, "Story/Characters/Fuzz"))
    if (!lCharacter) Fuzz::Fail("cast", "an empty character was kept");
  return 0;
}
