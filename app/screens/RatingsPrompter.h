#pragma once
// Asks the player whether they enjoy the game ("RatingsPrompt"), once per start of its scene, after a
// set amount of play since the last prompt, and only on arrival from the listed scenes.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

class RatingsPrompter : public Component {
  JR_COMPONENT(RatingsPrompter)
 public:
  static constexpr std::string_view kPromptMenuKey = "RatingsPrompt";

  RatingsPrompter() = default;

  // Scene data.
  float promptAfterSecondsPlayed = 3600;              // seconds of play between prompts
  std::string menuName = std::string(kPromptMenuKey);  // not read: the prompt always opens "RatingsPrompt"
  bool restrictPromptToPreviousScenes = true;
  std::optional<std::vector<std::string>> validPreviousScenes;  // scenes to arrive from; absent: any

 protected:
  void Awake() override;

 private:
  Routine PromptWhenReady();
};
