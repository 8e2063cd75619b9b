/*
 * Registers the board's base templates: plain tiles, tile modifiers, brambles, standard track
 * pieces and the stopper highlight. RegisterBoardTemplates runs in layers, first these plain
 * builders, then the special ones, then an optional booster callback, and a later layer takes over
 * the paths it registers again. The builders look up their data by id in the base catalogue and
 * still produce an object when that data is missing.
 */
#include "match3/board/Templates.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "match3/board/SpecialTemplates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/detail/RendererVisibility.h"
#include "match3/board/modifiers/Brambles.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"

namespace {
// Small enough to be copied into each builder; path points at a string literal, so the copy stays
// valid.
struct TileTemplate {
  const char* path;
  int32_t id;
  TileType type;
};

// Every tile kind of the base catalogue; the catalogue names these paths as its templates.
const TileTemplate kTiles[] = {
    {"Tiles/Tile_Red", 1, TileType::Primary},           {"Tiles/Tile_Blue", 2, TileType::Primary},
    {"Tiles/Tile_Green", 3, TileType::Primary},         {"Tiles/Tile_Yellow", 4, TileType::Primary},
    {"Tiles/Tile_Purple", 5, TileType::Primary},        {"Tiles/Tile_Orange", 6, TileType::Primary},
    {"Tiles/Booster_Jackhammer", 100, TileType::Booster}, {"Tiles/Booster_Balloon", 101, TileType::Booster},
    {"Tiles/Booster_Firework", 102, TileType::Booster}, {"Tiles/Booster_Barrel", 103, TileType::Booster},
    {"Tiles/Booster_Rainbow", 104, TileType::Booster},  {"Tiles/Extra_Popcorn", 200, TileType::Extra},
    {"Tiles/Extra_CandyApple", 201, TileType::Extra},   {"Tiles/Extra_Fountain", 202, TileType::Extra},
    {"Tiles/Extra_Rubbish", 203, TileType::Extra},      {"Tiles/Extra_Vomit", 204, TileType::Extra},
    // The blank: level data's mark for a cell filled at random (left empty on water); never shown.
    {"Tiles/Extra_Blank", 0, TileType::Extra},
};

// Serves tile modifiers and the brambles alike; the builder it is passed to decides which
// catalogue table the id is looked up in.
struct ModifierTemplate {
  const char* path;
  int32_t id;
};
// RegisterSpecialBoardTemplates registers both of these paths again with animated versions, and
// adds Ice and Crate, which have no plain form here.
const ModifierTemplate kTileModifiers[] = {{"TileModifiers/Cage", 300}, {"TileModifiers/Squirrel", 301}};
const ModifierTemplate kBrambles = {"TrackModifiers/Brambles", 400};
constexpr int32_t kBramblesHealth = 3;  // pops in its cell that clear a bramble

// Controllers of the board's animated objects.
constexpr const char* kTileController = "Animators/Tile";
constexpr const char* kBramblesController = "Animators/Brambles";

// Asks for the catalogue on every call and keeps no pointer of its own, so nothing here needs
// resetting between registrations. The result may be null.
std::shared_ptr<TileDataList> BaseCatalogue() {
  auto lList = TileDataList::Load(kBaseTileDataListPath);
  if (!lList) Log::Error("Board templates: the base tile catalogue did not load");
  return lList;
}

SpriteRenderer& AddSprite(GameObject& aParent, const char* aName, const std::string& aSprite) {
  GameObject& lChild = GameObject::Create(aName, &aParent.GetTransform());
  return lChild.AddComponent<SpriteRenderer>(aSprite);
}

// An id absent from a loaded catalogue is not logged here: the tile simply gets null tileData and
// an empty sprite name.
void BuildTile(GameObject& aRoot, const TileTemplate& aTemplate) {
  auto lCatalogue = BaseCatalogue();
  std::shared_ptr<const TileData> lData;
  if (lCatalogue) lCatalogue->tileDataById.TryGetValue(aTemplate.id, lData);
  auto& lTile = aRoot.AddComponent<Match3Tile>();
  lTile.tileData = lData;
  lTile.tileType = aTemplate.type;
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kTileController);
  lTile.animator = &lAnimator;
  GameObject& lAnchor = GameObject::Create("Anchor", &aRoot.GetTransform());
  lTile.tileAnchor = &lAnchor;
  lTile.primarySpriteRenderer = &AddSprite(lAnchor, "Sprite", lData ? lData->icon : std::string());
  SpriteRenderer& lHighlight = AddSprite(aRoot, "PotentialMatchHighlight", "TileHighlight");
  lHighlight.SetEnabled(false);
  lTile.potentialMatchHighlight = &lHighlight;
}

