/*
 * Holds keys ordered by time and turns a time into a value. The constructor, the factories, the
 * JSON reader and AddKey all end in the same sort, and Evaluate depends on that order for its end
 * checks and its binary search. Keys are handed out only as const, so a caller cannot break the
 * order.
 */
#pragma once
// A curve of keys (time, value, tangents) evaluated by cubic Hermite interpolation between keys,
// used as easing. Before the first key it holds the first value, after the last the last value.
// JSON form: [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 0 }, ... ] (tangents optional).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

// Tangents are slopes, in value per unit of time. A segment uses the outTangent of its first key
// and the inTangent of its second.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> aKeys) : mKeys(std::move(aKeys)) { Sort(); }

  // With both inner tangents equal to the slope, the cubic becomes a straight line: from (0, 0) to
  // (2, 10) the slope is 5 and time 1 gives 5. Equal times would divide by zero, so they get slope
  // 0.
  static AnimationCurve Linear(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd) {
    const float lSlope = aTimeEnd != aTimeStart ? (aValueEnd - aValueStart) / (aTimeEnd - aTimeStart) : 0.0f;
    return AnimationCurve({{aTimeStart, aValueStart, 0, lSlope}, {aTimeEnd, aValueEnd, lSlope, 0}});
  }
  // Flat tangents at both ends give a slow start and finish: from (0, 0) to (1, 1), time 0.25
  // gives 0.15625.
  static AnimationCurve EaseInOut(float aTimeStart, float aValueStart, float aTimeEnd, float aValueEnd) {
    return AnimationCurve({{aTimeStart, aValueStart, 0, 0}, {aTimeEnd, aValueEnd, 0, 0}});
  }
  static AnimationCurve Constant(float aTimeStart, float aTimeEnd, float aValue) {
    return AnimationCurve({{aTimeStart, aValue, 0, 0}, {aTimeEnd, aValue, 0, 0}});
  }
  // From the JSON form; nullopt with aError naming the key and field.
  static std::optional<AnimationCurve> FromJson(const OrderedJson& aJson, std::string& aError) {
    if (!aJson.is_array()) {
      aError = "not a list of keys";
      return std::nullopt;
    }
    std::vector<Keyframe> lKeys;
    for (size_t i = 0; i < aJson.size(); ++i) {
      const OrderedJson& k = aJson[i];
      Keyframe lKey;
      // "time" is tested first, so an element that is not an object is reported as lacking its
      // time.
      for (auto [lName, lField, lRequired] : {std::tuple{"time", &lKey.time, true}, std::tuple{"value", &lKey.value, true},
                                              std::tuple{"inTangent", &lKey.inTangent, false},
                                              std::tuple{"outTangent", &lKey.outTangent, false}}) {
        auto lIt = k.is_object() ? k.find(lName) : k.end();
        if (lIt == k.end() || !lIt->is_number()) {
          // An optional tangent may be absent and stays 0, but one that is present with a wrong
          // type is still an error.
          if (!lRequired && (!k.is_object() || lIt == k.end())) continue;
          aError = "keys[" + std::to_string(i) + "]." + lName + ": missing or not a number";
          return std::nullopt;
        }
        *lField = lIt->get<float>();
      }
      lKeys.push_back(lKey);
    }
    return AnimationCurve(std::move(lKeys));
  }

  const std::vector<Keyframe>& Keys() const { return mKeys; }
  void AddKey(const Keyframe& aKey) {
    mKeys.push_back(aKey);
    Sort();
  }
  int Length() const { return static_cast<int>(mKeys.size()); }

  // 0 for a curve with no keys.
  float Evaluate(float aTime) const {
    if (mKeys.empty()) return 0;
    if (aTime <= mKeys.front().time) return mKeys.front().value;
    if (aTime >= mKeys.back().time) return mKeys.back().value;
    // Finds the first key later than aTime. The two checks above rule out both ends of the list,
    // so lNext and the key before it exist.
    auto lNext = std::upper_bound(mKeys.begin(), mKeys.end(), aTime, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *lNext;
    const Keyframe& a = *(lNext - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // The tangents are per unit of time while t runs from 0 to 1 across the segment, hence the
    // factor dt on both tangent terms.
    const float t = (aTime - a.time) / dt, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * dt * b.inTangent;
  }

 private:
  // Stable, so keys with equal times keep the order they were given in, which lets two of them
  // form a jump: from that time on, the later one counts.
  void Sort() {
    std::stable_sort(mKeys.begin(), mKeys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  std::vector<Keyframe> mKeys;
};
