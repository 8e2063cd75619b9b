/*
 * Keeps one alpha for all the renderers and writes it to their materials, at once or step by step
 * in a routine. SetOpacity stops a running fade before starting another, so two fades never pull
 * materialAlpha different ways.
 */
#include "app/menus/MaterialOpacity.h"

#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Time.h"

void MaterialOpacity::SetValue(float aAlpha) {
  // An unchanged alpha touches no material, so a renderer added later keeps its own alpha until
  // the value next changes.
  if (aAlpha == materialAlpha) return;
  materialAlpha = aAlpha;
  for (const Handle<Renderer>& lHandle : renderers) {
    Renderer* lRenderer = lHandle.Get();
    if (!lRenderer) continue;
    for (Material& lMaterial : lRenderer->Materials()) {
      Color lColor = lMaterial.GetColor();
      lColor.w = aAlpha;
      lMaterial.SetColor(lColor);
    }
  }
}

RoutineHandle MaterialOpacity::SetOpacity(float aValue, bool aFadeEnabled) {
  if (fadeRoutine.IsRunning()) {
    StopRoutine(fadeRoutine);
    fadeRoutine = {};
  }
  aValue = Mathf::Clamp01(aValue);
  if (!aFadeEnabled) {
    SetValue(aValue);
    return {};
  }
  fadeRoutine = StartRoutine(Fade(aValue));
  return fadeRoutine;
}

Routine MaterialOpacity::Fade(float aTarget) {
  // Clears the handle however the fade ends (finished, or its object gone).
  struct Clear {
    Handle<MaterialOpacity> owner;
    ~Clear() {
      if (MaterialOpacity* lOwner = owner.Get()) lOwner->fadeRoutine = {};
    }
  } lClear{this};
  if (renderers.empty()) co_return;
  while (materialAlpha != aTarget) {
    // MoveTowards lands exactly on the target, which ends the loop. At 2.5 per second, a fade from
    // 1 to 0 takes about 0.4 seconds.
    SetValue(Mathf::MoveTowards(materialAlpha, aTarget, kFadeSpeed * Time::DeltaTime()));
    co_await NextFrame();
  }
}
