// The elite booster bar in a level: picking and dropping, the purchase popup, placing with a tap and
// the cooldown, free uses, the button locks, and the tutorial's trigger.
#include "match3/play/eliteboosters/EliteBoosterController.h"

#include <gtest/gtest.h>

#include "../LevelFixture.h"
#include "app/localization/TranslationContainer.h"
#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/MultiLock.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"
#include "match3/play/eliteboosters/SamsBroom.h"
#include "match3/play/eliteboosters/ScreechinEagle.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitDispatch;
using Brassfern::Reelkit::ReelkitSequence;

// Presses the three elite booster buttons through the facade, places with pointer taps on the
// board and follows what happens to the stock, the highlights, the locks and the game state. A
// press picks a booster, drops the one already held or opens the purchase popup when the stock is
// empty. The stock goes down only with a placement, and a cooldown of two seconds then holds back
// the next one. Picking changes the controller at once, while the game state follows on the next
// step.
class EliteBoosterControllerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    elite = base->eliteBoosterController.Get();
    ASSERT_NE(elite, nullptr);
    // Two of each are in stock before the level starts, so a press picks a booster unless a test
    // empties that stock first.
    for (int i = 0; i < 3; ++i) Stock(i).SetValue(2);
    Play(kDragLevel);
  }
  // Refers to the shared player data itself, so a value set here is what the elite booster bar
  // works with.
  VirtualCurrency& Stock(int aIndex) { return *PersistentGameData::Instance()->eliteBoosters[static_cast<size_t>(aIndex)]; }
  // Looks at the first highlight of the button only, and an empty handle counts as off.
  bool HighlightOn(int aIndex) const {
    GameObject* lHighlight = elite->eliteBoosterData[static_cast<size_t>(aIndex)].highlights.front().Get();
    return lHighlight && lHighlight->ActiveSelf();
  }
  std::string CountText(int aIndex) const {
    return elite->eliteBoosterData[static_cast<size_t>(aIndex)].countText.Get()->GetText();
  }
  // A tap (press and release in one place) on a cell.
  void Tap(Vector2Int aCell) {
    // Press and release each get a frame of their own, so the level sees the pointer go down
    // before it comes up.
    World().Input().PointerDown(ScreenOf(aCell));
    Step();
    World().Input().PointerUp(ScreenOf(aCell));
    Step();
  }

  EliteBoosterController* elite = nullptr;
};

TEST_F(EliteBoosterControllerTest, TheSameButtonTwiceDropsTheBoosterAndLeavesTheStock) {
  facade->SpawnEliteBooster(0);
  // Kept only to show that something was picked; the second press drops the booster, so the
  // pointer is not used after it.
  Match3EliteBooster* lPicked = elite->currentEliteBooster.Get();
  ASSERT_NE(lPicked, nullptr);
  EXPECT_TRUE(HighlightOn(0));
  EXPECT_TRUE(elite->IsPlacing());
  // The placing flag is set by the press, but the game state changes only with the next frame.
  Step();
  EXPECT_TRUE(StateIs(GameState::PlacingEliteBooster));
  EXPECT_TRUE(facade->AllowShuffle().IsLocked());  // the eagle's lock

  facade->SpawnEliteBooster(0);
  EXPECT_EQ(elite->currentEliteBooster.Get(), nullptr);
  // -1 stands for no booster picked.
  EXPECT_EQ(elite->currentEliteBoosterIndex, -1);
  EXPECT_FALSE(HighlightOn(0));
  EXPECT_FALSE(elite->IsPlacing());
  EXPECT_FALSE(facade->AllowShuffle().IsLocked());  // its clean-up ran
  Step();
  EXPECT_TRUE(StateIs(GameState::Standard));
  // Picking and dropping are free, since only a placement takes from the stock.
  EXPECT_EQ(Stock(0).Value(), 2);
}

TEST_F(EliteBoosterControllerTest, AnotherButtonDropsTheFirstAndPicksTheSecond) {
  facade->SpawnEliteBooster(0);
  facade->SpawnEliteBooster(1);
  EXPECT_EQ(elite->currentEliteBoosterIndex, 1);
  EXPECT_FALSE(HighlightOn(0));
  EXPECT_TRUE(HighlightOn(1));
  // The eagle's lock went with it, and the second booster takes none of its own; a lock left here
  // would block shuffling.
  EXPECT_FALSE(facade->AllowShuffle().IsLocked());
  // A frame passes before the objects are counted, so the dropped eagle is gone by then.
  Step();
  EXPECT_EQ(GameObject::FindObjectsOfType<ScreechinEagle>().size(), 0u);
}

