#pragma once
// Position, rotation and scale of a game object, local to its parent, and the parent-child links.
// World values are computed through the parent chain on every read.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Transform : public Component {
  JR_COMPONENT(Transform)
 public:
  Transform() = default;

  Vector3 LocalPosition() const { return mLocalPosition; }
  void SetLocalPosition(const Vector3& aPosition) { mLocalPosition = aPosition; }
  Quaternion LocalRotation() const { return mLocalRotation; }
  void SetLocalRotation(const Quaternion& aRotation) { mLocalRotation = aRotation; }
  Vector3 LocalScale() const { return mLocalScale; }
  void SetLocalScale(const Vector3& aScale) { mLocalScale = aScale; }
  Vector3 LocalEulerAngles() const { return Quat::EulerAngles(mLocalRotation); }
  void SetLocalEulerAngles(const Vector3& aDegrees) { mLocalRotation = Quat::Euler(aDegrees); }

  Vector3 Position() const;
  void SetPosition(const Vector3& aPosition);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& aRotation);
  Vector3 EulerAngles() const { return Quat::EulerAngles(Rotation()); }
  void SetEulerAngles(const Vector3& aDegrees) { SetRotation(Quat::Euler(aDegrees)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& aPosition, const Quaternion& aRotation) {
    SetPosition(aPosition);
    SetRotation(aRotation);
  }

  Vector3 Forward() const { return Rotation() * Vec::Forward; }
  Vector3 Up() const { return Rotation() * Vec::Up; }
  Vector3 Right() const { return Rotation() * Vec::Right; }

  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  Vector3 TransformPoint(const Vector3& aLocal) const;
  Vector3 InverseTransformPoint(const Vector3& aWorld) const;
  Vector3 TransformDirection(const Vector3& aLocal) const { return Rotation() * aLocal; }
  Vector3 InverseTransformDirection(const Vector3& aWorld) const { return glm::inverse(Rotation()) * aWorld; }

  // World-space unless aSelfSpace.
  void Translate(const Vector3& aDelta, bool aSelfSpace = false);
  // Degrees; in local space unless aWorldSpace.
  void Rotate(const Vector3& aEulerDegrees, bool aWorldSpace = false);
  void LookAt(const Vector3& aTarget, const Vector3& aUp = Vec::Up);

  Transform* GetParent() const { return mParent.Get(); }
  // Moves this object under aParent (none: to the root). Keeps the world pose when aWorldPositionStays.
  // Activation follows: an object that becomes active or inactive in the hierarchy gets its callbacks.
  void SetParent(Transform* aParent, bool aWorldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  Transform* GetChild(int aIndex) const;
  const std::vector<Handle<Transform>>& Children() const { return mChildren; }
  // A child by name, or a path of names below this one ("Tiles/Tile 3"); inactive children count.
  Transform* Find(std::string_view aPath) const;
  bool IsChildOf(const Transform& aParent) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int aIndex);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

 private:
  friend class GameObject;
  friend class Engine;
  Vector3 mLocalPosition{0, 0, 0};
  Quaternion mLocalRotation{1, 0, 0, 0};
  Vector3 mLocalScale{1, 1, 1};
  Handle<Transform> mParent;
  std::vector<Handle<Transform>> mChildren;
};
