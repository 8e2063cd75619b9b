#pragma once
// Layout groups place their active children that have a RectTransform, in sibling order, once per
// frame in the UI step (see EventSystem.h), so children added or shown in a frame are placed by the
// next frame's steps; ForceLayout places them at once.
//   Horizontal: left to right from the left padding, each child at its own width, spacing between;
//   Vertical: top to bottom from the top padding;
//   Grid: cells of cellSize filled row by row from the top left; the column count is
//     constraintCount when given (> 0), else as many as fit in the width.
// Children are anchored at the group's top left (their pivot kept). On the cross axis a child sits
// at the start, middle or end after padding, per childAlignment. With fitContentSize the group's own
// size along its main axis (both for a grid) becomes the children's extent plus padding.
// A child with a LayoutElement that ignores layout is left where it is.
#include "engine/Component.h"
#include "engine/Math.h"

enum class LayoutAxis { Horizontal, Vertical, Grid };
enum class LayoutAlignment { Start, Middle, End };

struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
  JR_COMPONENT(LayoutElement)
 public:
  LayoutElement() = default;
  bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  JR_COMPONENT(LayoutGroup)
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(LayoutAxis aAxis) : axis(aAxis) {}

  // Scene-data fields.
  LayoutAxis axis = LayoutAxis::Vertical;
  LayoutPadding padding;
  float spacing = 0;                        // pixels between children (both axes for a grid)
  LayoutAlignment childAlignment = LayoutAlignment::Start;
  Vector2 cellSize{100, 100};               // grid only
  int constraintCount = 0;                  // grid only: fixed column count when > 0
  bool fitContentSize = false;

  // Places the children now.
  void ForceLayout();
};
