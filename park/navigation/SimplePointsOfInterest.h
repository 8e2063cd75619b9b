#pragma once
// The two points that take any number of guests at once: a restroom (men and women go to their own
// spot, stay a while and come out) and a simple stop that plays a few animations with pauses.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "park/navigation/BasePointOfInterest.h"

class Transform;

class RestroomPointOfInterest : public BasePointOfInterest {
  JR_COMPONENT(RestroomPointOfInterest)
 public:
  RestroomPointOfInterest() = default;

  // Scene data.
  Handle<Transform> malePoint;    // where male guests go
  Handle<Transform> femalePoint;  // where female guests go
  float timeInRestroom = 4;       // seconds a guest stays
  InteractionEvent onInteractionCompleted;

  bool IsOpen() const override { return true; }
  bool HasVacancy() const override { return true; }
  InteractionEvent& OnInteractionCompleted() override { return onInteractionCompleted; }
  bool ExecuteInteraction(OverworldGuest& aGuest) override;

 private:
  Routine DoInteraction(Handle<OverworldGuest> aGuest);
};

class SimplePointOfInterest : public BasePointOfInterest {
  JR_COMPONENT(SimplePointOfInterest)
 public:
  struct POIAction {
    std::string animatorTrigger;  // empty: no animation
    float pauseDuration = 0;      // seconds; 0 or less: no pause
  };

  SimplePointOfInterest() = default;

  // Scene data.
  std::vector<POIAction> actions;
  InteractionEvent onInteractionCompleted;

  bool IsOpen() const override { return true; }
  bool HasVacancy() const override { return true; }
  InteractionEvent& OnInteractionCompleted() override { return onInteractionCompleted; }
  bool ExecuteInteraction(OverworldGuest& aGuest) override;

 private:
  Routine DoInteraction(Handle<OverworldGuest> aGuest);
};
