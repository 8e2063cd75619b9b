#pragma once
// Flies scene objects along Bezier curves: one curve is prepared at a time, then launched; every
// launched curve moves its object each Update. The level controller makes it and updates it once a
// frame; the board hands it to popcorn and the vomit meter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class CurveManager {
 public:
  using LerpComplete = std::function<void()>;

  explicit CurveManager(int aInitialRecords = 2);

  // Prepares a cubic curve from aStart to aEnd with its control points at 25 % and 75 % of the line,
  // speed 1, no end callback; nothing when the object is missing.
  void CreateNewCurve(GameObject* aObject, const Vector3& aStart, const Vector3& aEnd);
  // The prepared curve's parameter grows by frame time x speed: the flight lasts 1 / speed seconds.
  void SetTopSpeed(float aSpeed);
  // Makes the prepared curve quadratic with aStartTangent as its control point (aEndTangent is kept).
  void SetTangents(const Vector3& aStartTangent, const Vector3& aEndTangent);
  void SetEndDelegate(LerpComplete aLerpComplete);
  // Puts the object at the curve's start and starts the curve; nothing stays prepared.
  void LaunchCurve();
  // Moves every launched curve's object on by aDeltaTime; a curve that reaches its end runs its
  // callback once and its record goes back to the pool.
  void Update(float aDeltaTime);
  int ActiveCurves() const { return static_cast<int>(mActive.size()); }

 private:
  struct Curve {
    Handle<GameObject> object;
    Vector3 start{0, 0, 0};
    Vector3 control1{0, 0, 0};
    Vector3 control2{0, 0, 0};
    Vector3 end{0, 0, 0};
    Vector3 endTangent{0, 0, 0};
    bool quadratic = false;
    float speed = 1;
    float t = 0;
    LerpComplete onComplete;
    Vector3 PointAt(float aT) const;
  };
  std::vector<std::unique_ptr<Curve>> mPool;
  std::vector<std::unique_ptr<Curve>> mActive;
  std::unique_ptr<Curve> mPrepared;
};
