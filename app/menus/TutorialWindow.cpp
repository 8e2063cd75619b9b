/*
 * Builds the tutorial's window, tile highlight and arrow in code and registers each builder under
 * its template name. RegisterTutorialWindowTemplates is the way in; both window names lead to
 * BuildWindow, which differs only in the height of the dialogue box. BuildWindow creates the
 * objects and stores them in a TutorialData component on the root, through which other code
 * reaches the labels, button and portrait. The highlight and arrow are separate templates that the
 * window holds but does not place itself.
 */
#include "app/menus/TutorialWindow.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/tutorial/HighlightMaskController.h"
#include "framework/tutorial/TutorialData.h"
#include "framework/tutorial/TutorialWindowFade.h"

namespace TutorialWindow {
namespace {
constexpr int kWindowOrder = 8;       // over the level's panels
constexpr int kHighlightOrder = 40;   // over the tiles, under the flying markers
constexpr const char* kCanvasAnimator = "Animators/TutorialCanvas";
constexpr const char* kPieceSprite = "TutorialHighlight";

// The root canvas carries the darkening, and a second canvas under it carries the dialogue box, so
// the box can be switched on and off apart from the darkening. aTall only selects the position of
// the box.
void BuildWindow(GameObject& aRoot, bool aTall) {
  aRoot.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
  auto& lCanvas = aRoot.AddComponent<Canvas>();
  lCanvas.SetSortingOrder(kWindowOrder);
  MenuTranslator& lText = aRoot.AddComponent<MenuTranslator>();
  lText.fileName = kTextFile;
  MenuBuilder::ExtraTexts(lText, {"TUTORIAL_CONTINUE", "TUTORIAL_TAP_ANYWHERE"});
  auto& lData = aRoot.AddComponent<TutorialData>();
  lData.canvas = &lCanvas;
  // RegisterTutorialWindowTemplates registers these two names ahead of the windows, so they are
  // known by the time a window is built.
  lData.highlightTemplate = Resources::LoadTemplate(kHighlightTemplate);
  lData.arrowTemplate = Resources::LoadTemplate(kArrowTemplate);
  lData.samSprite = "PortraitSam";
  lData.samSpriteHappy = "PortraitSamHappy";
  lData.samSpriteSurprised = "PortraitSamSurprised";
  lData.samSpriteAngry = "PortraitSamAngry";
  lData.maggieSprite = "PortraitMaggie";
  lData.maggieSpriteHappy = "PortraitMaggieHappy";
  lData.maggieSpriteSurprised = "PortraitMaggieSurprised";
  lData.maggieSpriteAngry = "PortraitMaggieAngry";
  lData.tylerSprite = "PortraitTyler";
  lData.tylerSpriteHappy = "PortraitTylerHappy";
  lData.tylerSpriteSurprised = "PortraitTylerSurprised";
  lData.tylerSpriteAngry = "PortraitTylerAngry";

  // The darkening lies behind the window's box, over the board.
  GameObject& lDark = MenuBuilder::Element("ScreenDarkening", aRoot.GetTransform(), {0, 0}, {1080, 1920});
  // The darkening covers the full 1080 x 1920 area; as a raycast target it would take the touches
  // meant for what lies beneath it.
  lDark.AddComponent<Image>("TutorialDarkening").raycastTarget = false;
  lData.screenDarkeningObject = &lDark;

  GameObject& lFadeRoot = MenuBuilder::Element("TutorialCanvas", aRoot.GetTransform(), {0, 0}, {1080, 1920});
  auto& lAnimator = lFadeRoot.AddComponent<Animator>();
  lAnimator.SetController(kCanvasAnimator);
  lFadeRoot.AddComponent<TutorialAnimTriggerScript>();
  auto& lFade = lFadeRoot.AddComponent<TutorialWindowFade>();
  auto& lFadeCanvas = lFadeRoot.AddComponent<Canvas>();
  // 8 + 1 = 9 puts the box above the root canvas with its darkening, yet still below the highlight
  // and arrow at 40.
  lFadeCanvas.SetSortingOrder(kWindowOrder + 1);
  // The box starts out undrawn although its objects are active; the fade component is given this
  // canvas on the next line.
  lFadeCanvas.SetEnabled(false);
  lFade.fadeCanvas = &lFadeCanvas;

  // The tall variant has the box at y -420 instead of -600, a shift of 180 units.
  const Vector2 lBoxAt = aTall ? Vector2(0, -420) : Vector2(0, -600);
  GameObject& lBox = MenuBuilder::Element("DialogueBox", lFadeRoot.GetTransform(), lBoxAt, {960, 420});
  lData.dialogueBox = &lBox;
  GameObject& lPortrait = MenuBuilder::Element("Portrait", lBox.GetTransform(), {-360, 60}, {200, 200});
  // The starting picture and the speaker name "Sam" below belong together; code that changes the
  // speaker has to change both.
  lData.portraitImage = &lPortrait.AddComponent<Image>("PortraitSam");
  lData.portraitText = &MenuBuilder::Label("Speaker", lBox.GetTransform(), {-360, 150}, nullptr, "", "Sam");
  // The speaker and body labels get no translator and an empty key, unlike the continue button and
  // the tap hint, which pass lText and a key.
  lData.text = &MenuBuilder::Label("Body Text", lBox.GetTransform(), {100, 60}, nullptr, "");
  Button& lContinue = MenuBuilder::LabelledButton("TutorialContinue", lBox.GetTransform(), {300, -140}, &lText,
                                                  "TUTORIAL_CONTINUE", nullptr);
  lData.continueButton = &lContinue;
  lData.continueButtonText = MenuBuilder::ButtonLabel(lContinue);
  lData.tapAnywhereText = &MenuBuilder::Label("TapAnywhere", lBox.GetTransform(), {0, -180}, &lText, "TUTORIAL_TAP_ANYWHERE");
  // The window starts with the continue button active and the tap hint off.
  lData.tapAnywhereText.Get()->GetGameObject().SetActive(false);
}

void BuildHighlight(GameObject& aRoot) {
  auto& lMask = aRoot.AddComponent<HighlightMaskController>();
  // Creates one piece under the root and returns its handle. A piece that is not drawn is still a
  // real object, so the mask controller has all nine handles filled.
  auto lPiece = [&aRoot](const char* aName, bool aDrawn) {
    GameObject& lObject = GameObject::Create(aName, &aRoot.GetTransform());
    if (aDrawn) {
      auto& lSprite = lObject.AddComponent<SpriteRenderer>();
      lSprite.SetSprite(kPieceSprite);
      lSprite.SetSortingOrder(kHighlightOrder);
    }
    return Handle<GameObject>(&lObject);
  };
  // Only the corners are drawn in the terminal; the centre leaves the tile itself in view.
  lMask.centerMask = lPiece("Center", false);
  lMask.cornerTLMask = lPiece("CornerTL", true);
  lMask.cornerTRMask = lPiece("CornerTR", true);
  lMask.cornerBLMask = lPiece("CornerBL", true);
  lMask.cornerBRMask = lPiece("CornerBR", true);
  lMask.edgeMaskL = lPiece("EdgeL", false);
  lMask.edgeMaskR = lPiece("EdgeR", false);
  lMask.edgeMaskT = lPiece("EdgeT", false);
  lMask.edgeMaskB = lPiece("EdgeB", false);
  // Comes last because the pieces have to exist and be assigned before the controller can arrange
  // them.
  lMask.setHighlightSingleTile();
}

void BuildArrow(GameObject& aRoot) {
  auto& lSprite = aRoot.AddComponent<SpriteRenderer>();
  lSprite.SetSprite("TutorialArrow");
  lSprite.SetSortingOrder(kHighlightOrder);
}

}  // namespace

void RegisterTutorialWindowTemplates() {
  // Later calls return early, so callers need not know whether another scene has registered the
  // templates already.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kHighlightTemplate, BuildHighlight);
  Resources::RegisterTemplate(kArrowTemplate, BuildArrow);
  // A template builder receives only the root object, so each lambda fixes aTall for its name.
  Resources::RegisterTemplate(kWindowTemplate, [](GameObject& aRoot) { BuildWindow(aRoot, false); });
  Resources::RegisterTemplate(kTallWindowTemplate, [](GameObject& aRoot) { BuildWindow(aRoot, true); });
}
}  // namespace TutorialWindow
