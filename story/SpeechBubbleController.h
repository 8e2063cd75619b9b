#pragma once
// The screen-space bubble that shows chatter over a figure in the park. Late in every frame it turns
// its tail (the point) under or over the target's screen position, moves itself so that the tail
// touches that position, and keeps the whole box inside its parent's rectangle.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class BaseShowable;
class RectTransform;
class Text;
class Transform;

class SpeechBubbleController : public Component {
  JR_COMPONENT(SpeechBubbleController)
 public:
  SpeechBubbleController() = default;

  // Scene data.
  Handle<Transform> target;           // the figure spoken for; empty leaves the bubble where it is
  Vector3 targetOffset{0, 2, 0};      // world offset from the target to the point the tail aims at
  Handle<Text> text;                  // the bubble's text
  Handle<BaseShowable> showable;      // shows and hides the bubble
  Handle<RectTransform> dialogueBox;  // the box, kept at local position zero
  Handle<RectTransform> point;        // the tail
  float pointOffsetTop = 0;           // pixels: tail below the box's top edge when it points up
  float pointOffsetBottom = 0;        // pixels: tail above the box's bottom edge when it points down
  float pointPaddingLeft = 0;         // pixels the tail keeps from the box's left edge
  float pointPaddingRight = 0;        // pixels the tail keeps from the box's right edge
  // Run-time state: the last orientation, kept while there is no target.
  bool bottomPoint = true;  // the tail hangs from the bottom edge
  bool pointLeft = true;    // the target lies left of the box's centre (tail not mirrored)

  // Writes the label only when the text differs.
  void SetDialogueText(const std::string& aText);
  // The parent's rectangle, which bounds the bubble; null without one.
  RectTransform* Bounds() const;
  void Refresh() {
    RefreshPoint();
    RefreshBubble();
  }
  void RefreshPoint();
  void RefreshBubble();

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  bool TargetScreenPoint(Vector3& aPoint) const;
};
