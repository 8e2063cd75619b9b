/*
 * Finds ways over a flat grid of cells and walks agents along them. A surface enters a shared list
 * when enabled, and the NavMesh queries work on the one enabled last. An agent's SetDestination
 * snaps both ends to the grid with SamplePosition, asks CalculatePath for corners and stores them;
 * Update then uses up those corners frame by frame. The agent keeps its own position, which
 * reaches the transform only while updatePosition is set.
 */
#include "engine/Navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// Distances up to this, in world units, count as no distance at all.
constexpr float kArriveEpsilon = 1e-4f;
constexpr float kDiagonalCost = 1.41421356f;

// Kept in the order of enabling, which Active depends on.
std::vector<Handle<NavMeshSurface>>& Surfaces() {
  static std::vector<Handle<NavMeshSurface>> sSurfaces;
  return sSurfaces;
}

// The range test must come before the shift, which is undefined for a negative or too large area.
bool InMask(int aArea, NavAreaMask aMask) {
  return aArea >= 0 && aArea < NavMeshSurface::kMaxAreas && (aMask & (NavAreaMask{1} << aArea)) != 0;
}
}  // namespace

// ---- Surface

void NavMeshSurface::Resize(int aWidth, int aHeight) {
  width = std::max(aWidth, 0);
  height = std::max(aHeight, 0);
  // Earlier areas are lost on a resize, so cells have to be set again afterwards.
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), static_cast<int8_t>(kNotWalkable));
}

// Cells outside the grid may be asked for, which lets the path search probe neighbours without its
// own bounds checks.
int NavMeshSurface::AreaAt(Vector2Int aCell) const {
  if (aCell.x < 0 || aCell.y < 0 || aCell.x >= width || aCell.y >= height) return kNotWalkable;
  // Cells are stored row by row: in a grid 10 wide, cell (3, 2) is entry 23.
  return cells[static_cast<size_t>(aCell.y) * static_cast<size_t>(width) + static_cast<size_t>(aCell.x)];
}

// Bad input is logged and leaves the grid as it was.
void NavMeshSurface::SetArea(Vector2Int aCell, int aArea) {
  if (aCell.x < 0 || aCell.y < 0 || aCell.x >= width || aCell.y >= height) {
    Log::WarningF("NavMeshSurface {}: cell ({}, {}) is outside its {} x {} cells", GetName(), aCell.x, aCell.y, width, height);
    return;
  }
  if (aArea != kNotWalkable && (aArea < 0 || aArea >= kMaxAreas)) {
    Log::WarningF("NavMeshSurface {}: area {} is not one of 0..31", GetName(), aArea);
    return;
  }
  cells[static_cast<size_t>(aCell.y) * static_cast<size_t>(width) + static_cast<size_t>(aCell.x)] = static_cast<int8_t>(aArea);
}

// The search starts at 1 because area 0 has a fixed name. If two areas share a name, the lower
// index wins.
int NavMeshSurface::AreaFromName(std::string_view aName) const {
  if (aName == kWalkableArea) return 0;
  for (size_t i = 1; i < areaNames.size(); ++i)
    if (areaNames[i] == aName) return static_cast<int>(i);
  return -1;
}

void NavMeshSurface::SetAreaName(int aArea, std::string aName) {
  if (aArea < 1 || aArea >= kMaxAreas) {
    Log::WarningF("NavMeshSurface {}: area {} cannot be named (1..31)", GetName(), aArea);
    return;
  }
  // The list grows only as far as needed: naming area 5 first makes it 6 entries long.
  if (areaNames.size() <= static_cast<size_t>(aArea)) areaNames.resize(static_cast<size_t>(aArea) + 1);
  areaNames[static_cast<size_t>(aArea)] = std::move(aName);
}

float NavMeshSurface::Height0() const { return GetTransform().Position().y; }

// World z becomes the cell's y. Floor, unlike a plain cast, keeps points just below the origin out
// of cell 0: with size 1, an offset of -0.5 gives cell -1.
Vector2Int NavMeshSurface::WorldToCell(const Vector3& aWorld) const {
  const Vector3 lOrigin = GetTransform().Position();
  const float lSize = cellSize > 0 ? cellSize : 1;
  // Far points land far outside the grid, never beyond what an int holds.
  constexpr float kFar = 1e9f;
  auto lCell = [&](float aValue) {
    const float lScaled = std::floor(aValue / lSize);
    // Converting an out-of-range float to int is undefined, so the value is clamped first;
    // infinities and NaN go to the far side.
    return static_cast<int>(std::isfinite(lScaled) ? std::clamp(lScaled, -kFar, kFar) : kFar);
  };
  return {lCell(aWorld.x - lOrigin.x), lCell(aWorld.z - lOrigin.z)};
}

