#pragma once
// The menu "EnterName": asks for the player's, the park's or the pet's name. Typed text is cut at the
// first character outside "[a-zA-Z0-9\s,!?\.]"; on confirm the trimmed name must be 3 characters up to
// the field's limit and pass the bad-word filter (ready, no bad word, no web domain). An accepted name
// is stored in the player data (the player's also as the backend display name), logged as its
// analytics event, and every pending caller is released. The field starts with the current name,
// save the login's "Guest_" + id name (no name the player chose).
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "story/actions/CutsceneNeighbours.h"

class Button;
class InputField;
class MenuTranslator;
class Text;

class NameMenuController : public Component {
  JR_COMPONENT(NameMenuController)
 public:
  using NameType = ::NameType;
  static constexpr const char* kMenuKey = "EnterName";

  NameMenuController() = default;
  Handle<InputField> inputField;
  Handle<Button> confirmButton;
  Handle<Text> title;
  Handle<Text> placeholder;
  Event<> onDismissal;
  Handle<MenuTranslator> translator;

  void ShowNamePrompt(NameType aNameType, std::function<void()> aCallback);
  NameType ActiveNameType() const { return activeNameType; }
  void SetActiveNameType(NameType aType);
  void HandleTextChange();
  void HandleConfirm();
  // Reads and checks the typed name; false with the message to show.
  bool TrimGetAndVerifyName(std::string& aName, bool aTrimEnd, std::string& aMessage) const;
  void ApplyNewName(const std::string& aProposedName);
  void ExecutePendingCallbacks();

  // The allowed-character test of one character.
  static bool IsAllowed(char aCharacter);
  size_t PendingCount() const { return pendingCallbacks.size(); }

 private:
  std::vector<std::function<void()>> pendingCallbacks;
  NameType activeNameType = NameType::Player;
};
