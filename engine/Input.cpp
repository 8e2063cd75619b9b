/*
 * Collects injected input and folds it into one state per frame, which the static Input readers
 * fetch from the current engine. The pointer, key and touch calls only append to a queue; Sample
 * clears the one-frame flags, ages the touches, releases keys due from KeyPress and then replays
 * the queue in order. Acceleration bypasses the queue: it shows at once and stays until set again.
 * Button 0 and finger 0 are one input, so pressing that button also creates a touch.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {
const InputInjector::State& S() { return Engine::Current().GetInput().Current(); }
int K(KeyCode aKey) { return static_cast<int>(aKey); }
// Guards the three-element button arrays: a query for another button reads false, and Sample drops
// presses and releases of it.
bool ValidButton(int aButton) { return aButton >= 0 && aButton < 3; }
}  // namespace

bool Input::GetKey(KeyCode aKey) { return S().keys[K(aKey)]; }
bool Input::GetKeyDown(KeyCode aKey) { return S().keysDown[K(aKey)]; }
bool Input::GetKeyUp(KeyCode aKey) { return S().keysUp[K(aKey)]; }
bool Input::GetMouseButton(int aButton) { return ValidButton(aButton) && S().buttons[aButton]; }
bool Input::GetMouseButtonDown(int aButton) { return ValidButton(aButton) && S().buttonsDown[aButton]; }
bool Input::GetMouseButtonUp(int aButton) { return ValidButton(aButton) && S().buttonsUp[aButton]; }
Vector3 Input::MousePosition() { return Vector3(S().pointer, 0.0f); }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int aIndex) {
  const auto& lTouches = S().touches;
  // A bad index yields a default Touch, whose finger id 0 and phase Began look real, so compare
  // the index with TouchCount first.
  if (aIndex < 0 || aIndex >= static_cast<int>(lTouches.size())) return {};
  return lTouches[static_cast<size_t>(aIndex)];
}
// Refers to the live list, which Sample erases from and appends to; don't keep references to its
// elements across frames.
const std::vector<Touch>& Input::Touches() { return S().touches; }
Vector3 Input::Acceleration() { return S().acceleration; }

void InputInjector::PointerDown(Vector2 aScreenPoint, int aButton) {
  mQueue.push_back({Kind::Down, aScreenPoint, aButton, KeyCode::None});
}
void InputInjector::PointerMove(Vector2 aScreenPoint) {
  mQueue.push_back({Kind::Move, aScreenPoint, 0, KeyCode::None});
}
void InputInjector::PointerUp(Vector2 aScreenPoint, int aButton) {
  mQueue.push_back({Kind::Up, aScreenPoint, aButton, KeyCode::None});
}
void InputInjector::KeyDown(KeyCode aKey) { mQueue.push_back({Kind::KeyDown, {}, 0, aKey}); }
void InputInjector::KeyUp(KeyCode aKey) { mQueue.push_back({Kind::KeyUp, {}, 0, aKey}); }
void InputInjector::KeyPress(KeyCode aKey) {
  KeyDown(aKey);
  // Takes two samples: the first finds the key both here and in the queue, so it presses it and
  // puts the release off; the second releases it.
  mReleaseNextFrame.push_back(aKey);
}
void InputInjector::TouchDown(int aFingerId, Vector2 aScreenPoint) {
  // Finger 0 takes the pointer path, so the mouse button, the pointer and the touch change
  // together.
  if (aFingerId == 0) return PointerDown(aScreenPoint);
  mQueue.push_back({Kind::TouchDown, aScreenPoint, aFingerId, KeyCode::None});
}
void InputInjector::TouchMove(int aFingerId, Vector2 aScreenPoint) {
  if (aFingerId == 0) return PointerMove(aScreenPoint);
  mQueue.push_back({Kind::TouchMove, aScreenPoint, aFingerId, KeyCode::None});
}
void InputInjector::TouchUp(int aFingerId, Vector2 aScreenPoint) {
  if (aFingerId == 0) return PointerUp(aScreenPoint);
  mQueue.push_back({Kind::TouchUp, aScreenPoint, aFingerId, KeyCode::None});
}
void InputInjector::SetAcceleration(Vector3 aAcceleration) { mState.acceleration = aAcceleration; }

void InputInjector::Sample() {
  State& s = mState;
  std::fill(std::begin(s.keysDown), std::end(s.keysDown), false);
  std::fill(std::begin(s.keysUp), std::end(s.keysUp), false);
  std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
  std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
  // Taken before the replay, so that pointerDelta spans the whole frame.
  const Vector2 lPrevious = s.pointer;
  // Touches that ended last frame are gone; the rest are stationary until they move.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& lT : s.touches) {
    lT.phase = TouchPhase::Stationary;
    lT.deltaPosition = {0, 0};
  }
  // Keys pressed in an earlier frame by KeyPress are released now, unless pressed again in this one.
  std::vector<KeyCode> lRelease;
  // Swapping leaves the member empty, so what is added to it below belongs to the next frame.
  lRelease.swap(mReleaseNextFrame);
  std::vector<Change> lQueue;
  lQueue.swap(mQueue);
  for (const Change& c : lQueue) {
    if (c.kind == Kind::KeyDown) mReleaseNextFrame.erase(std::remove(mReleaseNextFrame.begin(), mReleaseNextFrame.end(), c.key), mReleaseNextFrame.end());
  }
  for (KeyCode lKey : lRelease) {
    // A press queued for this very frame goes down now and up in the next one.
    const bool lDownNow = std::any_of(lQueue.begin(), lQueue.end(),
                                      [lKey](const Change& c) { return c.kind == Kind::KeyDown && c.key == lKey; });
    // Pressing a key again while it is still held thus keeps it down for another frame, without a
    // new keysDown.
    if (lDownNow) {
      mReleaseNextFrame.push_back(lKey);
      continue;
    }
    // The key may be up already, through KeyUp or because it was listed twice; then no further
    // keysUp is reported.
    if (s.keys[K(lKey)]) {
      s.keys[K(lKey)] = false;
      s.keysUp[K(lKey)] = true;
    }
  }
  for (const Change& c : lQueue) {
    switch (c.kind) {
      case Kind::KeyDown:
        // Only a real change sets the flag, so repeated presses don't count. Down then up in one
        // frame leaves keysDown and keysUp true but keys false.
        if (!s.keys[K(c.key)]) s.keysDown[K(c.key)] = true;
        s.keys[K(c.key)] = true;
        break;
      case Kind::KeyUp:
        if (s.keys[K(c.key)]) s.keysUp[K(c.key)] = true;
        s.keys[K(c.key)] = false;
        break;
      case Kind::Down:
        if (!ValidButton(c.button)) break;
        s.pointer = c.point;
        if (!s.buttons[c.button]) s.buttonsDown[c.button] = true;
        s.buttons[c.button] = true;
        if (c.button == 0) {
          // Drops any earlier touch of this finger, even one that ended in this frame, so an id
          // occurs at most once in the list.
          std::erase_if(s.touches, [](const Touch& t) { return t.fingerId == 0; });
          s.touches.push_back({0, c.point, {0, 0}, TouchPhase::Began, 1});
        }
        break;
      case Kind::Move:
        s.pointer = c.point;
        for (auto& lT : s.touches)
          if (lT.fingerId == 0 && lT.phase != TouchPhase::Began) {
            // Adds up over several moves: from x 10 to 14 to 20 gives 4 + 6 = 10. The position
            // must be updated after the delta, which is measured from it.
            lT.deltaPosition += c.point - lT.position;
            lT.position = c.point;
            lT.phase = TouchPhase::Moved;
          } else if (lT.fingerId == 0) {
            // A touch that began in this frame keeps phase Began and a zero delta, so its start
            // isn't hidden by a move; only the position follows.
            lT.position = c.point;
          }
        break;
      case Kind::TouchDown:
        std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == c.button; });
        s.touches.push_back({c.button, c.point, {0, 0}, TouchPhase::Began, 1});
        break;
      case Kind::TouchMove:
        for (auto& lT : s.touches)
          if (lT.fingerId == c.button) {
            if (lT.phase != TouchPhase::Began) {
              lT.deltaPosition += c.point - lT.position;
              lT.phase = TouchPhase::Moved;
            }
            lT.position = c.point;
          }
        break;
      case Kind::TouchUp:
        for (auto& lT : s.touches)
          if (lT.fingerId == c.button) {
            // The last stretch up to the lifting point still counts as movement. A touch left in
            // phase Ended after the replay stays readable for this frame and is erased by the next
            // Sample.
            lT.deltaPosition += c.point - lT.position;
            lT.position = c.point;
            lT.phase = TouchPhase::Ended;
          }
        break;
      case Kind::Up:
        if (!ValidButton(c.button)) break;
        s.pointer = c.point;
        if (s.buttons[c.button]) s.buttonsUp[c.button] = true;
        s.buttons[c.button] = false;
        if (c.button == 0)
          for (auto& lT : s.touches)
            if (lT.fingerId == 0) {
              lT.deltaPosition += c.point - lT.position;
              lT.position = c.point;
              lT.phase = TouchPhase::Ended;
            }
        break;
    }
  }
  // Net movement only: a pointer going from x 100 to 130 and back to 110 gives 10.
  s.pointerDelta = s.pointer - lPrevious;
}
