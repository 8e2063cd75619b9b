#pragma once
// The park's random replay level: a random level of a replay sequence, played for coins only (no
// ticket, no level number). The first time the player asks for one, a one-time prompt about new
// levels comes first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

class LevelInfo;

class RandomLevelController : public Component {
  JR_COMPONENT(RandomLevelController)
 public:
  static constexpr const char* kPromptMenu = "NewLevelsPrompt";
  static constexpr const char* kSetupMenu = "PuzzleSetup";

  RandomLevelController() = default;

  // Scene data.
  std::string levelSequence = "RandomLevelSequence";  // the replay sequence's text asset
  int32_t sequenceSize = 19;                          // levels in it

  // The park's random-level button.
  void OpenRandomPuzzleSetup();

  // The park controller's part (ParkController.HandlePersistentDataChanged, the puzzle-setup panel);
  // until the park has its puzzle-setup panel, the default plays the level at once through the
  // loading screen, with the park's lives gate.
  static void SetOpenSetup(std::function<void(const std::shared_ptr<LevelInfo>&)> aOpen);

 private:
  static void PlayAtOnce(const std::shared_ptr<LevelInfo>& aLevel);
};
