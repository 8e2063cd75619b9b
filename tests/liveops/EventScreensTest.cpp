// The live events' screens: the event popup (its play button, acknowledging it, the daily popups, the
// info popup of the league's standings) and the park's event list (which events it lists, the progress
// bars of the win streak and the side levels with their markers).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveEventFixture.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "liveops/EventList.h"
#include "liveops/EventPopup.h"
#include "liveops/LiveOpsScenes.h"
#include "online/PlayFabManager.h"

namespace {

// A plain event with a play button bound to the store, one without any play handler, a win streak
// and a side-level event, each with its entry template.
const char* kEvents = R"({"simpleEventArray": [
  {"eventId": "fair", "triggeringIds": ["fair"], "unlockLevel": 1, "eventTitle": "EVENT_SUMMER_FAIR_TITLE",
   "eventDescription": "EVENT_SUMMER_FAIR_DESC", "titleTextColor": [1, 0.5, 0, 1],
   "eventButtonText": "EVENT_SHOP", "onEventButtonPressed": ["OpenStore"], "popupSkin": "Fair_Skin",
   "menuEntryPrefab": "Menus/Events/EventEntry", "onEventActivate": ["ShowSimpleEventPopupDaily"]},
  {"eventId": "notice", "triggeringIds": ["notice"], "unlockLevel": 1, "eventTitle": "EVENT_HARVEST_TITLE",
   "eventButtonText": "EVENT_PLAY"}],
 "specialEventArray": [
  {"eventId": "streak", "triggeringIds": ["streak"], "unlockLevel": 1, "eventTitle": "EVENT_WIN_STREAK_TITLE",
   "menuEntryPrefab": "Menus/Events/StreakEntry",
   "rewardTiers": [{"gameStreakRequired": 3, "rewardPrefab": "Menus/Events/StreakMarker1"},
                   {"gameStreakRequired": 6, "rewardPrefab": "Menus/Events/StreakMarker2"},
                   {"gameStreakRequired": 10, "rewardPrefab": "Menus/Events/StreakMarker3"}]}],
 "sideLevelEventArray": [
  {"eventId": "trail", "triggeringIds": ["trail"], "unlockLevel": 1, "eventTitle": "EVENT_LANTERN_TITLE",
   "menuEntryPrefab": "Menus/Events/SideLevelEntry", "levelSequence": "SideLevels/LanternTrail",
   "levelRewards": [{"level": 1, "rewardIcon": "Menus/Events/TrailPrize"}, {"level": 3},
                    {"level": 5, "rewardIcon": "Menus/Events/TrailPrize"}]}]})";

class EventScreens : public LiveEventFixture {
 protected:
  void SetUp() override {
    LiveEventFixture::SetUp();
    LiveOpsScenes::Register();
    GameObject::Create("Localization").AddComponent<LocalizationManager>();
    Resources::RegisterTemplate("Test/Store", [](GameObject& aRoot) { MenuBuilder::Panel(aRoot, "Store.xml", 1); });
    GameObject& lMenus = GameObject::Create("Menus");
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>();
    auto& lManager = lMenus.AddComponent<MenuManager>();
    lManager.AddMenu(EventMenuController::kMenu, EventMenuController::kTemplate);
    lManager.AddMenu(LiveEventMenuListController::kMenu, LiveEventMenuListController::kTemplate);
    lManager.AddMenu("Store", "Test/Store");
    lMenus.SetActive(true);
    Step(2);
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Events().Configure(kEvents, "test"));
    SetLevel(5);
  }
  void TurnOn(const std::vector<std::string>& aIds) {
    nlohmann::json lFeed = nlohmann::json::array();
    const DateTime lEnd = Now().AddDays(2);
    for (const std::string& lId : aIds) lFeed.push_back({{"id", lId}, {"startTime", ""}, {"endTime", lEnd.ToString()}});
    ASSERT_TRUE(ServeFeed(lFeed.dump()));
  }
  static std::vector<EventMenuController*> Popups() {
    std::vector<EventMenuController*> lOut;
    for (EventMenuController* lPopup : GameObject::FindObjectsOfType<EventMenuController>())
      if (!lPopup->GetGameObject().IsDestroyPending()) lOut.push_back(lPopup);
    return lOut;
  }
  static bool Shown(const Handle<Button>& aButton) { return aButton.Get() && aButton.Get()->GetGameObject().ActiveInHierarchy(); }
  static void Press(GameObject& aRoot, const std::string& aPath) {
    Transform* lButton = aRoot.GetTransform().Find(aPath);
    ASSERT_NE(lButton, nullptr) << aPath;
    ASSERT_TRUE(lButton->GetGameObject().GetComponent<Button>()->Press()) << aPath;
  }
  // A popup is the current menu (each is a copy of its own, not the key's instance).
  static bool PopupOnTop() {
    const BaseShowable* lCurrent = MenuManager::Instance()->Current();
    return lCurrent && lCurrent->GetComponent<EventMenuController>();
  }
  // Closes the popups of the park start unread.
  void CloseThePopups() {
    while (PopupOnTop()) MenuManager::Instance()->CloseMenu();
    Step(2);
  }
  LiveEventEntry& Saved(const std::string& aId) { return **LiveEventFixture::Saved().simpleEventData.Find(aId); }
  LiveEventMenuListController& OpenTheList() {
    MenuManager::Instance()->ShowMenu(LiveEventMenuListController::kMenu);
    Step();
    auto* lList = GameObject::FindObjectOfType<LiveEventMenuListController>();
    EXPECT_NE(lList, nullptr);
    return *lList;
  }
  static std::vector<std::string> Listed(const LiveEventMenuListController& aList) {
    std::vector<std::string> lNames;
    for (const auto& lEntry : aList.entries)
      if (lEntry.Get()) lNames.push_back(lEntry.Get()->GetGameObject().GetName());
    return lNames;
  }
};

