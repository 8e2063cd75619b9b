/*
 * Registers a builder function for each booster path and for the two lerper paths; a builder fills
 * the root object it is handed with components and sets their fields. The single boosters go
 * through BuildBooster, which reads the tile data, adds the tile and its animator and hangs the
 * sprites on child objects. The random booster is a wrapper that holds two such boosters as
 * inactive children. The builders share no state, since each fetches its tile data through its own
 * DataOf call. Values set here replace the defaults in the tile classes.
 */
#include "match3/play/boosters/BoosterTemplates.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/SortingLayerWrangler.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/boosters/Match3CrossTile.h"
#include "match3/play/boosters/Match3ExplodingTile.h"
#include "match3/play/boosters/Match3PotOfGoldTile.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "match3/play/boosters/Match3RandomTile.h"
#include "match3/play/boosters/Match3ShamrockCloverTile.h"

namespace {
constexpr const char* kBoosterController = "Animators/BoosterTile";
constexpr int kMaskOrder = -1;  // under the tiles, so a tile's own glyph stays on top

// A missing catalogue and a missing id end the same way: lData stays null, the id is logged and
// null is returned. The callers carry on, so a tile can be built with null tileData.
std::shared_ptr<const TileData> DataOf(int32_t aId) {
  // Read afresh for each template, so that no run keeps an earlier run's catalogue.
  auto lCatalogue = TileDataList::Load(kBaseTileDataListPath);
  std::shared_ptr<const TileData> lData;
  if (lCatalogue) lCatalogue->tileDataById.TryGetValue(aId, lData);
  if (!lData) Log::Error("Booster templates: no tile data for id " + std::to_string(aId));
  return lData;
}

// Returns the component by reference, so that a caller can store its address in a field of the
// tile.
SpriteRenderer& AddSprite(GameObject& aParent, const char* aName, const std::string& aSprite) {
  return GameObject::Create(aName, &aParent.GetTransform()).AddComponent<SpriteRenderer>(aSprite);
}

// The visuals every tile has: an animator, an anchor with the sprite, the match highlight.
template <typename T>
T& BuildBooster(GameObject& aRoot, int32_t aId, const std::string& aSprite = {}) {
  auto lData = DataOf(aId);
  auto& lTile = aRoot.AddComponent<T>();
  lTile.tileData = lData;
  lTile.tileType = TileType::Booster;
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kBoosterController);
  lTile.animator = &lAnimator;
  // The sprite hangs on the anchor while the highlight hangs on the root, so moving or scaling the
  // anchor affects the sprite and leaves the highlight in place.
  GameObject& lAnchor = GameObject::Create("Anchor", &aRoot.GetTransform());
  lTile.tileAnchor = &lAnchor;
  // An explicit sprite name wins, then the icon from the tile data; without data the name is
  // empty. A caller that passes no name, as for id 100, gets the icon of that id's entry.
  lTile.primarySpriteRenderer =
      &AddSprite(lAnchor, "Sprite", !aSprite.empty() ? aSprite : (lData ? lData->icon : std::string()));
  SpriteRenderer& lHighlight = AddSprite(aRoot, "PotentialMatchHighlight", "TileHighlight");
  // Only the renderer is switched off; the highlight's object stays active.
  lHighlight.SetEnabled(false);
  lTile.potentialMatchHighlight = &lHighlight;
  return lTile;
}

// Takes the base class, so the pot of gold, which derives from the rainbow, gets its masks from
// the same code.
void BuildMasks(GameObject& aRoot, Match3RainbowTile& aRainbow) {
  struct Piece {
    const char* name;
    Vector3 offset;
    Handle<GameObject> Match3RainbowTile::*field;
  };
  // Offsets are in local space, where up is +1 in y, whereas on the grid the row above is y - 1.
  // The pointer to member lets one loop fill five separate fields.
  const Piece lPieces[] = {{"CenterMask", {0, 0, 0}, &Match3RainbowTile::centerMask},
                           {"TopMask", {0, 1, 0}, &Match3RainbowTile::topMask},
                           {"BottomMask", {0, -1, 0}, &Match3RainbowTile::bottomMask},
                           {"LeftMask", {-1, 0, 0}, &Match3RainbowTile::leftMask},
                           {"RightMask", {1, 0, 0}, &Match3RainbowTile::rightMask}};
  for (const Piece& lPiece : lPieces) {
    GameObject& lMask = GameObject::Create(lPiece.name, &aRoot.GetTransform());
    lMask.GetTransform().SetLocalPosition(lPiece.offset);
    // The piece's name also completes the sprite name: "TopMask" loads "RainbowMask_TopMask".
    // Renaming a piece therefore changes the sprite it asks for.
    lMask.AddComponent<SpriteRenderer>(std::string("RainbowMask_") + lPiece.name).SetSortingOrder(kMaskOrder);
    lMask.SetActive(false);
    aRainbow.*lPiece.field = &lMask;
  }
}

void BuildLerper(GameObject& aRoot, const char* aSprite) {
  auto& lWrangler = aRoot.AddComponent<SortingLayerWrangler>();
  auto& lSprite = aRoot.AddComponent<SpriteRenderer>(aSprite);
  lSprite.SetSortingOrder(50);
  // The wrangler's list is filled by hand here with the one sprite on the root; a further sprite
  // would need its own entry.
  lWrangler.allSprites.emplace_back(&lSprite);
}

