#pragma once
// The base of every Reelkit script event. A script is an ordered list of events; a running sequence
// works on its own copies of them (Clone), so per-run state kept in an event's fields starts from the
// script's values each run. Every event is an action, a trigger or a branch, fixed by its kind's
// constructor (ReelkitAction, ReelkitTrigger, ReelkitBranch), whose virtual operations subclasses
// override.
//
// An event class declares itself with REELKIT_EVENT(ClassName) and names its fields in ReadFields
// (calling its base's first); it is registered for scripts with one line (ReelkitEventRegistry.h).
//
// Object references: an event's fields name scene objects through ReelkitObject<T> references, which
// resolve either in the event's static references (kind Reference: by `name`) or in the sequence's
// runtime object map (kind Dictionary: by `dictionaryName`). A reference yields T* for scene objects
// and components, or a shared pointer for content assets (sound and animation clips); one that does
// not resolve (nothing stored, destroyed, or of another kind) yields none, silently.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "framework/reelkit/ReelkitEntry.h"
#include "framework/reelkit/ReelkitFieldReader.h"

namespace Brassfern::Reelkit {

class ReelkitEvent {
 public:
  enum class EventType : int32_t { Action = 0, Trigger = 1, Branch = 2 };
  enum class ReferenceType : int32_t { Reference = 0, Dictionary = 1 };

  // A typed reference's key and kind; the JSON form is {"name", "referenceType", "dictionaryName"}.
  class ReelkitObjectParent {
   public:
    std::string name;                                     // key in the event's static references
    ReferenceType referenceType = ReferenceType::Reference;
    std::string dictionaryName;                           // key in the sequence's runtime object map

   protected:
    // The entry this reference names for aEvent, or null.
    const ReelkitEntry* Find(const ReelkitEvent* aEvent) const;
    void Store(ReelkitEntry aEntry, ReelkitEvent* aEvent) const;
  };

  // A reference that yields a T.
  template <typename T>
  class ReelkitObject : public ReelkitObjectParent {
   public:
    using Data = std::conditional_t<std::is_base_of_v<Object, T>, T*, std::shared_ptr<const T>>;

    // True, with aData set, when the reference resolves to a live T; otherwise aData is none.
    bool TryGetData(const ReelkitEvent* aEvent, Data& aData) const {
      aData = Data{};
      const ReelkitEntry* lEntry = Find(aEvent);
      if (!lEntry) return false;
      if constexpr (std::is_base_of_v<Object, T>)
        aData = dynamic_cast<T*>(lEntry->GetObject());
      else
        aData = lEntry->GetAsset<T>();
      return aData != nullptr;
    }
    Data GetData(const ReelkitEvent* aEvent) const {
      Data lData{};
      TryGetData(aEvent, lData);
      return lData;
    }
    // Reference kind: stores under `name` in the static references, and under `dictionaryName` in the
    // runtime map; Dictionary kind: in the runtime map only. A map the event lacks, or an empty key, is
    // skipped; a store that reaches neither map logs a warning.
    void SetData(Data aData, ReelkitEvent* aEvent) const { Store(ReelkitEntry(aData), aEvent); }
  };

  virtual ~ReelkitEvent() = default;

  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<ReelkitEvent> Clone() const = 0;
  // Reads the authored fields from a script entry (see ReelkitFieldReader.h). Overrides call their
  // base first.
  virtual void ReadFields(ReelkitFieldReader& aReader);

  EventType GetEventType() const { return eventType; }
  const std::string& GetEventGuid() const { return eventGuid; }
  // The sequence calls this once per copied event: the shared runtime map and this event's static
  // references (or none).
  void AssignRelaventObjects(std::shared_ptr<RuntimeObjectMap> aRuntimeObjects,
                             std::shared_ptr<StringObjectDictionary> aRelaventObjects);

  const std::shared_ptr<StringObjectDictionary>& RelaventObjects() const { return relaventObjects; }
  const std::shared_ptr<RuntimeObjectMap>& RuntimeObjects() const { return runtimeObjects; }

 protected:
  explicit ReelkitEvent(EventType aEventType) : eventType(aEventType) {}
  ReelkitEvent(const ReelkitEvent&) = default;
  ReelkitEvent& operator=(const ReelkitEvent&) = default;

  EventType eventType;
  std::string eventGuid;                                   // identity given when authored
  std::shared_ptr<StringObjectDictionary> relaventObjects;  // static references; none when not cached
  std::shared_ptr<RuntimeObjectMap> runtimeObjects;        // the sequence's runtime object map
};

bool ReadReelkitValue(const OrderedJson& aJson, ReelkitEvent::ReelkitObjectParent& aValue, std::string& aWhat);

}  // namespace Brassfern::Reelkit

#define REELKIT_EVENT(Type)                                                                   \
 public:                                                                                      \
  static constexpr std::string_view kTypeName = #Type;                                       \
  std::string_view TypeName() const override { return kTypeName; }                           \
  std::unique_ptr<::Brassfern::Reelkit::ReelkitEvent> Clone() const override {               \
    return std::make_unique<Type>(*this);                                                     \
  }                                                                                           \
                                                                                              \
 private:
