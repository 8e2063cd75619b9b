#pragma once
// A Reelkit interactable the player picks up with one finger and drags, or holds with two to drag,
// turn and pinch-scale; a second tap within 0.2 s mirrors it. When the last finger lets go it is
// dropped: every ReelkitDragReceiver whose outline it overlaps receives it; a drop that overlaps none
// plays missSound and, with snapBackOnMiss, returns it to where it was before its first frame. Sounds
// play on the Reelkit sound manager's channel "DraggableSoundEffect". The scene is 2D under an
// orthographic main camera; the object's depth (z) stays fixed.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "framework/reelkit/ReelkitActor.h"
#include "framework/reelkit/ReelkitInteractable.h"

namespace Brassfern::Reelkit {

class ReelkitDragReceiver;

class ReelkitDraggable : public ReelkitInteractable {
  JR_COMPONENT(ReelkitDraggable)
 public:
  static constexpr const char* kSoundChannel = "DraggableSoundEffect";
  static constexpr float kDoubleTapSeconds = 0.2f;
  static constexpr float kMaxTurnRadians = 4.0f;
  static constexpr float kMidpointSlack = 0.1f;  // world units

  struct ReceiverCollider {
    Handle<PolygonCollider2D> collider;
    Handle<ReelkitDragReceiver> pairedReceiver;
  };

  ReelkitDraggable() = default;

  // Scene data.
  Handle<Animator> targetAnimator;       // gets dragAnimation, hitAnimation, missAnimation; may be none
  Handle<SpriteRenderer> targetRenderer;  // for SetRendererAlpha
  bool enableHighlighting = true;
  std::string dragAnimation;            // trigger set on pick-up
  std::string hitAnimation;             // trigger set when a drop hits a receiver
  std::string missAnimation;            // trigger set on a miss; cleared on pick-up
  AudioClipPtr pickupSound, hitSound, missSound;
  float audioVolume = 1;                // 0..1
  std::string receiverDragAnimation;    // trigger set on every receiver on pick-up
  std::string receiverMissAnimation;    // trigger set on each receiver a drop misses
  bool snapBackOnMiss = true;
  float scaleMax = 100;
  float scaleMin = 0;
  bool blockedByUI = false;             // refuse pick-ups while the pointer is over UI

  bool EnableHighlighting() const { return enableHighlighting; }
  void SetEnableHighlighting(bool aEnable) { enableHighlighting = aEnable; }
  PolygonCollider2D* MyCollider() const { return myCollider.Get(); }
  bool PickedUp() const { return pickedUp; }
  bool Flipped() const { return flipped; }
  const std::vector<int>& TouchIds() const { return touchIds; }
  Vector3 StartingPosition() const { return startingPosition; }
  Vector2 ReleasePosition() const { return releasePosition; }

  void MouseDownAction(Vector2 aPosition) override;
  void MouseUpAction(Vector2 aPosition) override { releasePosition = aPosition; }
  void MouseExitAction(Vector2 aPosition, bool aInteractChange = false) override;

  void SetReciever(ReelkitDragReceiver& aReceiver);
  void DropObject();
  void SetupAnchors();
  bool TestCollision();
  void ResetPosition();
  void SetRendererAlpha(float aAlpha);

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector3 WorldPoint(Vector2 aScreen) const;
  bool Overlaps(const ReceiverCollider& aReceiver) const;
  void PlayDragSound(const AudioClipPtr& aClip) const;
  void ReadAnchors(const std::vector<Touch>& aTouches);

  Vector2 releasePosition{0, 0};
  Vector2 currentHeldPosition{0, 0};
  std::vector<Handle<ReelkitDragReceiver>> allRecievers;
  bool hasReceivers = false;
  bool pickedUp = false;
  bool flipped = false;
  Vector3 startingPosition{0, 0, 0};
  Vector3 transformOffset{0, 0, 0};
  Vector3 anchorA{0, 0, 0};
  Handle<PolygonCollider2D> myCollider;
  std::vector<ReceiverCollider> receiverColliders;
  float depth = 0;
  float timeSinceClick = 0;
  Vector3 anchorB{0, 0, 0};
  Vector3 initialScale{1, 1, 1};
  Vector3 tempUpVector{0, 1, 0};
  float angle = 0;
  float initialMagnitude = 0;
  std::vector<int> touchIds;
};

// Counts the draggables lying on it and, once it holds numberNeeded, sends reelkitTrigger to the
// running scripts (a broadcast through its actor); every further receipt at or above the number sends
// it again. Counts are not clamped.
class ReelkitDragReceiver : public Component {
  JR_COMPONENT(ReelkitDragReceiver)
 public:
  ReelkitDragReceiver() = default;

  // Scene data.
  Handle<Animator> targetAnimator;      // gets itemPlacedAnimation and the draggables' receiver triggers
  std::string itemPlacedAnimation;
  std::string reelkitTrigger;           // sent when enough objects were received
  std::vector<Handle<ReelkitDraggable>> allDraggableObjects;
  bool turnOffRemaining = false;        // when complete, switch off every accepted draggable's box collider
  bool turnOffWhenFound = false;        // switch off each received draggable's box collider
  int numberNeeded = 1;

  int currentNumberOfObjects = 0;       // state

  void ReceiveObject(ReelkitDraggable& aDraggable);
  void ReduceCount(int aAmount) { currentNumberOfObjects -= aAmount; }
  void ResetAllDraggables();

 protected:
  void Start() override;

 private:
  Handle<ReelkitActor> actor;
};

}  // namespace Brassfern::Reelkit
