/*
 * Resolves an event's object references against two maps keyed by name, and reads such references
 * from script JSON. AssignRelaventObjects hands the event its maps; Find then looks in the one
 * chosen by the reference's kind, while Store may write to both. Events given the same runtime map
 * see each other's stored entries.
 */
#include "framework/reelkit/ReelkitEvent.h"

#include "engine/Log.h"

namespace Brassfern::Reelkit {

// The result points into the map itself, so it must not be kept past the removal of that entry.
const ReelkitEntry* ReelkitEvent::ReelkitObjectParent::Find(const ReelkitEvent* aEvent) const {
  if (!aEvent) return nullptr;
  if (referenceType == ReferenceType::Reference) {
    if (!aEvent->relaventObjects) return nullptr;
    auto lIt = aEvent->relaventObjects->find(name);
    return lIt == aEvent->relaventObjects->end() ? nullptr : &lIt->second;
  }
  if (!aEvent->runtimeObjects) return nullptr;
  auto lIt = aEvent->runtimeObjects->find(dictionaryName);
  return lIt == aEvent->runtimeObjects->end() ? nullptr : &lIt->second;
}

void ReelkitEvent::ReelkitObjectParent::Store(ReelkitEntry aEntry, ReelkitEvent* aEvent) const {
  if (!aEvent) return;
  bool lStored = false;
  if (referenceType == ReferenceType::Reference && aEvent->relaventObjects && !name.empty()) {
    aEvent->relaventObjects->insert_or_assign(name, aEntry);
    lStored = true;
  }
  // Deliberately not an else: a Reference with both keys set is stored twice, so a Dictionary
  // reference can find it too.
  if (aEvent->runtimeObjects && !dictionaryName.empty()) {
    aEvent->runtimeObjects->insert_or_assign(dictionaryName, aEntry);
    lStored = true;
  }
  if (!lStored)
    Log::WarningF("Reelkit Warning: reference \"{}\" of event {} ({}) has no map to store into", name,
                  aEvent->eventGuid, aEvent->TypeName());
}

void ReelkitEvent::ReadFields(ReelkitFieldReader& aReader) { aReader.Field("eventGuid", eventGuid); }

void ReelkitEvent::AssignRelaventObjects(std::shared_ptr<RuntimeObjectMap> aRuntimeObjects,
                                         std::shared_ptr<StringObjectDictionary> aRelaventObjects) {
  runtimeObjects = std::move(aRuntimeObjects);
  relaventObjects = std::move(aRelaventObjects);
}

// Absent keys leave their members unchanged, and a failure can leave aValue partly filled. Nested
// reads write to lIgnored so that aWhat keeps describing the whole reference.
bool ReadReelkitValue(const OrderedJson& aJson, ReelkitEvent::ReelkitObjectParent& aValue, std::string& aWhat) {
  aWhat = "a reference {\"name\", \"referenceType\" 0 or 1, \"dictionaryName\"}";
  if (!aJson.is_object()) return false;
  std::string lIgnored;
  if (auto lIt = aJson.find("name"); lIt != aJson.end() && !ReadReelkitValue(*lIt, aValue.name, lIgnored))
    return false;
  if (auto lIt = aJson.find("dictionaryName");
      lIt != aJson.end() && !ReadReelkitValue(*lIt, aValue.dictionaryName, lIgnored))
    return false;
  if (auto lIt = aJson.find("referenceType"); lIt != aJson.end()) {
    int lKind = 0;
    // The range is checked before the cast, so a 2 is refused instead of becoming an unnamed kind.
    if (!ReadReelkitValue(*lIt, lKind, lIgnored) || lKind < 0 || lKind > 1) return false;
    aValue.referenceType = static_cast<ReelkitEvent::ReferenceType>(lKind);
  }
  return true;
}

}  // namespace Brassfern::Reelkit
