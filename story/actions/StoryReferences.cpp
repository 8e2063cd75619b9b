/*
 * Looks a reference up in stages: what was stored under the wanted type comes first, then usually
 * the same key as another type, and last a search by name, which only Reference-kind references
 * with a name may use. A Dictionary reference with nothing stored therefore ends as null, even
 * when the park holds an object of that name. Callers must handle null from each resolver.
 */
#include "story/actions/StoryReferences.h"

#include <fmt/format.h>

#include "story/StoryPark.h"
#include "story/actions/CutsceneNeighbours.h"

namespace StoryReferences {
namespace {
// Depth first in child order: with children A (holding X) and then X, the X inside A is found
// first. aParent itself is not tested.
GameObject* FindBelow(Transform& aParent, const std::string& aName) {
  for (int i = 0; i < aParent.ChildCount(); ++i) {
    Transform* lChild = aParent.GetChild(i);
    if (!lChild) continue;
    if (lChild->GetGameObject().GetName() == aName) return &lChild->GetGameObject();
    if (GameObject* lFound = FindBelow(*lChild, aName)) return lFound;
  }
  return nullptr;
}

// The same key read as a reference of another kind.
template <typename T>
ReelkitEvent::ReelkitObject<T> As(const ReelkitEvent::ReelkitObjectParent& aReference) {
  ReelkitEvent::ReelkitObject<T> lCopy;
  // Assigns the base part alone, so the copy takes over the reference's kind and names but asks
  // TryGetData for a T.
  static_cast<ReelkitEvent::ReelkitObjectParent&>(lCopy) = aReference;
  return lCopy;
}

bool FallsBackByName(const ReelkitEvent::ReelkitObjectParent& aReference) {
  return aReference.referenceType == ReelkitEvent::ReferenceType::Reference && !aReference.name.empty();
}
}  // namespace

GameObject* FindInPark(const std::string& aName) {
  Transform* lMap = StoryPark::MapRoot();
  return lMap && !aName.empty() ? FindBelow(*lMap, aName) : nullptr;
}

GameObject* ResolveObject(const ReelkitEvent::ReelkitObjectParent& aReference, const ReelkitEvent* aEvent) {
  GameObject* lObject = nullptr;
  if (As<GameObject>(aReference).TryGetData(aEvent, lObject)) return lObject;
  // A component stored under the key (a figure, a node) names its object as well.
  Component* lComponent = nullptr;
  if (As<Component>(aReference).TryGetData(aEvent, lComponent)) return &lComponent->GetGameObject();
  return FallsBackByName(aReference) ? FindInPark(aReference.name) : nullptr;
}

OverworldNavNode* ResolveNode(const ReelkitOverworldNavNode& aReference, const ReelkitEvent* aEvent) {
  if (OverworldNavNode* lNode = StoryPark::StoredNode(aReference, aEvent)) return lNode;
  GameObject* lObject = nullptr;
  // A stored object settles the answer: the search by name is not tried even if NodeOn finds no
  // node there.
  if (As<GameObject>(aReference).TryGetData(aEvent, lObject)) return StoryPark::NodeOn(*lObject);
  if (!FallsBackByName(aReference)) return nullptr;
  GameObject* lFound = FindInPark(aReference.name);
  return lFound ? StoryPark::NodeOn(*lFound) : nullptr;
}

std::shared_ptr<const TaskObject> ResolveTask(const ReelkitTaskObject& aReference, const ReelkitEvent* aEvent) {
  std::shared_ptr<const TaskObject> lTask;
  if (aReference.TryGetData(aEvent, lTask)) return lTask;
  if (!FallsBackByName(aReference)) return nullptr;
  // Each fallback load makes a new TaskObject, so two results for one name are different pointers.
  std::optional<TaskObject> lLoaded = TaskObject::Load(aReference.name);
  return lLoaded ? std::make_shared<const TaskObject>(std::move(*lLoaded)) : nullptr;
}

Vector2Int CellOf(const OverworldNavNode& aNode) {
  return CutsceneNeighbours::CellOf(StoryPark::AsComponent(aNode).GetTransform().Position());
}

std::string Describe(const ReelkitEvent::ReelkitObjectParent& aReference) {
  return fmt::format("{}, {}", aReference.dictionaryName, aReference.name);
}
}  // namespace StoryReferences
