#include <filesystem>
#include <string>
#include <vector>

#include "app/playerdata/DeviceId.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/StoredSettings.h"
#include "tests/app/PlayerDataFixture.h"
#include "online/LocalPushData.h"
#include "park/totems/TotemObjectData.h"
#include "story/StoryProgressData.h"

namespace {

namespace fs = std::filesystem;
using SaveFile = PersistentGameData::SaveFile;

// A component that changes coins twice in its per-frame step and notes whether a save is due then.
struct Spender : Component {
  JR_COMPONENT(Spender)
 public:
  bool* saved = nullptr;
  void Update() override {
    PersistentGameData::Instance()->coins.AddValue(5, false);
    PersistentGameData::Instance()->coins.AddValue(5, false);
    *saved = PersistentGameData::Instance()->IsDirty();
  }
};

// Loads the local save in its first frame, as the login screen does, online or not.
struct LoadsTheSave : Component {
  JR_COMPONENT(LoadsTheSave)
 protected:
  void Start() override { PersistentGameData::Instance()->LoadLocalSave(); }
};

std::string ReadSave() { return Files::ReadText(PersistentGameData::SavePath()).value_or(""); }

TEST_F(PlayerDataTest, SavePathIsInTheDataFolder) {
  EXPECT_EQ(PersistentGameData::SavePath(), World().DataDir() / "savefile.gls");
}

TEST_F(PlayerDataTest, TwoChangesInOneFrameMakeOneSaveLateInThatFrame) {
  Data().LoadLocalSave();
  Step();
  Log().Clear();
  bool lSavedInUpdate = false;
  GameObject::Create("Spender").AddComponent<Spender>().saved = &lSavedInUpdate;
  Step();  // the spender starts
  Log().Clear();
  Step();
  EXPECT_TRUE(lSavedInUpdate);  // dirty during the frame
  EXPECT_FALSE(Data().IsDirty());
  EXPECT_EQ(Log().Texts(LogLevel::Info).size(), 1u);
  EXPECT_TRUE(Log().Contains("Autosave complete"));
  EXPECT_EQ(Json::Parse(ReadSave()).value()["coins"], Data().coins.Value());
}

TEST_F(PlayerDataTest, AFailedWriteReportsFailureAndStaysDirty) {
  Data().LoadLocalSave();
  Step();
  // A folder where the save file should be makes the rename fail.
  fs::create_directories(PersistentGameData::SavePath() / "blocked");
  Data().coins.AddValue(1, false);
  bool lReported = true;
  EXPECT_FALSE(Data().SaveData([&](auto& aOp) { lReported = aOp.Success(); })->Success());
  EXPECT_FALSE(lReported);
  Step();
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_TRUE(Log().Contains("Autosave failed"));
  EXPECT_FALSE(Log().Contains("Autosave complete"));
  // Once the file can be written, the next try (within a second) saves.
  fs::remove_all(PersistentGameData::SavePath());
  StepSeconds(1.0);
  EXPECT_FALSE(Data().IsDirty());
  EXPECT_FALSE(ReadSave().empty());
}

TEST_F(PlayerDataTest, AFolderThatCannotBeWrittenIsTriedAtMostOnceASecond) {
  Data().LoadLocalSave();
  Step();
  fs::create_directories(PersistentGameData::SavePath() / "blocked");
  Data().coins.AddValue(1, false);
  Log().Clear();
  StepSeconds(3.0);
  auto Count = [this](const std::string& aLine) {
    int lCount = 0;
    for (const std::string& lText : Log().Texts(LogLevel::Error)) lCount += lText == aLine ? 1 : 0;
    return lCount;
  };
  // A try at once, then one a second: each failure still has its line.
  EXPECT_GE(Count("Autosave failed"), 3);
  EXPECT_LE(Count("Autosave failed"), 4);
  EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 2u * static_cast<size_t>(Count("Autosave failed")));
  EXPECT_TRUE(Data().IsDirty());
  fs::remove_all(PersistentGameData::SavePath());
  StepSeconds(1.0);
  EXPECT_FALSE(Data().IsDirty());
  EXPECT_EQ(Json::Parse(ReadSave()).value()["coins"], Data().coins.Value());
}

