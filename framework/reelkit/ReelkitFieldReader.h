#pragma once
// Reads the fields of one script event from its JSON entry. Each event class names its fields once, in
// ReadFields: Field for authored fields (the entry must carry them), State for the run-time state an
// event keeps (optional; a missing one keeps the class's default). The first problem found goes to the
// script's content reader, which keeps it ("scriptEvents[2].key: missing", "scriptEvents[2].volume: is
// not a finite number within float"); later reads after an error do nothing.
#include <string>
#include <string_view>

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace Brassfern::Reelkit {

// Value readers: true when aJson has the right form; otherwise false with aWhat saying what it should be.
bool ReadReelkitValue(const OrderedJson& aJson, float& aValue, std::string& aWhat);
bool ReadReelkitValue(const OrderedJson& aJson, int& aValue, std::string& aWhat);
bool ReadReelkitValue(const OrderedJson& aJson, bool& aValue, std::string& aWhat);
bool ReadReelkitValue(const OrderedJson& aJson, std::string& aValue, std::string& aWhat);
bool ReadReelkitValue(const OrderedJson& aJson, Vector2& aValue, std::string& aWhat);
bool ReadReelkitValue(const OrderedJson& aJson, Vector3& aValue, std::string& aWhat);

class ReelkitFieldReader {
 public:
  // aWhere: the entry's place in the script ("scriptEvents[2]").
  ReelkitFieldReader(const OrderedJson& aEntry, std::string aWhere, ContentReader& aReader)
      : mEntry(aEntry), mWhere(std::move(aWhere)), mReader(aReader) {}

  template <typename T>
  void Field(std::string_view aName, T& aValue) {
    Read(aName, aValue, true);
  }
  template <typename T>
  void State(std::string_view aName, T& aValue) {
    Read(aName, aValue, false);
  }

  bool Ok() const { return mReader.Ok(); }
  const std::string& Error() const { return mReader.Error(); }
  const OrderedJson& Entry() const { return mEntry; }

 private:
  template <typename T>
  void Read(std::string_view aName, T& aValue, bool aRequired) {
    if (!Ok()) return;
    auto lIt = mEntry.find(aName);
    if (lIt == mEntry.end()) {
      if (aRequired) Fail(aName, "");
      return;
    }
    std::string lWhat;
    T lValue = aValue;
    if (!ReadReelkitValue(*lIt, lValue, lWhat)) {
      Fail(aName, lWhat);
      return;
    }
    aValue = std::move(lValue);
  }
  void Fail(std::string_view aName, std::string_view aWhat);

  const OrderedJson& mEntry;
  std::string mWhere;
  ContentReader& mReader;
};

}  // namespace Brassfern::Reelkit
