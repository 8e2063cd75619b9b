/*
 * Carries out the object side of the engine's life cycle: creation, cloning, activation,
 * destruction, messages and searches all go through Engine::Current(), which holds the object and
 * tag tables. New and copied trees end in the engine's activation step, while a component added
 * later is woken by Attach, if its object is active by then. Searches filter those tables by live
 * scene and active state. Calls into components can change the hierarchy, so the loops around them
 * work on copied lists of handles.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/detail/ObjectTable.h"

// Popping from the back removes the transform, slot 0, last, so GetTransform still works while the
// other components are destroyed.
GameObject::~GameObject() {
  // Components go first (they may still look at their object while they are destroyed).
  while (!mComponents.empty()) mComponents.pop_back();
}

GameObject& GameObject::Create(std::string aName, Transform* aParent) {
  Engine& lE = Engine::Current();
  GameObject& lObj = lE.NewObject(std::move(aName), aParent, lE.CreationScene(aParent));
  lE.ActivateTree(lObj);
  return lObj;
}

GameObject& GameObject::Instantiate(const GameObject& aOriginal, Transform* aParent, bool aWorldPositionStays) {
  return Engine::Current().CloneTree(aOriginal, aParent, aWorldPositionStays, nullptr, nullptr);
}

GameObject& GameObject::Instantiate(const GameObject& aOriginal, const Vector3& aPosition,
                                    const Quaternion& aRotation, Transform* aParent) {
  Engine& lE = Engine::Current();
  // Place the copy before it wakes, so Awake sees its final pose.
  const bool lWasActive = aOriginal.mActiveSelf;
  // The clone takes over this flag, so the copy starts asleep while the original gets its own
  // value back right after.
  const_cast<GameObject&>(aOriginal).mActiveSelf = false;
  GameObject& lCopy = lE.CloneTree(aOriginal, aParent, false, nullptr, nullptr);
  const_cast<GameObject&>(aOriginal).mActiveSelf = lWasActive;
  lCopy.GetTransform().SetPosition(aPosition);
  lCopy.GetTransform().SetRotation(aRotation);
  // Written directly because SetActive could call ActivateTree itself, and the next line does that
  // already.
  lCopy.mActiveSelf = lWasActive;
  lE.ActivateTree(lCopy);
  return lCopy;
}

// CloneTree is told which source component to track and reports its counterpart in the copy
// through lFound.
Component& GameObject::InstantiateComponent(const Component& aComponent, Transform* aParent) {
  Component* lFound = nullptr;
  Engine::Current().CloneTree(aComponent.GetGameObject(), aParent, false, &aComponent, &lFound);
  assert(lFound);
  return *lFound;
}

void GameObject::Destroy(GameObject* aObject) {
  if (aObject) Engine::Current().QueueDestroy(aObject);
}

void GameObject::Destroy(Component* aComponent) {
  if (aComponent) Engine::Current().QueueDestroy(aComponent);
}

void GameObject::DestroyImmediate(GameObject* aObject) {
  if (aObject) Engine::Current().DestroyNow(*aObject);
}

void GameObject::DestroyImmediate(Component* aComponent) {
  if (aComponent) Engine::Current().DestroyComponentNow(*aComponent);
}

// Marks the whole tree from the root, inactive objects included, so calling it on a child keeps
// its parents and siblings too. Templates stay templates.
void GameObject::DontDestroyOnLoad(GameObject& aObject) {
  Transform& lRoot = aObject.GetTransform().Root();
  if (lRoot.GetGameObject().mScene == kTemplateScene) return;
  lRoot.GetGameObject().Walk([](GameObject& aObj) { aObj.mScene = kKeptScene; });
}

bool GameObject::ActiveInHierarchy() const {
  if (mScene == kTemplateScene) return false;
  for (const Transform* lT = &GetTransform(); lT; lT = lT->GetParent())
    if (!lT->GetGameObject().mActiveSelf) return false;
  return true;
}

bool GameObject::IsTemplate() const { return mScene == kTemplateScene; }

// Only a change of the effective state reaches the engine. Under an inactive parent, lWas and lNow
// are both false, so just the flag is stored.
void GameObject::SetActive(bool aActive) {
  if (mActiveSelf == aActive) return;
  const bool lWas = ActiveInHierarchy();
  mActiveSelf = aActive;
  const bool lNow = ActiveInHierarchy();
  Engine& lE = Engine::Current();
  if (!lWas && lNow) lE.ActivateTree(*this);
  if (lWas && !lNow) lE.DeactivateTree(*this);
}

// Relies on the transform being the first component attached; the cast is unchecked.
Transform& GameObject::GetTransform() const { return static_cast<Transform&>(*mComponents.front()); }

void GameObject::Attach(std::unique_ptr<Component> aComponent) {
  Component& lC = *aComponent;
  // The owner, the handle reference and the list entry are all set before Register and Awake,
  // which may use them.
  lC.mGameObject = this;
  lC.mRef = detail::ObjectTable::Reserve(&lC);
  mComponents.push_back(std::move(aComponent));
  Engine& lE = Engine::Current();
  lE.Register(lC);
  if (ActiveInHierarchy() && lE.HoldingWake()) {
    lE.HoldWake(lC);
  } else if (ActiveInHierarchy()) {
    // Awake may destroy the component, so the handle is tested before lC is touched again.
    Handle<Component> lHandle = &lC;
    lC.mAwoken = true;
    lE.Guarded(lC, "Awake", [&] { lC.Awake(); });
    if (lHandle) lE.EnableComponent(lC);
  }
}

Component* GameObject::GetComponent(std::string_view aClassName) const {
  for (const auto& lC : mComponents)
    if (lC->ClassName() == aClassName && !lC->mDestroyed) return lC.get();
  return nullptr;
}

bool GameObject::SendMessage(std::string_view aName, const MessageArg& aArg, bool aToDescendants) {
  if (!ActiveInHierarchy()) return false;
  bool lHandled = false;
  // Handlers may add or destroy components, or destroy this object. Handles taken beforehand let
  // dead targets be skipped, and components added meanwhile don't get this message.
  Handle<GameObject> lSelf = this;
  std::vector<Handle<Component>> lTargets;
  for (const auto& lC : mComponents) lTargets.push_back(lC.get());
  for (const auto& lH : lTargets) {
    Component* lC = lH.Get();
    if (!lC) continue;
    try {
      // The call stands left of the ||, so a component still gets the message after an earlier one
      // handled it.
      lHandled = lC->HandleMessage(aName, aArg) || lHandled;
    } catch (const std::exception& lEx) {
      Log::ErrorF("Message {} to {} on '{}' failed: {}", aName, lC->ClassName(), mName, lEx.what());
    }
  }
  if (aToDescendants && lSelf) {
    const auto lChildren = GetTransform().Children();
    for (const auto& lChild : lChildren)
      if (Transform* lT = lChild.Get()) lHandled = lT->GetGameObject().SendMessage(aName, aArg, true) || lHandled;
  }
  return lHandled;
}

// Without aIncludeInactive only each object's own flag is tested, so a start object under an
// inactive parent is still visited. Children are read after the visit, so ones it adds are walked
// too.
void GameObject::Walk(const std::function<void(GameObject&)>& aVisit, bool aIncludeInactive) {
  if (!aIncludeInactive && !mActiveSelf) return;
  aVisit(*this);
  const auto lChildren = GetTransform().Children();
  for (const auto& lChild : lChildren)
    if (Transform* lT = lChild.Get()) lT->GetGameObject().Walk(aVisit, aIncludeInactive);
}

std::vector<GameObject*> GameObject::AllObjects(bool aIncludeInactive) {
  Engine& lE = Engine::Current();
  std::vector<GameObject*> lOut;
  for (auto& [lSerial, lObj] : lE.mObjects) {
    if (!lE.IsSceneLive(lObj->mScene)) continue;
    if (!aIncludeInactive && !lObj->ActiveInHierarchy()) continue;
    lOut.push_back(lObj.get());
  }
  return lOut;
}

GameObject* GameObject::Find(std::string_view aNameOrPath) {
  std::string_view lPath = aNameOrPath;
  const bool lRooted = !lPath.empty() && lPath.front() == '/';
  if (lRooted) lPath.remove_prefix(1);
  const size_t lSlash = lPath.find('/');
  if (lSlash == std::string_view::npos && !lRooted) {
    for (GameObject* lObj : AllObjects(false))
      if (lObj->mName == lPath) return lObj;
    return nullptr;
  }
  // "Board/Tiles/Tile 3" gives root "Board" and rest "Tiles/Tile 3"; "/Board" gives "Board" and an
  // empty rest, which matches parentless objects only. If the rest isn't found under one root, the
  // next root of that name is tried.
  const std::string_view lRootName = lPath.substr(0, lSlash);
  const std::string_view lRest = lSlash == std::string_view::npos ? std::string_view{} : lPath.substr(lSlash + 1);
  for (GameObject* lObj : AllObjects(false)) {
    if (lObj->GetTransform().GetParent() || lObj->mName != lRootName) continue;
    if (lRest.empty()) return lObj;
    if (Transform* lT = lObj->GetTransform().Find(lRest); lT && lT->GetGameObject().ActiveInHierarchy())
      return &lT->GetGameObject();
  }
  return nullptr;
}

void GameObject::SetTag(std::string aTag) {
  if (mTag == aTag) return;
  Engine& lE = Engine::Current();
  // DropTag runs while the old tag is still set, KeepTag once the new one is.
  if (mTag != kDefaultTag) lE.DropTag(*this);
  mTag = std::move(aTag);
  if (mTag != kDefaultTag) lE.KeepTag(*this);
}

// Only objects with a tag of their own are kept in the engine's tag list (in creation order), so a
// search by tag (the main camera, every frame) does not walk every object.
GameObject* GameObject::FindWithTag(std::string_view aTag) {
  Engine& lE = Engine::Current();
  // Objects with the default tag are not in mTagged, so they need the full scan.
  if (aTag == kDefaultTag) {
    for (GameObject* lObj : AllObjects(false))
      if (lObj->mTag == aTag) return lObj;
    return nullptr;
  }
  for (const auto& [lSerial, lObj] : lE.mTagged)
    if (lObj->mTag == aTag && lE.IsSceneLive(lObj->mScene) && lObj->ActiveInHierarchy()) return lObj;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view aTag) {
  std::vector<GameObject*> lOut;
  Engine& lE = Engine::Current();
  if (aTag == kDefaultTag) {
    for (GameObject* lObj : AllObjects(false))
      if (lObj->mTag == aTag) lOut.push_back(lObj);
    return lOut;
  }
  // The tag list also holds inactive objects, hence the checks on each entry.
  for (const auto& [lSerial, lObj] : lE.mTagged)
    if (lObj->mTag == aTag && lE.IsSceneLive(lObj->mScene) && lObj->ActiveInHierarchy()) lOut.push_back(lObj);
  return lOut;
}
