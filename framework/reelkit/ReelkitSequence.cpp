/*
 * Runs a script as an index moving over the sequence's own copies of its events. Initialize loads
 * and binds the copies, SequenceUpdate advances the index until a trigger is unmet or the script
 * runs out, and Trigger feeds a value to the event at the index. The events share one runtime
 * object map with the sequence, so the map is made before they are bound. Initialize has to come
 * first: without loaded events, SequenceUpdate reports completion at once.
 */
#include "framework/reelkit/ReelkitSequence.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitBranch.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/ReelkitTrigger.h"
#include "framework/reelkit/detail/ReelkitAnalytics.h"

namespace Brassfern::Reelkit {

ReelkitSequence::ReelkitSequence(const ReelkitSequence& aOther)
    : Component(aOther),
      assetGUID(aOther.assetGUID),
      resourcePath(aOther.resourcePath),
      cachedObjects(aOther.cachedObjects),
      eventIndex(aOther.eventIndex),
      alreadyInitialized(aOther.alreadyInitialized),
      applicationIsQuitting(aOther.applicationIsQuitting) {
  // Copied before the events below are cloned, since they are bound to this map. The wait counters
  // are not copied, so the new sequence times its current trigger from the start.
  if (aOther.runtimeObjects) runtimeObjects = std::make_shared<RuntimeObjectMap>(*aOther.runtimeObjects);
  if (!aOther.allActions) return;
  allActions.emplace();
  for (const auto& lEvent : *aOther.allActions) {
    std::unique_ptr<ReelkitEvent> lCopy = lEvent ? lEvent->Clone() : nullptr;
    if (lCopy) lCopy->AssignRelaventObjects(runtimeObjects, cachedObjects.TryGetValue(lCopy->GetEventGuid()));
    allActions->push_back(std::move(lCopy));
  }
}

ReelkitEvent* ReelkitSequence::ActionAt(size_t aIndex) const {
  if (!allActions || aIndex >= allActions->size()) return nullptr;
  return (*allActions)[aIndex].get();
}

void ReelkitSequence::Initialize() {
  if (alreadyInitialized) {
    Log::WarningF("Reelkit Warning: Sequence on object {} has already been initialized.", GetName());
    return;
  }
  runtimeObjects = std::make_shared<RuntimeObjectMap>();
  if (auto lScript = ReelkitScriptData::Load(resourcePath)) {
    allActions.emplace();
    allActions->reserve(lScript->scriptEvents.size());
    for (size_t lIndex = 0; lIndex < lScript->scriptEvents.size(); ++lIndex) {
      const auto& lSource = lScript->scriptEvents[lIndex];
      std::unique_ptr<ReelkitEvent> lCopy = lSource ? lSource->Clone() : nullptr;
      if (!lCopy) {
        Log::ErrorF("There is a broken event in the Reelkit script! It is at position {}", lIndex);
      } else {
        lCopy->AssignRelaventObjects(runtimeObjects, cachedObjects.TryGetValue(lCopy->GetEventGuid()));
      }
      allActions->push_back(std::move(lCopy));
    }
    // The loaded script goes out of scope here: the sequence keeps only its copies.
  }
  // Set even when the script did not load, so a later call does not try again.
  alreadyInitialized = true;
}

bool ReelkitSequence::SequenceUpdate() {
  if (allActions) {
    int lSteps = 0;
    while (eventIndex >= 0 && static_cast<size_t>(eventIndex) < allActions->size()) {
      // Each pass of the loop counts, broken entries included: 10000 passes run and the next one
      // stops the sequence.
      if (++lSteps > kMaxEventsPerStep) {
        Log::ErrorF(
            "Reelkit Error: Sequence on object {} ran {} events in one frame without waiting; stopping it at "
            "event {}.",
            GetName(), kMaxEventsPerStep, eventIndex);
        // Moved past the last event so that a later step cannot take up the loop again.
        eventIndex = static_cast<int>(allActions->size());
        return true;
      }
      ReelkitEvent* lEvent = (*allActions)[static_cast<size_t>(eventIndex)].get();
      if (!lEvent) {
        // A broken entry (reported at initialization) is passed over.
        ++eventIndex;
        continue;
      }
      switch (lEvent->GetEventType()) {
        case ReelkitEvent::EventType::Action:
          // The index moves only after DoEnable, so a value sent to Trigger() during it finds an
          // action as the current event and is dropped.
          static_cast<ReelkitAction*>(lEvent)->DoEnable(*this);
          ++eventIndex;
          break;
        case ReelkitEvent::EventType::Trigger: {
          auto* lTrigger = static_cast<ReelkitTrigger*>(lEvent);
          if (!lTrigger->CheckConditions()) {
            // The step that reaches the trigger only starts the count, because its frame time
            // passed before the arrival. With steps of 0.5 s, the 1200th later step reaches 600 s
            // and gives the trigger up.
            if (waitingAt != eventIndex) {
              waitingAt = eventIndex;
              waitedSeconds = 0;
              return false;
            }
            waitedSeconds += Time::UnscaledDeltaTime();
            if (lTrigger->PlayerCanAlwaysEnd() || waitedSeconds < kMaxTriggerWaitSeconds) return false;
            Log::ErrorF(
                "Reelkit Error: Sequence on object {} waited {} s at event {} ({}) for what never came; the script "
                "goes on.",
                GetName(), kMaxTriggerWaitSeconds, eventIndex, lTrigger->TypeName());
          }
          lTrigger->ResetConditions();
          // Both a met trigger and one given up get here. Without this, a branch back to the same
          // index would go on with the old count.
          waitingAt = -1;
          ++eventIndex;
          break;
        }
        case ReelkitEvent::EventType::Branch: {
          const ReelkitBranch::BranchTo* lTarget = static_cast<ReelkitBranch*>(lEvent)->Evaluate();
          // A null target or a negative value means no jump. A value equal to the event count ends
          // the loop and so finishes the script.
          if (lTarget && lTarget->value >= 0)
            eventIndex = lTarget->value;
          else
            ++eventIndex;
          break;
        }
      }
    }
  }
  // Reached again on each call made after the end, so a caller that keeps stepping after true logs
  // the completion once more per call.
  LogCompleted();
  return true;
}

std::string ReelkitSequence::CompletionName() const {
  const std::string& lName = GetName();
  // The suffix rule is for copies named after their template; a name too short to carry one is kept.
  if (lName.size() < kCopySuffixLength) return lName;
  // The cut goes by length alone: "Intro(Clone)" gives "Intro", and a name of exactly seven
  // characters gives an empty one.
  return lName.substr(0, lName.size() - kCopySuffixLength);
}

void ReelkitSequence::LogCompleted() const { detail::LogSequenceCompleted(CompletionName()); }

void ReelkitSequence::Trigger(std::string_view aValue) {
  ReelkitEvent* lEvent = CurrentEvent();
  if (!lEvent || lEvent->GetEventType() != ReelkitEvent::EventType::Trigger) return;
  // The value travels as a std::string inside the std::any, so a trigger has to cast it to exactly
  // that type.
  static_cast<ReelkitTrigger*>(lEvent)->ActivateTrigger(std::any(std::string(aValue)));
}

void ReelkitSequence::ClearRuntimeObjects() {
  // Emptied in place because the events were bound to this same map; a new map would leave them
  // with the old entries.
  if (runtimeObjects) runtimeObjects->clear();
}

}  // namespace Brassfern::Reelkit
