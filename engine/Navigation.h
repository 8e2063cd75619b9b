#pragma once
// Navigation: a walkable surface made of square cells on a horizontal plane, with named areas, and
// agents that plan paths over it and walk them a little every frame.
//
// The surface (NavMeshSurface) is a grid of width x height cells of cellSize world units lying on its
// object's world position: cell (x, y) covers world x in [p.x + x * s, p.x + (x + 1) * s) and world z
// in [p.z + y * s, p.z + (y + 1) * s), at height p.y (the object's rotation and scale are not used).
// Every cell is either not walkable or walkable in one area, an index 0..31; area 0 is "Walkable" and
// every other index has the name the surface gives it. A point's area mask is the bit (1 << area) of
// the cell under it. Masks are unsigned 32-bit: bit 31 is an area like any other.
//
// The navigation queries (namespace NavMesh) read the active surface: the one enabled last that is
// still enabled and active. With no active surface every query fails.
//
// Agents (NavMeshAgent):
// - SetDestination samples the destination onto the surface within kDestinationSampleDistance over
//   the agent's areaMask and plans the path at once, inside the call: A* over the cells the mask lets
//   the agent cross, eight neighbours, no cutting of a blocked corner. It returns false, and the path
//   is cleared, when the agent is disabled or inactive, when the agent is not on the surface, or when
//   the destination is not on it. A destination on the surface that the agent cannot reach (blocked
//   cells, a closed area) returns true with pathStatus PathInvalid and no path. pathPending is true
//   only while a plan is under way, which here never outlasts the call, so it always reads false
//   between calls; it is kept so walkers can be written as they would be for a planner that takes time.
// - Update (the agent's per-frame step) moves nextPosition along the path by speed x deltaTime,
//   sets velocity (world units per second, zero when it stands) and, with updatePosition, the
//   object's position; with updateRotation it turns the object to face its step on the ground. On
//   reaching the last corner the agent stands exactly on the destination and the path is cleared:
//   hasPath false, remainingDistance 0, pathStatus PathComplete.
// - remainingDistance is the length of the rest of the path from nextPosition (0 without a path).
// - Warp samples the point within kWarpSampleDistance over every area, puts the agent (and, with
//   updatePosition, its object) there and clears the path; false, and nothing moves, off the surface.
// - A disabled agent keeps its path but does not move; destroying it ends everything.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

using NavAreaMask = uint32_t;

struct NavMeshHit {
  Vector3 position{0, 0, 0};  // the nearest point on the surface
  float distance = 0;         // from the sampled point to position
  NavAreaMask mask = 0;       // the area bit of the cell hit
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshSurface : public Component {
  JR_COMPONENT(NavMeshSurface)
 public:
  static constexpr int kNotWalkable = -1;
  static constexpr int kMaxAreas = 32;
  static constexpr std::string_view kWalkableArea = "Walkable";

  NavMeshSurface() = default;

  // Scene data.
  float cellSize = 1;                   // world units a side of a cell; above 0
  std::vector<std::string> areaNames;   // area index -> name; index 0 is "Walkable" whatever it holds

  // Resizes to aWidth x aHeight cells, every one not walkable.
  void Resize(int aWidth, int aHeight);
  int Width() const { return width; }
  int Height() const { return height; }
  // kNotWalkable outside the grid.
  int AreaAt(Vector2Int aCell) const;
  // Cells outside the grid, and areas outside 0..31 (other than kNotWalkable), are refused with a
  // warning.
  void SetArea(Vector2Int aCell, int aArea);
  // The index of a named area; -1 for a name the surface does not know.
  int AreaFromName(std::string_view aName) const;
  // Gives an area its name, growing the table; the index must be in 1..31.
  void SetAreaName(int aArea, std::string aName);

  Vector2Int WorldToCell(const Vector3& aWorld) const;
  Vector3 CellCenter(Vector2Int aCell) const;
  float Height0() const;  // the surface's height (its object's world y)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int width = 0;
  int height = 0;
  std::vector<int8_t> cells;  // row-major, y outer
};

namespace NavMesh {
inline constexpr NavAreaMask kAllAreas = 0xFFFFFFFFu;

// The surface the queries read, or null.
NavMeshSurface* Active();
// The nearest point of a cell in aAreaMask within aMaxDistance (3D distance) of aSource.
bool SamplePosition(const Vector3& aSource, NavMeshHit& aHit, float aMaxDistance, NavAreaMask aAreaMask);
// The index of a named area on the active surface; -1 for an unknown name or without a surface.
int GetAreaFromName(std::string_view aName);
// The corners of a path from aFrom to aTo (both already on the surface) over cells in aAreaMask:
// aFrom first, aTo last. False, with no corners, when no path exists.
bool CalculatePath(const Vector3& aFrom, const Vector3& aTo, NavAreaMask aAreaMask, std::vector<Vector3>& aCorners);
}  // namespace NavMesh

class NavMeshAgent : public Component {
  JR_COMPONENT(NavMeshAgent)
 public:
  static constexpr float kDestinationSampleDistance = 0.5f;
  static constexpr float kWarpSampleDistance = 0.5f;

  NavMeshAgent() = default;

  // Scene data.
  float speed = 2;                 // world units per second
  float stoppingDistance = 0;      // world units; walkers stop caring once within it
  bool updatePosition = true;      // the agent moves its object
  bool updateRotation = true;      // the agent turns its object to its step
  NavAreaMask areaMask = NavMesh::kAllAreas;

  bool SetDestination(const Vector3& aDestination);
  bool Warp(const Vector3& aPosition);
  void ResetPath();

  bool pathPending() const { return false; }
  bool hasPath() const { return !corners.empty(); }
  NavMeshPathStatus pathStatus() const { return status; }
  float remainingDistance() const;
  const Vector3& velocity() const { return currentVelocity; }
  const Vector3& nextPosition() const { return position; }
  const Vector3& destination() const { return target; }
  // The corners still ahead, the next one first.
  const std::vector<Vector3>& PathCorners() const { return corners; }
  bool isOnNavMesh() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Vector3 position{0, 0, 0};
  Vector3 target{0, 0, 0};
  Vector3 currentVelocity{0, 0, 0};
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathComplete;
};
