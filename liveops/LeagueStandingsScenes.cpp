/*
 * Builds the league menu in code and connects it to the park. Register hands over two builders,
 * one for the menu template and one for the button on the park display, which run when those are
 * made. Bind then gives the panel its league, and Refetch reloads its rows. The display's builder
 * leaves the button's ribbon in sRibbon, where Bind picks it up, so the display has to be built
 * before Bind for the panel to get it.
 */
#include "liveops/LeagueStandingsScenes.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "liveops/LiveEventManager.h"
#include "liveops/PlayFabLeaderboard.h"
#include "online/LoginNeighbours.h"
#include "online/LoginScenes.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kTemplate = "Menus/Events/League";
constexpr const char* kTextFile = "LeagueStandings.xml";
constexpr int kMenuOrder = 16;  // above the park's display and panels, under the popups
constexpr float kRowHeight = 100;

Handle<Image> sRibbon;  // the park display's league button's ribbon

// A text of the row, as a component of the row's own object: the terminal reads one row as one line.
Handle<Text> RowText(GameObject& aRow, bool aRichText = true) {
  Text& lText = aRow.AddComponent<Text>();
  lText.raycastTarget = false;
  lText.richText = aRichText;
  return Handle<Text>(&lText);
}

// Puts the row's images and texts on one object as several components of the same type. They can't
// be told apart by type, so the entry's own fields record which is which; a new part needs its
// field set here too.
GameObject& RowTemplate(Transform& aContent) {
  GameObject& lRow = Element("LeaderboardEntry", aContent, {0, 0}, {900, kRowHeight});
  auto& lEntry = lRow.AddComponent<LeaderboardEntry>();
  lEntry.background = &lRow.AddComponent<Image>("LeagueRow");
  lEntry.portraitImage = &lRow.AddComponent<Image>();
  lEntry.targetTier = &lRow.AddComponent<Image>();
  lEntry.arrowIcon = &lRow.AddComponent<Image>();
  lEntry.positionText = RowText(lRow);
  // Another player's name is shown as written: no style tags of theirs.
  lEntry.nameText = RowText(lRow, false);
  lEntry.scoreText = RowText(lRow);
  lEntry.portraitCaption = RowText(lRow);
  lEntry.arrowCaption = RowText(lRow);
  lEntry.targetTierCaption = RowText(lRow);
  lEntry.playerMark = RowText(lRow);
  // Starts disabled, so a row carries no player mark until something enables it.
  if (Text* lMark = lEntry.playerMark.Get()) lMark->SetEnabled(false);
  // The template lies inside the rows' container and would show up as an empty row of its own if
  // it stayed active.
  lRow.SetActive(false);
  return lRow;
}

void Build(GameObject& aRoot) {
  // This three-argument Panel sets up the menu root and is not LeagueStandings::Panel, which finds
  // the finished standings.
  MenuTranslator& lTranslator = Panel(aRoot, kTextFile, kMenuOrder);
  Transform& lRoot = aRoot.GetTransform();
  // The standings are enabled while the menu is open (so each opening fetches them).
  GameObject& lStandings = Element("Standings", lRoot, {0, 0}, {1080, 1920});
  // Switched off before the panel component is added, so building the menu does not count as an
  // opening while the panel's fields are still unset.
  lStandings.SetActive(false);
  Transform& lS = lStandings.GetTransform();
  auto& lPanel = lStandings.AddComponent<PlayFabLeaderboard>();
  // Labels with a null translator and empty text are filled at run time; the captions beside them
  // get their text by key through the translator.
  lPanel.leaderboardTitle = &Label("LeagueTitle", lS, {0, 820}, nullptr, "");
  Label("TierCaption", lS, {-250, 720}, &lTranslator, "LEAGUE_YOUR_TIER");
  Text& lTier = Label("Tier", lS, {250, 720}, nullptr, "");
  lPanel.tierTitle = &lTier;
  lPanel.tierIcon = &lTier.GetGameObject().AddComponent<Image>();
  Label("TimeLeftCaption", lS, {-250, 640}, &lTranslator, "LEAGUE_ENDS_IN");
  lPanel.timeTillResetTexts = {Handle<Text>(&Label("TimeLeft", lS, {250, 640}, nullptr, ""))};
  GameObject& lRows = Element("Rows", lS, {0, 560}, {1000, 1300});
  lRows.AddComponent<LayoutGroup>(LayoutAxis::Vertical);
  lPanel.leaderboardContentObj = &lRows;
  lPanel.leaderboardEntryObj = &RowTemplate(lRows.GetTransform());
  // Must match the height RowTemplate gives its rows, hence the shared constant.
  lPanel.rowHeight = kRowHeight;
  lPanel.tierData = {{"Medal_Bronze", "LEAGUE_TIER_0"}, {"Medal_Silver", "LEAGUE_TIER_1"}, {"Medal_Gold", "LEAGUE_TIER_2"}};
  lPanel.promotionArrow = "League_ArrowUp";
  lPanel.demotionArrow = "League_ArrowDown";
  lPanel.currentPlayerSprite = "LeagueRow_Player";
  // The listeners below capture handles, not references, and test them on each call, because they
  // can outlive the panel.
  Handle<PlayFabLeaderboard> lLive(&lPanel);
  LabelledButton("LeagueInfo", lRoot, {-250, -850}, &lTranslator, "LEAGUE_INFO", [lLive] {
    if (PlayFabLeaderboard* lP = lLive.Get()) lP->ShowInfo();
  });
  CloseButton(lRoot, {250, -850}, &lTranslator);

  // Dereferenced unchecked: the root must already carry its SimpleShowable here.
  auto& lShowable = *aRoot.GetComponent<SimpleShowable>();
  Handle<GameObject> lStandingsHandle(&lStandings);
  lShowable.onShow.AddSceneListener([lLive, lStandingsHandle](BaseShowable*) {
    PlayFabLeaderboard* lP = lLive.Get();
    if (!lP) return;
    // Read before OnShow, so the decision below does not depend on what OnShow does with the
    // stored error.
    const bool lReports = lP->error.has_value();
    lP->OnShow();
    // A show that reported a stored error has closed the menu again: nothing to fetch.
    if (!lReports)
      if (GameObject* lObject = lStandingsHandle.Get()) lObject->SetActive(true);
  });
  lShowable.onHide.AddSceneListener([lStandingsHandle](BaseShowable* aMenu) {
    // Hidden under a popup, the menu stays open: its rows stay and no fetch follows its return.
    MenuManager* lMenus = MenuManager::Instance();
    MenuStack* lStack = lMenus ? lMenus->menuStack.Get() : nullptr;
    // Example: a popup covers the menu, the stack still holds it, and the standings stay active;
    // when the popup goes, onShow activates an object that is active already, so nothing is
    // fetched. This relies on a menu that really closes having left the stack before onHide runs.
    // Without a menu manager the hide counts as a close.
    if (lStack && lStack->Contains(aMenu)) return;
    if (GameObject* lObject = lStandingsHandle.Get()) lObject->SetActive(false);
  });
}

