/*
 * Copies typed values out of parsed JSON into the caller's variables and reports each mismatch
 * through Fail with the path of the offending value. A named field is first looked up by Find,
 * then checked for type and range, and only then stored, so an absent or bad field leaves the
 * caller's variable, and thus its default, as it was. Lists and vectors are gathered in a local
 * first and handed over whole.
 */
#include "engine/ContentReader.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>


const OrderedJson* ContentReader::Find(const OrderedJson& aObject, std::string_view aField, const std::string& aWhere,
                                       bool aRequired) {
  // A parent that is not an object is a fault even when the field itself is optional.
  if (!aObject.is_object()) {
    Fail(aWhere, "is not an object");
    return nullptr;
  }
  auto lIt = aObject.find(aField);
  // An explicit null counts as absent: it is reported for a required field and passed over for an
  // optional one.
  if (lIt == aObject.end() || lIt->is_null()) {
    if (aRequired) Fail(Member(aWhere, aField), "missing");
    return nullptr;
  }
  // The pointer leads into aObject, so it holds only while that JSON value lives and is not
  // changed.
  return &*lIt;
}

namespace {
bool FitsInt32(const OrderedJson& aValue) {
  // Unsigned values are tested first, in their own type: read as int64_t, 18446744073709551615
  // would turn into -1 and pass the test below.
  if (aValue.is_number_unsigned()) return aValue.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  if (aValue.is_number_integer()) {
    const int64_t lValue = aValue.get<int64_t>();
    return lValue >= INT32_MIN && lValue <= INT32_MAX;
  }
  // A number stored as floating point is refused even when it is whole, so 3.0 does not fit.
  return false;
}

// A number a float holds: finite and within float's range (a larger double does not convert).
bool FitsFloat(const OrderedJson& aValue) {
  if (!aValue.is_number()) return false;
  const double lValue = aValue.get<double>();
  // Only size matters here, not precision: 1e39 is refused, while 1e-50 passes and becomes 0 as a
  // float.
  return std::isfinite(lValue) && std::fabs(lValue) <= static_cast<double>(FLT_MAX);
}
}  // namespace

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, int32_t& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  if (!FitsInt32(*lValue)) return Fail(Member(aPrefix, aField), "is not a 32-bit integer");
  aOut = lValue->get<int32_t>();
}

// Accepts fractions and drops them toward zero, so 2.9 gives 2 and -2.9 gives -2, where the plain
// int32_t Read would fail.
void ContentReader::ReadWholePart(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                                  int32_t& aOut, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  if (!lValue->is_number()) return Fail(Member(aPrefix, aField), "is not a number");
  if (FitsInt32(*lValue)) {
    aOut = lValue->get<int32_t>();
    return;
  }
  const double lNumber = lValue->get<double>();
  // An integer that gets here has already failed the 32-bit test. For fractions the limits are one
  // wider and exclusive, because the cast truncates: 2147483647.5 still gives 2147483647, but
  // 2147483648.0 is refused. The negated form also catches NaN, for which both comparisons are
  // false; casting an out-of-range value would be undefined.
  if (lValue->is_number_integer() || !(lNumber > INT32_MIN - 1.0 && lNumber < INT32_MAX + 1.0))
    return Fail(Member(aPrefix, aField), "is out of the range of a 32-bit integer");
  aOut = static_cast<int32_t>(lNumber);
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, float& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  // Type and range are tested apart so that the message tells a wrong type from a number that is
  // too large. Integers are welcome: 3 reads as 3.0.
  if (!lValue->is_number()) return Fail(Member(aPrefix, aField), "is not a number");
  if (!FitsFloat(*lValue)) return Fail(Member(aPrefix, aField), "is out of the range of float");
  aOut = lValue->get<float>();
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, bool& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  // Numbers do not stand in for booleans, so 0 and 1 are refused.
  if (!lValue->is_boolean()) return Fail(Member(aPrefix, aField), "is not true or false");
  aOut = lValue->get<bool>();
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::string& aOut, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  // An empty text is accepted here; ReadName is the variant that refuses it.
  if (!lValue->is_string()) return Fail(Member(aPrefix, aField), "is not a text");
  aOut = lValue->get<std::string>();
}

