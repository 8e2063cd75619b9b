/*
 * Keeps one shared table per event GUID. Add and AddPath fill the tables, TryGetValue hands out
 * the shared pointer itself, and copying makes separate tables, so a store on one side of a copy
 * doesn't reach the other.
 */
#include "framework/reelkit/ObjectReferenceDictionary.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Brassfern::Reelkit {

ObjectReferenceDictionary::ObjectReferenceDictionary(const ObjectReferenceDictionary& aOther) { *this = aOther; }

ObjectReferenceDictionary& ObjectReferenceDictionary::operator=(const ObjectReferenceDictionary& aOther) {
  if (this == &aOther) return *this;
  // Dropping the old pointers frees only tables nobody else holds; whoever got one from
  // TryGetValue keeps it.
  mTables.clear();
  // Copying each table copies its handles, which a hierarchy copy remaps to the copy's objects.
  for (const auto& [lGuid, lTable] : aOther.mTables)
    mTables.emplace(lGuid, std::make_shared<StringObjectDictionary>(*lTable));
  return *this;
}

std::shared_ptr<StringObjectDictionary> ObjectReferenceDictionary::TryGetValue(std::string_view aEventGuid) const {
  auto lIt = mTables.find(aEventGuid);
  return lIt == mTables.end() ? nullptr : lIt->second;
}

void ObjectReferenceDictionary::Add(std::string_view aEventGuid, std::string_view aName, ReelkitEntry aEntry) {
  auto lIt = mTables.find(aEventGuid);
  if (lIt == mTables.end())
    lIt = mTables.emplace(std::string(aEventGuid), std::make_shared<StringObjectDictionary>()).first;
  // A name added twice keeps only the later entry.
  lIt->second->insert_or_assign(std::string(aName), std::move(aEntry));
}

bool ObjectReferenceDictionary::AddPath(std::string_view aEventGuid, std::string_view aName, std::string_view aPath) {
  GameObject* lObject = GameObject::Find(aPath);
  // Checked before Add, so a failed lookup leaves no empty table behind.
  if (!lObject) {
    Log::ErrorF("Reelkit: no scene object at \"{}\" for reference \"{}\" of event {}", aPath, aName, aEventGuid);
    return false;
  }
  Add(aEventGuid, aName, lObject);
  return true;
}

}  // namespace Brassfern::Reelkit