Vector3 NavMeshSurface::CellCenter(Vector2Int aCell) const {
  const Vector3 lOrigin = GetTransform().Position();
  const float lSize = cellSize > 0 ? cellSize : 1;
  // The half cell makes this the middle: origin 2, size 0.5 and cell 2 give 3.25.
  return {lOrigin.x + (static_cast<float>(aCell.x) + 0.5f) * lSize, lOrigin.y, lOrigin.z + (static_cast<float>(aCell.y) + 0.5f) * lSize};
}

void NavMeshSurface::OnEnable() { Surfaces().emplace_back(this); }

void NavMeshSurface::OnDisable() {
  auto& lList = Surfaces();
  // Handles whose surface is gone are swept out in the same pass.
  lList.erase(std::remove_if(lList.begin(), lList.end(), [this](const Handle<NavMeshSurface>& h) { return h.Get() == this || !h.Get(); }),
              lList.end());
}

// ---- Queries

namespace NavMesh {

NavMeshSurface* Active() {
  auto& lList = Surfaces();
  // Walks from the newest entry back, so when the latest surface is disabled the one enabled
  // before it takes over.
  for (auto lIt = lList.rbegin(); lIt != lList.rend(); ++lIt)
    if (NavMeshSurface* lSurface = lIt->Get(); lSurface && lSurface->IsActiveAndEnabled()) return lSurface;
  return nullptr;
}

// Finds the point nearest to aSource on a cell whose area is in the mask. On failure aHit is left
// at its defaults.
bool SamplePosition(const Vector3& aSource, NavMeshHit& aHit, float aMaxDistance, NavAreaMask aAreaMask) {
  aHit = NavMeshHit{};
  NavMeshSurface* lSurface = Active();
  // The negated comparison also refuses a NaN distance.
  if (!lSurface || !(aMaxDistance >= 0) || !std::isfinite(aSource.x) || !std::isfinite(aSource.y) || !std::isfinite(aSource.z)) return false;
  const float lSize = lSurface->cellSize > 0 ? lSurface->cellSize : 1;
  const Vector3 lOrigin = lSurface->GetTransform().Position();
  const float lDy = aSource.y - lOrigin.y;
  // The surface is flat, so the height difference is a lower bound on the distance to every cell.
  if (std::fabs(lDy) > aMaxDistance) return false;
  // Only cells whose square comes within reach can be the nearest.
  const float lReach = std::min(aMaxDistance, static_cast<float>(std::max(lSurface->Width(), lSurface->Height()) + 1) * lSize);
  const Vector2Int lLow = lSurface->WorldToCell(aSource - Vector3{lReach, 0, lReach});
  const Vector2Int lHigh = lSurface->WorldToCell(aSource + Vector3{lReach, 0, lReach});
  // If the search square misses the grid, these ranges are empty and the loops find nothing.
  const int lX0 = std::max(lLow.x, 0), lY0 = std::max(lLow.y, 0);
  const int lX1 = std::min(lHigh.x, lSurface->Width() - 1), lY1 = std::min(lHigh.y, lSurface->Height() - 1);
  float lBest = std::numeric_limits<float>::max();
  for (int y = lY0; y <= lY1; ++y)
    for (int x = lX0; x <= lX1; ++x) {
      const int lArea = lSurface->AreaAt({x, y});
      if (!InMask(lArea, aAreaMask)) continue;
      const float lMinX = lOrigin.x + static_cast<float>(x) * lSize, lMinZ = lOrigin.z + static_cast<float>(y) * lSize;
      // Clamping to the square gives its nearest point: for a cell from 3 to 4, a source at 4.6
      // lands on 4, and one inside keeps its x and z.
      const Vector3 lClosest{std::clamp(aSource.x, lMinX, lMinX + lSize), lOrigin.y, std::clamp(aSource.z, lMinZ, lMinZ + lSize)};
      const float lDistance = glm::length(aSource - lClosest);
      // The strict comparison lets the first cell found win a tie, as on a shared edge.
      if (lDistance <= aMaxDistance && lDistance < lBest) {
        lBest = lDistance;
        aHit.position = lClosest;
        aHit.distance = lDistance;
        aHit.mask = NavAreaMask{1} << lArea;
        aHit.hit = true;
      }
    }
  return aHit.hit;
}

int GetAreaFromName(std::string_view aName) {
  NavMeshSurface* lSurface = Active();
  return lSurface ? lSurface->AreaFromName(aName) : -1;
}

// An A* search over the eight neighbours of each cell. It returns false with aCorners empty when
// there is no surface, an end is not on an allowed cell, or no way joins them.
bool CalculatePath(const Vector3& aFrom, const Vector3& aTo, NavAreaMask aAreaMask, std::vector<Vector3>& aCorners) {
  aCorners.clear();
  NavMeshSurface* lSurface = Active();
  if (!lSurface) return false;
  // A point on a cell's far edge belongs to the cell it was sampled on; step back inside.
  auto lCellOf = [&](const Vector3& aPoint) {
    Vector2Int lCell = lSurface->WorldToCell(aPoint);
    if (!InMask(lSurface->AreaAt(lCell), aAreaMask)) {
      // A point sampled on the edge at 4 of the cell from 3 to 4 floors to cell 4; if that is
      // closed, the nudge finds cell 3 again.
      for (Vector2Int lNudge : {Vector2Int{-1, 0}, Vector2Int{0, -1}, Vector2Int{-1, -1}})
        if (InMask(lSurface->AreaAt(lCell + lNudge), aAreaMask)) return lCell + lNudge;
    }
    return lCell;
  };
  const Vector2Int lStart = lCellOf(aFrom), lGoal = lCellOf(aTo);
  if (!InMask(lSurface->AreaAt(lStart), aAreaMask) || !InMask(lSurface->AreaAt(lGoal), aAreaMask)) return false;
  const int lWidth = lSurface->Width();
  const auto lIndex = [lWidth](Vector2Int c) { return static_cast<size_t>(c.y) * static_cast<size_t>(lWidth) + static_cast<size_t>(c.x); };
  const size_t lCount = static_cast<size_t>(lWidth) * static_cast<size_t>(lSurface->Height());
  std::vector<float> lCost(lCount, std::numeric_limits<float>::max());
  // -1 means no predecessor; the start keeps it, which ends the walk back from the goal.
  std::vector<int> lFrom(lCount, -1);
  std::vector<bool> lClosed(lCount, false);
  auto lHeuristic = [lGoal](Vector2Int c) {
    const float dx = static_cast<float>(std::abs(c.x - lGoal.x)), dy = static_cast<float>(std::abs(c.y - lGoal.y));
    // The length of the way on an empty grid: 5 across and 2 up cost 2 diagonals and 3 straight
    // steps, about 5.83. It does not exceed the real cost, so the path is shortest once the goal
    // is taken from the queue.
    return std::max(dx, dy) + (kDiagonalCost - 1) * std::min(dx, dy);
  };
  using Entry = std::pair<float, int>;  // estimate, cell index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> lOpen;
  lCost[lIndex(lStart)] = 0;
  lOpen.push({lHeuristic(lStart), static_cast<int>(lIndex(lStart))});
  bool lFound = false;
  while (!lOpen.empty()) {
    const int lCurrentIndex = lOpen.top().second;
    lOpen.pop();
    // The queue cannot update an entry, so a cell reached more cheaply is pushed again and its
    // older entries are skipped here.
    if (lClosed[static_cast<size_t>(lCurrentIndex)]) continue;
    lClosed[static_cast<size_t>(lCurrentIndex)] = true;
    const Vector2Int lCurrent{lCurrentIndex % lWidth, lCurrentIndex / lWidth};
    if (lCurrent == lGoal) {
      lFound = true;
      break;
    }
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const Vector2Int lNext = lCurrent + Vector2Int{dx, dy};
        if (!InMask(lSurface->AreaAt(lNext), aAreaMask)) continue;
        // A diagonal step needs both side cells open, so a walker never cuts a blocked corner.
        if (dx != 0 && dy != 0 &&
            (!InMask(lSurface->AreaAt(lCurrent + Vector2Int{dx, 0}), aAreaMask) || !InMask(lSurface->AreaAt(lCurrent + Vector2Int{0, dy}), aAreaMask)))
          continue;
        const size_t lNextIndex = lIndex(lNext);
        const float lStep = (dx != 0 && dy != 0) ? kDiagonalCost : 1.0f;
        const float lNew = lCost[static_cast<size_t>(lCurrentIndex)] + lStep;
        if (lNew < lCost[lNextIndex]) {
          lCost[lNextIndex] = lNew;
          lFrom[lNextIndex] = lCurrentIndex;
          lOpen.push({lNew + lHeuristic(lNext), static_cast<int>(lNextIndex)});
        }
      }
  }
  if (!lFound) return false;
  std::vector<Vector2Int> lCells;
  // Follows the predecessors from goal to start, hence the reversal below.
  for (int i = static_cast<int>(lIndex(lGoal)); i != -1; i = lFrom[static_cast<size_t>(i)]) lCells.push_back({i % lWidth, i / lWidth});
  std::reverse(lCells.begin(), lCells.end());
  aCorners.push_back(aFrom);
  // Cell centres between the end cells, keeping only the turns.
  for (size_t i = 1; i + 1 < lCells.size(); ++i) {
    // Cells (0,0), (1,0), (2,0), (3,1) keep only (2,0), where the direction changes.
    const Vector2Int lIn = lCells[i] - lCells[i - 1], lOut = lCells[i + 1] - lCells[i];
    if (lIn != lOut) aCorners.push_back(lSurface->CellCenter(lCells[i]));
  }
  aCorners.push_back(aTo);
  return true;
}

}  // namespace NavMesh

