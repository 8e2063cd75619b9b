/*
 * Registers templates for the special tiles, tile modifiers and track pieces, and fills a board's
 * scene data with them. Each registration stores a builder under a path; the tile and modifier
 * builders look their data up by id in a cached catalogue. RegisterSpecialBoardTemplates drops
 * both caches before it registers anything, and ConfigureSpecialBoard loads pieces by the paths
 * registered here, so registration has to come first. The fountain asset is shared between the
 * fountain tile's template and the board, so a change made through one is seen by the other.
 */
#include "match3/board/SpecialTemplates.h"

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Templates.h"
#include "match3/board/data/FountainTileData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/modifiers/Match3SquirrelModifier.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/CandyAppleTile.h"
#include "match3/board/tiles/FountainTile.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/PopcornTile.h"
#include "match3/board/tiles/RubbishTile.h"

namespace {
constexpr const char* kTileController = "Animators/Tile";
constexpr const char* kModifierAnimator = "Animators/TileModifier";
constexpr const char* kPopcornAnimator = "Animators/Popcorn";
constexpr const char* kCandyAppleAnimator = "Animators/CandyApple";

// The order is part of the contract: Pieces casts an index in this list to TrackType, so index 0
// is filed as TrackType 0 and index 6, EntranceLeft, as TrackType 6. Inserting or reordering a
// name without the same change in the enum files pieces under the wrong type.
const char* const kPieceNames[] = {"Vertical",      "Horizontal",    "BendTopLeft",    "BendTopRight",
                                   "BendBottomLeft", "BendBottomRight", "EntranceLeft", "EntranceRight",
                                   "EntranceTop",   "EntranceBottom", "StopperLeft",   "StopperRight",
                                   "StopperTop",    "StopperBottom"};
constexpr int kPieceCount = static_cast<int>(std::size(kPieceNames));
// The special track kinds whose pieces are drawn per cell.
const char* const kTrackKinds[] = {"Queue", "Water", "SwingingShip", "IceCream"};

// Loaded again at every registration, so that a new run of the game shares nothing with the last one
// (the fountain asset's allowed ids are filled by each level build).
std::shared_ptr<TileDataList>& CatalogueCache() {
  // Handed out by reference, so that registration can reset the pointer and Catalogue can fill it
  // again.
  static std::shared_ptr<TileDataList> sCatalogue;
  return sCatalogue;
}
std::shared_ptr<FountainTileData>& FountainCache() {
  static std::shared_ptr<FountainTileData> sData;
  return sData;
}

// Loads on first use after a reset. A failed load leaves the cache null, so the next call tries
// again and callers must cope with null.
std::shared_ptr<TileDataList> Catalogue() {
  if (!CatalogueCache()) CatalogueCache() = TileDataList::Load(kBaseTileDataListPath);
  return CatalogueCache();
}

SpriteRenderer& AddSprite(GameObject& aParent, const char* aName, const std::string& aSprite) {
  return GameObject::Create(aName, &aParent.GetTransform()).AddComponent<SpriteRenderer>(aSprite);
}

// Builds the parts common to the special tiles and returns the tile, so that a caller can set the
// fields of its own type. With no catalogue or no entry for the id, it logs an error and still
// builds the whole object, with null tileData and an empty sprite name.
template <typename T>
T& BuildTile(GameObject& aRoot, int32_t aId, TileType aType, const char* aController = kTileController) {
  std::shared_ptr<const TileData> lData;
  if (auto lCatalogue = Catalogue()) lCatalogue->tileDataById.TryGetValue(aId, lData);
  if (!lData) Log::Error("Special board templates: no tile data for id " + std::to_string(aId));
  auto& lTile = aRoot.AddComponent<T>();
  lTile.tileData = lData;
  lTile.tileType = aType;
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(aController);
  lTile.animator = &lAnimator;
  // The sprite hangs under the anchor and the highlight under the root, so moving the anchor moves
  // the picture but leaves the highlight in place.
  GameObject& lAnchor = GameObject::Create("Anchor", &aRoot.GetTransform());
  lTile.tileAnchor = &lAnchor;
  lTile.primarySpriteRenderer = &AddSprite(lAnchor, "Sprite", lData ? lData->icon : std::string());
  SpriteRenderer& lHighlight = AddSprite(aRoot, "PotentialMatchHighlight", "TileHighlight");
  lHighlight.SetEnabled(false);
  lTile.potentialMatchHighlight = &lHighlight;
  return lTile;
}

// Adds an animator and a sorting wrangler, which the plain modifier builder in Templates.cpp does
// not. Missing data is logged and the object is built without it.
template <typename T>
void BuildModifier(GameObject& aRoot, int32_t aId) {
  std::shared_ptr<const TileModifierData> lData;
  if (auto lCatalogue = Catalogue()) lCatalogue->tileModifierDataById.TryGetValue(aId, lData);
  if (!lData) Log::Error("Special board templates: no modifier data for id " + std::to_string(aId));
  auto& lModifier = aRoot.AddComponent<T>();
  lModifier.tileModifierData = lData;
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kModifierAnimator);
  lModifier.animator = &lAnimator;
  auto& lWrangler = aRoot.AddComponent<SortingLayerWrangler>();
  // The wrangler is given the sprite explicitly; a further sprite added to this template would
  // need its own entry in the list.
  lWrangler.allSprites.emplace_back(&AddSprite(aRoot, "Sprite", lData ? lData->icon : std::string()));
  lModifier.sortingLayerWrangler = &lWrangler;
}