TEST_F(PlayerDataTest, SurvivesAKillInTheMiddleOfAWrite) {
  Data().LoadLocalSave();
  Data().coins.SetValue(4321);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  const std::string lGood = ReadSave();
  // The temporary files writes of the save leave beside it.
  const auto Leftovers = [] {
    std::vector<fs::path> lFound;
    for (const auto& lEntry : fs::directory_iterator(PersistentGameData::SavePath().parent_path()))
      if (lEntry.path().filename().string().starts_with("savefile.gls.tmp-")) lFound.push_back(lEntry.path());
    return lFound;
  };

  // Writes that die before they make their file, before they write it, and before the rename: the
  // last leaves its whole temporary file behind.
  for (const char* lStep : {"create", "write", "rename"}) {
    Files::SetStepHookForTests([lStep](std::string_view aStep, const fs::path&) { return aStep != lStep; });
    Data().coins.SetValue(1);
    EXPECT_FALSE(Data().SaveData(nullptr)->Success()) << lStep;
    Files::SetStepHookForTests(nullptr);
    EXPECT_EQ(ReadSave(), lGood) << lStep;
  }
  ASSERT_EQ(Leftovers().size(), 2u);  // the one killed before its write is empty, the other whole

  Restart();
  Data().LoadLocalSave();
  EXPECT_EQ(Data().coins.Value(), 4321);
  EXPECT_TRUE(Data().IsDataLoaded());
  ASSERT_TRUE(Data().LocalFile());
  // The next save replaces the save and removes the leftovers.
  EXPECT_TRUE(Data().SaveData(nullptr)->Success());
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(PlayerDataTest, ACorruptSaveIsKeptAsideAndTheGameStartsNew) {
  ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), "{\"coins\": 99, oops"));
  int lLoads = 0;
  Data().OnLoad().AddListener([&] { ++lLoads; });
  Data().LoadLocalSave();
  EXPECT_EQ(Data().coins.Value(), mConfig.coins.Value());
  EXPECT_FALSE(Data().LocalFile());  // so a cloud copy would be taken
  EXPECT_EQ(lLoads, 1);
  EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(Log().ContainsPart("is not a save"));
  EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt"), "{\"coins\": 99, oops");
  Step();
  EXPECT_FALSE(ReadSave().empty());  // a new save beside it

  // A second corrupt save never overwrites the first one kept.
  ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), "not json either"));
  Restart();
  Data().LoadLocalSave();
  EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt"), "{\"coins\": 99, oops");
  EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt.1"), "not json either");
}

TEST_F(PlayerDataTest, TheDeviceKeepsItsIdWhenItsSettingsFileIsUnreadable) {
  const std::string lId = Snapshot().deviceId;
  ASSERT_FALSE(lId.empty());
  StoredSettings::Save();
  // The next start finds the settings file unreadable (a restart would write it again first).
  ASSERT_TRUE(Files::WriteAtomic(World().DataDir() / "settings.json", "{\"Consent\":4294967295}"));
  World().GetEngine().Settings().Load();
  EXPECT_TRUE(std::filesystem::exists(World().DataDir() / "settings.json.corrupt"));
  EXPECT_EQ(Snapshot().deviceId, lId);
}

TEST_F(PlayerDataTest, AnIdKeptInTheSettingsByAnEarlierInstallIsTakenOver) {
  std::filesystem::remove(World().DataDir() / DeviceId::kFileName);
  StoredSettings::SetString(DeviceId::kSettingKey, "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Snapshot().deviceId, "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Files::ReadText(World().DataDir() / DeviceId::kFileName), "0f8fad5b-d9cb-469f-a165-70867728950e\n");
  // A device-id file that holds no id gives a new one, said in one line.
  ASSERT_TRUE(Files::WriteAtomic(World().DataDir() / DeviceId::kFileName, "not an id"));
  StoredSettings::DeleteKey(DeviceId::kSettingKey);
  const std::string lNew = Snapshot().deviceId;
  EXPECT_TRUE(Guid::TryParse(lNew).has_value()) << lNew;
  EXPECT_EQ(Snapshot().deviceId, lNew);
  EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
}

// --- A save of which a part fails to load. ---