// The park start opens the popup of each event not yet acknowledged, in activation order: title (in the
// event's colour), description, skin and time left from the content; a play button only where content
// binds a handler to it. Playing acknowledges the event and runs its handler (here: the store).
TEST_F(EventScreens, ThePopupHasAPlayButtonOnlyWhenContentBindsOne) {
  TurnOn({"fair", "notice"});
  ParkStart();
  const std::vector<EventMenuController*> lPopups = Popups();
  ASSERT_EQ(lPopups.size(), 2u);
  EventMenuController& lFair = *lPopups[0];
  EventMenuController& lNotice = *lPopups[1];
  EXPECT_TRUE(PopupOnTop());
  EXPECT_EQ(lFair.eventTitle.Get()->GetText(), "Summer Fair");
  EXPECT_EQ(lFair.eventTitle.Get()->GetColor(), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(lFair.eventDescription.Get()->GetText(), "The fair is in town! Play a level and enjoy the summer lights.");
  EXPECT_EQ(lFair.eventSkin.Get()->GetSprite(), "Fair_Skin");
  EXPECT_EQ(lFair.eventTimeText.Get()->GetText(), "2 d, 4 h");
  EXPECT_TRUE(Shown(lFair.playButton));
  EXPECT_EQ(lFair.buttonText.Get()->GetText(), "To the shop");
  EXPECT_FALSE(Shown(lNotice.playButton)) << "a button text alone makes no play button";

  MenuManager::Instance()->CloseMenu();  // the notice, unread
  Step();
  ASSERT_TRUE(lFair.playButton.Get()->Press());
  Step();
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("Store"));
  EXPECT_TRUE(Saved("fair").shownMenu);
  EXPECT_FALSE(Saved("notice").shownMenu) << "closed by the menu stack, not by its own button";
}

// Closing the popup with its own button acknowledges it, also without a play button; the mark is
// saved, so neither a later park start nor a new run opens it again. An unacknowledged one comes back.
TEST_F(EventScreens, AcknowledgingStopsTheParkStartPopupsForGood) {
  TurnOn({"fair", "notice"});
  ParkStart();
  ASSERT_EQ(Popups().size(), 2u);
  Press(Popups()[1]->GetGameObject(), "CloseButton");  // the notice: no play button
  Step();
  EXPECT_TRUE(Saved("notice").shownMenu);
  CloseThePopups();  // the fair, unread
  ASSERT_TRUE(Popups().empty());
  EXPECT_FALSE(Data().IsDirty()) << "written late in the frame";

  ParkStart();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0]->eventId, "fair");
  CloseThePopups();

  // A new run (no menus here: a popup that would open says so).
  RestartGame();
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(Events().Configure(kEvents, "test"));
  TurnOn({"fair", "notice"});
  EXPECT_TRUE(Saved("notice").shownMenu) << "read back from the save";
  Log().Clear();
  ParkStart();
  EXPECT_EQ(Lines("Live event fair: no \"EventPopup\" menu here"), 1);
  EXPECT_EQ(Lines("Live event notice:"), 0);
}

