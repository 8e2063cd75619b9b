// Saving, loading and the cloud-copy hand-over of the player data.
#include <system_error>

#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/DailyLoginData.h"
#include "online/LocalPushData.h"
#include "story/StoryProgressData.h"
#include "story/TaskObjectData.h"
#include "app/playerdata/QuitLockLife.h"
#include "app/playerdata/SaveFile.h"
#include "online/PlayerOnline.h"
#include "engine/Files.h"
#include "engine/StoredSettings.h"
#include "park/totems/TotemObjectData.h"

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
  std::optional<std::string> lText;
  std::shared_ptr<SaveFile> lLastGood;
  if (std::filesystem::exists(lPath, lEc)) {
    std::string lError = "unreadable";
    lText = Files::ReadText(lPath);
    if (lText && lSnapshot->FromJson(*lText, &lError)) {
      localFile = lSnapshot;
      Log::Info("Set local file!");
    } else {
      // Outside input: keep it aside, never overwriting an earlier one, and go on with the last save
      // that loaded whole, or without one.
      const std::filesystem::path lAside = Files::FreeCorruptPath(lPath);
      std::filesystem::rename(lPath, lAside, lEc);
      lLastGood = ReadLastGood();
      if (lLastGood) {
        *lSnapshot = *lLastGood;
        localFile = lSnapshot;
      }
      Log::Error("Save file " + lPath.string() + " is not a save (" + lError + "); " +
                 (lEc ? "it could not be moved aside: " + lEc.message() : "kept as " + lAside.filename().string()) +
                 (lLastGood ? "; the last good save (" + LastGoodPath().filename().string() + ") is loaded"
                            : "; the game starts new"));
      // The state the game goes on with is saved beside the kept file in this frame.
      isDirty = true;
      lText.reset();
    }
  }

  LoadLines lLines = LoadParts(*lSnapshot, lLastGood);
  std::string lKept;
  if (lText && localFile == lSnapshot) {
    if (lLines.empty()) {
      // Every part read whole: this is the copy a part that cannot be read later is taken from.
      std::string lError;
      if (!Files::WriteAtomic(LastGoodPath(), *lText, &lError))
        Log::Warning("Save file " + lPath.string() + ": the last good copy could not be written: " + lError);
    } else {
      // Parts were recovered or entries left out: the whole file as read is kept beside the save.
      const std::filesystem::path lAside = Files::FreeCorruptPath(lPath);
      std::filesystem::copy_file(lPath, lAside, lEc);
      lKept = lEc ? " (the file as read could not be copied aside: " + lEc.message() + ")"
                  : " (the file as read is kept as " + lAside.filename().string() + ")";
    }
  }
  LogLoadLines(lLines, "Save file " + lPath.string(), lKept);

  FinishLoad([this](VoidAsyncOp&) {
    Log::Info("PersistentGameData load success.");
    // Whatever part was recovered, the quit lock is checked.
    QuitLockCheck();
    onLoad.Invoke();
  });
}

std::filesystem::path PersistentGameData::LastGoodPath() {
  std::filesystem::path lPath = SavePath();
  lPath += kLastGoodSuffix;
  return lPath;
}

std::shared_ptr<PersistentGameData::SaveFile> PersistentGameData::ReadLastGood() {
  std::error_code lEc;
  const std::filesystem::path lPath = LastGoodPath();
  if (!std::filesystem::exists(lPath, lEc)) return nullptr;
  std::optional<std::string> lText = Files::ReadText(lPath);
  auto lFile = std::make_shared<SaveFile>();
  std::string lError = "unreadable";
  if (!lText || !lFile->FromJson(*lText, &lError)) {
    Log::Warning("The last good save " + lPath.string() + " is not a save (" + lError + "); it is not used");
    return nullptr;
  }
  return lFile;
}

void PersistentGameData::QuitLockCheck() { QuitLockLife::Check(*this); }

PersistentGameData::OpPtr PersistentGameData::LoadData(const SaveFile& aFile, OpCallback aCallback,
                                                       std::string_view aSource) {
  LoadLines lLines = LoadParts(aFile, nullptr);
  LogLoadLines(lLines, std::string(aSource), "");
  return FinishLoad(std::move(aCallback));
}

PersistentGameData::OpPtr PersistentGameData::FinishLoad(OpCallback aCallback) {
  // Every part has its record now (read, recovered or new): the player data is loaded, and each
  // subsystem that waits for it finds its own record.
  OpPtr lOp = VoidAsyncOp::Create(std::move(aCallback));
  isDataLoaded = true;
  lOp->MarkComplete(true);
  return lOp;
}

