#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

// Every enabled animator, stepped in the order they were enabled. Disabling one blanks its entry (its
// slot is kept in the animator), and blanks are dropped after the pass, so the list is never copied.
struct AnimatorClock {
  explicit AnimatorClock(Engine& aEngine) {
    aEngine.AddFrameHook(FrameHook::Animation, [this] { Step(); });
  }
  void Step() {
    stepping = true;
    const float lScaled = Time::DeltaTime();
    const float lUnscaled = Time::UnscaledDeltaTime();
    const size_t lCount = animators.size();  // those enabled during the pass start in the next one
    for (size_t i = 0; i < lCount; ++i)
      if (Animator* lAnimator = animators[i].Get()) lAnimator->Advance(lAnimator->unscaledTime ? lUnscaled : lScaled);
    stepping = false;
    if (blanks > 0) Compact();
  }
  void Add(Animator& aAnimator, size_t& aSlot) {
    aSlot = animators.size();
    animators.emplace_back(&aAnimator);
  }
  void Remove(Animator& aAnimator, size_t& aSlot) {
    if (aSlot < animators.size() && animators[aSlot].Get() == &aAnimator) {
      animators[aSlot].Reset();
      ++blanks;
      if (!stepping) Compact();
    }
    aSlot = SIZE_MAX;
  }
  void Compact();
  std::vector<Handle<Animator>> animators;
  size_t blanks = 0;
  bool stepping = false;
};

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& BehaviourTypes() {
  static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> sTypes;
  return sTypes;
}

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

// Reads a member; false with aError naming aWhere.aKey when it is missing (and required) or mistyped.
template <typename T>
bool Read(const OrderedJson& aObject, const char* aKey, T& aOut, const std::string& aWhere, std::string& aError,
          bool aRequired = true) {
  auto lIt = aObject.find(aKey);
  if (lIt == aObject.end()) {
    if (aRequired) aError = aWhere + "." + aKey + ": missing";
    return !aRequired;
  }
  try {
    lIt->get_to(aOut);
  } catch (const std::exception&) {
    aError = aWhere + "." + aKey + ": wrong type";
    return false;
  }
  return true;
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

bool AnimatorStateInfo::IsName(std::string_view aName) const {
  const int lHash = Animator::StringToHash(aName);
  return lHash == shortNameHash || lHash == fullPathHash;
}

void StateMachineBehaviour::Register(std::string aType, Factory aFactory) { BehaviourTypes()[std::move(aType)] = std::move(aFactory); }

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
    lHash ^= static_cast<uint8_t>(c);
    lHash *= 16777619u;
  }
  return static_cast<int>(lHash);
}

