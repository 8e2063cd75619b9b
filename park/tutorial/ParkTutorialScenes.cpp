/*
 * Builds in code the objects the park tutorials need and registers them as templates. Register
 * runs once and ties each spawnable id's path to BuildSequence, then hooks BuildManager into the
 * construction of the park HUD. BuildManager makes the controller with its overlay and wires its
 * fields while the object is inactive. Later the controller loads a sequence by the same path,
 * which is also the path of the JSON script that the sequence plays.
 */
#include "park/tutorial/ParkTutorialScenes.h"

#include <set>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/TutorialWindow.h"
#include "app/scenes/BuildExtensions.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/tutorial/TutorialWindowFade.h"
#include "park/tutorial/ParkTutorialActions.h"
#include "park/tutorial/ParkTutorialCanvasFade.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialTypes.h"
#include "park/tutorial/UIRedirectionScript.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitEntry;
using Brassfern::Reelkit::ReelkitSequence;

namespace ParkTutorialScenes {
namespace {
constexpr const char* kCanvasAnimator = "Animators/TutorialCanvas";
constexpr const char* kHighlightTemplate = "Menus/Tutorial/TutorialHighlight";

void BuildArrow(GameObject& aRoot) {
  aRoot.AddComponent<RectTransform>().SetSizeDelta({160, 120});
  // The arrow is drawn over things the player should press, so it must not catch the tap itself.
  aRoot.AddComponent<Image>("TutorialCurvedArrow").raycastTarget = false;
  MenuBuilder::Label("ArrowLabel", aRoot.GetTransform(), {0, 0}, nullptr, "", "-->");
}

// The texts a script shows, for its translator.
std::set<std::string> ScriptTextIds(const OrderedJson& aScript) {
  // A set, so a text used by several events is listed once. A script without an event array gives
  // an empty set, and events whose promptContent is missing or not a string are skipped.
  std::set<std::string> lIds;
  const auto lEvents = aScript.find("scriptEvents");
  if (lEvents == aScript.end() || !lEvents->is_array()) return lIds;
  for (const OrderedJson& lEvent : *lEvents)
    if (lEvent.is_object())
      if (auto lIt = lEvent.find("promptContent"); lIt != lEvent.end() && lIt->is_string()) lIds.insert(lIt->get<std::string>());
  return lIds;
}

// aPath serves twice: as the template's name and as the resource path of its script. The script is
// read here only to prepare the translator and the object links; the sequence receives just the
// path.
void BuildSequence(GameObject& aRoot, const std::string& aPath) {
  auto& lController = aRoot.AddComponent<ReelkitController>();
  lController.identifier = kControllerIdentifier;
  auto& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = kTextFile;
  // allExtraText is an optional, so it needs a value before the loop below adds ids through it.
  lTranslator.allExtraText.emplace();
  GameObject& lHolder = GameObject::Create("Sequence", &aRoot.GetTransform());
  auto& lSequence = lHolder.AddComponent<ReelkitSequence>();
  lSequence.resourcePath = aPath;
  std::string lError;  // a missing or broken script is reported when the sequence loads it
  // A missing file is not even tried and a broken one gives no value. Either way the object is
  // still completed, only without texts and links.
  if (std::optional<OrderedJson> lScript = Resources::FileOf(aPath) ? Resources::LoadJson(aPath, &lError) : std::nullopt) {
    for (const std::string& lId : ScriptTextIds(*lScript)) lTranslator.allExtraText->Add(lId, "");
    // Links every event that has a string eventGuid to this copy's translator under the name
    // "menuTranslator". The JSON cannot hold a pointer to an object that is created only now.
    if (auto lEvents = lScript->find("scriptEvents"); lEvents != lScript->end() && lEvents->is_array())
      for (const OrderedJson& lEvent : *lEvents)
        if (lEvent.is_object() && lEvent.contains("eventGuid") && lEvent["eventGuid"].is_string())
          lSequence.cachedObjects.Add(lEvent["eventGuid"].get<std::string>(), "menuTranslator", ReelkitEntry(&lTranslator));
  }
  // The controller's WatchAndCleanUp takes the disappearance of this object as the end of a
  // tutorial that sent no report.
  lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::Destroy});
}

Image& FullScreenImage(const char* aName, Transform& aParent, const char* aSprite) {
  GameObject& lObject = MenuBuilder::Element(aName, aParent, {0, 0}, {1080, 1920});
  Image& lImage = lObject.AddComponent<Image>(aSprite);
  // Taps pass through the image even while it darkens the screen, so the button a page points at
  // stays usable. It starts disabled, and the controller switches it on through SetImage.
  lImage.raycastTarget = false;
  lImage.SetEnabled(false);
  return lImage;
}
}  // namespace

