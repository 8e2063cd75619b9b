/*
 * Runs the elite booster buttons from press to placement. A press goes through Select, which
 * either opens the purchase popup, puts the held booster away or creates a new one that waits at a
 * parking position; HandlePlacingEliteBooster then puts it on a tile and charges for it. At most
 * one booster is held at a time, described by currentEliteBooster, its index and
 * placingEliteBooster, which have to change together. Once placed, a booster is on its own and the
 * controller forgets it. Stock changes come back through listeners that redraw the counts.
 */
#include "match3/play/eliteboosters/EliteBoosterController.h"

#include <algorithm>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/Utilities.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"
#include "match3/play/eliteboosters/SamsBroom.h"

namespace {
// Gives null without player data or for an index outside the stock list, and an entry of the list
// may itself be null, so callers check the result.
VirtualCurrency* Stock(int32_t aIndex) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || aIndex < 0 || aIndex >= static_cast<int32_t>(lData->eliteBoosters.size())) return nullptr;
  return lData->eliteBoosters[static_cast<size_t>(aIndex)];
}

// Cleanup comes before Destroy, so that the booster lets go of what it holds on the board while it
// still exists.
void DropBooster(Match3EliteBooster& aBooster) {
  aBooster.Cleanup();
  GameObject::Destroy(&aBooster.GetGameObject());
}
}  // namespace

void EliteBoosterController::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) {
  match3 = aMatch3;
  grid = aGrid;
  // A placeholder until the first Refresh writes the real counts.
  for (EliteBoosterData& lData : eliteBoosterData)
    if (Text* lText = lData.countText.Get()) lText->SetText("+");
}

void EliteBoosterController::OnEnable() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // The callback goes through a handle, so a stock change after this controller is destroyed does
  // nothing.
  Handle<EliteBoosterController> lSelf(this);
  for (VirtualCurrency* lStock : lData->eliteBoosters) {
    if (!lStock) continue;
    stockListeners.push_back(lStock->OnValueChanged().AddListener([lSelf] {
      if (EliteBoosterController* lLive = lSelf.Get()) lLive->Refresh();
    }, Handle<Object>(this)));
  }
}

void EliteBoosterController::OnDisable() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (lData) {
    for (size_t i = 0; i < stockListeners.size() && i < lData->eliteBoosters.size(); ++i)
      if (VirtualCurrency* lStock = lData->eliteBoosters[i]) lStock->OnValueChanged().RemoveListener(stockListeners[i]);
  }
  stockListeners.clear();
}

void EliteBoosterController::Update() {
  // Counts down to exactly 0 and stays there, which HandlePlacingEliteBooster reads as ready.
  if (placementCooldownTimer > 0) placementCooldownTimer = std::max(0.0f, placementCooldownTimer - Time::DeltaTime());
}

void EliteBoosterController::ResetEliteBoosters() {
  if (Match3EliteBooster* lBooster = currentEliteBooster.Get()) DropBooster(*lBooster);
  currentEliteBooster.Reset();
  currentEliteBoosterIndex = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(eliteBoosterData.size()); ++i) {
    EnabeHighlight(i, false);
    // A fresh lock set drops every lock still held on the button, and UpdateInteractable must
    // follow to make the button show it.
    eliteBoosterData[static_cast<size_t>(i)].multiLock = MultiLock();
    UpdateInteractable(i);
  }
  Refresh();
}

void EliteBoosterController::SpawnEliteBooster(int32_t aIndex) {
  // Set before the pick, because Select clears it again when it opens the purchase popup or puts
  // the same booster away.
  placingEliteBooster = true;
  // Running sequences hear the press before the pick, whatever the pick then does (a refused pick, a
  // toggle-off or the purchase popup): a tutorial step that waits for the press passes on any of them.
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Trigger(kSelectedTrigger, false);
  Select(aIndex);
}

void EliteBoosterController::SpawnEliteBoosterNoPlacement(int32_t aIndex) { Select(aIndex); }

// Returns true only when a new booster is now held. The order of the checks matters: the stock is
// tested first, so an empty one leads to the popup even while the board slides, and the slide is
// tested before the held booster is touched, so a press refused for that reason leaves it in hand.
bool EliteBoosterController::Select(int32_t aIndex) {
  const VirtualCurrency* lStock = Stock(aIndex);
  // A free tutorial booster passes without any stock; the range test guards the fixed-size array
  // of flags.
  const bool lFree = aIndex >= 0 && aIndex < kEliteBoosterCount && isFreeTutorialBoosterEnabled[static_cast<size_t>(aIndex)];
  if (!lFree && (!lStock || lStock->Value() < 1)) {
    placingEliteBooster = false;
    RemoveExistingEliteBooster(aIndex);
    OpenPurchaseWindow(aIndex);
    return false;
  }
  Match3PublicInterface* lMatch3 = match3.Get();
  if (lMatch3 && lMatch3->GameBoardIsSliding()) return false;
  if (RemoveExistingEliteBooster(aIndex)) return false;  // the same button again: a toggle-off
  if (eliteBoosterData.empty()) return false;
  // An index beyond the last button falls back to the last one: with 3 entries, 5 becomes 2.
  const int32_t i = std::clamp(aIndex, 0, static_cast<int32_t>(eliteBoosterData.size()) - 1);
  GameObject* lTemplate = eliteBoosterData[static_cast<size_t>(i)].eliteBoosterTemplate.Get();
  if (!lTemplate) return false;
  GameObject& lCopy = GameObject::Instantiate(*lTemplate, nullptr);
  Match3EliteBooster* lBooster = lCopy.GetComponent<Match3EliteBooster>();
  if (!lBooster) {
    GameObject::Destroy(&lCopy);
    return false;
  }
  currentEliteBooster = lBooster;
  lBooster->Initialize(lMatch3, grid);
  // The copy is kept at the parking position until it is placed.
  lCopy.GetTransform().SetPosition(Match3EliteBooster::kParkingPosition);
  currentEliteBoosterIndex = i;
  EnabeHighlight(i, true);
  return true;
}