std::optional<AnimatorController> AnimatorController::FromJson(const OrderedJson& aJson, std::string aName, std::string& aError) {
  AnimatorController c;
  c.name = std::move(aName);
  if (!aJson.is_object()) {
    aError = "not an object";
    return std::nullopt;
  }
  if (auto lParams = aJson.find("parameters"); lParams != aJson.end()) {
    if (!lParams->is_array()) {
      aError = "parameters: not a list";
      return std::nullopt;
    }
    for (size_t i = 0; i < lParams->size(); ++i) {
      const std::string lWhere = fmt::format("parameters[{}]", i);
      const OrderedJson& p = (*lParams)[i];
      Parameter lParam;
      std::string lType;
      if (!p.is_object() || !Read(p, "name", lParam.name, lWhere, aError) || !Read(p, "type", lType, lWhere, aError)) {
        if (aError.empty()) aError = lWhere + ": not an object";
        return std::nullopt;
      }
      auto lParsed = ParseType(lType);
      if (!lParsed) {
        aError = lWhere + ".type: unknown type '" + lType + "'";
        return std::nullopt;
      }
      lParam.type = *lParsed;
      if (auto lDefault = p.find("default"); lDefault != p.end()) {
        if (lDefault->is_boolean()) lParam.defaultValue = lDefault->get<bool>() ? 1.0f : 0.0f;
        else if (lDefault->is_number()) lParam.defaultValue = lDefault->get<float>();
        else {
          aError = lWhere + ".default: wrong type";
          return std::nullopt;
        }
      }
      if (lParam.type == AnimatorParameterType::Int) lParam.defaultValue = std::trunc(lParam.defaultValue);
      if (c.ParameterIndex(lParam.name) >= 0) {
        aError = lWhere + ".name: duplicate parameter '" + lParam.name + "'";
        return std::nullopt;
      }
      c.parameters.push_back(std::move(lParam));
    }
  }
  auto lLayers = aJson.find("layers");
  if (lLayers == aJson.end() || !lLayers->is_array() || lLayers->empty()) {
    aError = "layers: missing or empty";
    return std::nullopt;
  }
  for (size_t li = 0; li < lLayers->size(); ++li) {
    const std::string lWhere = fmt::format("layers[{}]", li);
    const OrderedJson& l = (*lLayers)[li];
    Layer lLayer;
    if (!l.is_object()) {
      aError = lWhere + ": not an object";
      return std::nullopt;
    }
    lLayer.name = l.value("name", li == 0 ? std::string("Base Layer") : fmt::format("Layer {}", li));
    auto lStates = l.find("states");
    if (lStates == l.end() || !lStates->is_array() || lStates->empty()) {
      aError = lWhere + ".states: missing or empty";
      return std::nullopt;
    }
    for (size_t si = 0; si < lStates->size(); ++si) {
      const std::string lSWhere = fmt::format("{}.states[{}]", lWhere, si);
      const OrderedJson& s = (*lStates)[si];
      State lState;
      if (!s.is_object()) {
        aError = lSWhere + ": not an object";
        return std::nullopt;
      }
      if (!Read(s, "name", lState.name, lSWhere, aError) || !Read(s, "length", lState.length, lSWhere, aError) ||
          !Read(s, "loop", lState.loop, lSWhere, aError, false) || !Read(s, "speed", lState.speed, lSWhere, aError, false))
        return std::nullopt;
      if (!(lState.length > 0)) {
        aError = lSWhere + ".length: must be above 0";
        return std::nullopt;
      }
      for (const State& lOther : lLayer.states)
        if (lOther.name == lState.name) {
          aError = lSWhere + ".name: duplicate state '" + lState.name + "'";
          return std::nullopt;
        }
      lState.hash = Animator::StringToHash(lState.name);
      lState.fullPathHash = Animator::StringToHash(lLayer.name + "." + lState.name);
      if (auto lEvents = s.find("events"); lEvents != s.end()) {
        if (!lEvents->is_array()) {
          aError = lSWhere + ".events: not a list";
          return std::nullopt;
        }
        for (size_t ei = 0; ei < lEvents->size(); ++ei) {
          const std::string lEWhere = fmt::format("{}.events[{}]", lSWhere, ei);
          const OrderedJson& e = (*lEvents)[ei];
          AnimationEvent lEvent;
          if (!e.is_object()) {
            aError = lEWhere + ": not an object";
            return std::nullopt;
          }
          if (!Read(e, "time", lEvent.time, lEWhere, aError) || !Read(e, "function", lEvent.function, lEWhere, aError))
            return std::nullopt;
          if (lEvent.time < 0 || lEvent.time > 1) {
            aError = lEWhere + ".time: must be within 0..1";
            return std::nullopt;
          }
          int lArgs = 0;
          if (e.contains("int")) {
            int v = 0;
            if (!Read(e, "int", v, lEWhere, aError)) return std::nullopt;
            lEvent.argument = v;
            ++lArgs;
          }
          if (e.contains("float")) {
            float v = 0;
            if (!Read(e, "float", v, lEWhere, aError)) return std::nullopt;
            lEvent.argument = v;
            ++lArgs;
          }
          if (e.contains("string")) {
            std::string v;
            if (!Read(e, "string", v, lEWhere, aError)) return std::nullopt;
            lEvent.argument = v;
            ++lArgs;
          }
          if (lArgs > 1) {
            aError = lEWhere + ": more than one argument";
            return std::nullopt;
          }
          lState.events.push_back(std::move(lEvent));
        }
        std::stable_sort(lState.events.begin(), lState.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      }
      if (auto lBehaviours = s.find("behaviours"); lBehaviours != s.end()) {
        if (!lBehaviours->is_array()) {
          aError = lSWhere + ".behaviours: not a list";
          return std::nullopt;
        }
        for (size_t bi = 0; bi < lBehaviours->size(); ++bi) {
          const std::string lBWhere = fmt::format("{}.behaviours[{}]", lSWhere, bi);
          BehaviourSpec lSpec;
          if (!(*lBehaviours)[bi].is_object()) {
            aError = lBWhere + ": not an object";
            return std::nullopt;
          }
          if (!Read((*lBehaviours)[bi], "type", lSpec.type, lBWhere, aError)) return std::nullopt;
          lSpec.fields = (*lBehaviours)[bi];
          std::string lMakeError;
          if (!StateMachineBehaviour::Create(lSpec.type, lSpec.fields, lMakeError)) {
            aError = lBWhere + ": " + (lMakeError.empty() ? "could not be made" : lMakeError);
            return std::nullopt;
          }
          lState.behaviours.push_back(std::move(lSpec));
        }
      }
      lLayer.states.push_back(std::move(lState));
    }
    std::string lDefault = lLayer.states.front().name;
    if (!Read(l, "defaultState", lDefault, lWhere, aError, false)) return std::nullopt;
    lLayer.defaultState = -1;
    for (size_t si = 0; si < lLayer.states.size(); ++si)
      if (lLayer.states[si].name == lDefault) lLayer.defaultState = static_cast<int>(si);
    if (lLayer.defaultState < 0) {
      aError = lWhere + ".defaultState: no state '" + lDefault + "'";
      return std::nullopt;
    }
    auto StateOf = [&](const std::string& aState) {
      for (size_t si = 0; si < lLayer.states.size(); ++si)
        if (lLayer.states[si].name == aState) return static_cast<int>(si);
      return -2;
    };
    std::vector<Transition> lAny, lOthers;
    if (auto lTransitions = l.find("transitions"); lTransitions != l.end()) {
      if (!lTransitions->is_array()) {
        aError = lWhere + ".transitions: not a list";
        return std::nullopt;
      }
      for (size_t ti = 0; ti < lTransitions->size(); ++ti) {
        const std::string lTWhere = fmt::format("{}.transitions[{}]", lWhere, ti);
        const OrderedJson& t = (*lTransitions)[ti];
        Transition lTransition;
        std::string lFrom, lTo;
        if (!t.is_object()) {
          aError = lTWhere + ": not an object";
          return std::nullopt;
        }
        if (!Read(t, "from", lFrom, lTWhere, aError) || !Read(t, "to", lTo, lTWhere, aError) ||
            !Read(t, "hasExitTime", lTransition.hasExitTime, lTWhere, aError, false) ||
            !Read(t, "exitTime", lTransition.exitTime, lTWhere, aError, false) ||
            !Read(t, "offset", lTransition.offset, lTWhere, aError, false))
          return std::nullopt;
        lTransition.from = lFrom == "Any" ? -1 : StateOf(lFrom);
        lTransition.to = StateOf(lTo);
        if (lTransition.from == -2) {
          aError = lTWhere + ".from: no state '" + lFrom + "'";
          return std::nullopt;
        }
        if (lTransition.to < 0) {
          aError = lTWhere + ".to: no state '" + lTo + "'";
          return std::nullopt;
        }
        if (auto lConditions = t.find("conditions"); lConditions != t.end()) {
          if (!lConditions->is_array()) {
            aError = lTWhere + ".conditions: not a list";
            return std::nullopt;
          }
          for (size_t ci = 0; ci < lConditions->size(); ++ci) {
            const std::string lCWhere = fmt::format("{}.conditions[{}]", lTWhere, ci);
            const OrderedJson& cj = (*lConditions)[ci];
            Condition lCondition;
            std::string lParam, lMode;
            if (!cj.is_object()) {
              aError = lCWhere + ": not an object";
              return std::nullopt;
            }
            if (!Read(cj, "parameter", lParam, lCWhere, aError) || !Read(cj, "mode", lMode, lCWhere, aError) ||
                !Read(cj, "threshold", lCondition.threshold, lCWhere, aError, false))
              return std::nullopt;
            lCondition.parameter = c.ParameterIndex(lParam);
            if (lCondition.parameter < 0) {
              aError = lCWhere + ".parameter: no parameter '" + lParam + "'";
              return std::nullopt;
            }
            auto lParsed = ParseMode(lMode);
            if (!lParsed) {
              aError = lCWhere + ".mode: unknown mode '" + lMode + "'";
              return std::nullopt;
            }
            lCondition.mode = *lParsed;
            lTransition.conditions.push_back(lCondition);
          }
        }
        (lTransition.from == -1 ? lAny : lOthers).push_back(std::move(lTransition));
      }
    }
    lLayer.transitions = std::move(lAny);
    lLayer.transitions.insert(lLayer.transitions.end(), lOthers.begin(), lOthers.end());
    c.layers.push_back(std::move(lLayer));
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view aPath) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> sCache;  // by file
  auto lFile = Resources::FileOf(aPath);
  if (!lFile) {
    Log::ErrorF("Animator controller '{}' not found", aPath);
    return nullptr;
  }
  const std::string lKey = lFile->string();
  if (auto lIt = sCache.find(lKey); lIt != sCache.end()) return lIt->second;
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::ErrorF("Animator controller {}: not JSON: {}", lKey, lError);
    return nullptr;
  }
  auto lController = FromJson(*lJson, std::string(aPath), lError);
  if (!lController) {
    Log::ErrorF("Animator controller {}: {}", lKey, lError);
    return nullptr;
  }
  auto lShared = std::make_shared<const AnimatorController>(std::move(*lController));
  sCache[lKey] = lShared;
  return lShared;
}

