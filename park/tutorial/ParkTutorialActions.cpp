/*
 * Turns the steps of a park tutorial script into calls on the ParkTutorialController.
 * Tov_ParkTutorialInit puts the manager object into the sequence's run-time map; later actions
 * fetch it through RegisteredController in the shared DoEnable, then hand their script fields to
 * the controller in Run. Init therefore has to come before them, or they quietly do nothing.
 * Tov_ParkTutorialJumpToMatch3 stands apart and searches the scene itself.
 * RegisterParkTutorialEvents makes the event classes known to the script registry, and the
 * ReadFields overrides fill members from the script.
 */
#include "park/tutorial/ParkTutorialActions.h"

#include "engine/GameObject.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "park/tutorial/ParkTutorialController.h"

namespace ParkTutorialActions {

// Reads the map that Tov_ParkTutorialInit writes, under the same kControllerKey. A missing map, a
// missing entry, an entry of another type and an object without the component all end in null, so
// callers need just one check.
ParkTutorialController* RegisteredController(const ReelkitEvent& aEvent) {
  const auto& lMap = aEvent.RuntimeObjects();
  if (!lMap) return nullptr;
  auto lIt = lMap->find(ParkTutorialController::kControllerKey);
  if (lIt == lMap->end()) return nullptr;
  // The entry holds a general object pointer. dynamic_cast gives null both for an empty entry and
  // for an object that is no GameObject.
  auto* lObject = dynamic_cast<GameObject*>(lIt->second.GetObject());
  return lObject ? lObject->GetComponent<ParkTutorialController>() : nullptr;
}

// The controller is looked up afresh for each action and not kept, so no action holds a pointer
// from an earlier step. Run gets a reference and needs no null check of its own.
void ParkTutorialAction::DoEnable(ReelkitSequence&) {
  if (ParkTutorialController* lController = RegisteredController(*this)) Run(*lController);
}

// The static flag makes repeated calls harmless. A new action needs its line here as well as its
// class in the header.
void RegisterParkTutorialEvents() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialInit);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialCheckPlayerCoins);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableCamLock);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableDarkener);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableGradientDarkener);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableHighlights);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableOtherButtons);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisablePrompt);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialDisableTargetMenuKey);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialEnableCamLock);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialEnableDarkener);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialEnableGradientDarkener);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialFadeIn);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialFadeOut);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialForceSpawnTutorial);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialInitCameraMoveToObject);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialJumpToMatch3);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialResetCanvasOrder);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialResetPromptWidth);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialRestartOtherButtons);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetButtonToAllow);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetCanvasOrder);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetDetectChangeType);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetHighlightToObject);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetPromptHeight);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetPromptPosition);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetPromptText);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetPromptToObject);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetPromptWidth);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSetTargetMenuKey);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSpawnCurvedArrow);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSpawnCurvedArrowToObject);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialSpawnDialogue);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialTriggerSpecificTutorialComplete);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialTriggerSpecificTutorialCompleteAsync);
  REELKIT_REGISTER_EVENT(Tov_ParkTutorialTriggerTutorialComplete);
}

void Tov_ParkTutorialInit::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lManager = GameObject::Find(ParkTutorialController::kObjectName);
  // Stored before the check below, so the handle is empty when the scene has no manager.
  parkTutorialMngr = lManager;
  const auto& lMap = aSequence.RuntimeObjects();
  if (!lManager || !lMap) return;
  // The game object is registered, not the controller, because RegisteredController casts the
  // entry to GameObject and then asks for the component. emplace keeps an entry that is already
  // under the key, so a second Init in one sequence adds nothing here but still initialises the
  // overlay again.
  lMap->emplace(ParkTutorialController::kControllerKey, Brassfern::Reelkit::ReelkitEntry(lManager));
  if (ParkTutorialController* lController = lManager->GetComponent<ParkTutorialController>()) lController->InitializeTutorial();
}

