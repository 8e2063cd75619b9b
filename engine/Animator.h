#pragma once
// Animators: state machines from controller assets, driven by named parameters.
//
// Controller assets are JSON files loaded by resource path ("Animators/Tile" is
// content/Animators/Tile.json):
//   { "parameters": [ { "name": "IsVisible", "type": "Bool", "default": false },
//                     { "name": "Health", "type": "Int", "default": 3 },
//                     { "name": "Progress", "type": "Float", "default": 0.0 },
//                     { "name": "Activate", "type": "Trigger" } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "length": 1.0, "loop": true, "speed": 1.0,
//                     "events": [ { "time": 0.5, "function": "OnHalfway", "int": 2 } ],
//                     "behaviours": [ { "type": "MyBehaviour", ...fields } ] } ],
//       "transitions": [ { "from": "Idle", "to": "Pop", "hasExitTime": false, "exitTime": 1.0,
//                          "offset": 0.0,
//                          "conditions": [ { "parameter": "Activate", "mode": "If" } ] } ] } ] }
//   - parameter types: Bool, Int, Float, Trigger; "default" optional (false, 0, 0.0);
//   - a state's "length" is in seconds (> 0), "loop" and "speed" optional (false, 1);
//   - an event's "time" is normalized (0..1 of the state's length); its argument is at most one of
//     "int", "float" or "string" (none: no argument);
//   - a transition's "from" is a state name or "Any" (from every state but its target); conditions
//     all hold: mode If / IfNot (bool true / false, trigger set), Greater / Less (int or float against
//     "threshold"), Equals / NotEqual (int against "threshold"); "hasExitTime" adds the condition
//     normalized time >= "exitTime"; a transition with no condition and no exit time never fires;
//     "offset" is the normalized time the target starts at;
//   - behaviours are state-machine behaviour classes registered by "type" (the rest of the object is
//     theirs to read).
// A broken asset is a load error naming the file and the field; the animator then has no controller.
//
// Timing (the animation step, step 5 of the frame, after the routines and before the late steps):
//   for every animator enabled on an active object, each layer in order:
//     1. the state's normalized time advances by deltaTime (unscaled with unscaledTime) x animator
//        speed x state speed / length; a non-looping state's normalized time goes on past 1 (it holds
//        its last pose);
//     2. every event whose time was passed fires, in time order: (previous, new] — [start, new] in
//        the step a state starts — and in each loop for a looping state: GameObject::SendMessage with
//        the event's function name and argument on the animator's object;
//     3. behaviours get OnStateUpdate;
//     4. the first transition (in asset order; transitions from "Any" first) whose conditions hold
//        fires: the triggers it tested are consumed, the old state's behaviours get OnStateExit, the
//        new state starts at the offset and its behaviours get OnStateEnter, and its events at the start
//        fire at once. At most one transition per layer per step.
//   The default state starts (OnStateEnter, events at 0) in the first step after the animator is
//   enabled. Play switches at once (OnStateExit and OnStateEnter inside the call); its events fire from
//   the next step on, starting with those at the start time.
//   A trigger stays set until a transition consumes it or ResetTrigger clears it.
//   Disabling the animator or its object keeps nothing: when enabled again it starts over from the
//   default state with the parameters' defaults, unless keepStateOnDisable.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"

class Animator;

struct AnimatorStateInfo {
  int shortNameHash = 0;   // StringToHash of the state's name
  int fullPathHash = 0;    // StringToHash of "Layer.State"
  float normalizedTime = 0;
  float length = 0;        // seconds
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view aName) const;
};

// Code run by the animator on entering, staying in and leaving a state. Subclasses are registered by
// type name for controller assets, or added to an animator in code.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;
  virtual void OnStateEnter(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) {
    (void)aAnimator, (void)aState, (void)aLayer;
  }
  virtual void OnStateUpdate(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) {
    (void)aAnimator, (void)aState, (void)aLayer;
  }
  virtual void OnStateExit(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) {
    (void)aAnimator, (void)aState, (void)aLayer;
  }

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const OrderedJson& aFields, std::string& aError)>;
  // Registers a behaviour type for controller assets (process-wide).
  static void Register(std::string aType, Factory aFactory);
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view aType, const OrderedJson& aFields, std::string& aError);
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A controller asset, shared by every animator that uses it.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and ints as 0/1 and whole numbers
  };
  struct AnimationEvent {
    float time = 0;  // normalized
    std::string function;
    MessageArg argument;
  };
  struct BehaviourSpec {
    std::string type;
    OrderedJson fields;
  };
  struct State {
    std::string name;
    int hash = 0;
    int fullPathHash = 0;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<BehaviourSpec> behaviours;
  };
  struct Condition {
    int parameter = -1;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
  };
  struct Transition {
    int from = -1;  // state index; -1 is "Any"
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;
    std::vector<Condition> conditions;
  };
  struct Layer {
    std::string name;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // "Any" transitions first, then asset order
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  // From a controller's JSON; nullopt with aError naming the field ("layers[0].states[2].length").
  static std::optional<AnimatorController> FromJson(const OrderedJson& aJson, std::string aName, std::string& aError);
  // By resource path, cached; a miss or a broken asset logs one error and gives null.
  static std::shared_ptr<const AnimatorController> Load(std::string_view aPath);
  int ParameterIndex(std::string_view aName) const;
  int StateIndex(int aLayer, std::string_view aName) const;
  int StateIndexByHash(int aLayer, int aHash) const;
};

