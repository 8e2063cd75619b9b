#pragma once
// The side-level map ("SideLevelsMap"): a side-level event's levels as a trail of nodes with the
// player's portrait as the marker. Opened after a side-level win it walks the marker along the curve
// from the node of the level just won to the node of the next one, then the event pays the rewards of
// the new level count; opened otherwise it only shows where the player stands. A node that carries a
// reward has a button that previews it ("SideLevelsReward"). The first time the player sees the map,
// the park tutorial plays its introduction.
//
// Choices:
// - Node positions, curves, scroll positions and art are content ("LiveEvents/SideLevelsMap",
//   SideLevelMapLayout); the event's display data swaps the art.
// - A map whose layout did not load has no nodes and refuses to open (SideLevelMap::Open answers
//   false), so the walk and its rewards are offered again at the next park start.
// - The saved entry is read through the event at every use (a save sync can replace it), never kept.
// - The introduction waits until the set-up has handed over, the walk has paid and the map is the
//   menu on top (the reward popup closed), so the lesson talks about the map the player sees.
// - An introduction that cannot show (no park tutorial controller, a lesson that does not spawn, or
//   one that ends without being marked seen) is one line; the map scrolls again and the lesson is not
//   tried again in this opening (InfoButton asks again).
// - The marker's line says which node the marker stands on, read from where it is.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/RewardPopup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class Button;
class GameObject;
class Image;
class MenuTranslator;
class ParkController;
class ParkTutorialController;
class RectTransform;
class ScrollRect;
class SideLevelButtonController;
class SideLevelEvent;
class Text;
struct SideLevelDisplayData;
struct SideLevelEventEntry;
struct SideLevelRewards;
namespace Brassfern::Bezier {
class BezierCurve;
}

class SideLevelMapController;

// One node of the map: side level `level` (from 1), or the start before the first.
class LevelNode : public Component {
  JR_COMPONENT(LevelNode)
 public:
  LevelNode() = default;

  // Scene data.
  Handle<Image> sprite;                                   // the node's picture
  Handle<GameObject> buttonObj;                           // the reward button's object
  Handle<Button> button;                                  // previews the node's reward
  Handle<Image> inactiveNodeSprite;                       // the mark of a won node
  Handle<Brassfern::Bezier::BezierCurve> pathToNextNode;  // to the next node; none on the last
  float targetX = 0;                                      // the content's horizontal position that shows it
  Handle<Text> label;                                     // "Level 3", with "(won)" once won
  // Run-time state.
  Handle<SideLevelMapController> parent;
  int level = 0;              // from 1; 0 for the start node
  int levelRewardIndex = -1;  // the node's reward in the event's levelRewards; -1 for none

  // Sets the node up for the map's event: its reward button, its won look and its line.
  void Initialize(SideLevelMapController* aMap, int aLevel);
  // The reward button: previews the node's reward in a fresh "SideLevelsReward"; grants nothing.
  void OpenNodeReward();
  // The level is won (its number at most the entry's level count).
  bool IsWon() const { return mWon; }

 private:
  bool mWon = false;
};

class SideLevelMapController : public Component {
  JR_COMPONENT(SideLevelMapController)
 public:
  static constexpr const char* kMenu = "SideLevelsMap";
  static constexpr const char* kRewardMenu = "SideLevelsReward";
  static constexpr const char* kTextFile = "SideLevelMap.xml";
  static constexpr const char* kRewardTitle = "Level Completion Rewards";
  static constexpr float kIntroContentX = 638.7118f;  // where the introduction puts the content
  static constexpr float kOnNode = 1.0f;              // how near a node the marker counts as on it

  SideLevelMapController() = default;