int AnimatorController::ParameterIndex(std::string_view aName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == aName) return static_cast<int>(i);
  return -1;
}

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

Animator::Animator(const Animator& aOther)
    : Component(aOther),
      unscaledTime(aOther.unscaledTime),
      keepStateOnDisable(aOther.keepStateOnDisable),
      mControllerPath(aOther.mControllerPath),
      mController(aOther.mController),
      mValues(aOther.mValues),
      mLayers(aOther.mLayers),
      mSpeed(aOther.mSpeed) {
  for (const auto& [lKey, lList] : aOther.mBehaviours)
    for (const auto& lBehaviour : lList) mBehaviours[lKey].push_back(lBehaviour->Clone());
}

void Animator::SetController(std::string_view aPath) {
  mControllerPath = std::string(aPath);
  SetController(AnimatorController::Load(aPath));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> aController) {
  mController = std::move(aController);
  mBehaviours.clear();
  if (mController)
    for (size_t li = 0; li < mController->layers.size(); ++li)
      for (size_t si = 0; si < mController->layers[li].states.size(); ++si)
        for (const auto& lSpec : mController->layers[li].states[si].behaviours) {
          std::string lError;
          if (auto lBehaviour = StateMachineBehaviour::Create(lSpec.type, lSpec.fields, lError))
            mBehaviours[{static_cast<int>(li), static_cast<int>(si)}].push_back(std::move(lBehaviour));
        }
  Reset();
}

