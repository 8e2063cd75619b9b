/*
 * Runs the map as a timed set-up followed by per-frame work. Open starts the Initialize routine,
 * which fills the nodes, places the marker, waits, and hands over to OnOpenAnimFinished. If a win
 * is pending, that method sets path, and a set path is what makes Walk move the marker in Update.
 * The end of the walk, or a node without a curve, calls the event's DispenseReward. Introduction
 * stays back until mSetUpDone is set and path is empty. The event is held weakly, so its pointers
 * are fetched again where they are needed.
 */
#include "liveops/SideLevelMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/Currencies.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/Bezier/BezierCurve.h"
#include "liveops/EventRewardPopupController.h"
#include "liveops/LiveEvent.h"
#include "liveops/SideLevelButton.h"
#include "online/PlayerPortraitManager.h"
#include "park/controller/ParkController.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialTypes.h"

using Brassfern::Bezier::BezierCurve;

namespace {
void SetShown(const Handle<GameObject>& aObject, bool aShown) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aShown);
}
}  // namespace

// ---- LevelNode ----

void LevelNode::Initialize(SideLevelMapController* aMap, int aLevel) {
  parent = Handle<SideLevelMapController>(aMap);
  level = aLevel;
  // Reset first because a node is set up again at each opening, perhaps for an event with other
  // rewards.
  levelRewardIndex = -1;
  Button* lButton = button.Get();
  const SideLevelEvent* lEvent = aMap ? aMap->CurrentEvent() : nullptr;
  const SideLevelEventEntry* lEntry = aMap ? aMap->CurrentEventEntry() : nullptr;
  // The first reward of this level count is the node's; a node no reward names has no button.
  bool lHasReward = false;
  if (lEvent)
    for (size_t i = 0; i < lEvent->levelRewards.size(); ++i)
      if (lEvent->levelRewards[i].level == aLevel) {
        levelRewardIndex = static_cast<int>(i);
        lHasReward = true;
        break;
      }
  // The same as aLevel <= currentLevel: with a count of 3, nodes 1 to 3 are won and node 4 is not.
  mWon = lEntry && aLevel < lEntry->currentLevel + 1;
  // A won node loses its button but keeps levelRewardIndex, so the index alone does not tell
  // whether a preview is offered.
  const bool lShowButton = lHasReward && !mWon;
  if (lButton) lButton->SetInteractable(lShowButton);
  SetShown(buttonObj, lShowButton);
  if (Image* lWon = inactiveNodeSprite.Get()) lWon->GetGameObject().SetActive(mWon);
  if (Text* lLabel = label.Get()) {
    std::string lLine = aMap ? fmt::format("{} {}", aMap->Word("SIDEMAP_LEVEL"), aLevel) : std::to_string(aLevel);
    if (mWon && aMap) lLine += " " + aMap->Word("SIDEMAP_WON");
    lLabel->SetText(lLine);
  }
}

void LevelNode::OpenNodeReward() {
  SideLevelMapController* lMap = parent.Get();
  SideLevelEvent* lEvent = lMap ? lMap->CurrentEvent() : nullptr;
  // Checked at the press and not only at set-up: the event may have ended since then, and the
  // index is -1 on a node without a reward.
  if (!lEvent || levelRewardIndex < 0 || levelRewardIndex >= static_cast<int>(lEvent->levelRewards.size())) {
    Log::Warning(fmt::format("Side-level map: node {} has no reward to show", level));
    return;
  }
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  if (!lMenus || !lMenus->TryGetShowableTemplate(SideLevelMapController::kRewardMenu, lTemplate) || !lTemplate) {
    Log::Warning(fmt::format("Side-level map: no \"{}\" menu here to show node {}'s reward",
                             SideLevelMapController::kRewardMenu, level));
    return;
  }
  const std::vector<RewardPopup> lRows =
      SideLevelMap::RewardRows(lEvent->levelRewards[static_cast<size_t>(levelRewardIndex)]);
  BaseShowable* lPopup = &GameObject::Instantiate(*lTemplate);
  // Each press makes a new copy of the template, so the copy has to go when it is closed or copies
  // would pile up.
  lPopup->SetDestroyOnClose(true);
  if (auto* lController = lPopup->GetComponent<EventRewardPopupController>())
    lController->OnActivate(*lEvent, lRows, SideLevelMapController::kRewardTitle, "", false);
  lMenus->ShowMenu(lPopup, false);
}

