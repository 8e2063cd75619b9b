#pragma once
// The park as the story reaches it where no hook of StoryNeighbours or CutsceneNeighbours answers:
// the current map, the cast's walking figures, the cutscenes' map places (nav nodes), the buildings
// and the build menu. The story declares these calls and names the park's classes only as declared
// types; the park defines them (park/StoryPark.cpp), so no file of story/ includes a park header.
// Each call answers as a park without that object does: no map, no figure, no node, no building.
//
// Choices: the park's side is linked, not installed. These are the park's own answers (the hooks of
// StoryNeighbours and CutsceneNeighbours still come first), so a test that resets the hooks, or a
// story scene without the park's scenes, still finds the map and the figures the park has made.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "framework/reelkit/ReelkitEvent.h"

class Animator;
class Character;
class Component;
class GameObject;
class MaterialOpacity;
class OverworldCharacter;
class OverworldNavNode;
class OverworldTaskObject;
class ParkMapView;
class TaskObject;
class Transform;

namespace StoryPark {
using Brassfern::Reelkit::ReelkitEvent;

// --- The map (OverworldMap.Current) ---

// The park's view of its current map, or null while no map is current.
ParkMapView* CurrentMap();
// The current map's own transform, under which the park's objects stand; null without a map.
Transform* MapRoot();
// The map cell of a world point through the current map's global grid; nullopt without a map.
std::optional<Vector2Int> MapCell(const Vector3& aWorld);
// The ground's normal: the current map's plane normal, else world up.
Vector3 GroundNormal();

// --- The park's objects as the engine's components ---

Component& AsComponent(OverworldCharacter& aFigure);
const Component& AsComponent(const OverworldNavNode& aNode);
Component& AsComponent(OverworldTaskObject& aBuilding);

// --- The cast's figures (OverworldCharacter) ---

// The figure on an object, or null.
OverworldCharacter* FigureOn(const GameObject& aObject);
// Makes aRoot a walking figure driven by aAnimator (a figure template of the cast).
void AddFigure(GameObject& aRoot, Animator& aAnimator);
const std::shared_ptr<Character>& CharacterOf(const OverworldCharacter& aFigure);
void SetCharacter(OverworldCharacter& aFigure, std::shared_ptr<Character> aCharacter);
MaterialOpacity* OpacityOf(const OverworldCharacter& aFigure);
Animator* AnimatorOf(const OverworldCharacter& aFigure);
bool IsMoving(const OverworldCharacter& aFigure);
// OverworldCharacter.WarpToCoord with no callback.
void WarpToCoord(OverworldCharacter& aFigure, const Vector3Int& aCell, bool aImmediate);
void ForceFadeIn(OverworldCharacter& aFigure, bool aImmediate);

// --- The cutscenes' map places (OverworldNavNode) ---

// The nav node on an object, or null.
OverworldNavNode* NodeOn(const GameObject& aObject);
// The live nav node stored under a reference for aEvent, or null.
OverworldNavNode* StoredNode(const ReelkitEvent::ReelkitObjectParent& aReference, const ReelkitEvent* aEvent);

// --- The buildings (OverworldTaskObject) ---

// The building of a task asset, through the task-object manager; null without one.
OverworldTaskObject* BuildingOf(const TaskObject& aTask);
// The building on an object, or null.
OverworldTaskObject* BuildingOn(const GameObject& aObject);
const std::shared_ptr<TaskObject>& TaskOf(const OverworldTaskObject& aBuilding);
void BeginTask(OverworldTaskObject& aBuilding, std::function<void()> aCallback);
bool IsInProgress(const OverworldTaskObject& aBuilding);
bool HasSkins(const OverworldTaskObject& aBuilding);
void SetSkinIsActive(OverworldTaskObject& aBuilding, bool aActive);
void SetTriggerForChildren(OverworldTaskObject& aBuilding, const std::string& aTrigger);
void SetBoolForChildren(OverworldTaskObject& aBuilding, const std::string& aName, bool aValue);
void MarkTaskAnimComplete(OverworldTaskObject& aBuilding);
bool StartBuildWithoutSavedStart(OverworldTaskObject& aBuilding);

// --- The build menu (BuildMenuController) ---

// Opens the menu aMenu through the menu manager and, when it is the build menu, shows aTask's skin
// choices there (BuildMenuController.ShowBuildSelection); false, with nothing shown, when the scene
// has no menu manager or no such menu.
bool ShowBuildSelection(const std::string& aMenu, std::shared_ptr<TaskObject> aTask, bool aPreview,
                        std::function<void()> aCallback);

}  // namespace StoryPark
