/*
 * Runs the frame loop of a game and the life of its objects, scenes and templates. Step advances
 * the clock, then runs starts, updates, routines and late updates in a fixed order, and leaves
 * queued destroys and scene requests to the end of the frame. Objects are owned by mObjects under
 * their serial; the frame, canvas and tag lists hold plain pointers and must be kept in step with
 * it. Callbacks may create or destroy almost anything, so loops here work on copies, swapped lists
 * and handles that are looked up again. The static SceneManager, Resources, Screen, Application
 * and Time calls act on the engine that gCurrent points to.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/Canvas.h"
#include "engine/detail/ObjectTable.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
// Engines nest like a stack: the constructor remembers the engine it replaces and the destructor
// puts that one back. Step also makes its own engine current.
Engine* gCurrent = nullptr;

struct SceneEntry {
  std::string name;
  SceneManager::Builder builder;
};
// A local static is built on first use, so scenes can be registered from the initialisers of other
// globals, whatever order those run in.
std::vector<SceneEntry>& SceneRegistry() {
  static std::vector<SceneEntry> sRegistry;
  return sRegistry;
}
// Holds the same names in the same order as the registry, so RegisteredNames can return a plain
// reference without building a list.
std::vector<std::string>& SceneNames() {
  static std::vector<std::string> sNames;
  return sNames;
}
// The pointer leads into the registry vector, so registering a new scene may leave it dangling.
// Use it at once or copy what is needed.
const SceneEntry* FindSceneEntry(std::string_view aName) {
  for (const auto& lEntry : SceneRegistry())
    if (lEntry.name == aName) return &lEntry;
  return nullptr;
}

// The path keeps the spelling it was registered with, since LoadTemplate takes the object's name
// from it; lookups go through the map key instead.
struct TemplateEntry {
  std::string path;
  Resources::TemplateBuilder builder;
};
std::map<std::string, TemplateEntry>& TemplateRegistry() {
  static std::map<std::string, TemplateEntry> sRegistry;
  return sRegistry;
}
// Leading slashes don't count: "//ui/panel" and "ui/panel" give the same key. Registering and
// looking up must both go through here, or they would miss each other.
std::string TemplateKey(std::string_view aPath) {
  std::string lKey = Files::Lower(aPath);
  while (!lKey.empty() && lKey.front() == '/') lKey.erase(lKey.begin());
  return lKey;
}

// Shared by the whole process and not by one engine, so a handler stays subscribed after the
// engine it was added under is gone.
Event<Scene, LoadSceneMode>& SceneLoadedEvent() {
  static Event<Scene, LoadSceneMode> sEvent;
  return sEvent;
}
Event<Scene>& SceneUnloadedEvent() {
  static Event<Scene> sEvent;
  return sEvent;
}

std::function<void(const std::string&)>& UrlHandler() {
  static std::function<void(const std::string&)> sHandler;
  return sHandler;
}

// Post-order list of a hierarchy: children before their parent.
void PostOrder(GameObject& aRoot, std::vector<GameObject*>& aOut) {
  const auto lChildren = aRoot.GetTransform().Children();
  for (const auto& lChild : lChildren)
    if (Transform* lT = lChild.Get()) PostOrder(lT->GetGameObject(), aOut);
  // The object is added after its children: for A with children B and D, where B has child C, the
  // list is C, B, D, A.
  aOut.push_back(&aRoot);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Engine

Engine::Engine(EngineOptions aOptions)
    : mOptions(std::move(aOptions)), mSettings(mOptions.dataDir / "settings.json"), mContent(mOptions.contentDir) {
  mPrevious = gCurrent;
  gCurrent = this;
  mRoutines.SetClock(&mTime);
  // One seed sets both the random numbers and the guids. Without a seed neither is touched here.
  if (mOptions.seed) {
    Random::InitState(*mOptions.seed);
    Guid::Seed(*mOptions.seed);
  }
  mSettings.Load();
  // Until a scene is loaded, objects go to an unnamed scene, as they would in an empty project.
  mScenes.push_back({mNextSceneHandle++, "", true});
  // The active scene must name a live record from the start, because CreationScene falls back to
  // it for objects without a parent.
  mActiveScene = mScenes.back().handle;
}

Engine::~Engine() {
  // Scene objects and kept objects get their disable and destroy steps; templates never woke.
  std::vector<GameObject*> lRoots;
  for (auto& [lSerial, lObj] : mObjects)
    if (!lObj->GetTransform().GetParent()) lRoots.push_back(lObj.get());
  // Handles are made while all the pointers are still good. A destroy step may take another root
  // with it, and its handle then gives null in the loop below.
  std::vector<Handle<GameObject>> lHandles(lRoots.begin(), lRoots.end());
  for (auto& lH : lHandles)
    if (GameObject* lObj = lH.Get()) DestroyNow(*lObj);
  mRoutines.StopAll();
  mTagged.clear();
  mObjects.clear();
  // Restored last, so destroy steps that call Engine::Current() still find an engine.
  gCurrent = mPrevious;
}

// Needs a running engine; the assert is the one check. Code that may run without an engine has
// CurrentOrNull.
Engine& Engine::Current() {
  assert(gCurrent && "no engine is running");
  return *gCurrent;
}

Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::LogStepFailure(Component& aComponent, const char* aStep, const char* aWhat) {
  Log::ErrorF("{} of {} on '{}' failed: {}", aStep, aComponent.ClassName(), aComponent.GetName(), aWhat);
}

void Engine::Step(float aUnscaledDelta) {
  gCurrent = this;
  // 1. Time and input.
  mTime.unscaledDeltaTime = aUnscaledDelta;
  // With a delta of 0.02 and a scale of 0.5, deltaTime is 0.01 and unscaledDeltaTime stays 0.02.
  // Both are set before input, hooks and components run, so all of them see the same frame.
  mTime.deltaTime = aUnscaledDelta * mTime.timeScale;
  mTime.time += mTime.deltaTime;
  mTime.unscaledTime += aUnscaledDelta;
  ++mTime.frameCount;
  mInput.Sample();
  RunHooks(FrameHook::UiEvents);
  RunHooks(FrameHook::Early);

  // 2. Before-first-frame steps.
  RunStarts();

  // 3. Per-frame steps. Components created during the walk are appended and not visited.
  WalkOrdered(false, false);
  // Holds the components of order 0. Negative orders have just run and positive ones follow, so
  // orders 5, 0 and -10 update as -10, 0, 5.
  WalkFrameList(mUpdateList, "Update", [](Component& aC) { aC.Update(); });
  WalkOrdered(true, false);

  // 4. Routines.
  mRoutines.ResumeDue();

  // 5. Animation.
  RunHooks(FrameHook::Animation);

  // 6. Late per-frame steps.
  WalkOrdered(false, true);
  WalkFrameList(mLateList, "LateUpdate", [](Component& aC) { aC.LateUpdate(); });
  WalkOrdered(true, true);
  RunHooks(FrameHook::Late);

  // 7. End of frame.
  mRoutines.ResumeEndOfFrame();
  // Destroys come before scene requests, so objects queued this frame are gone when a new scene is
  // built. Objects queued while scenes change wait for the next frame's flush.
  FlushDestroyed();
  ProcessSceneRequests();
  // Renumbers the slots in the frame lists, so it has to run when no walk over them is under way.
  CompactFrameLists();
}

void Engine::RunStarts() {
  if (mPendingStart.empty()) return;
  mStartScratch.clear();
  // Swapping first means that a component enabled by another one's Start lands in the now empty
  // pending list and gets its own Start in the next frame.
  mStartScratch.swap(mPendingStart);
  // In creation order, as the components were made (serials count up).
  if (mStartScratch.size() > 1)
    std::stable_sort(mStartScratch.begin(), mStartScratch.end(),
                     [](const Handle<Component>& a, const Handle<Component>& b) { return a.Serial() < b.Serial(); });
  // A component disabled again before this step is dropped: enabling it again lists it again.
  for (const auto& lH : mStartScratch) {
    Component* lC = lH.Get();
    // Enabling, disabling and enabling again before this step lists a component twice; mStarted
    // lets only the first entry through.
    if (!lC || lC->mStarted || !lC->mEnableCalled) continue;
    // Set before the call, so a Start that fails is not tried again.
    lC->mStarted = true;
    Guarded(*lC, "Start", [lC] { lC->Start(); });
  }
  mStartScratch.clear();
}

void Engine::RunHooks(FrameHook aWhen) {
  // Hooks added while this runs wait for the next pass; removed ones are blanked, then dropped after.
  ++mHookDepth;
  const size_t lCount = mHooks.size();
  for (size_t i = 0; i < lCount; ++i) {
    Hook& lHook = mHooks[i];
    // An id of 0 marks a hook that was removed while hooks were running.
    if (lHook.when != aWhen || lHook.id == 0) continue;
    try {
      lHook.run();
    } catch (const std::exception& lEx) {
      Log::ErrorF("Frame hook failed: {}", lEx.what());
    }
  }
  // Hooks can cause a nested pass. Only the outermost one drops the blanked entries, since erasing
  // in an inner pass would shift the indexes the outer loop still uses.
  if (--mHookDepth == 0 && mHooksDirty) {
    std::erase_if(mHooks, [](const Hook& h) { return h.id == 0; });
    mHooksDirty = false;
  }
}

// Hooks with the same phase run in the order they were added. The returned id is what
// RemoveFrameHook expects.
uint64_t Engine::AddFrameHook(FrameHook aWhen, std::function<void()> aHook) {
  mHooks.push_back({mNextHookId, aWhen, std::move(aHook)});
  return mNextHookId++;
}

void Engine::RemoveFrameHook(uint64_t aId) {
  // Erasing during a pass would move later hooks under the loop in RunHooks, so the entry is
  // blanked and the clean-up is left to the end of the pass. An unknown id changes nothing.
  if (mHookDepth > 0) {
    for (Hook& h : mHooks)
      if (h.id == aId) {
        h.id = 0;  // the function stays: it may be the one running
        mHooksDirty = true;
      }
    return;
  }
  std::erase_if(mHooks, [aId](const Hook& h) { return h.id == aId; });
}

void Engine::Shutdown() {
  // A second call does nothing, so OnApplicationQuit isn't sent twice.
  if (mShutDown) return;
  mShutDown = true;
  for (GameObject* lObj : GameObject::AllObjects(false))
    for (size_t i = 0; i < lObj->mComponents.size(); ++i) {
      Component* lC = lObj->mComponents[i].get();
      if (lC->mAwoken && !lC->mDestroyed) Guarded(*lC, "OnApplicationQuit", [&] { lC->OnApplicationQuit(); });
    }
  // Saved after the quit steps, so settings changed in OnApplicationQuit are written too.
  mSettings.Save();
}

void Engine::SetPaused(bool aPaused) {
  // Stored before the callbacks run, so they already see the new state. Step itself doesn't read
  // this flag, and setting the same value again sends the callbacks again.
  mPaused = aPaused;
  for (GameObject* lObj : GameObject::AllObjects(false))
    for (size_t i = 0; i < lObj->mComponents.size(); ++i) {
      Component* lC = lObj->mComponents[i].get();
      if (lC->mAwoken && !lC->mDestroyed)
        Guarded(*lC, "OnApplicationPause", [&] { lC->OnApplicationPause(aPaused); });
    }
}

// Passes the focus state on without storing it. Components that never woke and those already
// destroyed are left out, as for pausing.
void Engine::SetFocus(bool aFocused) {
  for (GameObject* lObj : GameObject::AllObjects(false))
    for (size_t i = 0; i < lObj->mComponents.size(); ++i) {
      Component* lC = lObj->mComponents[i].get();
      if (lC->mAwoken && !lC->mDestroyed)
        Guarded(*lC, "OnApplicationFocus", [&] { lC->OnApplicationFocus(aFocused); });
    }
}

// ---------------------------------------------------------------------------------------------
// Objects

int Engine::CreationScene(Transform* aParent) const {
  // The first match wins. A child joins its parent's scene, whatever is being built. The template
  // check comes before the build scene because a scene builder may load a template, whose parts
  // must not end up in that scene.
  if (aParent) return aParent->GetGameObject().mScene;
  if (mBuildingTemplate) return kTemplateScene;
  if (mBuildScene != 0) return mBuildScene;
  return mActiveScene;
}

// Kept objects count as live whatever scenes come and go, and templates never do. A handle that is
// no longer listed counts as not live.
bool Engine::IsSceneLive(int aScene) const {
  if (aScene == kKeptScene) return true;
  if (aScene == kTemplateScene) return false;
  for (const auto& lS : mScenes)
    if (lS.handle == aScene) return lS.loaded;
  return false;
}

// Makes an object with just its Transform and links it to the parent on both sides. It wakes
// nothing and adds nothing to the frame lists.
GameObject& Engine::NewObject(std::string aName, Transform* aParent, int aScene) {
  std::unique_ptr<GameObject> lObj(new GameObject());
  lObj->mRef = detail::ObjectTable::Reserve(lObj.get());
  lObj->mName = std::move(aName);
  lObj->mScene = aScene;
  // Taken before the pointer moves into mObjects; the object itself stays at the same address.
  GameObject& lRef = *lObj;
  mObjects.emplace(lRef.mRef.serial, std::move(lObj));
  auto lTransform = std::make_unique<Transform>();
  lTransform->mRef = detail::ObjectTable::Reserve(lTransform.get());
  lTransform->mGameObject = &lRef;
  // A Transform counts as awake from birth, so ActivateTree goes straight on to enabling it.
  lTransform->mAwoken = true;
  lRef.mComponents.push_back(std::move(lTransform));
  if (aParent) {
    lRef.GetTransform().mParent = aParent;
    aParent->mChildren.push_back(&lRef.GetTransform());
  }
  return lRef;
}

// Puts a component on the lists its class and steps call for. Transforms and template parts are
// left out; with mRegistered unset they also never get on the pending start list.
void Engine::Register(Component& aComponent) {
  if (dynamic_cast<Transform*>(&aComponent)) return;
  if (aComponent.mGameObject->mScene == kTemplateScene) return;
  aComponent.mRegistered = true;
  ++mComponentCount;
  if (const std::string_view lClass = aComponent.ClassName(); lClass == Canvas::kClassName || lClass == LayoutGroup::kClassName) {
    const bool lCanvas = lClass == Canvas::kClassName;
    auto& lList = lCanvas ? mCanvases : mLayoutGroups;
    const KeptComponent lEntry{aComponent.mGameObject->mRef.serial, aComponent.mRef.serial, &aComponent};
    lList.insert(std::upper_bound(lList.begin(), lList.end(), lEntry), lEntry);
    // Records which list holds the component, 1 for canvases and 2 for layout groups, so that
    // Unregister searches the right one.
    aComponent.mKeptList = lCanvas ? 1 : 2;
  }
  const unsigned lSteps = aComponent.FrameSteps();
  if (const int lOrder = aComponent.ExecutionOrder(); lOrder != 0 && lSteps != 0) {
    // After every entry of the same or a lower order: creation order within an order.
    const auto lAt = std::upper_bound(mOrderedList.begin(), mOrderedList.end(), lOrder,
                                      [](int aOrder, const OrderedEntry& aEntry) { return aOrder < aEntry.order; });
    // With orders -5, 2 and 7 in the list, a new 2 goes between 2 and 7. Such a component takes no
    // slot in the plain lists; otherwise it would be updated twice a frame.
    mOrderedList.insert(lAt, OrderedEntry{lOrder, lSteps, &aComponent, Handle<Component>(&aComponent)});
    return;
  }
  if (lSteps & Component::kUpdateStep) {
    // The slot is the component's index in the list, which lets Unregister find the entry without
    // a search.
    aComponent.mUpdateSlot = static_cast<uint32_t>(mUpdateList.size());
    mUpdateList.push_back(&aComponent);
  }
  if (lSteps & Component::kLateUpdateStep) {
    aComponent.mLateSlot = static_cast<uint32_t>(mLateList.size());
    mLateList.push_back(&aComponent);
  }
}

// Undoes Register. The flag makes a second call harmless, so mComponentCount drops once per
// component.
void Engine::Unregister(Component& aComponent) {
  if (!aComponent.mRegistered) return;
  aComponent.mRegistered = false;
  --mComponentCount;
  if (aComponent.mKeptList != 0) {
    auto& lList = aComponent.mKeptList == 1 ? mCanvases : mLayoutGroups;
    std::erase_if(lList, [&](const KeptComponent& aEntry) { return aEntry.at == &aComponent; });
    aComponent.mKeptList = 0;
  }
  if (aComponent.mUpdateSlot < mUpdateList.size() && mUpdateList[aComponent.mUpdateSlot] == &aComponent) {
    // Blanked, not erased: erasing would shift the slots of all later components and upset a walk
    // in progress. CompactFrameLists clears the gaps once there are enough.
    mUpdateList[aComponent.mUpdateSlot] = nullptr;
    ++mDeadInUpdateList;
  }
  if (aComponent.mLateSlot < mLateList.size() && mLateList[aComponent.mLateSlot] == &aComponent) {
    mLateList[aComponent.mLateSlot] = nullptr;
    ++mDeadInLateList;
  }
  aComponent.mUpdateSlot = aComponent.mLateSlot = Component::kNoSlot;
  // This list can be erased from at any time because WalkOrdered goes through a copy.
  if (!mOrderedList.empty())
    std::erase_if(mOrderedList, [&](const OrderedEntry& aEntry) { return aEntry.component == &aComponent; });
}

// Keeps mTagged sorted by serial, which is creation order, even when an old object gets its tag
// late. There is no check for duplicates, so an object should be added once per tagging.
void Engine::KeepTag(GameObject& aObject) {
  const std::pair<uint64_t, GameObject*> lEntry{aObject.mRef.serial, &aObject};
  mTagged.insert(std::upper_bound(mTagged.begin(), mTagged.end(), lEntry,
                                  [](const auto& a, const auto& b) { return a.first < b.first; }),
                 lEntry);
}

void Engine::DropTag(GameObject& aObject) {
  std::erase_if(mTagged, [&](const auto& aEntry) { return aEntry.second == &aObject; });
}

// Skips objects that are inactive or outside a live scene, but doesn't look at the component's own
// enabled flag. The cast relies on Register having sorted the components into lists by class name.
template <typename T>
std::vector<T*> Engine::ActiveOf(const std::vector<KeptComponent>& aList) const {
  std::vector<T*> lOut;
  lOut.reserve(aList.size());
  for (const KeptComponent& lEntry : aList) {
    const GameObject& lObj = *lEntry.at->mGameObject;
    if (IsSceneLive(lObj.mScene) && lObj.ActiveInHierarchy()) lOut.push_back(static_cast<T*>(lEntry.at));
  }
  return lOut;
}

std::vector<Canvas*> Engine::ActiveCanvases() const { return ActiveOf<Canvas>(mCanvases); }
std::vector<LayoutGroup*> Engine::ActiveLayoutGroups() const { return ActiveOf<LayoutGroup>(mLayoutGroups); }

// Runs one side of the ordered list: negative orders with aAfter false, positive ones with it
// true. Order 0 is never in this list.
void Engine::WalkOrdered(bool aAfter, bool aLate) {
  if (mOrderedList.empty()) return;
  const unsigned lStep = aLate ? Component::kLateUpdateStep : Component::kUpdateStep;
  // A copy, because a step may register or unregister components. One that was destroyed earlier
  // in the walk is still in the copy, so its handle is checked and not the plain pointer.
  const std::vector<OrderedEntry> lEntries = mOrderedList;
  for (const OrderedEntry& lEntry : lEntries) {
    if ((lEntry.order > 0) != aAfter || !(lEntry.steps & lStep)) continue;
    Component* lC = lEntry.handle.Get();
    if (!lC || !lC->mStarted || !lC->mEnableCalled) continue;
    if (aLate)
      Guarded(*lC, "LateUpdate", [lC] { lC->LateUpdate(); });
    else
      Guarded(*lC, "Update", [lC] { lC->Update(); });
  }
}

// mEnableCalled keeps OnEnable and OnDisable in pairs: it is set before the callback, so a nested
// call returns at once. A component whose wake is held is turned away here and enabled later by
// ReleaseWake.
void Engine::EnableComponent(Component& aComponent) {
  if (aComponent.mEnableCalled || aComponent.mDestroyed || !aComponent.mEnabled || aComponent.mWakeHeld) return;
  if (!aComponent.mGameObject->ActiveInHierarchy()) return;
  aComponent.mEnableCalled = true;
  // Only registered components that haven't started are listed; re-enabling after Start brings
  // OnEnable but no second Start.
  if (!aComponent.mStarted && aComponent.mRegistered) mPendingStart.push_back(&aComponent);
  Guarded(aComponent, "OnEnable", [&] { aComponent.OnEnable(); });
}

void Engine::DisableComponent(Component& aComponent) {
  if (!aComponent.mEnableCalled) return;
  aComponent.mEnableCalled = false;
  Guarded(aComponent, "OnDisable", [&] { aComponent.OnDisable(); });
}

// Wakes and enables from the top down: an object's own components come before those of its
// children. Nothing happens below an inactive object until it is activated.
void Engine::ActivateTree(GameObject& aRoot) {
  if (!aRoot.ActiveInHierarchy()) return;
  Handle<GameObject> lSelf = &aRoot;
  const size_t lCount = aRoot.mComponents.size();
  for (size_t i = 0; i < lCount && i < aRoot.mComponents.size(); ++i) {
    Handle<Component> lC = aRoot.mComponents[i].get();
    if (!lC || !lSelf || !aRoot.ActiveInHierarchy()) return;
    // While wakes are held, components that aren't awake yet are only noted down, but the walk
    // still goes on to the children.
    if (!lC->mAwoken && HoldingWake()) {
      HoldWake(*lC);
      continue;
    }
    if (!lC->mAwoken) {
      // Set before the call, so Awake runs once even if it causes this tree to be activated again.
      lC->mAwoken = true;
      Guarded(*lC, "Awake", [&] { lC->Awake(); });
    }
    if (lC && lSelf) EnableComponent(*lC);
  }
  // A copy, since the callbacks may add, remove or move children.
  const auto lChildren = aRoot.GetTransform().mChildren;
  for (const auto& lChild : lChildren)
    if (Transform* lT = lChild.Get(); lT && lSelf) ActivateTree(lT->GetGameObject());
}

void Engine::HoldWake(Component& aComponent) {
  if (aComponent.mWakeHeld) return;
  aComponent.mWakeHeld = true;
  mHeldWakes.push_back(&aComponent);
}

// Wakes the components held from index aFrom on. Scene builds can nest: if the outer build holds 3
// and an inner one adds 2, the inner call passes 3, releases the last two and leaves the first
// three to the outer build.
void Engine::ReleaseWake(size_t aFrom) {
  if (aFrom >= mHeldWakes.size()) return;
  std::vector<Handle<Component>> lHeld(mHeldWakes.begin() + static_cast<std::ptrdiff_t>(aFrom), mHeldWakes.end());
  mHeldWakes.resize(aFrom);
  // Serials are handed out in creation order.
  std::stable_sort(lHeld.begin(), lHeld.end(),
                   [](const Handle<Component>& a, const Handle<Component>& b) { return a.Serial() < b.Serial(); });
  // All flags are cleared before the first Awake. Otherwise a component that activates another of
  // this group in its Awake would find it still blocked in EnableComponent.
  for (const auto& lH : lHeld)
    if (Component* lC = lH.Get()) lC->mWakeHeld = false;
  for (const auto& lH : lHeld) {
    Component* lC = lH.Get();
    // Inactive ones are passed over without being marked awake, so they get their Awake when
    // ActivateTree reaches them later.
    if (!lC || lC->mDestroyed || !lC->mGameObject->ActiveInHierarchy()) continue;
    if (!lC->mAwoken) {
      lC->mAwoken = true;
      Guarded(*lC, "Awake", [&] { lC->Awake(); });
    }
    // Looked up again, because Awake may have destroyed the component.
    if (Component* lAfter = lH.Get()) EnableComponent(*lAfter);
  }
}

// Must be called after the object has gone inactive; while it is still active in the hierarchy
// this returns at once. Components that were already disabled get no second OnDisable, but their
// routines are stopped all the same.
void Engine::DeactivateTree(GameObject& aRoot) {
  if (aRoot.ActiveInHierarchy()) return;
  for (size_t i = 0; i < aRoot.mComponents.size(); ++i) {
    Component* lC = aRoot.mComponents[i].get();
    DisableComponent(*lC);
    lC->StopAllRoutines();
  }
  const auto lChildren = aRoot.GetTransform().mChildren;
  for (const auto& lChild : lChildren)
    if (Transform* lT = lChild.Get()) DeactivateTree(lT->GetGameObject());
}

// Nothing is freed until FlushDestroyed. Queueing an object twice does no harm, since its second
// handle gives null by then. Only game objects are marked as pending, not components.
void Engine::QueueDestroy(Object* aObject) {
  if (!aObject) return;
  if (auto* lObj = dynamic_cast<GameObject*>(aObject)) lObj->mDestroyPending = true;
  mDestroyQueue.push_back(aObject);
}

void Engine::FlushDestroyed() {
  // Loops until the queue stays empty, so whatever an OnDestroy queues goes in the same flush.
  // Entries that already went with their parent are skipped.
  while (!mDestroyQueue.empty()) {
    std::vector<Handle<Object>> lQueue;
    lQueue.swap(mDestroyQueue);
    for (const auto& lH : lQueue) {
      Object* lO = lH.Get();
      if (!lO) continue;
      if (auto* lObj = dynamic_cast<GameObject*>(lO))
        DestroyNow(*lObj);
      else if (auto* lC = dynamic_cast<Component*>(lO))
        DestroyComponentNow(*lC);
    }
  }
}

// Handles one object; DestroyNow calls it for each object of the tree. The first pass disables all
// components before the second sends any OnDestroy, so no OnDestroy meets a sibling that is still
// enabled.
void Engine::DestroyTreeSteps(GameObject& aObject) {
  for (size_t i = 0; i < aObject.mComponents.size(); ++i) {
    Component* lC = aObject.mComponents[i].get();
    DisableComponent(*lC);
  }
  for (size_t i = 0; i < aObject.mComponents.size(); ++i) {
    Component* lC = aObject.mComponents[i].get();
    if (lC->mDestroyed) continue;
    lC->mDestroyed = true;
    // OnDestroy is the counterpart of Awake: a component that never woke, or that belongs to a
    // template, doesn't get it.
    if (lC->mAwoken && aObject.mScene != kTemplateScene) Guarded(*lC, "OnDestroy", [&] { lC->OnDestroy(); });
    lC->StopAllRoutines();
  }
}

void Engine::DestroyNow(GameObject& aObject) {
  Handle<GameObject> lSelf = &aObject;
  std::vector<GameObject*> lOrder;
  PostOrder(aObject, lOrder);
  std::vector<Handle<GameObject>> lHandles(lOrder.begin(), lOrder.end());
  // The steps run for the whole tree before anything is freed, so an OnDestroy can still reach the
  // other objects in it. The list has children first, so a parent's steps come last.
  for (const auto& lH : lHandles)
    if (GameObject* lObj = lH.Get()) DestroyTreeSteps(*lObj);
  // A step may itself have destroyed this object, and then there is nothing left to unlink.
  if (!lSelf) return;
  // Unlink from the parent, then free children first.
  if (Transform* lParent = aObject.GetTransform().GetParent()) {
    std::erase_if(lParent->mChildren, [&](const Handle<Transform>& h) { return h.Get() == &aObject.GetTransform(); });
  }
  for (const auto& lH : lHandles) {
    GameObject* lObj = lH.Get();
    if (!lObj) continue;
    // mTagged holds plain pointers, so the entry must go before the object is freed. Objects with
    // the default tag are not listed there.
    if (lObj->mTag != GameObject::kDefaultTag) DropTag(*lObj);
    mObjects.erase(lObj->mRef.serial);
  }
}

void Engine::DestroyComponentNow(Component& aComponent) {
  GameObject& lObj = *aComponent.mGameObject;
  // Every object needs its Transform for parent links and tree walks, so it can only go together
  // with the object.
  if (&aComponent == &lObj.GetTransform()) {
    Log::ErrorF("Can't destroy the Transform of '{}'; destroy the object instead", lObj.mName);
    return;
  }
  Handle<Component> lSelf = &aComponent;
  DisableComponent(aComponent);
  // OnDisable may have destroyed the component, so the handle is checked before the reference is
  // used again, and once more after OnDestroy.
  if (!lSelf) return;
  if (!aComponent.mDestroyed) {
    aComponent.mDestroyed = true;
    if (aComponent.mAwoken && lObj.mScene != kTemplateScene)
      Guarded(aComponent, "OnDestroy", [&] { aComponent.OnDestroy(); });
  }
  if (!lSelf) return;
  aComponent.StopAllRoutines();
  auto& lList = lObj.mComponents;
  auto lIt = std::find_if(lList.begin(), lList.end(), [&](const auto& p) { return p.get() == &aComponent; });
  if (lIt != lList.end()) lList.erase(lIt);
}

void Engine::CompactFrameLists() {
  auto lCompact = [](std::vector<Component*>& aList, size_t& aDead, uint32_t Component::*aSlot) {
    // Compacts only with at least 64 gaps that make up a quarter of the list or more. With 300
    // entries, 70 gaps are left alone (280 is below 300) and 75 are cleared.
    if (aDead < 64 || aDead * 4 < aList.size()) return;
    std::erase(aList, nullptr);
    // Erasing moved the entries, so each slot is set to its new index; Unregister would otherwise
    // not find them.
    for (size_t i = 0; i < aList.size(); ++i) aList[i]->*aSlot = static_cast<uint32_t>(i);
    aDead = 0;
  };
  lCompact(mUpdateList, mDeadInUpdateList, &Component::mUpdateSlot);
  lCompact(mLateList, mDeadInLateList, &Component::mLateSlot);
}

// Copies a tree in stages: reserve a reference for each new object and component, copy the
// components, then list everything and wake it. If aFind is a component of the source tree, aFound
// receives its copy.
GameObject& Engine::CloneTree(const GameObject& aOriginal, Transform* aParent, bool aWorldPositionStays,
                              const Component* aFind, Component** aFound) {
  std::vector<GameObject*> lSource;
  const_cast<GameObject&>(aOriginal).Walk([&](GameObject& aObj) { lSource.push_back(&aObj); }, true);
  // Taken from the new parent or the current context and not from the source, so the copy of a
  // template lands in a normal scene unless a template is being built.
  const int lScene = CreationScene(aParent);

  detail::ObjectTable::Remap lRemap;
  std::vector<std::unique_ptr<GameObject>> lCopies;
  std::vector<std::vector<detail::SlotRef>> lComponentRefs;
  for (GameObject* lSrc : lSource) {
    std::unique_ptr<GameObject> lObj(new GameObject());
    lObj->mRef = detail::ObjectTable::Reserve(lObj.get());
    lObj->mName = lSrc->mName;
    lObj->mTag = lSrc->mTag;
    lObj->mLayer = lSrc->mLayer;
    lObj->mActiveSelf = lSrc->mActiveSelf;
    lObj->mScene = lScene;
    lRemap[lSrc->mRef.serial] = lObj->mRef;
    auto& lRefs = lComponentRefs.emplace_back();
    for (const auto& lC : lSrc->mComponents) {
      // Reserved without an address, as the component doesn't exist yet; Attach fills it in below.
      // All new references are thus known before the first component is copied, even for one that
      // refers to a later one.
      const detail::SlotRef lRef = detail::ObjectTable::Reserve(nullptr);
      lRemap[lC->mRef.serial] = lRef;
      lRefs.push_back(lRef);
    }
    lCopies.push_back(std::move(lObj));
  }
  {
    detail::RemapScope lScope(lRemap);
    for (size_t i = 0; i < lSource.size(); ++i) {
      GameObject* lSrc = lSource[i];
      for (size_t j = 0; j < lSrc->mComponents.size(); ++j) {
        std::unique_ptr<Component> lCopy = lSrc->mComponents[j]->CloneComponent();
        lCopy->mRef = lComponentRefs[i][j];
        detail::ObjectTable::Attach(lCopy->mRef, lCopy.get());
        lCopy->mGameObject = lCopies[i].get();
        if (dynamic_cast<Transform*>(lCopy.get())) lCopy->mAwoken = true;
        if (aFind && lSrc->mComponents[j].get() == aFind && aFound) *aFound = lCopy.get();
        lCopies[i]->mComponents.push_back(std::move(lCopy));
      }
    }
  }
  GameObject& lRoot = *lCopies.front();
  // Only the root gets the suffix: "Lamp" becomes "Lamp(Clone)" and its children keep their names.
  lRoot.mName += "(Clone)";
  Transform& lRootT = lRoot.GetTransform();
  // The original's parent is not part of the copied tree, so the link is cleared and the root is
  // attached to aParent, if there is one.
  lRootT.mParent.Reset();
  if (aParent) {
    lRootT.mParent = aParent;
    aParent->mChildren.push_back(&lRootT);
    if (aWorldPositionStays) {
      const Transform& lSrcT = aOriginal.GetTransform();
      // Set after the parent link, so the world position and rotation of the original hold under
      // the new parent. Scale is not adjusted.
      lRootT.SetPosition(lSrcT.Position());
      lRootT.SetRotation(lSrcT.Rotation());
    }
  }
  // The whole tree is owned, tagged and registered before ActivateTree runs. EnableComponent needs
  // mRegistered to list a component for Start.
  for (auto& lObj : lCopies) {
    GameObject* lRaw = lObj.get();
    mObjects.emplace(lRaw->mRef.serial, std::move(lObj));
    if (lRaw->mTag != GameObject::kDefaultTag) KeepTag(*lRaw);
    for (const auto& lC : lRaw->mComponents) Register(*lC);
  }
  ActivateTree(lRoot);
  return lRoot;
}

// ---------------------------------------------------------------------------------------------
// Scenes

Engine::SceneRecord* Engine::FindScene(int aHandle) {
  // The pointer leads into mScenes and goes stale when scenes are added or removed.
  for (auto& lS : mScenes)
    if (lS.handle == aHandle && lS.loaded) return &lS;
  return nullptr;
}

Engine::SceneRecord* Engine::FindSceneByName(std::string_view aName) {
  for (auto& lS : mScenes)
    if (lS.name == aName && lS.loaded) return &lS;
  return nullptr;
}

void Engine::UnloadScene(int aHandle) {
  SceneRecord* lRecord = FindScene(aHandle);
  if (!lRecord) return;
  // Roots are gathered first, because DestroyNow erases from mObjects. Kept objects carry a
  // different scene number and so survive.
  std::vector<Handle<GameObject>> lRoots;
  for (auto& [lSerial, lObj] : mObjects)
    if (lObj->mScene == aHandle && !lObj->GetTransform().GetParent()) lRoots.push_back(lObj.get());
  for (const auto& lH : lRoots)
    if (GameObject* lObj = lH.Get()) DestroyNow(*lObj);
  // Destroy steps run outside code that may load or unload scenes, so the record is looked up
  // again.
  lRecord = FindScene(aHandle);
  if (!lRecord) return;
  // Handle and name are copied out before the record is erased, as the event still needs them.
  Scene lScene{lRecord->handle, lRecord->name};
  lRecord->loaded = false;
  std::erase_if(mScenes, [](const SceneRecord& s) { return !s.loaded; });
  // The first remaining scene takes over as the active one; 0 means there is none, and BuildScene
  // then activates the next scene even if it is additive.
  if (mActiveScene == aHandle) mActiveScene = mScenes.empty() ? 0 : mScenes.front().handle;
  SceneUnloadedEvent().Invoke(lScene);
}

void Engine::BuildScene(const std::string& aName, LoadSceneMode aMode) {
  const SceneEntry* lEntry = FindSceneEntry(aName);
  if (!lEntry) {
    Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered", aName);
    return;
  }
  // A copy, because callbacks and the builder itself may register scenes, which can move the
  // entries of the registry.
  SceneManager::Builder lBuilder = lEntry->builder;
  if (aMode == LoadSceneMode::Single) {
    std::vector<int> lHandles;
    // Handles are copied because UnloadScene erases from mScenes.
    for (const auto& lS : mScenes) lHandles.push_back(lS.handle);
    for (int lH : lHandles) UnloadScene(lH);
  }
  mScenes.push_back({mNextSceneHandle++, aName, true});
  Scene lScene{mScenes.back().handle, aName};
  if (aMode == LoadSceneMode::Single || mActiveScene == 0) mActiveScene = lScene.handle;
  const int lPreviousBuild = mBuildScene;
  mBuildScene = lScene.handle;
  const size_t lHeldFrom = mHeldWakes.size();
  // No Awake runs while the builder works, so the first one already finds the complete scene.
  ++mWakeHolds;
  try {
    lBuilder(lScene);
  } catch (const std::exception& lEx) {
    // A failed build is not undone: what was made so far stays, is woken below, and the loaded
    // event still follows.
    Log::ErrorF("Building scene '{}' failed: {}", aName, lEx.what());
  }
  --mWakeHolds;
  mBuildScene = lPreviousBuild;
  // Runs after mBuildScene is put back, so parentless objects created in an Awake follow the
  // normal rules of CreationScene.
  ReleaseWake(lHeldFrom);
  SceneLoadedEvent().Invoke(lScene, aMode);
}

void Engine::ProcessSceneRequests() {
  if (mPendingLoads.empty()) return;
  std::vector<PendingLoad> lList;
  // Requests made by builders or handlers during this pass go to the emptied list and wait for the
  // next end of frame.
  lList.swap(mPendingLoads);
  std::vector<PendingLoad> lKeep;
  for (auto& lLoad : lList) {
    if (lLoad.unload) {
      if (SceneRecord* lRecord = FindSceneByName(lLoad.name)) UnloadScene(lRecord->handle);
      // The operation finishes even if the scene was gone by now, so nobody waits for it in vain.
      if (lLoad.op) {
        lLoad.op->mProgress = 1;
        lLoad.op->mDone = true;
        lLoad.op->completed.Invoke();
      }
      continue;
    }
    if (!lLoad.op) {
      BuildScene(lLoad.name, lLoad.mode);
      continue;
    }
    // An asynchronous load always sits out its first pass and shows a progress of 0.9. It is built
    // in a later pass once activation is allowed: requested in frame 10, it is ready at the end of
    // frame 11 at the earliest.
    if (lLoad.endOfFramePasses++ == 0 || !lLoad.op->mAllowActivation) {
      lLoad.op->mProgress = 0.9f;
      lKeep.push_back(std::move(lLoad));
      continue;
    }
    BuildScene(lLoad.name, lLoad.mode);
    lLoad.op->mProgress = 1;
    // Set before the event, so handlers of completed already see the operation as done.
    lLoad.op->mDone = true;
    lLoad.op->completed.Invoke();
  }
  // Held-back loads go in front of the new requests, which keeps the order in which they were
  // made.
  lKeep.insert(lKeep.end(), std::make_move_iterator(mPendingLoads.begin()),
               std::make_move_iterator(mPendingLoads.end()));
  mPendingLoads.swap(lKeep);
}

void SceneManager::RegisterScene(std::string aName, Builder aBuilder) {
  for (auto& lEntry : SceneRegistry())
    if (lEntry.name == aName) {
      // Registering a name again replaces its builder and keeps its place in the list of names.
      lEntry.builder = std::move(aBuilder);
      return;
    }
  // Must come before the next line, which moves the name away.
  SceneNames().push_back(aName);
  SceneRegistry().push_back({std::move(aName), std::move(aBuilder)});
}

bool SceneManager::IsRegistered(std::string_view aName) { return FindSceneEntry(aName) != nullptr; }

const std::vector<std::string>& SceneManager::RegisteredNames() { return SceneNames(); }

bool SceneManager::LoadScene(std::string_view aName, LoadSceneMode aMode) {
  if (!IsRegistered(aName)) {
    Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered", aName);
    return false;
  }
  Engine& lE = Engine::Current();
  // Without an operation the scene is built at the next end of frame, with no extra pass. Until
  // then the current scenes stay as they are.
  lE.mPendingLoads.push_back({std::string(aName), aMode, nullptr, lE.mTime.frameCount});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view aName, LoadSceneMode aMode) {
  if (!IsRegistered(aName)) {
    Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered", aName);
    return nullptr;
  }
  Engine& lE = Engine::Current();
  auto lOp = std::make_shared<AsyncOperation>();
  lE.mPendingLoads.push_back({std::string(aName), aMode, lOp, lE.mTime.frameCount});
  return lOp;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view aName) {
  Engine& lE = Engine::Current();
  if (!lE.FindSceneByName(aName)) {
    Log::ErrorF("Scene '{}' couldn't be unloaded because it is not loaded", aName);
    return nullptr;
  }
  auto lOp = std::make_shared<AsyncOperation>();
  // The mode has no effect on an unload. The scene is stored by name and looked up again at the
  // end of the frame.
  Engine::PendingLoad lUnload{std::string(aName), LoadSceneMode::Additive, lOp, lE.mTime.frameCount};
  lUnload.unload = true;
  lE.mPendingLoads.push_back(std::move(lUnload));
  return lOp;
}

bool SceneManager::LoadSceneNow(std::string_view aName, LoadSceneMode aMode) {
  if (!IsRegistered(aName)) {
    Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered", aName);
    return false;
  }
  // Builds within this call. With Single, the objects of the loaded scenes are destroyed before it
  // returns, which may include the caller; only kept objects remain.
  Engine::Current().BuildScene(std::string(aName), aMode);
  return true;
}

Scene SceneManager::GetActiveScene() {
  Engine& lE = Engine::Current();
  if (auto* lS = lE.FindScene(lE.mActiveScene)) return {lS->handle, lS->name};
  return {};
}

bool SceneManager::SetActiveScene(const Scene& aScene) {
  Engine& lE = Engine::Current();
  // A scene that isn't loaded is refused and the active scene stays as it was.
  if (!lE.FindScene(aScene.handle)) return false;
  lE.mActiveScene = aScene.handle;
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view aName) {
  if (auto* lS = Engine::Current().FindSceneByName(aName)) return {lS->handle, lS->name};
  return {};
}

// Counts the unnamed start scene too, until a Single load removes it.
int SceneManager::SceneCount() { return static_cast<int>(Engine::Current().mScenes.size()); }

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return SceneLoadedEvent(); }
Event<Scene>& SceneManager::SceneUnloaded() { return SceneUnloadedEvent(); }

bool Scene::IsLoaded() const { return Engine::Current().FindScene(handle) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> lOut;
  for (auto& [lSerial, lObj] : Engine::Current().mObjects)
    if (lObj->mScene == handle && !lObj->GetTransform().GetParent()) lOut.push_back(lObj.get());
  return lOut;
}

// ---------------------------------------------------------------------------------------------
// Templates

void Resources::RegisterTemplate(std::string aPath, TemplateBuilder aBuilder) {
  // The key is made before the path is moved. Registering again replaces the builder, but an
  // engine that has already built this template goes on returning the built one.
  const std::string lKey = TemplateKey(aPath);
  TemplateRegistry()[lKey] = {std::move(aPath), std::move(aBuilder)};
}

bool Resources::IsTemplateRegistered(std::string_view aPath) {
  return TemplateRegistry().count(TemplateKey(aPath)) != 0;
}

// Builds a template on first use and then returns the same object from the cache. The cache holds
// handles, so a template that was destroyed is built anew. An unregistered path gives null.
GameObject* Resources::LoadTemplate(std::string_view aPath) {
  Engine& lE = Engine::Current();
  const std::string lKey = TemplateKey(aPath);
  if (auto lIt = lE.mTemplates.find(lKey); lIt != lE.mTemplates.end()) {
    if (GameObject* lObj = lIt->second.Get()) return lObj;
  }
  auto lEntry = TemplateRegistry().find(lKey);
  if (lEntry == TemplateRegistry().end()) return nullptr;
  std::string lName = lEntry->second.path;
  // The object is named after the last part of the path as registered: "ui/Panel" gives "Panel".
  if (auto lSlash = lName.find_last_of('/'); lSlash != std::string::npos) lName = lName.substr(lSlash + 1);
  // Saved and put back because a builder may load another template; the outer one must go on
  // building as a template afterwards.
  const bool lWasBuilding = lE.mBuildingTemplate;
  lE.mBuildingTemplate = true;
  GameObject& lRoot = lE.NewObject(lName, nullptr, kTemplateScene);
  try {
    lEntry->second.builder(lRoot);
  } catch (const std::exception& lEx) {
    // The root is still cached and returned after a failure, with whatever the builder had added
    // by then.
    Log::ErrorF("Building template '{}' failed: {}", lEntry->second.path, lEx.what());
  }
  lE.mBuildingTemplate = lWasBuilding;
  lE.mTemplates[lKey] = &lRoot;
  return &lRoot;
}

// ---------------------------------------------------------------------------------------------
// Screen and application

int Screen::Width() { return Engine::Current().mOptions.screenWidth; }
int Screen::Height() { return Engine::Current().mOptions.screenHeight; }
// Only changes the stored size; no component or hook is told about it.
void Screen::SetSize(int aWidth, int aHeight) {
  Engine::Current().mOptions.screenWidth = aWidth;
  Engine::Current().mOptions.screenHeight = aHeight;
}

const std::filesystem::path& Application::PersistentDataPath() { return Engine::Current().mOptions.dataDir; }
const std::filesystem::path& Application::ContentPath() { return Engine::Current().mOptions.contentDir; }
// Just raises a flag: the frame goes on to its end, and the code that drives Step has to ask
// IsQuitRequested and call Shutdown.
void Application::Quit() { Engine::Current().mQuitRequested = true; }
bool Application::IsQuitRequested() { return Engine::Current().mQuitRequested; }
void Application::OpenURL(const std::string& aUrl) {
  if (UrlHandler())
    UrlHandler()(aUrl);
  else
    Log::InfoF("Open URL: {}", aUrl);
}
// Setting an empty function goes back to writing the address to the log.
void Application::SetUrlHandler(std::function<void(const std::string&)> aHandler) {
  UrlHandler() = std::move(aHandler);
}

// ---------------------------------------------------------------------------------------------
// Time

float Time::DeltaTime() { return Engine::Current().GetTime().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().GetTime().unscaledDeltaTime; }
float Time::TimeScale() { return Engine::Current().GetTime().timeScale; }
// Negative values become 0, which stops scaled time while unscaled time runs on. deltaTime is
// worked out in Step, so a new scale shows from the next frame.
void Time::SetTimeScale(float aScale) { Engine::Current().GetTime().timeScale = std::max(0.0f, aScale); }
// Floats get coarse as time grows: from 131072 seconds on, neighbouring values are 1/64 second
// apart, about one frame at 60 per second. The double versions avoid this in long sessions.
float Time::ScaledTime() { return static_cast<float>(Engine::Current().GetTime().time); }
float Time::UnscaledTime() { return static_cast<float>(Engine::Current().GetTime().unscaledTime); }
double Time::ScaledTimeAsDouble() { return Engine::Current().GetTime().time; }
double Time::UnscaledTimeAsDouble() { return Engine::Current().GetTime().unscaledTime; }
uint64_t Time::FrameCount() { return Engine::Current().GetTime().frameCount; }