// Writes the save as the game would, with one part's text replaced, and starts the program again.
class BrokenPart : public PlayerDataTest {
 protected:
  std::string WriteWith(std::string SaveFile::*aPart, const std::string& aText, int aCoins = 77) {
    SaveFile lFile = Snapshot();
    lFile.coins = aCoins;
    lFile.*aPart = aText;
    const std::string lText = lFile.ToJson();
    EXPECT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), lText));
    return lText;
  }
  // Restarts and loads the local save, counting OnLoad.
  void RestartAndLoad() {
    Restart();
    mLoads = 0;
    Data().OnLoad().AddListener([this] { ++mLoads; });
    Log().Clear();
    Data().LoadLocalSave();
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lLines = Log().Texts(LogLevel::Error);
    for (const std::string& lLine : Log().Texts(LogLevel::Warning)) lLines.push_back(lLine);
    return lLines;
  }
  std::string Prefix() const { return "Save file " + PersistentGameData::SavePath().string(); }
  int mLoads = 0;
};

// A part that cannot be read at all, with no last good save: one line naming the file and the part,
// the part starts new, the rest loads, "data loaded" and OnLoad come, and the state is saved whole.
TEST_F(BrokenPart, APartThatCannotBeReadStartsNewWithOneLineNamingFileAndPart) {
  struct Case {
    std::string SaveFile::*part;
    const char* key;
    const char* text;
  };
  for (const Case& lCase : {Case{&SaveFile::storyProgressJson, "storyProgressJson", "{broken"},
                            Case{&SaveFile::taskObjectDataJson, "taskObjectDataJson", R"({"entries":7})"},
                            Case{&SaveFile::totemDataJson, "totemDataJson", "[1,2]"},
                            Case{&SaveFile::dailyLoginJson, "dailyLoginJson", "not a calendar"},
                            Case{&SaveFile::inventoryDataJson, "inventoryDataJson", R"({"data":"none"})"},
                            Case{&SaveFile::boosterBankDataJson, "boosterBankDataJson", R"({"boosters":"full"})"},
                            Case{&SaveFile::eventDataJson, "eventDataJson", "[]"}}) {
    SCOPED_TRACE(lCase.key);
    std::filesystem::remove(PersistentGameData::LastGoodPath());
    const std::string lText = WriteWith(lCase.part, lCase.text);
    RestartAndLoad();
    const std::vector<std::string> lLines = Lines();
    ASSERT_EQ(lLines.size(), 1u) << ::testing::PrintToString(lLines);
    EXPECT_EQ(lLines[0].rfind(Prefix() + ", part \"" + lCase.key + "\": ", 0), 0u) << lLines[0];
    EXPECT_NE(lLines[0].find("; started as a new record (the file as read is kept as savefile.gls.corrupt"), std::string::npos)
        << lLines[0];
    EXPECT_TRUE(Data().IsDataLoaded());
    EXPECT_EQ(mLoads, 1);
    EXPECT_EQ(Data().coins.Value(), 77);
    EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt"), lText);
    Step();
    // The state the game goes on with is saved whole; the next start reads every part.
    Restart();
    Log().Clear();
    Data().LoadLocalSave();
    EXPECT_TRUE(Lines().empty()) << ::testing::PrintToString(Lines());
    EXPECT_TRUE(Data().LastLoadLines().empty());
    std::filesystem::remove(World().DataDir() / "savefile.gls.corrupt");
  }
}