// ---- Agent

void NavMeshAgent::Awake() { position = GetTransform().Position(); }

// Tests against all areas, not the agent's own areaMask.
bool NavMeshAgent::isOnNavMesh() const {
  NavMeshHit lHit;
  return NavMesh::SamplePosition(position, lHit, kWarpSampleDistance, NavMesh::kAllAreas) && lHit.distance <= kArriveEpsilon;
}

// Returns true once both ends are found on the surface, even if no way joins them; callers must
// read status for that. A refused call also drops the path the agent was on.
bool NavMeshAgent::SetDestination(const Vector3& aDestination) {
  if (!IsActiveAndEnabled()) {
    Log::WarningF("NavMeshAgent {}: SetDestination on an agent that is not active and enabled", GetName());
    ResetPath();
    return false;
  }
  NavMeshHit lStart, lEnd;
  if (!NavMesh::SamplePosition(position, lStart, kWarpSampleDistance, areaMask) ||
      !NavMesh::SamplePosition(aDestination, lEnd, kDestinationSampleDistance, areaMask)) {
    ResetPath();
    return false;
  }
  target = lEnd.position;
  ResetPath();
  std::vector<Vector3> lCorners;
  if (!NavMesh::CalculatePath(lStart.position, lEnd.position, areaMask, lCorners)) {
    // The corners are empty by now, so the agent stays where it is.
    status = NavMeshPathStatus::PathInvalid;
    return true;
  }
  status = NavMeshPathStatus::PathComplete;
  // The first corner is where the agent stands; what is left are the corners ahead.
  corners.assign(lCorners.begin() + 1, lCorners.end());
  // An agent standing off the surface first walks to the point where the path begins.
  if (glm::length(lStart.position - position) > kArriveEpsilon) corners.insert(corners.begin(), lStart.position);
  return true;
}

