/*
 * Looks up the content's rectangle once, then shifts it every frame; without a rectangle it does
 * nothing.
 */
#include "app/screens/CreditsScript.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

void CreditsScript::Start() {
  if (GameObject* lContent = contentTextAnchorObj.Get()) contentRectTrans = lContent->GetComponent<RectTransform>();
}

void CreditsScript::Update() {
  RectTransform* lRect = contentRectTrans.Get();
  if (!lRect) return;
  const Vector2 lPosition = lRect->AnchoredPosition();
  // Scaled by frame time: 120 units per second over 0.05 s moves 6 units.
  lRect->SetAnchoredPosition({lPosition.x, lPosition.y + scrollRate * Time::DeltaTime()});
}
