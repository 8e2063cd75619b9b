#pragma once
// The tutorial's animated cursor. While active it replaces the player's pointer for the board: the
// board reads its pointer only through GetVirtualButton, GetVirtualButtonDown, GetVirtualButtonUp and
// GetVirtualMousePosition, so a demonstration drags tiles exactly as a finger would (the tutorial keeps
// the tiles it does not want moved locked).
//
// The cursor's animations are scene data: three demonstrations ("FirstRail", "HorizRail",
// "CurvedRails", numbers 0 to 2), each a looping list of keys that move `animatedCursorGridPosition`
// in board cells (fractional; x right, y down) and fire the animation events press and release. The
// stand-in animator plays them in the animation step of the frame (this component's late step, before
// the edge flags are handled). "ShouldExit" ends the loop at speed 3: a held cursor is released, and
// the leaving animation ends with ReportFinishedAnimation.
//
// An edge flag stays set from its event until the late step of the following frame, so the board's
// per-frame input step sees every press and release.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

class GameObject;
class Match3GameBoard;
class Match3Grid;

class VirtualInputController : public Component {
  JR_COMPONENT(VirtualInputController)
 public:
  enum class KeyEvent : int32_t { None = 0, ButtonDown = 1, ButtonUp = 2 };
  struct CursorKey {
    float time = 0;        // seconds from the start of the loop
    Vector2 cell;          // cursor position in cells at that time (linear between keys)
    KeyEvent event = KeyEvent::None;
  };
  struct Demonstration {
    std::string trigger;   // the animator trigger that starts it
    std::vector<CursorKey> keys;
    float loopLength = 2;  // seconds, then it starts again
  };
  static constexpr float kLeaveSeconds = 0.5f;  // length of the leaving animation at speed 1

  VirtualInputController() = default;

  bool isVirtualInputActive = false;
  Vector3 animatedCursorGridPosition;
  // Scene data.
  Handle<GameObject> cursorAnchor;
  Handle<Match3GameBoard> gameboard;
  Handle<SpriteRenderer> cursorSprRend;
  std::vector<Demonstration> demonstrations;  // numbered 0, 1, 2
  Vector3 gridOriginPos;
  float gridScaleFactor = 1;
  Vector3 gridOffset{0.6f, -0.6f, 0};
  bool animatedIsButtonDown = false;
  bool animatedIsButtonUp = false;
  bool animatedIsButton = false;
  uint64_t nextFrameToCheck = 0;
  Color clearColor{1, 1, 1, 0.5f};

  void EnableVirtualInput(int aAnimationSelect);
  void AttemptDisableVirtualInput();

  bool GetVirtualButton() const;
  bool GetVirtualButtonDown() const;
  bool GetVirtualButtonUp() const;
  Vector2 GetVirtualMousePosition() const;

  // Animation events.
  void AnimationSetButtonDown();
  void AnimationSetButtonUp();
  void ReportFinishedAnimation();

  Vector3 GridToWorldPointFloat(float aX, float aY) const;
  void resetAnimator();

  // The stand-in animator's state, for tests and the front end.
  int PlayingDemonstration() const { return playing; }
  bool ShouldExit() const { return shouldExit; }
  float AnimatorSpeed() const { return speed; }
  bool AnimatorEnabled() const { return animatorEnabled; }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void SetCursorColor(const Color& aColor);
  void AdvanceAnimation();

  bool gridTaken = false;  // the grid's measurements are taken once per scene
  bool animatorEnabled = false;
  bool shouldExit = false;
  float speed = 1;
  int playing = -1;  // the demonstration being played, -1 none
  float clock = 0;
  float leaveClock = -1;  // seconds of the leaving animation played; -1 not leaving
};