void Animator::Reset() {
  mValues.clear();
  mLayers.clear();
  if (!mController) return;
  for (const auto& lParam : mController->parameters)
    mValues.push_back(lParam.type == AnimatorParameterType::Trigger ? 0.0f : lParam.defaultValue);
  for (const auto& lLayer : mController->layers) mLayers.push_back({lLayer.defaultState, 0.0f, false, true});
}

void Animator::Awake() {}

void AnimatorClock::Compact() {
  size_t lOut = 0;
  for (size_t i = 0; i < animators.size(); ++i) {
    Animator* lAnimator = animators[i].Get();
    if (!lAnimator) continue;
    lAnimator->mClockSlot = lOut;
    animators[lOut++] = animators[i];
  }
  animators.resize(lOut);
  blanks = 0;
}

void Animator::OnEnable() {
  if (mDisabledOnce && !keepStateOnDisable) Reset();
  Engine::Current().Extension<AnimatorClock>().Add(*this, mClockSlot);
}

void Animator::OnDisable() {
  mDisabledOnce = true;
  Engine::Current().Extension<AnimatorClock>().Remove(*this, mClockSlot);
}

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
    ParametersChanged();
  }
}
bool Animator::GetBool(std::string_view aName) const {
  const int i = Param(aName, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && mValues[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetInteger(std::string_view aName, int aValue) {
  if (int i = Param(aName, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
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

AnimatorStateInfo Animator::InfoOf(int aLayer) const {
  const LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  const auto& s = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(l.state)];
  return {s.hash, s.fullPathHash, l.time, s.length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int aLayer) const {
  if (!mController || aLayer < 0 || aLayer >= LayerCount()) return {};
  return InfoOf(aLayer);
}

Animator::BehaviourList* Animator::BehavioursOf(int aLayer, int aState) {
  if (mBehaviours.empty()) return nullptr;
  auto lIt = mBehaviours.find({aLayer, aState});
  return lIt == mBehaviours.end() ? nullptr : &lIt->second;
}

void Animator::ExitState(int aLayer) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  if (!l.started) return;
  l.started = false;
  l.idle = false;
  if (BehaviourList* lList = BehavioursOf(aLayer, l.state)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) b->OnStateExit(*this, lInfo, aLayer);
  }
}

void Animator::Settle(int aLayer) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  const auto& lState = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(l.state)];
  l.idle = l.started && lState.events.empty() && !BehavioursOf(aLayer, l.state);
  l.stateSpeed = lState.speed;
  l.length = lState.length;
}

void Animator::ParametersChanged() {
  for (LayerState& l : mLayers) l.quietUntil = -1;
}

float Animator::NextExitTime(int aLayer) const {
  const LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  float lNext = std::numeric_limits<float>::infinity();
  for (const auto& t : mController->layers[static_cast<size_t>(aLayer)].transitions) {
    if (t.from == -1 ? t.to == l.state : t.from != l.state) continue;
    if (t.hasExitTime && t.exitTime > l.time) lNext = std::min(lNext, t.exitTime);
  }
  return lNext;
}

void Animator::StartState(int aLayer, int aState, float aTime, bool aFromPlay) {
  LayerState& l = mLayers[static_cast<size_t>(aLayer)];
  l.quietUntil = -1;
  l.state = aState;
  l.time = aTime;
  l.started = true;
  Settle(aLayer);
  l.fireStart = aFromPlay;
  Handle<Animator> lSelf = this;
  if (BehaviourList* lList = BehavioursOf(aLayer, aState)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) b->OnStateEnter(*this, lInfo, aLayer);
  }
  if (!aFromPlay && lSelf) FireEvents(aLayer, aTime, aTime, true);
}

void Animator::FireEvents(int aLayer, float aFrom, float aTo, bool aInclusiveFrom) {
  const int lStateIndex = mLayers[static_cast<size_t>(aLayer)].state;
  const auto& lState = mController->layers[static_cast<size_t>(aLayer)].states[static_cast<size_t>(lStateIndex)];
  if (lState.events.empty() || aTo < aFrom) return;
  // Copy what is needed: a handler may change this animator (or destroy its object).
  const std::vector<AnimatorController::AnimationEvent> lEvents = lState.events;
  const std::shared_ptr<const AnimatorController> lKeep = mController;
  Handle<Animator> lSelf = this;
  const int lFirstLoop = lState.loop ? static_cast<int>(std::floor(aFrom)) : 0;
  const int lLastLoop = lState.loop ? static_cast<int>(std::floor(aTo)) : 0;
  for (int lLoop = lFirstLoop; lLoop <= lLastLoop; ++lLoop) {
    for (const auto& e : lEvents) {
      const float lAt = static_cast<float>(lLoop) + e.time;
      const bool lPassed = (aInclusiveFrom ? lAt >= aFrom : lAt > aFrom) && lAt <= aTo;
      if (!lPassed) continue;
      if (!lSelf || !IsActiveAndEnabled()) return;
      // The handler may have switched the state or the controller: stop once it did.
      if (mController != lKeep || mLayers[static_cast<size_t>(aLayer)].state != lStateIndex) return;
      GetGameObject().SendMessage(e.function, e.argument);
    }
  }
}

bool Animator::ConditionsHold(const AnimatorController::Transition& aTransition, const LayerState& aLayer) const {
  if (aTransition.conditions.empty() && !aTransition.hasExitTime) return false;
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
    if (t.from == -1 ? t.to == l.state : t.from != l.state) continue;
    if (ConditionsHold(t, l)) return &t;
  }
  return nullptr;
}

