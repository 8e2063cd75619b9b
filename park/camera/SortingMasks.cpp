/*
 * Keeps figures and occluder volumes in draw order through the sorting layer and render queue of
 * their renderers. Both sides write through SortingLayerSwapper, which applies one value to a
 * renderer list it gathers once: Mask3D pushes its scene values when enabled, MaskedAgent3D picks
 * new ones in LateUpdate from the masks its probe touches. The agent relies on Awake having
 * recorded its starting layer and queue, the values it returns to when no mask is near.
 * SteelMiniCoasterDebugger stands apart and only logs.
 */
#include "park/camera/SortingMasks.h"

#include <fmt/format.h>

#include "app/menus/VisibilityDetector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

const std::vector<Handle<Renderer>>& SortingLayerSwapper::Renderers() {
  if (!gathered) {
    // Set even when the search finds nothing, so it runs once; renderers added or activated later
    // are not picked up.
    gathered = true;
    for (Renderer* lRenderer : GetGameObject().GetComponentsInChildren<Renderer>(false)) allRenderers.emplace_back(lRenderer);
  }
  return allRenderers;
}

std::string SortingLayerSwapper::SortingLayerName() {
  for (const Handle<Renderer>& lRenderer : Renderers())
    if (Renderer* lLive = lRenderer.Get()) return lLive->SortingLayerName();
  return kNoRendererLayer;
}

void SortingLayerSwapper::SetSortingLayerName(const std::string& aName) {
  // The first live renderer stands for the whole set: if it already has this layer, no renderer is
  // written.
  if (aName == SortingLayerName()) return;
  for (const Handle<Renderer>& lRenderer : Renderers())
    if (Renderer* lLive = lRenderer.Get()) lLive->SetSortingLayerName(aName);
}

int SortingLayerSwapper::RenderQueue() {
  for (const Handle<Renderer>& lRenderer : Renderers())
    if (Renderer* lLive = lRenderer.Get()) return lLive->GetMaterial().RenderQueue();
  return kNoRendererQueue;
}

void SortingLayerSwapper::SetRenderQueue(int aQueue) {
  if (aQueue == RenderQueue()) return;
  // Each renderer holds its own material copies, so shared materials are never changed.
  for (const Handle<Renderer>& lRenderer : Renderers())
    if (Renderer* lLive = lRenderer.Get()) lLive->GetMaterial().SetRenderQueue(aQueue);
}

void Mask3D::OnEnable() {
  if (auto* lSwapper = GetComponent<SortingLayerSwapper>()) {
    lSwapper->SetSortingLayerName(sortingLayerName);
    lSwapper->SetRenderQueue(renderQueue);
  }
  if (auto* lRenderer = GetComponent<Renderer>()) lRenderer->SetEnabled(true);
}

void Mask3D::OnDisable() {
  if (auto* lRenderer = GetComponent<Renderer>()) lRenderer->SetEnabled(false);
}

void MaskedAgent3D::Awake() {
  sortingLayerSwapper = GetComponent<SortingLayerSwapper>();
  for (Renderer* lRenderer : GetGameObject().GetComponentsInChildren<Renderer>(false)) allRenderers.emplace_back(lRenderer);
  if (SortingLayerSwapper* lSwapper = sortingLayerSwapper.Get()) {
    // Read here, before LateUpdate can move the figure to a mask's layer, because these are the
    // values it is put back to.
    initialSortingLayer = lSwapper->SortingLayerName();
    initialRenderQueue = lSwapper->RenderQueue();
  } else {
    initialSortingLayer = SortingLayerSwapper::kNoRendererLayer;
    initialRenderQueue = SortingLayerSwapper::kNoRendererQueue;
  }
}

Bounds MaskedAgent3D::CurrentBounds() {
  // Starts as a zero-size box at the position, so an agent without a live renderer yields that
  // point.
  _currentBounds = Bounds(GetTransform().Position(), Vec::Zero);
  for (const Handle<Renderer>& lRenderer : allRenderers)
    if (Renderer* lLive = lRenderer.Get()) _currentBounds.Encapsulate(lLive->GetBounds());
  return _currentBounds;
}

void MaskedAgent3D::LateUpdate() {
  // Without a detector the agent counts as visible and is probed every frame.
  if (const VisibilityDetector* lVisibility = visibility.Get(); lVisibility && !lVisibility->IsVisible()) return;
  SortingLayerSwapper* lSwapper = sortingLayerSwapper.Get();
  if (!lSwapper) return;
  const int lCount = Physics::OverlapSphereNonAlloc(GetTransform().Position(), kProbeRadius, hitResults, ~0);
  std::string lLayer;
  int lHighest = 0;
  bool lFound = false;
  // Only the first lCount slots belong to this probe; the buffer is reused, so later slots may
  // hold colliders of an earlier frame.
  for (int i = 0; i < lCount; ++i) {
    Collider* lCollider = hitResults[static_cast<size_t>(i)];
    if (!lCollider) continue;
    const Mask3D* lMask = lCollider->GetComponent<Mask3D>();
    if (!lMask) continue;
    lFound = true;
    lLayer = lMask->sortingLayerName;
    lHighest = std::max(lHighest, lMask->renderQueue);
  }
  if (lFound) {
    // Masks with queues 3001 and 3005 put the figure at 3006, so it draws after both.
    lSwapper->SetRenderQueue(lHighest + 1);
    lSwapper->SetSortingLayerName(lLayer);
  } else {
    lSwapper->SetRenderQueue(initialRenderQueue);
    lSwapper->SetSortingLayerName(initialSortingLayer);
  }
}

void SteelMiniCoasterDebugger::Update() {
  for (const Handle<GameObject>& lObject : steelMiniCoasterObjs)
    if (const GameObject* lLive = lObject.Get())
      Log::Info(fmt::format("DEBUG: State of '{}' is : {}", lLive->GetName(), lLive->ActiveInHierarchy() ? "True" : "False"));
}