void RegisterTiles() {
  Resources::RegisterTemplate("Tiles/Extra_Popcorn", [](GameObject& aRoot) {
    BuildTile<PopcornTile>(aRoot, 200, TileType::Extra, kPopcornAnimator);
  });
  Resources::RegisterTemplate("Tiles/Extra_CandyApple", [](GameObject& aRoot) {
    auto& lApple = BuildTile<CandyAppleTile>(aRoot, 201, TileType::Extra, kCandyAppleAnimator);
    lApple.appleSprites = {"CandyApple_0", "CandyApple_1", "CandyApple_2", "CandyApple_3"};
  });
  Resources::RegisterTemplate("Tiles/Extra_Fountain", [](GameObject& aRoot) {
    auto& lFountain = BuildTile<FountainTile>(aRoot, 202, TileType::Extra);
    // Fetched when the builder runs, not at registration, so the tile shares whatever instance the
    // cache holds by then.
    lFountain.fountainData = SharedFountainData();
    lFountain.mySpriteRenderer = lFountain.primarySpriteRenderer;
  });
  Resources::RegisterTemplate("Tiles/Extra_Rubbish",
                              [](GameObject& aRoot) { BuildTile<RubbishTile>(aRoot, 203, TileType::Extra); });
  Resources::RegisterTemplate("Tiles/Extra_SpecialGuest",
                              [](GameObject& aRoot) { BuildTile<Match3Tile>(aRoot, kSpecialGuestId, TileType::Extra); });
  Resources::RegisterTemplate("Tiles/Extra_IceCreamCone",
                              [](GameObject& aRoot) { BuildTile<Match3Tile>(aRoot, kIceCreamConeId, TileType::Extra); });
}

void RegisterModifiers() {
  Resources::RegisterTemplate("TileModifiers/Cage", [](GameObject& aRoot) { BuildModifier<Match3TileModifier>(aRoot, 300); });
  Resources::RegisterTemplate("TileModifiers/Squirrel",
                              [](GameObject& aRoot) { BuildModifier<Match3SquirrelModifier>(aRoot, 301); });
  Resources::RegisterTemplate("TileModifiers/Ice", [](GameObject& aRoot) {
    BuildModifier<Match3TileModifier>(aRoot, 302);
    // BuildModifier returns nothing, so the component it has just added is fetched back from the
    // root.
    aRoot.GetComponent<Match3TileModifier>()->doubleCheckOnPop = true;
  });
  Resources::RegisterTemplate("TileModifiers/Crate", [](GameObject& aRoot) { BuildModifier<Match3TileModifier>(aRoot, 303); });
}