// Fills aOut as it goes, so after a failure the entries before the bad one are already written.
// Callers therefore pass a scratch array and use it only when the result is true.
bool ContentReader::ReadFloats(const OrderedJson& aValue, const std::string& aWhere, float* aOut, size_t aCount) {
  // The length must match exactly: neither a short list nor extra entries are tolerated.
  if (!aValue.is_array() || aValue.size() != aCount) {
    Fail(aWhere, "is not a list of " + std::to_string(aCount) + " numbers");
    return false;
  }
  for (size_t i = 0; i < aCount; ++i) {
    if (!aValue[i].is_number()) {
      Fail(Index(aWhere, i), "is not a number");
      return false;
    }
    if (!FitsFloat(aValue[i])) {
      Fail(Index(aWhere, i), "is out of the range of float");
      return false;
    }
    aOut[i] = aValue[i].get<float>();
  }
  return true;
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector2& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  float lF[2];
  // lF is uninitialised until ReadFloats returns true, so it may be used only behind this test.
  if (lValue && ReadFloats(*lValue, Member(aPrefix, aField), lF, 2)) aOut = {lF[0], lF[1]};
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector3& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  float lF[3];
  if (lValue && ReadFloats(*lValue, Member(aPrefix, aField), lF, 3)) aOut = {lF[0], lF[1], lF[2]};
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Color& aOut,
                         bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  float lF[4];
  // All four numbers are needed; a list of three fails rather than getting a default for the last.
  if (lValue && ReadFloats(*lValue, Member(aPrefix, aField), lF, 4)) aOut = {lF[0], lF[1], lF[2], lF[3]};
}

namespace {
// Reads a list all or nothing. aReadOne checks one entry, reports its own fault with the indexed
// path it is given, and returns false to end the reading at that entry.
template <typename T, typename F>
void ReadList(ContentReader& aReader, const OrderedJson* aValue, const std::string& aWhere, std::vector<T>& aOut,
                     F aReadOne) {
  // Find has already reported the field if it was required, so there is nothing to add here.
  if (!aValue) return;
  if (!aValue->is_array()) return aReader.Fail(aWhere, "is not a list");
  std::vector<T> lOut;
  lOut.reserve(aValue->size());
  for (size_t i = 0; i < aValue->size(); ++i) {
    T lItem{};
    if (!aReadOne((*aValue)[i], ContentReader::Index(aWhere, i), lItem)) return;
    lOut.push_back(lItem);
  }
  // Replaces the old contents rather than appending, so an empty list in the JSON empties aOut.
  aOut = std::move(lOut);
}
}  // namespace

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::vector<int32_t>& aOut, bool aRequired) {
  ReadList(*this, Find(aObject, aField, aPrefix, aRequired), Member(aPrefix, aField), aOut,
           [this](const OrderedJson& aValue, const std::string& aWhere, int32_t& aItem) {
             if (!FitsInt32(aValue)) {
               Fail(aWhere, "is not a 32-bit integer");
               return false;
             }
             aItem = aValue.get<int32_t>();
             return true;
           });
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::vector<float>& aOut, bool aRequired) {
  ReadList(*this, Find(aObject, aField, aPrefix, aRequired), Member(aPrefix, aField), aOut,
           [this](const OrderedJson& aValue, const std::string& aWhere, float& aItem) {
             // One test covers both faults, so the message is chosen afterwards by whether the
             // entry is a number at all.
             if (!FitsFloat(aValue)) {
               Fail(aWhere, aValue.is_number() ? "is out of the range of float" : "is not a number");
               return false;
             }
             aItem = aValue.get<float>();
             return true;
           });
}

// Follows the same all-or-nothing rule as ReadList: one entry that is not a boolean leaves aOut
// untouched.
void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::vector<bool>& aOut, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  const std::string lWhere = Member(aPrefix, aField);
  if (!lValue) return;
  if (!lValue->is_array()) return Fail(lWhere, "is not a list");
  std::vector<bool> lOut;
  for (size_t i = 0; i < lValue->size(); ++i) {
    if (!(*lValue)[i].is_boolean()) return Fail(Index(lWhere, i), "is not true or false");
    lOut.push_back((*lValue)[i].get<bool>());
  }
  aOut = std::move(lOut);
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::vector<std::string>& aOut, bool aRequired) {
  ReadList(*this, Find(aObject, aField, aPrefix, aRequired), Member(aPrefix, aField), aOut,
           [this](const OrderedJson& aValue, const std::string& aWhere, std::string& aItem) {
             if (!aValue.is_string()) {
               Fail(aWhere, "is not a text");
               return false;
             }
             aItem = aValue.get<std::string>();
             return true;
           });
}

bool ContentReader::ReadCell(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut) {
  // The order matters: the entries may be indexed only once the value is known to be an array of
  // two. [3, 4] passes, while [3, 4.0] and [3] fail.
  if (!aValue.is_array() || aValue.size() != 2 || !FitsInt32(aValue[0]) || !FitsInt32(aValue[1])) {
    Fail(aWhere, "is not a cell [x, y]");
    return false;
  }
  aOut = {aValue[0].get<int32_t>(), aValue[1].get<int32_t>()};
  return true;
}

