#pragma once
// Components: the behaviour attached to game objects.
//
// Life cycle, as the engine runs it (see Engine.h for the frame order):
//   Awake             once, when the component first finds its object active in the hierarchy: inside
//                     AddComponent, inside the call that creates or activates the object (a template
//                     copy, SetActive(true)); in a scene load, after the builder returns (Engine.h);
//   OnEnable          right after Awake, and every time the component becomes enabled on an active
//                     object;
//   Start             once, at step 2 of the first frame that begins with the component enabled on an
//                     active object (so a component created during a frame starts in the next one);
//   Update            step 3 of every frame, in execution order, once started, while enabled and active;
//   LateUpdate        step 6, likewise;
//   OnDisable         when the component stops being enabled and active (disabled, object deactivated,
//                     or about to be destroyed);
//   OnDestroy         when it is destroyed (end of frame for Destroy, at once for DestroyImmediate);
//                     only for components that had their Awake;
//   OnApplicationPause(paused), OnApplicationFocus(focused), OnApplicationQuit: on components of
//                     active objects.
// Deactivating the object ends every routine of its components; disabling only the component stops
// its frame steps, not its routines. Objects under a template get no callbacks at all.
//
// Every component class is copyable (hierarchy copies copy each component with its current field
// values) and declares itself with JR_COMPONENT(ClassName), which gives it its class name as text.
#include <cstddef>
#include <cstdint>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

class GameObject;
class Transform;

// The argument of a named message (animation events carry an int, a float or a text).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Component : public Object {
 public:
  ~Component() override;

  // Components come from per-size pools, so those of one class made one after another lie side by
  // side and the frame's walk over them reads memory in order (under the address sanitizer, the heap).
  static void* operator new(std::size_t aSize);
  static void operator delete(void* aPointer, std::size_t aSize) noexcept;
  static void* operator new(std::size_t aSize, std::align_val_t aAlign) { return ::operator new(aSize, aAlign); }
  static void operator delete(void* aPointer, std::size_t aSize, std::align_val_t aAlign) noexcept {
    ::operator delete(aPointer, aSize, aAlign);
  }

  virtual std::string_view ClassName() const = 0;
  virtual std::unique_ptr<Component> CloneComponent() const = 0;

  GameObject& GetGameObject() const { return *mGameObject; }
  Transform& GetTransform() const;
  const std::string& GetName() const;

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool aEnabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Starts a routine owned by this component (its first step runs now). Fails with a logged error,
  // returning an empty handle, when the object is not active in the hierarchy.
  RoutineHandle StartRoutine(Routine aRoutine);
  void StopRoutine(RoutineHandle aHandle);
  void StopAllRoutines();
  size_t RunningRoutineCount() const { return mRoutineIds.size(); }

  // Which per-frame steps the class has (JR_COMPONENT works it out from the class): the engine walks
  // only the components that have a step in its lists of Update and LateUpdate.
  enum FrameStep : unsigned { kUpdateStep = 1, kLateUpdateStep = 2 };
  virtual unsigned FrameSteps() const { return kUpdateStep | kLateUpdateStep; }

  // Where the class's Update and LateUpdate run among all components: lower orders first, creation
  // order within one order (Engine.h). Read once, when the component is attached; 0 for almost every
  // class, so the frame walks creation order unless a class asks to run before (negative) or after
  // (positive) the rest.
  virtual int ExecutionOrder() const { return 0; }

  // A named message (SendMessage, animation events). Return true when handled.
  virtual bool HandleMessage(std::string_view aName, const MessageArg& aArg) {
    (void)aName;
    (void)aArg;
    return false;
  }

 protected:
  Component() = default;
  // A copy starts fresh: not yet awake, started or attached; its routines are not copied.
  Component(const Component& aOther) : Object(aOther), mEnabled(aOther.mEnabled) {}
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool aPaused) { (void)aPaused; }
  virtual void OnApplicationFocus(bool aFocused) { (void)aFocused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class RoutineScheduler;

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mEnableCalled = false;  // OnEnable ran and OnDisable has not
  bool mStarted = false;
  bool mDestroyed = false;     // OnDestroy ran (or is running)
  bool mWakeHeld = false;      // made while a scene builder runs: Awake waits for the builder's end
  bool mRegistered = false;    // counted by the engine (not a transform, not under a template)
  uint8_t mKeptList = 0;       // which of the engine's kept lists holds it (Engine.h): 0 none
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  uint32_t mUpdateSlot = kNoSlot;  // index in the engine's Update list
  uint32_t mLateSlot = kNoSlot;    // index in the engine's LateUpdate list
  std::vector<uint64_t> mRoutineIds;
};

// A class has a per-frame step when it (or a base between it and Component) declares Update or
// LateUpdate: then &Type::Update is a member of that class rather than of Component.
#define JR_COMPONENT(Type)                                                                             \
 public:                                                                                               \
  static constexpr std::string_view kClassName = #Type;                                                \
  std::string_view ClassName() const override { return kClassName; }                                   \
  std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Type>(*this); } \
  unsigned FrameSteps() const override {                                                               \
    return (std::is_same_v<decltype(&Type::Update), void (Component::*)()> ? 0u : kUpdateStep) |       \
           (std::is_same_v<decltype(&Type::LateUpdate), void (Component::*)()> ? 0u : kLateUpdateStep); \
  }                                                                                                    \
                                                                                                       \
 private:
