/*
 * Turns a text picture into a working board and drives it frame by frame against a facade double.
 * SetUp makes the catalogue, the pools and the grid; Build parses a picture, puts its tiles in the
 * grid and then lays the tracks that collect them. Frame and SettleAll advance the tracks, and
 * Picture and Problems read the result back as text. Tiles have to be placed before the tracks are
 * populated.
 */
#include "BoardFixture.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Resources.h"
#include "match3/board/Templates.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/play/boosters/BoosterTemplates.h"

void BoardFixture::SetUp() {
  EngineFixture::SetUp();
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
  RegisterBoardTemplates();
  Step();  // a frame has run, so the frame time is set
  catalogue = TileDataList::Load(kBaseTileDataListPath);
  ASSERT_TRUE(catalogue);
  match3 = &GameObject::Create("Match3").AddComponent<FakeMatch3>();
  pools = std::make_unique<Match3TilePool>(catalogue->defaultTileScale, match3);
  for (const auto& lData : catalogue->primaryTileData) ASSERT_TRUE(pools->CreateTilePool(lData, 10, true));
  for (const auto* lArray : {&catalogue->boosterTileData, &catalogue->extraTileData})
    for (const auto& lData : *lArray) ASSERT_TRUE(pools->CreateTilePool(lData, 1, false));
  for (const auto& lData : catalogue->tileModifierData) ASSERT_TRUE(pools->CreateModifierPool(lData, 1));
  grid = std::make_unique<Match3Grid>(Vector3(0, 0, 0), catalogue->tileSize);
}

// Tracks are given the grid and the pools by reference, so they are cleaned up and destroyed while
// both still exist.
void BoardFixture::TearDown() {
  for (auto& lTrack : tracks) lTrack->Cleanup();
  tracks.clear();
  pools.reset();
  grid.reset();
  EngineFixture::TearDown();
}

void BoardFixture::PlaceTiles(const BoardNotation::Sketch& aSketch) {
  width = aSketch.width;
  height = aSketch.height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto& lCell = aSketch.At(x, y);
      // A negative id marks a cell without a tile. The cell can still belong to a track, because
      // tracks come from the sketch's own list.
      if (lCell.tileId < 0) continue;
      Match3Tile* lTile = Spawn(lCell.tileId);
      ASSERT_NE(lTile, nullptr) << "no tile of id " << lCell.tileId;
      ASSERT_TRUE(grid->SetTileOnGrid(lTile, x, y));
      grid->SnapTileToGrid(x, y);
      // Problems compares these coords with both the track's cell and the grid, so they have to
      // name the cell the tile was put in.
      lTile->coords = {x, y};
      if (lCell.modifierId >= 0) {
        Match3TileModifier* lModifier = pools->SpawnTileModifier(lCell.modifierId);
        ASSERT_NE(lModifier, nullptr);
        lTile->AttachModifier(lModifier);
      }
    }
}

void BoardFixture::Build(const std::string& aPicture) {
  std::string lError;
  auto lSketch = BoardNotation::Parse(aPicture, &lError);
  ASSERT_TRUE(lSketch) << lError;
  PlaceTiles(*lSketch);
  // A failed ASSERT in PlaceTiles leaves only that function, so the failure is asked for here
  // before tracks are built on a half-filled grid.
  if (HasFatalFailure()) return;
  TrackTypeTemplateDictionary lPieces;
  // The enum value doubles as the index into kNames: 2 loads Tracks/Standard/BendTopLeft. The
  // names must keep the enum's order and reach StopperBottom, or a piece gets the wrong template
  // or the read runs past the table.
  for (int i = 0; i <= static_cast<int>(TrackType::StopperBottom); ++i) {
    static const char* const kNames[] = {"Vertical",      "Horizontal",     "BendTopLeft",  "BendTopRight",
                                         "BendBottomLeft", "BendBottomRight", "EntranceLeft", "EntranceRight",
                                         "EntranceTop",   "EntranceBottom", "StopperLeft",  "StopperRight",
                                         "StopperTop",    "StopperBottom"};
    lPieces.Add(static_cast<TrackType>(i), Handle<GameObject>(Resources::LoadTemplate(std::string("Tracks/Standard/") + kNames[i])));
  }
  for (const TrackData& lData : lSketch->tracks) {
    auto lTrack = std::make_unique<Match3Track>(lData, *grid, *pools);
    lTrack->AssembleTrackSceneObjects(lPieces, Resources::LoadTemplate("Tracks/StopperHighlight"), "Default", "Tunnel");
    // The loop that follows cuts links between tiles whose positions do not differ by exactly 1:
    // with tiles at 0, 1 and 3, the link from 0 to 1 stays and the one from 1 to 3 goes.
    lTrack->PopulateTilesOnTrack();
    // A picture may leave gaps on a track: tiles that do not touch are not one chain.
    for (int i = 0; i + 1 < lTrack->TileCount(); ++i)
      if (lTrack->TileAt(i + 1)->TrackLerpValue() != lTrack->TileAt(i)->TrackLerpValue() + 1) lTrack->TileAt(i)->DecoupleNext();
    tracks.push_back(std::move(lTrack));
  }
}

