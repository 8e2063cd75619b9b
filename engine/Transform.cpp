/*
 * Stores just the local pose and derives world values by recursing through the parents; world
 * setters convert back into the parent's space. A link has two halves, the child's mParent and the
 * parent's mChildren, which SetParent changes together, while SetSiblingIndex only reorders the
 * list. SetParent also carries the scene and the activation state over to the moved object, so
 * links should change through it.
 */
#include "engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

glm::mat4 Transform::LocalToWorldMatrix() const {
  // The product applies right to left: scale, then rotation, then translation.
  glm::mat4 lLocal = glm::translate(glm::mat4(1.0f), mLocalPosition) * glm::mat4_cast(mLocalRotation) *
                     glm::scale(glm::mat4(1.0f), mLocalScale);
  if (const Transform* lParent = GetParent()) return lParent->LocalToWorldMatrix() * lLocal;
  return lLocal;
}

Vector3 Transform::Position() const {
  // The local position is a point in the parent's space, so the parent's matrix is applied, not
  // this object's own.
  if (const Transform* lParent = GetParent()) return lParent->TransformPoint(mLocalPosition);
  return mLocalPosition;
}

void Transform::SetPosition(const Vector3& aPosition) {
  if (const Transform* lParent = GetParent())
    mLocalPosition = lParent->InverseTransformPoint(aPosition);
  else
    mLocalPosition = aPosition;
}

Quaternion Transform::Rotation() const {
  if (const Transform* lParent = GetParent()) return lParent->Rotation() * mLocalRotation;
  return mLocalRotation;
}

void Transform::SetRotation(const Quaternion& aRotation) {
  if (const Transform* lParent = GetParent())
    mLocalRotation = glm::inverse(lParent->Rotation()) * aRotation;
  else
    mLocalRotation = aRotation;
}

Vector3 Transform::LossyScale() const {
  // Multiplies axis by axis and ignores rotations, so under a rotated, unevenly scaled chain it
  // can differ from the scale within the matrix.
  if (const Transform* lParent = GetParent()) return lParent->LossyScale() * mLocalScale;
  return mLocalScale;
}

