#pragma once
// The story's typed script references (a script field of one of these types names the object by name
// in the event's static references, or by key in the sequence's runtime map), and how cutscene
// scripts reach the park: a cutscene is a template built outside every scene, so it cannot carry
// static references to the park's objects. A Reference-kind reference that nothing was stored under
// therefore also finds, by its name:
// - a scene object: the first object of that name below the current park map (nav nodes are
//   "NavNodes/<name>" objects named <name>, curves "Curves/<name>");
// - a nav node: the OverworldNavNode on that object;
// - a building asset: the asset at that resource path ("Story/TaskObjects/FrontGate").
// (The conversation reference, DialogueSequenceReelkitObject, is TovDialogue's.)
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/reelkit/ReelkitEvent.h"
#include "story/TaskObject.h"

class OverworldNavNode;

class ReelkitTaskObject : public Brassfern::Reelkit::ReelkitEvent::ReelkitObject<TaskObject> {};
// A reference to one of the park's nav nodes (an OverworldNavNode), resolved through the park's side
// (StoryPark::StoredNode) by ResolveNode.
class ReelkitOverworldNavNode : public Brassfern::Reelkit::ReelkitEvent::ReelkitObjectParent {};

namespace StoryReferences {
using Brassfern::Reelkit::ReelkitEvent;

// A scene-object reference (ReelkitSceneObject), with the park fallback by name.
GameObject* ResolveObject(const ReelkitEvent::ReelkitObjectParent& aReference, const ReelkitEvent* aEvent);
OverworldNavNode* ResolveNode(const ReelkitOverworldNavNode& aReference, const ReelkitEvent* aEvent);
std::shared_ptr<const TaskObject> ResolveTask(const ReelkitTaskObject& aReference, const ReelkitEvent* aEvent);
// The map cell of a node: its world position through the map's global grid.
Vector2Int CellOf(const OverworldNavNode& aNode);
// The first object named aName below the current park map; null without a map or such an object.
GameObject* FindInPark(const std::string& aName);
// "dictionaryName, name" as the error lines print a reference.
std::string Describe(const ReelkitEvent::ReelkitObjectParent& aReference);
}  // namespace StoryReferences
