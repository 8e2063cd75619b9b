// A building's asset (content/Story/TaskObjects/): read as the park and the story read it, then asked
// for every skin's icon; a refusal is logged, a building that loads has a name and only real icons.
#include "engine/Json.h"
#include "story/TaskObject.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  std::optional<TaskObject> lObject = TaskObject::FromJson(*lJson, "Story/TaskObjects/Fuzz");
  if (!lObject) return 0;
  for (TaskObjectSkin& lSkin : lObject->skins) lSkin.Icon();
  lObject->Cleanup();
  for (TaskObjectSkin& lSkin : lObject->skins)
    if (lSkin.Icon() != lSkin.iconResource) Fuzz::Fail("building asset", "a skin's icon is not its resource");
  return 0;
}