// Works in a sequence where Tov_ParkTutorialInit has not run, since it derives from ReelkitAction
// directly and skips the map lookup.
void Tov_ParkTutorialJumpToMatch3::DoEnable(ReelkitSequence&) {
  if (auto* lController = GameObject::FindObjectOfType<ParkTutorialController>()) lController->JumpToMatch3();
}

void Tov_ParkTutorialCheckPlayerCoins::Run(ParkTutorialController& c) { c.CheckForPlayerCoins(); }
void Tov_ParkTutorialDisableCamLock::Run(ParkTutorialController& c) { c.DisableCameraLock(); }
void Tov_ParkTutorialDisableDarkener::Run(ParkTutorialController& c) { c.DisableDarkener(); }
void Tov_ParkTutorialDisableGradientDarkener::Run(ParkTutorialController& c) { c.DisableGradientDarkener(); }
void Tov_ParkTutorialDisableHighlights::Run(ParkTutorialController& c) { c.DisableHighlights(); }
// The button allowed by name is spared only if Tov_ParkTutorialSetButtonToAllow ran earlier,
// because the controller compares names at the moment of this call.
void Tov_ParkTutorialDisableOtherButtons::Run(ParkTutorialController& c) { c.DisableActiveButtons(); }
void Tov_ParkTutorialDisablePrompt::Run(ParkTutorialController& c) { c.DisablePrompt(); }
void Tov_ParkTutorialDisableTargetMenuKey::Run(ParkTutorialController& c) { c.DisableTargetMenuKey(); }
void Tov_ParkTutorialEnableCamLock::Run(ParkTutorialController& c) { c.EnableCameraLock(); }
void Tov_ParkTutorialEnableDarkener::Run(ParkTutorialController& c) { c.EnableDarkener(); }
void Tov_ParkTutorialEnableGradientDarkener::Run(ParkTutorialController& c) { c.EnabledGradientDarkener(); }
void Tov_ParkTutorialFadeIn::Run(ParkTutorialController& c) { c.FadeInCanvas(); }
void Tov_ParkTutorialFadeOut::Run(ParkTutorialController& c) { c.FadeOutCanvas(); }
void Tov_ParkTutorialResetCanvasOrder::Run(ParkTutorialController& c) { c.ResetCanvasSortingOrder(); }
// Puts back the prompt's whole default size, so an earlier Tov_ParkTutorialSetPromptHeight is
// undone too.
void Tov_ParkTutorialResetPromptWidth::Run(ParkTutorialController& c) { c.ResetPromptWidthToDefault(); }
// Also ends the watch on the allowed button's press.
void Tov_ParkTutorialRestartOtherButtons::Run(ParkTutorialController& c) { c.RestartDisabledButtons(); }
void Tov_ParkTutorialSpawnDialogue::Run(ParkTutorialController&) {}
void Tov_ParkTutorialTriggerTutorialComplete::Run(ParkTutorialController& c) { c.TriggerTutorialCompleted(); }
// The script's number is cast as it stands, so renumbering ParkTutorialID changes what existing
// scripts start.
void Tov_ParkTutorialForceSpawnTutorial::Run(ParkTutorialController& c) {
  c.ReelkitStartTutorial(static_cast<ParkTutorialID>(tutorialID));
}
// Only starts a search; the camera gets its target later, in FollowSearch, so the object may
// appear after this step.
void Tov_ParkTutorialInitCameraMoveToObject::Run(ParkTutorialController& c) { c.InitiateCameraMoveToObject(objectName); }
void Tov_ParkTutorialSetButtonToAllow::Run(ParkTutorialController& c) { c.SetAllowButton(buttonNameToAllow); }
void Tov_ParkTutorialSetCanvasOrder::Run(ParkTutorialController& c) { c.SetCanvasSortingOrder(NewSortingOrder); }
// As with tutorial ids, the enum's numeric values are part of the script format.
void Tov_ParkTutorialSetDetectChangeType::Run(ParkTutorialController& c) {
  c.SetChangeType(static_cast<ParkTutorialDetectChangeType>(detectChangeType));
}
void Tov_ParkTutorialSetHighlightToObject::Run(ParkTutorialController& c) { c.SetHighlightToObject(targetName); }
void Tov_ParkTutorialSetPromptHeight::Run(ParkTutorialController& c) { c.SetPromptHeight(promptHeight); }
void Tov_ParkTutorialSetPromptPosition::Run(ParkTutorialController& c) { c.SetPromptPosition(promptPosition.x, promptPosition.y); }
void Tov_ParkTutorialSetPromptWidth::Run(ParkTutorialController& c) { c.SetPromptWidth(promptWidth); }
void Tov_ParkTutorialSetTargetMenuKey::Run(ParkTutorialController& c) { c.SetTargetMenuKey(menuKey); }
void Tov_ParkTutorialTriggerSpecificTutorialComplete::Run(ParkTutorialController& c) {
  c.TriggerTutorialCompleteCount(reportTutorialIDComplete);
}
void Tov_ParkTutorialTriggerSpecificTutorialCompleteAsync::Run(ParkTutorialController& c) {
  c.AsyncTriggerTutorialComplete(reportTutorialIDComplete);
}

