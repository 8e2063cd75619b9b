#pragma once
// The stand-in engine: owns every object, the frame loop, routines, time, input, scenes, resources and
// stored settings. One engine runs at a time (the program's, or a test's); the static facades (Time,
// Input, SceneManager, Resources, StoredSettings, GameObject::Find...) reach the current one.
//
// A frame (Step), in order:
//   1. Input and time are sampled (DeltaTime = unscaled frame time x TimeScale); then the UI event step
//      (pointer events reach UI elements: a tap clicks a button, see EventSystem.h); then early hooks.
//   2. Start of every component that is enabled on an active object and has not had its Start.
//   3. Update, in execution order: components whose class gives a negative Component::ExecutionOrder
//      first, then those of order 0 (nearly all), then the positive ones; within one order, creation
//      order. The order is the class's, so it holds whichever object was made first (a component that
//      must step after another that may be made later, or made again, says so with its order).
//   4. Routine resumptions, in the order the routines started waiting.
//   5. Animation hooks (animator clocks, animation events).
//   6. LateUpdate, in the same execution order.
//   7. End of frame: end-of-frame waits resume, then deferred destructions run (children first: disable
//      step, then destruction step, then their routines end), then a requested scene switch happens.
// Components created during a frame get no step of that frame; they start in the next one. Step 1 comes
// before the frame's steps: a component created there (the menu a click handler opens, an early hook's
// object) has its Start, Update and LateUpdate in that same frame, and its Update sees the input that
// made it (the tap still reads as this frame's release).
//
// Scene loads: the creation and enable steps (Awake, OnEnable) of everything a scene builder makes wait
// until the builder returns; then they run in creation order (of the components), for every component
// whose object is active then. So an Awake sees the fields the builder set after AddComponent and finds
// every object of its scene, also those made after it. A template copy does the same over the copy.
// Until the builder returns, a component of the scene is not awake: a routine it starts still runs its
// first step at once (the builder should leave starting routines to Awake or Start).
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/detail/RoutineScheduler.h"

class Canvas;
class LayoutGroup;

struct EngineOptions {
  std::filesystem::path contentDir;  // the content folder
  std::filesystem::path dataDir;     // the persistent data folder (settings, save file)
  std::optional<uint32_t> seed;      // seeds the shared random generator and GUIDs
  int screenWidth = 1080;
  int screenHeight = 1920;
};

// UiEvents: the UI event step (one per engine, installed by the event system), first in step 1.
enum class FrameHook { UiEvents, Early, Animation, Late };

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int aWidth, int aHeight);
};

class Application {
 public:
  static const std::filesystem::path& PersistentDataPath();
  static const std::filesystem::path& ContentPath();
  // Asks the program to stop after this frame.
  static void Quit();
  static bool IsQuitRequested();
  static void OpenURL(const std::string& aUrl);
  // Where OpenURL goes (the front end prints it); by default the log.
  static void SetUrlHandler(std::function<void(const std::string&)> aHandler);
};

class Engine {
 public:
  explicit Engine(EngineOptions aOptions);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // One frame of aUnscaledDelta seconds.
  void Step(float aUnscaledDelta);
  // OnApplicationQuit on every component, then the stored settings are saved. Idempotent.
  void Shutdown();
  void SetPaused(bool aPaused);
  void SetFocus(bool aFocused);
  bool QuitRequested() const { return mQuitRequested; }

  // Work outside components that belongs at a fixed point of the frame (animators, UI input).
  uint64_t AddFrameHook(FrameHook aWhen, std::function<void()> aHook);
  void RemoveFrameHook(uint64_t aId);

  const EngineOptions& Options() const { return mOptions; }
  TimeState& GetTime() { return mTime; }
  InputInjector& GetInput() { return mInput; }
  RoutineScheduler& Routines() { return mRoutines; }
  SettingsStore& Settings() { return mSettings; }
  const ContentIndex& Content() const { return mContent; }
  size_t ObjectCount() const { return mObjects.size(); }
  size_t ComponentCount() const { return mComponentCount; }
  // The canvases (layout groups) on objects active in a live scene, in the order a search of every
  // object finds them (object creation, then attach order). The engine keeps them in lists as they
  // come and go, so the UI step that fits and lays them out every frame walks only them.
  std::vector<Canvas*> ActiveCanvases() const;
  std::vector<LayoutGroup*> ActiveLayoutGroups() const;

