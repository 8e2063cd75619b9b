// The board's dressing: road surface under the cells, borders and corners around them, the camera fit,
// the darkening overlay and the background anchors.
#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"

namespace {
constexpr float kCameraZ = -10.0f;
}

// Returns null when the template or the border parent is missing, so a level without some piece of
// art just goes without it. The cell may lie off the board: PlaceBorders passes cells one step
// outside it.
GameObject* Match3GameBoard::PlacePiece(const Handle<GameObject>& aTemplate, const Vector2Int& aCell) {
  GameObject* lTemplate = aTemplate.Get();
  GameObject* lParent = borderParent.Get();
  if (!lTemplate || !lParent) return nullptr;
  GameObject& lPiece = GameObject::Instantiate(*lTemplate, &lParent->GetTransform());
  lPiece.GetTransform().SetPosition(grid->GetWorldPosition(aCell));
  return &lPiece;
}

void Match3GameBoard::PlaceAsphalt(const Vector2Int& aCell) { PlacePiece(asphalt, aCell); }

void Match3GameBoard::FitCamera() {
  const Vector2 lTile = tileDataList ? tileDataList->tileSize : grid->GetCellSize();
  const float w = lTile.x;
  const float h = lTile.y;
  const float W = static_cast<float>(Screen::Width());
  const float H = static_cast<float>(Screen::Height());
  Camera* lCamera = Camera::Main();
  if (lCamera) {
    const Vector3 p = grid->GetWorldPosition(bottomRightCoords);
    // Rows grow downward, so y is negative on screen. With unit tiles, the first cell at the
    // origin and the last cell at (7, 8), the centre is (4, -4.5), the middle of 8 by 9 tiles.
    lCamera->GetTransform().SetPosition(Vector3(p.x / 2 + w / 2, p.y / 2 - h / 2, kCameraZ));
    // The last index plus one is the tile count, so this asks for one spare column and two spare
    // rows: last cell (7, 8) needs 9 by 11 tiles.
    const Vector2 S((static_cast<float>(bottomRightCoords.x) + 2) * w, (static_cast<float>(bottomRightCoords.y) + 3) * h);
    const float m = levelWidthMarker ? levelWidthMarker->GetTransform().Position().x : 0.0f;
    const float a = (W - 2 * m) / H;
    const float b = S.x / S.y;
    // The orthographic size is half the visible height. A wide enough screen fits the height; a
    // narrower one is scaled up until the width fits. For 9 by 11 units on 1080 x 1920 with no
    // margin, a = 0.5625 and b = 0.818, giving 8: 16 units high and 9 wide. A margin that eats the
    // whole width (a <= 0) falls back to the height fit.
    lCamera->orthographicSize = (a >= b || a <= 0) ? S.y / 2 : (b / a) * S.y / 2;
  }
  if (SpriteRenderer* lDark = boardDarkeningSprite.Get()) {
    const float V = lCamera ? lCamera->orthographicSize : 5.0f;
    const Vector2 z = lDark->Size();
    // Stretches the overlay over the whole view, so it has to come after the camera fit. 2 * V is
    // the visible height and 2 * V / H the world units per pixel.
    if (z.x > 0 && z.y > 0) lDark->GetTransform().SetLocalScale(Vector3((2 * V / H) * W / z.x, 2 * V / z.y, 1));
    if (lCamera) {
      const Vector3 c = lCamera->GetTransform().Position();
      lDark->GetTransform().SetPosition(Vector3(c.x, c.y, 0));
    }
  }
  if (GameObject* lReward = rewardAnchor.Get()) {
    Vector3 lPosition = lReward->GetTransform().Position();
    lPosition.z = 0;
    lReward->GetTransform().SetPosition(lPosition);
  }
  if (!lCamera) return;
  const struct {
    const Handle<GameObject>* anchor;
    Vector2 screen;
  } kAnchors[] = {
      {&backgroundTopLeftAnchor, {0, H}},          {&backgroundTopAnchor, {W / 2, H}},
      {&backgroundTopRightAnchor, {W, H}},         {&backgroundLeftAnchor, {0, H / 2}},
      {&backgroundCenterAnchor, {W / 2, H / 2}},   {&backgroundRightAnchor, {W, H / 2}},
      {&backgroundBottomLeftAnchor, {0, 0}},       {&backgroundBottomAnchor, {W / 2, 0}},
      {&backgroundBottomRightAnchor, {W, 0}},
  };
  // Screen points are pixels counted from the bottom left. They are converted with the size and
  // position set above; done earlier, the anchors would land on the edges of the old view.
  for (const auto& lAnchor : kAnchors) {
    GameObject* lObject = lAnchor.anchor->Get();
    if (!lObject) continue;
    Vector3 lWorld = lCamera->ScreenToWorldPoint(Vector3(lAnchor.screen.x, lAnchor.screen.y, 0));
    lWorld.z = 0;
    lObject->GetTransform().SetPosition(lWorld);
  }
}

void Match3GameBoard::PlaceBorders() {
  const auto lOpen = [this](int aX, int aY) {
    if (aX < 0 || aY < 0) return true;
    return std::find(boardCells.begin(), boardCells.end(), Vector2Int(aX, aY)) == boardCells.end();
  };
  for (const Vector2Int& c : boardCells) {
    const int x = c.x;
    const int y = c.y;
    const bool lRight = lOpen(x + 1, y);
    if (lRight) PlacePiece(borderStraightRight, {x + 1, y});
    const bool lLeft = lOpen(x - 1, y);
    if (lLeft) PlacePiece(borderStraightLeft, {x - 1, y});
    const bool lBottom = lOpen(x, y + 1);
    if (lBottom) PlacePiece(borderStraightBottom, {x, y + 1});
    const bool lTop = lOpen(x, y - 1);
    if (lTop) PlacePiece(borderStraightTop, {x, y - 1});
    // A corner piece goes on an open diagonal cell. Both sides open make an outer corner, both
    // filled an inner one; with just one open the straight edge runs on and no corner is due. For
    // cells (0, 0), (1, 0) and (0, 1), the first puts an inner bottom right corner on (1, 1).
    const auto lCorner = [&](int aX, int aY, bool aA, bool aB, const Handle<GameObject>& aOuter,
                             const Handle<GameObject>& aInner) {
      if (!lOpen(aX, aY)) return;
      if (aA && aB) PlacePiece(aOuter, {aX, aY});
      else if (!aA && !aB) PlacePiece(aInner, {aX, aY});
    };
    lCorner(x - 1, y - 1, lTop, lLeft, borderCornerOuterTopLeft, borderCornerInnerTopLeft);
    lCorner(x + 1, y - 1, lTop, lRight, borderCornerOuterTopRight, borderCornerInnerTopRight);
    lCorner(x - 1, y + 1, lBottom, lLeft, borderCornerOuterBottomLeft, borderCornerInnerBottomLeft);
    lCorner(x + 1, y + 1, lRight, lBottom, borderCornerOuterBottomRight, borderCornerInnerBottomRight);
  }
}
