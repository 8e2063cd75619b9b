#pragma once
// Input: touches, mouse buttons, the pointer position and keys, sampled once at the start of each
// frame from what the front end or a test injected since the previous frame. "Down" and "up" read true
// only in the frame the change was sampled. Screen points are pixels with (0, 0) at the bottom left.
#include <string>
#include <vector>

#include "engine/Math.h"

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftControl, F3,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  // The phone's back key arrives as Escape.
  static constexpr KeyCode kBackKey = KeyCode::Escape;

  static bool GetKey(KeyCode aKey);
  static bool GetKeyDown(KeyCode aKey);
  static bool GetKeyUp(KeyCode aKey);
  static bool GetMouseButton(int aButton);
  static bool GetMouseButtonDown(int aButton);
  static bool GetMouseButtonUp(int aButton);
  static Vector3 MousePosition();
  // Touches follow the primary mouse button (finger 0) as on a phone, plus any injected touches.
  static int TouchCount();
  static Touch GetTouch(int aIndex);
  static const std::vector<Touch>& Touches();
  static Vector3 Acceleration();  // in units of standard gravity
};

// What the front end and tests feed in. Changes queue up and are sampled at the start of the next
// frame, in the order given, so a press and a release in one frame both show.
class InputInjector {
 public:
  void PointerDown(Vector2 aScreenPoint, int aButton = 0);
  void PointerMove(Vector2 aScreenPoint);
  void PointerUp(Vector2 aScreenPoint, int aButton = 0);
  void KeyDown(KeyCode aKey);
  void KeyUp(KeyCode aKey);
  void KeyPress(KeyCode aKey);  // down in the next frame, up in the one after
  void SetAcceleration(Vector3 aAcceleration);
  // Fingers by id; finger 0 is the primary mouse button (the same as PointerDown/Move/Up).
  void TouchDown(int aFingerId, Vector2 aScreenPoint);
  void TouchMove(int aFingerId, Vector2 aScreenPoint);
  void TouchUp(int aFingerId, Vector2 aScreenPoint);

  // The engine calls this at step 1 of every frame.
  void Sample();

  struct State {
    bool keys[static_cast<int>(KeyCode::Count)] = {};
    bool keysDown[static_cast<int>(KeyCode::Count)] = {};
    bool keysUp[static_cast<int>(KeyCode::Count)] = {};
    bool buttons[3] = {};
    bool buttonsDown[3] = {};
    bool buttonsUp[3] = {};
    Vector2 pointer{0, 0};
    Vector2 pointerDelta{0, 0};
    std::vector<Touch> touches;
    Vector3 acceleration{0, 0, -1};
  };
  const State& Current() const { return mState; }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
  struct Change {
    Kind kind;
    Vector2 point;
    int button;  // the finger id for touch changes
    KeyCode key;
  };
  std::vector<Change> mQueue;
  std::vector<KeyCode> mReleaseNextFrame;
  State mState;
};
