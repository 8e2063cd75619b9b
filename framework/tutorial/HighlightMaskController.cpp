/*
 * Lays out nine mask pieces around a region and pulses the whole frame. Sizing writes the pieces'
 * local transforms, while Update writes only the component's own scale, so a resize does not
 * disturb the pulse.
 */
#include "framework/tutorial/HighlightMaskController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
void Place(const Handle<GameObject>& aPiece, Vector3 aPosition, Vector3 aScale, bool aMove = true) {
  if (GameObject* lPiece = aPiece.Get()) {
    if (aMove) lPiece->GetTransform().SetLocalPosition(aPosition);
    lPiece->GetTransform().SetLocalScale(aScale);
  }
}
}  // namespace

void HighlightMaskController::Start() {
  // Update multiplies this saved scale rather than the current one, so the pulse does not compound
  // from frame to frame.
  startScale = GetTransform().LocalScale();
  if (shouldStartEnabled) setHighlightRegionDimensions(130, 130);
}

void HighlightMaskController::setHighlightRegionDimensions(float aWidth, float aHeight) {
  desiredWidth = std::fabs(aWidth) + bufferPixelAmount;
  desiredHeight = std::fabs(aHeight) + bufferPixelAmount;
  const float r = edgingPixelRadius / 100.0f;
  // With the default fields, a width of 130 becomes 170 with the buffer; less two 64-pixel edgings
  // that leaves 42, so widthFactor is 0.42 and the corners sit at x -0.21 and 0.21.
  widthFactor = (desiredWidth - 2 * edgingPixelRadius) / 100.0f;
  heightFactor = (desiredHeight - 2 * edgingPixelRadius) / 100.0f;
  const float wf = widthFactor;
  const float hf = heightFactor;
  Place(cornerTLMask, {-wf / 2, hf / 2, 0}, {-r, r, 1});
  Place(cornerTRMask, {wf / 2, hf / 2, 0}, {r, r, 1});
  Place(cornerBLMask, {-wf / 2, -hf / 2, 0}, {-r, -r, 1});
  Place(cornerBRMask, {wf / 2, -hf / 2, 0}, {r, -r, 1});
  Place(edgeMaskL, {-wf / 2, 0, 0}, {hf, r, 1});
  Place(edgeMaskR, {wf / 2, 0, 0}, {hf, r, 1});
  Place(edgeMaskB, {0, -hf / 2, 0}, {wf, r, 1});
  Place(edgeMaskT, {0, hf / 2, 0}, {wf, r, 1});
  Place(centerMask, {}, {wf, hf, 1}, false);
}

void HighlightMaskController::Update() {
  const float lPulse = 1 + pulseFactor * (std::sin(Time::ScaledTime() * pulseRateFactor) + 0.5f);
  GetTransform().SetLocalScale(startScale * lPulse);
}