// The base reads its own fields first. The quoted keys are the names used in scripts, so renaming
// a member must leave its key alone.
void Tov_ParkTutorialSetPromptText::ReadFields(ReelkitFieldReader& aReader) {
  ParkTutorialAction::ReadFields(aReader);
  aReader.Field("menuTranslator", menuTranslator);
  aReader.Field("promptContent", promptContent);
}
// promptContent is looked up in the text table, not shown as written. When the translator
// reference does not resolve, the prompt keeps its former text.
void Tov_ParkTutorialSetPromptText::Run(ParkTutorialController& c) {
  if (MenuTranslator* lTranslator = menuTranslator.GetData(this)) c.SetPromptText(lTranslator->GetAltText(promptContent));
}

void Tov_ParkTutorialSetPromptToObject::ReadFields(ReelkitFieldReader& aReader) {
  ParkTutorialAction::ReadFields(aReader);
  aReader.Field("targetObjectName", targetObjectName);
  aReader.Field("promptOffsetPosition", promptOffsetPosition);
}
// The offset is added to the target's anchored position, in the units of the target's parent.
void Tov_ParkTutorialSetPromptToObject::Run(ParkTutorialController& c) {
  c.SetPromptToObject(targetObjectName, promptOffsetPosition.x, promptOffsetPosition.y);
}

void Tov_ParkTutorialSpawnCurvedArrow::ReadFields(ReelkitFieldReader& aReader) {
  ParkTutorialAction::ReadFields(aReader);
  aReader.Field("promptPosition", promptPosition);
  aReader.Field("isFacingRight", isFacingRight);
  aReader.Field("isFacingUp", isFacingUp);
  aReader.Field("offsetAngle", offsetAngle);
}
// promptPosition is the arrow's own anchored position here; the prompt does not move.
void Tov_ParkTutorialSpawnCurvedArrow::Run(ParkTutorialController& c) {
  c.SpawnCurvedArrow(promptPosition.x, promptPosition.y, isFacingRight, isFacingUp, offsetAngle);
}

void Tov_ParkTutorialSpawnCurvedArrowToObject::ReadFields(ReelkitFieldReader& aReader) {
  ParkTutorialAction::ReadFields(aReader);
  aReader.Field("targetObjectName", targetObjectName);
  aReader.Field("offsetScreenPosition", offsetScreenPosition);
  aReader.Field("isFacingRight", isFacingRight);
  aReader.Field("isForcingWorldSpace", isForcingWorldSpace);
  aReader.Field("offsetAngle", offsetAngle);
}
// The offset counts only when isForcingWorldSpace is false. The two bools stand side by side, and
// in SpawnCurvedArrow the second one means facing up, so the compiler will not notice a mix-up.
void Tov_ParkTutorialSpawnCurvedArrowToObject::Run(ParkTutorialController& c) {
  c.SpawnCurvedArrowToObject(targetObjectName, offsetScreenPosition.x, offsetScreenPosition.y, isFacingRight,
                             isForcingWorldSpace, offsetAngle);
}

}  // namespace ParkTutorialActions
