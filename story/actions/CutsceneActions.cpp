#include "story/actions/CutsceneActions.h"

#include "story/actions/FlowActions.h"
#include "story/actions/SequenceExtensions.h"
#include "story/actions/StagingActions.h"

namespace CutsceneActions {
void Register() {
  StagingActions::Register();
  FlowActions::Register();
  SequenceExtensions::Register();
}
}  // namespace CutsceneActions

namespace {
// Scripts and animator assets that name these load wherever the story is linked in, before any scene
// is built.
const bool kCutsceneActionsRegistered = (CutsceneActions::Register(), true);
}  // namespace
