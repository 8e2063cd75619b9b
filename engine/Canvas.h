#pragma once
// Canvases and canvas groups.
//
// A canvas is the root of a piece of UI. A root canvas in a screen-space mode covers the whole screen:
// its RectTransform (added when missing) is kept at the screen's size with its pivot at the screen's
// centre, so every element below it has its world position in screen pixels. A world-space canvas
// keeps whatever layout its RectTransform has, and is hit through a camera.
// A canvas draws while it is enabled on an active object; canvases draw (and take pointer input) in
// increasing sorting order, a nested canvas with overrideSorting using its own order, otherwise its
// root's.
// A canvas group fades and gates its subtree: the effective alpha is the product of the groups from
// the element up to the first group that ignores its parents; a group that is not interactable or does
// not block raycasts makes its subtree ignore the pointer.
#include "engine/Component.h"
#include "engine/Handle.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  JR_COMPONENT(Canvas)
 public:
  Canvas() = default;

  // Scene-data fields.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;  // a nested canvas sorts by its own order
  Handle<Camera> worldCamera;    // the camera of a world-space or screen-space-camera canvas

  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int aOrder) { mSortingOrder = aOrder; }
  // The order this canvas draws and takes input at (its own, or its root canvas's).
  int EffectiveSortingOrder() const;
  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  float ScaleFactor() const { return 1.0f; }
  // Whether it draws: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }

  // Fits a screen-space root canvas to the screen (the event system does this every frame).
  void FitToScreen();

 protected:
  void Awake() override;

 private:
  int mSortingOrder = 0;
};

class CanvasGroup : public Component {
  JR_COMPONENT(CanvasGroup)
 public:
  CanvasGroup() = default;

  // Scene-data fields.
  float alpha = 1.0f;            // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The alpha the element under aObject is drawn at (1 with no group).
  static float EffectiveAlpha(const class GameObject& aObject);
  // Whether the groups above aObject let the pointer reach it and let it be used.
  static bool AllowsInteraction(const class GameObject& aObject);
  static bool AllowsRaycast(const class GameObject& aObject);
};
