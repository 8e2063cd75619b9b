/*
 * Turns one press into button events: the start resets the state kept per press, each held frame
 * tests speed first and time second, and the release decides on the tap. An abort or a time-out
 * noticed in a held frame sets a flag that silences the release.
 */
#include "park/interaction/Button3D.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "park/interaction/InteractionController.h"

void Button3D::OnInteractionStart() {
  if (interactable) onPress.Invoke();
  lastPosition = Input::MousePosition();
  startTime = Time::ScaledTime();
  tapTimedOut = false;
  longPressTriggered = false;
  interactionAborted = false;
}

void Button3D::OnInteractionUpdate() {
  if (!interactable || interactionAborted) return;
  const InteractionController::TouchConfig& lConfig = InteractionController::ActiveConfig();
  const Vector3 lPosition = Input::MousePosition();
  const float lDeltaTime = Time::DeltaTime();
  if (lDeltaTime > 0.0f) {
    // With the default cut-off of 128 px/s, a 3 px move in a 1/60 s frame is 180 px/s and aborts;
    // 2 px is 120 px/s and passes.
    const float lSpeed = glm::length(lPosition - lastPosition) / lDeltaTime;
    if (lSpeed > lConfig.velocityCutoff) {
      interactionAborted = true;
      onInteractionAborted.Invoke();
      return;
    }
  }
  const float lElapsed = Time::ScaledTime() - startTime;
  const bool lTimedOut = lElapsed > lConfig.tapTimeout;
  if (lTimedOut != tapTimedOut) {
    tapTimedOut = lTimedOut;
    onTapTimedOut.Invoke();
  }
  if (!longPressTriggered && lElapsed > lConfig.longPressDuration) {
    longPressTriggered = true;
    onLongPress.Invoke();
  }
  lastPosition = lPosition;
}

void Button3D::OnInteractionEnd(bool aIsHovering) {
  if (!interactable || interactionAborted || tapTimedOut || !aIsHovering) return;
  // tapTimedOut dates from the last held frame, so the clock is read again: with the 0.2 s
  // default, a release at 0.25 s after a last held frame at 0.19 s raises onRelease but not onTap.
  if (InteractionController::ActiveConfig().tapTimeout > Time::ScaledTime() - startTime) onTap.Invoke();
  onRelease.Invoke();
}
