// A character of the cast (content/Story/Characters/): read as the dialogue loads it, then asked for
// every expression's portrait.
#include "engine/Json.h"
#include "story/Character.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  Character lCharacter;
  std::string lError;
  if (!Character::FromJson(*lJson, lCharacter, lError)) {
    if (lError.empty()) Fuzz::Fail("character", "refused without saying why");
    return 0;
  }
  for (int i = 0; i <= static_cast<int>(Character::Expression::Proud); ++i)
    lCharacter.GetPortrait(static_cast<Character::Expression>(i));
  lCharacter.Cleanup();
  return 0;
}