// A child booster of the random tile: a whole booster on a child object of the wrapper.
template <typename T>
T& BuildChild(GameObject& aRoot, const char* aName, int32_t aId) {
  GameObject& lChild = GameObject::Create(aName, &aRoot.GetTransform());
  auto& lTile = BuildBooster<T>(lChild, aId);
  // The child stays inactive until Match3RandomTile::OnShow draws it.
  lChild.SetActive(false);
  return lTile;
}
}  // namespace

void RegisterBoosterTemplates() {
  // Jackhammer, balloon and barrel differ only in their blast; the fireworks sweep the row and column.
  struct Blast {
    const char* path;
    int32_t id;
    int32_t radius;
    int32_t points;
  };
  // The radii 1, 2 and 4 fall into the three ranges of Match3ExplodingTile::SoundKey, so a changed
  // radius can also change the sound.
  for (const Blast& lBlast : {Blast{"Tiles/Booster_Jackhammer", 100, 1, 20}, Blast{"Tiles/Booster_Balloon", 101, 2, 30},
                              Blast{"Tiles/Booster_Barrel", 103, 4, 50}}) {
    // lBlast is captured by value because the loop's temporary list is gone once the loop ends; a
    // captured reference would dangle in a builder run later.
    Resources::RegisterTemplate(lBlast.path, [lBlast](GameObject& aRoot) {
      auto& lTile = BuildBooster<Match3ExplodingTile>(aRoot, lBlast.id);
      lTile.blastRadius = lBlast.radius;
      lTile.explosionPoints = lBlast.points;
    });
  }
  Resources::RegisterTemplate("Tiles/Booster_Firework", [](GameObject& aRoot) {
    auto& lTile = BuildBooster<Match3CrossTile>(aRoot, 102);
    lTile.popIntervalTime = 0.05f;
    lTile.explosionPoints = 40;
  });
  Resources::RegisterTemplate("Tiles/Booster_Rainbow", [](GameObject& aRoot) {
    auto& lTile = BuildBooster<Match3RainbowTile>(aRoot, 104);
    lTile.popInterval = 0.1f;
    lTile.boardWipePrePopTime = 0.6f;
    lTile.boardWipePostPopTime = 0.4f;
    BuildMasks(aRoot, lTile);
  });
  Resources::RegisterTemplate("Tiles/Booster_PotOfGold", [](GameObject& aRoot) {
    // coinPrefab is left empty here; SpawnCoin still counts the coins without it.
    auto& lTile = BuildBooster<Match3PotOfGoldTile>(aRoot, kPotOfGoldId);
    lTile.popInterval = 0.1f;
    lTile.boardWipePrePopTime = 0.6f;
    lTile.boardWipePostPopTime = 0.4f;
    BuildMasks(aRoot, lTile);
  });
  Resources::RegisterTemplate("Tiles/Booster_Random", [](GameObject& aRoot) {
    // BuildBooster is not used for the wrapper, because its animator, anchor and main sprite are
    // borrowed from a child.
    auto lData = DataOf(kRandomBoosterId);
    auto& lTile = aRoot.AddComponent<Match3RandomTile>();
    lTile.tileData = lData;
    lTile.tileType = TileType::Booster;
    // Both children repeat the ids and numbers of the jackhammer and firework templates above; a
    // change to one of those has to be made here as well.
    auto& lBase = BuildChild<Match3ExplodingTile>(aRoot, "BaseTile", 100);
    lBase.blastRadius = 1;
    lBase.explosionPoints = 20;
    auto& lLucky = BuildChild<Match3CrossTile>(aRoot, "RandomTile", 102);
    lLucky.popIntervalTime = 0.05f;
    lLucky.explosionPoints = 40;
    lTile.baseTile = &lBase;
    lTile.randomTile = &lLucky;
    // The base child's visuals fill these fields until OnShow replaces them with those of the
    // drawn child.
    lTile.tileAnchor = lBase.tileAnchor;
    lTile.animator = lBase.animator;
    lTile.primarySpriteRenderer = lBase.primarySpriteRenderer;
    // The wrapper has a highlight of its own on the root, so it does not depend on which child is
    // active.
    SpriteRenderer& lHighlight = AddSprite(aRoot, "PotentialMatchHighlight", "TileHighlight");
    lHighlight.SetEnabled(false);
    lTile.potentialMatchHighlight = &lHighlight;
  });
  Resources::RegisterTemplate("Tiles/Booster_ShamrockClover", [](GameObject& aRoot) {
    auto& lTile = BuildBooster<Match3ShamrockCloverTile>(aRoot, kShamrockCloverId);
    lTile.blastRadius = 2;
    lTile.popIntervalTime = 0.05f;
    lTile.explosionPoints = 30;
  });
  Resources::RegisterTemplate(std::string(kBoosterLerperTemplate),
                              [](GameObject& aRoot) { BuildLerper(aRoot, "Lerper_Booster"); });
  Resources::RegisterTemplate(std::string(kRainbowLerperTemplate),
                              [](GameObject& aRoot) { BuildLerper(aRoot, "Lerper_Rainbow"); });
}
