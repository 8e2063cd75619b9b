// The side-level map's templates: "SideLevelsMap" laid out from its content file, and the reward
// preview "SideLevelsReward"; their menu keys in the park; the live-event manager's seam.
#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/screens/RewardIcon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/Bezier/BezierCurve.h"
#include "liveops/EventRewardPopupController.h"
#include "liveops/LiveEvent.h"
#include "liveops/LiveEventManager.h"
#include "liveops/SideLevelButton.h"
#include "liveops/SideLevelMap.h"
#include "liveops/SideLevelMapLayout.h"

using namespace MenuBuilder;
using Brassfern::Bezier::BezierCurve;

namespace {
constexpr const char* kMapTemplate = "Menus/Events/SideLevelsMap";
constexpr const char* kRewardTemplate = "Menus/Events/SideLevelsReward";
constexpr const char* kRewardTextFile = "Screens.xml";  // the reward popup's continue text
constexpr int kMapOrder = 12;     // above the park's menus
constexpr int kRewardOrder = 22;  // a popup
constexpr Vector2 kViewSize{1080, 1400};
constexpr Vector2 kNodeSize{160, 160};

// The curve hangs under the content like the nodes do, so its points are in the same space as
// theirs. The layout gives control points as offsets, while the curve takes positions, so each
// offset is added to its point: point {100, 50} with out {30, -10} puts the up tangent at {130,
// 40, 0}. Up carries the outgoing side and down the incoming one; exchanging them would bend the
// path the wrong way at each point.
BezierCurve& Curve(const std::string& aName, Transform& aContent, const std::vector<SideLevelMapPathPoint>& aPoints) {
  GameObject& lObject = GameObject::Create(aName, &aContent);
  BezierCurve& lCurve = lObject.AddComponent<BezierCurve>();
  for (const SideLevelMapPathPoint& p : aPoints) {
    auto& lPoint = lCurve.AddPoint();
    lPoint.SetMainPointLocal({p.point.x, p.point.y, 0});
    lPoint.SetUpTangentLocal({p.point.x + p.out.x, p.point.y + p.out.y, 0});
    lPoint.SetDownTangentLocal({p.point.x + p.in.x, p.point.y + p.in.y, 0});
  }
  return lCurve;
}

// Used for the start node and the level nodes alike. The path object becomes a sibling of the
// node, not its child, because its points are measured from the content's centre; under the node
// they would be shifted by the node's own position. With no path in the layout, pathToNextNode is
// not touched.
LevelNode& Node(const std::string& aName, Transform& aContent, const SideLevelMapNodeLayout& aLayout,
                const std::string& aSprite) {
  GameObject& lObject = Element(aName, aContent, aLayout.position, kNodeSize);
  LevelNode& lNode = lObject.AddComponent<LevelNode>();
  lNode.sprite = &lObject.AddComponent<Image>(aSprite);
  lNode.targetX = aLayout.targetX;
  if (!aLayout.pathToNextNode.empty()) lNode.pathToNextNode = &Curve(aName + "Path", aContent, aLayout.pathToNextNode);
  return lNode;
}

// Builds the map in dependency order: controller, layout, content, nodes, marker, then the buttons
// that call back into the controllers. The levelNodes list filled here is also what Open later
// checks to decide whether there is a map to show.
void BuildMap(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, SideLevelMapController::kTextFile, kMapOrder);
  // The words the map writes itself (node lines, the marker's line).
  ExtraTexts(lTranslator, {"SIDEMAP_LEVEL", "SIDEMAP_WON", "SIDEMAP_HERE", "SIDEMAP_WALKING", "SIDEMAP_WALKING_ON",
                           "SIDEMAP_AT_START"});
  SideLevelMapController& lMap = aRoot.AddComponent<SideLevelMapController>();
  lMap.translator = &lTranslator;
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 850}, &lTranslator, "SIDEMAP_TITLE");

  std::string lError;
  std::optional<SideLevelMapLayout> lLayout = SideLevelMapLayout::Load(lError);
  if (!lLayout) {
    Log::Error("The side-level map has no trail: " + lError);
    // A default layout lets the rest of the builder run with usable sizes and speeds. Its
    // levelNodes is empty, so no node is made, the start node included, and Open refuses to show
    // the map.
    lLayout.emplace();
  }
  lMap.playerSpeed = lLayout->playerSpeed;
  lMap.initializeTime = lLayout->initializeTime;
  lMap.defaultLevelIcon = lLayout->levelIcon;
  lMap.defaultLastLevelIcon = lLayout->lastLevelIcon;
  lMap.defaultMapA = lLayout->mapA;
  lMap.defaultMapB = lLayout->mapB;
  lMap.defaultMapC = lLayout->mapC;

  // The view and its content, three sections side by side.
  GameObject& lView = Element("MapView", lRoot, {0, 50}, kViewSize);
  lView.AddComponent<Image>();
  ScrollRect& lScroll = lView.AddComponent<ScrollRect>();
  // The trail runs left to right only. With the default content of 3240 by 1400 the height equals
  // the view's, so there is nothing to scroll vertically.
  lScroll.vertical = false;
  GameObject& lContentObject = Element("MapContent", lView.GetTransform(), {0, 0}, lLayout->contentSize);
  lMap.content = lContentObject.GetComponent<RectTransform>();
  lScroll.content = lMap.content;
  lMap.mapScrollRect = &lScroll;
  Transform& lContent = lContentObject.GetTransform();
  // Sections are placed by their centres. With the default width of 3240 a third is 1080, the
  // width of the view; the centres are at -1080, 0 and 1080, and together the sections cover -1620
  // to 1620 without a gap.
  const float lThird = lLayout->contentSize.x / 3;
  const auto lSection = [&](const char* aName, float aX, const std::string& aSprite) {
    GameObject& lPart = Element(aName, lContent, {aX, 0}, {lThird, lLayout->contentSize.y});
    Image& lImage = lPart.AddComponent<Image>(aSprite);
    // The art does not take touches, so a drag over it can reach the view that scrolls.
    lImage.raycastTarget = false;
    return Handle<Image>(&lImage);
  };
  lMap.mapSpriteA = lSection("MapA", -lThird, lLayout->mapA);
  lMap.mapSpriteB = lSection("MapB", 0, lLayout->mapB);
  lMap.mapSpriteC = lSection("MapC", lThird, lLayout->mapC);

  // The nodes: the start, then one per side level with its line, its won mark and its reward button.
  if (!lLayout->levelNodes.empty()) lMap.startNode = &Node("StartNode", lContent, lLayout->startNode, lLayout->startIcon);
  // Names count from 1, and levelNodes keeps the trail's order. With three levels, i = 2 gives
  // "Node3", and since 2 + 1 equals the size it gets lastLevelIcon; the two before it get
  // levelIcon. A trail of one level has only the last icon.
  for (size_t i = 0; i < lLayout->levelNodes.size(); ++i) {
    const bool lLast = i + 1 == lLayout->levelNodes.size();
    const std::string lName = fmt::format("Node{}", i + 1);
    LevelNode& lNode = Node(lName, lContent, lLayout->levelNodes[i], lLast ? lLayout->lastLevelIcon : lLayout->levelIcon);
    Transform& lAt = lNode.GetTransform();
    lNode.label = &Label("Label", lAt, {0, 110}, nullptr, "", "");
    // The won mark has the node's own size and centre, so it covers the icon once shown. It and
    // the reward button both start hidden.
    lNode.inactiveNodeSprite = &Hidden(Element("Won", lAt, {0, 0}, kNodeSize)).AddComponent<Image>(lLayout->wonLevelIcon);
    // The listener is bound to this very node, so a press opens this node's reward. The node's
    // name goes into the button's name to keep the buttons apart along the trail.
    Button& lReward = LabelledButton(lName + "Reward", lAt, {0, -130}, &lTranslator, "SIDEMAP_PRIZE",
                                     Call(lNode, &LevelNode::OpenNodeReward));
    lNode.button = &lReward;
    lNode.buttonObj = &Hidden(lReward.GetGameObject());
    lMap.levelNodes.emplace_back(&lNode);
  }

  // The marker: the player's portrait, and its line.
  GameObject& lMarker = Element("PlayerMarker", lContent, lLayout->startNode.position, {120, 120});
  Text& lMarkerLine = lMarker.AddComponent<Text>("");
  lMarkerLine.raycastTarget = false;
  lMap.playerText = &lMarkerLine;
  lMap.playerObj = &lMarker;
  Image& lPortrait = Element("Portrait", lMarker.GetTransform(), {0, 0}, {120, 120}).AddComponent<Image>();
  lPortrait.raycastTarget = false;
  lMap.playerIcon = &lPortrait;

  // The map's own play button (the next level's number after its word), the lesson again, close.
  Button& lPlay = LabelledButton("MapPlayButton", lRoot, {0, -720}, &lTranslator, "SIDEMAP_PLAY", nullptr);
  GameObject& lPlayObject = lPlay.GetGameObject();
  SideLevelButtonController& lPlayController = lPlayObject.AddComponent<SideLevelButtonController>();
  Text& lNumber = Label("Number", lPlayObject.GetTransform(), {200, 0}, nullptr, "", "");
  lPlayController.levelNumber = &lNumber;
  lPlayController.playIcon = lPlayObject.GetComponent<Image>();
  // Added only now because the controller sits on the button's own object, which has to exist
  // first; that is why the button was made with a null action.
  lPlay.onClick.AddSceneListener(Call(lPlayController, &SideLevelButtonController::OpenSidePuzzleSetup));
  lMap.sideLevelController = &lPlayController;
  Button& lInfo = LabelledButton("InfoButton", lRoot, {-380, 850}, &lTranslator, "SIDEMAP_INFO",
                                 Call(lMap, &SideLevelMapController::InfoButton));
  Button& lClose = CloseButton(lRoot, {0, -860}, &lTranslator);
  // Only the map's three own buttons are listed here; the nodes' reward buttons are reached
  // through their nodes.
  lMap.buttons = {Handle<Button>(&lPlay), Handle<Button>(&lInfo), Handle<Button>(&lClose)};
}

