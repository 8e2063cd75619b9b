#pragma once
// The static references of a sequence's script: event GUID -> that event's table (name -> scene
// object). The scene builder that places a sequence fills it, naming scene objects by path. The event
// copies of a running sequence share these very tables, so a store through a Reference-kind reference
// changes them for as long as the sequence lives. Copying the dictionary (a hierarchy copy of the
// sequence) copies the tables; handles into the copied hierarchy then reach the copy's objects.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/reelkit/ReelkitEntry.h"

class GameObject;

namespace Brassfern::Reelkit {

class ObjectReferenceDictionary {
 public:
  ObjectReferenceDictionary() = default;
  ObjectReferenceDictionary(const ObjectReferenceDictionary& aOther);
  ObjectReferenceDictionary& operator=(const ObjectReferenceDictionary& aOther);
  ObjectReferenceDictionary(ObjectReferenceDictionary&&) noexcept = default;
  ObjectReferenceDictionary& operator=(ObjectReferenceDictionary&&) noexcept = default;

  // The table of an event, or null when the dictionary has none for it.
  std::shared_ptr<StringObjectDictionary> TryGetValue(std::string_view aEventGuid) const;
  bool ContainsKey(std::string_view aEventGuid) const { return TryGetValue(aEventGuid) != nullptr; }
  size_t Count() const { return mTables.size(); }

  // Puts aEntry under aName in the table of aEventGuid (made when absent).
  void Add(std::string_view aEventGuid, std::string_view aName, ReelkitEntry aEntry);
  // The same for the active scene object at aPath ("Tutorial/Hand"); false, with a logged error
  // naming the path, when there is none.
  bool AddPath(std::string_view aEventGuid, std::string_view aName, std::string_view aPath);

 private:
  std::map<std::string, std::shared_ptr<StringObjectDictionary>, std::less<>> mTables;
};

}  // namespace Brassfern::Reelkit