// An entry that leaves the saved data while its popup is open (its event ended) is not written back
// by the popup's close: one line, and the entry stays gone.
TEST_F(EventScreens, ClosingThePopupOfARemovedEntryWritesNothing) {
  TurnOn({"notice"});
  ParkStart();
  ASSERT_EQ(Popups().size(), 1u);
  LiveEventFixture::Saved().simpleEventData.Erase("notice");
  Press(Popups()[0]->GetGameObject(), "CloseButton");
  Step(2);
  EXPECT_EQ(Lines("Event popup notice: its saved entry is gone; nothing to acknowledge"), 1);
  EXPECT_FALSE(LiveEventFixture::Saved().simpleEventData.Contains("notice"));
  EXPECT_TRUE(Popups().empty());
}

// The daily popup opens when the event was initialised and last activated on earlier days of the
// server clock; never for an event that was never activated or whose stamps do not read.
TEST_F(EventScreens, TheDailyPopupOpensOnlyOnALaterDayThanTheLastActivation) {
  TurnOn({"fair"});
  ParkStart();
  Saved("fair").shownMenu = true;
  for (EventMenuController* lPopup : Popups()) GameObject::DestroyImmediate(&lPopup->GetGameObject());
  const std::string lToday = Now().ToString();
  const std::string lYesterday = Now().AddDays(-1).ToString();
  struct Case {
    const char* name;
    std::string initialized, activated;
    size_t popups;
  };
  for (const Case& c : {Case{"both on earlier days", lYesterday, lYesterday, 1}, Case{"activated today", lYesterday, lToday, 0},
                        Case{"first day", lToday, lYesterday, 0}, Case{"never activated", lYesterday, kNeverTimeStamp, 0},
                        Case{"stamp not a date", "soon", lYesterday, 0}}) {
    SCOPED_TRACE(c.name);
    Saved("fair").initializeTime = c.initialized;
    Saved("fair").activateTime = c.activated;
    Events().ShowSimpleEventPopupDaily("fair");
    EXPECT_EQ(Popups().size(), c.popups);
    for (EventMenuController* lPopup : Popups()) GameObject::DestroyImmediate(&lPopup->GetGameObject());
  }

  // Bound to the activation: the first activation of a new day opens it, the next ones that day do not.
  Saved("fair").initializeTime = lYesterday;
  Saved("fair").activateTime = lYesterday;
  for (int lRun = 0; lRun < 3; ++lRun) {
    Events().SimpleEvents().Active("fair")->Activated = false;  // a new run
    ParkStart();
  }
  EXPECT_EQ(Popups().size(), 1u);
}

// The league standings' info: the league's texts and end, no play button and nothing acknowledged.
TEST_F(EventScreens, AnInfoPopupShowsTheEventWithoutPlayOrAcknowledging) {
  TurnOn({"fair"});
  LiveEvent& lFair = *Events().SimpleEvents().Active("fair");
  EventMenuController* lPopup = EventMenuController::ShowFor(lFair);
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->eventTitle.Get()->GetText(), "Summer Fair");
  EXPECT_EQ(lPopup->eventTime, lFair.EndTime());
  EXPECT_FALSE(Shown(lPopup->playButton));
  Press(lPopup->GetGameObject(), "CloseButton");
  Step(2);
  EXPECT_TRUE(Popups().empty()) << "destroyed on close";

  // An event whose end does not read counts down to the earliest date-time: nothing left.
  lFair.endTime = "soon";
  lPopup = EventMenuController::ShowFor(lFair);
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->eventTime, DateTime::MinValue());
  EXPECT_EQ(lPopup->eventTimeText.Get()->GetText(), "0 s");
}

// The list: the active events the player has reached that have an entry template, collection by
// collection (plain events first), rebuilt at every showing.
TEST_F(EventScreens, TheListLeavesOutLockedEventsAndThoseWithoutAnEntry) {
  TurnOn({"trail", "notice", "streak", "fair"});
  Events().SideLevelEvents().Active("trail")->unlockLevel = 7;  // next level 6
  ParkStart();
  CloseThePopups();
  LiveEventMenuListController& lList = OpenTheList();
  EXPECT_EQ(Listed(lList), (std::vector<std::string>{"fair", "streak"}));
  EXPECT_EQ(lList.entries[0].Get()->eventTitle.Get()->GetText(), "Summer Fair");
  EXPECT_EQ(lList.entries[0].Get()->eventTimeText.Get()->GetText(), "2 d, 4 h");
  EXPECT_FALSE(lList.entries[0].Get()->progressBarObj.Get()->ActiveSelf()) << "a plain event has no bar";

  MenuManager::Instance()->CloseMenu();
  SetLevel(6);
  OpenTheList();
  Step();
  EXPECT_EQ(Listed(lList), (std::vector<std::string>{"fair", "streak", "trail"}));
  EXPECT_EQ(GameObject::FindObjectsOfType<LiveEventMenuEntry>().size(), 3u) << "the old entries are gone";

  // An entry's info opens its event's popup, which acknowledges the event.
  Press(lList.entries[0].Get()->GetGameObject(), "EventInfo");
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_TRUE(PopupOnTop());
  Press(Popups()[0]->GetGameObject(), "CloseButton");
  EXPECT_TRUE(Saved("fair").shownMenu);
}