// Builds the preview's fixed frame and hands its pieces to the popup controller. Title, amount and
// button label are created blank, so whoever shows the popup has to supply their words.
void BuildReward(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kRewardTextFile, kRewardOrder);
  ExtraTexts(lTranslator, {"GENERALPOPUP_CONTINUE"});
  EventRewardPopupController& lPopup = aRoot.AddComponent<EventRewardPopupController>();
  lPopup.translator = &lTranslator;
  lPopup.coinSprite = "icon_coin";
  Transform& lRoot = aRoot.GetTransform();
  lPopup.menu = &Element("Background", lRoot, {0, 0}, {1000, 1500}).AddComponent<Image>();
  lPopup.menu.Get()->raycastTarget = false;
  lPopup.menuContent = &Element("InnerBox", lRoot, {0, 50}, {880, 900}).AddComponent<Image>();
  lPopup.menuContent.Get()->raycastTarget = false;
  lPopup.title = &Label("Title", lRoot, {0, 600}, nullptr, "");
  // Both fields point at the same label, so text written through either one appears in the same
  // place.
  lPopup.titleText = lPopup.title;
  lPopup.upperContentObj = &Element("UpperRow", lRoot, {0, 200}, {1000, 250});
  lPopup.lowerContentObj = &Element("LowerRow", lRoot, {0, -100}, {1000, 250});
  // Hidden because it serves as the popup's iconTemplate and is not itself a reward to display.
  GameObject& lIconObject = Hidden(Element("RewardIconTemplate", lRoot, {0, 0}, {200, 200}));
  RewardIcon& lIcon = lIconObject.AddComponent<RewardIcon>();
  lIcon.icon = &Element("Icon", lIconObject.GetTransform(), {0, 30}, {120, 120}).AddComponent<Image>();
  lIcon.iconAmount = &Label("Amount", lIconObject.GetTransform(), {0, -70}, nullptr, "");
  lPopup.iconTemplate = &lIcon;
  Button& lContinue = LabelledButton("ContinueButton", lRoot, {0, -600}, nullptr, "", nullptr);
  lPopup.buttonText = ButtonLabel(lContinue);
  // The popup's own close handling is added before the listener that closes the menu; keep that
  // order. The type is spelled out because OnMenuClose is named through the base class while
  // lPopup is of the derived one.
  lContinue.onClick.AddSceneListener(Call<RewardPopupController>(lPopup, &RewardPopupController::OnMenuClose));
  lContinue.onClick.AddSceneListener([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}
}  // namespace