// ---- SideLevelMapController ----

SideLevelEvent* SideLevelMapController::CurrentEvent() const { return currentEvent.lock().get(); }

// The pointer is not an owner and is good for immediate use only. After a co_await, call this
// again.
SideLevelEventEntry* SideLevelMapController::CurrentEventEntry() const {
  const SideLevelEvent* lEvent = CurrentEvent();
  return lEvent ? lEvent->Entry() : nullptr;
}

// Falls back in steps: the translator's current language, then English, then the id itself. A
// missing word therefore shows as its id and not as a blank label.
std::string SideLevelMapController::Word(const std::string& aId) const {
  const MenuTranslator* lTranslator = translator.Get();
  if (!lTranslator) return aId;
  std::string lWord = lTranslator->GetAltText(aId);
  // Without a language chosen (no localization manager) the table's English.
  if (lWord.empty()) lWord = lTranslator->GetAltText(aId, "en");
  return lWord.empty() ? aId : lWord;
}

void SideLevelMapController::Open(const std::shared_ptr<SideLevelEvent>& aEvent, ParkController* aPark) {
  // A new opening starts over: an earlier set-up or walk of this menu is dropped.
  if (mSetUp.IsRunning()) StopRoutine(mSetUp);
  mSetUp = {};
  // Dropping a walk here loses no reward: Walk pays only after it has cleared path, so advanceNode
  // is still set and the new opening walks the step again.
  path = nullptr;
  targetNode = nullptr;
  mSetUpDone = false;
  mIntroGivenUp = false;
  mSetUp = StartRoutine(Initialize(aEvent, Handle<ParkController>(aPark)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine SideLevelMapController::Initialize(std::shared_ptr<SideLevelEvent> aEvent, Handle<ParkController> aPark) {
  currentEvent = aEvent;
  const std::weak_ptr<SideLevelEvent> lWeak = aEvent;
  aEvent.reset();  // held weakly across the wait: an event that ends meanwhile is not kept alive
  SideLevelEvent* lEvent = CurrentEvent();
  SideLevelEventEntry* lEntry = CurrentEventEntry();
  // Giving up still turns the buttons on and marks the set-up as done, so the player is not left
  // with a locked menu.
  if (!lEvent || !lEntry || levelNodes.empty()) {
    Log::Warning("Side-level map: no event, saved entry or nodes to show");
    ToggleButtons(true);
    mSetUpDone = true;
    co_return;
  }
  ApplyCustomData(&lEvent->displayData);
  if (SideLevelButtonController* lPlay = sideLevelController.Get()) lPlay->Initialize(lWeak.lock(), aPark.Get());

  for (size_t i = 0; i < levelNodes.size(); ++i)
    if (LevelNode* lNode = levelNodes[i].Get()) lNode->Initialize(this, static_cast<int>(i) + 1);
  if (LevelNode* lStart = startNode.Get()) {
    // The start node skips LevelNode::Initialize: it has no reward, no won look and no label to
    // set.
    lStart->parent = Handle<SideLevelMapController>(this);
    lStart->level = 0;
  }

  if (Image* lIcon = playerIcon.Get()) {
    const PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance();
    const PersistentGameData* lData = PersistentGameData::Instance();
    if (lPortraits && lData) lIcon->SetSprite(lPortraits->GetPortrait(lData->PlayerPortraitId()));
  }
  // A count of 0 with a pending advance walks from the start node to the first level. The marker
  // is hidden during the wait because it is placed on the first level node below, and would
  // otherwise be seen jumping back to the start.
  const bool lFresh = lEntry->currentLevel == 0 && lEntry->advanceNode;
  if (lFresh) SetShown(playerObj, false);

  const int lLast = static_cast<int>(levelNodes.size()) - 1;
  // The count is turned into indexes from 0. With 10 nodes and a count of 3, prevNode is 2 (level
  // 3, just won) and the marker stands on index 3 (level 4, the next one). With a count of 10 both
  // are held at 9, the last node.
  prevNode = std::clamp(lEntry->currentLevel - 1, 0, lLast);
  LevelNode* lStanding = NodeAt(std::clamp(lEntry->currentLevel, 0, lLast));
  PlaceMarkerOn(lStanding);
  if (lStanding) ScrollTo(lStanding->targetX);

  ToggleButtons(false);
  co_await WaitForSeconds(initializeTime);

  SetShown(playerObj, true);
  // Read again after the wait: the entry may have been replaced or the event may have ended, so
  // the earlier pointer must not be used.
  lEntry = CurrentEventEntry();
  if (!lEntry) {
    Log::Warning("Side-level map: the event's saved entry went during the opening");
    ToggleButtons(true);
    mSetUpDone = true;
    co_return;
  }
  mSetUpDone = true;
  // With 10 nodes, a count of 3 goes from index 2 to index 3. A count of 10 starts from index 9
  // with a null target, as no node follows.
  if (lEntry->currentLevel != 0)
    OnOpenAnimFinished(NodeAt(prevNode), lEntry->currentLevel <= lLast ? NodeAt(lEntry->currentLevel) : nullptr);
  else
    OnOpenAnimFinished(startNode.Get(), NodeAt(prevNode));
}

void SideLevelMapController::ApplyCustomData(const SideLevelDisplayData* aData) {
  if (!aData) return;
  // The map's own art first, so that one event's art does not stay for the next.
  const auto lSet = [](const Handle<Image>& aImage, const std::string& aEvents, const std::string& aDefault) {
    // An empty name in the event's data selects the map's own art, which also undoes what an
    // earlier event set.
    if (Image* lImage = aImage.Get()) lImage->SetSprite(aEvents.empty() ? aDefault : aEvents);
  };
  lSet(mapSpriteA, aData->mapA, defaultMapA);
  lSet(mapSpriteB, aData->mapB, defaultMapB);
  lSet(mapSpriteC, aData->mapC, defaultMapC);
  for (size_t i = 0; i < levelNodes.size(); ++i)
    if (LevelNode* lNode = levelNodes[i].Get()) {
      const bool lLast = i + 1 == levelNodes.size();
      lSet(lNode->sprite, lLast ? aData->bigLevelIcon : aData->smallLevelIcon, lLast ? defaultLastLevelIcon : defaultLevelIcon);
    }
}

void SideLevelMapController::ToggleButtons(bool aInteractable) {
  for (const Handle<Button>& lHandle : buttons)
    if (Button* lButton = lHandle.Get()) lButton->SetInteractable(aInteractable);
}

void SideLevelMapController::OnOpenAnimFinished(LevelNode* aCurrent, LevelNode* aTarget) {
  const SideLevelEventEntry* lEntry = CurrentEventEntry();
  // Nothing is due, so the marker stays where Initialize put it and no reward call is made.
  if (!lEntry || !lEntry->advanceNode) {
    ToggleButtons(true);
    return;
  }
  targetNode = Handle<LevelNode>(aTarget);
  playerMovePercent = 0;
  PlaceMarkerOn(aCurrent);
  if (aCurrent && aCurrent->pathToNextNode) {
    // Setting path is what starts the walk: the next Update picks it up. The buttons stay off
    // until Walk turns them on at the end.
    path = aCurrent->pathToNextNode;
    return;
  }
  // Without a curve there is nothing to walk, as on the last node, so the reward is paid at once
  // with the marker on aCurrent.
  if (SideLevelEvent* lEvent = CurrentEvent()) lEvent->DispenseReward();
  ToggleButtons(true);
}

bool SideLevelMapController::Walking() const { return path.Get() != nullptr; }

// Only resets the flags. Introduction sees an unseen lesson on a later Update and starts it once
// its own conditions hold.
void SideLevelMapController::InfoButton() {
  isRunningTutorial = false;
  mIntroGivenUp = false;
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->tutorialFinishedEventStPatsIntro = false;
}

// The order matters: Introduction sees a path that Walk cleared in this frame, and ShowMarkerLine
// reads the position Walk has just set.
void SideLevelMapController::Update() {
  Walk();
  Introduction();
  ShowMarkerLine();
}

void SideLevelMapController::Walk() {
  BezierCurve* lPath = path.Get();
  if (!lPath) {
    path = nullptr;
    return;
  }
  // Progress depends on time and not on the frame count: at speed 0.5 a frame of 0.02 s adds 0.01,
  // so the curve takes 2 s. The clamp keeps the last step from running past the end of the curve.
  playerMovePercent = Mathf::Clamp01(playerMovePercent + Time::DeltaTime() * playerSpeed);
  if (GameObject* lMarker = playerObj.Get()) lMarker->GetTransform().SetPosition(lPath->CalculatePositionOnCurve(playerMovePercent));
  if (playerMovePercent < 1.0f) return;
  // Cleared before the payment, so the next Update finds no walk and cannot reach DispenseReward
  // again for this one.
  path = nullptr;
  ToggleButtons(true);
  // The curve may end slightly off the node, so the marker is set exactly on it.
  if (LevelNode* lTarget = targetNode.Get()) PlaceMarkerOn(lTarget);
  if (SideLevelEvent* lEvent = CurrentEvent()) lEvent->DispenseReward();
}

// Called each frame, with isRunningTutorial as its state. While it is false, an unseen lesson is
// started or, failing that, scrolling is restored. While it is true, the method waits for the
// lesson to leave the screen.
void SideLevelMapController::Introduction() {
  if (!mSetUpDone || path || !OnTop()) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  ScrollRect* lScroll = mapScrollRect.Get();
  const bool lSeen = lData->tutorialFinishedEventStPatsIntro;
  if (!isRunningTutorial && !lSeen && !mIntroGivenUp) {
    isRunningTutorial = true;
    if (lScroll) lScroll->SetEnabled(false);
    ScrollTo(kIntroContentX);
    parkTutCtrl = GameObject::FindObjectOfType<ParkTutorialController>();
    ParkTutorialController* lLessons = parkTutCtrl.Get();
    if (!lLessons) return GiveUpIntroduction("there is no park tutorial controller");
    // A successful spawn is not enough. If the lesson were not displaying, the next frame would
    // take it for one that had already ended.
    if (!lLessons->SpawnTutorialObject(static_cast<int>(ParkTutorialID::EVENT_ST_PATS)) || !lLessons->isDisplaying)
      return GiveUpIntroduction("its lesson did not start");
    return;
  }
  if (!isRunningTutorial) {
    // This is also how scrolling returns after a lesson that was seen: the frame that notices its
    // end only clears isRunningTutorial, and a later pass arrives here.
    if (lScroll && !lScroll->IsEnabled()) lScroll->SetEnabled(true);
    return;
  }
  const ParkTutorialController* lLessons = parkTutCtrl.Get();
  if (lLessons && lLessons->isDisplaying) return;
  isRunningTutorial = false;
  // A lesson that ended without being marked seen would start again every other frame.
  if (!lData->tutorialFinishedEventStPatsIntro) GiveUpIntroduction("its lesson ended before it was seen");
}

void SideLevelMapController::GiveUpIntroduction(const std::string& aWhy) {
  Log::Warning("Side-level map: the introduction does not show, " + aWhy + "; the map scrolls without it");
  isRunningTutorial = false;
  mIntroGivenUp = true;
  if (ScrollRect* lScroll = mapScrollRect.Get()) lScroll->SetEnabled(true);
}

std::optional<int> SideLevelMapController::MarkerNode() const {
  const GameObject* lMarker = playerObj.Get();
  if (!lMarker || !lMarker->ActiveInHierarchy()) return std::nullopt;
  const Vector3 lAt = lMarker->GetTransform().Position();
  const auto lOn = [&](const LevelNode* aNode) {
    if (!aNode) return false;
    const Vector3 lNode = aNode->GetTransform().Position();
    // Each axis is compared on its own, so the area is a square: with kOnNode at 1, a node at x
    // 100 accepts a marker from 99 to 101. If nodes overlap, the lowest index wins, and level
    // nodes come before the start node.
    return std::abs(lNode.x - lAt.x) <= kOnNode && std::abs(lNode.y - lAt.y) <= kOnNode;
  };
  for (size_t i = 0; i < levelNodes.size(); ++i)
    if (lOn(levelNodes[i].Get())) return static_cast<int>(i);
  if (lOn(startNode.Get())) return -1;
  return std::nullopt;
}

void SideLevelMapController::ShowMarkerLine() {
  Text* lLine = playerText.Get();
  if (!lLine) return;
  std::string lText;
  // Tested before the position, because a walking marker is still on its first node in the opening
  // frames.
  if (path) {
    const LevelNode* lTarget = targetNode.Get();
    lText = lTarget ? fmt::format("{} {} {}", Word("SIDEMAP_WALKING"), Word("SIDEMAP_LEVEL"), lTarget->level)
                    : Word("SIDEMAP_WALKING_ON");
  } else if (const std::optional<int> lNode = MarkerNode()) {
    lText = *lNode < 0 ? Word("SIDEMAP_AT_START")
                       : fmt::format("{} {} {}", Word("SIDEMAP_HERE"), Word("SIDEMAP_LEVEL"), *lNode + 1);
  }
  // This runs each frame, so the text is set only when it differs.
  if (lLine->GetText() != lText) lLine->SetText(lText);
}

// A null node leaves the marker where it is, which lets callers pass the result of NodeAt
// unchecked.
void SideLevelMapController::PlaceMarkerOn(const LevelNode* aNode) {
  GameObject* lMarker = playerObj.Get();
  if (lMarker && aNode) lMarker->GetTransform().SetPosition(aNode->GetTransform().Position());
}

void SideLevelMapController::ScrollTo(float aX) {
  if (RectTransform* lContent = content.Get()) lContent->SetAnchoredPosition({aX, lContent->AnchoredPosition().y});
}

// Null has two meanings here: an index outside the list, or a handle that no longer leads to a
// node.
LevelNode* SideLevelMapController::NodeAt(int aIndex) const {
  return aIndex >= 0 && aIndex < static_cast<int>(levelNodes.size()) ? levelNodes[static_cast<size_t>(aIndex)].Get() : nullptr;
}

// Compares game objects and not components, since the menu's showable and this controller are
// separate components that share one object.
bool SideLevelMapController::OnTop() const {
  const MenuManager* lMenus = MenuManager::Instance();
  const BaseShowable* lCurrent = lMenus ? lMenus->Current() : nullptr;
  return lCurrent && &lCurrent->GetGameObject() == &GetGameObject();
}

// ---- the rows of a reward ----

namespace SideLevelMap {

// Follows the order of DispenseReward, currencies first and then infinite lives, and likewise
// skips a currency without a counter. The amounts are the full r.value, while the payment popup
// shows what the counter really gained. Without player data the list is empty.
std::vector<RewardPopup> RewardRows(const SideLevelRewards& aReward) {
  std::vector<RewardPopup> lRows;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return lRows;
  for (const InAppPurchaseReward& r : aReward.rewards) {
    const VirtualCurrency* lCurrency = lData->FindCurrency(r.rewardType);
    if (!lCurrency) {
      Log::Warning(fmt::format("Side-level map: a reward of {} has no counter to show it", CurrencyName(r.rewardType)));
      continue;
    }
    lRows.emplace_back(lCurrency->DisplayData().CurrencyIcon(), lCurrency->Display(r.value, true));
  }
  if (aReward.infiniteLifeHours > 0) {
    const Lives& lLives = lData->GetLives();
    lRows.emplace_back(lLives.InfiniteLivesDisplayData().CurrencyIcon(),
                       lLives.DisplayInfiniteTime(aReward.infiniteLifeHours, true));
  }
  return lRows;
}

}  // namespace SideLevelMap
