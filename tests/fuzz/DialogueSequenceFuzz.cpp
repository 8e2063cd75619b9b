// A conversation (content/Story/Dialogue/): read as the dialogue panel loads it, its speakers' cast
// members loaded from the shipped content, then every frame's portraits and texts.
#include "engine/Json.h"
#include "story/DialogueSequence.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  DialogueSequence lSequence;
  std::string lError;
  if (!DialogueSequence::FromJson(*lJson, lSequence, lError)) {
    if (lError.empty()) Fuzz::Fail("dialogue", "refused without saying why");
    return 0;
  }
  lSequence.Initialize();
  for (const DialogueFrame& lFrame : lSequence.frames) {
    lFrame.left.Portrait();
    lFrame.right.Portrait();
    lFrame.ActiveSpeaker().Portrait();
  }
  return 0;
}