// The last save that loaded whole is kept beside the save; a part that cannot be read later is taken
// from it, and the whole file as read is kept aside.
TEST_F(BrokenPart, APartThatCannotBeReadIsTakenFromTheLastGoodSave) {
  Data().LoadLocalSave();
  auto lProgress = std::make_shared<StoryProgressData>();
  lProgress->SetActiveChapterId("chapter-two");
  Data().SetStoryProgress(lProgress);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  RestartAndLoad();
  ASSERT_TRUE(Lines().empty());
  EXPECT_EQ(Files::ReadText(PersistentGameData::LastGoodPath()), ReadSave());

  const std::string lText = WriteWith(&SaveFile::storyProgressJson, "{broken", 88);
  RestartAndLoad();
  const std::vector<std::string> lLines = Lines();
  ASSERT_EQ(lLines.size(), 1u) << ::testing::PrintToString(lLines);
  EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(lLines[0].rfind(Prefix() + ", part \"storyProgressJson\": ", 0), 0u) << lLines[0];
  EXPECT_TRUE(lLines[0].ends_with(
      "; taken from the last good save (savefile.gls.lastgood) (the file as read is kept as savefile.gls.corrupt)"))
      << lLines[0];
  EXPECT_EQ(Data().StoryProgress()->ActiveChapterId(), "chapter-two");
  EXPECT_EQ(Data().coins.Value(), 88);
  EXPECT_TRUE(Data().IsDataLoaded());
  EXPECT_EQ(mLoads, 1);
  EXPECT_EQ(Files::ReadText(World().DataDir() / "savefile.gls.corrupt"), lText);
  // The recovered record is saved in this frame, never the broken text.
  Step();
  OrderedJson lSaved = Json::Parse(ReadSave()).value();
  EXPECT_EQ(lSaved["storyProgressJson"], lProgress->ToJson());
  EXPECT_EQ(lSaved["coins"], 88);
  // The next start reads every part whole and keeps that save as the last good one.
  RestartAndLoad();
  EXPECT_TRUE(Lines().empty()) << ::testing::PrintToString(Lines());
  EXPECT_EQ(Files::ReadText(PersistentGameData::LastGoodPath()), ReadSave());
}

// A save that is not a save at all is set aside and the last good save is loaded in its place.
TEST_F(BrokenPart, ASaveThatIsNotASaveGivesWayToTheLastGoodSave) {
  Data().LoadLocalSave();
  Data().coins.SetValue(321);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  RestartAndLoad();
  ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), "{\"coins\": 99, oops"));
  RestartAndLoad();
  EXPECT_EQ(Data().coins.Value(), 321);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(Lines()[0].ends_with("kept as savefile.gls.corrupt; the last good save (savefile.gls.lastgood) is loaded"))
      << Lines()[0];
  EXPECT_TRUE(Data().LocalFile());
}

// The start road goes on whatever part was recovered: "data loaded" is raised and the quit lock is
// checked (a life is taken once).
TEST_F(BrokenPart, TheStartRoadReportsDataLoadedAndChecksTheQuitLockWhateverWasRecovered) {
  Data().LoadLocalSave();
  WriteWith(&SaveFile::totemDataJson, "{broken", 5);
  StoredSettings::SetInt("QuitLock", 1);
  StoredSettings::Save();
  Restart();
  Data().lives.SetInfiniteLivesTime(0);
  const int lLives = Snapshot().lives;
  GameObject::Create("Start").AddComponent<LoadsTheSave>();
  Step();
  EXPECT_TRUE(Data().IsDataLoaded());
  EXPECT_TRUE(Log().Contains("QuitLock detected, removing a life"));
  EXPECT_EQ(Data().lives.Value(), lLives - 1);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock"), 0);
}

// A level read from the save stays within the main level sequence (0 .. its length, all won).
TEST_F(BrokenPart, ASavedLevelOutsideTheSequenceReadsAsTheNearestValidLevel) {
  struct Case {
    int saved;
    int read;
    const char* line;  // after the file's name; empty for none
  };
  for (const Case& lCase : {Case{2147483647, 31, ": member \"level\": 2147483647 is past the end of the level sequence "
                                                 "\"LevelSequence\" (31 levels); read as 31"},
                            Case{-4, 0, ": member \"level\": -4 is below 0; read as 0"},
                            Case{31, 31, ""},
                            Case{12, 12, ""}}) {
    SCOPED_TRACE(lCase.saved);
    SaveFile lFile = Snapshot();
    lFile.level = lCase.saved;
    ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), lFile.ToJson()));
    RestartAndLoad();
    EXPECT_EQ(Data().currentLevelNumber, lCase.read);
    if (*lCase.line) {
      ASSERT_EQ(Lines().size(), 1u);
      EXPECT_TRUE(Lines()[0].starts_with(Prefix() + lCase.line)) << Lines()[0];
    } else {
      EXPECT_TRUE(Lines().empty());
    }
  }
}

// A cloud copy with a part that cannot be read loads the rest; the part is taken from the last good
// save, said in one line.
TEST_F(BrokenPart, ACloudCopyWithABrokenPartLoadsTheRest) {
  Data().LoadLocalSave();
  SaveFile lFile = Snapshot();
  lFile.coins = 55;
  lFile.dailyLoginJson = "[]";
  auto lOp = Data().LoadData(lFile, nullptr, "Cloud save");
  EXPECT_TRUE(lOp->Success());
  EXPECT_EQ(Data().coins.Value(), 55);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(Lines()[0].starts_with("Cloud save, part \"dailyLoginJson\": not a JSON object; ")) << Lines()[0];
}