  // Per-engine state of a stand-in outside the core (animator clocks, UI input), made on first use
  // as T(Engine&) and destroyed with the engine, after every object is gone. T's constructor may add
  // frame hooks; its destructor must not reach the engine.
  template <typename T>
  T& Extension() {
    auto& lSlot = mExtensions[std::type_index(typeid(T))];
    if (!lSlot) lSlot = std::make_shared<T>(*this);
    return *static_cast<T*>(lSlot.get());
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class Resources;
  friend class Application;
  friend class Screen;
  friend struct Scene;

  struct SceneRecord {
    int handle;
    std::string name;
    bool loaded = true;
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    uint64_t requestFrame;
    bool unload = false;
    int endOfFramePasses = 0;
  };
  struct Hook {
    uint64_t id;
    FrameHook when;
    std::function<void()> run;
  };

  // Objects.
  GameObject& NewObject(std::string aName, Transform* aParent, int aScene);
  void Register(Component& aComponent);
  void Unregister(Component& aComponent);  // from the component's destructor
  void ActivateTree(GameObject& aRoot);    // Awake/OnEnable where now active
  void DeactivateTree(GameObject& aRoot);  // OnDisable and routines end where no longer active
  void EnableComponent(Component& aComponent);
  // While a scene builder runs, creation steps are held; the hold's end runs them in creation order.
  bool HoldingWake() const { return mWakeHolds > 0; }
  void HoldWake(Component& aComponent);
  void ReleaseWake(size_t aFrom);
  void DisableComponent(Component& aComponent);
  void QueueDestroy(Object* aObject);
  void DestroyNow(GameObject& aObject);
  void DestroyComponentNow(Component& aComponent);
  void DestroyTreeSteps(GameObject& aObject);
  void FlushDestroyed();
  GameObject& CloneTree(const GameObject& aOriginal, Transform* aParent, bool aWorldPositionStays,
                        const Component* aFind, Component** aFound);
  int CreationScene(Transform* aParent) const;
  bool IsSceneLive(int aScene) const;
  void CompactFrameLists();
  void RunStarts();

  // Calls a life-cycle hook, logging an exception instead of letting it out of the frame.
  template <typename F>
  void Guarded(Component& aComponent, const char* aStep, F&& aCall) {
    try {
      aCall();
    } catch (const std::exception& lEx) {
      LogStepFailure(aComponent, aStep, lEx.what());
    }
  }
  void LogStepFailure(Component& aComponent, const char* aStep, const char* aWhat);

  // Steps 3 and 6: the list as it is when the walk begins (components made meanwhile are appended and
  // wait for the next frame). The components are scattered in memory: fetch a few ahead.
  template <typename F>
  void WalkFrameList(std::vector<Component*>& aList, const char* aStep, F&& aCall) {
    constexpr size_t kAhead = 8;
    const size_t lCount = aList.size();
    for (size_t i = 0; i < lCount; ++i) {
      if (i + kAhead < lCount)
        if (const Component* lNext = aList[i + kAhead]) {
          __builtin_prefetch(lNext);
          __builtin_prefetch(reinterpret_cast<const char*>(lNext) + 64);
        }
      Component* lC = aList[i];
      if (lC && lC->mStarted && lC->mEnableCalled) Guarded(*lC, aStep, [&] { aCall(*lC); });
    }
  }

  // Scenes.
  SceneRecord* FindScene(int aHandle);
  SceneRecord* FindSceneByName(std::string_view aName);
  void BuildScene(const std::string& aName, LoadSceneMode aMode);
  void UnloadScene(int aHandle);
  void ProcessSceneRequests();

  void RunHooks(FrameHook aWhen);

  EngineOptions mOptions;
  TimeState mTime;
  InputInjector mInput;
  RoutineScheduler mRoutines;
  SettingsStore mSettings;
  ContentIndex mContent;

  std::map<uint64_t, std::unique_ptr<GameObject>> mObjects;  // by serial: creation order
  // Registered canvases and layout groups, by (object serial, component serial).
  struct KeptComponent {
    uint64_t object;
    uint64_t component;
    Component* at;
    bool operator<(const KeptComponent& aOther) const {
      return object != aOther.object ? object < aOther.object : component < aOther.component;
    }
  };
  // Objects whose tag is not the default one, by serial: the searches by tag walk only these.
  std::vector<std::pair<uint64_t, GameObject*>> mTagged;
  void KeepTag(GameObject& aObject);
  void DropTag(GameObject& aObject);
  std::vector<KeptComponent> mCanvases;
  std::vector<KeptComponent> mLayoutGroups;
  template <typename T>
  std::vector<T*> ActiveOf(const std::vector<KeptComponent>& aList) const;
  // The components that have an Update (a LateUpdate), in creation order; an entry is null once its
  // component is gone (the component clears it), and the lists are compacted between frames.
  std::vector<Component*> mUpdateList;
  std::vector<Component*> mLateList;
  size_t mDeadInUpdateList = 0;
  size_t mDeadInLateList = 0;
  size_t mComponentCount = 0;
  // The few components of a non-zero execution order, by order then creation; walked before (negative)
  // and after (positive) the two lists above, over a copy, so a change during the walk waits.
  struct OrderedEntry {
    int order;
    unsigned steps;
    Component* component;
    Handle<Component> handle;
  };
  std::vector<OrderedEntry> mOrderedList;
  void WalkOrdered(bool aAfter, bool aLate);
  // Enabled components that have not had their Start (the enable step adds them).
  std::vector<Handle<Component>> mPendingStart;
  std::vector<Handle<Component>> mStartScratch;
  std::vector<Handle<Object>> mDestroyQueue;
  std::map<std::string, Handle<GameObject>> mTemplates;      // lower-case path
  bool mBuildingTemplate = false;
  int mWakeHolds = 0;
  std::vector<Handle<Component>> mHeldWakes;  // held creation steps, oldest first

  std::vector<SceneRecord> mScenes;
  int mActiveScene = 0;
  int mBuildScene = 0;
  int mNextSceneHandle = 1;
  std::vector<PendingLoad> mPendingLoads;

  std::deque<Hook> mHooks;  // a hook may add hooks while it runs: entries must not move
  int mHookDepth = 0;
  bool mHooksDirty = false;
  uint64_t mNextHookId = 1;
  bool mShutDown = false;
  bool mQuitRequested = false;
  bool mPaused = false;
  Engine* mPrevious = nullptr;
  std::map<std::type_index, std::shared_ptr<void>> mExtensions;
};

inline constexpr int kKeptScene = -1;      // objects kept across scene loads
inline constexpr int kTemplateScene = -2;  // templates: outside every scene, no callbacks