struct AnimatorClock;

class Animator : public Component {
  JR_COMPONENT(Animator)
 public:
  Animator() = default;
  Animator(const Animator& aOther);

  // The platform's stable text hash for state and parameter names.
  static int StringToHash(std::string_view aName);

  // Scene-data fields.
  bool unscaledTime = false;        // advance with unscaled time
  bool keepStateOnDisable = false;

  // Sets the controller (by resource path, or made in code); the animator starts over.
  void SetController(std::string_view aPath);
  void SetController(std::shared_ptr<const AnimatorController> aController);
  const AnimatorController* GetController() const { return mController.get(); }
  bool HasController() const { return mController != nullptr; }

  float GetSpeed() const { return mSpeed; }
  void SetSpeed(float aSpeed) { mSpeed = aSpeed; }

  // Parameters by name. An unknown name (or one of another type) logs a warning and reads as the
  // neutral value; with no controller nothing happens.
  void SetBool(std::string_view aName, bool aValue);
  bool GetBool(std::string_view aName) const;
  void SetInteger(std::string_view aName, int aValue);
  int GetInteger(std::string_view aName) const;
  void SetFloat(std::string_view aName, float aValue);
  float GetFloat(std::string_view aName) const;
  void SetTrigger(std::string_view aName);
  void ResetTrigger(std::string_view aName);
  bool IsTriggerSet(std::string_view aName) const;
  bool HasParameter(std::string_view aName) const;

  int LayerCount() const;
  // The current state of a layer (a default state info when there is no such layer).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int aLayer) const;
  // Switches a layer (-1: the first layer that has the state) to a state at a normalized time
  // (negative: from the start). An unknown state logs a warning and changes nothing.
  void Play(std::string_view aState, int aLayer = -1, float aNormalizedTime = -1);
  void Play(int aStateHash, int aLayer = -1, float aNormalizedTime = -1);

  // Adds a behaviour in code to a state of a layer.
  void AddBehaviour(int aLayer, std::string_view aState, std::unique_ptr<StateMachineBehaviour> aBehaviour);

  // The animation step of this animator (the engine's hook calls it; tests may too).
  void Advance(float aDeltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = 0;
    float time = 0;  // normalized
    bool started = false;   // OnStateEnter ran for the current state
    bool fireStart = true;  // the next step fires events at the start time inclusively
    // No transition of the state can fire before its time reaches this, unless a parameter changes
    // (which resets it): an idle layer does not test its transitions every frame.
    float quietUntil = -1;
    // The started state has no events and no behaviours; with its speed and length kept here, its
    // step reads nothing but this.
    bool idle = false;
    float stateSpeed = 1;
    float length = 1;
  };
  void Settle(int aLayer);
  void ParametersChanged();
  float NextExitTime(int aLayer) const;
  void Reset();
  void StartState(int aLayer, int aState, float aTime, bool aFromPlay);
  void ExitState(int aLayer);
  void FireEvents(int aLayer, float aFrom, float aTo, bool aInclusiveFrom);
  bool ConditionsHold(const AnimatorController::Transition& aTransition, const LayerState& aLayer) const;
  // One layer's step; true when it ran code outside the animator (events, behaviours, transitions).
  bool StepLayer(int aLayer, float aDeltaTime);
  const AnimatorController::Transition* FirstTransition(int aLayer) const;
  void TakeTransition(int aLayer, const AnimatorController::Transition& aTransition);
  AnimatorStateInfo InfoOf(int aLayer) const;
  int Param(std::string_view aName, AnimatorParameterType aType, const char* aCall) const;
  void PlayIndex(int aLayer, int aState, float aTime);
  using BehaviourList = std::vector<std::unique_ptr<StateMachineBehaviour>>;
  BehaviourList* BehavioursOf(int aLayer, int aState);

  std::string mControllerPath;
  std::shared_ptr<const AnimatorController> mController;
  std::vector<float> mValues;     // per parameter
  std::vector<LayerState> mLayers;
  std::map<std::pair<int, int>, BehaviourList> mBehaviours;  // (layer, state) -> behaviours
  float mSpeed = 1;
  bool mDisabledOnce = false;
  size_t mClockSlot = SIZE_MAX;  // the entry in the engine's animator list while enabled
  friend struct AnimatorClock;
};
