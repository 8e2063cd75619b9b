#pragma once
// A totem plot beside a park building: tapped, it opens the totem menu "TotemBuildMenu"; it holds at
// most one totem, placed with ApplyTotem and recorded in the save under the plot's id.
//
// Decisions of ours: a plot made before its building is registered waits for the registration (one
// log line) instead of failing; a plot whose building never comes stays unregistered. When the plot
// registers, the totem the save records on it is put back and its activation raised again (totem
// effects, like owned items, are applied anew each run).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "park/buildings/OverworldTaskObject.h"

class Animator;
class TotemData;
struct TaskObject;

class TotemObject : public Component, public IOverworldTaskChild {
  JR_COMPONENT(TotemObject)
 public:
  static constexpr const char* kMenuKey = "TotemBuildMenu";

  TotemObject() = default;
  TotemObject(const TotemObject& aOther);

  // Scene data.
  std::string id;                      // the plot's id; the key in the save
  std::shared_ptr<TaskObject> parent;  // the building asset the plot belongs to
  Vector2Int cell;                     // the plot's map cell (the park view draws it there)

  const std::string& ID() const { return id; }
  // The totem placed on the plot during this run, or null.
  TotemData* Totem() const;
  // The park building registered for `parent`, or null (logged) when there is none.
  OverworldTaskObject* Parent() const;
  Animator* ChildAnimator() override;
  bool IsRegistered() const { return mRegistered; }

  void HandleInteraction();
  void ApplyTotem(TotemData& aTotem);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FinishRegistration(OverworldTaskObject& aBuilding);

  std::string mTotemId;  // the placed totem's id
  Handle<Animator> mAnimator;
  bool mRegistered = false;
  ScopedConnection mWaitForBuilding;
};