// The bars: the count against the last requirement, the fill limited to 0..1, a marker per tier or
// reward at its share of the bar; no tiers show an empty text and a full bar, a last requirement of 0
// an empty bar.
TEST_F(EventScreens, TheBarsCountAgainstTheLastRequirementWithMarkersAtTheirShares) {
  TurnOn({"streak", "trail"});
  ParkStart();
  CloseThePopups();
  SpecialEvent& lStreak = *Events().SpecialEvents().Active("streak");
  SideLevelEvent& lTrail = *Events().SideLevelEvents().Active("trail");
  struct Case {
    const char* name;
    std::vector<int> tiers;  // requirements, each with a marker
    int streak;
    std::string text;
    float fill;
  };
  for (const Case& c : {Case{"under way", {3, 6, 10}, 4, "4/10", 0.4f}, Case{"past the last tier", {3, 6, 10}, 12, "12/10", 1.0f},
                        Case{"no tiers", {}, 4, "", 1.0f}, Case{"a last requirement of 0", {0}, 4, "4/0", 0.0f}}) {
    SCOPED_TRACE(c.name);
    lStreak.rewardTiers.clear();
    for (int lRequired : c.tiers) lStreak.rewardTiers.push_back({lRequired, "Menus/Events/StreakMarker1"});
    lStreak.SetGameStreak(c.streak);
    LiveEventMenuListController& lList = OpenTheList();
    ASSERT_EQ(Listed(lList), (std::vector<std::string>{"streak", "trail"}));
    LiveEventMenuEntry& lEntry = *lList.entries[0].Get();
    EXPECT_TRUE(lEntry.progressBarObj.Get()->ActiveSelf());
    EXPECT_EQ(lEntry.progressText.Get()->GetText(), c.text);
    EXPECT_FLOAT_EQ(lEntry.progressBar.Get()->FillAmount(), c.fill);
    ASSERT_EQ(lEntry.arrows.size(), c.tiers.size());
    const Vector3 lStart = lEntry.progressStart.Get()->GetTransform().Position();
    const Vector3 lEnd = lEntry.progressEnd.Get()->GetTransform().Position();
    for (size_t i = 0; i < c.tiers.size(); ++i) {
      const float lShare = c.tiers.back() > 0 ? static_cast<float>(c.tiers[i]) / static_cast<float>(c.tiers.back()) : 0.0f;
      const Vector3 lAt = lEntry.arrows[i].Get()->GetTransform().Position();
      EXPECT_NEAR(lAt.x, lStart.x + lShare * (lEnd.x - lStart.x), 1e-3) << i;
      EXPECT_NEAR(lAt.y, lStart.y + lEntry.arrowHorizontalOffset, 1e-3) << i;
    }
    MenuManager::Instance()->CloseMenu();
    Step();
  }

  // The side levels: levels won against the last reward's level; a slot per reward, filled where the
  // reward has a marker.
  lTrail.Entry()->currentLevel = 2;
  LiveEventMenuListController& lList = OpenTheList();
  LiveEventMenuEntry& lEntry = *lList.entries[1].Get();
  EXPECT_EQ(lEntry.progressText.Get()->GetText(), "2/5");
  EXPECT_FLOAT_EQ(lEntry.progressBar.Get()->FillAmount(), 0.4f);
  ASSERT_EQ(lEntry.arrows.size(), 3u);
  EXPECT_FALSE(lEntry.arrows[1].Get()) << "the second reward has no marker";
  const float lStartX = lEntry.progressStart.Get()->GetTransform().Position().x;
  const float lEndX = lEntry.progressEnd.Get()->GetTransform().Position().x;
  EXPECT_NEAR(lEntry.arrows[0].Get()->GetTransform().Position().x, lStartX + 0.2f * (lEndX - lStartX), 1e-3);
  EXPECT_NEAR(lEntry.arrows[2].Get()->GetTransform().Position().x, lEndX, 1e-3);
}

}  // namespace
