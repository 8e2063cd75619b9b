#pragma once
// The difficulty and event skins of the level-start panels and of the level's objective frame: a
// hard or super-hard level gets its play button, title topper, ribbon (with "Hard" or "Super hard")
// and objective edging; an event level its panel background and inner box.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;
class Image;
class MenuTranslator;
class Text;
class Transform;

class FXHardUI : public Component {
  JR_COMPONENT(FXHardUI)
 public:
  FXHardUI() = default;

  // Scene data; any image may be empty.
  Handle<Image> playButtonImage;
  Handle<Image> puzzleTitleTopperImage;
  Handle<Image> puzzleRibbonImage;
  Handle<Image> match3ObjectiveEdgingImage;
  std::string sprPlayButtonHard, sprPlayButtonSuperHard;
  std::string sprLevelTitleTopperHard, sprLevelTitleTopperSuperHard;
  std::string sprLevelRibbonHard, sprLevelRibbonSuperHard;
  std::string sprObjectiveEdgingHard, sprObjectiveEdgingSuperHard;
  Handle<Text> ribbonDifficultyText;  // its object carries the translator of "HARD" and "SUPER_HARD"
  Handle<Image> popupBGImage;
  Handle<Image> popupInnerBoxImage;
  std::string eventBGSprite, eventInnerBoxSprite;

  // Builds the skin on aHost for a panel: the title topper at aTopperY and the ribbon at aRibbonY (both
  // hidden until a hard level shows them), the ribbon's difficulty label translated from aTextFile, and
  // the topper and ribbon sprites of the two difficulties. The level's intro and the park's puzzle-setup
  // panel both wear it.
  static FXHardUI& BuildOn(GameObject& aHost, Transform& aPanel, float aTopperY, float aRibbonY,
                           const std::string& aTextFile);

  void GrabDefaults();
  void SetUIHard();
  void SetUISuperHard();
  void ResetBGAndInner();
  void ResetDifficulty();
  void SetUIToEvent();
  // A side-level event's inner box and popup skin (either may be empty: that sprite stays).
  void SetEventSprites(const std::string& aInnerBoxSprite, const std::string& aPopupSkin);

 protected:
  void Awake() override { GrabDefaults(); }

 private:
  void ApplySkin(const std::string& aPlay, const std::string& aTopper, const std::string& aRibbon,
                 const std::string& aEdging, const char* aKey);
  Handle<MenuTranslator> ribbonMenuTrans;
  std::string defaultBGSprite, defaultInnerBoxSprite;
  bool hasDefaultBG = false, hasDefaultInnerBox = false;
};
