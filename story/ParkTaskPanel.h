#pragma once
// The park's stand-in task panel, on the park's heads-up display until the park's own task list
// arrives: the chapter and one line per active task (title, ticket cost, the
// steps bought of a multi-step task) with a button that buys it. It refreshes itself every frame from
// the story manager, and hides its lines while a cutscene plays.
//
// Buttons are named "BuyTask1" to "BuyTask6", in the order of the active tasks; texts come from the
// table "StoryUI.xml" and the active chapter's table.
#include <array>
#include <memory>
#include <string>

#include "app/localization/TranslationContainer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

class ParkTaskPanel : public Component {
  JR_COMPONENT(ParkTaskPanel)
 public:
  static constexpr size_t kSlots = 6;
  static constexpr const char* kTextFile = "StoryUI.xml";

  ParkTaskPanel() = default;
  ParkTaskPanel(const ParkTaskPanel& aOther);

  // Scene data.
  Handle<Text> chapterLabel;
  Handle<Text> messageLabel;
  std::array<Handle<Text>, kSlots> taskLabels;
  std::array<Handle<Button>, kSlots> buyButtons;

  // Buys the task shown in a slot (0-based); false when the purchase was refused.
  bool Buy(size_t aSlot);
  // Refills every text now.
  void Refresh();
  // Adds the panel's texts and buttons below aParent, starting at aTop and going down.
  static ParkTaskPanel& Build(GameObject& aParent, float aTop);

 protected:
  void Update() override { Refresh(); }

 private:
  std::string UiText(const char* aId) const;
  void EnsureTexts();

  std::shared_ptr<TranslationContainer> texts;
  std::string textsLanguage;
  std::string message;  // the last purchase's outcome
};