TEST_F(PlayerDataTest, QuitLockCostsALifeAtTheNextStartUnlessLivesAreInfinite) {
  Data().LoadLocalSave();
  Data().lives.SetInfiniteLivesTime(600);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  StoredSettings::SetInt("QuitLock", 1);
  StoredSettings::Save();

  Restart();
  Data().LoadLocalSave();
  EXPECT_TRUE(Log().Contains("No QuitLock detected"));
  EXPECT_EQ(Data().lives.Value(), 5);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock"), 1);
  Data().lives.SetInfiniteLivesTime(0);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());

  Restart();
  Data().LoadLocalSave();
  EXPECT_TRUE(Log().Contains("QuitLock detected, removing a life"));
  EXPECT_EQ(Data().lives.Value(), 4);
  EXPECT_EQ(StoredSettings::GetInt("QuitLock"), 0);
}

TEST_F(PlayerDataTest, AKillBeforeAnyFileStepOfTheStartThatTakesTheQuitLockLifeTakesItExactlyOnce) {
  Data().LoadLocalSave();
  ASSERT_EQ(Data().lives.Value(), 5);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  StoredSettings::SetInt("QuitLock", 1);
  ASSERT_TRUE(StoredSettings::Save());
  const fs::path lSettings = World().DataDir() / "settings.json";
  const std::string lSave = ReadSave();
  const std::string lLocked = Files::ReadText(lSettings).value_or("");

  // Kill k stops the k-th step that changes the disk (and every later one): the steps of the start
  // are counted from 0 until a start runs through with none stopped.
  for (int lKill = 0;; ++lKill) {
    // The locked state on disk again (after the last run's quit wrote its settings), read afresh.
    Restart();
    for (const auto& lEntry : fs::directory_iterator(World().DataDir()))
      if (lEntry.path().filename().string().starts_with("savefile.gls.tmp-")) fs::remove(lEntry.path());
    ASSERT_TRUE(Files::WriteAtomic(PersistentGameData::SavePath(), lSave));
    ASSERT_TRUE(Files::WriteAtomic(lSettings, lLocked));
    World().GetEngine().Settings().Load();
    ASSERT_EQ(StoredSettings::GetInt("QuitLock"), 1);

    int lSteps = 0;
    Files::SetStepHookForTests([&](std::string_view, const fs::path&) { return lSteps++ < lKill; });
    Data().LoadLocalSave();
    Step(3);  // the autosave of the start
    // The kill: the program ends with nothing more reaching the disk.
    World().Restart();
    Files::SetStepHookForTests(nullptr);
    CreateManagers();
    const bool lStopped = lSteps > lKill;

    Log().Clear();
    Data().LoadLocalSave();
    Step(3);
    EXPECT_EQ(Data().lives.Value(), 4) << "killed before step " << lKill;
    EXPECT_EQ(StoredSettings::GetInt("QuitLock", -1), 0) << "killed before step " << lKill;
    // And no later start takes another.
    Restart();
    Data().LoadLocalSave();
    EXPECT_EQ(Data().lives.Value(), 4) << "killed before step " << lKill;
    EXPECT_TRUE(Log().Contains("No QuitLock detected")) << "killed before step " << lKill;
    EXPECT_FALSE(StoredSettings::HasKey("QuitLockSave")) << "killed before step " << lKill;
    if (!lStopped) {
      EXPECT_GE(lKill, 10);  // at least the settings and the save were written
      RecordProperty("kills", lKill);
      break;
    }
    ASSERT_LT(lKill, 200);
  }
}

// --- The cloud copy. ---