TEST_F(EliteBoosterControllerTest, AnEmptyStockOpensTheCoinPopupForThatEliteBooster) {
  GameObject& lMenus = GameObject::Create("Menus");
  // The object stays inactive until its menu is registered, and is switched on only when it is
  // complete.
  lMenus.SetActive(false);
  lMenus.AddComponent<MenuStack>();
  lMenus.AddComponent<MenuManager>().AddMenu(EliteBoosterController::kPurchaseMenu, "Menus/BoosterPurchase");
  lMenus.SetActive(true);
  Step(2);
  Stock(1).SetValue(0);
  // The eagle is picked first, so the press on the empty stock has to drop it as well as open the
  // popup.
  facade->SpawnEliteBooster(0);
  facade->SpawnEliteBooster(1);
  EXPECT_EQ(elite->currentEliteBooster.Get(), nullptr);  // the eagle was dropped
  EXPECT_FALSE(elite->IsPlacing());
  EXPECT_TRUE(elite->IsPurchasingWindowOpen());
  ASSERT_TRUE(MenuManager::Instance()->IsMenuCurrent(EliteBoosterController::kPurchaseMenu));
  auto* lPopup = GameObject::FindObjectOfType<PurchaseBoosterController>();
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->currentIndex, 1);
  EXPECT_TRUE(lPopup->isElite);
  // The same object and not an equal amount, so a purchase goes to the stock the bar reads.
  EXPECT_EQ(lPopup->CurrentBooster(), &Stock(1));
  EXPECT_EQ(lPopup->costText.Get()->GetText(), "900");
  // The coin counter appears with the next frame, but goes away inside Close without a step.
  Step();
  ASSERT_NE(base->coinCanvas.Get(), nullptr);
  EXPECT_TRUE(base->coinCanvas.Get()->canvas.Get()->IsEnabled());  // coins show while it is open

  lPopup->Close();
  EXPECT_FALSE(elite->IsPurchasingWindowOpen());
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent(EliteBoosterController::kPurchaseMenu));
  EXPECT_FALSE(base->coinCanvas.Get()->canvas.Get()->IsEnabled());
}

// The back key on the popup does what its button does: the popup goes, the elite boosters hear the
// store window is finished and the coin counter goes away; afterwards the back key is the scene's again.
TEST_F(EliteBoosterControllerTest, TheBackKeyClosesThePurchasePopupAndPutsTheCoinCounterAway) {
  GameObject& lMenus = GameObject::Create("Menus");
  lMenus.SetActive(false);
  lMenus.AddComponent<MenuStack>();
  auto& lManager = lMenus.AddComponent<MenuManager>();
  lManager.AddMenu(EliteBoosterController::kPurchaseMenu, "Menus/BoosterPurchase");
  auto& lBack = lMenus.AddComponent<BackButtonManager>();
  // The back key works on the menus of the manager given here, so it is set before the object is
  // switched on.
  lBack.localMenuManager = &lManager;
  lMenus.SetActive(true);
  Step(2);
  Stock(1).SetValue(0);
  facade->SpawnEliteBooster(1);
  ASSERT_TRUE(MenuManager::Instance()->IsMenuCurrent(EliteBoosterController::kPurchaseMenu));
  Step();
  ASSERT_TRUE(base->coinCanvas.Get()->canvas.Get()->IsEnabled());
  // While the popup is open it holds the back key with overrides; each must be given back, and the
  // count of 0 at the end shows that.
  EXPECT_EQ(lBack.overrideCount, 3);

  World().Input().KeyPress(Input::kBackKey);
  // A few frames for the key to be read and the popup to close.
  Step(3);
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent(EliteBoosterController::kPurchaseMenu));
  EXPECT_FALSE(elite->IsPurchasingWindowOpen());
  Step();
  EXPECT_FALSE(base->coinCanvas.Get()->canvas.Get()->IsEnabled());
  EXPECT_EQ(lBack.overrideCount, 0);
}