// A failed warp keeps the current path and position; a successful one drops the path.
bool NavMeshAgent::Warp(const Vector3& aPosition) {
  NavMeshHit lHit;
  if (!NavMesh::SamplePosition(aPosition, lHit, kWarpSampleDistance, NavMesh::kAllAreas)) {
    Log::WarningF("NavMeshAgent {}: cannot warp to ({}, {}, {}), no surface there", GetName(), aPosition.x, aPosition.y, aPosition.z);
    return false;
  }
  ResetPath();
  position = lHit.position;
  status = NavMeshPathStatus::PathComplete;
  if (updatePosition) GetTransform().SetPosition(position);
  return true;
}

// Leaves target and status as they were.
void NavMeshAgent::ResetPath() {
  corners.clear();
  currentVelocity = Vec::Zero;
}

// Measured along the corners, not straight to the target. It is 0 without a path, so 0 alone does
// not prove arrival.
float NavMeshAgent::remainingDistance() const {
  float lTotal = 0;
  Vector3 lAt = position;
  for (const Vector3& lCorner : corners) {
    lTotal += glm::length(lCorner - lAt);
    lAt = lCorner;
  }
  return lTotal;
}

void NavMeshAgent::Update() {
  if (corners.empty()) return;
  const float lDelta = Time::DeltaTime();
  // The distance for this frame, which may pass several corners: speed 3 over 0.5 s gives 1.5, so
  // a corner 1 away is reached and 0.5 goes towards the next.
  float lBudget = speed * lDelta;
  const Vector3 lBefore = position;
  while (!corners.empty() && lBudget > 0) {
    const Vector3 lTo = corners.front() - position;
    const float lLength = glm::length(lTo);
    if (lLength <= lBudget) {
      position = corners.front();
      lBudget -= lLength;
      corners.erase(corners.begin());
    } else {
      // lLength exceeds a positive budget here, so the division is never by zero.
      position += lTo * (lBudget / lLength);
      lBudget = 0;
    }
  }
  if (corners.empty()) position = target;
  // Taken from the distance really covered. It is zeroed on arrival because later updates return
  // early and would leave an old speed standing.
  currentVelocity = corners.empty() || lDelta <= 0 ? Vec::Zero : (position - lBefore) / lDelta;
  if (updatePosition) GetTransform().SetPosition(position);
  Vector3 lStep = position - lBefore;
  // The agent turns about the vertical only, and a tiny step keeps the old facing because it has
  // no reliable direction.
  lStep.y = 0;
  if (updateRotation && glm::length(lStep) > kArriveEpsilon)
    GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(lStep), Vec::Up));
}