// Drops whatever is held, but returns true only if it belonged to aIndex. With booster 1 held,
// pressing 1 gives true and ends the pick; pressing 2 gives false, and Select goes on to create
// booster 2 in its place.
bool EliteBoosterController::RemoveExistingEliteBooster(int32_t aIndex) {
  Match3EliteBooster* lBooster = currentEliteBooster.Get();
  if (!lBooster) return false;
  DropBooster(*lBooster);
  currentEliteBooster.Reset();
  // The highlight is cleared through the stored index, so this has to happen before that index is
  // reset.
  EnabeHighlight(currentEliteBoosterIndex, false);
  if (aIndex != currentEliteBoosterIndex) return false;
  currentEliteBoosterIndex = -1;
  placingEliteBooster = false;
  return true;
}

void EliteBoosterController::OpenPurchaseWindow(int32_t aIndex) {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lPopup = nullptr;
  if (!lMenus || !lMenus->TryGetShowable(kPurchaseMenu, lPopup) || !lPopup) return;
  if (PurchaseBoosterController* lPurchase = lPopup->GetComponent<PurchaseBoosterController>()) {
    lPurchase->showBoosterData(aIndex, true);
    lPurchase->matchInterface = match3;
    Handle<EliteBoosterController> lSelf(this);
    Handle<Match3PublicInterface> lMatch3 = match3;
    // The popup can close after this controller or the board is gone, so both are reached through
    // handles and each is checked by itself.
    lPurchase->onClosed = [lSelf, lMatch3] {
      if (EliteBoosterController* lLive = lSelf.Get()) lLive->ReportFinishedWithStoreWindow();
      if (Match3PublicInterface* lFacade = lMatch3.Get()) lFacade->DisableCoinCanvas();
    };
  }
  lMenus->ShowMenu(kPurchaseMenu);
  isPurchasingWindowOpen = true;
}

// Follows the pointer and acts only on its release, once the cooldown is over. A release on an
// unsuitable spot changes nothing: the booster stays in hand and the next release is another try.
void EliteBoosterController::HandlePlacingEliteBooster() {
  Match3EliteBooster* lBooster = currentEliteBooster.Get();
  if (!lBooster) {
    placingEliteBooster = false;
    currentEliteBoosterIndex = -1;
    return;
  }
  previousMousePos = Utilities::SinglePointerPosition();
  if (!Utilities::SinglePointerUp() || placementCooldownTimer > 0) return;
  Camera* lCamera = Camera::Main();
  if (!lCamera || !grid) return;
  const Vector2Int lCell = grid->GetCoordinatesOnGrid(lCamera->ScreenToWorldPoint(previousMousePos));
  // Negative coordinates are sorted out before the grid is asked for a tile.
  Match3Tile* lTile = lCell.x >= 0 && lCell.y >= 0 ? grid->GetTileOnGrid(lCell) : nullptr;
  // Only a resting tile that accepts input can take the booster; a falling or popping one is
  // refused.
  if (!lTile || lTile->state != TileState::None || !lTile->acceptsInput) return;
  // The index is copied because the charge and the highlight still need it, while the member is
  // reset further down.
  const int32_t i = currentEliteBoosterIndex;
  // A broom takes itself from the stock when a drag uses it; placing it is not a second charge.
  if (!lBooster->PaysWhenUsed()) {
    // A free use spends the tutorial flag and leaves the stock alone, so the next booster of this
    // kind is paid for again.
    if (i >= 0 && i < kEliteBoosterCount && isFreeTutorialBoosterEnabled[static_cast<size_t>(i)])
      isFreeTutorialBoosterEnabled[static_cast<size_t>(i)] = false;
    else if (VirtualCurrency* lStock = Stock(i))
      lStock->SubtractValue(1, false);
  }
  EnabeHighlight(i, false);
  Refresh();
  lBooster->OnPlacement(lCell);
  currentEliteBoosterIndex = -1;
  // Only the handle is cleared. The placed booster is not destroyed here, as it still has its work
  // to do on the board.
  currentEliteBooster.Reset();
  placingEliteBooster = false;
  // Starts the pause in which further releases place nothing.
  placementCooldownTimer = placementCooldownThreshold;
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
}

