#include "framework/Bezier/BezierPoint.h"

#include "engine/Transform.h"
#include "framework/Bezier/BezierCurve.h"

namespace Brassfern::Bezier {

namespace {
// The projection of aPoint onto the plane through the world origin with normal aNormal.
Vector3 ProjectOntoPlane(const Vector3& aPoint, const Vector3& aNormal) {
  return aPoint - aNormal * (glm::dot(aPoint, aNormal) / glm::dot(aNormal, aNormal));
}
}  // namespace

BezierPoint::BezierPoint(BezierCurve* aParent) : parent(aParent) {}

BezierCurve* BezierPoint::Parent() const { return parent.Get(); }

void BezierPoint::SetParent(BezierCurve* aParent) {
  parent = aParent;
  UpdatePlaneRestriction();
}

void BezierPoint::SetMainPointLocal(const Vector3& aValue) {
  mainPointLocal = aValue;
  UpdatePlaneRestriction();
}

void BezierPoint::SetUpTangentLocal(const Vector3& aValue) {
  upTangentOffsetLocal = aValue - mainPointLocal;
  UpdatePlaneRestriction();
}

void BezierPoint::SetDownTangentLocal(const Vector3& aValue) {
  downTangentOffsetLocal = aValue - mainPointLocal;
  UpdatePlaneRestriction();
}

Vector3 BezierPoint::MainPoint() const {
  const BezierCurve* lCurve = parent.Get();
  return lCurve ? lCurve->GetTransform().TransformPoint(mainPointLocal) : Vec::Zero;
}

void BezierPoint::SetMainPoint(const Vector3& aValue) {
  const BezierCurve* lCurve = parent.Get();
  if (!lCurve) return;
  mainPointLocal = lCurve->GetTransform().InverseTransformPoint(aValue);
  UpdatePlaneRestriction();
}

Vector3 BezierPoint::UpTangent() const {
  const BezierCurve* lCurve = parent.Get();
  return lCurve ? lCurve->GetTransform().TransformPoint(UpTangentLocal()) : Vec::Zero;
}

void BezierPoint::SetUpTangent(const Vector3& aValue) {
  const BezierCurve* lCurve = parent.Get();
  if (!lCurve) return;
  upTangentOffsetLocal = lCurve->GetTransform().InverseTransformPoint(aValue) - mainPointLocal;
  UpdatePlaneRestriction();
}

Vector3 BezierPoint::DownTangent() const {
  const BezierCurve* lCurve = parent.Get();
  return lCurve ? lCurve->GetTransform().TransformPoint(DownTangentLocal()) : Vec::Zero;
}

void BezierPoint::SetDownTangent(const Vector3& aValue) {
  const BezierCurve* lCurve = parent.Get();
  if (!lCurve) return;
  downTangentOffsetLocal = lCurve->GetTransform().InverseTransformPoint(aValue) - mainPointLocal;
  UpdatePlaneRestriction();
}

void BezierPoint::UpdatePlaneRestriction() {
  const BezierCurve* lCurve = parent.Get();
  if (!lCurve || !lCurve->IsRestricted()) return;
  const Vector3 lNormal = lCurve->RestrictionPlaneNormal();
  // A zero normal names no plane.
  if (glm::dot(lNormal, lNormal) == 0.0f) return;
  // Each point is projected once and stored without going back through the setters: in float a point
  // projected through the curve's frame and back rarely lands exactly on the plane again (an oblique
  // normal, a tilted curve), so projecting until nothing changes would never stop. The main point
  // goes first, carrying its control points along, as its setter does.
  const Transform& lFrame = lCurve->GetTransform();
  if (const Vector3 lMain = ProjectOntoPlane(MainPoint(), lNormal); lMain != MainPoint())
    mainPointLocal = lFrame.InverseTransformPoint(lMain);
  if (const Vector3 lUp = ProjectOntoPlane(UpTangent(), lNormal); lUp != UpTangent())
    upTangentOffsetLocal = lFrame.InverseTransformPoint(lUp) - mainPointLocal;
  if (const Vector3 lDown = ProjectOntoPlane(DownTangent(), lNormal); lDown != DownTangent())
    downTangentOffsetLocal = lFrame.InverseTransformPoint(lDown) - mainPointLocal;
}

}  // namespace Brassfern::Bezier
