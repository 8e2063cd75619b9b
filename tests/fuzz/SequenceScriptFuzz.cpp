// Sequence scripts: a script's JSON as the sequence engine reads it.
#include "framework/reelkit/ReelkitScriptData.h"
#include "story/actions/CutsceneActions.h"
#include "story/TovDialogue.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  // The story's cutscene events, so their fields are read too.
  static const bool sRegistered = (CutsceneActions::Register(), TovDialogue::Register(), true);
  (void)sRegistered;
  std::string lError;
  Brassfern::Reelkit::ReelkitScriptData::Parse(Fuzz::Text(aData, aSize), "Fuzz", lError);
  return 0;
}
