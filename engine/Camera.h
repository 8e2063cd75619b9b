#pragma once
// Cameras: orthographic or perspective projection of the world onto the screen.
//
// The camera looks along its transform's forward (+z, left-handed, y up). Spaces:
//   world     the scene's coordinates;
//   viewport  x and y 0..1 across the camera's view, (0, 0) at the bottom left; z is the distance in
//             front of the camera along its forward;
//   screen    pixels, viewport times the screen size (Screen::Width/Height, 1080 x 1920 by default);
//             z as in viewport.
// Orthographic: the view is 2 x orthographicSize world units high and aspect times that wide.
// Perspective: fieldOfView is the vertical angle in degrees.
// ScreenPointToRay starts on the near plane; its direction is the camera's forward (orthographic) or
// from the camera's position through the point (perspective).
// The main camera is the first enabled camera on an active object tagged "MainCamera".
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class Camera : public Component {
  JR_COMPONENT(Camera)
 public:
  Camera() = default;

  static inline constexpr const char* kMainCameraTag = "MainCamera";
  static Camera* Main();

  // Scene-data fields.
  bool orthographic = true;
  float orthographicSize = 5.0f;  // world units, half the view's height
  float fieldOfView = 60.0f;      // degrees, vertical
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0;                // cameras draw in increasing depth
  Color backgroundColor = Colors::Black;
  int cullingMask = ~0;           // layers drawn

  // Screen width over height.
  float Aspect() const;
  int PixelWidth() const;
  int PixelHeight() const;

  Vector3 WorldToViewportPoint(const Vector3& aWorld) const;
  Vector3 ViewportToWorldPoint(const Vector3& aViewport) const;
  Vector3 WorldToScreenPoint(const Vector3& aWorld) const;
  Vector3 ScreenToWorldPoint(const Vector3& aScreen) const;
  Vector3 ScreenToViewportPoint(const Vector3& aScreen) const;
  Vector3 ViewportToScreenPoint(const Vector3& aViewport) const;
  Ray ScreenPointToRay(const Vector3& aScreen) const;
  Ray ViewportPointToRay(const Vector3& aViewport) const;

 private:
  Vector3 WorldToCamera(const Vector3& aWorld) const;
  Vector3 CameraToWorld(const Vector3& aLocal) const;
  float HalfHeightAt(float aDistance) const;
};
