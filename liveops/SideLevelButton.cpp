/*
 * Puts a button for the running side-level event on the park's HUD and starts that event's next
 * level from it. Register adds a builder that creates the button hidden; Initialize binds an event
 * and a park and decides whether the button shows; a click then reaches OpenSidePuzzleSetup, which
 * hands the level to the park and opens the puzzle setup. The event is held weakly, so it is
 * checked again on each click.
 */
#include "liveops/SideLevelButton.h"

#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/BuildExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "liveops/LiveEvent.h"
#include "match3/play/fx/FXHardUI.h"
#include "park/controller/ParkController.h"

void SideLevelButtonController::Initialize(const std::shared_ptr<SideLevelEvent>& aEvent, ParkController* aPark) {
  currentEvent = aEvent;
  park = Handle<ParkController>(aPark);
  const SideLevelEventEntry* lEntry = aEvent ? aEvent->Entry() : nullptr;
  // Choices: a level count at or past the last reward level ends the event (not only the equal one),
  // and an event without an entry shows no button.
  if (!aEvent || !lEntry || aEvent->levelRewards.empty() || lEntry->currentLevel >= aEvent->LastRewardLevel()) {
    // With these three conditions met, the level count is the one reason left for hiding, so a
    // missing event or entry is not logged as a finished one.
    if (aEvent && lEntry && !aEvent->levelRewards.empty())
      Log::Info("Congrats! This side level event is finished so we are hiding the level button.");
    GetGameObject().SetActive(false);
    return;
  }
  // currentLevel counts from 0. With a last reward level of 20, a count of 19 shows "20" and a
  // count of 20 hides the button.
  if (Text* lText = levelNumber.Get()) lText->SetText(std::to_string(lEntry->currentLevel + 1));
  if (Image* lIcon = playIcon.Get()) lIcon->SetSprite(aEvent->sideLevelIcon);
  GetGameObject().SetActive(true);
  if (!menuManager) menuManager = Handle<MenuManager>(MenuManager::Instance());
}

void SideLevelButtonController::OpenSidePuzzleSetup() {
  std::shared_ptr<SideLevelEvent> lEvent = currentEvent.lock();
  ParkController* lPark = park.Get();
  const SideLevelEventEntry* lEntry = lEvent ? lEvent->Entry() : nullptr;
  if (!lEvent || !lPark || !lEntry) {
    Log::Warning("Side-level button: no running side-level event");
    return;
  }
  // The win callback captures a weak pointer, so the level does not keep the event alive; a win
  // after the event is gone does nothing.
  std::weak_ptr<SideLevelEvent> lWeak = lEvent;
  auto lLevel = std::make_shared<LevelInfo>(lEvent->levelSequence, lEntry->currentLevel, LevelInfo::LevelType::LEVEL_SIDE,
                                            lEvent->tileData, [lWeak] {
                                              if (auto lLive = lWeak.lock()) lLive->OnSideLevelWin();
                                            });
  // The level and the booster changes reach the park, and the event skin is set, before the menu
  // opens. The second argument points into the event, which lEvent keeps alive during this call.
  lPark->HandlePersistentDataChanged(lLevel, &lEvent->boosterChanges);
  if (!menuManager) menuManager = Handle<MenuManager>(MenuManager::Instance());
  if (FXHardUI* lSkin = lPark->HardUISwap()) lSkin->SetUIToEvent();
  if (MenuManager* lMenus = menuManager.Get()) lMenus->ShowMenu("PuzzleSetup");
}

namespace SideLevelButton {
void Register() {
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), [](GameObject& aHud) {
    Button& lButton = MenuBuilder::LabelledButton("SideLevelButton", aHud.GetTransform(), {-400, 300}, nullptr, "", {});
    GameObject& lObject = lButton.GetGameObject();
    auto& lController = lObject.AddComponent<SideLevelButtonController>();
    lController.levelNumber = MenuBuilder::ButtonLabel(lButton);
    lController.playIcon = lObject.GetComponent<Image>();
    // The listener holds a handle instead of the controller's address, so a click finds nothing to
    // call once the controller is gone.
    Handle<SideLevelButtonController> lHandle(&lController);
    lButton.onClick.AddSceneListener([lHandle] {
      if (SideLevelButtonController* lLive = lHandle.Get()) lLive->OpenSidePuzzleSetup();
    });
    lObject.SetActive(false);
  });
}
}  // namespace SideLevelButton
