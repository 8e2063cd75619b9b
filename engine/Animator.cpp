/*
 * Loads animator controllers from JSON and runs them as layered state machines. A loaded
 * controller is shared as const, while each animator has its own parameter values, layer clocks
 * and behaviour objects. The clock's frame hook advances the enabled animators, and each layer
 * step moves time, fires events, updates behaviours and takes at most one transition. Events and
 * behaviours are outside code that may swap the controller or destroy the object, so StepLayer
 * holds a handle and the controller and compares them after such calls.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

// Every enabled animator, stepped in the order they were enabled. Disabling one blanks its entry (its
// slot is kept in the animator), and blanks are dropped after the pass, so the list is never copied.
struct AnimatorClock {
  explicit AnimatorClock(Engine& aEngine) {
    // The hook captures this, so the clock must stay at the same address for as long as the engine
    // can call it.
    aEngine.AddFrameHook(FrameHook::Animation, [this] { Step(); });
  }
  void Step() {
    // While this is set, Remove leaves its blank in place. Compacting in the middle of the pass
    // would move later animators to lower indexes, and some would miss their step.
    stepping = true;
    const float lScaled = Time::DeltaTime();
    const float lUnscaled = Time::UnscaledDeltaTime();
    const size_t lCount = animators.size();  // those enabled during the pass start in the next one
    // Walked by index, because an animator enabled during the pass is appended and may reallocate
    // the vector. An entry blanked earlier in the pass reads as null, so an animator disabled by
    // one before it is not stepped.
    for (size_t i = 0; i < lCount; ++i)
      if (Animator* lAnimator = animators[i].Get()) lAnimator->Advance(lAnimator->unscaledTime ? lUnscaled : lScaled);
    stepping = false;
    if (blanks > 0) Compact();
  }
  // aSlot is the animator's own record of its place, so Remove finds the entry without a search.
  // Compact keeps it up to date.
  void Add(Animator& aAnimator, size_t& aSlot) {
    aSlot = animators.size();
    animators.emplace_back(&aAnimator);
  }
  void Remove(Animator& aAnimator, size_t& aSlot) {
    // The entry must still hold this animator. After a removal the slot is SIZE_MAX, which fails
    // the range test, so a second call does nothing.
    if (aSlot < animators.size() && animators[aSlot].Get() == &aAnimator) {
      animators[aSlot].Reset();
      ++blanks;
      if (!stepping) Compact();
    }
    aSlot = SIZE_MAX;
  }
  void Compact();
  std::vector<Handle<Animator>> animators;
  // Blanks made since the last Compact. At zero, Step skips the compaction.
  size_t blanks = 0;
  bool stepping = false;
};

namespace {
// A static inside a function is built on first use, so types can be registered from static
// initialisers in any order. std::less<> allows a lookup by string_view without building a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& BehaviourTypes() {
  static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> sTypes;
  return sTypes;
}

// The match is exact, including case. Both parsers return nullopt for other text, which the reader
// turns into a load error naming the field.
std::optional<AnimatorParameterType> ParseType(const std::string& aText) {
  if (aText == "Bool") return AnimatorParameterType::Bool;
  if (aText == "Int") return AnimatorParameterType::Int;
  if (aText == "Float") return AnimatorParameterType::Float;
  if (aText == "Trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(const std::string& aText) {
  if (aText == "If") return AnimatorConditionMode::If;
  if (aText == "IfNot") return AnimatorConditionMode::IfNot;
  if (aText == "Greater") return AnimatorConditionMode::Greater;
  if (aText == "Less") return AnimatorConditionMode::Less;
  if (aText == "Equals") return AnimatorConditionMode::Equals;
  if (aText == "NotEqual") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

const char* TypeName(AnimatorParameterType aType) {
  switch (aType) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// Matches the state's own name as well as the path with its layer, such as "Idle" or "Base
// Layer.Idle".
bool AnimatorStateInfo::IsName(std::string_view aName) const {
  const int lHash = Animator::StringToHash(aName);
  return lHash == shortNameHash || lHash == fullPathHash;
}

// Registering a type again replaces its factory. A type has to be registered before a controller
// that names it is loaded, because the reader makes each behaviour once as a test and Load caches
// the failure.
void StateMachineBehaviour::Register(std::string aType, Factory aFactory) { BehaviourTypes()[std::move(aType)] = std::move(aFactory); }

// Returns null with aError set for an unknown type. The factory may return null as well, and then
// the error text is up to it.
std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view aType, const OrderedJson& aFields,
                                                                     std::string& aError) {
  auto lIt = BehaviourTypes().find(aType);
  if (lIt == BehaviourTypes().end()) {
    aError = fmt::format("unknown behaviour type '{}'", aType);
    return nullptr;
  }
  return lIt->second(aFields, aError);
}

int Animator::StringToHash(std::string_view aName) {
  // FNV-1a, 32 bits: stable across runs and builds.
  uint32_t lHash = 2166136261u;
  for (char c : aName) {
    // The cast stops bytes above 0x7F from being sign-extended, so the hash is the same whether
    // char is signed or not.
    lHash ^= static_cast<uint8_t>(c);
    lHash *= 16777619u;
  }
  return static_cast<int>(lHash);
}

namespace {
// Reads a controller's JSON in named steps: parameters, then each layer's states (their events and
// behaviours), its default state and its transitions (their conditions). Members are read strictly
// (no bool for a number, no 3.7 for an int, nothing outside its type's range, no non-finite float);
// the content reader keeps the first fault, naming its place ("layers[0].states[2].length").
class ControllerReader {
 public:
  using C = AnimatorController;
  explicit ControllerReader(C& aController) : c(aController) {}

  bool ReadAll(const OrderedJson& aJson) {
    if (!r.RequireObject(aJson, "")) return false;
    // Parameters come before layers, because conditions look their parameter up by name in the
    // list filled here.
    r.ForEach(aJson, "parameters", "", false, [&](const OrderedJson& p, const std::string& w) { ReadParameter(p, w); });
    auto lLayers = aJson.find("layers");
    // A missing or empty list puts the reader in its failed state, and the loop tests Ok first, so
    // lLayers is not dereferenced when it is the end iterator.
    if (r.Ok() && (lLayers == aJson.end() || !lLayers->is_array() || lLayers->empty())) r.Fail("layers", "missing or empty");
    for (size_t i = 0; r.Ok() && i < lLayers->size(); ++i) ReadLayer((*lLayers)[i], ContentReader::Index("layers", i), i);
    return r.Ok();
  }
  const std::string& Error() const { return r.Error(); }

 private:
  void ReadParameter(const OrderedJson& p, const std::string& w) {
    C::Parameter lParam;
    std::string lType;
    if (!r.RequireObject(p, w)) return;
    r.ReadStrict(p, "name", w, lParam.name, true);
    r.ReadStrict(p, "type", w, lType, true);
    if (!r.Ok()) return;
    auto lParsed = ParseType(lType);
    if (!lParsed) return r.Fail(w + ".type", "unknown type '" + lType + "'");
    lParam.type = *lParsed;
    // All parameter values are floats, so a boolean default becomes 1 or 0. Any other default goes
    // through the strict number read.
    if (auto lDefault = p.find("default"); lDefault != p.end() && lDefault->is_boolean())
      lParam.defaultValue = lDefault->get<bool>() ? 1.0f : 0.0f;
    else
      r.ReadStrict(p, "default", w, lParam.defaultValue);
    if (!r.Ok()) return;
    if (lParam.type == AnimatorParameterType::Int) {
      // The default is read as a float, so a fraction gets this far and is cut toward zero: 3.7
      // becomes 3 and -3.7 becomes -3. The range is checked on the cut value.
      lParam.defaultValue = std::trunc(lParam.defaultValue);
      if (std::fabs(lParam.defaultValue) > C::kMaxIntDefault)
        return r.Fail(w + ".default", fmt::format("an int parameter's default must be within -{} .. {}", C::kMaxIntDefault,
                                                  C::kMaxIntDefault));
    }
    // ParameterIndex returns the first match, so a second parameter of the same name could not be
    // reached.
    if (c.ParameterIndex(lParam.name) >= 0) return r.Fail(w + ".name", "duplicate parameter '" + lParam.name + "'");
    c.parameters.push_back(std::move(lParam));
  }

  void ReadLayer(const OrderedJson& l, const std::string& w, size_t aIndex) {
    C::Layer lLayer;
    if (!r.RequireObject(l, w)) return;
    // Used when the asset gives no name: "Base Layer" for index 0, "Layer 1" for index 1. The name
    // must be settled before the states are read, as it goes into their path hashes.
    lLayer.name = aIndex == 0 ? std::string("Base Layer") : fmt::format("Layer {}", aIndex);
    r.ReadStrict(l, "name", w, lLayer.name);
    if (!r.Ok()) return;
    auto lStates = l.find("states");
    if (lStates == l.end() || !lStates->is_array() || lStates->empty()) return r.Fail(w + ".states", "missing or empty");
    for (size_t i = 0; r.Ok() && i < lStates->size(); ++i)
      ReadState((*lStates)[i], ContentReader::Index(w + ".states", i), lLayer);
    if (!r.Ok()) return;
    // The default state and the transitions name states, which are resolved to indexes here, so
    // all states have to be in the layer first.
    ReadDefaultState(l, w, lLayer);
    ReadTransitions(l, w, lLayer);
    // Added only when the whole layer was read without a fault, so c.layers holds complete layers.
    if (r.Ok()) c.layers.push_back(std::move(lLayer));
  }

  void ReadState(const OrderedJson& s, const std::string& w, C::Layer& aLayer) {
    C::State lState;
    if (!r.RequireObject(s, w)) return;
    r.ReadStrict(s, "name", w, lState.name, true);
    r.ReadStrict(s, "length", w, lState.length, true);
    r.ReadStrict(s, "loop", w, lState.loop);
    r.ReadStrict(s, "speed", w, lState.speed);
    if (!r.Ok()) return;
    // StepLayer divides by the length, so zero and below are refused, and the minimum bounds how
    // many loops a single step can cross.
    if (!(lState.length > 0)) return r.Fail(w + ".length", "must be above 0");
    if (lState.length < C::kMinStateLength)
      return r.Fail(w + ".length", fmt::format("must be at least {} seconds", C::kMinStateLength));
    // The limit applies to the size of the speed. A negative speed is accepted and makes the
    // state's time run backwards.
    if (std::fabs(lState.speed) > C::kMaxStateSpeed)
      return r.Fail(w + ".speed", fmt::format("must be within -{} .. {}", C::kMaxStateSpeed, C::kMaxStateSpeed));
    for (const C::State& lOther : aLayer.states)
      if (lOther.name == lState.name) return r.Fail(w + ".name", "duplicate state '" + lState.name + "'");
    lState.hash = Animator::StringToHash(lState.name);
    // Hashes the layer and state names joined by a dot, such as "Base Layer.Idle", the same form
    // callers may pass to Play.
    lState.fullPathHash = Animator::StringToHash(aLayer.name + "." + lState.name);
    r.ForEach(s, "events", w, false, [&](const OrderedJson& e, const std::string& ew) { ReadEvent(e, ew, lState); });
    // FireEvents sends events in list order, so they are put in time order here. The sort is
    // stable, so events at the same time stay in asset order.
    std::stable_sort(lState.events.begin(), lState.events.end(),
                     [](const C::AnimationEvent& a, const C::AnimationEvent& b) { return a.time < b.time; });
    r.ForEach(s, "behaviours", w, false, [&](const OrderedJson& b, const std::string& bw) { ReadBehaviour(b, bw, lState); });
    if (r.Ok()) aLayer.states.push_back(std::move(lState));
  }

  void ReadEvent(const OrderedJson& e, const std::string& w, C::State& aState) {
    C::AnimationEvent lEvent;
    if (!r.RequireObject(e, w)) return;
    r.ReadStrict(e, "time", w, lEvent.time, true);
    r.ReadStrict(e, "function", w, lEvent.function, true);
    if (!r.Ok()) return;
    // The time is a fraction of one pass through the state: 0.5 in a state of length 2 is one
    // second in, at speed 1.
    if (lEvent.time < 0 || lEvent.time > 1) return r.Fail(w + ".time", "must be within 0..1");
    int lArgs = 0;
    // The argument keys are optional, but a key that is present must have the right type. Each one
    // read adds to lArgs, so an event with both "int" and "float" reaches 2 and is refused.
    if (e.contains("int")) ReadArgument<int>(e, "int", w, lEvent, lArgs);
    if (e.contains("float")) ReadArgument<float>(e, "float", w, lEvent, lArgs);
    if (e.contains("string")) ReadArgument<std::string>(e, "string", w, lEvent, lArgs);
    if (!r.Ok()) return;
    if (lArgs > 1) return r.Fail(w, "more than one argument");
    aState.events.push_back(std::move(lEvent));
  }

  template <typename T>
  void ReadArgument(const OrderedJson& e, const char* aKey, const std::string& w, C::AnimationEvent& aEvent, int& aArgs) {
    T lValue{};
    r.ReadStrict(e, aKey, w, lValue, true);
    if (!r.Ok()) return;
    aEvent.argument = lValue;
    ++aArgs;
  }

  void ReadBehaviour(const OrderedJson& b, const std::string& w, C::State& aState) {
    C::BehaviourSpec lSpec;
    if (!r.RequireObject(b, w)) return;
    r.ReadStrict(b, "type", w, lSpec.type, true);
    if (!r.Ok()) return;
    lSpec.fields = b;
    std::string lMakeError;
    // Makes the behaviour once and throws it away, so a bad type or field fails the load with its
    // place in the asset. SetController makes the ones that run, from the stored spec.
    if (!StateMachineBehaviour::Create(lSpec.type, lSpec.fields, lMakeError))
      return r.Fail(w, lMakeError.empty() ? "could not be made" : lMakeError);
    aState.behaviours.push_back(std::move(lSpec));
  }

  void ReadDefaultState(const OrderedJson& l, const std::string& w, C::Layer& aLayer) {
    // The first state is the default when the asset names none. ReadLayer has already refused an
    // empty list, so front() exists.
    std::string lDefault = aLayer.states.front().name;
    r.ReadStrict(l, "defaultState", w, lDefault);
    if (!r.Ok()) return;
    aLayer.defaultState = StateOf(aLayer, lDefault);
    if (aLayer.defaultState < 0) r.Fail(w + ".defaultState", "no state '" + lDefault + "'");
  }

  // A state's index in the layer; -2 when it has none of that name.
  static int StateOf(const C::Layer& aLayer, const std::string& aState) {
    for (size_t i = 0; i < aLayer.states.size(); ++i)
      if (aLayer.states[i].name == aState) return static_cast<int>(i);
    // Not -1, because a transition's from uses -1 for "Any", and the two cases must stay distinct.
    return -2;
  }

  // "Any" transitions first, then the others in asset order.
  void ReadTransitions(const OrderedJson& l, const std::string& w, C::Layer& aLayer) {
    // FirstTransition takes the first one that holds, so list order is priority. An asset order of
    // A to B, Any to C is stored as Any to C, A to B.
    std::vector<C::Transition> lAny, lOthers;
    r.ForEach(l, "transitions", w, false, [&](const OrderedJson& t, const std::string& tw) {
      C::Transition lTransition;
      if (ReadTransition(t, tw, aLayer, lTransition)) (lTransition.from == -1 ? lAny : lOthers).push_back(std::move(lTransition));
    });
    aLayer.transitions = std::move(lAny);
    aLayer.transitions.insert(aLayer.transitions.end(), lOthers.begin(), lOthers.end());
  }

  bool ReadTransition(const OrderedJson& t, const std::string& w, const C::Layer& aLayer, C::Transition& aTransition) {
    std::string lFrom, lTo;
    if (!r.RequireObject(t, w)) return false;
    r.ReadStrict(t, "from", w, lFrom, true);
    r.ReadStrict(t, "to", w, lTo, true);
    r.ReadStrict(t, "hasExitTime", w, aTransition.hasExitTime);
    r.ReadStrict(t, "exitTime", w, aTransition.exitTime);
    r.ReadStrict(t, "offset", w, aTransition.offset);
    if (!r.Ok()) return false;
    if (aTransition.offset < 0 || aTransition.offset > 1) return Fail(w + ".offset", "must be within 0..1");
    // There is no upper limit, because a layer's time keeps counting through loops: 2.5 means
    // halfway through the third pass.
    if (aTransition.exitTime < 0) return Fail(w + ".exitTime", "must not be negative");
    // "Any" is a reserved word for from, tested before the state names. It has no such meaning for
    // to, which must name a state.
    aTransition.from = lFrom == "Any" ? -1 : StateOf(aLayer, lFrom);
    aTransition.to = StateOf(aLayer, lTo);
    if (aTransition.from == -2) return Fail(w + ".from", "no state '" + lFrom + "'");
    if (aTransition.to < 0) return Fail(w + ".to", "no state '" + lTo + "'");
    r.ForEach(t, "conditions", w, false, [&](const OrderedJson& cj, const std::string& cw) {
      C::Condition lCondition;
      if (ReadCondition(cj, cw, lCondition)) aTransition.conditions.push_back(lCondition);
    });
    // A bad condition leaves the reader failed, so the transition is dropped together with the
    // whole load.
    return r.Ok();
  }

  bool ReadCondition(const OrderedJson& cj, const std::string& w, C::Condition& aCondition) {
    std::string lParam, lMode;
    if (!r.RequireObject(cj, w)) return false;
    r.ReadStrict(cj, "parameter", w, lParam, true);
    r.ReadStrict(cj, "mode", w, lMode, true);
    r.ReadStrict(cj, "threshold", w, aCondition.threshold);
    if (!r.Ok()) return false;
    // The name becomes an index into the parameter list. An animator's mValues has the same order,
    // so testing a condition needs no name lookup.
    aCondition.parameter = c.ParameterIndex(lParam);
    if (aCondition.parameter < 0) return Fail(w + ".parameter", "no parameter '" + lParam + "'");
    auto lParsed = ParseMode(lMode);
    if (!lParsed) return Fail(w + ".mode", "unknown mode '" + lMode + "'");
    aCondition.mode = *lParsed;
    return true;
  }

  // Records the fault and returns false, so the readers that return bool can fail in a single
  // statement.
  bool Fail(const std::string& aWhere, const std::string& aWhat) {
    r.Fail(aWhere, aWhat);
    return false;
  }

  C& c;
  ContentReader r;
};
}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const OrderedJson& aJson, std::string aName, std::string& aError) {
  AnimatorController c;
  c.name = std::move(aName);
  // The reader writes into c through a reference. On failure the half-filled controller is dropped
  // and only the error text goes out.
  ControllerReader lReader(c);
  if (!lReader.ReadAll(aJson)) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view aPath) {
  // By file, broken ones (null) too, so a broken asset is reported once however many animators use it.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> sCache;
  auto lFile = Resources::FileOf(aPath);
  // A path that cannot be found is not cached, so it is looked up and reported again at each call.
  if (!lFile) {
    Log::ErrorF("Animator controller '{}' not found", aPath);
    return nullptr;
  }
  // Two paths that lead to the same file share one controller, whose name is the path it was first
  // loaded by.
  const std::string lKey = lFile->string();
  if (auto lIt = sCache.find(lKey); lIt != sCache.end()) return lIt->second;
  std::string lError;
  std::shared_ptr<const AnimatorController> lShared;
  if (auto lJson = Resources::LoadJson(aPath, &lError); !lJson) {
    Log::ErrorF("Animator controller {}: not JSON: {}", lKey, lError);
  } else if (auto lController = FromJson(*lJson, std::string(aPath), lError); !lController) {
    Log::ErrorF("Animator controller {}: {}", lKey, lError);
  } else {
    lShared = std::make_shared<const AnimatorController>(std::move(*lController));
  }
  sCache[lKey] = lShared;
  return lShared;
}

int AnimatorController::ParameterIndex(std::string_view aName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == aName) return static_cast<int>(i);
  return -1;
}

// Accepts the plain state name, or the path with the layer name by comparing hashes. A layer out
// of range gives -1, the same as an unknown state.
int AnimatorController::StateIndex(int aLayer, std::string_view aName) const {
  if (aLayer < 0 || aLayer >= static_cast<int>(layers.size())) return -1;
  const auto& lStates = layers[static_cast<size_t>(aLayer)].states;
  for (size_t i = 0; i < lStates.size(); ++i)
    if (lStates[i].name == aName || lStates[i].fullPathHash == Animator::StringToHash(aName)) return static_cast<int>(i);
  return -1;
}

int AnimatorController::StateIndexByHash(int aLayer, int aHash) const {
  if (aLayer < 0 || aLayer >= static_cast<int>(layers.size())) return -1;
  const auto& lStates = layers[static_cast<size_t>(aLayer)].states;
  for (size_t i = 0; i < lStates.size(); ++i)
    if (lStates[i].hash == aHash || lStates[i].fullPathHash == aHash) return static_cast<int>(i);
  return -1;
}

// The copy carries on with the same parameter values and layer clocks. mClockSlot and
// mDisabledOnce are not copied, because the copy joins the clock through its own OnEnable.
Animator::Animator(const Animator& aOther)
    : Component(aOther),
      unscaledTime(aOther.unscaledTime),
      keepStateOnDisable(aOther.keepStateOnDisable),
      mControllerPath(aOther.mControllerPath),
      mController(aOther.mController),
      mValues(aOther.mValues),
      mLayers(aOther.mLayers),
      mSpeed(aOther.mSpeed) {
  // The controller is shared, but behaviours are objects owned by one animator, so each is cloned
  // under the same layer and state.
  for (const auto& [lKey, lList] : aOther.mBehaviours)
    for (const auto& lBehaviour : lList) mBehaviours[lKey].push_back(lBehaviour->Clone());
}

void Animator::SetController(std::string_view aPath) {
  mControllerPath = std::string(aPath);
  SetController(AnimatorController::Load(aPath));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> aController) {
  mController = std::move(aController);
  // Behaviours are keyed by layer and state index, which mean nothing under another controller.
  // Those added through AddBehaviour are dropped too.
  mBehaviours.clear();
  if (mController)
    for (size_t li = 0; li < mController->layers.size(); ++li)
      for (size_t si = 0; si < mController->layers[li].states.size(); ++si)
        for (const auto& lSpec : mController->layers[li].states[si].behaviours) {
          std::string lError;
          if (auto lBehaviour = StateMachineBehaviour::Create(lSpec.type, lSpec.fields, lError))
            mBehaviours[{static_cast<int>(li), static_cast<int>(si)}].push_back(std::move(lBehaviour));
        }
  // Must follow the change of controller, since the values and layers are sized from it. With a
  // null controller both end up empty and LayerCount is 0.
  Reset();
}

void Animator::Reset() {
  mValues.clear();
  mLayers.clear();
  if (!mController) return;
  // A trigger starts unset whatever default the asset gives it. The values are pushed in the order
  // of the controller's parameters, which Param and the conditions index by.
  for (const auto& lParam : mController->parameters)
    mValues.push_back(lParam.type == AnimatorParameterType::Trigger ? 0.0f : lParam.defaultValue);
  // Layers are left not started. Their enter behaviours and first events run in the next
  // StepLayer, not inside this call.
  for (const auto& lLayer : mController->layers) mLayers.push_back({lLayer.defaultState, 0.0f, false, true});
}

void Animator::Awake() {}

void AnimatorClock::Compact() {
  size_t lOut = 0;
  for (size_t i = 0; i < animators.size(); ++i) {
    Animator* lAnimator = animators[i].Get();
    if (!lAnimator) continue;
    // The animator is told its new place, otherwise its next Remove would look at the wrong entry.
    // lOut is at most i, so no unread entry is overwritten, and the stepping order is kept.
    lAnimator->mClockSlot = lOut;
    animators[lOut++] = animators[i];
  }
  animators.resize(lOut);
  blanks = 0;
}

void Animator::OnEnable() {
  // The first enable does not reset, so parameters set before it are kept. Later ones go back to
  // the default states and values unless keepStateOnDisable is set.
  if (mDisabledOnce && !keepStateOnDisable) Reset();
  Engine::Current().Extension<AnimatorClock>().Add(*this, mClockSlot);
}

void Animator::OnDisable() {
  mDisabledOnce = true;
  Engine::Current().Extension<AnimatorClock>().Remove(*this, mClockSlot);
}

// Finds a parameter by name and type for the accessors below. Without a controller it returns -1
// silently, while a wrong name or type also logs a warning. On -1 the setters do nothing and the
// getters return false or 0.
int Animator::Param(std::string_view aName, AnimatorParameterType aType, const char* aCall) const {
  if (!mController) return -1;
  const int lIndex = mController->ParameterIndex(aName);
  if (lIndex < 0 || mController->parameters[static_cast<size_t>(lIndex)].type != aType) {
    Log::WarningF("Animator.{}: no {} parameter '{}' on '{}'", aCall, TypeName(aType), aName, GetGameObject().GetName());
    return -1;
  }
  return lIndex;
}

void Animator::SetBool(std::string_view aName, bool aValue) {
  if (int i = Param(aName, AnimatorParameterType::Bool, "SetBool"); i >= 0) {
    mValues[static_cast<size_t>(i)] = aValue ? 1.0f : 0.0f;
    // Layers that were waiting for an exit time have to test their transitions again. This runs
    // even when the value set is the one already there.
    ParametersChanged();
  }
}
bool Animator::GetBool(std::string_view aName) const {
  const int i = Param(aName, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && mValues[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetInteger(std::string_view aName, int aValue) {
  if (int i = Param(aName, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
    // Integers are kept in the same float list as the other parameters, and GetInteger casts back.
    mValues[static_cast<size_t>(i)] = static_cast<float>(aValue);
    ParametersChanged();
  }
}
int Animator::GetInteger(std::string_view aName) const {
  const int i = Param(aName, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(mValues[static_cast<size_t>(i)]) : 0;
}
void Animator::SetFloat(std::string_view aName, float aValue) {
  if (int i = Param(aName, AnimatorParameterType::Float, "SetFloat"); i >= 0) {
    mValues[static_cast<size_t>(i)] = aValue;
    ParametersChanged();
  }
}
float Animator::GetFloat(std::string_view aName) const {
  const int i = Param(aName, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? mValues[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetTrigger(std::string_view aName) {
  if (int i = Param(aName, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) {
    // The trigger stays set until a transition with a condition on it is taken, or until
    // ResetTrigger or Reset clears it.
    mValues[static_cast<size_t>(i)] = 1.0f;
    ParametersChanged();
  }
}
void Animator::ResetTrigger(std::string_view aName) {
  if (int i = Param(aName, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) {
    mValues[static_cast<size_t>(i)] = 0.0f;
    ParametersChanged();
  }
}
bool Animator::IsTriggerSet(std::string_view aName) const {
  const int i = Param(aName, AnimatorParameterType::Trigger, "IsTriggerSet");
  return i >= 0 && mValues[static_cast<size_t>(i)] != 0.0f;
}
bool Animator::HasParameter(std::string_view aName) const { return mController && mController->ParameterIndex(aName) >= 0; }

int Animator::LayerCount() const { return static_cast<int>(mLayers.size()); }

// Does no checks of its own: the caller must have a controller and a valid layer. The time is
// passed on unwrapped, so 2.25 means a quarter into the third pass.
AnimatorStateInfo Animator::InfoOf(int aLayer) const {
  const LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  const auto& s = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(l.state)];
  return {s.hash, s.fullPathHash, l.time, s.length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int aLayer) const {
  // An invalid layer or a missing controller gives a default-built info instead of an error.
  if (!mController || aLayer < 0 || aLayer >= LayerCount()) return {};
  return InfoOf(aLayer);
}

// Returns null when the state has no behaviours. The pointer is into mBehaviours and stays good
// when other keys are added, but not after SetController clears the map.
Animator::BehaviourList* Animator::BehavioursOf(int aLayer, int aState) {
  if (mBehaviours.empty()) return nullptr;
  auto lIt = mBehaviours.find({aLayer, aState});
  return lIt == mBehaviours.end() ? nullptr : &lIt->second;
}

void Animator::ExitState(int aLayer) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  if (!l.started) return;
  // Cleared before the behaviours run, so if one of them calls Play, the nested ExitState returns
  // at once and the exit calls are not made twice.
  l.started = false;
  l.idle = false;
  if (BehaviourList* lList = BehavioursOf(aLayer, l.state)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) b->OnStateExit(*this, lInfo, aLayer);
  }
}

// Refreshes what the layer caches about its state: whether it can take the short path in
// StepLayer, and the speed and length used there. It has to run whenever the state or its list of
// behaviours changes.
void Animator::Settle(int aLayer) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  const auto& lState = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(l.state)];
  l.idle = l.started && lState.events.empty() && !BehavioursOf(aLayer, l.state);
  l.stateSpeed = lState.speed;
  l.length = lState.length;
}

void Animator::ParametersChanged() {
  // A time of 0 or more is not below -1, so such a layer tests its transitions at its next step.
  for (LayerState& l : mLayers) l.quietUntil = -1;
}

// The nearest exit time still ahead among the transitions that could leave the current state.
// Infinity means that time alone cannot make one hold, so the layer waits for a parameter change.
float Animator::NextExitTime(int aLayer) const {
  const LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  float lNext = std::numeric_limits<float>::infinity();
  for (const auto& t : mController->layers[static_cast<size_t>(aLayer)].transitions) {
    if (t.from == -1 ? t.to == l.state : t.from != l.state) continue;
    if (t.hasExitTime && t.exitTime > l.time) lNext = std::min(lNext, t.exitTime);
  }
  return lNext;
}

// Enters a state at the normalised time aTime. The layer's fields are set before OnStateEnter is
// called, so a behaviour that asks for the current state sees the new one.
void Animator::StartState(int aLayer, int aState, float aTime, bool aFromPlay) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  l.quietUntil = -1;
  l.state = aState;
  l.time = aTime;
  l.started = true;
  Settle(aLayer);
  // After Play, events at exactly the start time wait for the next step, which then includes its
  // start point. On the other path they fire at the end of this method, and the next step leaves
  // the point out, so they are not sent twice.
  l.fireStart = aFromPlay;
  Handle<Animator> lSelf = this;
  if (BehaviourList* lList = BehavioursOf(aLayer, aState)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) b->OnStateEnter(*this, lInfo, aLayer);
  }
  // From and to are equal here, so only events at exactly aTime match. The handle is tested first
  // because an enter behaviour may have destroyed the animator.
  if (!aFromPlay && lSelf) FireEvents(aLayer, aTime, aTime, true);
}

// Sends the events lying between two normalised times, the start counted only if aInclusiveFrom is
// set. When time ran backwards, aTo is below aFrom and nothing is sent.
void Animator::FireEvents(int aLayer, float aFrom, float aTo, bool aInclusiveFrom) {
  const int lStateIndex = mLayers[static_cast<size_t>(aLayer)].state;
  const auto& lState = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(lStateIndex)];
  if (lState.events.empty() || aTo < aFrom) return;
  // Copy what is needed: a handler may change this animator (or destroy its object).
  const std::vector<AnimatorController::AnimationEvent> lEvents = lState.events;
  const std::shared_ptr<const AnimatorController> lKeep = mController;
  Handle<Animator> lSelf = this;
  // Each loop number shifts the events by one. From 0.9 to 2.1 covers loops 0 to 2, so an event at
  // 0.25 is tried at 0.25, 1.25 and 2.25 and fires once, at 1.25. A state that does not loop uses
  // only loop 0, so its events do not repeat as time runs past 1.
  const int lFirstLoop = lState.loop ? static_cast<int>(std::floor(aFrom)) : 0;
  const int lLastLoop = lState.loop ? static_cast<int>(std::floor(aTo)) : 0;
  for (int lLoop = lFirstLoop; lLoop <= lLastLoop; ++lLoop) {
    for (const auto& e : lEvents) {
      const float lAt = static_cast<float>(lLoop) + e.time;
      const bool lPassed = (aInclusiveFrom ? lAt >= aFrom : lAt > aFrom) && lAt <= aTo;
      if (!lPassed) continue;
      // Tested before each send, because the handler before it may have destroyed or disabled the
      // animator. The handle must come first, as the second test reads this object.
      if (!lSelf || !IsActiveAndEnabled()) return;
      // The handler may have switched the state or the controller: stop once it did.
      if (mController != lKeep || mLayers[static_cast<size_t>(aLayer)].state != lStateIndex) return;
      GetGameObject().SendMessage(e.function, e.argument);
    }
  }
}

bool Animator::ConditionsHold(const AnimatorController::Transition& aTransition, const LayerState& aLayer) const {
  // With neither a condition nor an exit time nothing would hold the transition back, so it is
  // treated as one that does not fire.
  if (aTransition.conditions.empty() && !aTransition.hasExitTime) return false;
  // The exit time is a lower bound, not a moment: once the time has reached it, the transition can
  // be taken at any later step when its conditions hold. All conditions must hold together.
  if (aTransition.hasExitTime && aLayer.time < aTransition.exitTime) return false;
  for (const auto& c : aTransition.conditions) {
    const float v = mValues[static_cast<size_t>(c.parameter)];
    bool lHolds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: lHolds = v != 0.0f; break;
      case AnimatorConditionMode::IfNot: lHolds = v == 0.0f; break;
      case AnimatorConditionMode::Greater: lHolds = v > c.threshold; break;
      case AnimatorConditionMode::Less: lHolds = v < c.threshold; break;
      case AnimatorConditionMode::Equals: lHolds = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: lHolds = v != c.threshold; break;
    }
    if (!lHolds) return false;
  }
  return true;
}

const AnimatorController::Transition* Animator::FirstTransition(int aLayer) const {
  const LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  for (const auto& t : mController->layers[static_cast<size_t>(aLayer)].transitions) {
    // An "Any" transition into the current state is skipped, or it would restart that state at
    // each step while its conditions held. An ordinary transition from a state to itself is
    // allowed.
    if (t.from == -1 ? t.to == l.state : t.from != l.state) continue;
    if (ConditionsHold(t, l)) return &t;
  }
  return nullptr;
}

// Uses up the triggers, then leaves the old state and enters the new one at the transition's
// offset. lKeep keeps the controller, and with it the parameter list, alive while exit behaviours
// run.
void Animator::TakeTransition(int aLayer, const AnimatorController::Transition& aTransition) {
  Handle<Animator> lSelf = this;
  const auto lKeep = mController;
  const int lTo = aTransition.to;
  const float lOffset = aTransition.offset;
  // Only the triggers this transition tests are cleared, and before ExitState, so one set again by
  // an exit behaviour survives. Layers share the values, so a layer stepped later in the same pass
  // sees the trigger as unset.
  for (const auto& c : aTransition.conditions)
    if (lKeep->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      mValues[static_cast<size_t>(c.parameter)] = 0.0f;
  ExitState(aLayer);
  // lTo is an index into the old controller's states, so it must not be used once an exit
  // behaviour has swapped the controller.
  if (!lSelf || mController != lKeep) return;
  StartState(aLayer, lTo, lOffset, false);
}

// Returns false only when no outside code could have run, which lets Advance skip its checks.
// Otherwise it returns true, even if nothing happened.
bool Animator::StepLayer(int aLayer, float aDeltaTime) {
  // An idle layer (a started state with no events and no behaviours) only moves its clock and tests
  // its transitions: no code outside the animator runs, so nothing can change under it.
  {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    if (l.idle) {
      l.fireStart = false;
      // Time is counted in passes through the state: 0.5 seconds at state speed 2 and length 4
      // adds 0.25, with the animator's own speed at 1.
      l.time += aDeltaTime * mSpeed * l.stateSpeed / l.length;
      // With the parameters as they were, a transition that did not hold can only come to hold when
      // the time passes one's exit time.
      if (l.time < l.quietUntil) return false;
      const AnimatorController::Transition* lTransition = FirstTransition(aLayer);
      if (!lTransition) {
        // With the time at 0.5 and an exit time of 0.75 ahead, the steps up to 0.75 return early
        // without going through the transitions.
        l.quietUntil = NextExitTime(aLayer);
        return false;
      }
      TakeTransition(aLayer, *lTransition);
      return true;
    }
  }
  Handle<Animator> lSelf = this;
  const auto lKeep = mController;
  // Refers into lKeep rather than mController, so it stays valid if a handler swaps the
  // controller.
  const auto& lLayerDef = lKeep->layers[static_cast<size_t>(aLayer)];
  if (!mLayers[static_cast<size_t>(aLayer)].started) {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    // The first step after a reset enters the state at its stored time without adding aDeltaTime.
    // Behaviours are then updated and transitions tested in the same step.
    StartState(aLayer, l.state, l.time, false);
    if (!lSelf || mController != lKeep) return true;
  } else {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    const auto& lState = lLayerDef.states[static_cast<size_t>(l.state)];
    const float lFrom = l.time;
    const bool lInclusive = l.fireStart;
    // Cleared before the events fire, so that a handler calling Play can set it again for the
    // state it starts.
    l.fireStart = false;
    l.time += aDeltaTime * mSpeed * lState.speed / lState.length;
    FireEvents(aLayer, lFrom, l.time, lInclusive);
    if (!lSelf || mController != lKeep) return true;
  }
  // The state is read again from the layer, because an event handler may have switched it during
  // this step.
  if (BehaviourList* lList = BehavioursOf(aLayer, mLayers[static_cast<size_t>(aLayer)].state)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) {
      b->OnStateUpdate(*this, lInfo, aLayer);
      // A behaviour may have destroyed the animator or swapped the controller, which empties the
      // map that lList points into, so both are checked before the loop goes on.
      if (!lSelf || mController != lKeep) return true;
    }
  }
  if (const AnimatorController::Transition* lTransition = FirstTransition(aLayer)) TakeTransition(aLayer, *lTransition);
  return true;
}

void Animator::Advance(float aDeltaTime) {
  if (!mController) return;
  Handle<Animator> lSelf = this;
  // LayerCount is asked again on each turn, because a handler may have set a controller with fewer
  // layers.
  for (int i = 0; i < LayerCount(); ++i) {
    // Only a layer that ran outside code (events, behaviours, a transition) can have changed things.
    if (StepLayer(i, aDeltaTime) && (!lSelf || !IsActiveAndEnabled() || !mController)) return;
  }
}

// Runs the exit and enter behaviours even when the target is the current state, so playing a state
// again restarts it. A negative time is raised to 0.
void Animator::PlayIndex(int aLayer, int aState, float aTime) {
  Handle<Animator> lSelf = this;
  ExitState(aLayer);
  if (!lSelf) return;
  StartState(aLayer, aState, std::max(aTime, 0.0f), true);
}

void Animator::Play(std::string_view aState, int aLayer, float aNormalizedTime) {
  if (!mController) return;
  for (int i = 0; i < LayerCount(); ++i) {
    // A negative aLayer searches the layers in order and plays the state in the first one that has
    // it. Otherwise only the given layer is tried.
    if (aLayer >= 0 && i != aLayer) continue;
    if (int s = mController->StateIndex(i, aState); s >= 0) return PlayIndex(i, s, aNormalizedTime);
  }
  Log::WarningF("Animator.Play: no state '{}' on '{}'", aState, GetGameObject().GetName());
}

void Animator::Play(int aStateHash, int aLayer, float aNormalizedTime) {
  if (!mController) return;
  for (int i = 0; i < LayerCount(); ++i) {
    if (aLayer >= 0 && i != aLayer) continue;
    if (int s = mController->StateIndexByHash(i, aStateHash); s >= 0) return PlayIndex(i, s, aNormalizedTime);
  }
  Log::WarningF("Animator.Play: no state with hash {} on '{}'", aStateHash, GetGameObject().GetName());
}

// Adds to this animator only, as the shared controller is not touched. The behaviour is destroyed
// if there is no controller or no such state. If the state is already running, OnStateEnter is not
// called for it.
void Animator::AddBehaviour(int aLayer, std::string_view aState, std::unique_ptr<StateMachineBehaviour> aBehaviour) {
  if (!mController || !aBehaviour) return;
  const int lState = mController->StateIndex(aLayer, aState);
  if (lState < 0) {
    Log::WarningF("Animator.AddBehaviour: no state '{}' in layer {} on '{}'", aState, aLayer, GetGameObject().GetName());
    return;
  }
  mBehaviours[{aLayer, lState}].push_back(std::move(aBehaviour));
  // If the current state had no behaviours, the layer may be marked idle, and its short path would
  // pass the new one by. Settle works that out again.
  if (aLayer >= 0 && aLayer < LayerCount() && mLayers[static_cast<size_t>(aLayer)].started) Settle(aLayer);
}
