#pragma once
// Reads the members of a content record from JSON, keeping the first fault it meets as one text that
// names the member and the index ("allTracks[1].trackPositions[3]: ..."). A member that is absent keeps
// the record's value unless it is required; a member of the wrong shape is a fault, never a throw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

namespace board_detail {

class ContentReader {
 public:
  bool Failed() const { return !mError.empty(); }
  const std::string& Error() const { return mError; }
  // Keeps the first fault only.
  void Fail(const std::string& aWhere, const std::string& aWhat) {
    if (mError.empty()) mError = aWhere.empty() ? aWhat : aWhere + ": " + aWhat;
  }

  static std::string Member(const std::string& aPrefix, const char* aField) {
    return aPrefix.empty() ? std::string(aField) : aPrefix + "." + aField;
  }
  static std::string Index(const std::string& aPrefix, size_t aIndex) {
    return aPrefix + "[" + std::to_string(aIndex) + "]";
  }

  // The member, or null when absent (a fault when required).
  const OrderedJson* Find(const OrderedJson& aObject, const char* aField, const std::string& aWhere, bool aRequired);

  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, int32_t& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, float& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, bool& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, std::string& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, Vector2& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, Vector3& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, Color& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix,
            std::vector<int32_t>& aOut, bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix, std::vector<bool>& aOut,
            bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix,
            std::vector<std::string>& aOut, bool aRequired = false);
  void Read(const OrderedJson& aObject, const char* aField, const std::string& aPrefix,
            std::vector<Vector2Int>& aOut, bool aRequired = false);

  // A cell written as [x, y].
  bool ReadCell(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut);

 private:
  bool ReadFloats(const OrderedJson& aValue, const std::string& aWhere, float* aOut, size_t aCount);
  std::string mError;
};

}  // namespace board_detail