// The plain form has only the modifier and its sprite, with neither animator nor sorting wrangler.
void BuildTileModifier(GameObject& aRoot, const ModifierTemplate& aTemplate) {
  auto lCatalogue = BaseCatalogue();
  std::shared_ptr<const TileModifierData> lData;
  if (lCatalogue) lCatalogue->tileModifierDataById.TryGetValue(aTemplate.id, lData);
  auto& lModifier = aRoot.AddComponent<Match3TileModifier>();
  lModifier.tileModifierData = lData;
  AddSprite(aRoot, "Sprite", lData ? lData->icon : std::string());
}

// Brambles belong to a track, so their data comes from trackModifierDataById, not from the table
// the tile modifiers use.
void BuildBrambles(GameObject& aRoot, const ModifierTemplate& aTemplate) {
  auto lCatalogue = BaseCatalogue();
  std::shared_ptr<const TrackModifierData> lData;
  if (lCatalogue) lCatalogue->trackModifierDataById.TryGetValue(aTemplate.id, lData);
  auto& lBrambles = aRoot.AddComponent<Brambles>();
  lBrambles.trackModifierData = lData;
  // The starting health is set on the template from the constant above, not read from the
  // catalogue entry.
  lBrambles.health = kBramblesHealth;
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kBramblesController);
  lBrambles.animator = &lAnimator;
  AddSprite(aRoot, "Sprite", lData ? lData->icon : std::string());
}

// Used only as path and sprite names, so unlike kPieceNames in SpecialTemplates.cpp the order
// carries no meaning here. Carousel3x3 is included as a standard piece.
const char* const kTrackPieces[] = {
    "Vertical",       "Horizontal",    "BendTopLeft",  "BendTopRight", "BendBottomLeft",
    "BendBottomRight", "EntranceLeft", "EntranceRight", "EntranceTop",  "EntranceBottom",
    "StopperLeft",    "StopperRight",  "StopperTop",   "StopperBottom", "Carousel3x3",
};

// Stays set across registrations, so one call to the setter serves every later
// RegisterBoardTemplates.
void (*sBoosterTemplates)() = nullptr;
}  // namespace

// Only stores the pointer; it has to be called before RegisterBoardTemplates to take effect in
// that run. A later call replaces the earlier callback, and null turns the booster step off.
void SetBoosterTemplateRegistration(void (*aRegister)()) { sBoosterTemplates = aRegister; }

void RegisterBoardTemplates() {
  board_detail::RendererVisibility::Register();  // before any board controller is read
  // Each builder captures its own copy of the table row.
  for (const TileTemplate& lTile : kTiles)
    Resources::RegisterTemplate(lTile.path, [lTile](GameObject& aRoot) { BuildTile(aRoot, lTile); });
  for (const ModifierTemplate& lModifier : kTileModifiers)
    Resources::RegisterTemplate(lModifier.path, [lModifier](GameObject& aRoot) { BuildTileModifier(aRoot, lModifier); });
  // No capture is needed, since kBrambles has static storage.
  Resources::RegisterTemplate(kBrambles.path, [](GameObject& aRoot) { BuildBrambles(aRoot, kBrambles); });
  for (const char* lPiece : kTrackPieces) {
    const std::string lSprite = std::string("Track_") + lPiece;
    // The sprite name is copied into the builder because the local string ends with the loop pass.
    // Vertical becomes Tracks/Standard/Vertical, drawn with Track_Vertical.
    Resources::RegisterTemplate(std::string("Tracks/Standard/") + lPiece,
                                [lSprite](GameObject& aRoot) { aRoot.AddComponent<SpriteRenderer>(lSprite); });
  }
  Resources::RegisterTemplate("Tracks/StopperHighlight",
                              [](GameObject& aRoot) { aRoot.AddComponent<SpriteRenderer>("StopperHighlight"); });
  // Has to follow the loops above: Popcorn, CandyApple, Fountain, Rubbish, Cage and Squirrel are
  // registered in both places, and run earlier the special versions would be lost to the plain
  // ones. Vomit and the blank keep their plain form in this step.
  RegisterSpecialBoardTemplates();
  if (sBoosterTemplates) sBoosterTemplates();  // the booster tiles over the plain templates above
}