// Puts away the held booster first and then the brooms already on the board, which this controller
// no longer tracks and so has to search for. A broom that has found its match is left to finish.
void EliteBoosterController::ReleaseForLevelEnd() {
  if (currentEliteBoosterIndex >= 0) RemoveExistingEliteBooster(currentEliteBoosterIndex);
  placingEliteBooster = false;
  // A broom placed from a button with placement rides on by itself; it lets go of the swap count too.
  for (SamsBroom* lBroom : GameObject::FindObjectsOfType<SamsBroom>()) {
    if (!lBroom->matchFound) DropBooster(*lBroom);
  }
}

void EliteBoosterController::AddCount(int32_t aIndex, int32_t aAmount) {
  if (aIndex < 0 || aIndex >= kEliteBoosterCount) return;
  // The listener set up in OnEnable may already have redrawn the count; the Refresh below covers
  // the case where it is not connected.
  if (VirtualCurrency* lStock = Stock(aIndex)) lStock->AddValue(aAmount, false);
  Refresh();
}

void EliteBoosterController::enableFreeTutorialBooster(int32_t aIndex) {
  if (aIndex < 0 || aIndex >= kEliteBoosterCount) return;
  isFreeTutorialBoosterEnabled[static_cast<size_t>(aIndex)] = true;
}

void EliteBoosterController::UpdateInteractable(int32_t aIndex) {
  if (!ValidIndex(aIndex)) return;
  EliteBoosterData& lData = eliteBoosterData[static_cast<size_t>(aIndex)];
  // Several holders can lock one button under different numbers, and it becomes pressable only
  // when the last of these locks is gone.
  if (Button* lButton = lData.button.Get()) lButton->SetInteractable(!lData.multiLock.IsLocked());
}

void EliteBoosterController::LockButton(int32_t aIndex, int32_t aLock) {
  if (!ValidIndex(aIndex)) return;
  eliteBoosterData[static_cast<size_t>(aIndex)].multiLock.AddLock(aLock);
  UpdateInteractable(aIndex);
}

void EliteBoosterController::UnlockButton(int32_t aIndex, int32_t aLock) {
  if (!ValidIndex(aIndex)) return;
  eliteBoosterData[static_cast<size_t>(aIndex)].multiLock.RemoveLock(aLock);
  UpdateInteractable(aIndex);
}

bool EliteBoosterController::IsButtonLocked(int32_t aIndex) const {
  // An index without a button counts as not locked.
  return ValidIndex(aIndex) && eliteBoosterData[static_cast<size_t>(aIndex)].multiLock.IsLocked();
}

void EliteBoosterController::EnabeHighlight(int32_t aIndex, bool aValue) {
  if (!ValidIndex(aIndex)) return;
  for (const Handle<GameObject>& lHighlight : eliteBoosterData[static_cast<size_t>(aIndex)].highlights)
    if (GameObject* lObject = lHighlight.Get()) lObject->SetActive(aValue);
}

void EliteBoosterController::Refresh() {
  for (int32_t i = 0; i < static_cast<int32_t>(eliteBoosterData.size()); ++i) {
    const VirtualCurrency* lStock = Stock(i);
    // A button without a stock keeps the text and badge it has.
    if (!lStock) continue;
    EliteBoosterData& lData = eliteBoosterData[static_cast<size_t>(i)];
    const std::string lValue =
        FormatValue(*lStock, lData, i < kEliteBoosterCount && isFreeTutorialBoosterEnabled[static_cast<size_t>(i)]);
    if (Text* lText = lData.countText.Get()) lText->SetText(lValue);
  }
}

// Returns the count's text and sets the badge to match. A free booster shows the red free badge
// and an empty stock the white plus, both with no number; a stock of 3 hides the badge and gives
// "3".
std::string EliteBoosterController::FormatValue(const VirtualCurrency& aCurrency, EliteBoosterData& aData,
                                                bool isFreeBooster) const {
  Image* lBadge = aData.plusIconImage.Get();
  if (isFreeBooster) {
    if (lBadge) {
      lBadge->SetEnabled(true);
      lBadge->SetSprite(freeBoosterSprite);
      lBadge->SetColor(Colors::Red);
    }
    return "";
  }
  // Takes back the red tint that an earlier free booster may have left on the badge.
  if (lBadge) lBadge->SetColor(Colors::White);
  if (aCurrency.Value() <= 0) {
    if (lBadge) {
      if (lBadge->GetSprite() != plusSprite) lBadge->SetSprite(plusSprite);
      lBadge->SetEnabled(true);
    }
    return "";
  }
  if (lBadge) lBadge->SetEnabled(false);
  return std::to_string(aCurrency.Value());
}

void EliteBoosterController::CompletelyAllowEliteBooster(int32_t aIndex, bool aValue) {
  if (!ValidIndex(aIndex)) return;
  // Shows or hides the whole button object. Its locks are separate and stay as they were.
  if (Button* lButton = eliteBoosterData[static_cast<size_t>(aIndex)].button.Get()) lButton->GetGameObject().SetActive(aValue);
}
