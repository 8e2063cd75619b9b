#pragma once
// The smoke that hides the board while it is reshuffled: brooms sweep in from the left edge of the
// screen, the smoke fades in once the leading broom reaches the board, and when the trailing broom has
// crossed the board the wall is full (OnFullSmoke: the level reshuffles behind it) and the smoke fades
// out; the sweep ends when the trailing broom leaves the screen on the right. The wall's own position
// is its top-left corner; it extends right and down.
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

class FXSmokeWall : public Component {
  JR_COMPONENT(FXSmokeWall)
 public:
  using StandardDelegate = std::function<void()>;
  enum class SweepingState : int { None = 0, BeforeBoard = 1, WithinBoard = 2, AfterBoard = 3 };

  struct Broom {
    Handle<Transform> transform;
    Handle<SpriteRenderer> spriteRenderer;  // first among the broom's children; may be empty
    Handle<ParticleSystem> particle;        // first among the broom's children; may be empty
  };

  FXSmokeWall() = default;

  StandardDelegate OnFullSmoke;  // the smoke covers the board
  // Scene data.
  Handle<Animator> myAnimator;  // triggers "FadeIn", "FadeOut", "Cancel"; may be empty
  Handle<ParticleSystem> smokeParticle;
  Handle<SpriteRenderer> topLeftSprite, topRightSprite, bottomLeftSprite, bottomRightSprite, centerSprite;
  Handle<GameObject> broomPrefab;  // one broom; empty makes bare brooms
  float broomSpeed = 12.0f;        // world units per second

  // Sizes the wall to aWidth x aHeight world units and makes the brooms. At least one broom is made:
  // with none the trailing broom never crosses the board, the level never reshuffles and its input
  // stays locked, so a board of one or two rows (half its last row index is 0) still gets one.
  void Initialize(float aWidth, float aHeight, int aNumberOfBrooms);
  void StartSmokeEffect();
  // Cancels a sweep at once: no OnFullSmoke follows.
  void StopSmokeEffect();
  bool IsPlaying() const { return currentState != SweepingState::None; }

  SweepingState CurrentState() const { return currentState; }
  const std::vector<Broom>& Brooms() const { return allBrooms; }
  Vector2 SizeOfWall() const { return sizeOfWall; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float BroomX(size_t aIndex) const;

  std::vector<Broom> allBrooms;
  Vector2 sizeOfWall{0, 0};
  SweepingState currentState = SweepingState::None;
  Vector3 broomEndPoint{0, 0, 0};
};
