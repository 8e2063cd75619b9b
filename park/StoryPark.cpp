// The park's answers to the story (story/StoryPark.h): its current map, the cast's figures, the nav
// nodes, the buildings and the build menu.
#include "story/StoryPark.h"

#include "app/menus/MaterialOpacity.h"
#include "app/menus/MenuManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "park/OverworldCharacter.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/map/OverworldMap.h"
#include "park/map/OverworldMarkers.h"
#include "story/StoryNeighbours.h"

namespace StoryPark {
namespace {
// The park's own map, while one is current.
class OverworldMapView : public ParkMapView {
 public:
  // The methods of this view use the current map without a null check, so a map must be current on
  // each call. CurrentMap hands the view out only then; ask it again instead of keeping the
  // pointer across a map change.
  Transform& Root() override { return OverworldMap::Current()->GetTransform(); }
  // The park grid is flat, so the third coordinate is filled with 0: map cell (3, 5) becomes (3,
  // 5, 0).
  Vector3Int WorldToCell(const Vector3& aWorld) const override {
    const Vector2Int lCell = OverworldMap::Current()->WorldToCell(aWorld);
    return {lCell.x, lCell.y, 0};
  }
  Vector3 CellToWorld(const Vector3Int& aCell) const override { return OverworldMap::Current()->CellToWorld(aCell); }
};
}  // namespace

// One static view serves whichever map is current. It stores no map and looks it up on each call,
// so the same pointer is returned for different maps, and null when there is none.
ParkMapView* CurrentMap() {
  static OverworldMapView sView;
  return OverworldMap::Current() ? &sView : nullptr;
}

Transform* MapRoot() {
  OverworldMap* lMap = OverworldMap::Current();
  return lMap ? &lMap->GetTransform() : nullptr;
}

// The empty optional keeps "no map" apart from the valid cell (0, 0).
std::optional<Vector2Int> MapCell(const Vector3& aWorld) {
  if (OverworldMap* lMap = OverworldMap::Current()) return lMap->WorldToCell(aWorld);
  return std::nullopt;
}

Vector3 GroundNormal() { return OverworldCharacter::GroundNormal(); }

// Converting to the base class needs the full class definition, which is included here. Code that
// has only a forward declaration gets the Component through these overloads.
Component& AsComponent(OverworldCharacter& aFigure) { return aFigure; }
const Component& AsComponent(const OverworldNavNode& aNode) { return aNode; }
Component& AsComponent(OverworldTaskObject& aBuilding) { return aBuilding; }

OverworldCharacter* FigureOn(const GameObject& aObject) { return aObject.GetComponent<OverworldCharacter>(); }

// The animator is passed on its own, so it need not sit on aRoot. AnimatorOf reads back this same
// field.
void AddFigure(GameObject& aRoot, Animator& aAnimator) { aRoot.AddComponent<OverworldCharacter>().animator = &aAnimator; }

const std::shared_ptr<Character>& CharacterOf(const OverworldCharacter& aFigure) { return aFigure.GetCharacter(); }

void SetCharacter(OverworldCharacter& aFigure, std::shared_ptr<Character> aCharacter) {
  aFigure.SetCharacter(std::move(aCharacter));
}

MaterialOpacity* OpacityOf(const OverworldCharacter& aFigure) { return aFigure.Opacity(); }

Animator* AnimatorOf(const OverworldCharacter& aFigure) { return aFigure.animator.Get(); }

bool IsMoving(const OverworldCharacter& aFigure) { return aFigure.IsMoving(); }

// The last argument of the figure's own WarpToCoord is fixed to null here, so callers of this
// function cannot supply one.
void WarpToCoord(OverworldCharacter& aFigure, const Vector3Int& aCell, bool aImmediate) {
  aFigure.WarpToCoord(aCell, aImmediate, nullptr);
}

void ForceFadeIn(OverworldCharacter& aFigure, bool aImmediate) { aFigure.ForceFadeIn(aImmediate); }

OverworldNavNode* NodeOn(const GameObject& aObject) { return aObject.GetComponent<OverworldNavNode>(); }

// The stored reference arrives as its untyped base. Assigning through the base part of a local
// typed object gives TryGetData the node type while leaving the caller's reference unchanged. A
// failed lookup gives null.
OverworldNavNode* StoredNode(const ReelkitEvent::ReelkitObjectParent& aReference, const ReelkitEvent* aEvent) {
  ReelkitEvent::ReelkitObject<OverworldNavNode> lTyped;
  static_cast<ReelkitEvent::ReelkitObjectParent&>(lTyped) = aReference;
  OverworldNavNode* lNode = nullptr;
  return lTyped.TryGetData(aEvent, lNode) ? lNode : nullptr;
}

// Looks the building up through the manager by its task, not by asset path as
// ParkStoryBuildings::BuildingOf does. Null when there is no manager or it knows no building for
// the task.
OverworldTaskObject* BuildingOf(const TaskObject& aTask) {
  OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance();
  OverworldTaskObject* lBuilding = nullptr;
  return lManager && lManager->TryGetOverworldTaskObject(aTask, lBuilding) ? lBuilding : nullptr;
}

OverworldTaskObject* BuildingOn(const GameObject& aObject) { return aObject.GetComponent<OverworldTaskObject>(); }

// The reference points at the building's own field, so it is valid only while the building exists.
// Copy the shared_ptr to keep the task longer.
const std::shared_ptr<TaskObject>& TaskOf(const OverworldTaskObject& aBuilding) { return aBuilding.taskObject; }

void BeginTask(OverworldTaskObject& aBuilding, std::function<void()> aCallback) { aBuilding.BeginTask(std::move(aCallback)); }

bool IsInProgress(const OverworldTaskObject& aBuilding) { return aBuilding.IsInProgress(); }

bool HasSkins(const OverworldTaskObject& aBuilding) { return aBuilding.HasSkins(); }

void SetSkinIsActive(OverworldTaskObject& aBuilding, bool aActive) { aBuilding.SetSkinIsActive(aActive); }

void SetTriggerForChildren(OverworldTaskObject& aBuilding, const std::string& aTrigger) {
  aBuilding.SetTriggerForChildren(aTrigger);
}

void SetBoolForChildren(OverworldTaskObject& aBuilding, const std::string& aName, bool aValue) {
  aBuilding.SetBoolForChildren(aName, aValue);
}

void MarkTaskAnimComplete(OverworldTaskObject& aBuilding) { aBuilding.MarkTaskAnimComplete(); }

bool StartBuildWithoutSavedStart(OverworldTaskObject& aBuilding) { return aBuilding.StartBuildWithoutSavedStart(); }

// On false, no menu could be had and aCallback is dropped without being run, so the caller must
// carry on by itself. On true, the menu holds the callback until the choice is confirmed or the
// menu is set up for another selection.
bool ShowBuildSelection(const std::string& aMenu, std::shared_ptr<TaskObject> aTask, bool aPreview,
                        std::function<void()> aCallback) {
  MenuManager* lMenus = MenuManager::Instance();
  BuildMenuController* lMenu = lMenus ? lMenus->ShowAndGetMenu<BuildMenuController>(aMenu) : nullptr;
  if (!lMenu) return false;
  lMenu->ShowBuildSelection(std::move(aTask), aPreview, std::move(aCallback));
  return true;
}

}  // namespace StoryPark
