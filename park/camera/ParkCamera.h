#pragma once
// The park's camera rig and its fingers, attached to the park scene through its heads-up display
// (the "ParkUI" build extension): the main camera gets CameraAim, DragToPan, PinchToZoom and the tap
// dispatcher; the scene gets CameraBounds (the map's rectangle) and CameraOperations; the display
// gets the long-press ring. Each building of the map gets a 3D button over its footprint.
//
// Scene data of ours:
// - the camera is orthographic, tilted kTilt degrees down from the horizon, facing +z (map north is
//   up on screen), and starts fully zoomed out over the map's centre;
// - the zoom range is kZoomMin..kZoomMax: at the farthest zoom the portrait screen shows the whole
//   24 x 12 park, at the closest about 6 x 12 cells;
// - the bounds are the map's cells, (0, 0) to (width, height);
// - a building's button acts on a tap and, after the ring has filled, on a long press: the speed-up
//   menu while it is being built, the build menu once its looks are active.
#include "engine/Math.h"

class GameObject;
class OverworldTaskObject;

namespace ParkCamera {
constexpr float kTilt = 60.0f;     // degrees below the horizon
constexpr float kZoomMin = 5.0f;   // orthographic size, closest
constexpr float kZoomMax = 24.0f;  // orthographic size, farthest
constexpr float kButtonHeight = 0.1f;  // world units: a building's button lies flat on its cells

void Register();
// Gives the building object a 3D button over aSize cells from its own position.
void AddBuildingButton(GameObject& aBuilding, OverworldTaskObject& aTask, Vector2Int aSize);
// What a building does when its button is tapped or long-pressed.
void ActOnBuilding(OverworldTaskObject& aBuilding);
}  // namespace ParkCamera