void RegisterTrackPieces() {
  for (const char* lKind : kTrackKinds) {
    for (const char* lPiece : kPieceNames) {
      const std::string lName = std::string(lKind) + "_" + lPiece;
      // A prefix test: rfind with position 0 can match only at the start, so EntranceLeft gives 0
      // and StopperLeft gives npos. Four of the fourteen pieces pass, and only for the
      // SwingingShip kind.
      const bool lShip = std::string(lKind) == "SwingingShip" && std::string(lPiece).rfind("Entrance", 0) == 0;
      // Both captures are copies because the builder outlives the loop. For Water and BendTopLeft
      // the path is Tracks/Water/BendTopLeft and the sprite Track_Water_BendTopLeft.
      Resources::RegisterTemplate(std::string("Tracks/") + lKind + "/" + lPiece, [lName, lShip](GameObject& aRoot) {
        aRoot.AddComponent<SpriteRenderer>("Track_" + lName);
        // The ship rides on the entrance piece, three cells long.
        if (lShip) AddSprite(aRoot, "Ship", "SwingingShip");
      });
    }
  }
  // The top is a child of its own, so it can turn while the base on the root stays still.
  Resources::RegisterTemplate("Tracks/Carousel/Carousel3x3", [](GameObject& aRoot) {
    aRoot.AddComponent<SpriteRenderer>("Carousel_Base");
    AddSprite(aRoot, "Rotating", "Carousel_Top");
  });
}

// Collects one kind's fourteen pieces, keyed by track type. The paths are put together exactly as
// in RegisterTrackPieces, so a change to the scheme has to be made in both places.
TrackTypeTemplateDictionary Pieces(const char* aKind) {
  TrackTypeTemplateDictionary lPieces;
  for (int i = 0; i < kPieceCount; ++i)
    lPieces.Add(static_cast<TrackType>(i),
                Handle<GameObject>(Resources::LoadTemplate(std::string("Tracks/") + aKind + "/" + kPieceNames[i])));
  return lPieces;
}
}  // namespace

std::shared_ptr<FountainTileData> SharedFountainData() {
  if (!FountainCache()) FountainCache() = FountainTileData::Load(kFountainDataPath);
  return FountainCache();
}

// The resets drop only the caches' own references; an object still holding the old catalogue or
// fountain asset keeps it alive.
void RegisterSpecialBoardTemplates() {
  CatalogueCache().reset();
  FountainCache().reset();
  RegisterTiles();
  RegisterModifiers();
  RegisterTrackPieces();
}

void ConfigureSpecialBoard(Match3GameBoard& aBoard) {
  aBoard.queueTemplates = Pieces("Queue");
  aBoard.waterTemplates = Pieces("Water");
  aBoard.swingingShipTemplates = Pieces("SwingingShip");
  aBoard.iceCreamTemplates = Pieces("IceCream");
  TrackTypeTemplateDictionary lCarousel;
  // The carousel is a single piece outside kPieceNames, so it is added by hand under its own type.
  lCarousel.Add(TrackType::Carousel3x3, Handle<GameObject>(Resources::LoadTemplate("Tracks/Carousel/Carousel3x3")));
  aBoard.carouselTemplates = lCarousel;
  aBoard.specialGuestId = kSpecialGuestId;
  aBoard.iceCreamConeId = kIceCreamConeId;
  aBoard.fountainData = SharedFountainData();
  // A new board starts with no allowed colours: nothing of an earlier level or run leaks into it.
  if (aBoard.fountainData) aBoard.fountainData->availableIds.clear();
}
