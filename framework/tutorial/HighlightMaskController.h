#pragma once
// The nine-piece pulsing frame of a tutorial highlight: four corners (one corner design mirrored by
// negative scales), four edges and a centre, sized in mask pixels at 100 pixels per scale unit around
// a tile, a scene object or a screen region. Its creator sizes it right after the copy; a template
// with shouldStartEnabled sizes itself to 130 x 130 before its first frame, after that call.
// Every frame it breathes between 0.98 and 1.06 of its start scale.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GameObject;

class HighlightMaskController : public Component {
  JR_COMPONENT(HighlightMaskController)
 public:
  HighlightMaskController() = default;

  float desiredWidth = 0;
  float desiredHeight = 0;
  // Scene data: the pieces.
  Handle<GameObject> centerMask;
  Handle<GameObject> cornerTLMask, cornerTRMask, cornerBLMask, cornerBRMask;
  Handle<GameObject> edgeMaskL, edgeMaskR, edgeMaskT, edgeMaskB;
  float edgingPixelRadius = 64;
  float widthFactor = 0;
  float heightFactor = 0;
  float bufferPixelAmount = 40;
  Vector3 startScale{1, 1, 1};
  float pulseRateFactor = 3;
  float pulseFactor = 0.04f;
  bool shouldStartEnabled = false;

  // Sizes the frame around a region (mask pixels; the sign is ignored).
  void setHighlightRegionDimensions(float aWidth, float aHeight);
  void setHighlightSingleTile() { setHighlightRegionDimensions(150, 150); }

 protected:
  void Start() override;
  void Update() override;
};
