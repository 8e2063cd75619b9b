#pragma once
// The one mover of a level's flying effects: objective markers, booster and swap lerpers, popcorn
// kernels and vomit tiles fly along short Bezier curves and run a callback on arrival. A curve is
// built in one go (CreateNewCurve, any setters, LaunchCurve) and then runs by itself; the level
// controller makes one manager per level scene and calls UpdateCurves once a frame, before the board.
// A moved object must outlive its curve (callers fly pooled effects or tiles they keep); one that is
// destroyed meanwhile is skipped, and its callback still runs on arrival.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/PoolNonComponent.h"

class CurveManager {
 public:
  using StandardDelegate = std::function<void()>;
  enum class CurveType : int { Quadratic = 0, Cubic = 1 };

  struct CurveData {
    Handle<GameObject> movedObject;      // its world position is set every update
    Vector3 startPos{0, 0, 0};           // world
    Vector3 endPos{0, 0, 0};             // world
    Vector3 startTangent{0, 0, 0};       // first control point
    Vector3 endTangent{0, 0, 0};         // second control point (cubic curves only)
    float speed = 1;                     // curve parameter per second: the flight lasts 1 / speed s
    float currentTime = 0;               // the curve parameter, 0..1
    StandardDelegate endDelegate;        // run on arrival; may be empty
    CurveType type = CurveType::Cubic;   // kept when the record is cleared and reused

    // The point of the curve at parameter aT.
    Vector3 PointAt(float aT) const;
  };

  // A pool of max(aInitialePoolSize, 1) records, grown on demand.
  explicit CurveManager(int aInitialePoolSize = 2);

  // Opens the pending curve from aStart to aEnd, control points at 25 % and 75 % of the line (a
  // pending curve is reused; its kind is kept). Nothing at all for an empty object.
  void CreateNewCurve(GameObject* aObject, const Vector3& aStart, const Vector3& aEnd);
  // Cubic, with aTangent as both control points.
  void SetTangent(const Vector3& aTangent);
  // Quadratic: the curve bends toward aStartTangent only (aEndTangent is stored, not used).
  void SetTangents(const Vector3& aStartTangent, const Vector3& aEndTangent);
  void SetTopSpeed(float aSpeed);
  void SetEndDelegate(StandardDelegate aLerpComplete);
  // Puts the object at the start and runs the curve; nothing is pending afterwards.
  void LaunchCurve();
  // Advances every running curve by the frame time times its speed. A curve arrives when its
  // parameter reaches 1: its object stands exactly on the end point, its callback runs (it may launch
  // curves, which move in this same update) and its record goes back to the pool. A curve that cannot
  // make progress in a finite way (an infinite speed from a zero-length flight, whatever the frame
  // time) arrives at once rather than never.
  void UpdateCurves();
  void UpdateCurves(float aDeltaTime);
  // Empties a record (kind kept).
  static void ClearCurve(CurveData& aData);

  int ActiveCurves() const { return static_cast<int>(allCurves.size()); }
  bool HasPendingCurve() const { return createdCurve != nullptr; }

 private:
  PoolNonComponent<CurveData> pool;
  std::vector<CurveData*> allCurves;       // running, in launch order
  std::vector<CurveData*> curvesToRemove;  // arrived during the current update
  CurveData* createdCurve = nullptr;       // pending
};
