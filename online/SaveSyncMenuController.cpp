/*
 * Shows two saves next to each other and makes the chosen one the current game. Either button
 * starts a load, a successful load leads to OnLoad, and OnLoad saves the result before it clears
 * the merged flag and leaves the menu. Each step is asynchronous and starts only when the one
 * before succeeded. The callbacks reach the menu through a handle, since it may be gone by then.
 */
#include "online/SaveSyncMenuController.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SaveFile.h"
#include "app/scenes/NavigateToScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/UIControls.h"

namespace {
void Set(const Handle<Text>& aLabel, const std::string& aText) {
  if (Text* lText = aLabel.Get()) lText->SetText(aText);
}
}  // namespace

void SaveSyncMenuController::Start() {
  // The local save is loaded before the labels are filled, because FillLabels only reads what the
  // persistent data already holds.
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->LoadLocalSave();
  FillLabels();
}

void SaveSyncMenuController::FillLabels() {
  PersistentGameData* lData = PersistentGameData::Instance();
  MenuTranslator* lTranslator = translator.Get();
  auto Key = [lTranslator](const char* aKey) { return lTranslator ? lTranslator->GetAltText(aKey) : std::string(aKey); };
  // A null file leaves the caption alone, such as "NAME:". Levels are stored from zero, so a
  // stored level 0 reads "LEVEL:1".
  auto Fill = [&](const PersistentGameData::SaveFile* aFile, const Handle<Text>& aName, const Handle<Text>& aLevel,
                  const Handle<Text>& aCoins) {
    Set(aName, Key("NAME") + ":" + (aFile ? aFile->playerName : ""));
    Set(aLevel, Key("LEVEL") + ":" + (aFile ? std::to_string(aFile->level + 1) : ""));
    Set(aCoins, Key("COINS") + ":" + (aFile ? std::to_string(aFile->coins) : ""));
  };
  Fill(lData ? lData->LocalFile().get() : nullptr, localNameText, localLevelText, localCoinText);
  const PersistentGameData::SaveFile* lCloud = lData ? lData->CloudFile().get() : nullptr;
  if (lCloud) {
    Fill(lCloud, cloudNameText, cloudLevelText, cloudCoinText);
  } else {
    Set(cloudNameText, Key("SAVESYNC_NO_CLOUD"));
    Set(cloudLevelText, "");
    Set(cloudCoinText, "");
  }
  if (Button* lButton = cloudButton.Get()) lButton->SetInteractable(lCloud != nullptr);
}

// Does nothing when there is no local file. A failed load never reaches OnLoad, so the merged flag
// stays set.
void SaveSyncMenuController::LoadLocal() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->LocalFile()) return;
  Handle<SaveSyncMenuController> lSelf(this);
  lData->LoadData(*lData->LocalFile(), [lSelf](PersistentGameData::VoidAsyncOp& aOp) {
    if (SaveSyncMenuController* lMenu = lSelf.Get(); lMenu && aOp.Success()) lMenu->OnLoad();
  });
}

void SaveSyncMenuController::LoadCloud() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->CloudFile()) {
    Log::Info("SaveSync: there is no backend copy to load");
    return;
  }
  // A copy: the load must not read the record the next login may replace.
  const PersistentGameData::SaveFile lCloud = *lData->CloudFile();
  Handle<SaveSyncMenuController> lSelf(this);
  lData->LoadData(lCloud, [lSelf](PersistentGameData::VoidAsyncOp& aOp) {
    if (SaveSyncMenuController* lMenu = lSelf.Get(); lMenu && aOp.Success()) lMenu->OnLoad();
  });
}

void SaveSyncMenuController::OnLoad() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  Handle<SaveSyncMenuController> lSelf(this);
  lData->SaveData([lSelf](PersistentGameData::VoidAsyncOp& aOp) {
    if (!aOp.Success()) return;
    // Cleared only after the save succeeded, so a failure leaves the choice open. This does not
    // need the menu and happens even if it was destroyed meanwhile.
    if (PersistentGameData* lNow = PersistentGameData::Instance()) lNow->SetMergedAccounts(false);
    SaveSyncMenuController* lMenu = lSelf.Get();
    if (SceneManager::GetActiveScene().name != "Start") {
      // Going on needs the menu, because the scene to load is one of its fields; closing by key in
      // "Start" works without it.
      if (lMenu)
        if (NavigateToScene* lLoad = lMenu->loadScene.Get()) lLoad->Activate();
    } else if (MenuManager* lMenus = MenuManager::Instance()) {
      lMenus->CloseMenuByKey("SaveSync");
    }
  });
}
