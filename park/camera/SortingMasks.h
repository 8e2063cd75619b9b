#pragma once
// Figures walking among the park's buildings are sorted against occluder volumes:
// - SortingLayerSwapper sets the sorting layer and render queue of every renderer of a figure at once
//   (the active renderers on its object and below, gathered on first use); a setter given the value
//   it already has changes nothing;
// - Mask3D, on an occluder volume (a collider, a renderer and a swapper), draws its renderer on its
//   sorting layer and render queue while enabled;
// - MaskedAgent3D, on a moving figure, late every frame looks for occluders within 0.5 units of its
//   position (at most 10 colliders, all layers): touching any, its renderers go onto the sorting layer
//   of the last mask reported and one queue step above the highest touching one; away from them, back
//   onto its own. An agent its visibility detector reports off screen is left as it is.
// SteelMiniCoasterDebugger logs the active state of some objects every frame (a ride builder's aid).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

class Collider;
class GameObject;
class Renderer;
class VisibilityDetector;

class SortingLayerSwapper : public Component {
  JR_COMPONENT(SortingLayerSwapper)
 public:
  static constexpr const char* kNoRendererLayer = "Default";
  static constexpr int kNoRendererQueue = 3000;

  SortingLayerSwapper() = default;

  const std::vector<Handle<Renderer>>& Renderers();
  // The first renderer's; "Default" / 3000 without one.
  std::string SortingLayerName();
  void SetSortingLayerName(const std::string& aName);
  int RenderQueue();
  void SetRenderQueue(int aQueue);

 private:
  std::vector<Handle<Renderer>> allRenderers;
  bool gathered = false;
};

class Mask3D : public Component {
  JR_COMPONENT(Mask3D)
 public:
  Mask3D() = default;

  // Scene data.
  std::string sortingLayerName = "Background";
  int renderQueue = 3001;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class MaskedAgent3D : public Component {
  JR_COMPONENT(MaskedAgent3D)
 public:
  static constexpr float kProbeRadius = 0.5f;
  static constexpr size_t kMaxHits = 10;

  MaskedAgent3D() = default;

  // Scene data.
  int layerMask = ~0;                   // not consulted: the probe takes every layer
  Handle<VisibilityDetector> visibility;  // may be empty

  Handle<SortingLayerSwapper> sortingLayerSwapper;
  std::vector<Handle<Renderer>> allRenderers;
  std::string initialSortingLayer;
  int initialRenderQueue = SortingLayerSwapper::kNoRendererQueue;

  VisibilityDetector* Visibility() const { return visibility.Get(); }
  // The box from the agent's position grown over the bounds of every renderer.
  Bounds CurrentBounds();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<Collider*> hitResults = std::vector<Collider*>(kMaxHits, nullptr);
  Bounds _currentBounds;
};

class SteelMiniCoasterDebugger : public Component {
  JR_COMPONENT(SteelMiniCoasterDebugger)
 public:
  SteelMiniCoasterDebugger() = default;
  std::vector<Handle<GameObject>> steelMiniCoasterObjs;

 protected:
  void Update() override;
};