TEST_F(EliteBoosterControllerTest, APlacementTakesOneAndASecondReleaseWithinTheCooldownIsIgnored) {
  facade->SpawnEliteBooster(1);
  Step();
  Tap({1, 1});
  EXPECT_EQ(Stock(1).Value(), 1);
  EXPECT_EQ(CountText(1), "1");
  EXPECT_FALSE(elite->IsPlacing());
  // The timer starts at two seconds with the placement and has lost at most a moment by now.
  EXPECT_GT(elite->placementCooldownTimer, 1.9f);
  ASSERT_TRUE(Settle());

  facade->SpawnEliteBooster(1);
  Step();
  // The tap is ignored and not saved up: the booster stays in hand and the stock stays at 1.
  Tap({2, 1});  // within 2 s of the first
  EXPECT_TRUE(elite->IsPlacing());
  EXPECT_EQ(Stock(1).Value(), 1);
  // 2.1 s is more than the whole cooldown, and the timer has to stop at exactly zero rather than
  // run below it.
  StepSeconds(2.1);
  EXPECT_FLOAT_EQ(elite->placementCooldownTimer, 0.0f);
  EXPECT_TRUE(elite->IsPlacing());  // the old release does not count: the pointer must lift again
  Tap({2, 1});
  EXPECT_FALSE(elite->IsPlacing());
  EXPECT_EQ(Stock(1).Value(), 0);
}

TEST_F(EliteBoosterControllerTest, AReleaseOffTheBoardKeepsPlacing) {
  facade->SpawnEliteBooster(0);
  Step();
  // {5, 5} is a point on the screen and not a cell; it lies outside the board, so the release has
  // no tile to act on.
  World().Input().PointerDown({5, 5});
  Step();
  World().Input().PointerUp({5, 5});
  Step();
  EXPECT_TRUE(elite->IsPlacing());
  EXPECT_TRUE(StateIs(GameState::PlacingEliteBooster));
  EXPECT_EQ(Stock(0).Value(), 2);
}

TEST_F(EliteBoosterControllerTest, AFreeUseKeepsTheStockAndShowsTheFreeBadgeUntilThen) {
  // With nothing in stock a press would normally open the popup, so the pick below can only come
  // from the free use.
  Stock(1).SetValue(0);
  elite->enableFreeTutorialBooster(1);
  // The badge and the count text follow the free use once the bar is refreshed.
  elite->Refresh();
  Image* lBadge = elite->eliteBoosterData[1].plusIconImage.Get();
  EXPECT_EQ(lBadge->GetSprite(), elite->freeBoosterSprite);
  EXPECT_EQ(CountText(1), "");
  facade->SpawnEliteBooster(1);
  Step();
  Tap({1, 1});
  // A free use counts once: the placement clears the flag and leaves the stock at 0 instead of
  // taking from it.
  EXPECT_FALSE(elite->isFreeTutorialBoosterEnabled[1]);
  EXPECT_EQ(Stock(1).Value(), 0);
  // With the free use gone and the stock empty, the badge shows the plus again.
  EXPECT_EQ(lBadge->GetSprite(), elite->plusSprite);
}

TEST_F(EliteBoosterControllerTest, AButtonLockedTwiceStaysOffUntilBothLetGoAndALevelLoadDropsEveryLock) {
  Button* lButton = elite->eliteBoosterData[2].button.Get();
  const int32_t lFirst = MultiLock::GetUniqueLock();
  const int32_t lSecond = MultiLock::GetUniqueLock();
  elite->LockButton(2, lFirst);
  elite->LockButton(2, lSecond);
  // One holder letting go is not enough, because the other lock still keeps the button off.
  elite->UnlockButton(2, lFirst);
  EXPECT_FALSE(lButton->IsInteractable());
  elite->UnlockButton(2, lSecond);
  EXPECT_TRUE(lButton->IsInteractable());
  elite->LockButton(2, lFirst);
  // lFirst is still held here and is never unlocked by its holder, so only the reset can free the
  // button.
  elite->ResetEliteBoosters();
  EXPECT_TRUE(lButton->IsInteractable());
}

TEST_F(EliteBoosterControllerTest, MetObjectivesLockEveryButtonWithTheLevelsLock) {
  // Adding the full required count meets each objective, whatever was collected before.
  for (auto& [lId, lObjective] : const_cast<std::map<int32_t, ObjectiveTracking>&>(base->Objectives()))
    base->AppendObjectiveAmount(lId, lObjective.requiredCount);
  // The controllers notice the met objectives in the next frame and lock the buttons then.
  Step();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(elite->IsButtonLocked(i)) << i;
}