void ContentReader::Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                         std::vector<Vector2Int>& aOut, bool aRequired) {
  ReadList(*this, Find(aObject, aField, aPrefix, aRequired), Member(aPrefix, aField), aOut,
           [this](const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aItem) {
             return ReadCell(aValue, aWhere, aItem);
           });
}


// Stricter than Find about null, which counts as a fault here and not as absent.
bool ContentReader::RequireObject(const OrderedJson& aValue, const std::string& aWhere) {
  if (aValue.is_object()) return true;
  Fail(aWhere, "is not an object");
  return false;
}

// Returns null for an earlier failure, an absent list and a wrong type alike, so a caller that
// must tell them apart has to ask Failed(). The entries are not checked; that is left to the
// caller.
const OrderedJson* ContentReader::FindList(const OrderedJson& aObject, std::string_view aField,
                                           const std::string& aWhere, bool aRequired) {
  // Once the reader has failed, no further list is handed out, so callers do not go on to walk its
  // entries.
  if (Failed()) return nullptr;
  const OrderedJson* lValue = Find(aObject, aField, aWhere, aRequired);
  if (!lValue) return nullptr;
  if (!lValue->is_array()) {
    Fail(Member(aWhere, aField), "is not a list");
    return nullptr;
  }
  return lValue;
}

void ContentReader::ReadName(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                             std::string& aOut, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  if (!lValue->is_string()) return Fail(Member(aPrefix, aField), "is not a text");
  // Leaving out an optional name is allowed, but giving it as an empty text is a fault. The
  // reference avoids copying the text just to test it.
  if (lValue->get_ref<const std::string&>().empty()) return Fail(Member(aPrefix, aField), "is empty");
  aOut = lValue->get<std::string>();
}

// Both bounds are inclusive. The number must be stored as an integer, so 3.0 is refused even when
// 3 lies in the range.
void ContentReader::ReadInRange(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                                int& aOut, int aMin, int aMax, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  const std::string lWhere = Member(aPrefix, aField);
  if (!lValue->is_number_integer()) return Fail(lWhere, "is not a whole number");
  // An unsigned value above INT64_MAX is held at INT64_MAX, since converting it could wrap:
  // 18446744073709551615 would become -1 and pass a range of -5 to 5.
  const int64_t lNumber = lValue->is_number_unsigned() && lValue->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                              ? INT64_MAX
                              : lValue->get<int64_t>();
  // Compared in 64 bits before narrowing; cut to 32 bits first, 4294967297 would look like 1.
  if (lNumber < aMin || lNumber > aMax) return Fail(lWhere, "is not from " + std::to_string(aMin) + " to " + std::to_string(aMax));
  aOut = static_cast<int>(lNumber);
}

namespace {
// "0.01", "100", "-360": the shortest form of a bound.
std::string Shown(float aValue) {
  // std::to_string gives six decimals, so 0.01 starts as "0.010000" and loses its trailing zeros.
  // For 100 the stripping stops at the point, leaving "100.", which keeps the zeros of the whole
  // part; the point goes last.
  std::string lText = std::to_string(aValue);
  while (!lText.empty() && lText.back() == '0') lText.pop_back();
  if (!lText.empty() && lText.back() == '.') lText.pop_back();
  return lText;
}
}  // namespace

void ContentReader::ReadInRange(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                                float& aOut, float aMin, float aMax, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  if (!lValue) return;
  const std::string lWhere = Member(aPrefix, aField);
  if (!lValue->is_number()) return Fail(lWhere, "is not a number");
  // The range is tested on the double, before rounding: with a maximum of 1, the number 1.00000001
  // is refused, though as a float it would become exactly 1. Float bounds also make a separate
  // FitsFloat test needless.
  const double lNumber = lValue->get<double>();
  if (!std::isfinite(lNumber) || lNumber < aMin || lNumber > aMax)
    return Fail(lWhere, "is not from " + Shown(aMin) + " to " + Shown(aMax));
  aOut = static_cast<float>(lNumber);
}

// Stores the axes in the order of aAxes, whatever their order in the JSON, and ignores other
// members. Like ReadFloats it may leave aOut partly filled on failure, so callers pass a scratch
// array.
bool ContentReader::ReadNamedAxes(const OrderedJson& aValue, const std::string& aWhere, float* aOut,
                                  std::initializer_list<const char*> aAxes, bool aMissingAxisIsZero) {
  if (!aValue.is_object()) {
    Fail(aWhere, aAxes.size() == 2 ? "is not a point {\"x\", \"y\"}" : "is not a point {\"x\", \"y\", \"z\"}");
    return false;
  }
  size_t lIndex = 0;
  for (const char* lAxis : aAxes) {
    auto lIt = aValue.find(lAxis);
    if (lIt == aValue.end()) {
      // With aMissingAxisIsZero, {"x": 3} reads as (3, 0); without it the missing y is a fault.
      if (!aMissingAxisIsZero) {
        Fail(Member(aWhere, lAxis), "missing");
        return false;
      }
      aOut[lIndex++] = 0;
      continue;
    }
    // An axis that is present but null ends up here and is reported as not a number, even when
    // missing axes count as zero.
    if (!FitsFloat(*lIt)) {
      Fail(Member(aWhere, lAxis), lIt->is_number() ? "is out of the range of float" : "is not a number");
      return false;
    }
    aOut[lIndex++] = lIt->get<float>();
  }
  return true;
}

