#pragma once
// The one reader of content files: every parser of a level, a tile catalogue, a story chapter, a park
// layout, a sequence script or an animator reads its members through it, so every load error reads
// alike. It keeps the first fault it meets as one text "<place>: <what>", the place naming the member
// and the index ("allTracks[1].trackPositions[3]: is not a 32-bit integer"); Line() puts the file in
// front, and that is the line a loader logs: "<file>: <place>: <what>".
//
// A member that is absent keeps the record's value unless it is required ("<place>: missing"); a
// member of the wrong shape is a fault, never a throw. Reads after the first fault change nothing.
//
// Wordings of <what>: "missing", "is not an object", "is not a list", "is not a text", "is empty",
// "is not true or false", "is not a 32-bit integer", "is not a whole number", "is not a number",
// "is out of the range of float", "is out of the range of a 32-bit integer", "is not from <min> to <max>", "is not a cell [x, y]", "is not one of
// <a>, <b>"; strict reads of records (ReadStrict) give Json::ReadValue's reason ("a text expected,
// found 3"). A member of a keyed table is placed as "<table>.<key>", or "<table>[\"<key>\"]" when the
// key is not a plain name (control characters written as JSON escapes, so the line stays one line).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

class ContentReader {
 public:
  bool Ok() const { return mError.empty(); }
  bool Failed() const { return !mError.empty(); }
  // "<place>: <what>" of the first fault, or empty.
  const std::string& Error() const { return mError; }
  // "<file>: <place>: <what>", the load error's line.
  std::string Line(std::string_view aFile) const { return Line(aFile, mError); }
  static std::string Line(std::string_view aFile, std::string_view aError) {
    return aFile.empty() ? std::string(aError) : std::string(aFile) + ": " + std::string(aError);
  }
  // Keeps the first fault only; aWhere may be empty for the whole file.
  void Fail(const std::string& aWhere, const std::string& aWhat) {
    if (mError.empty()) mError = aWhere.empty() ? aWhat : aWhere + ": " + aWhat;
  }

  static std::string Member(const std::string& aPrefix, std::string_view aField) {
    return aPrefix.empty() ? std::string(aField) : aPrefix + "." + std::string(aField);
  }
  static std::string Index(const std::string& aPrefix, size_t aIndex) {
    return aPrefix + "[" + std::to_string(aIndex) + "]";
  }
  // The place in a file of lines (a command script, a word list): "line 3", counted from 1.
  static std::string AtLine(size_t aNumber) { return "line " + std::to_string(aNumber); }
  // A text from the file as a fault shows it: in double quotes, control characters as JSON escapes.
  static std::string Quoted(std::string_view aText);
  // The place of a keyed table's member (see the top).
  static std::string Key(const std::string& aPrefix, std::string_view aKey);

  // True when aValue is an object (a fault "<where>: is not an object" otherwise).
  bool RequireObject(const OrderedJson& aValue, const std::string& aWhere);
  // The member, or null when absent or null (a fault when required).
  const OrderedJson* Find(const OrderedJson& aObject, std::string_view aField, const std::string& aWhere,
                          bool aRequired);
  // A list member, or null when absent (a fault when required) or not a list (a fault).
  const OrderedJson* FindList(const OrderedJson& aObject, std::string_view aField, const std::string& aWhere,
                              bool aRequired);
  // Each element of a list member handed to aEach(element, "<where>.<field>[i]"), stopping at a fault.
  template <typename F>
  void ForEach(const OrderedJson& aObject, std::string_view aField, const std::string& aWhere, bool aRequired,
               F aEach) {
    const OrderedJson* lList = FindList(aObject, aField, aWhere, aRequired);
    if (!lList) return;
    const std::string lPath = Member(aWhere, aField);
    for (size_t i = 0; i < lList->size() && Ok(); ++i) aEach((*lList)[i], Index(lPath, i));
  }