void BoardFixture::Frame() {
  Step();
  // Two separate loops, so every track has finished its Upkeep before the first UpdateTrack runs.
  for (auto& lTrack : tracks) lTrack->Upkeep();
  for (auto& lTrack : tracks) lTrack->UpdateTrack(kGravity * TestWorld::kFrameTime, kTerminalVelocity, tilesToMatch);
}

bool BoardFixture::AtRest() const {
  for (const auto& lTrack : tracks) {
    // A track with fewer tiles than cells is not at rest, so a gap that nothing fills makes
    // SettleAll use up its frames and return false.
    if (lTrack->IsCascading() || lTrack->IsReturning() || lTrack->TileCount() < lTrack->GetTrackLength()) return false;
    for (Match3Tile* lTile : lTrack->TilesOnTrack())
      if (lTile->state != TileState::None) return false;
  }
  return true;
}

bool BoardFixture::SettleAll(int aMaxFrames) {
  // The frame comes before the check, so even a resting board advances once.
  for (int i = 0; i < aMaxFrames; ++i) {
    Frame();
    if (AtRest()) return true;
  }
  return false;
}

std::string BoardFixture::Picture() const {
  std::vector<const Match3Track*> lTracks;
  for (const auto& lTrack : tracks) lTracks.push_back(lTrack.get());
  return "\n" + BoardNotation::Describe(*grid, lTracks, width, height);
}

// Collects all the faults instead of stopping at the first; an empty string means none was found.
// Linked neighbours at positions 2 and 3.5, for example, are half a cell too far apart and give a
// chain gap.
std::string BoardFixture::Problems(const Match3Track& aTrack) const {
  std::string lOut;
  const auto lTiles = aTrack.TilesOnTrack();
  for (size_t i = 0; i < lTiles.size(); ++i) {
    const Match3Tile* t = lTiles[i];
    if (i > 0 && lTiles[i - 1]->TrackLerpValue() > t->TrackLerpValue())
      lOut += fmt::format("tile {} lies before tile {}; ", i, i - 1);
    if (const Match3Tile* n = t->nextTile.Get()) {
      if (i + 1 >= lTiles.size() || lTiles[i + 1] != n) lOut += fmt::format("tile {}'s next is not beside it; ", i);
      else if (std::fabs(n->TrackLerpValue() - t->TrackLerpValue() - 1) > 1e-4f)
        lOut += fmt::format("chain gap after tile {}; ", i);
      if (n->prevTile.Get() != t) lOut += fmt::format("tile {}'s link is one-sided; ", i);
    }
    if (t->coords != aTrack.GetPosition(t->cellIndex)) lOut += fmt::format("tile {} cell disagrees with its index; ", i);
    // Index and position are compared only for tiles in state None; tiles in other states are
    // exempt.
    if (t->state == TileState::None && t->cellIndex != Match3Track::GetCellIndexOnTrack(t->TrackLerpValue()))
      lOut += fmt::format("tile {} index {} disagrees with position {}; ", i, t->cellIndex, t->TrackLerpValue());
    if (t->coords.x >= 0 && grid->GetTileOnGrid(t->coords) != t) lOut += fmt::format("tile {} is not on the grid; ", i);
  }
  return lOut;
}