void ContentReader::ReadAxes(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                             Vector2& aOut, bool aRequired, bool aMissingAxisIsZero) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  float lF[2];
  if (lValue && ReadNamedAxes(*lValue, Member(aPrefix, aField), lF, {"x", "y"}, aMissingAxisIsZero))
    aOut = {lF[0], lF[1]};
}

void ContentReader::ReadAxes(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                             Vector3& aOut, bool aRequired, bool aMissingAxisIsZero) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  float lF[3];
  if (lValue && ReadNamedAxes(*lValue, Member(aPrefix, aField), lF, {"x", "y", "z"}, aMissingAxisIsZero))
    aOut = {lF[0], lF[1], lF[2]};
}

// Each axis must be an integer from -aLimit to aLimit, both inclusive. aLimit must not be
// negative, because it is also compared as an unsigned number. Every fault gives the same message
// about the whole cell, so the path does not name the axis.
bool ContentReader::ReadAxesCell(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut, int aLimit) {
  int lAxes[2] = {0, 0};
  const char* lNames[2] = {"x", "y"};
  bool lGood = aValue.is_object();
  for (int i = 0; i < 2 && lGood; ++i) {
    auto lIt = aValue.find(lNames[i]);
    if (lIt == aValue.end() || !lIt->is_number_integer() ||
        (lIt->is_number_unsigned() && lIt->get<uint64_t>() > static_cast<uint64_t>(aLimit))) {
      lGood = false;
      break;
    }
    const int64_t lNumber = lIt->get<int64_t>();
    lGood = lNumber >= -aLimit && lNumber <= aLimit;
    // Stored even when the range test has just failed, which does no harm: lGood then keeps lAxes
    // from reaching aOut.
    lAxes[i] = static_cast<int>(lNumber);
  }
  if (!lGood) {
    Fail(aWhere, "is not a cell {\"x\": .., \"y\": ..} within " + std::to_string(aLimit));
    return false;
  }
  aOut = {lAxes[0], lAxes[1]};
  return true;
}

void ContentReader::ReadAxesCell(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                                 Vector2Int& aOut, int aLimit, bool aRequired) {
  const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
  Vector2Int lCell;
  if (lValue && ReadAxesCell(*lValue, Member(aPrefix, aField), lCell, aLimit)) aOut = lCell;
}

// Builds the path of a member whose name comes from the data. Under a prefix "items", a key "a.b"
// gives items["a.b"], so punctuation inside a key cannot be taken for part of the path.
std::string ContentReader::Key(const std::string& aPrefix, std::string_view aKey) {
  // The empty key needs its own test, since all_of is true for an empty range; it is shown as
  // [""].
  const bool lPlain = !aKey.empty() && std::all_of(aKey.begin(), aKey.end(), [](char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
  if (lPlain) return Member(aPrefix, aKey);
  return aPrefix + "[" + Quoted(aKey) + "]";
}

std::string ContentReader::Quoted(std::string_view aText) {
  // Dumping the text as JSON adds the quotes and escapes quotes and control characters. The
  // replace handler puts a substitute character in place of invalid UTF-8, where the default would
  // throw while an error message is being built.
  return OrderedJson(std::string(aText)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns the position of the text in aNames, so the order of that array is part of what callers
// rely on; -1 means the fault has been reported. The match is exact, including case, and the first
// of two equal names wins.
int ContentReader::Choice(const OrderedJson& aValue, const std::string& aWhere, const std::string_view* aNames,
                          size_t aCount) {
  if (!aValue.is_string()) {
    Fail(aWhere, "is not a text");
    return -1;
  }
  const std::string& lText = aValue.get_ref<const std::string&>();
  std::string lAll;
  for (size_t i = 0; i < aCount; ++i) {
    if (aNames[i] == lText) return static_cast<int>(i);
    // The list of names grows while searching, so it is complete exactly when no name matched and
    // the message needs it.
    lAll += (i == 0 ? "" : ", ") + std::string(aNames[i]);
  }
  Fail(aWhere, "is not one of " + lAll);
  return -1;
}
