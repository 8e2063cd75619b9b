/*
 * Register hooks BuildRig into the building of the park's display, and BuildRig sets up the
 * camera, its bounds, its input components and the long-press ring in one pass. AddBuildingButton
 * stands apart from that and sends both gestures to ActOnBuilding. The button actions and the
 * story hook look their objects up when they fire, so they do nothing once those are gone.
 */
#include "park/camera/ParkCamera.h"

#include "app/localization/MenuTranslator.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraOperations.h"
#include "park/camera/DragToPan.h"
#include "park/camera/PinchToZoom.h"
#include "park/camera/XZCameraBounds.h"
#include "park/interaction/Button3D.h"
#include "park/interaction/InteractionController.h"
#include "park/interaction/LongPressIndicator.h"
#include "park/map/OverworldLayout.h"
#include "story/StoryNeighbours.h"

namespace {
constexpr Vector2 kRingPosition{0, -560};  // on the display, above the play button

GameObject& MainCameraObject() {
  // A camera object found by its tag may lack a Camera component, which is why BuildRig checks
  // again.
  if (GameObject* lFound = GameObject::FindWithTag(Camera::kMainCameraTag)) return *lFound;
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.AddComponent<Camera>();
  return lCamera;
}

void BuildRig(GameObject& aHud) {
  GameObject& lCameraObject = MainCameraObject();
  Camera* lCamera = lCameraObject.GetComponent<Camera>();
  if (!lCamera) lCamera = &lCameraObject.AddComponent<Camera>();
  lCamera->orthographic = true;
  // PinchToZoom reads this size when it is enabled, so it is set before that component is added.
  lCamera->orthographicSize = ParkCamera::kZoomMax;

  std::optional<OverworldLayout> lLayout = OverworldLayout::Load();
  // Without a layout, 32 x 32 cells give the bounds and the start position a size to work with.
  const Vector2 lMapSize = lLayout ? Vector2(static_cast<float>(lLayout->Width()), static_cast<float>(lLayout->Height()))
                                   : Vector2(32, 32);
  GameObject& lBoundsObject = GameObject::Create("CameraBounds");
  auto& lBounds = lBoundsObject.AddComponent<XZCameraBounds>();
  lBounds.localMax = {lMapSize.x, 0, lMapSize.y};

  Transform& lTransform = lCameraObject.GetTransform();
  // Comes before the position, which depends on the forward axis: at 60 degrees forward is about
  // (0, -0.87, 0.5), so a 24 x 12 map with its centre at (12, 0, 6) puts the camera near (12,
  // 34.6, -14).
  lTransform.SetRotation(Quat::Euler(ParkCamera::kTilt, 0, 0));
  auto& lAim = lCameraObject.AddComponent<CameraAim>();
  lTransform.SetPosition(lAim.GetCameraPositionForFocalPoint({lMapSize.x * 0.5f, 0, lMapSize.y * 0.5f}));
  lCameraObject.AddComponent<DragToPan>().bounds = &lBounds;
  auto& lZoom = lCameraObject.AddComponent<PinchToZoom>();
  lZoom.min = ParkCamera::kZoomMin;
  lZoom.max = ParkCamera::kZoomMax;
  lCameraObject.AddComponent<InteractionController>();
  GameObject::Create("CameraOperations").AddComponent<CameraOperations>();

  // The long-press ring, on the display.
  GameObject& lIndicatorObject = MenuBuilder::Element("LongPressIndicator", aHud.GetTransform(), kRingPosition, {200, 200});
  auto& lIndicator = lIndicatorObject.AddComponent<LongPressIndicatorController>();
  GameObject& lRingObject = MenuBuilder::Element("Ring", lIndicatorObject.GetTransform(), {0, 0}, {200, 200});
  MenuBuilder::Label("LongPressRingCaption", lRingObject.GetTransform(), {0, 40}, aHud.GetComponent<MenuTranslator>(),
                     "PARK_HOLD");
  Text& lRing = MenuBuilder::Label("LongPressRing", lRingObject.GetTransform(), {0, 0}, nullptr, "",
                                   LongPressIndicatorController::RingText(0));
  lIndicator.ring = &lRingObject;
  lIndicator.ringText = &lRing;
  lIndicatorObject.AddComponent<InteractionUIController>().longPressIndicator = &lIndicator;

  // The story stops the camera following when a cutscene completes.
  StoryNeighbours::Current().stopCameraFollow = [] {
    // Finds the rig at call time and captures nothing, so the hook can outlive this camera.
    if (Camera* lMain = Camera::Main())
      if (auto* lRig = lMain->GetComponent<CameraAim>()) lRig->SetFollowTarget(nullptr);
  };
}
}  // namespace

namespace ParkCamera {

void ActOnBuilding(OverworldTaskObject& aBuilding) {
  // Being built wins over an active look; a building in neither state ignores the gesture.
  if (aBuilding.IsInProgress())
    aBuilding.HandleInteraction();
  else if (aBuilding.SkinIsActive())
    aBuilding.HandleShowSkinSelection();
}

void AddBuildingButton(GameObject& aBuilding, OverworldTaskObject& aTask, Vector2Int aSize) {
  GameObject& lObject = GameObject::Create("Button", &aBuilding.GetTransform());
  const Vector3 lSize{static_cast<float>(aSize.x), kButtonHeight, static_cast<float>(aSize.y)};
  auto& lCollider = lObject.AddComponent<BoxCollider>(lSize);
  // Puts the box's corner on the building's origin: 3 x 2 cells give a centre of (1.5, 0.05, 1)
  // and cover x 0 to 3 and z 0 to 2.
  lCollider.center = lSize * 0.5f;
  auto& lButton = lObject.AddComponent<Button3D>();
  Handle<OverworldTaskObject> lTask(&aTask);
  auto lAct = [lTask] {
    if (OverworldTaskObject* lLive = lTask.Get()) ActOnBuilding(*lLive);
  };
  lButton.onTap.AddSceneListener(lAct);
  lButton.onLongPress.AddSceneListener(lAct);
}

void Register() {
  // Keeps a second call from adding BuildRig to the display twice.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), BuildRig);
}

}  // namespace ParkCamera
