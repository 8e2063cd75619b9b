/*
 * Turns the grid fields into a flat list of line end points, which the late step then replays
 * every frame without further grid arithmetic. Edits to the geometry fields therefore show only
 * after the next recalculation, while a new lineColor shows at once. Lines are worked out in 3D
 * along two signed axis vectors and flattened when stored.
 */
#include "framework/GridRenderer2D.h"

#include <algorithm>

#include "engine/GameObject.h"

void GridRenderer2D::Awake() {
  myCamera = GetComponent<Camera>();
  RecalculateLines();
}

void GridRenderer2D::RecalculateLines() {
  cellSize = glm::max(cellSize, Vector2(0, 0));
  renderLineOffset = glm::max(renderLineOffset, Vector2Int(0, 0));

  const int lBorder = includeBorders ? 1 : 0;
  const int lFirst = 1 - lBorder;
  // Lines per direction; a count below the stated minimum draws none of that direction.
  const int lColumns = std::max(renderLineCount.x + 2 * lBorder - 1, 0);
  const int lRows = std::max(renderLineCount.y + 2 * lBorder - 1, 0);

  const float lHorizontalSign = horizontalAxisPositive ? 1.0f : -1.0f;
  const float lVerticalSign = verticalAxisPositive ? 1.0f : -1.0f;
  Vector3 lHorizontal{0, 0, 0};
  Vector3 lVertical{0, 0, 0};
  switch (gridPlane) {
    case PlanarAxis::xy:
      lHorizontal = {lHorizontalSign, 0, 0};
      lVertical = {0, lVerticalSign, 0};
      break;
    case PlanarAxis::xz:
      lHorizontal = {lHorizontalSign, 0, 0};
      lVertical = {0, 0, lVerticalSign};
      break;
    case PlanarAxis::zy:
      lHorizontal = {0, 0, lHorizontalSign};
      lVertical = {0, lVerticalSign, 0};
      break;
  }

  const Vector3 lBase = gridWorldSpaceOffset + lHorizontal * (cellSize.x * static_cast<float>(renderLineOffset.x)) +
                        lVertical * (cellSize.y * static_cast<float>(renderLineOffset.y));
  // Column lines run vertically, so their length comes from the row count, and row lines the
  // reverse.
  const Vector3 lColumnLength = lVertical * (cellSize.y * static_cast<float>(renderLineCount.y));
  const Vector3 lRowLength = lHorizontal * (cellSize.x * static_cast<float>(renderLineCount.x));

  lineWorldPositions.clear();
  // Two end points per line; a negative count, had it not been raised to 0, would wrap to a huge
  // size here.
  lineWorldPositions.reserve(2 * static_cast<size_t>(lColumns + lRows));
  auto lStore = [this](const Vector3& aStart, const Vector3& aEnd) {
    lineWorldPositions.emplace_back(aStart.x, aStart.y);
    lineWorldPositions.emplace_back(aEnd.x, aEnd.y);
  };
  for (int j = lFirst; j < lFirst + lColumns; ++j) {
    const Vector3 lStart = lBase + lHorizontal * (cellSize.x * static_cast<float>(j));
    lStore(lStart, lStart + lColumnLength);
  }
  for (int i = lFirst; i < lFirst + lRows; ++i) {
    const Vector3 lStart = lBase + lVertical * (cellSize.y * static_cast<float>(i));
    lStore(lStart, lStart + lRowLength);
  }
}

void GridRenderer2D::LateUpdate() {
  // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping.
  for (size_t i = 0; i + 1 < lineWorldPositions.size(); i += 2) {
    const Vector2& lFrom = lineWorldPositions[i];
    const Vector2& lTo = lineWorldPositions[i + 1];
    LineDrawing::DrawLine({lFrom.x, lFrom.y, 0}, {lTo.x, lTo.y, 0}, lineColor);
  }
}
