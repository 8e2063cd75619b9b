#pragma once
// The six world axis directions and a null value, and the plane of a 2D grid. Shared by the grids,
// the tracks and the grid renderer.
#include <cstdint>

enum class Direction : int32_t { XPos = 0, XNeg = 1, YPos = 2, YNeg = 3, ZPos = 4, ZNeg = 5, None = 6 };

// The first letter names the world axis of the grid's horizontal direction, the second that of its
// vertical direction.
enum class PlanarAxis : int32_t { xy = 0, xz = 1, zy = 2 };