void PersistentGameData::LogLoadLines(const LoadLines& aLines, const std::string& aSource, const std::string& aSuffix) {
  for (const LoadLine& lLine : aLines) {
    const std::string lText = aSource + (lLine.part.empty() ? ": " : ", part \"" + lLine.part + "\": ") + lLine.text + aSuffix;
    if (lLine.wholePart)
      Log::Error(lText);
    else
      Log::Warning(lText);
  }
  // What was left out or put right is saved as it now stands, so the next start reads it whole.
  if (!aLines.empty()) isDirty = true;
}

template <typename R>
void PersistentGameData::LoadPart(const char* aKey, std::string SaveFile::*aMember, const SaveFile& aFile,
                                  const std::function<const SaveFile*()>& aLastGood,
                                  void (PersistentGameData::*aSet)(std::shared_ptr<R>), LoadLines& aLines) {
  SavedRecord::Notes lNotes;
  std::string lError = "unreadable";
  std::shared_ptr<R> lRecord = R::FromJson(aFile.*aMember, &lError, &lNotes);
  if (lRecord) {
    for (std::string& lNote : lNotes) aLines.push_back({aKey, std::move(lNote), false});
  } else {
    // The record cannot be read at all: the last save that loaded whole has it, or it starts new.
    std::string lOutcome = "started as a new record";
    if (const SaveFile* lLastGood = aLastGood()) {
      SavedRecord::Notes lOld;
      if ((lRecord = R::FromJson(lLastGood->*aMember, nullptr, &lOld)))
        lOutcome = "taken from the last good save (" + LastGoodPath().filename().string() + ")";
    }
    if (!lRecord) lRecord = std::make_shared<R>();
    aLines.push_back({aKey, lError + "; " + lOutcome, true});
  }
  (this->*aSet)(std::move(lRecord));
}

PersistentGameData::LoadLines PersistentGameData::LoadParts(const SaveFile& aFile, std::shared_ptr<SaveFile> aLastGood) {
  LoadLines lLines;
  // The last good save is read only when a part needs it.
  bool lLastGoodRead = aLastGood != nullptr;
  auto lLastGood = [&]() -> const SaveFile* {
    if (!lLastGoodRead) {
      lLastGoodRead = true;
      aLastGood = ReadLastGood();
    }
    return aLastGood.get();
  };
  const std::function<const SaveFile*()> lLastGoodOnce = lLastGood;
  auto lLoad = [&]<typename R>(const char* aKey, std::string SaveFile::*aMember,
                               void (PersistentGameData::*aSet)(std::shared_ptr<R>)) {
    LoadPart<R>(aKey, aMember, aFile, lLastGoodOnce, aSet, lLines);
  };

  // Owned items first: they raise the lives cap before the lives are loaded.
  lLoad.operator()<ItemInventoryData>("inventoryDataJson", &SaveFile::inventoryDataJson, &PersistentGameData::SetInventoryData);
  if (inventoryData) inventoryData->ActivateAllItems();

  SavedRecord::Notes lNotes;
  aFile.Read(&lNotes);
  for (std::string& lNote : lNotes) lLines.push_back({"", std::move(lNote), false});

  lLoad.operator()<::BoosterBankData>("boosterBankDataJson", &SaveFile::boosterBankDataJson,
                                      &PersistentGameData::SetBoosterBankData);
  lLoad.operator()<TotemObjectData>("totemDataJson", &SaveFile::totemDataJson, &PersistentGameData::SetTotemData);
  lLoad.operator()<::DailyLoginData>("dailyLoginJson", &SaveFile::dailyLoginJson, &PersistentGameData::SetDailyLoginData);
  lLoad.operator()<::SpecialOfferData>("specialOfferDataJson", &SaveFile::specialOfferDataJson,
                                       &PersistentGameData::SetSpecialOfferData);
  lLoad.operator()<::LocalPushData>("pushDataJson", &SaveFile::pushDataJson, &PersistentGameData::SetPushData);
  lLoad.operator()<::LiveEventData>("eventDataJson", &SaveFile::eventDataJson, &PersistentGameData::SetEventData);
  lLoad.operator()<::FriendSaveData>("requestDataJson", &SaveFile::requestDataJson, &PersistentGameData::SetRequestData);
  lLoad.operator()<::StoryProgressData>("storyProgressJson", &SaveFile::storyProgressJson,
                                        &PersistentGameData::SetStoryProgress);
  lLoad.operator()<::TaskObjectData>("taskObjectDataJson", &SaveFile::taskObjectDataJson,
                                     &PersistentGameData::SetTaskObjectData);
  mLastLoadLines = lLines;
  return lLines;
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
    OpPtr lLoad = LoadData(
        *aFile,
        [this](VoidAsyncOp&) {
          Log::Info("PersistentGameData load success.");
          onLoad.Invoke();
        },
        "Cloud save");
    co_await WaitFor(lLoad);
  }
  aOp->MarkComplete(lLoadCloud);
}

void PersistentGameData::EraseData() {
  std::error_code lEc;
  std::filesystem::remove(SavePath(), lEc);
}