  // Scene data.
  Handle<SideLevelButtonController> sideLevelController;  // the map's own play button
  Handle<LevelNode> startNode;                            // before the first level; its curve leads to it
  std::vector<Handle<LevelNode>> levelNodes;              // node i is side level i + 1
  Handle<RectTransform> content;                          // the scrolled map
  Handle<GameObject> playerObj;                           // the marker
  Handle<Image> playerIcon;                               // the marker's portrait
  float playerSpeed = 1.0f;                               // share of a curve walked per second
  float initializeTime = 1.0f;                            // seconds between the opening and the walk
  std::vector<Handle<Button>> buttons;                    // not usable during the set-up and the walk
  Handle<Image> mapSpriteA, mapSpriteB, mapSpriteC;       // the three sections
  Handle<ScrollRect> mapScrollRect;                       // off while the introduction shows
  Handle<Text> playerText;                                // the marker's line: the node it stands on
  Handle<MenuTranslator> translator;                      // the map's words
  std::string defaultLevelIcon, defaultLastLevelIcon;     // the nodes' pictures before the event's
  std::string defaultMapA, defaultMapB, defaultMapC;

  // Run-time state.
  std::weak_ptr<SideLevelEvent> currentEvent;
  int prevNode = 0;                                // the node the walk starts from
  float playerMovePercent = 0;                     // 0..1 along path
  Handle<Brassfern::Bezier::BezierCurve> path;     // the curve being walked; none when the marker stands
  Handle<LevelNode> targetNode;                    // the node at the end of the walk; may be none
  bool isRunningTutorial = false;
  Handle<ParkTutorialController> parkTutCtrl;

  SideLevelEvent* CurrentEvent() const;
  // The event's saved entry, read now; null without one.
  SideLevelEventEntry* CurrentEventEntry() const;

  // Shows aEvent's trail: stops an earlier opening's set-up and starts Initialize.
  void Open(const std::shared_ptr<SideLevelEvent>& aEvent, ParkController* aPark);
  // The set-up: nodes, portrait and marker, initializeTime seconds with the buttons off, then the walk.
  Routine Initialize(std::shared_ptr<SideLevelEvent> aEvent, Handle<ParkController> aPark);
  // The event's art over the map's (null: nothing).
  void ApplyCustomData(const SideLevelDisplayData* aData);
  void ToggleButtons(bool aInteractable);
  // Starts the walk from aCurrent towards aTarget (may be null), or shows the state when nothing is due.
  void OnOpenAnimFinished(LevelNode* aCurrent, LevelNode* aTarget);
  // Plays the introduction again (content-bound to the map's info button).
  void InfoButton();

  // The node the marker stands on: -1 the start node, 0.. a level node; none while it is hidden or
  // between two nodes.
  std::optional<int> MarkerNode() const;
  bool Walking() const;
  // The set-up has handed over to the walk (or to the standing map).
  bool SetUpDone() const { return mSetUpDone; }
  // A word of the map's text table in the player's language.
  std::string Word(const std::string& aId) const;

 protected:
  void Update() override;

 private:
  void Walk();
  void Introduction();
  void GiveUpIntroduction(const std::string& aWhy);
  void ShowMarkerLine();
  void PlaceMarkerOn(const LevelNode* aNode);
  void ScrollTo(float aX);
  LevelNode* NodeAt(int aIndex) const;
  bool OnTop() const;

  bool mSetUpDone = false;
  bool mIntroGivenUp = false;  // this opening's introduction could not show
  RoutineHandle mSetUp;
};

namespace SideLevelMap {
// The preview rows of a reward: one per currency (its icon, the amount with separators), then the
// infinite lives when it has hours. Grants nothing.
std::vector<RewardPopup> RewardRows(const SideLevelRewards& aReward);
// Opens "SideLevelsMap" for the event (the live-event manager's seam); false when the map cannot
// open here (no menus, refused, a layout that did not load), so it is asked again.
bool Open(SideLevelEvent& aEvent, SideLevelEventEntry& aEntry, ParkController* aPark);
// Registers the map and its reward preview in the park's menus. Once.
void Register();
// Fills the live-event manager's seam with Open when it is empty.
void Install();
}  // namespace SideLevelMap
