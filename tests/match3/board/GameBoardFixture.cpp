/*
 * Runs a full game board under the BoardTest controller and plays it through simulated pointer
 * input. SetUp creates the camera, the board, its controller and its facade; AssemblePack or
 * AssembleJson then builds a level, which has to happen before the other helpers are of use. Drag
 * and Tap turn cells into screen points through the main camera, while Settle, AnyGroup and Ids
 * wait for the board or read it.
 */
#include "GameBoardFixture.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/Templates.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/boosters/BoosterTemplates.h"

void GameBoardFixture::SetUp() {
  EngineFixture::SetUp();
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
  RegisterBoardScenes();
  Step();
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
  GameObject& lBoardObject = GameObject::Create("GameBoard");
  board = &lBoardObject.AddComponent<Match3GameBoard>();
  board_detail::ApplyBoardTestSceneData(*board);
  controller = &lBoardObject.AddComponent<board_detail::BoardTestController>();
  facade = &lBoardObject.AddComponent<board_detail::BoardTestMatch3>();
  ASSERT_TRUE(controller->Initialize(*board, *facade));
}

void GameBoardFixture::AssemblePack(const std::string& aName) {
  level = LevelData::Load("LevelData/" + aName);
  ASSERT_TRUE(level) << aName;
  ASSERT_TRUE(controller->Assemble(*level)) << aName;
}

void GameBoardFixture::AssembleJson(const std::string& aJson) {
  // The last argument turns parse exceptions off, so bad text yields a discarded value that the
  // next line reports as a test failure.
  auto lJson = OrderedJson::parse(aJson, nullptr, false);
  ASSERT_FALSE(lJson.is_discarded());
  level = LevelData::FromJson(lJson, "Level_Test");
  ASSERT_TRUE(level);
  ASSERT_TRUE(controller->Assemble(*level));
}

bool GameBoardFixture::Full() const {
  for (const auto& lTrack : board->Tracks()) {
    // Water tracks float with gaps, ships carry three tiles and ice-cream stacks are never refilled.
    const TrackClassification lKind = lTrack->TrackClass();
    const bool lFills = lKind == TrackClassification::Standard || lKind == TrackClassification::Queue ||
                        lKind == TrackClassification::Carousel;
    // Only the filling kinds need a tile for each cell; the state and index check below applies to
    // every track.
    if (lFills && lTrack->TileCount() < lTrack->GetTrackLength()) return false;
    for (Match3Tile* lTile : lTrack->TilesOnTrack())
      if (lTile->state != TileState::None || lTile->cellIndex < 0) return false;
  }
  return true;
}

bool GameBoardFixture::Settle(int aMaxFrames) {
  return StepUntil(aMaxFrames, [this] { return board->BoardIsStagnant() && Full(); });
}

Vector2 GameBoardFixture::ScreenOf(Vector3 aWorld) const {
  const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(aWorld);
  return {lScreen.x, lScreen.y};
}

Vector2 GameBoardFixture::ScreenOf(Vector2Int aCell) const {
  // Aims half a unit right and half a unit down from the cell's grid position.
  return ScreenOf(board->GetGrid()->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0));
}

// Moves in equal parts and ends exactly on the target: with four frames the pointer is at 1/4,
// 1/2, 3/4 and 1 of the way. Press and release take a step each, so the whole drag lasts aFrames +
// 2 steps.
void GameBoardFixture::Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames) {
  const Vector2 lFrom = ScreenOf(aFrom);
  const Vector2 lTo = ScreenOf(aTo);
  World().Input().PointerDown(lFrom);
  Step();
  for (int i = 1; i <= aFrames; ++i) {
    World().Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / static_cast<float>(aFrames)));
    Step();
  }
  World().Input().PointerUp(lTo);
  Step();
}

void GameBoardFixture::Tap(Vector2Int aCell) {
  World().Input().PointerDown(ScreenOf(aCell));
  // Gives the press a frame of its own before the release.
  Step();
  World().Input().PointerUp(ScreenOf(aCell));
  Step();
}

// Returns the cells of the first match found in board order, or an empty list. Coordinates are
// copied out, so the result stays readable after the tiles move.
std::vector<Vector2Int> GameBoardFixture::AnyGroup() {
  std::vector<Match3Tile*> lTiles;
  board->GetBoard(lTiles);
  std::vector<Match3Tile*> lGroup;
  for (Match3Tile* lTile : lTiles) {
    if (!board->OmnidirectionalMatchCheck(lTile, lGroup, {TileState::None})) continue;
    std::vector<Vector2Int> lCells;
    for (Match3Tile* lMember : lGroup) lCells.push_back(lMember->coords);
    return lCells;
  }
  return {};
}

std::string GameBoardFixture::Ids() const {
  std::string lOut;
  const Vector2Int lMax = board->BottomRightCoords();
  // Rows start at the origin and include the bottom right cell; a row holding tiles 1 and 3 around
  // an empty cell reads "1 . 3".
  for (int y = 0; y <= lMax.y; ++y) {
    for (int x = 0; x <= lMax.x; ++x) {
      Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(x, y);
      lOut += lTile ? std::to_string(lTile->Id()) : std::string(".");
      lOut += x < lMax.x ? " " : "";
    }
    lOut += "\n";
  }
  return lOut;
}
