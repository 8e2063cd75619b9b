#pragma once
// A walking figure of the story's cast in the park. Until the park's own figures arrive it only stands
// where it is put: it knows its character, warps to a map cell, fades in and reports that it never walks.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Animator;
class Character;
class MaterialOpacity;

class OverworldCharacter : public Component {
  JR_COMPONENT(OverworldCharacter)
 public:
  using Relocated = std::function<void(OverworldCharacter&)>;

  OverworldCharacter() = default;

  // Scene data.
  Handle<Animator> animator;          // may be empty
  std::string idleTrigger = "Idle";   // animator trigger fired when the figure lands

  // The character asset this figure shows (set by the cast when it makes the figure).
  const std::shared_ptr<Character>& GetCharacter() const { return character; }
  void SetCharacter(std::shared_ptr<Character> aCharacter) { character = std::move(aCharacter); }

  // Teleports to the map cell, fires the idle trigger and calls aOnRelocated. Without a current map it
  // logs one line and calls aOnRelocated where it stands. Warps are immediate until the park's walking
  // figures arrive.
  void WarpToCoord(const Vector3Int& aCell, bool aImmediate, Relocated aOnRelocated);
  // Makes the figure fully visible.
  void ForceFadeIn(bool aImmediate);
  bool IsMoving() const { return false; }
  // The figure's opacity component, or null.
  MaterialOpacity* Opacity() const;

 private:
  std::shared_ptr<Character> character;
};
