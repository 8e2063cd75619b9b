// The side-level map: the marker's walk from the node of the level just won to the next node and the
// payment on arrival, the map that only shows the state, the nodes' reward buttons and won marks, the
// reward preview, the introduction lesson and the map's layout file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveEventFixture.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/screens/ScreenMenus.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "liveops/EventRewardPopupController.h"
#include "liveops/SideLevelButton.h"
#include "liveops/SideLevelMap.h"
#include "liveops/SideLevelMapLayout.h"
#include "online/PlayFabManager.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialScenes.h"
#include "support/CaseName.h"

namespace {

// A trail with a reward at 0 wins (paid at the first opening), rewards at 1 and 2 (lives only) and the
// last at 5, shown on the game's map of five nodes.
const char* kTrail = R"({"sideLevelEventArray": [
  {"eventId": "trail", "triggeringIds": ["trail"], "unlockLevel": 1, "levelSequence": "SideLevels/LanternTrail",
   "popupSkin": "Skin_Trail", "innerBoxSprite": "Box_Trail", "titleTextColor": [1, 0.5, 0, 1],
   "displayData": {"mapB": "Trail_MapB", "smallLevelIcon": "Trail_Small", "bigLevelIcon": "Trail_Big"},
   "levelRewards": [
     {"level": 0, "rewards": [{"rewardType": 0, "value": 100}]},
     {"level": 1, "rewards": [{"rewardType": 0, "value": 200}]},
     {"level": 2, "rewards": [], "infiniteLifeHours": 2},
     {"level": 5, "rewards": [{"rewardType": 0, "value": 1500}, {"rewardType": 6, "value": 1}], "infiniteLifeHours": 1}]}]})";

constexpr int kNodes = 5;  // the game's map

class SideLevelMapTest : public LiveEventFixture {
 protected:
  void SetUp() override {
    LiveEventFixture::SetUp();
    ASSERT_TRUE(LogIn());
    ScreenMenus::Register();
    LiveOpsScenes::Register();
    ParkTutorialScenes::Register();
    GameObject::Create("Localization").AddComponent<LocalizationManager>();
    GameObject& lMenus = GameObject::Create("Menus");
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>();
    auto& lManager = lMenus.AddComponent<MenuManager>();
    lManager.AddMenu(SideLevelMapController::kMenu, "Menus/Events/SideLevelsMap");
    lManager.AddMenu(SideLevelMapController::kRewardMenu, "Menus/Events/SideLevelsReward");
    lManager.AddMenu("RewardPopup", "Menus/RewardPopup");
    lMenus.SetActive(true);
    Step(2);
    ASSERT_TRUE(Events().Configure(kTrail, "trail.json"));
    SetLevel(20);
    ASSERT_TRUE(ServeFeed(FeedOf("trail", PlayFabManager::ServerTime().AddDays(2))));
    ParkStart();
    ASSERT_NE(Trail().Entry(), nullptr);
    Data().tutorialFinishedEventStPatsIntro = true;  // the lesson has its own tests below
  }

  SideLevelEvent& Trail() { return *Events().SideLevelEvents().Active("trail"); }
  SideLevelEventEntry& Entry() { return *Trail().Entry(); }
  // The map opened by the event, as the park start or the event list opens it.
  SideLevelMapController& OpenMap(int aCurrentLevel, bool aAdvance) {
    Entry().currentLevel = aCurrentLevel;
    Entry().advanceNode = aAdvance;
    Trail().OpenSideLevelMap();
    auto* lMap = GameObject::FindObjectOfType<SideLevelMapController>();
    EXPECT_NE(lMap, nullptr);
    EXPECT_TRUE(Menus().IsMenuCurrent(SideLevelMapController::kMenu));
    return *lMap;
  }
  MenuManager& Menus() { return *MenuManager::Instance(); }
  static bool ButtonsUsable(const SideLevelMapController& aMap) {
    for (const Handle<Button>& lButton : aMap.buttons)
      if (!lButton.Get()->IsInteractable()) return false;
    return !aMap.buttons.empty();
  }
  static std::string Shown(const Handle<Text>& aText) {
    const Text* lText = aText.Get();
    return lText && lText->GetGameObject().ActiveInHierarchy() ? lText->GetText() : "";
  }
  // The texts of the popup's rows that show, in the order given (three or more alternate between the
  // upper and the lower row).
  static std::vector<std::string> Rows(const RewardPopupController& aPopup) {
    std::vector<std::string> lUpper, lLower, lRows;
    for (auto [lRow, lOut] : {std::pair{&aPopup.upperRewardPopups, &lUpper}, std::pair{&aPopup.lowerRewardPopups, &lLower}})
      for (const Handle<RewardIcon>& lIcon : *lRow)
        if (lIcon.Get() && lIcon.Get()->GetGameObject().ActiveSelf()) lOut->push_back(lIcon.Get()->iconAmount.Get()->GetText());
    for (size_t i = 0; i < lUpper.size(); ++i) {
      lRows.push_back(lUpper[i]);
      if (i < lLower.size()) lRows.push_back(lLower[i]);
    }
    return lRows;
  }
  // The title of the reward popup on top ("" when none is).
  std::string RewardPopupTitle() {
    BaseShowable* lTop = Menus().Current();
    auto* lPopup = lTop ? lTop->GetComponent<RewardPopupController>() : nullptr;
    return lPopup ? lPopup->title.Get()->GetText() : "";
  }
};