// Needs the arrow and highlight templates to be registered already. Register sees to that by
// hooking this function in only after registering them.
GameObject& BuildManager() {
  GameObject& lRoot = GameObject::Create(ParkTutorialController::kObjectName);
  lRoot.SetActive(false);  // woken once its scene data is set
  auto& lController = lRoot.AddComponent<ParkTutorialController>();
  lRoot.AddComponent<UIRedirectionScript>();

  GameObject& lCanvasObject = GameObject::Create(kCanvasName, &lRoot.GetTransform());
  lCanvasObject.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
  auto& lCanvas = lCanvasObject.AddComponent<Canvas>();
  lCanvas.SetSortingOrder(kOverlayOrder);
  // Both canvases start disabled, so the overlay stays hidden until a tutorial fades it in.
  lCanvas.SetEnabled(false);
  lCanvasObject.AddComponent<CanvasGroup>();
  // The fade: the window's animator switches the content's canvas ("WindowOn", "WindowOff").
  GameObject& lContent = MenuBuilder::Element("TutorialContent", lCanvasObject.GetTransform(), {0, 0}, {1080, 1920});
  auto& lContentCanvas = lContent.AddComponent<Canvas>();
  lContentCanvas.SetSortingOrder(kOverlayOrder);
  lContentCanvas.SetEnabled(false);
  auto& lAnimator = lContent.AddComponent<Animator>();
  lAnimator.SetController(kCanvasAnimator);
  lContent.AddComponent<TutorialWindowFade>().fadeCanvas = &lContentCanvas;
  auto& lGroupFade = lContent.AddComponent<ParkTutorialCanvasGroupFade>();
  // Relies on the CanvasGroup added to the outer canvas object above; the group and canvas given
  // here are the outer ones, while the window fade gets the content's own canvas.
  lGroupFade.group = lCanvasObject.GetComponent<CanvasGroup>();
  lGroupFade.canvas = &lCanvas;

  lController.thisCanvas = &lCanvas;
  // The overlay canvas is also the reference for highlight positions, so both fields point to one
  // object.
  lController.refUICanvas = &lCanvas;
  lController.overlayContent = &lContent.GetTransform();
  lController.canvasAnimator = &lAnimator;
  lController.darkenerImage = &FullScreenImage("Darkener", lContent.GetTransform(), "TutorialDarkening");
  lController.darkenerGradientImage = &FullScreenImage("GradientDarkener", lContent.GetTransform(), "TutorialGradient");
  GameObject& lGlow = MenuBuilder::Element("TutorialGlow", lContent.GetTransform(), {0, 0}, {240, 240});
  Image& lGlowImage = lGlow.AddComponent<Image>("TutorialGlow");
  lGlowImage.raycastTarget = false;
  lGlowImage.SetEnabled(false);
  lController.tutorialGlowImage = &lGlowImage;
  Text& lPrompt = MenuBuilder::Label("TutorialPrompt", lContent.GetTransform(), {0, 300}, nullptr, "");
  if (RectTransform* lRect = lPrompt.GetComponent<RectTransform>()) lRect->SetSizeDelta({900, 240});
  lController.promptTxtMesh = &lPrompt;

  GameObject& lShadow = GameObject::Create("TutorialShadow", &lRoot.GetTransform());
  lController.shadowSprRend = &lShadow.AddComponent<SpriteRenderer>("TutorialShadow");
  lController.highlightPrefab = Resources::LoadTemplate(kHighlightTemplate);
  lController.curveArrowPrefab = Resources::LoadTemplate(kArrowTemplate);
  // Activating earlier would let Awake run with an empty shadowSprRend, and the shadow would stay
  // visible.
  lRoot.SetActive(true);
  return lRoot;
}

void Register() {
  static bool sRegistered = false;
  // A second pass would hook BuildManager in again, and the HUD would get two managers, each
  // running the tutorials.
  if (sRegistered) return;
  sRegistered = true;
  TutorialWindow::RegisterTutorialWindowTemplates();  // the dialogue window and the highlight
  ParkTutorialActions::RegisterParkTutorialEvents();
  Resources::RegisterTemplate(kArrowTemplate, BuildArrow);
  size_t lCount = 0;
  // lCount is filled by the call and bounds the loop; the array carries no length of its own.
  const int* lIds = ParkTutorials::SpawnableIds(lCount);
  for (size_t i = 0; i < lCount; ++i) {
    const std::string lPath = ParkTutorials::TemplatePath(lIds[i]);
    // The path is captured by value, because the builder runs long after this loop's string is
    // gone. SpawnTutorialObject gets its path from the same TemplatePath, so the two names agree.
    Resources::RegisterTemplate(lPath, [lPath](GameObject& aRoot) { BuildSequence(aRoot, lPath); });
  }
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), [](GameObject&) { BuildManager(); });
}
}  // namespace ParkTutorialScenes
