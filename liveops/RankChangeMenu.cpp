/*
 * Registers, opens and fills the popup for a league's tier change. Register ties Build to a
 * template path and enters that path among the park's menus; Show copies the template, opens the
 * copy and has ActivateRankChange write the texts and set the animation trigger. Text supplies the
 * wording and returns the key itself when no entry matches. The streak icon's template is
 * registered separately, in LiveEventTemplates.
 */
#include "liveops/RankChangeMenu.h"

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "liveops/LiveEventManager.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kTemplate = "Menus/Events/RankChange";
constexpr const char* kTextFile = "Localization/Text/LiveEvents";
constexpr int kMenuOrder = 25;

void Build(GameObject& aRoot) {
  Panel(aRoot, "LiveEvents.xml", kMenuOrder);
  auto& lMenu = aRoot.AddComponent<RankChangeMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  lMenu.rankAnim = &aRoot.AddComponent<Animator>();
  lMenu.menuTitle = &Label("RankTitle", lRoot, {0, 300}, nullptr, "");
  lMenu.menuDesc = &Label("RankDescription", lRoot, {0, 200}, nullptr, "");
  lMenu.rankIconCurrentText = &Label("RankLeft", lRoot, {-200, 0}, nullptr, "");
  lMenu.rankIconNextText = &Label("RankRight", lRoot, {200, 0}, nullptr, "");
  // The array index is the tier, so the order here decides which name a tier gets. The array holds
  // three ranks; a tier of 3 takes the warning branch in ActivateRankChange and leaves its label
  // empty.
  lMenu.rankIcons = {RankChangeMenuController::Rank{"Medal_Bronze", "LEAGUE_TIER_0"},
                     RankChangeMenuController::Rank{"Medal_Silver", "LEAGUE_TIER_1"},
                     RankChangeMenuController::Rank{"Medal_Gold", "LEAGUE_TIER_2"}};
  CloseButton(lRoot, {0, -300}, nullptr);
}
}  // namespace

void RankChangeMenuController::ActivateRankChange(const std::string& aEventId, int aCurrent, int aTarget) {
  std::string lTitle = aEventId;
  if (LiveEventManager* lManager = LiveEventManager::Instance())
    if (LiveEvent* lEvent = lManager->LeagueEvents().GetBaseEvent(aEventId)) lTitle = RankChangeMenu::Text(lEvent->eventTitle);
  if (Text* lText = menuTitle.Get()) lText->SetText(lTitle);
  // Promotion needs a strictly higher target; every other pair, equal tiers included, takes the
  // demotion text and trigger.
  const bool lUp = aCurrent < aTarget;
  if (Text* lText = menuDesc.Get()) lText->SetText(RankChangeMenu::Text(lUp ? "PROMOTEDTEXT" : "DEMOTEDTEXT"));
  auto lRank = [&](int aTier) {
    if (aTier < 0 || aTier >= static_cast<int>(rankIcons.size())) {
      Log::Warning(fmt::format("RankChange: tier {} has no rank icon", aTier));
      return std::string();
    }
    return RankChangeMenu::Text(rankIcons[static_cast<size_t>(aTier)].rankName);
  };
  // The two labels are sorted by tier, not by before and after. A drop from 2 to 1 gives lLow 1
  // and lHigh 2, so LEAGUE_TIER_1 stands on the left and LEAGUE_TIER_2 on the right, and the
  // Downgrade trigger carries the direction.
  const int lLow = lUp ? aCurrent : aTarget;
  const int lHigh = lUp ? aTarget : aCurrent;
  if (Text* lText = rankIconCurrentText.Get()) lText->SetText(lRank(lLow));
  if (Text* lText = rankIconNextText.Get()) lText->SetText(lRank(lHigh));
  lastTrigger = lUp ? "Upgrade" : "Downgrade";
  if (Animator* lAnim = rankAnim.Get()) lAnim->SetTrigger(lastTrigger);
}

namespace RankChangeMenu {

void Register() {
  Resources::RegisterTemplate(kTemplate, Build);
  SceneMenuTable::Add("Park", RankChangeMenuController::kMenu, kTemplate);
}

void Show(const std::string& aEventId, int aCurrent, int aTarget) {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  if (!lMenus || !lMenus->TryGetShowableTemplate(RankChangeMenuController::kMenu, lTemplate) || !lTemplate) {
    Log::Warning("League " + aEventId + ": no \"RankChange\" menu here; the tier changed without it");
    return;
  }
  // The texts go into a copy, so the shared template stays blank for the next popup.
  BaseShowable* lPopup = &GameObject::Instantiate(*lTemplate);
  lPopup->SetDestroyOnClose(true);
  lMenus->ShowMenu(lPopup, true);
  if (auto* lController = lPopup->GetComponent<RankChangeMenuController>())
    lController->ActivateRankChange(aEventId, aCurrent, aTarget);
}

std::string Text(const std::string& aKey) {
  std::string lError;
  auto lDocument = Resources::LoadXml(kTextFile, &lError);
  if (!lDocument) return aKey;
  // The first entry with a matching Id wins, so a duplicate further down has no effect. The text
  // is read from the "en" child.
  for (Xml::Node lString : lDocument->document_element().children("string"))
    if (aKey == lString.child("Id").text().get()) return lString.child("en").text().get();
  return aKey;
}

}  // namespace RankChangeMenu

namespace LiveEventTemplates {
// The win streak's warning icon in the give-up panel: a label its "x N" is written on.
void Register() {
  // Unlike the rank popup, this template gets no SceneMenuTable entry, so it is registered by its
  // path alone.
  Resources::RegisterTemplate("Menus/Events/StreakIcon", [](GameObject& aRoot) {
    MenuBuilder::Element("StreakIconBox", aRoot.GetTransform(), {0, 0}, {200, 90});
    MenuBuilder::Label("StreakMultiplier", aRoot.GetTransform(), {0, 0}, nullptr, "", "");
  });
}
}  // namespace LiveEventTemplates