void Animator::TakeTransition(int aLayer, const AnimatorController::Transition& aTransition) {
  Handle<Animator> lSelf = this;
  const auto lKeep = mController;
  const int lTo = aTransition.to;
  const float lOffset = aTransition.offset;
  for (const auto& c : aTransition.conditions)
    if (lKeep->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      mValues[static_cast<size_t>(c.parameter)] = 0.0f;
  ExitState(aLayer);
  if (!lSelf || mController != lKeep) return;
  StartState(aLayer, lTo, lOffset, false);
}

bool Animator::StepLayer(int aLayer, float aDeltaTime) {
  // An idle layer (a started state with no events and no behaviours) only moves its clock and tests
  // its transitions: no code outside the animator runs, so nothing can change under it.
  {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    if (l.idle) {
      l.fireStart = false;
      l.time += aDeltaTime * mSpeed * l.stateSpeed / l.length;
      // With the parameters as they were, a transition that did not hold can only come to hold when
      // the time passes one's exit time.
      if (l.time < l.quietUntil) return false;
      const AnimatorController::Transition* lTransition = FirstTransition(aLayer);
      if (!lTransition) {
        l.quietUntil = NextExitTime(aLayer);
        return false;
      }
      TakeTransition(aLayer, *lTransition);
      return true;
    }
  }
  Handle<Animator> lSelf = this;
  const auto lKeep = mController;
  const auto& lLayerDef = lKeep->layers[static_cast<size_t>(aLayer)];
  if (!mLayers[static_cast<size_t>(aLayer)].started) {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    StartState(aLayer, l.state, l.time, false);
    if (!lSelf || mController != lKeep) return true;
  } else {
    LayerState& l = mLayers[static_cast<size_t>(aLayer)];
    const auto& lState = lLayerDef.states[static_cast<size_t>(l.state)];
    const float lFrom = l.time;
    const bool lInclusive = l.fireStart;
    l.fireStart = false;
    l.time += aDeltaTime * mSpeed * lState.speed / lState.length;
    FireEvents(aLayer, lFrom, l.time, lInclusive);
    if (!lSelf || mController != lKeep) return true;
  }
  if (BehaviourList* lList = BehavioursOf(aLayer, mLayers[static_cast<size_t>(aLayer)].state)) {
    const AnimatorStateInfo lInfo = InfoOf(aLayer);
    for (auto& b : *lList) {
      b->OnStateUpdate(*this, lInfo, aLayer);
      if (!lSelf || mController != lKeep) return true;
    }
  }
  if (const AnimatorController::Transition* lTransition = FirstTransition(aLayer)) TakeTransition(aLayer, *lTransition);
  return true;
}

void Animator::Advance(float aDeltaTime) {
  if (!mController) return;
  Handle<Animator> lSelf = this;
  for (int i = 0; i < LayerCount(); ++i) {
    // Only a layer that ran outside code (events, behaviours, a transition) can have changed things.
    if (StepLayer(i, aDeltaTime) && (!lSelf || !IsActiveAndEnabled() || !mController)) return;
  }
}

void Animator::PlayIndex(int aLayer, int aState, float aTime) {
  Handle<Animator> lSelf = this;
  ExitState(aLayer);
  if (!lSelf) return;
  StartState(aLayer, aState, std::max(aTime, 0.0f), true);
}

void Animator::Play(std::string_view aState, int aLayer, float aNormalizedTime) {
  if (!mController) return;
  for (int i = 0; i < LayerCount(); ++i) {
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

void Animator::AddBehaviour(int aLayer, std::string_view aState, std::unique_ptr<StateMachineBehaviour> aBehaviour) {
  if (!mController || !aBehaviour) return;
  const int lState = mController->StateIndex(aLayer, aState);
  if (lState < 0) {
    Log::WarningF("Animator.AddBehaviour: no state '{}' in layer {} on '{}'", aState, aLayer, GetGameObject().GetName());
    return;
  }
  mBehaviours[{aLayer, lState}].push_back(std::move(aBehaviour));
  if (aLayer >= 0 && aLayer < LayerCount() && mLayers[static_cast<size_t>(aLayer)].started) Settle(aLayer);
}
