// Sequence scripts: a script's JSON as the sequence engine reads it.
#include "framework/reelkit/ReelkitScriptData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  Brassfern::Reelkit::ReelkitScriptData::Parse(Fuzz::Text(aData, aSize), "Fuzz", lError);
  return 0;
}
