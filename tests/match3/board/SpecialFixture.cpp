/*
 * Sets up boards that mix track kinds and drives them one frame at a time. SetUp fills the tile
 * and modifier pools from the catalogue and ties the recording facade to the grid. BuildKinds
 * parses a picture, places its tiles and makes each track from that same grid and those pools, so
 * SetUp has to run first. SpecialFrame then moves the curves and the board by one frame.
 */
#include "SpecialFixture.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "match3/board/SpecialTemplates.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tracks/Carousel.h"
#include "match3/board/tracks/IceCream.h"
#include "match3/board/tracks/QueueLine.h"
#include "match3/board/tracks/SwingingShip.h"
#include "match3/board/tracks/WaterTrack.h"

void SpecialFixture::SetUp() {
  BoardFixture::SetUp();
  // The fixed seed makes the random draws repeat from run to run; it is set after the base SetUp,
  // so draws made there do not shift the sequence.
  Random::InitState(7);
  facade = &GameObject::Create("Recording").AddComponent<RecordingMatch3>();
  facade->grid = grid.get();
  pools = std::make_unique<Match3TilePool>(catalogue->defaultTileScale, facade);
  // A pool that cannot be made is a fatal failure, and GoogleTest does not run the test body after
  // a fatal failure in SetUp.
  for (const auto& lData : catalogue->primaryTileData) ASSERT_TRUE(pools->CreateTilePool(lData, 10, true));
  for (const auto* lArray : {&catalogue->boosterTileData, &catalogue->extraTileData})
    for (const auto& lData : *lArray) ASSERT_TRUE(pools->CreateTilePool(lData, 3, false));
  for (const auto& lData : catalogue->tileModifierData) ASSERT_TRUE(pools->CreateModifierPool(lData, 2));
}

void SpecialFixture::BuildKinds(const std::string& aPicture, const std::vector<TrackClassification>& aKinds) {
  std::string lError;
  auto lSketch = BoardNotation::Parse(aPicture, &lError);
  ASSERT_TRUE(lSketch) << lError;
  PlaceTiles(*lSketch);
  // A fatal assertion inside PlaceTiles returns only from PlaceTiles, so it has to be looked for
  // here before tracks are built over a half-filled grid.
  if (HasFatalFailure()) return;
  TrackTypeTemplateDictionary lPieces;
  for (size_t t = 0; t < lSketch->tracks.size(); ++t) {
    const TrackData& lData = lSketch->tracks[t];
    // Kinds pair with tracks by index: with aKinds holding only Water and two letters in the
    // picture, track 0 is Water and track 1 is Standard.
    const TrackClassification lKind = t < aKinds.size() ? aKinds[t] : TrackClassification::Standard;
    std::unique_ptr<Match3Track> lTrack;
    // The queue and the ice cream also need an id and the facade. A kind with no case of its own
    // becomes a plain Match3Track.
    switch (lKind) {
      case TrackClassification::Carousel: lTrack = std::make_unique<Carousel>(lData, *grid, *pools); break;
      case TrackClassification::Water: lTrack = std::make_unique<WaterTrack>(lData, *grid, *pools); break;
      case TrackClassification::SwingingShip: lTrack = std::make_unique<SwingingShip>(lData, *grid, *pools); break;
      case TrackClassification::Queue:
        lTrack = std::make_unique<QueueLine>(lData, *grid, *pools, kSpecialGuestId, facade);
        break;
      case TrackClassification::IceCream:
        lTrack = std::make_unique<IceCream>(lData, *grid, *pools, kIceCreamConeId, facade);
        break;
      default: lTrack = std::make_unique<Match3Track>(lData, *grid, *pools); break;
    }
    lTrack->AssembleTrackSceneObjects(lPieces, Resources::LoadTemplate("Tracks/StopperHighlight"), "Default", "Tunnel");
    lTrack->PopulateTilesOnTrack();
    // The fixture owns the track from here on; lTrack is null after the move.
    tracks.push_back(std::move(lTrack));
  }
}

void SpecialFixture::SpecialFrame() {
  curves.UpdateCurves(TestWorld::kFrameTime);
  Frame();
}
