#pragma once
// The park's side of the cutscene actions' hooks (story/actions/CutsceneNeighbours.h): moves, warps and
// curves go to the cast's figures (OverworldCharacter) and the camera rig (CameraAim), which walk and
// glide over frames and answer when they arrive; the camera's follow target and zoom go to CameraAim
// and PinchToZoom; the idle-place actions reach the park's OverworldCharacterIdleManager; a figure's
// visibility is its MaskedAgent3D's detector. An object without the park part a hook needs (a scene
// with no rig, a figure of another scene) gets the offline answer of CutsceneNeighbours.
//
// Choices:
// - The cast's figures carry a MaskedAgent3D with a VisibilityDetector fed by CameraViewVisibility,
//   the park's stand-in for the platform's "became visible" reports: a figure is visible while its
//   position lies inside the main camera's view.
// - A curve move of a figure or the camera with an empty curve (none, or no points) logs one line and
//   answers at once, as the offline answer does; the mover stays where it is.
namespace ParkCutsceneHooks {
// Installs the hooks (idempotent; the park's map scene calls it when it is built).
void Install();
}  // namespace ParkCutsceneHooks
