/*
 * Moves the object each frame to a point between two stored world positions, chosen by lerpPercent
 * and shifted by offset. Start caches the transforms and positions, and the first Update with
 * isEnabled set calls ReadSpots to read them afresh.
 */
#include "match3/play/fx/FXAnchorLerpScript.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

void FXAnchorLerpScript::Start() {
  if (!targetRectTrans.Get())
    if (GameObject* lTarget = targetObj.Get()) {
      targetRectTrans = lTarget->GetComponent<RectTransform>();
      endPos = lTarget->GetTransform().Position();
    }
  if (!thisRectTrans.Get()) {
    thisRectTrans = GetGameObject().GetComponent<RectTransform>();
    startPos = GetTransform().Position();
  }
}

void FXAnchorLerpScript::ReadSpots() {
  if (!thisRectTrans.Get()) thisRectTrans = GetGameObject().GetComponent<RectTransform>();
  if (!targetRectTrans.Get())
    if (GameObject* lTarget = targetObj.Get()) targetRectTrans = lTarget->GetComponent<RectTransform>();
  if (RectTransform* lOwn = thisRectTrans.Get()) startPos = lOwn->GetTransform().Position();
  if (RectTransform* lTarget = targetRectTrans.Get()) endPos = lTarget->GetTransform().Position();
}

void FXAnchorLerpScript::Update() {
  if (isEnabled && !wasEnabled) {
    wasEnabled = true;
    ReadSpots();
  }
  if (!thisRectTrans.Get() || !targetRectTrans.Get()) return;
  // With start x 100, end x 300, lerpPercent 0.25 and offset x 10, x becomes 100 + 200 * 0.25 + 10
  // = 160.
  const Vector3 p = startPos + (endPos - startPos) * lerpPercent + offset;
  if (GetTransform().Position() != p) GetTransform().SetPosition(p);
}
