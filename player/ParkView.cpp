#include "player/ParkView.h"

#include <cctype>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "engine/GameObject.h"
#include "park/ParkStoryBuildings.h"
#include "park/buildings/BuildTimeText.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemObject.h"
#include "park/tutorial/UIRedirectionScript.h"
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

std::vector<TotemObject*> Plots() {
  std::vector<TotemObject*> lOut;
  if (OverworldMap* lMap = OverworldMap::Current())
    for (TotemObject* lPlot : lMap->GetGameObject().GetComponentsInChildren<TotemObject>()) lOut.push_back(lPlot);
  return lOut;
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
  return lRows;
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

std::vector<std::string> TotemPlotLines() {
  std::vector<std::string> lLines;
  for (TotemObject* lPlot : Plots()) {
    const TotemData* lTotem = lPlot->Totem();
    std::string lBy = "?";
    for (const Building& lEntry : Buildings())
      if (lPlot->parent && lEntry.building->taskObject && lEntry.building->taskObject->id == lPlot->parent->id)
        lBy = lEntry.building->GetGameObject().GetName();
    lLines.push_back(fmt::format("totem plot {} at {},{} by {}: {}", lPlot->ID(), lPlot->cell.x, lPlot->cell.y, lBy,
                                 lTotem ? "holds " + lTotem->id : std::string("empty")));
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
  for (const std::string& lLine : TotemPlotLines()) lOut += "  " + lLine + "\n";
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

bool TapCell(Vector2Int aCell, std::string& aError) {
  OverworldGround* lGround = Ground();
  if (!lGround) {
    aError = "no park map is shown";
    return false;
  }
  if (lGround->layout.GroundAt(aCell) == ' ') {
    aError = fmt::format("cell {},{} is not on the park map ({} x {})", aCell.x, aCell.y, lGround->layout.Width(),
                         lGround->layout.Height());
    return false;
  }
  MenuManager* lMenus = MenuManager::Instance();
  if (lMenus && !lMenus->IsMenuCurrent(kParkMenu)) {
    aError = "the park map takes taps only while the park's menu is open";
    return false;
  }
  for (TotemObject* lPlot : Plots())
    if (lPlot->cell == aCell && lPlot->IsRegistered()) {
      lPlot->HandleInteraction();
      return true;
    }
  for (const Building& lEntry : Buildings()) {
    if (!lEntry.footprint->Covers(aCell)) continue;
    OverworldTaskObject& lBuilding = *lEntry.building;
    if (lBuilding.IsInProgress())
      lBuilding.HandleInteraction();
    else if (lBuilding.SkinIsActive())
      lBuilding.HandleShowSkinSelection();
    else if (StateOf(lBuilding) == State::Locked)
      // The park's tap area early in the story: taps on what cannot be built yet lead to the ticket lesson.
      if (auto* lRedirect = GameObject::FindObjectOfType<UIRedirectionScript>()) lRedirect->AreaTapped();
    break;
  }
  return true;
}

}  // namespace ParkView