class CloudSave : public PlayerDataTest {
 protected:
  // A cloud copy written by this device (or another) at the given offset from now.
  std::shared_ptr<SaveFile> CloudCopy(int aCoins, double aSecondsFromNow, bool aOtherDevice = false) {
    auto lFile = std::make_shared<SaveFile>(Snapshot());
    lFile->coins = aCoins;
    lFile->saveTime = World().Clock().UtcNow().AddSeconds(aSecondsFromNow).ToString();
    if (aOtherDevice) lFile->deviceId = "another-device";
    return lFile;
  }
  // Starts the hand-over and steps until its op completes (false if it never does).
  bool HandOver(std::shared_ptr<SaveFile> aFile, bool* aLoaded) {
    auto lOp = Data().SetCloudSave(std::move(aFile), nullptr);
    const bool lDone = World().StepUntil(10, [&] { return lOp->IsComplete(); });
    *aLoaded = lOp->Success();
    return lDone;
  }
};

TEST_F(CloudSave, AnEqualOrOlderCopyFromThisDeviceKeepsTheLocalState) {
  Data().LoadLocalSave();
  Data().coins.SetValue(10);
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Data().LoadLocalSave();
  for (double lOffset : {0.0, -60.0}) {
    bool lLoaded = true;
    ASSERT_TRUE(HandOver(CloudCopy(999, lOffset), &lLoaded));
    EXPECT_FALSE(lLoaded);
    EXPECT_EQ(Data().coins.Value(), 10);
  }
}

TEST_F(CloudSave, ANewerCopyFromThisDeviceIsLoaded) {
  Data().LoadLocalSave();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Data().LoadLocalSave();
  ASSERT_TRUE(Data().LocalFile());
  bool lLoaded = false;
  ASSERT_TRUE(HandOver(CloudCopy(999, 120), &lLoaded));
  EXPECT_TRUE(lLoaded);
  EXPECT_EQ(Data().coins.Value(), 999);
  EXPECT_TRUE(Log().Contains("[Cloud Save Comparison] : Loading cloud save."));
}

TEST_F(CloudSave, ACopyFromAnotherDeviceSetsMergedAccountsAndStillAnswers) {
  auto lBackend = AddBackend();
  Data().LoadLocalSave();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Data().LoadLocalSave();
  lBackend->uploads.clear();
  bool lLoaded = true;
  ASSERT_TRUE(HandOver(CloudCopy(999, 120, true), &lLoaded)) << "the waiter must not hang";
  EXPECT_FALSE(lLoaded);
  EXPECT_TRUE(Data().MergedAccounts());
  EXPECT_NE(Data().coins.Value(), 999);
  EXPECT_TRUE(Log().Contains("[Cloud Save Comparison] : Device ID is different."));
  // Uploads stay off until the save-sync choice; the file is still written.
  EXPECT_TRUE(Data().SaveData(nullptr)->Success());
  EXPECT_TRUE(lBackend->uploads.empty());
  Data().SetMergedAccounts(false);
  Data().SaveData(nullptr);
  EXPECT_EQ(lBackend->uploads.size(), 1u);
}

TEST_F(CloudSave, WithoutALocalFileAnyCopyIsLoadedAndOnLoadComesTwice) {
  int lLoads = 0;
  Data().OnLoad().AddListener([&] { ++lLoads; });
  Data().LoadLocalSave();
  ASSERT_FALSE(Data().LocalFile());
  bool lLoaded = false;
  ASSERT_TRUE(HandOver(CloudCopy(31, -3600, true), &lLoaded));
  EXPECT_TRUE(lLoaded);
  EXPECT_EQ(Data().coins.Value(), 31);
  EXPECT_EQ(lLoads, 2);
  EXPECT_EQ(Data().CloudFile()->coins, 31);
}

TEST_F(CloudSave, UploadsCoolDownForFifteenSecondsAfterASuccess) {
  auto lBackend = AddBackend();
  Data().LoadLocalSave();
  Data().currentLevelNumber = 12;
  Data().SaveData(nullptr);
  ASSERT_EQ(lBackend->uploads.size(), 1u);
  EXPECT_EQ(lBackend->uploads[0].data.at("Level"), "12");
  EXPECT_EQ(lBackend->uploads[0].data.at("Save"), ReadSave());
  lBackend->uploads[0].onSuccess();
  EXPECT_TRUE(Log().Contains("Cloud save successful."));
  EXPECT_FALSE(Data().IsCloudSavingAvailable());
  World().StepSeconds(14);
  Data().SaveData(nullptr);
  EXPECT_EQ(lBackend->uploads.size(), 1u);
  World().StepSeconds(1.1);
  EXPECT_TRUE(Data().IsCloudSavingAvailable());
  EXPECT_EQ(lBackend->uploads.size(), 1u);  // nothing is sent when the cooldown ends
  Data().SaveData(nullptr);
  ASSERT_EQ(lBackend->uploads.size(), 2u);
  // A failed upload starts no cooldown.
  lBackend->uploads[1].onError("offline");
  EXPECT_TRUE(Log().Contains("Failed to perform cloud save."));
  EXPECT_TRUE(Data().IsCloudSavingAvailable());
}

