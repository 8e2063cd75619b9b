#pragma once
// Seats random guests on a ride once the park's guest population has reached a stage, and plays the
// riding animation on them with staggered start times. Seated guests never walk.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Animator;
class OverworldGuest;
class Transform;

class GuestsOnRide : public Component {
  JR_COMPONENT(GuestsOnRide)
 public:
  struct SeatData {
    Handle<Transform> seatPosition;    // the seated guest becomes its child
    float animTimeOffset = 0;          // normalised start time of the animation
    bool randomAnimTimeOffset = false;  // draw animTimeOffset each time the seat is filled
  };

  GuestsOnRide() = default;

  // Scene data.
  std::vector<SeatData> seatData;
  int chapterToActivate = 0;     // the guest stage from which the seats are filled
  std::string animationTrigger;  // animator state played on every seated guest
  float guestScale = 1;

  const std::vector<Handle<OverworldGuest>>& Guests() const { return guests; }
  bool IsInitialized() const { return isInitialized; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine DoFillSeats();

  std::vector<Handle<OverworldGuest>> guests;
  bool isInitialized = false;
  bool started = false;
};

// Picks a random pattern for a water-spout animation (the animator's int "Spout").
class WaterSpoutRandomizer : public Component {
  JR_COMPONENT(WaterSpoutRandomizer)
 public:
  WaterSpoutRandomizer() = default;
  Handle<Animator> animator;
  int randomMin = 0;
  int randomMax = 5;  // exclusive

  void RandomizeSpout();
  void ResetSpouts();
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;
};