Vector3 Transform::TransformPoint(const Vector3& aLocal) const {
  return Vector3(LocalToWorldMatrix() * Vector4(aLocal, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& aWorld) const {
  return Vector3(WorldToLocalMatrix() * Vector4(aWorld, 1.0f));
}

void Transform::Translate(const Vector3& aDelta, bool aSelfSpace) {
  // TransformDirection only rotates, so a self-space delta is not stretched by the object's scale.
  SetPosition(Position() + (aSelfSpace ? TransformDirection(aDelta) : aDelta));
}

void Transform::Rotate(const Vector3& aEulerDegrees, bool aWorldSpace) {
  const Quaternion lTurn = Quat::Euler(aEulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (aWorldSpace)
    SetRotation(lTurn * Rotation());
  else
    mLocalRotation = mLocalRotation * lTurn;
}

void Transform::LookAt(const Vector3& aTarget, const Vector3& aUp) {
  const Vector3 lForward = aTarget - Position();
  // A target closer than about 1e-6 units leaves the rotation alone, as normalizing a zero vector
  // would give NaN.
  if (glm::dot(lForward, lForward) < 1e-12f) return;
  const Vector3 lF = glm::normalize(lForward);
  Vector3 lR = glm::cross(aUp, lF);
  // When aUp is parallel to the view direction, as when looking straight up with the default, the
  // cross product vanishes and Vec::Forward replaces aUp.
  if (glm::dot(lR, lR) < 1e-12f) lR = glm::cross(Vec::Forward, lF);
  lR = glm::normalize(lR);
  const Vector3 lU = glm::cross(lF, lR);
  // The columns are right, up and forward, at right angles and of unit length, as quat_cast needs.
  // lU needs no normalizing because lF and lR already are perpendicular unit vectors.
  glm::mat3 lBasis(lR, lU, lF);
  SetRotation(glm::quat_cast(lBasis));
}

void Transform::SetParent(Transform* aParent, bool aWorldPositionStays) {
  if (aParent == GetParent()) return;
  // The walk starts at aParent itself, so parenting an object to itself is refused too. A cycle
  // would make the recursive world getters and Root run forever.
  for (Transform* lT = aParent; lT; lT = lT->GetParent())
    if (lT == this) {
      Log::ErrorF("Can't put '{}' under its own descendant", GetName());
      return;
    }
  GameObject& lObj = GetGameObject();
  // The active state and world pose depend on the old parent, so they are read before the links
  // change.
  const bool lWasActive = lObj.ActiveInHierarchy();
  const Vector3 lPos = Position();
  const Quaternion lRot = Rotation();
  const Vector3 lScale = LossyScale();
  if (Transform* lOld = GetParent())
    std::erase_if(lOld->mChildren, [this](const Handle<Transform>& h) { return h.Get() == this; });
  mParent = aParent;
  if (aParent) {
    // The object becomes the last child. Moving to the root skips this block, and the scene handle
    // stays as it was.
    aParent->mChildren.push_back(this);
    const int lScene = aParent->GetGameObject().SceneHandle();
    lObj.Walk([lScene](GameObject& aObj) { aObj.mScene = lScene; });
  }
  if (aWorldPositionStays) {
    // Runs after mParent has changed, because the setters convert through the new parent. When the
    // pose is not kept, the local values stay and the world pose shifts instead.
    SetPosition(lPos);
    SetRotation(lRot);
    const Vector3 lParentScale = aParent ? aParent->LossyScale() : Vector3(1, 1, 1);
    // A world scale of 2 under a parent scale of 4 gives a local 0.5. An axis where the parent's
    // scale is 0 takes the old world scale, avoiding a division by zero.
    for (int i = 0; i < 3; ++i) mLocalScale[i] = lParentScale[i] != 0 ? lScale[i] / lParentScale[i] : lScale[i];
  }
  // Activation comes last, so callbacks find the links, scene and pose already final.
  const bool lNowActive = lObj.ActiveInHierarchy();
  Engine& lE = Engine::Current();
  if (!lWasActive && lNowActive) lE.ActivateTree(lObj);
  if (lWasActive && !lNowActive) lE.DeactivateTree(lObj);
}

Transform& Transform::Root() {
  Transform* lT = this;
  while (Transform* lP = lT->GetParent()) lT = lP;
  return *lT;
}

Transform* Transform::GetChild(int aIndex) const {
  if (aIndex < 0 || aIndex >= ChildCount()) return nullptr;
  return mChildren[static_cast<size_t>(aIndex)].Get();
}

Transform* Transform::Find(std::string_view aPath) const {
  const Transform* lAt = this;
  while (!aPath.empty()) {
    const size_t lSlash = aPath.find('/');
    // With no slash left, substr takes the whole rest. An empty path returns this transform.
    const std::string_view lName = aPath.substr(0, lSlash);
    const Transform* lNext = nullptr;
    for (const auto& lChild : lAt->mChildren)
      if (Transform* lT = lChild.Get(); lT && lT->GetName() == lName) {
        lNext = lT;
        // The first child with the name wins and the search does not go back: if it lacks the next
        // name, a later sibling of the same name is not tried.
        break;
      }
    if (!lNext) return nullptr;
    lAt = lNext;
    aPath = lSlash == std::string_view::npos ? std::string_view{} : aPath.substr(lSlash + 1);
  }
  return const_cast<Transform*>(lAt);
}

bool Transform::IsChildOf(const Transform& aParent) const {
  // Starts at this object, so a transform counts as a child of itself.
  for (const Transform* lT = this; lT; lT = lT->GetParent())
    if (lT == &aParent) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const Transform* lParent = GetParent();
  if (!lParent) return 0;
  for (size_t i = 0; i < lParent->mChildren.size(); ++i)
    if (lParent->mChildren[i].Get() == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int aIndex) {
  Transform* lParent = GetParent();
  if (!lParent) return;
  auto& lList = lParent->mChildren;
  std::erase_if(lList, [this](const Handle<Transform>& h) { return h.Get() == this; });
  // The index counts positions after removal: in [A, B, C], moving A to 1 gives [B, A, C].
  aIndex = std::clamp(aIndex, 0, static_cast<int>(lList.size()));
  lList.insert(lList.begin() + aIndex, Handle<Transform>(this));
}

void Transform::SetAsLastSibling() {
  // ChildCount is one past the end once this object is taken out; the clamp brings it to the last
  // place.
  if (Transform* lParent = GetParent()) SetSiblingIndex(lParent->ChildCount());
}

void Transform::DetachChildren() {
  // A copy, because each SetParent call erases from mChildren.
  const auto lChildren = mChildren;
  for (const auto& lChild : lChildren)
    if (Transform* lT = lChild.Get()) lT->SetParent(nullptr, true);
}
