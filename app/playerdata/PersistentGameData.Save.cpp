// Saving, loading and the cloud-copy hand-over of the player data.
#include <system_error>

#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/QuitLockLife.h"
#include "app/playerdata/SaveFile.h"
#include "app/playerdata/detail/Online.h"
#include "engine/Files.h"
#include "engine/StoredSettings.h"

PersistentGameData::OpPtr PersistentGameData::SaveData(OpCallback aCallback) {
  OpPtr lOp = VoidAsyncOp::Create(std::move(aCallback));
  if (mSavesHeld) {
    lOp->MarkComplete(false);
    return lOp;
  }
  SaveFile lFile;
  lFile.Write();
  const std::string lText = lFile.ToJson();

  const std::filesystem::path lPath = SavePath();
  std::string lError;
  const bool lWritten = Files::WriteAtomic(lPath, lText, &lError);
  if (!lWritten) Log::Error("PersistentGameData: could not write " + lPath.string() + ": " + lError);

  PlayerOnline::Backend* lBackend = PlayerOnline::BackendInstance();
  if (isCloudSavingAvailable && !mergedAccounts && lBackend) {
    Handle<PersistentGameData> lSelf(this);
    lBackend->SetUserData(
        {{std::string(PLAYFAB_SAVE_KEY), lText}, {std::string(PLAYFAB_LEVEL_KEY), std::to_string(currentLevelNumber)}},
        [lSelf] {
          Log::Info("Cloud save successful.");
          if (PersistentGameData* lData = lSelf.Get()) lData->StartRoutine(lData->CloudSaveCooldown());
        },
        [](const std::string&) { Log::Info("Failed to perform cloud save."); });
  }
  // A save whose file could not be written is a failed save: the caller keeps the state dirty.
  lOp->MarkComplete(lWritten);
  return lOp;
}

Routine PersistentGameData::CloudSaveCooldown() {
  isCloudSavingAvailable = false;
  // Put the flag back even when the routine is stopped (object deactivated or destroyed).
  struct Restore {
    Handle<PersistentGameData> self;
    ~Restore() {
      if (PersistentGameData* lData = self.Get()) lData->isCloudSavingAvailable = true;
    }
  } lRestore{Handle<PersistentGameData>(this)};
  co_await WaitForSeconds(kCloudSaveCooldown);
}

void PersistentGameData::LoadLocalSave() {
  auto lSnapshot = std::make_shared<SaveFile>();
  lSnapshot->Write();

  const std::filesystem::path lPath = SavePath();
  std::error_code lEc;
  if (std::filesystem::exists(lPath, lEc)) {
    std::string lError = "unreadable";
    std::optional<std::string> lText = Files::ReadText(lPath);
    if (lText && lSnapshot->FromJson(*lText, &lError)) {
      localFile = lSnapshot;
      Log::Info("Set local file!");
    } else {
      // Outside input: keep it aside, never overwriting an earlier one, and go on without it.
      const std::filesystem::path lAside = Files::FreeCorruptPath(lPath);
      std::filesystem::rename(lPath, lAside, lEc);
      Log::Error("Save file " + lPath.string() + " is not a save (" + lError + "); " +
                 (lEc ? "it could not be moved aside: " + lEc.message() : "kept as " + lAside.filename().string()));
      // The state the game goes on with is saved beside the kept file in this frame.
      isDirty = true;
    }
  }

  OpPtr lLoad = LoadData(*lSnapshot, [this](VoidAsyncOp& aOp) {
    if (!aOp.Success()) {
      Log::Error("PersistentGameData load failure.");
      return;
    }
    Log::Info("PersistentGameData load success.");
    QuitLockCheck();
    onLoad.Invoke();
  });
  // A part that did not parse is written back as read, but the game may change that part later:
  // the whole file as read is kept beside the save, as for a save that is not a save.
  if (localFile == lSnapshot && !lLoad->Success()) {
    const std::filesystem::path lAside = Files::FreeCorruptPath(lPath);
    std::filesystem::copy_file(lPath, lAside, lEc);
    Log::Error("Save file " + lPath.string() + " has parts that do not load; " +
               (lEc ? "it could not be copied aside: " + lEc.message() : "a copy is kept as " + lAside.filename().string()));
  }
}

void PersistentGameData::QuitLockCheck() { QuitLockLife::Check(*this); }