// The walk: where the marker stands during the opening's wait and when the walk starts, where it
// walks and what is paid on arrival, for a new entry, a win, the last node, past the last node and an
// opening with nothing due.
struct WalkCase {
  const char* name;
  int currentLevel;
  bool advanceNode;
  int nodeDuringWait;  // -2 hidden, -1 the start node, 0.. a level node
  int nodeAtStart;     // where the walk starts
  bool walks;          // along a curve (one second), or paid at once
  int nodeAfter;
  int coinsPaid;
  const char* popupTitle;  // "" for none
};
JR_CASE_PRINTS_NAME(WalkCase)

class SideLevelMapWalk : public SideLevelMapTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(SideLevelMapWalk, TheMarkerWalksToTheNodeOfTheLevelCountAndThePaymentComesOnArrival) {
  const WalkCase& c = GetParam();
  const int lCoins = Data().Coins().Value();
  SideLevelMapController& lMap = OpenMap(c.currentLevel, c.advanceNode);
  Step();
  EXPECT_FALSE(ButtonsUsable(lMap)) << "not usable during the wait";
  if (c.nodeDuringWait == -2) {
    EXPECT_FALSE(lMap.playerObj.Get()->ActiveSelf());
    EXPECT_EQ(Shown(lMap.playerText), "");
  } else {
    EXPECT_EQ(lMap.MarkerNode(), c.nodeDuringWait);
  }
  StepSeconds(lMap.initializeTime - 0.1);
  EXPECT_FALSE(lMap.SetUpDone());
  EXPECT_EQ(Data().Coins().Value(), lCoins) << "nothing paid during the wait";
  ASSERT_TRUE(StepUntil(20, [&] { return lMap.SetUpDone(); }));
  EXPECT_TRUE(lMap.playerObj.Get()->ActiveSelf());
  if (c.walks) {
    EXPECT_EQ(lMap.MarkerNode(), c.nodeAtStart) << "the walk starts on the node of the level just won";
    EXPECT_TRUE(lMap.Walking());
    EXPECT_FALSE(ButtonsUsable(lMap));
    StepSeconds(0.5);
    EXPECT_TRUE(lMap.Walking()) << "a walk lasts a second";
    EXPECT_EQ(lMap.MarkerNode(), std::nullopt) << "between the nodes";
    EXPECT_EQ(Shown(lMap.playerText), "On your way to Level " + std::to_string(c.nodeAfter + 1));
    EXPECT_EQ(Data().Coins().Value(), lCoins);
    StepSeconds(0.5);
  }
  Step(2);
  EXPECT_FALSE(lMap.Walking());
  EXPECT_TRUE(ButtonsUsable(lMap));
  EXPECT_EQ(lMap.MarkerNode(), c.nodeAfter);
  EXPECT_EQ(Shown(lMap.playerText), "You are here: Level " + std::to_string(c.nodeAfter + 1));
  EXPECT_EQ(Data().Coins().Value(), lCoins + c.coinsPaid);
  EXPECT_FALSE(Entry().advanceNode);
  EXPECT_EQ(RewardPopupTitle(), c.popupTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SideLevelMapWalk,
    ::testing::Values(
        // A new entry: hidden during the wait, shown on the start node, walks to node 0 and pays 0 wins.
        WalkCase{"NewEntry", 0, true, -2, -1, true, 0, 100, "Level 0 Completion Reward!"},
        WalkCase{"FirstWin", 1, true, 1, 0, true, 1, 200, "Level 1 Completion Reward!"},
        WalkCase{"SecondWinPaysLivesOnly", 2, true, 2, 1, true, 2, 0, "Level 2 Completion Reward!"},
        // The last level won: the marker stays on the last node, which has no curve: paid at once.
        WalkCase{"LastNode", kNodes, true, kNodes - 1, kNodes - 1, false, kNodes - 1, 1500, "Level 5 Completion Reward!"},
        WalkCase{"PastTheLastNode", kNodes + 3, true, kNodes - 1, kNodes - 1, false, kNodes - 1, 0, ""},
        // Opened again (the event list) with nothing due: no walk, no payment.
        WalkCase{"NothingDue", 2, false, 2, 2, false, 2, 0, ""}),
    CaseName());

// The nodes of a trail three levels in: won levels greyed with their reward buttons hidden, a level no
// reward names without a button, the next rewarded level's button shown; the event's art on the map.
TEST_F(SideLevelMapTest, WonNodesAreGreyedAndOnlyUnwonRewardedNodesOfferTheirReward) {
  SideLevelMapController& lMap = OpenMap(3, false);
  Step();
  struct Node {
    bool won;
    bool rewardShown;
    int rewardIndex;
    const char* line;
  };
  const Node kExpected[kNodes] = {{true, false, 1, "Level 1 (won)"},
                                  {true, false, 2, "Level 2 (won)"},
                                  {true, false, -1, "Level 3 (won)"},
                                  {false, false, -1, "Level 4"},
                                  {false, true, 3, "Level 5"}};
  ASSERT_EQ(lMap.levelNodes.size(), static_cast<size_t>(kNodes));
  for (int i = 0; i < kNodes; ++i) {
    SCOPED_TRACE(i);
    const LevelNode& lNode = *lMap.levelNodes[static_cast<size_t>(i)].Get();
    EXPECT_EQ(lNode.level, i + 1);
    EXPECT_EQ(lNode.IsWon(), kExpected[i].won);
    EXPECT_EQ(lNode.inactiveNodeSprite.Get()->GetGameObject().ActiveSelf(), kExpected[i].won);
    EXPECT_EQ(lNode.buttonObj.Get()->ActiveSelf(), kExpected[i].rewardShown);
    EXPECT_EQ(lNode.button.Get()->IsInteractable(), kExpected[i].rewardShown);
    EXPECT_EQ(lNode.levelRewardIndex, kExpected[i].rewardIndex);
    EXPECT_EQ(lNode.label.Get()->GetText(), kExpected[i].line);
    EXPECT_EQ(lNode.sprite.Get()->GetSprite(), i + 1 < kNodes ? "Trail_Small" : "Trail_Big");
  }
  EXPECT_EQ(lMap.mapSpriteB.Get()->GetSprite(), "Trail_MapB");
  EXPECT_EQ(lMap.mapSpriteA.Get()->GetSprite(), lMap.defaultMapA) << "an art the event does not set stays the map's";
  // The content shows the node the marker stands on.
  EXPECT_FLOAT_EQ(lMap.content.Get()->AnchoredPosition().x, lMap.levelNodes[3].Get()->targetX);
  // The map's own play button names the next level.
  EXPECT_EQ(lMap.sideLevelController.Get()->levelNumber.Get()->GetText(), "4");
  EXPECT_FALSE(Log().ContainsPart("no text for the id"));
  EXPECT_FALSE(Log().ContainsPart("key not detected"));
}

TEST_F(SideLevelMapTest, AFinishedEventHidesTheMapsPlayButton) {
  SideLevelMapController& lMap = OpenMap(5, false);
  Step();
  EXPECT_FALSE(lMap.sideLevelController.Get()->GetGameObject().ActiveSelf());
}

// The preview: the node's reward as rows in a fresh "SideLevelsReward" in the event's skin, nothing
// granted, gone once closed; a reward of lives alone is one row.
TEST_F(SideLevelMapTest, ARewardButtonPreviewsItsRewardInTheEventsSkinAndGrantsNothing) {
  SideLevelMapController& lMap = OpenMap(0, false);
  StepSeconds(lMap.initializeTime + 0.05);
  const int lCoins = Data().Coins().Value();
  const int lBalloons = Data().FindCurrency(Currencies::BOOST_BALLOON)->Value();
  struct Case {
    int node;
    std::vector<std::string> rows;
  };
  for (const Case& c : {Case{4, {"1,500", Data().FindCurrency(Currencies::BOOST_BALLOON)->Display(1, true),
                                 Data().GetLives().DisplayInfiniteTime(1, true)}},
                        Case{1, {Data().GetLives().DisplayInfiniteTime(2, true)}}}) {
    SCOPED_TRACE(c.node);
    LevelNode& lNode = *lMap.levelNodes[static_cast<size_t>(c.node)].Get();
    ASSERT_TRUE(lNode.button.Get()->Press());
    Step();
    ASSERT_NE(Menus().Current(), nullptr);
    auto* lPopup = Menus().Current()->GetComponent<EventRewardPopupController>();
    ASSERT_NE(lPopup, nullptr) << "a fresh \"SideLevelsReward\" on top";
    EXPECT_EQ(lPopup->title.Get()->GetText(), "Level Completion Rewards");
    EXPECT_EQ(Rows(*lPopup), c.rows);
    EXPECT_EQ(lPopup->buttonText.Get()->GetText(), "Continue");
    EXPECT_EQ(lPopup->menu.Get()->GetSprite(), "Skin_Trail");
    EXPECT_EQ(lPopup->menuContent.Get()->GetSprite(), "Box_Trail");
    EXPECT_EQ(lPopup->titleText.Get()->GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(lPopup->youWon.Get() && lPopup->youWon.Get()->ActiveSelf());
    Handle<GameObject> lShown(&lPopup->GetGameObject());
    ASSERT_TRUE(Button::Find("ContinueButton")->Press());
    Step(2);
    EXPECT_FALSE(lShown) << "destroyed on close";
    EXPECT_TRUE(Menus().IsMenuCurrent(SideLevelMapController::kMenu));
  }
  EXPECT_EQ(Data().Coins().Value(), lCoins);
  EXPECT_EQ(Data().FindCurrency(Currencies::BOOST_BALLOON)->Value(), lBalloons);
}

// The introduction after the walk: the lesson spawns on the park's tutorial controller with the map's
// scrolling off, the scrolling comes back once the lesson is seen, and the info button plays it again.
class SideLevelMapIntro : public SideLevelMapTest {
 protected:
  void SetUp() override {
    SideLevelMapTest::SetUp();
    Data().tutorialFinishedEventStPatsIntro = false;
  }
  int Spawns() { return Lines("EVENT_ST_PATS tutorial found , spawned"); }
};

TEST_F(SideLevelMapIntro, TheLessonFollowsTheWalkAndTheMapScrollsAgainOnceItIsSeen) {
  ParkTutorialScenes::BuildManager();
  Step(2);
  SideLevelMapController& lMap = OpenMap(0, true);
  StepSeconds(lMap.initializeTime + 0.5);
  EXPECT_EQ(Spawns(), 0) << "not during the walk";
  StepSeconds(0.6);
  ASSERT_EQ(RewardPopupTitle(), "Level 0 Completion Reward!");
  Step(3);
  EXPECT_EQ(Spawns(), 0) << "not under the reward popup";
  ASSERT_TRUE(Button::Find("ContinueButton")->Press());
  Step(3);
  EXPECT_EQ(Spawns(), 1);
  EXPECT_TRUE(lMap.isRunningTutorial);
  EXPECT_FALSE(lMap.mapScrollRect.Get()->IsEnabled());
  EXPECT_FLOAT_EQ(lMap.content.Get()->AnchoredPosition().x, SideLevelMapController::kIntroContentX);
  lMap.parkTutCtrl.Get()->TriggerTutorialCompleteCount(static_cast<int>(ParkTutorialID::EVENT_ST_PATS));
  Step(2);
  EXPECT_TRUE(Data().tutorialFinishedEventStPatsIntro);
  EXPECT_FALSE(lMap.isRunningTutorial);
  EXPECT_TRUE(lMap.mapScrollRect.Get()->IsEnabled());
  Step(10);
  EXPECT_EQ(Spawns(), 1) << "seen: not again";
  lMap.InfoButton();
  Step(2);
  EXPECT_EQ(Spawns(), 2) << "the info button plays it again";
  EXPECT_FALSE(Data().tutorialFinishedEventStPatsIntro);
}

// An introduction that cannot show is one line and the map scrolls: no tutorial controller, or a
// lesson whose sequence goes without being marked seen (it would be spawned again every other frame).
TEST_F(SideLevelMapIntro, AnIntroductionThatCannotShowIsOneLineAndTheMapScrolls) {
  struct Case {
    const char* name;
    bool controller;
    const char* line;
  };
  for (const Case& c : {Case{"no controller", false, "there is no park tutorial controller"},
                        Case{"a lesson that ends unseen", true, "its lesson ended before it was seen"}}) {
    SCOPED_TRACE(c.name);
    if (c.controller && !GameObject::FindObjectOfType<ParkTutorialController>()) {
      ParkTutorialScenes::BuildManager();
      Step(2);
    }
    const int lSpawns = Spawns();
    SideLevelMapController& lMap = OpenMap(2, false);
    StepSeconds(lMap.initializeTime + 0.05);
    if (c.controller) {
      ASSERT_EQ(Spawns(), lSpawns + 1);
      ParkTutorialController& lLessons = *lMap.parkTutCtrl.Get();
      GameObject::Destroy(lLessons.spawnedTutorialObject.Get());
      Step(2);
    }
    StepSeconds(1.0);
    EXPECT_EQ(Lines(c.line), 1);
    EXPECT_EQ(Spawns(), lSpawns + (c.controller ? 1 : 0)) << "not tried again";
    EXPECT_FALSE(lMap.isRunningTutorial);
    EXPECT_TRUE(lMap.mapScrollRect.Get()->IsEnabled());
    Menus().CloseMenu();
    Step();
  }
}

// The layout file: the game's loads with a node per level of the shipped trail; a broken one names
// the file, the place and the fault.
TEST(SideLevelMapLayout, TheGamesLayoutLoads) {
  TestWorld lWorld;
  std::string lError;
  const std::optional<SideLevelMapLayout> lLayout = SideLevelMapLayout::Load(lError);
  ASSERT_TRUE(lLayout) << lError;
  EXPECT_EQ(lLayout->levelNodes.size(), static_cast<size_t>(kNodes));
  EXPECT_TRUE(lLayout->levelNodes.back().pathToNextNode.empty());
  for (size_t i = 0; i + 1 < lLayout->levelNodes.size(); ++i) EXPECT_FALSE(lLayout->levelNodes[i].pathToNextNode.empty()) << i;
}

TEST(SideLevelMapLayout, ABrokenLayoutNamesThePlaceAndTheFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case kCases[] = {
      {"[1]", "map.json: is not an object"},
      {"{}", "map.json: startNode: missing"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0}, "levelNodes": []})", "map.json: levelNodes: is not a list of 1 to 64 nodes"},
      {R"({"startNode": {"targetX": 0}, "levelNodes": [{"position": [0, 0], "targetX": 0}]})", "map.json: startNode.position: missing"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0}, "levelNodes": [{"position": [0], "targetX": 0}]})",
       "map.json: levelNodes[0].position: is not a list of 2 numbers"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0, "pathToNextNode": [{"point": [0, 0]}]},
          "levelNodes": [{"position": [100, 0], "targetX": 0}]})",
       "map.json: startNode.pathToNextNode: is not a list of 2 to 32 points"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0, "pathToNextNode": [{"point": [5, 0]}, {"point": [100, 0]}]},
          "levelNodes": [{"position": [100, 0], "targetX": 0}]})",
       "map.json: startNode.pathToNextNode[0].point: is not on its node's position"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0, "pathToNextNode": [{"point": [0, 0]}, {"point": [90, 0]}]},
          "levelNodes": [{"position": [100, 0], "targetX": 0}]})",
       "map.json: startNode.pathToNextNode[1].point: is not on the next node's position"},
      {R"({"startNode": {"position": [0, 0], "targetX": 0},
          "levelNodes": [{"position": [100, 0], "targetX": 0, "pathToNextNode": [{"point": [100, 0]}, {"point": [200, 0]}]}]})",
       "map.json: levelNodes[0].pathToNextNode: the last node leads to no node"},
      {R"({"playerSpeed": 0, "startNode": {"position": [0, 0], "targetX": 0}, "levelNodes": [{"position": [0, 0], "targetX": 0}]})",
       "map.json: playerSpeed: is not from 0.01 to 100"},
      {R"({"startNode": {"position": [0, 1e9], "targetX": 0}, "levelNodes": [{"position": [0, 0], "targetX": 0}]})",
       "map.json: startNode.position: is not within 100000 of the centre"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string lError;
    EXPECT_FALSE(SideLevelMapLayout::Parse(c.text, "map.json", lError));
    EXPECT_EQ(lError, c.error);
  }
}

}  // namespace
