/*
 * Flies objects along Bezier curves. CreateNewCurve opens a pending record, the setters write into
 * it and do nothing when none is open, and LaunchCurve hands it to the running list. UpdateCurves
 * then steps the running records; arrived ones are cleared and checked in to the pool after the
 * loop. The lists share records by raw pointer, so a record must leave allCurves before the pool
 * can hand it out again.
 */
#include "match3/board/CurveManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
constexpr float kStartTangentShare = 0.25f;
constexpr float kEndTangentShare = 0.75f;
}  // namespace

Vector3 CurveManager::CurveData::PointAt(float aT) const {
  // The weights add up to 1 for either kind: at aT = 0.5 the quadratic uses 1/4, 1/2, 1/4 and the
  // cubic 1/8, 3/8, 3/8, 1/8.
  const float u = 1 - aT;
  if (type == CurveType::Quadratic) return u * u * startPos + 2 * u * aT * startTangent + aT * aT * endPos;
  return u * u * u * startPos + 3 * u * u * aT * startTangent + 3 * u * aT * aT * endTangent + aT * aT * aT * endPos;
}

CurveManager::CurveManager(int aInitialePoolSize) : pool(std::max(aInitialePoolSize, 1)) {}

void CurveManager::ClearCurve(CurveData& aData) {
  const CurveType lType = aData.type;
  aData = CurveData();
  aData.type = lType;
}

void CurveManager::CreateNewCurve(GameObject* aObject, const Vector3& aStart, const Vector3& aEnd) {
  if (!aObject) return;
  if (createdCurve)
    ClearCurve(*createdCurve);
  else
    createdCurve = pool.CheckOut();
  createdCurve->movedObject = aObject;
  createdCurve->startPos = aStart;
  createdCurve->endPos = aEnd;
  createdCurve->startTangent = aStart + (aEnd - aStart) * kStartTangentShare;
  createdCurve->endTangent = aStart + (aEnd - aStart) * kEndTangentShare;
}

void CurveManager::SetTangent(const Vector3& aTangent) {
  if (!createdCurve) return;
  createdCurve->type = CurveType::Cubic;
  createdCurve->startTangent = aTangent;
  createdCurve->endTangent = aTangent;
}

void CurveManager::SetTangents(const Vector3& aStartTangent, const Vector3& aEndTangent) {
  if (!createdCurve) return;
  createdCurve->type = CurveType::Quadratic;
  createdCurve->startTangent = aStartTangent;
  createdCurve->endTangent = aEndTangent;
}

void CurveManager::SetTopSpeed(float aSpeed) {
  if (createdCurve) createdCurve->speed = aSpeed;
}

void CurveManager::SetEndDelegate(StandardDelegate aLerpComplete) {
  if (createdCurve) createdCurve->endDelegate = std::move(aLerpComplete);
}

void CurveManager::LaunchCurve() {
  if (!createdCurve) return;
  if (GameObject* lObject = createdCurve->movedObject.Get()) lObject->GetTransform().SetPosition(createdCurve->startPos);
  allCurves.push_back(createdCurve);
  createdCurve = nullptr;
}

void CurveManager::UpdateCurves() { UpdateCurves(Time::DeltaTime()); }

void CurveManager::UpdateCurves(float aDeltaTime) {
  // The length is read again on every step: a curve launched by an arrival moves in this update.
  for (size_t i = 0; i < allCurves.size(); ++i) {
    CurveData* lCurve = allCurves[i];
    if (!lCurve) {
      Log::Info("caught a null curve");
      continue;
    }
    const float lStep = aDeltaTime * lCurve->speed;
    // An infinite speed times a zero frame time is NaN. Added to currentTime it would make every
    // later comparison with 1 false, and the curve would never arrive. A finite case: speed 2 and
    // a 0.1 s frame add 0.2.
    if (std::isfinite(lStep) && std::isfinite(lCurve->speed))
      lCurve->currentTime = std::min(lCurve->currentTime + lStep, 1.0f);
    else
      lCurve->currentTime = 1;
    if (GameObject* lObject = lCurve->movedObject.Get())
      lObject->GetTransform().SetPosition(lCurve->currentTime >= 1 ? lCurve->endPos : lCurve->PointAt(lCurve->currentTime));
    if (lCurve->currentTime >= 1) {
      // Removal waits until the loop is over, because erasing here would shift the later curves
      // down and the index would skip one.
      curvesToRemove.push_back(lCurve);
      // The callback may launch curves (growing allCurves), so it runs on a moved-out copy.
      StandardDelegate lDone = std::move(lCurve->endDelegate);
      lCurve->endDelegate = nullptr;
      if (lDone) lDone();
    }
  }
  for (CurveData* lCurve : curvesToRemove) {
    // Clearing before check-in also drops the object handle, so an idle record refers to nothing.
    ClearCurve(*lCurve);
    allCurves.erase(std::find(allCurves.begin(), allCurves.end(), lCurve));
    pool.CheckIn(lCurve);
  }
  curvesToRemove.clear();
}