PersistentGameData::OpPtr PersistentGameData::LoadData(const SaveFile& aFile, OpCallback aCallback) {
  OpPtr lOp = VoidAsyncOp::Create(std::move(aCallback));
  bool lFailed = false;

  // Owned items first: they raise the lives cap before the lives are loaded.
  std::shared_ptr<ItemInventoryData> lInventory;
  const bool lInventoryLoaded = TryParseJson(aFile.inventoryDataJson, lInventory);
  if (lInventoryLoaded) {
    SetInventoryData(lInventory);
  } else {
    Log::Info("Failed to load inventory data.");
    lFailed = true;
  }
  if (inventoryData) inventoryData->ActivateAllItems();
  // A part that does not parse keeps its text as read, to be written back unchanged.
  if (!lInventoryLoaded) mKeptTexts["inventoryDataJson"] = aFile.inventoryDataJson;

  aFile.Read();

  auto lLoad = [&](const char* aKey, const std::string& aText, auto& aRecord, auto aSet, const char* aFailure,
                   bool aAsError) {
    if (TryParseJson(aText, aRecord)) {
      (this->*aSet)(aRecord);
      return;
    }
    if (aAsError)
      Log::Error(aFailure);
    else
      Log::Info(aFailure);
    mKeptTexts[aKey] = aText;
    lFailed = true;
  };
  std::shared_ptr<::BoosterBankData> lBank;
  lLoad("boosterBankDataJson", aFile.boosterBankDataJson, lBank, &PersistentGameData::SetBoosterBankData,
        "Failed to load booster data.", false);
  std::shared_ptr<TotemObjectData> lTotem;
  lLoad("totemDataJson", aFile.totemDataJson, lTotem, &PersistentGameData::SetTotemData, "Failed to load totem data.",
        false);
  std::shared_ptr<::DailyLoginData> lDaily;
  lLoad("dailyLoginJson", aFile.dailyLoginJson, lDaily, &PersistentGameData::SetDailyLoginData,
        "Failed to load daily login data.", false);
  std::shared_ptr<::SpecialOfferData> lOffer;
  lLoad("specialOfferDataJson", aFile.specialOfferDataJson, lOffer, &PersistentGameData::SetSpecialOfferData,
        "Failed to load special offer data.", false);
  std::shared_ptr<::LocalPushData> lPush;
  lLoad("pushDataJson", aFile.pushDataJson, lPush, &PersistentGameData::SetPushData, "Failed to load push data.", true);
  std::shared_ptr<::LiveEventData> lEvent;
  lLoad("eventDataJson", aFile.eventDataJson, lEvent, &PersistentGameData::SetEventData, "Failed to load Event data.",
        true);
  std::shared_ptr<::FriendSaveData> lRequest;
  lLoad("requestDataJson", aFile.requestDataJson, lRequest, &PersistentGameData::SetRequestData,
        "Failed to load app request data.", true);
  std::shared_ptr<::StoryProgressData> lStory;
  lLoad("storyProgressJson", aFile.storyProgressJson, lStory, &PersistentGameData::SetStoryProgress,
        "Failed to load StoryProgress data.", true);
  std::shared_ptr<::TaskObjectData> lTask;
  lLoad("taskObjectDataJson", aFile.taskObjectDataJson, lTask, &PersistentGameData::SetTaskObjectData,
        "Failed to load TaskObjectData data.", true);

  isDataLoaded = !lFailed;
  lOp->MarkComplete(!lFailed);
  return lOp;
}

PersistentGameData::OpPtr PersistentGameData::SetCloudSave(std::shared_ptr<SaveFile> aFile, OpCallback aCallback) {
  OpPtr lOp = VoidAsyncOp::Create(std::move(aCallback));
  RoutineHandle lRoutine = StartRoutine(CloudSaveRoutine(std::move(aFile), lOp, nullptr));
  // A hand-over that cannot run still answers, so that no waiter hangs.
  if (lRoutine.IsEmpty() && !lOp->IsComplete()) lOp->MarkComplete(false);
  return lOp;
}

Routine PersistentGameData::CloudSaveRoutine(std::shared_ptr<SaveFile> aFile, OpPtr aOp, OpCallback) {
  cloudFile = aFile;
  Log::Info("setting cloud save");
  if (!aFile) {
    Log::Error("PersistentGameData.SetCloudSave: no cloud copy given");
    aOp->MarkComplete(false);
    co_return;
  }
  bool lLoadCloud = false;
  if (localFile) {
    Log::Info("local file found");
    if (aFile->deviceId != localFile->deviceId) {
      Log::Info("[Cloud Save Comparison] : Device ID is different.");
      mergedAccounts = true;
      // The save-sync choice decides what is loaded; the hand-over itself is over, with nothing loaded.
      aOp->MarkComplete(false);
      co_return;
    }
    const DateTime lCloud = DateTime::Parse(aFile->saveTime);
    const DateTime lLocal = DateTime::Parse(localFile->saveTime);
    Log::Info("[Cloud Save Comparison] : Cloud Save Time - " + lCloud.ToString());
    Log::Info("[Cloud Save Comparison] : Local Save Time - " + lLocal.ToString());
    lLoadCloud = lCloud > lLocal;
  } else {
    lLoadCloud = true;
  }
  if (lLoadCloud) {
    Log::Info("[Cloud Save Comparison] : Loading cloud save.");
    OpPtr lLoad = LoadData(*aFile, [this](VoidAsyncOp& aLoad) {
      if (!aLoad.Success()) {
        Log::Error("PersistentGameData load failure.");
        return;
      }
      Log::Info("PersistentGameData load success.");
      onLoad.Invoke();
    });
    co_await WaitFor(lLoad);
  }
  aOp->MarkComplete(lLoadCloud);
}

void PersistentGameData::EraseData() {
  std::error_code lEc;
  std::filesystem::remove(SavePath(), lEc);
}
