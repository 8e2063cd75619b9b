#pragma once
// A tile on the board: its kind, its place on the grid and its track, its chain links, its state in the
// pop and drag cycle and the modifier that may sit on it. Tile kinds override the virtual hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "match3/board/data/TileData.h"
#include "match3/board/grid/AdjacentPopData.h"
#include "match3/board/tiles/TileState.h"
#include "match3/board/tiles/TileType.h"

class Match3Grid;
class Match3PublicInterface;
class Match3TileModifier;
class Match3Track;

class Match3Tile : public Component {
  JR_COMPONENT(Match3Tile)
 public:
  // Scene data, set in the template.
  Handle<GameObject> tileAnchor;                  // child carrying the visuals; pools set its scale
  Handle<SpriteRenderer> primarySpriteRenderer;   // the tile's sprite (normal, water or ice cream)
  Handle<SpriteRenderer> potentialMatchHighlight;  // shown on a tile a drag would match
  Handle<Animator> animator;                      // "IsVisible", "Rainbow", "Activate"; may be missing
  std::shared_ptr<const TileData> tileData;       // the tile's kind
  TileType tileType = TileType::Primary;

  // Run-time state.
  TileState state = TileState::None;
  float fallSpeed = 0;                 // cells per second
  Vector2Int coords{0, 0};             // grid cell; (-1, -1) off the board
  Match3Track* track = nullptr;        // the track it rides (owned by the board), none off every track
  std::vector<Match3Tile*>* myMatch = nullptr;  // the pending match group (a board list), none otherwise
  bool acceptsInput = true;
  bool isTutorialOverridingSlidable = false;
  bool reportPop = false;              // first tile of the player's match: its pop reports the move
  bool removeSwapOnRelease = false;
  bool iceCreamEnabled = false;
  Handle<Match3Tile> prevTile;         // chain link toward the entrance
  Handle<Match3Tile> nextTile;         // chain link toward the far end
  int32_t cellIndex = 0;               // path index on its track
  bool releaseSlideUp = false;         // the release trip runs toward the entrance

  // Track positions, stored rounded to 5 decimals.
  float TrackLerpValue() const { return mTrackLerpValue; }
  void SetTrackLerpValue(float aValue);
  float ReleasedTrackLerpValue() const { return mReleasedTrackLerpValue; }
  void SetReleasedTrackLerpValue(float aValue);

  virtual float PrePopTime() const;
  virtual float PostPopTime() const;
  virtual int32_t Id() const;
  virtual void OnTileSpawn(Match3PublicInterface* aMatch3);
  virtual void OnShow();
  virtual void OnHide();
  // Start of a pop; false when a modifier took the hit.
  virtual bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3);
  virtual bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3);
  virtual bool OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData);
  virtual void OnExplode(Match3Grid& aGrid, Match3PublicInterface& aMatch3);
  virtual bool RetractsOnStart() const { return true; }
  virtual bool PopsAdjacentWhenNotPopped() const { return false; }
  virtual void EnableWaterSprite();
  virtual void EnableStandardSprite();
  virtual void EnableIceCreamSprite();

  GameObject* TileAnchor() const { return tileAnchor.Get(); }
  SpriteRenderer* PotentialMatchHighlight() const { return potentialMatchHighlight.Get(); }
  Animator* MyAnimator() const { return animator.Get(); }
  TileType MyTileType() const { return tileType; }
  std::string Icon() const { return tileData ? tileData->icon : std::string(); }
  int32_t GetRealId() const { return tileData ? tileData->id : 0; }
  Match3TileModifier* Modifier() const;
  // Stored only when that modifier's parent tile is this tile.
  void SetModifier(Match3TileModifier* aModifier);
  bool Visible() const { return mVisible; }

  bool IsSlidable() const;
  bool IsLoopable() const;
  bool IsMatchable() const;
  bool IsExplodable() const;
  bool RainbowCanTarget() const;
  bool ContainsActiveModifier() const;
  bool CouplePrevious(Match3Tile* aTile);
  bool CoupleNext(Match3Tile* aTile);
  void DecouplePrevious();
  void DecoupleNext();
  void AttachModifier(Match3TileModifier* aModifier);
  Match3TileModifier* RemoveModifier();
  Color getTileColor() const { return tileData ? tileData->primaryColor : Color(1, 1, 1, 1); }
  // Every renderer of the tile, and of its modifier, onto the layer.
  void SetSortingLayer(const std::string& aLayer);
  void SetHighlight(bool aOn);
  // Plays aSource's current animation state on layer 0 (and layer 1 when aSource's animation has more
  // than one layer) at the same normalized time; nothing unless both tiles have an animator.
  void PlayAnimationStateOf(const Match3Tile& aSource);

 private:
  bool CanCouple() const;
  Handle<Match3TileModifier> modifier;
  float mTrackLerpValue = 0;
  float mReleasedTrackLerpValue = -1;
  bool mVisible = false;
};