namespace SideLevelMap {

// Returns true only when the map is on screen and has been given its event. The template is
// examined before anything is shown, so a missing menu or an empty trail ends in a warning and not
// in a blank map.
bool Open(SideLevelEvent& aEvent, SideLevelEventEntry& aEntry, ParkController* aPark) {
  (void)aEntry;  // read through the event at every use
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  if (!lMenus || !lMenus->TryGetShowableTemplate(SideLevelMapController::kMenu, lTemplate) || !lTemplate) {
    Log::Warning("Side-level event " + aEvent.eventId + ": no \"SideLevelsMap\" menu here");
    return false;
  }
  const SideLevelMapController* lLayout = lTemplate->GetComponent<SideLevelMapController>();
  if (!lLayout || lLayout->levelNodes.empty()) {
    Log::Warning("Side-level event " + aEvent.eventId + ": the side-level map has no trail to show");
    return false;
  }
  SideLevelMapController* lMap = lMenus->ShowAndGetMenu<SideLevelMapController>(SideLevelMapController::kMenu);
  if (!lMap) return false;
  // shared_from_this needs the event to be owned by a shared_ptr already; otherwise it throws. The
  // cast brings the pointer back to the side-level type that the map expects.
  lMap->Open(std::static_pointer_cast<SideLevelEvent>(aEvent.shared_from_this()), aPark);
  return true;
}

// Later calls do nothing, so the templates and the park's menu entries are added once however
// often this is called.
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kMapTemplate, BuildMap);
  Resources::RegisterTemplate(kRewardTemplate, BuildReward);
  SceneMenuTable::Add("Park", SideLevelMapController::kMenu, kMapTemplate);
  SceneMenuTable::Add("Park", SideLevelMapController::kRewardMenu, kRewardTemplate);
}

// Needs a live manager and does nothing without one, so it has to be called once the manager
// exists. A hook that is already set is kept, which also makes repeated calls harmless.
void Install() {
  LiveEventManager* lManager = LiveEventManager::Instance();
  if (lManager && !lManager->openSideLevelMap) lManager->openSideLevelMap = Open;
}

}  // namespace SideLevelMap
