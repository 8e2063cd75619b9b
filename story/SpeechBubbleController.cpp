/*
 * Places a speech bubble so that its tail points at the target's screen position while the box
 * stays within the parent's rectangle. RefreshBubble moves the whole bubble by the gap between
 * tail and target, so it depends on where RefreshPoint last put the tail. RefreshPoint slides the
 * tail along the box and chooses its edge and mirroring; without a target or camera it keeps the
 * last choice.
 */
#include "story/SpeechBubbleController.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void SpeechBubbleController::SetDialogueText(const std::string& aText) {
  if (Text* lText = text.Get(); lText && lText->GetText() != aText) lText->SetText(aText);
}

RectTransform* SpeechBubbleController::Bounds() const {
  Transform* lParent = GetTransform().GetParent();
  return lParent ? lParent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

bool SpeechBubbleController::TargetScreenPoint(Vector3& aPoint) const {
  Transform* lTarget = target.Get();
  const Camera* lCamera = Camera::Main();
  if (!lTarget || !lCamera) return false;
  aPoint = lCamera->WorldToScreenPoint(lTarget->Position() + targetOffset);
  return true;
}

void SpeechBubbleController::RefreshPoint() {
  RectTransform* lBox = dialogueBox.Get();
  RectTransform* lPoint = point.Get();
  if (!lBox || !lPoint) return;
  Transform& lBoxTransform = lBox->GetTransform();
  Transform& lPointTransform = lPoint->GetTransform();
  Vector3 lScreen{0, 0, 0};
  const bool lHasTarget = TargetScreenPoint(lScreen);
  if (lHasTarget) {
    const Rect lRect = lBox->GetRect();
    // With the box at local position zero: the world height of its top edge.
    const float lTop =
        lBoxTransform.TransformPoint(lBoxTransform.LocalPosition() + lBoxTransform.Up() * (lRect.y + lRect.height)).y;
    Vector3 lTail = lPointTransform.Position();
    lTail.x = lScreen.x;
    lPointTransform.SetPosition(lTail);
    // A target below the box's top edge puts the tail at the bottom: with the top at 300, a target
    // at 250 gives bottom and one at 300 gives top.
    bottomPoint = lScreen.y < lTop;
  }
  const Rect lRect = lBox->GetRect();
  const Vector3 lLocal = lPointTransform.LocalPosition();
  const Vector3 lScale = lPointTransform.LocalScale();
  // Keeps the tail off the corners. If the paddings leave no room between them, the right limit
  // wins.
  const float lX = std::min(lRect.x + lRect.width - pointPaddingRight, std::max(lRect.x + pointPaddingLeft, lLocal.x));
  const float lY = bottomPoint ? lRect.y + pointOffsetBottom : lRect.y + lRect.height - pointOffsetTop;
  const float lVertical = bottomPoint ? 1.0f : -1.0f;
  lPointTransform.SetLocalPosition({lX, lY, lLocal.z});
  if (lHasTarget) pointLeft = lScreen.x <= lBoxTransform.Position().x;
  lPointTransform.SetLocalScale({pointLeft ? 1.0f : -1.0f, lVertical, lScale.z});
}

void SpeechBubbleController::RefreshBubble() {
  RectTransform* lBox = dialogueBox.Get();
  if (!lBox) return;
  Transform& lBoxTransform = lBox->GetTransform();
  if (lBoxTransform.LocalPosition() != Vector3{0, 0, 0}) lBoxTransform.SetLocalPosition({0, 0, 0});
  Vector3 lScreen{0, 0, 0};
  if (!TargetScreenPoint(lScreen)) return;
  Transform& lOwn = GetTransform();
  if (RectTransform* lPoint = point.Get()) lOwn.SetPosition(lOwn.Position() + (lScreen - lPoint->GetTransform().Position()));
  RectTransform* lBounds = Bounds();
  if (!lBounds) return;
  const Rect lOuter = lBounds->GetRect();
  const Vector2 lSize = lBox->Size();
  const Vector3 lLocal = lOwn.LocalPosition();
  // Treats the bubble's position as the box's centre: in bounds from -960 to 960, a box 400 wide
  // stays between -760 and 760. This can pull the tail off the target until RefreshPoint slides it
  // back.
  lOwn.SetLocalPosition({std::min(lOuter.x + lOuter.width - lSize.x / 2, std::max(lOuter.x + lSize.x / 2, lLocal.x)),
                         std::min(lOuter.y + lOuter.height - lSize.y / 2, std::max(lOuter.y + lSize.y / 2, lLocal.y)),
                         lLocal.z});
}