// --- Properties, sub-records and the hotfix. ---

TEST_F(PlayerDataTest, ValueSettersRaiseOnlyOnAChange) {
  int lChanges = 0;
  Data().OnDataChanged().AddListener([&] { ++lChanges; });
  Data().SetPlayerName("Ada");
  Data().SetPlayerName("Ada");
  EXPECT_EQ(lChanges, 1);
  EXPECT_FALSE(Data().IsDirty());  // value setters leave saving to the caller
  Data().SetPlayerPortraitId("p1");
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(lChanges, 2);
}

TEST_F(PlayerDataTest, UtcSettersRefuseOtherKinds) {
  const DateTime lLocal(2026, 1, 2, 3, 4, 5, DateTimeKind::Local);
  Data().SetLifeAdTimestamp(lLocal);
  EXPECT_TRUE(Log().Contains("Only UTC timestamps are acceptable for LifeAd"));
  EXPECT_EQ(Data().LifeAdTimestamp(), DateTime::MinValue());
  Data().SetVideoAdResetTimestamp(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Unspecified));
  EXPECT_TRUE(Log().Contains("Only UTC timestamps are acceptable for VideoAdReset"));
}

TEST_F(PlayerDataTest, SubRecordChangesMarkDirtyExceptNotifications) {
  Data().LoadLocalSave();
  Step();
  ASSERT_FALSE(Data().IsDirty());
  Data().TotemData()->UnlockTotem(std::string("t1"));
  EXPECT_TRUE(Data().IsDirty());
  Step();
  Data().PushData()->AddLapsedPlayerNotification({"Come back!", DateTime::Now(), -1});
  EXPECT_FALSE(Data().IsDirty());
  // A replaced record no longer reaches the player data.
  auto lOld = Data().BoosterBankData();
  Data().SetBoosterBankData(std::make_shared<BoosterBankData>());
  Step();
  lOld->ClearBoosters();
  EXPECT_FALSE(Data().IsDirty());
  Data().BoosterBankData()->ClearBoosters();
  EXPECT_TRUE(Data().IsDirty());
}

TEST_F(PlayerDataTest, HotfixListenersHearItAtOnceOrWhenItComes) {
  int lEarly = 0, lLate = 0;
  Data().ListenForHotfix([&](const HotfixGameData&) { ++lEarly; });
  Data().ApplyHotfix(HotfixGameData{});
  Data().ApplyHotfix(HotfixGameData{});
  EXPECT_EQ(lEarly, 2);
  Data().ListenForHotfix([&](const HotfixGameData&) { ++lLate; });
  EXPECT_EQ(lLate, 1);
  Data().ApplyHotfix(HotfixGameData{});
  EXPECT_EQ(lLate, 1);
}

TEST_F(PlayerDataTest, PlayTimeCountsInStepsOfFifteenRealSeconds) {
  const uint64_t lStart = Data().secondsPlayed;
  World().StepSeconds(44);
  EXPECT_EQ(Data().secondsPlayed, lStart + 30);
  Time::SetTimeScale(0);
  World().StepSeconds(16);
  EXPECT_EQ(Data().secondsPlayed, lStart + 60);  // real time: the time scale does not stop it
}

TEST_F(PlayerDataTest, ASecondCopyDestroysItselfAndTheFirstKeepsSaving) {
  PersistentGameData* lFirst = &Data();
  GameObject::Create("Copy").AddComponent<PersistentGameData>(mConfig);
  Step();
  EXPECT_EQ(PersistentGameData::Instance(), lFirst);
  EXPECT_EQ(GameObject::Find("Copy"), nullptr);
  Data().LoadLocalSave();
  Data().coins.AddValue(1, false);
  Step();
  EXPECT_FALSE(Data().IsDirty());
}

}  // namespace
