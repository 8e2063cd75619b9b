#include "player/ParkView.h"

#include <cctype>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "park/ParkStoryBuildings.h"
#include "park/buildings/BuildTimeText.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/camera/CameraAim.h"
#include "park/camera/PinchToZoom.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "story/TaskObject.h"

namespace {
constexpr const char* kParkMenu = "ParkUI";

struct Building {
  OverworldTaskObject* building;
  BuildingFootprint* footprint;
};

OverworldGround* Ground() {
  OverworldMap* lMap = OverworldMap::Current();
  return lMap ? lMap->GetComponent<OverworldGround>() : nullptr;
}

std::vector<Building> Buildings() {
  std::vector<Building> lOut;
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) return lOut;
  for (OverworldTaskObject* lBuilding : lMap->GetGameObject().GetComponentsInChildren<OverworldTaskObject>(true))
    if (auto* lFootprint = lBuilding->GetComponent<BuildingFootprint>()) lOut.push_back({lBuilding, lFootprint});
  return lOut;
}

// The main camera when it is the park's rig.
Camera* RigCamera() {
  Camera* lCamera = Camera::Main();
  return lCamera && lCamera->GetComponent<CameraAim>() ? lCamera : nullptr;
}

Vector3 CellCentre(OverworldMap& aMap, Vector2Int aCell) {
  return aMap.CellToWorld(Vector3Int{aCell.x, aCell.y, 0}) + Vector3{0.5f, 0.0f, 0.5f};
}

bool Sees(const Camera& aCamera, const Vector3& aWorld) {
  const Vector3 lViewport = aCamera.WorldToViewportPoint(aWorld);
  return lViewport.z > 0 && lViewport.x >= 0 && lViewport.x <= 1 && lViewport.y >= 0 && lViewport.y <= 1;
}

enum class State { Locked, Building, Built };

State StateOf(const OverworldTaskObject& aBuilding) {
  if (aBuilding.IsInProgress()) return State::Building;
  if (ParkStoryBuildings::IsLocked(aBuilding)) return State::Locked;
  return State::Built;
}

// The look worn: the one applied to the parts, else the saved one once the skins are active.
int LookOf(const OverworldTaskObject& aBuilding) {
  return aBuilding.AppliedSkin() >= 0 ? aBuilding.AppliedSkin() : aBuilding.SelectedSkin();
}

char FillOf(const OverworldTaskObject& aBuilding) {
  switch (StateOf(aBuilding)) {
    case State::Locked: return '?';
    case State::Building: return '+';
    case State::Built:
      if (!aBuilding.HasSkins()) return '=';
      return static_cast<char>('1' + std::min(LookOf(aBuilding), 8));
  }
  return '?';
}
}  // namespace