TEST_F(EliteBoosterControllerTest, TheLevelShowsOnlyTheButtonsItAllows) {
  auto lJson = std::string(kDragLevel);
  // Put in before the last closing brace, so the new key belongs to the outermost object of the
  // level.
  lJson.insert(lJson.rfind('}'), R"(, "allowedEliteBoosters": [true, false, true])");
  // A second load over the level from SetUp, so buttons shown by the first have to be hidden
  // again.
  LoadJson(lJson);
  EXPECT_TRUE(elite->eliteBoosterData[0].button.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(elite->eliteBoosterData[1].button.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(elite->eliteBoosterData[2].button.Get()->GetGameObject().ActiveSelf());
}

// The "elitebooster" text reaches running sequences at every press of a placing button, before the
// pick and whatever the pick then does.
class EliteBoosterTriggerTest : public EliteBoosterControllerTest {
 protected:
  void SetUp() override {
    // The dispatcher is shared by the whole program, so it is emptied before the level starts and
    // again at the end; otherwise one test's sequences could hear the next one's triggers.
    ReelkitDispatch::GetInstance().Reset();
    EliteBoosterControllerTest::SetUp();
    auto& lSequence = GameObject::Create("Tutorial").AddComponent<ReelkitSequence>();
    lSequence.resourcePath = "Reelkit/Tests/WaitForEliteBooster";
    auto& lController = GameObject::Create("TutorialController").AddComponent<ReelkitController>();
    lController.identifier = "Tutorial";
    lController.allSequences.push_back({&lSequence, false, {}});
    // Gives the controller time to start the sequence, which must already be waiting when the
    // button is pressed.
    Step(2);
  }
  void TearDown() override {
    ReelkitDispatch::GetInstance().Reset();
    EliteBoosterControllerTest::TearDown();
  }
  // The sequence writes this text once it has heard the trigger, so the log tells whether the
  // press reached it.
  bool Picked() { return Log().Contains("elite booster picked"); }
};

TEST_F(EliteBoosterTriggerTest, APressOnAnEmptyStockIsHeardThoughNothingIsPicked) {
  // An empty stock keeps the pick from happening, so what the sequence hears can only come from
  // the press.
  Stock(0).SetValue(0);
  facade->SpawnEliteBooster(0);
  EXPECT_EQ(elite->currentEliteBooster.Get(), nullptr);
  Step(2);
  EXPECT_TRUE(Picked());
}

TEST_F(EliteBoosterTriggerTest, APressWhileTheBoardSlidesIsHeardThoughThePickIsRefused) {
  World().Input().PointerDown(ScreenOf({0, 3}));
  Step();
  // The pointer moves one cell and is not lifted, so the row or column is still sliding when the
  // button is pressed.
  World().Input().PointerMove(ScreenOf({0, 2}));
  Step();
  ASSERT_TRUE(facade->GameBoardIsSliding());
  facade->SpawnEliteBooster(0);
  EXPECT_EQ(elite->currentEliteBooster.Get(), nullptr);
  Step(2);
  EXPECT_TRUE(Picked());
  EXPECT_FALSE(elite->IsPlacing());  // the placing flag cleared by the next placement step
}

// The bar's and the popup's texts, in every language of the game.
class EliteBoosterTextsTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EliteBoosterTextsTest, EveryTextOfTheBarAndThePopupIsTranslated) {
  // Builds the table for one language; the emptiness check keeps a missing table from showing up
  // as a long list of missing texts.
  const TranslationContainer lTable("EliteBoosters.xml", std::string_view(GetParam()));
  ASSERT_FALSE(lTable.IsEmpty());
  std::vector<std::string> lIds{"ELITE_EAGLE_NAME",       "ELITE_FREEFALL_NAME",    "ELITE_BROOM_NAME",
                                 "ELITE_PICKED_TAP_A_TILE", "ELITE_PICKED_DRAG",      "BOOSTER_PURCHASE_TITLE",
                                 "BOOSTER_PURCHASE_COINS",  "BOOSTER_PURCHASE_BUY",   "BOOSTER_PURCHASE_CLOSE"};
  // Adds the names and descriptions of the boosters the popup sells by default, so a booster added
  // there is checked without a change here.
  for (const std::vector<BoosterData>& lList : {PurchaseBoosterController::DefaultBoosters(), PurchaseBoosterController::DefaultEliteBoosters()})
    for (const BoosterData& lEntry : lList) lIds.insert(lIds.end(), {lEntry.name, lEntry.desc});
  for (const std::string& lId : lIds)
    EXPECT_NE(lTable.Item(lId), "") << lId;
}

// Each language is a case of its own, so a failure names the language that lacks the text.
INSTANTIATE_TEST_SUITE_P(Languages, EliteBoosterTextsTest, ::testing::Values("en", "fr", "it", "de", "es", "nl"),
                         [](const auto& aInfo) { return std::string(aInfo.param); });
