#pragma once
// A place park guests visit: a ride queue, a restroom, a simple stop. The guest manager picks points by
// their selection weight among those whose navigation areas are open, and listens to each point's
// completion event. A point's area mask is sampled from the navigation surface on first use.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Navigation.h"

class OverworldGuest;

class BasePointOfInterest : public Component {
 public:
  // (the point, the guest, whether the guest got what it came for)
  using InteractionEvent = Event<BasePointOfInterest*, OverworldGuest*, bool>;
  static constexpr float kSampleRadius = 0.5f;    // world units around the point searched for the surface
  static constexpr float kArrivalDistance = 3.0f;  // a guest farther than this did not arrive

  // Scene data.
  int selectionWeight = 1;            // weight in the guest manager's pick; 0 or less: never picked
  bool isAreaMaskCalculated = false;  // areaMask is known
  NavAreaMask areaMask = 0;           // the navigation areas the point lies on

  int SelectionWeight() const { return selectionWeight; }
  void SetSelectionWeight(int aWeight) { selectionWeight = aWeight; }
  virtual bool IsOpen() const = 0;
  virtual bool HasVacancy() const = 0;
  virtual InteractionEvent& OnInteractionCompleted() = 0;
  // Sampled on first read; a point off the surface logs "<name> is not on the NavMesh!" and gets 0.
  NavAreaMask AreaMask();
  void SetAreaMask(NavAreaMask aMask) {
    areaMask = aMask;
    isAreaMaskCalculated = true;
  }
  // Starts the guest's interaction; false when the point refuses it.
  virtual bool ExecuteInteraction(OverworldGuest& aGuest) = 0;
  virtual void RecalculateAreaMask();

 protected:
  BasePointOfInterest() = default;
  BasePointOfInterest(const BasePointOfInterest&) = default;
  // Raises the completion event for a guest (the guest may be gone: then nothing is raised).
  void Complete(Handle<OverworldGuest> aGuest, bool aSuccess);
  // True when the guest stands within kArrivalDistance of aTarget.
  static bool Arrived(const OverworldGuest& aGuest, const Vector3& aTarget);
};
