#pragma once
// Draws a grid of straight lines over a camera's picture, for laying out and checking grids. Put it on
// an object that carries a camera; the camera is taken at creation.
//
// RecalculateLines rebuilds lineWorldPositions from the fields: it runs at creation and again whenever
// called after the fields change. It first raises cellSize and renderLineOffset to at least 0 (stored
// back). The lines start at gridWorldSpaceOffset moved renderLineOffset cells along the grid's
// horizontal and vertical directions (gridPlane and the two sign flags; an unknown plane gives no
// direction). Column lines come first, then row lines, each as a (start, end) pair spanning the whole
// drawn grid. With includeBorders the outline is drawn too: renderLineCount.x + 1 column lines and
// renderLineCount.y + 1 row lines; without, only the inner ones (renderLineCount.x - 1 and
// renderLineCount.y - 1). Every stored point keeps only its world x and y, so only an xy grid comes out
// as a grid; in the other planes the lines that run along z collapse.
//
// renderLineCount must be at least 1 per component without borders and at least 0 with them; a smaller
// count draws no lines of that direction (and RecalculateLines stores no pairs for them).
//
// Drawing: after the frame's steps (the late step), every stored pair is drawn for that frame as one
// line in lineColor at z = 0 through the engine's line drawing. Nothing logs.
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "framework/Direction.h"

class GridRenderer2D : public Component {
  JR_COMPONENT(GridRenderer2D)
 public:
  GridRenderer2D() = default;

  // Scene data.
  Material lineMat;                      // material of the lines
  Color lineColor = Colors::White;       // colour of every line
  PlanarAxis gridPlane = PlanarAxis::xy;  // plane of the grid
  bool horizontalAxisPositive = true;    // horizontal direction is the positive world axis
  bool verticalAxisPositive = true;      // the same for the vertical direction
  Vector2 cellSize{1, 1};                // cell width and height, world units
  Vector3 gridWorldSpaceOffset{0, 0, 0};  // world position of grid corner (0, 0)
  Vector2Int renderLineOffset{0, 0};     // first drawn column and row
  Vector2Int renderLineCount{1, 1};      // columns and rows drawn
  bool includeBorders = true;            // whether the outer border lines are drawn

  // The camera on the same object, taken at creation.
  Camera* MyCamera() const { return myCamera.Get(); }
  // Line end points in pairs (start, end): world x and y.
  const std::vector<Vector2>& LineWorldPositions() const { return lineWorldPositions; }

  void RecalculateLines();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Handle<Camera> myCamera;
  std::vector<Vector2> lineWorldPositions;
};