namespace ParkView {

bool Shown() { return Ground() != nullptr; }

std::vector<std::string> MapRows() {
  OverworldGround* lGround = Ground();
  if (!lGround) return {};
  std::vector<std::string> lRows = lGround->layout.ground;
  const int lHeight = static_cast<int>(lRows.size());
  for (const Building& lEntry : Buildings()) {
    const BuildingFootprint& lFoot = *lEntry.footprint;
    const char lFill = FillOf(*lEntry.building);
    for (int y = lFoot.cell.y; y < lFoot.cell.y + lFoot.size.y; ++y)
      for (int x = lFoot.cell.x; x < lFoot.cell.x + lFoot.size.x; ++x) {
        const int lRow = lHeight - 1 - y;
        if (lRow < 0 || lRow >= lHeight || x < 0 || x >= static_cast<int>(lRows[static_cast<size_t>(lRow)].size())) continue;
        // The letter sits in the first cell as drawn: the top-left one.
        const bool lFirst = x == lFoot.cell.x && y == lFoot.cell.y + lFoot.size.y - 1;
        lRows[static_cast<size_t>(lRow)][static_cast<size_t>(x)] = lFirst ? lFoot.glyph : lFill;
      }
  }
  if (!RigCamera()) return lRows;
  CellRange lView;
  if (!CellsInView(lView)) return {};
  std::vector<std::string> lSeen;
  for (int y = lView.maxY; y >= lView.minY; --y) {
    const std::string& lRow = lRows[static_cast<size_t>(lHeight - 1 - y)];
    lSeen.push_back(lRow.substr(static_cast<size_t>(lView.minX), static_cast<size_t>(lView.maxX - lView.minX + 1)));
  }
  return lSeen;
}

bool CellsInView(CellRange& aRange) {
  OverworldGround* lGround = Ground();
  OverworldMap* lMap = OverworldMap::Current();
  const Camera* lCamera = RigCamera();
  if (!lGround || !lMap || !lCamera) return false;
  aRange = CellRange{};
  bool lAny = false;
  for (int y = 0; y < lGround->layout.Height(); ++y)
    for (int x = 0; x < lGround->layout.Width(); ++x) {
      if (!Sees(*lCamera, CellCentre(*lMap, {x, y}))) continue;
      if (!lAny) aRange = CellRange{x, x, y, y};
      aRange.minX = std::min(aRange.minX, x);
      aRange.maxX = std::max(aRange.maxX, x);
      aRange.minY = std::min(aRange.minY, y);
      aRange.maxY = std::max(aRange.maxY, y);
      lAny = true;
    }
  return lAny;
}

std::string CameraLine() {
  const Camera* lCamera = RigCamera();
  OverworldGround* lGround = Ground();
  if (!lCamera || !lGround) return {};
  std::string lRange = "no cell of the map";
  if (CellRange lView; CellsInView(lView))
    lRange = fmt::format("cells {}-{} x {}-{} of {} x {}", lView.minX, lView.maxX, lView.minY, lView.maxY,
                         lGround->layout.Width(), lGround->layout.Height());
  std::string lZoom = fmt::format("zoom {:.1f}", lCamera->orthographicSize);
  if (const auto* lPinch = lCamera->GetComponent<PinchToZoom>())
    lZoom += fmt::format(" ({:g} to {:g})", lPinch->min, lPinch->max);
  return fmt::format("Camera: {} in view, {}", lRange, lZoom);
}

std::string LegendLine() {
  return ". grass  # path  ~ water  * flowers  ? locked  + under construction  1-9 built, its look  = built";
}

std::vector<std::string> BuildingLines() {
  std::vector<std::string> lLines;
  for (const Building& lEntry : Buildings()) {
    const OverworldTaskObject& lBuilding = *lEntry.building;
    std::string lState;
    switch (StateOf(lBuilding)) {
      case State::Locked: lState = "locked"; break;
      case State::Building:
        lState = fmt::format("under construction, {} left", BuildTimeText(TimeSpan::FromSeconds(lBuilding.SecondsLeft())));
        break;
      case State::Built:
        lState = lBuilding.HasSkins() ? fmt::format("built, look {} of {}", LookOf(lBuilding) + 1, lBuilding.TaskData()->skins.size())
                                      : std::string("built");
        break;
    }
    lLines.push_back(fmt::format("{} {}: {}", lEntry.footprint->glyph, lBuilding.GetGameObject().GetName(), lState));
  }
  return lLines;
}

std::string Render() {
  if (!Shown()) return {};
  const std::vector<std::string> lRows = MapRows();
  const size_t lWidth = lRows.empty() ? 0 : lRows.front().size();
  std::string lOut = "[Park map]\n";
  const std::string lEdge = "  +" + std::string(lWidth, '-') + "+\n";
  lOut += lEdge;
  for (const std::string& lRow : lRows) lOut += "  |" + lRow + "|\n";
  lOut += lEdge;
  lOut += "  " + LegendLine() + "\n";
  for (const std::string& lLine : BuildingLines()) lOut += "  " + lLine + "\n";
  if (const std::string lCamera = CameraLine(); !lCamera.empty()) lOut += "  " + lCamera + "\n";
  return lOut;
}

Vector3 ColourOf(char aCell) {
  switch (aCell) {
    case '.': return {0.35f, 0.65f, 0.30f};
    case '#': return {0.80f, 0.70f, 0.50f};
    case '~': return {0.25f, 0.45f, 0.85f};
    case '*': return {0.95f, 0.55f, 0.75f};
    case '?': return {0.45f, 0.45f, 0.45f};
    case '+': return {0.95f, 0.75f, 0.20f};
    case '=': return {0.85f, 0.30f, 0.25f};
    default: break;
  }
  if (std::isdigit(static_cast<unsigned char>(aCell))) {
    const float lShade = 0.15f * static_cast<float>(aCell - '1');
    return {0.85f - lShade, 0.30f + lShade, 0.25f + lShade};
  }
  return {1.0f, 1.0f, 1.0f};  // a building's letter
}

bool CellToScreen(Vector2Int aCell, bool aTap, Vector2& aPoint, std::string& aError) {
  OverworldGround* lGround = Ground();
  OverworldMap* lMap = OverworldMap::Current();
  if (!lGround || !lMap) {
    aError = "no park map is shown";
    return false;
  }
  if (lGround->layout.GroundAt(aCell) == ' ') {
    aError = fmt::format("cell {},{} is not on the park map ({} x {})", aCell.x, aCell.y, lGround->layout.Width(),
                         lGround->layout.Height());
    return false;
  }
  MenuManager* lMenus = MenuManager::Instance();
  if (aTap && lMenus && !lMenus->IsMenuCurrent(kParkMenu)) {
    aError = "the park map takes taps only while the park's menu is open";
    return false;
  }
  const Camera* lCamera = RigCamera();
  if (!lCamera) {
    aError = "the park has no camera to point through";
    return false;
  }
  const Vector3 lCentre = CellCentre(*lMap, aCell);
  if (!Sees(*lCamera, lCentre)) {
    CellRange lView;
    aError = CellsInView(lView) ? fmt::format("cell {},{} is outside the camera's view (cells {}-{} x {}-{}); drag to pan there",
                                              aCell.x, aCell.y, lView.minX, lView.maxX, lView.minY, lView.maxY)
                                : fmt::format("cell {},{} is outside the camera's view; drag to pan there", aCell.x, aCell.y);
    return false;
  }
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lCentre);
  aPoint = {lScreen.x, lScreen.y};
  return true;
}

}  // namespace ParkView
