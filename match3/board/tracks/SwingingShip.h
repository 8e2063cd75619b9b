#pragma once
// A swinging ship: a boat three cells long on a track. Its tiles cannot be dragged; after every swap
// made anywhere on the board it swings to the other end of its track carrying them, and they are tested
// for matches where they come to rest. Popped ship tiles grow back in place.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "match3/board/tracks/Match3Track.h"

enum class SwingingShipState : int32_t { AtStart = 0, SlidingToEnd = 1, AtEnd = 2, SlidingToStart = 3 };

class SwingingShip : public Match3Track {
 public:
  using Match3Track::Match3Track;

  Handle<GameObject> shipObject;  // the drawn ship
  float shipLerpValue = 0;        // track position of the ship's first cell
  float shipAcceleration = 0;     // the ship's current speed, cells per second
  SwingingShipState currentState = SwingingShipState::AtStart;
  int32_t swingsToMake = 0;       // swings requested and not yet started
  static constexpr int32_t shipLength = 3;

  static constexpr const char* kSwingSequence = "Swinging_Ship_Swing";
  static constexpr const char* kEndSequence = "Swinging_Ship_End";

  TrackClassification TrackClass() const override { return TrackClassification::SwingingShip; }
  void AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                 const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer) override;
  void PopulateTilesOnTrack() override;
  void MoveAllTilesOffTrack() override;
  void Upkeep() override;
  // Called by the board once after every swap.
  void SwingShip() { ++swingsToMake; }
  bool IsShipOnPosition(int aIndex) const;
  bool StartDragging(Match3Tile* aKeyTile, TileState aTargetState) override;
  bool StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) override;
  void SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) override;
  void UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) override;

 private:
  int ShipCell() const { return GetCellIndexOnTrack(shipLerpValue); }
  bool Moving() const {
    return currentState == SwingingShipState::SlidingToEnd || currentState == SwingingShipState::SlidingToStart;
  }
  void Arrive(float aPosition, SwingingShipState aState, std::vector<Match3Tile*>& aTilesToMatch);
};
