#include "match3/board/CurveManager.h"

#include <algorithm>

#include "engine/Transform.h"

CurveManager::CurveManager(int aInitialRecords) {
  for (int i = 0; i < aInitialRecords; ++i) mPool.push_back(std::make_unique<Curve>());
}

Vector3 CurveManager::Curve::PointAt(float aT) const {
  const float u = 1 - aT;
  if (quadratic) return u * u * start + 2 * u * aT * control1 + aT * aT * end;
  return u * u * u * start + 3 * u * u * aT * control1 + 3 * u * aT * aT * control2 + aT * aT * aT * end;
}

void CurveManager::CreateNewCurve(GameObject* aObject, const Vector3& aStart, const Vector3& aEnd) {
  if (!aObject) return;
  if (!mPrepared) {
    if (mPool.empty()) {
      mPrepared = std::make_unique<Curve>();
    } else {
      mPrepared = std::move(mPool.back());
      mPool.pop_back();
    }
  }
  *mPrepared = Curve();
  mPrepared->object = aObject;
  mPrepared->start = aStart;
  mPrepared->end = aEnd;
  mPrepared->control1 = aStart + (aEnd - aStart) * 0.25f;
  mPrepared->control2 = aStart + (aEnd - aStart) * 0.75f;
}

void CurveManager::SetTopSpeed(float aSpeed) {
  if (mPrepared) mPrepared->speed = aSpeed;
}

void CurveManager::SetTangents(const Vector3& aStartTangent, const Vector3& aEndTangent) {
  if (!mPrepared) return;
  mPrepared->quadratic = true;
  mPrepared->control1 = aStartTangent;
  mPrepared->endTangent = aEndTangent;
}

void CurveManager::SetEndDelegate(LerpComplete aLerpComplete) {
  if (mPrepared) mPrepared->onComplete = std::move(aLerpComplete);
}

void CurveManager::LaunchCurve() {
  if (!mPrepared) return;
  if (GameObject* lObject = mPrepared->object.Get()) lObject->GetTransform().SetPosition(mPrepared->start);
  mActive.push_back(std::move(mPrepared));
}

void CurveManager::Update(float aDeltaTime) {
  // Callbacks may launch new curves: walk the ones active now, settle the finished ones after.
  const size_t lCount = mActive.size();
  std::vector<Curve*> lFinished;
  for (size_t i = 0; i < lCount; ++i) {
    Curve* lCurve = mActive[i].get();
    lCurve->t = std::min(1.0f, lCurve->t + aDeltaTime * lCurve->speed);
    if (GameObject* lObject = lCurve->object.Get()) lObject->GetTransform().SetPosition(lCurve->PointAt(lCurve->t));
    if (lCurve->t >= 1) lFinished.push_back(lCurve);
  }
  for (Curve* lCurve : lFinished) {
    LerpComplete lDone = std::move(lCurve->onComplete);
    auto lIt = std::find_if(mActive.begin(), mActive.end(), [lCurve](const auto& aC) { return aC.get() == lCurve; });
    mPool.push_back(std::move(*lIt));
    mActive.erase(lIt);
    if (lDone) lDone();
  }
}
