/*
 * Checks and converts single JSON values for the fields of script events. Each ReadReelkitValue
 * overload first puts the expected form in aWhat, then tests the JSON and converts only what fits.
 * Fail turns that phrase into the error kept by the content reader.
 */
#include "framework/reelkit/ReelkitFieldReader.h"

#include <cfloat>
#include <cmath>

#include <fmt/format.h>

namespace Brassfern::Reelkit {

namespace {
// A finite number within float's range (a larger double does not convert).
bool ReadFloat(const OrderedJson& aJson, float& aValue) {
  if (!aJson.is_number()) return false;
  const double lValue = aJson.get<double>();
  if (!std::isfinite(lValue) || std::fabs(lValue) > static_cast<double>(FLT_MAX)) return false;
  aValue = static_cast<float>(lValue);
  return true;
}

// A bad axis ends the read with the earlier ones already written: {"x": 1, "y": "a"} sets x and
// returns false. ReelkitFieldReader::Read passes a copy, so the event's own field stays untouched.
template <typename V>
bool ReadVector(const OrderedJson& aJson, V& aValue, std::string& aWhat, std::initializer_list<const char*> aAxes) {
  aWhat = aAxes.size() == 2 ? "a point {\"x\", \"y\"}" : "a point {\"x\", \"y\", \"z\"}";
  if (!aJson.is_object()) return false;
  int lIndex = 0;
  for (const char* lAxis : aAxes) {
    auto lIt = aJson.find(lAxis);
    // A missing axis reads as 0, as the authoring tool leaves zero axes out.
    if (lIt != aJson.end() && !ReadFloat(*lIt, aValue[lIndex])) return false;
    // Written out so that an omitted axis does not keep the class default: {"x": 3} over a default
    // of (1, 2) gives (3, 0).
    if (lIt == aJson.end()) aValue[lIndex] = 0;
    ++lIndex;
  }
  return true;
}
}  // namespace

bool ReadReelkitValue(const OrderedJson& aJson, float& aValue, std::string& aWhat) {
  aWhat = "a finite number within float";
  return ReadFloat(aJson, aValue);
}

bool ReadReelkitValue(const OrderedJson& aJson, int& aValue, std::string& aWhat) {
  aWhat = "a whole number";
  if (!aJson.is_number_integer()) return false;
  // Read as 64 bits so that the range test comes before the narrowing: 3000000000 is refused
  // instead of becoming another number.
  const auto lValue = aJson.get<int64_t>();
  if (lValue < INT32_MIN || lValue > INT32_MAX) return false;
  aValue = static_cast<int>(lValue);
  return true;
}

bool ReadReelkitValue(const OrderedJson& aJson, bool& aValue, std::string& aWhat) {
  aWhat = "true or false";
  if (!aJson.is_boolean()) return false;
  aValue = aJson.get<bool>();
  return true;
}

bool ReadReelkitValue(const OrderedJson& aJson, std::string& aValue, std::string& aWhat) {
  aWhat = "a text";
  if (!aJson.is_string()) return false;
  aValue = aJson.get<std::string>();
  return true;
}

bool ReadReelkitValue(const OrderedJson& aJson, Vector2& aValue, std::string& aWhat) {
  return ReadVector(aJson, aValue, aWhat, {"x", "y"});
}

bool ReadReelkitValue(const OrderedJson& aJson, Vector3& aValue, std::string& aWhat) {
  return ReadVector(aJson, aValue, aWhat, {"x", "y", "z"});
}

void ReelkitFieldReader::Fail(std::string_view aName, std::string_view aWhat) {
  // An empty aWhat means the entry lacks the field. Otherwise the phrase follows "is not", so a
  // reader's aWhat has to fit after those words, as in "is not a whole number".
  mReader.Fail(ContentReader::Member(mWhere, aName), aWhat.empty() ? std::string("missing") : fmt::format("is not {}", aWhat));
}

}  // namespace Brassfern::Reelkit