  // Each member of a keyed table (an object member) handed to aEach(key, value, "<where>.<field>.<key>"),
  // in the file's order, stopping at a fault.
  template <typename F>
  void ForEachMember(const OrderedJson& aObject, std::string_view aField, const std::string& aWhere, bool aRequired,
                     F aEach) {
    if (Failed()) return;
    const OrderedJson* lTable = Find(aObject, aField, aWhere, aRequired);
    if (!lTable) return;
    const std::string lPath = Member(aWhere, aField);
    if (!RequireObject(*lTable, lPath)) return;
    for (auto lIt = lTable->begin(); lIt != lTable->end() && Ok(); ++lIt) aEach(lIt.key(), lIt.value(), Key(lPath, lIt.key()));
  }

  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, int32_t& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, float& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, bool& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, std::string& aOut,
            bool aRequired = false);
  // Points and colours as lists of numbers: [x, y], [x, y, z], [r, g, b, a].
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector2& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector3& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Color& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
            std::vector<int32_t>& aOut, bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, std::vector<bool>& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, std::vector<float>& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
            std::vector<std::string>& aOut, bool aRequired = false);
  void Read(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
            std::vector<Vector2Int>& aOut, bool aRequired = false);

  // Any number within the range of a 32-bit integer, its fraction dropped (the authoring tool writes
  // whole numbers as 3600.0): "is not a number", "is out of the range of a 32-bit integer".
  void ReadWholePart(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, int32_t& aOut,
                     bool aRequired = false);
  // A text that must not be empty ("<place>: is empty").
  void ReadName(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, std::string& aOut,
                bool aRequired = true);
  // A whole number or a number within [aMin, aMax] ("<place>: is not from <min> to <max>").
  void ReadInRange(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, int& aOut,
                   int aMin, int aMax, bool aRequired = false);
  void ReadInRange(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, float& aOut,
                   float aMin, float aMax, bool aRequired = false);
  // Points written as objects of named axes: {"x": .., "y": ..} and {"x": .., "y": .., "z": ..}. With
  // aMissingAxisIsZero an absent axis reads as 0 (as the authoring tool leaves zero axes out); else it
  // is missing.
  void ReadAxes(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector2& aOut,
                bool aRequired, bool aMissingAxisIsZero);
  void ReadAxes(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, Vector3& aOut,
                bool aRequired, bool aMissingAxisIsZero);
  // A cell written as {"x": .., "y": ..} of whole numbers within ±aLimit.
  bool ReadAxesCell(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut, int aLimit);
  void ReadAxesCell(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix,
                    Vector2Int& aOut, int aLimit, bool aRequired = true);

  // A text naming one of aChoices, read as the value paired with it ("<place>: is not one of A, B").
  template <typename T, size_t N>
  bool ReadOneOf(const OrderedJson& aValue, const std::string& aWhere,
                 const std::array<std::pair<std::string_view, T>, N>& aChoices, T& aOut) {
    std::array<std::string_view, N> lNames;
    for (size_t i = 0; i < N; ++i) lNames[i] = aChoices[i].first;
    const int lIndex = Choice(aValue, aWhere, lNames.data(), N);
    if (lIndex < 0) return false;
    aOut = aChoices[static_cast<size_t>(lIndex)].second;
    return true;
  }
  template <typename T, size_t N>
  void ReadOneOf(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, T& aOut,
                 const std::array<std::pair<std::string_view, T>, N>& aChoices, bool aRequired = false) {
    const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
    if (lValue) ReadOneOf(*lValue, Member(aPrefix, aField), aChoices, aOut);
  }

  // A cell written as [x, y].
  bool ReadCell(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut);

  // Any value Json::ReadValue reads (records, lists, ints of any width), strictly: a number beyond its
  // member's range is refused, never cut down to fit.
  template <typename T>
  void ReadStrict(const OrderedJson& aObject, std::string_view aField, const std::string& aPrefix, T& aOut,
                  bool aRequired = false) {
    const OrderedJson* lValue = Find(aObject, aField, aPrefix, aRequired);
    if (lValue) ReadStrictValue(*lValue, Member(aPrefix, aField), aOut);
  }
  // The same for a value at hand (a file that is one record, aWhere empty); aOut is left as it was
  // at a fault.
  template <typename T>
  void ReadStrictValue(const OrderedJson& aValue, const std::string& aWhere, T& aOut) {
    if (Failed()) return;
    T lRead = aOut;
    try {
      Json::ReadValue(aValue, lRead);
    } catch (const Json::MemberError& lEx) {
      std::string lPlace = aWhere;
      if (!lEx.Path().empty()) lPlace += lEx.Path().front() == '[' || lPlace.empty() ? lEx.Path() : "." + lEx.Path();
      return Fail(lPlace, lEx.Reason());
    } catch (const nlohmann::json::exception&) {
      return Fail(aWhere, "is of the wrong kind");
    }
    aOut = std::move(lRead);
  }

 private:
  // The index of the text aValue among aNames, or -1 (a fault).
  int Choice(const OrderedJson& aValue, const std::string& aWhere, const std::string_view* aNames, size_t aCount);
  bool ReadFloats(const OrderedJson& aValue, const std::string& aWhere, float* aOut, size_t aCount);
  bool ReadNamedAxes(const OrderedJson& aValue, const std::string& aWhere, float* aOut,
                     std::initializer_list<const char*> aAxes, bool aMissingAxisIsZero);
  std::string mError;
};
