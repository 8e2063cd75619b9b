#pragma once
// The screeching eagle: placed on a tile, it flies across that tile's row from the left edge of the
// screen to the right and explodes every explodable tile of the row. It holds a shuffle lock from the
// moment it is picked until its clean-up, so the board is never reshuffled under it.
#include <cstdint>

#include "engine/Handle.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"

class Animator;
class SpriteRenderer;

class ScreechinEagle : public Match3EliteBooster {
  JR_COMPONENT(ScreechinEagle)
 public:
  enum class State : int32_t { NotPlaced = 0, WaitingToStart = 1, Flying = 2, WaitingToDestroy = 3 };

  static constexpr float kWaitSeconds = 0.5f;                // before the flight and after it
  static constexpr uint64_t kScreechDelaySamples = 23100;     // the screech starts with the flight
  static constexpr const char* kScreechSound = "Match3_ScreechinEagle";

  ScreechinEagle() = default;

  void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) override;
  void OnPlacement(Vector2Int aGridClickCoordinates) override;
  void Cleanup() override;

  State currentState = State::NotPlaced;
  Vector2Int currentCoords{0, 0};  // the next cell of the row to reach
  float endPos = 0;                // world x where the flight ends
  float currentTime = 0;           // seconds, counting down
  int32_t myLock = -1;             // its key in the level's shuffle lock set
  // Scene data.
  float speed = 8.0f;               // world units per second
  Handle<Animator> animator;        // "Activate" when placed
  Handle<SpriteRenderer> mainBounds;  // the bird's picture: its bounds give its size

 protected:
  void Update() override;

 private:
  void Fly();
  float HalfWidth() const;
};
