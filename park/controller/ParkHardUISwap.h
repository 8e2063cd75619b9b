#pragma once
// The puzzle-setup panel's difficulty and event skin, standing in for the level effects' FXHardUI
// until that exists: the hard and super-hard skins swap the play button's and the panel's pictures and
// write the ribbon's text (the translations "LEVEL_HARD" and "LEVEL_SUPER_HARD"), which is how the
// terminal shows the difficulty; the reset puts the remembered pictures back and empties the ribbon.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class Image;
class MenuTranslator;
class Text;

class ParkHardUISwap : public Component {
  JR_COMPONENT(ParkHardUISwap)
 public:
  ParkHardUISwap() = default;

  // Scene data.
  Handle<Image> playButtonImage;
  Handle<Image> popupBGImage;
  Handle<Text> ribbonDifficultyText;
  Handle<MenuTranslator> ribbonMenuTrans;
  std::string sprPlayButtonHard = "PlayButton_Hard";
  std::string sprPlayButtonSuperHard = "PlayButton_SuperHard";
  std::string sprPopupBGHard = "PuzzleSetupBG_Hard";
  std::string sprPopupBGSuperHard = "PuzzleSetupBG_SuperHard";

  // Remembers the current pictures as the defaults, once.
  void GrabDefaults();
  void SetUIHard();
  void SetUISuperHard();
  void ResetBGAndInner();
  // The side-level event's pictures (none until the live events exist).
  void SetEventSprites(const std::string& aBackground);
  // 0 normal, 1 hard, 2 super hard: the skin worn.
  int Worn() const { return worn; }

 protected:
  void Awake() override { GrabDefaults(); }

 private:
  void Apply(const std::string& aPlay, const std::string& aBackground, const char* aRibbonId, int aWorn);

  std::string defaultPlaySprite;
  std::string defaultBGSprite;
  bool defaultsGrabbed = false;
  int worn = 0;
};
