#pragma once
// Game objects: a name, a tag, an active flag, a transform and any number of components.
//
// Creating an active object (Create, a template copy, a scene build) runs Awake and OnEnable of its
// components inside the creating call. Destroy defers to the end of the frame (the object stays usable
// until then); DestroyImmediate destroys at once (tests and pools). Destruction runs children first:
// each object's components get OnDisable, then OnDestroy, then their routines end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class Transform;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new, active object in the scene being built (or else the active scene), under aParent if given.
  static GameObject& Create(std::string aName, Transform* aParent = nullptr);

  // Copies aOriginal's whole hierarchy with every component's current field values (see Handle.h for
  // how handles are remapped). The copy's root is named after the original plus "(Clone)".
  static GameObject& Instantiate(const GameObject& aOriginal, Transform* aParent = nullptr,
                                 bool aWorldPositionStays = false);
  static GameObject& Instantiate(const GameObject& aOriginal, const Vector3& aPosition, const Quaternion& aRotation,
                                 Transform* aParent = nullptr);
  // Copies the component's object and returns the copy's matching component.
  template <typename T>
  static T& Instantiate(const T& aComponent, Transform* aParent = nullptr) {
    return static_cast<T&>(InstantiateComponent(aComponent, aParent));
  }
  static Component& InstantiateComponent(const Component& aComponent, Transform* aParent);

  static void Destroy(GameObject* aObject);
  static void Destroy(Component* aComponent);
  static void DestroyImmediate(GameObject* aObject);
  static void DestroyImmediate(Component* aComponent);
  // Keeps the object's hierarchy (from its root) across single-mode scene loads.
  static void DontDestroyOnLoad(GameObject& aObject);

  // Active objects only. A name with '/' is a path from a root object ("Board/Tiles/Tile 3").
  static GameObject* Find(std::string_view aNameOrPath);
  static GameObject* FindWithTag(std::string_view aTag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view aTag);
  template <typename T>
  static T* FindObjectOfType(bool aIncludeInactive = false) {
    for (GameObject* lObj : AllObjects(aIncludeInactive))
      if (T* lT = lObj->GetComponent<T>()) return lT;
    return nullptr;
  }
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool aIncludeInactive = false) {
    std::vector<T*> lOut;
    for (GameObject* lObj : AllObjects(aIncludeInactive))
      for (T* lT : lObj->GetComponents<T>()) lOut.push_back(lT);
    return lOut;
  }
  // Every object in the loaded scenes and the kept objects, roots in creation order, each followed by
  // its descendants; templates never.
  static std::vector<GameObject*> AllObjects(bool aIncludeInactive = false);

  const std::string& GetName() const { return mName; }
  void SetName(std::string aName) { mName = std::move(aName); }
  const std::string& GetTag() const { return mTag; }
  void SetTag(std::string aTag);
  static constexpr std::string_view kDefaultTag = "Untagged";
  bool CompareTag(std::string_view aTag) const { return mTag == aTag; }
  int GetLayer() const { return mLayer; }
  void SetLayer(int aLayer) { mLayer = aLayer; }

  bool ActiveSelf() const { return mActiveSelf; }
  // Active itself, every ancestor active, and not part of a template.
  bool ActiveInHierarchy() const;
  void SetActive(bool aActive);
  bool IsTemplate() const;
  // Destroy was called and the end of the frame has not come yet.
  bool IsDestroyPending() const { return mDestroyPending; }
  int SceneHandle() const { return mScene; }

  Transform& GetTransform() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... aArgs) {
    auto lComponent = std::make_unique<T>(std::forward<Args>(aArgs)...);
    T& lRef = *lComponent;
    Attach(std::move(lComponent));
    return lRef;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& lC : mComponents)
      if (auto* lT = dynamic_cast<T*>(lC.get()); lT && !lC->mDestroyed) return lT;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> lOut;
    for (const auto& lC : mComponents)
      if (auto* lT = dynamic_cast<T*>(lC.get()); lT && !lC->mDestroyed) lOut.push_back(lT);
    return lOut;
  }
  // The first component whose class name is aClassName.
  Component* GetComponent(std::string_view aClassName) const;
  template <typename T>
  T* GetComponentInChildren(bool aIncludeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool aIncludeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

  // Calls HandleMessage(aName, aArg) on every component of this object (and of its active
  // descendants with aToDescendants). Inactive objects get nothing. True when any component handled it.
  bool SendMessage(std::string_view aName, const MessageArg& aArg = {}, bool aToDescendants = false);
  bool BroadcastMessage(std::string_view aName, const MessageArg& aArg = {}) {
    return SendMessage(aName, aArg, true);
  }

  // Pre-order walk of this object and its descendants.
  void Walk(const std::function<void(GameObject&)>& aVisit, bool aIncludeInactive = true);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Transform;
  friend struct Scene;
  GameObject() = default;
  void Attach(std::unique_ptr<Component> aComponent);

  std::string mName;
  std::string mTag = "Untagged";
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mDestroyPending = false;
  int mScene = 0;
  std::vector<std::unique_ptr<Component>> mComponents;  // [0] is the transform
};

#include "engine/Transform.h"

template <typename T>
T* Component::GetComponent() const {
  return mGameObject->GetComponent<T>();
}

template <typename T>
T* GameObject::GetComponentInChildren(bool aIncludeInactive) const {
  T* lFound = nullptr;
  const_cast<GameObject*>(this)->Walk(
      [&](GameObject& aObj) {
        if (!lFound && (aIncludeInactive || aObj.ActiveInHierarchy())) lFound = aObj.GetComponent<T>();
      },
      aIncludeInactive);
  return lFound;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool aIncludeInactive) const {
  std::vector<T*> lOut;
  const_cast<GameObject*>(this)->Walk(
      [&](GameObject& aObj) {
        if (aIncludeInactive || aObj.ActiveInHierarchy())
          for (T* lT : aObj.GetComponents<T>()) lOut.push_back(lT);
      },
      aIncludeInactive);
  return lOut;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (Transform* lT = &GetTransform(); lT; lT = lT->GetParent())
    if (T* lFound = lT->GetGameObject().GetComponent<T>()) return lFound;
  return nullptr;
}
