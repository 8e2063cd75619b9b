// Registers the library's own actions, triggers and branches for scripts.
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/actions/AddSceneObjectReference.h"
#include "framework/reelkit/actions/DebugLog.h"
#include "framework/reelkit/actions/FindSceneObject.h"
#include "framework/reelkit/actions/ForceMouseUp.h"
#include "framework/reelkit/actions/GetComponent.h"
#include "framework/reelkit/actions/Instantiate.h"
#include "framework/reelkit/actions/RemoveSceneObjectReference.h"
#include "framework/reelkit/actions/SetStoredSettingInt.h"
#include "framework/reelkit/actions/ToggleButtonInteractable.h"
#include "framework/reelkit/actions/ToggleComponent.h"
#include "framework/reelkit/actions/ToggleSceneObject.h"
#include "framework/reelkit/actions/AnimatorTrigger.h"
#include "framework/reelkit/actions/CrossfadeAudio.h"
#include "framework/reelkit/actions/LerpSoundVolume.h"
#include "framework/reelkit/actions/LerpSourceVolume.h"
#include "framework/reelkit/actions/PlaySound.h"
#include "framework/reelkit/actions/PlaySoundChunk.h"
#include "framework/reelkit/actions/ResetAnimatorTrigger.h"
#include "framework/reelkit/actions/SetAudioChannelPriority.h"
#include "framework/reelkit/actions/StopLoopingSound.h"
#include "framework/reelkit/actions/StopSound.h"
#include "framework/reelkit/branches/Jump.h"
#include "framework/reelkit/branches/StoredSettingJump.h"
#include "framework/reelkit/triggers/WaitForAnimationLength.h"
#include "framework/reelkit/triggers/WaitForNextFrame.h"
#include "framework/reelkit/triggers/WaitForSeconds.h"
#include "framework/reelkit/triggers/WaitForString.h"
#include "framework/reelkit/triggers/WaitForStringOrClick.h"
#include "framework/reelkit/triggers/WaitForTrigger.h"

namespace Brassfern::Reelkit {

// Names each built-in event class once, in three groups: things done at once, things waited for,
// and moves within the script. The registrations happen when this function is called, not merely
// by linking the file in, so the call has to come before these events are looked up. The macro
// gets the bare class name, so a new event needs both its header included above and a line here.
void RegisterBuiltInReelkitEvents() {
  REELKIT_REGISTER_EVENT(AddSceneObjectReference);
  REELKIT_REGISTER_EVENT(DebugLog);
  REELKIT_REGISTER_EVENT(FindSceneObject);
  REELKIT_REGISTER_EVENT(ForceMouseUp);
  REELKIT_REGISTER_EVENT(GetComponent);
  REELKIT_REGISTER_EVENT(Instantiate);
  REELKIT_REGISTER_EVENT(RemoveSceneObjectReference);
  REELKIT_REGISTER_EVENT(SetStoredSettingInt);
  REELKIT_REGISTER_EVENT(ToggleButtonInteractable);
  REELKIT_REGISTER_EVENT(ToggleComponent);
  REELKIT_REGISTER_EVENT(ToggleSceneObject);
  REELKIT_REGISTER_EVENT(AnimatorTrigger);
  REELKIT_REGISTER_EVENT(CrossfadeAudio);
  REELKIT_REGISTER_EVENT(LerpSoundVolume);
  REELKIT_REGISTER_EVENT(LerpSourceVolume);
  // This is the action class a script uses, not the ReelkitActor method of the same name, which
  // serves animation events.
  REELKIT_REGISTER_EVENT(PlaySound);
  REELKIT_REGISTER_EVENT(PlaySoundChunk);
  REELKIT_REGISTER_EVENT(ResetAnimatorTrigger);
  REELKIT_REGISTER_EVENT(SetAudioChannelPriority);
  REELKIT_REGISTER_EVENT(StopLoopingSound);
  REELKIT_REGISTER_EVENT(StopSound);

  // Triggers hold a script until they are met, whereas the runner goes straight on after the
  // actions above.
  REELKIT_REGISTER_EVENT(WaitForAnimationLength);
  REELKIT_REGISTER_EVENT(WaitForNextFrame);
  REELKIT_REGISTER_EVENT(WaitForSeconds);
  REELKIT_REGISTER_EVENT(WaitForString);
  REELKIT_REGISTER_EVENT(WaitForStringOrClick);
  REELKIT_REGISTER_EVENT(WaitForTrigger);

  // Branches choose the next event by index, counted from 0: a target value of 4 continues with
  // the fifth event of the script, and -1 with the one after the branch.
  REELKIT_REGISTER_EVENT(Jump);
  REELKIT_REGISTER_EVENT(StoredSettingJump);
}

}  // namespace Brassfern::Reelkit
