#pragma once
// The level's row of elite booster buttons (eagle 0, freefall 1, broom 2): it shows each stock, makes
// the picked elite booster, lets the player place it on a tile, takes it from the stock, opens the
// booster-purchase popup when the stock is empty, and keeps a lock set per button so that the level,
// the tutorial and the rainbow tile can switch buttons off and on each on its own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/MultiLock.h"

class Button;
class GameObject;
class Image;
class Match3EliteBooster;
class Match3Grid;
class Match3PublicInterface;
class Text;
class VirtualCurrency;

class EliteBoosterController : public Component {
  JR_COMPONENT(EliteBoosterController)
 public:
  static constexpr int32_t kEliteBoosterCount = 3;
  static constexpr const char* kPurchaseMenu = "BoosterPurchase";
  static constexpr const char* kSelectedTrigger = "elitebooster";

  // One button of the row (scene data, except the lock set).
  struct EliteBoosterData {
    Handle<GameObject> eliteBoosterTemplate;  // made on selection; carries a Match3EliteBooster
    std::vector<Handle<GameObject>> highlights;  // on while this booster is picked
    Handle<Button> button;                    // interactable while its lock set is free
    Handle<Text> countText;                   // the stock shown on the button
    Handle<Image> plusIconImage;              // the "+" or "free" badge
    MultiLock multiLock;                      // made in code
  };

  EliteBoosterController() = default;

  // Scene data.
  std::vector<EliteBoosterData> eliteBoosterData;  // index = elite booster index
  std::string plusSprite = "EliteBooster_Plus";
  std::string freeBoosterSprite = "EliteBooster_Free";
  float placementCooldownThreshold = 2.0f;  // seconds after a placement before the next is accepted

  // Run-time state.
  int32_t currentEliteBoosterIndex = -1;
  Handle<Match3EliteBooster> currentEliteBooster;  // picked, not yet placed
  bool placingEliteBooster = false;
  Vector3 previousMousePos{0, 0, 0};
  bool isPurchasingWindowOpen = false;
  std::array<bool, kEliteBoosterCount> isFreeTutorialBoosterEnabled{};
  float placementCooldownTimer = 0;

  void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid);
  void ResetEliteBoosters();
  void SpawnEliteBooster(int32_t aIndex);
  void SpawnEliteBoosterNoPlacement(int32_t aIndex);
  bool RemoveExistingEliteBooster(int32_t aIndex);
  void HandlePlacingEliteBooster();
  void ReportFinishedWithStoreWindow() { isPurchasingWindowOpen = false; }
  void AddCount(int32_t aIndex, int32_t aAmount);
  void enableFreeTutorialBooster(int32_t aIndex);
  void LockButton(int32_t aIndex, int32_t aLock);
  void UnlockButton(int32_t aIndex, int32_t aLock);
  void EnabeHighlight(int32_t aIndex, bool aValue);
  void Refresh();
  std::string FormatValue(const VirtualCurrency& aCurrency, EliteBoosterData& aData, bool isFreeBooster) const;
  void CompletelyAllowEliteBooster(int32_t aIndex, bool aValue);
  // The level is decided: the picked booster is dropped and every broom still riding is put away, so
  // no lock of theirs outlives play (the win conversion and play-on need the swap count again).
  void ReleaseForLevelEnd();

  bool IsPlacing() const { return placingEliteBooster; }
  bool IsPurchasingWindowOpen() const { return isPurchasingWindowOpen; }
  bool IsButtonLocked(int32_t aIndex) const;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Selection; true when a new elite booster was picked.
  bool Select(int32_t aIndex);
  void OpenPurchaseWindow(int32_t aIndex);
  bool ValidIndex(int32_t aIndex) const {
    return aIndex >= 0 && aIndex < static_cast<int32_t>(eliteBoosterData.size());
  }
  void UpdateInteractable(int32_t aIndex);

  Handle<Match3PublicInterface> match3;
  Match3Grid* grid = nullptr;
  std::vector<uint64_t> stockListeners;
};
