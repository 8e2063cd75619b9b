#pragma once
// The profile menu "ProfileChange": the player's backend id, the three rename buttons (park and pet
// behind their story parts), the portrait buttons and the switch button. A pressed portrait is
// pending until the switch button sends "SwitchTags"; the backend's yes saves it as the player's
// PlayerPortraitId, publishes it as the per-player data "Portrait" (so that other players' caches
// read it) and redraws the buttons. The social slot cannot be chosen before its picture arrived.
//
// Choices: offline the switch button stays usable and says why nothing happens (a popup), and it is
// usable again whenever the menu opens.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class MenuTranslator;
class Text;
class ProfileChangeScript;

class UIProfilePicButton : public Component {
  JR_COMPONENT(UIProfilePicButton)
 public:
  UIProfilePicButton() = default;
  std::string portraitId;
  Handle<Text> profilePicImage;  // shows the portrait's picture name and its state
  Handle<ProfileChangeScript> profileScript;
  bool isSelected = false;
  bool isConfirmed = false;

  const std::string& PortraitId() const { return portraitId; }
  void reportPressed();
  void reportDeselect();
  void reportConfirmed();
  void reportNotConfirmed();
  void updateButtonPic();
  // "cyan", "white" or "yellow", as the frame is drawn.
  std::string FrameColour() const;

 protected:
  void Start() override;
};

class ProfileChangeScript : public Component {
  JR_COMPONENT(ProfileChangeScript)
 public:
  static constexpr const char* kParkStoryPart = "a5b19240-ac77-47e5-8e21-4c30b3f24616";
  static constexpr const char* kPetStoryPart = "bc8094e5-c9ca-4f9b-a579-64ad1dbdca7d";
  ProfileChangeScript() = default;
  Handle<Button> playerButton, parkButton, petButton, switchPortraitButton;
  Handle<Text> playerIdText;
  Handle<UIProfilePicButton> facebookButtonScript;
  Handle<MenuTranslator> translator;

  void InitiateProfileNameChange();
  void InitiateParkNameChange();
  void InitiateSquirrelNameChange();
  void ReportConfirmButtonPressed();
  bool reportButtonSelected(const std::string& aNewCharacter, UIProfilePicButton& aNewButton);
  bool IsFacebookImageLoaded() const { return isFacebookImageLoaded; }
  UIProfilePicButton* Selected() const { return selectedButtonScript.Get(); }
  UIProfilePicButton* Confirmed() const { return confirmedButtonScript.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void InitializeMenu();
  void queryFacebookImage();
  void loadFacebookImage(const std::string& aPicture);
  void FindAndConfirmButton();
  void swapSelectedButton(UIProfilePicButton& aButton);
  void swapProfile(const std::string& aNewChar);
  std::vector<Handle<UIProfilePicButton>> buttonArr;
  Handle<UIProfilePicButton> selectedButtonScript;
  Handle<UIProfilePicButton> confirmedButtonScript;
  bool isFacebookImageLoaded = false;
};