void AddToParkHud(GameObject& aHud) {
  GameObject& lHolder = GameObject::Create("LeagueOpener", &aHud.GetTransform());
  MenuTranslator& lTranslator = lHolder.AddComponent<MenuTranslator>();
  lTranslator.fileName = kTextFile;
  Button& lButton = LabelledButton("LeagueButton", aHud.GetTransform(), {400, 450}, &lTranslator, "LEAGUE_OPEN", [] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(PlayFabLeaderboard::kMenu);
  });
  GameObject& lRibbon = Element("Ribbon", lButton.GetTransform(), {0, 60}, {120, 60});
  // Overwritten each time a park display is built, so the handle points to the newest display's
  // ribbon.
  sRibbon = Handle<Image>(&lRibbon.AddComponent<Image>());
  lButton.GetGameObject().SetActive(false);
}
}  // namespace

namespace LeagueStandings {

// The static flag makes repeated calls harmless: a second pass would add the menu and the
// display's button twice.
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kTemplate, Build);
  SceneMenuTable::Add("Park", PlayFabLeaderboard::kMenu, kTemplate);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddToParkHud);
  // A portrait switch refetches the standings.
  LoginNeighbours::Current().refetchLeaderboard = [] { Refetch(0, PlayFabLeaderboard::PLAYFAB_LEADERBOARD_RESULTS_MAX); };
}

PlayFabLeaderboard* Panel() {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lMenu = nullptr;
  if (!lMenus || !lMenus->TryGetShowable(PlayFabLeaderboard::kMenu, lMenu) || !lMenu) return nullptr;
  // The true includes inactive children. The standings are inactive while the menu is closed,
  // which is when Bind usually looks for them, so without it the panel would not be found.
  return lMenu->GetGameObject().GetComponentInChildren<PlayFabLeaderboard>(true);
}

// Searches the active leagues only, unlike the settling code, which also finds ended ones. A false
// result can also come from the panel's own Initialize, not just from a missing league or menu.
bool Bind(const std::string& aEventId) {
  LiveEventManager* lManager = LiveEventManager::Instance();
  const auto* lLeague = lManager ? lManager->LeagueEvents().activeEvents.Find(aEventId) : nullptr;
  PlayFabLeaderboard* lPanel = Panel();
  if (!lLeague || !*lLeague || !lPanel) {
    // The panel is tested first, so with both missing the message names the menu.
    Log::Warning("League standings: no " + std::string(lPanel ? "active league " + aEventId : "\"League\" menu here") +
                 "; nothing is shown");
    return false;
  }
  // Done before Initialize so that the panel has its ribbon by then; a ribbon it already holds is
  // kept.
  if (!lPanel->buttonIcon.Get()) lPanel->buttonIcon = sRibbon;
  // The rows' portraits come from the catalogue, which the profile menu may not have loaded yet.
  LoginScenes::EnsurePortraitManager();
  return lPanel->Initialize(*lLeague);
}

void Refetch(int aStart, int aEnd) {
  if (PlayFabLeaderboard* lPanel = Panel()) lPanel->GetLeaderBoard(aStart, aEnd);
}

}  // namespace LeagueStandings
