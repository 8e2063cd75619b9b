/*
 * Drives the park screen from scene load to teardown. Awake registers this controller and its
 * callbacks, OnEnable fills the puzzle panel with the main level, and Start runs the checks that
 * need player data; Update then keeps music, task glow and special offer current. Every level
 * reaches the panel through HandlePersistentDataChanged, which stores the queued level in the
 * shared player data, and OpenPuzzleSetup or OpenPuzzle carries on from there. Callbacks handed to
 * longer-lived objects hold a Handle to the park instead of a raw pointer, and OnDestroy takes
 * back the hooks that are global.
 */
#include "park/controller/ParkController.h"

#include <algorithm>

#include <fmt/format.h>

#include "liveops/LiveEvent.h"
#include "liveops/SideLevelButton.h"

#include "app/localization/LocalizationManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/BoosterBankData.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/NavigateToScene.h"
#include "app/screens/DailyLoginController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "engine/Xml.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/Utilities.h"
#include "framework/reelkit/ReelkitController.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/board/Templates.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/panels/LevelPanels.h"
#include "match3/play/parkmenus/RandomLevelController.h"
#include "online/PlayFabManager.h"
#include "park/controller/LevelDifficultyTable.h"
#include "park/controller/ParkControllerNeighbours.h"
#include "park/controller/ParkMenus.h"
#include "park/research/ResearchIndicatorManager.h"
#include "story/StoryManager.h"
#include "story/StoryNeighbours.h"
#include "story/StoryTask.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

namespace {
// Set in Awake and cleared in OnDestroy, there only while it still points at the park being
// destroyed.
Handle<ParkController> sCurrent;

// The park's track, picked by the server clock's second rather than the shared random generator: a
// park visit must not move the generator that the next level's board is dealt from.
AudioClipPtr PickMusic(AudioDatabase& aDatabase, float& aVolume) {
  auto* lEntry = aDatabase.database.Find(ParkController::kMusicKey);
  // With no entry or no clips there is nothing to index, and the modulo below would divide by
  // zero, so the database call answers alone.
  if (!lEntry || lEntry->audioClips.empty()) return aDatabase.GetSameClipInSequence(ParkController::kMusicKey, aVolume);
  const int64_t lSecond = PlayFabManager::ServerTime().Ticks() / TimeSpan::TicksPerSecond;
  // Whole seconds modulo the clip count gives an index that is in range: with 3 clips, second 100
  // picks index 1 and second 101 picks index 2. The index is written to the entry first because
  // the call below takes only the key.
  lEntry->index = static_cast<int>(lSecond % static_cast<int64_t>(lEntry->audioClips.size()));
  return aDatabase.GetSameClipInSequence(ParkController::kMusicKey, aVolume);
}

// An empty handle is passed over, so a park scene may leave out any of the optional buttons and
// images.
void SetShown(const Handle<GameObject>& aObject, bool aShown) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aShown);
}
}  // namespace

// Copies the scene data only. Listeners, the leaderboard id and token, and the state fields start
// at their defaults, so destroying a copy does not remove the leaderboard listener of its source.
// A scene field added to the class has to be added to this list too, or copies lose it.
ParkController::ParkController(const ParkController& aOther)
    : Component(aOther), mapScene(aOther.mapScene), menuManager(aOther.menuManager), sceneNavigator(aOther.sceneNavigator),
      objectiveIcons(aOther.objectiveIcons), boosterIcons(aOther.boosterIcons), match3LevelName(aOther.match3LevelName),
      playButtonLabel(aOther.playButtonLabel), bottomRightPlayButton(aOther.bottomRightPlayButton),
      specialOfferButton(aOther.specialOfferButton), specialOfferTimeText(aOther.specialOfferTimeText),
      translator(aOther.translator), overworldAudioDatabase(aOther.overworldAudioDatabase),
      researchIndicatorManager(aOther.researchIndicatorManager), bankButton(aOther.bankButton),
      boosterBankButton(aOther.boosterBankButton), coinCollectorButton(aOther.coinCollectorButton),
      randomLevelButton(aOther.randomLevelButton), eventListButton(aOther.eventListButton),
      dailyLoginController(aOther.dailyLoginController), taskGlowObj(aOther.taskGlowObj), hardUISwap(aOther.hardUISwap) {}

ParkController* ParkController::Current() { return sCurrent.Get(); }

FXHardUI* ParkController::HardUISwap() const { return hardUISwap.Get(); }

MenuManager* ParkController::Menus() const {
  if (MenuManager* lMenus = menuManager.Get()) return lMenus;
  return MenuManager::Instance();
}

// --- Start-up ---

void ParkController::Awake() {
  sCurrent = Handle<ParkController>(this);
  // The map is added on top only when it is not there yet, so a second copy is not stacked.
  if (!SceneManager::GetSceneByName(mapScene).IsValid()) SceneManager::LoadScene(mapScene, LoadSceneMode::Additive);
  // The callbacks below capture this handle, not the pointer: one that fires after the park is
  // gone finds null and does nothing.
  Handle<ParkController> lSelf(this);
  sceneLoadedListener = SceneManager::SceneLoaded().Connect([lSelf](Scene aScene, LoadSceneMode aMode) {
    if (ParkController* lPark = lSelf.Get()) lPark->OnOverworldLoaded(aScene, aMode);
  });
  if (AudioManager* lAudio = AudioManager::Instance()) {
    lAudio->StopChannel(AudioManager::kSFXChannel);
    lAudio->StopChannel(AudioManager::kUIChannel);
    if (auto lDatabase = AudioDatabase::Load(overworldAudioDatabase)) {
      // Shared through the audio manager because UpdateMusic asks it for the next track once the
      // music channel falls silent.
      lAudio->cachedDatabase = lDatabase;
      float lVolume = 1.0f;
      if (AudioClipPtr lClip = PickMusic(*lDatabase, lVolume))
        lAudio->PlaySoundUnlessAlreadyPlaying(lClip, AudioManager::kMusicChannel, kMusicSoundKey, lVolume, 0, 0, true);
    } else {
      Log::ErrorF("ParkController: the park's sound table {} does not load; the park plays no music", overworldAudioDatabase);
    }
  }
  lowestTicketCost = -1;
  isTaskPurchasable = false;
  if (LocalizationManager* lLocalization = LocalizationManager::Instance())
    languageListener = lLocalization->OnLanguageChange.Connect([lSelf](SystemLanguage, const std::string&) {
      if (ParkController* lPark = lSelf.Get()) lPark->UpdateText();
    });
  StoryNeighbours::Current().checkTasks = [lSelf] {
    if (ParkController* lPark = lSelf.Get()) lPark->checkTasks();
  };
  // The random-level button fills the panel with its level; a level the panel refuses opens nothing.
  RandomLevelController::SetOpenSetup([lSelf](const std::shared_ptr<LevelInfo>& aLevel) {
    ParkController* lPark = lSelf.Get();
    if (!lPark) return;
    lPark->HandlePersistentDataChanged(aLevel, nullptr);
    const PersistentGameData* lData = PersistentGameData::Instance();
    // HandlePersistentDataChanged returns nothing, so acceptance is read from its effect: it
    // stores this very pointer when the sequence has the level. A refused level leaves another
    // pointer there, and the panel stays closed.
    if (lData && lData->CurrentLevelInfo() == aLevel) lPark->OpenPuzzleSetup();
  });
}

void ParkController::OnEnable() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // The null booster list makes the panel use each booster's default sprite.
  HandlePersistentDataChanged(std::make_shared<LevelInfo>(std::string(PersistentGameData::MAIN_LEVEL_SEQUENCE),
                                                          lData->currentLevelNumber, LevelInfo::LevelType::LEVEL_STANDARD, ""),
                              nullptr);
}

void ParkController::OnOverworldLoaded(Scene aScene, LoadSceneMode) {
  // The event reports other scenes too, so the name is compared before the indicators are started.
  if (aScene.name == mapScene) StartRoutine(InitiateResearchIndicators());
}

Routine ParkController::InitiateResearchIndicators() {
  co_await WaitForEndOfFrame();
  co_await NextFrame();
  // Set whether or not a manager is assigned, so the flag tells that the wait is over, not that
  // indicators exist.
  researchIndicatorsStarted = true;
  if (ResearchIndicatorManager* lManager = researchIndicatorManager.Get()) lManager->Initialize();
}

void ParkController::Start() {
  // The panel's translator reads its table after this component was enabled: the texts again.
  SetDifficultyUI();
  UpdateText();
  GetPlayerInventory();
  checkTasks();
  InitEvents();
  PersistentGameData* lData = PersistentGameData::Instance();
  // The steps above cope without player data; everything below reads it, so the method ends here.
  if (!lData) {
    Log::Warning("ParkController: no player data; the park's start-up checks are skipped");
    return;
  }
  ParkControllerNeighbours& lNeighbours = ParkControllerNeighbours::Current();
  if (lData->MergedAccounts()) {
    Log::Info("Save Sync menu activating!!!");
    ParkMenus::Show(kSaveSyncMenu);
  } else {
    // A player without a name yet sends none (the backend refuses an empty display name).
    if (const auto lUser = lNeighbours.CurrentUser();
        lUser && !lData->PlayerName().empty() && lUser->userName != lData->PlayerName()) {
      Log::Info("Updating username for Account: " + lUser->id + " from '" + lUser->userName + "' to '" + lData->PlayerName() + "'");
      // The locally saved name wins: when the two differ, the backend's copy is the one replaced.
      lNeighbours.UpdateDisplayName(lData->PlayerName());
    }
    lNeighbours.InitializeFyber(lData->GDPRConsent());
  }
  const int lLevel = lData->currentLevelNumber;
  ApplyFeatureGates(lLevel);
  StartRoutine(DoListenForCutscenes(lData->MergedAccounts()));
  if (lLevel > kDailyLoginAfter)
    if (DailyLoginController* lDaily = dailyLoginController.Get()) lDaily->Initialize();
  if (lLevel > 4) Log::Info("We are getting here.");
  // The received flag is only read here, so the menu is shown again at the next start for as long
  // as the flag stays unset.
  if (lLevel > kFreeBoostersAfter && !lData->hasReceivedFreeBoosters)
    ParkMenus::Show(kFreeBoostersMenu);
  SetShown(randomLevelButton, lLevel > kRandomLevelAfter);
  OfferFreeLife();
}

// The story's cutscene queue may come up after this start: its listeners are added once it is there.
Routine ParkController::DoListenForCutscenes(bool aSaveSync) {
  while (!StoryManager::Instance() || !StoryManager::Instance()->OnCutsceneCompleted()) co_await NextFrame();
  // The loop ended on a pass that found both pointers set, and there is no wait between that test
  // and this line, so neither needs another check.
  Event<>& lCompleted = *StoryManager::Instance()->OnCutsceneCompleted();
  Handle<ParkController> lSelf(this);
  if (aSaveSync)
    saveSyncListener = lCompleted.Connect([lSelf] {
      if (ParkController* lPark = lSelf.Get()) lPark->CheckSaveSync();
    });
  // The active tasks are read again after each cutscene, so the lowest cost and the glow follow
  // the story's progress.
  cutsceneTaskListener = lCompleted.Connect([lSelf] {
    if (ParkController* lPark = lSelf.Get()) lPark->checkTasks();
  });
}

// The button gates only hide: past its gate a button keeps whatever state the scene gave it. At
// level 23 the bank button is switched off, at 24 it is left alone. The random-level button in
// Start differs, as it is set both ways. From level 68 on, the booster bank's data is also marked
// active.
void ParkController::ApplyFeatureGates(int aLevel) {
  if (aLevel <= kBankAfter) SetShown(bankButton, false);
  if (aLevel < kBoosterBankFrom) {
    SetShown(boosterBankButton, false);
  } else if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->BoosterBankData()) {
    lData->BoosterBankData()->SetBoosterBankActive(true);
  }
  if (aLevel <= kCoinCollectorAfter) SetShown(coinCollectorButton, false);
}

void ParkController::OfferFreeLife() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || lData->GetLives().Value() != 0) return;
  const DateTime lNow = PlayFabManager::ServerTime();
  // Compares the last offer with the start of the server's current day. An offer at 23:50
  // yesterday lies before today's midnight, so 00:05 qualifies again; one at 08:00 today does not
  // lie before it, so 20:00 is refused.
  if (!(lData->LifeAdTimestamp() < lNow.Date())) return;
  ParkMenus::Show(kWatchAdForLifeMenu);
  // The day is used up by showing the menu, whatever the player does with it, and is saved at once
  // so that a restart does not bring the offer back.
  lData->SetLifeAdTimestamp(lNow);
  lData->SaveData(nullptr);
}

// With merged accounts "SaveSync" comes back after every cutscene until the choice is made; then the
// listener goes, so a resolved sync does not reopen the menu.
void ParkController::CheckSaveSync() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->MergedAccounts()) {
    saveSyncListener.Disconnect();
    return;
  }
  ParkMenus::Show(kSaveSyncMenu);
}

void ParkController::GetPlayerInventory() { ParkControllerNeighbours::Current().GetUserInventory(); }

void ParkController::checkTasks() {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory) return;
  // Back to -1 before the scan, since a cost left from tasks that are no longer active could
  // otherwise stay the minimum.
  lowestTicketCost = -1;
  for (StoryTask* lTask : lStory->ActiveTasks())
    if (lTask && (lowestTicketCost < 0 || lTask->ticketCost < lowestTicketCost)) lowestTicketCost = lTask->ticketCost;
  const PersistentGameData* lData = PersistentGameData::Instance();
  const int lTickets = lData ? lData->tickets.Value() : 0;
  Log::Info(fmt::format("lowest ticket cost:{} , player ticket count: {}", lowestTicketCost, lTickets));
  // With costs 3 and 5 the lowest is 3, so 2 tickets give false and 3 give true. A player with no
  // tickets gets false even for a task that costs 0, and -1 (no active task) gives false for any
  // ticket count.
  isTaskPurchasable = lTickets > 0 && lowestTicketCost >= 0 && lTickets >= lowestTicketCost;
  SetShown(taskGlowObj, isTaskPurchasable);
}

void ParkController::InitEvents() {
  ParkControllerNeighbours& lNeighbours = ParkControllerNeighbours::Current();
  // Loading is skipped when live events are already initialised or nobody is logged in; the
  // park-enter signal below is raised in either case.
  if (!lNeighbours.InitializedLiveEvents() && lNeighbours.IsLoggedIn()) lNeighbours.LiveEventsOnLoad(*this);
  lNeighbours.RaiseOnParkEnter();
  // The league's leaderboard follows the active id that has a saved entry (the last such id), and only
  // when the collection holds that event.
  const std::vector<std::string> lSaved = lNeighbours.LeagueSavedEventIds();
  const std::vector<std::string> lActive = lNeighbours.LeagueActiveEventIds();
  std::string lMatched;
  for (const std::string& lId : lActive)
    if (std::find(lSaved.begin(), lSaved.end(), lId) != lSaved.end()) lMatched = lId;
  if (!lMatched.empty()) {
    if (!lNeighbours.HasLeagueEvent(lMatched)) {
      Log::WarningF("ParkController: the league event {} has a saved entry but is not active; no leaderboard", lMatched);
    } else {
      lNeighbours.InitializeLeaderboard(lMatched);
      // Kept with the listener's token because OnDestroy needs both to remove it. The callback
      // itself captures nothing of the park.
      leaderboardEventId = lMatched;
      leaderboardListener =
          lNeighbours.AddLeaderboardSizeListener(lMatched, [] { ParkControllerNeighbours::Current().GetLeaderBoard(0, 100); });
    }
  }
  SetShown(eventListButton, lNeighbours.HasSpecialOrSideLevelEntries());
}

void ParkController::OnDestroy() {
  // Done outside the check below because the listener belongs to this instance, whichever park is
  // current. A token of 0 means none was added.
  if (leaderboardListener != 0) ParkControllerNeighbours::Current().RemoveLeaderboardSizeListener(leaderboardEventId, leaderboardListener);
  leaderboardListener = 0;
  // A newer park's Awake may have run before this one is destroyed. The current handle and both
  // global hooks then belong to the newer park, and clearing them here would cut it off.
  if (sCurrent.Get() == this) {
    sCurrent = {};
    StoryNeighbours::Current().checkTasks = nullptr;
    RandomLevelController::SetOpenSetup(nullptr);
  }
}

// --- Every frame ---

void ParkController::Update() {
  UpdateMusic();
  UpdateTaskGlow();
  UpdateSpecialOffer();
}

void ParkController::UpdateMusic() {
  AudioManager* lAudio = AudioManager::Instance();
  // Acts only on a silent music channel, and needs the sound table that was cached on the audio
  // manager.
  if (!lAudio || lAudio->IsChannelPlaying(AudioManager::kMusicChannel) || !lAudio->cachedDatabase) return;
  float lVolume = 1.0f;
  // Goes to the table directly instead of through PickMusic, so the clock does not set a new index
  // here.
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetSameClipInSequence(kMusicKey, lVolume))
    lAudio->PlaySound(lClip, AudioManager::kMusicChannel, "", lVolume, 0, 0, true);
}

void ParkController::UpdateTaskGlow() {
  // When nothing can be bought, checkTasks has already hidden the glow. Past this line the glow is
  // wanted, and the rest decides whether a running ReelkitController suppresses it for now.
  if (!isTaskPurchasable) return;
  GameObject* lGlow = taskGlowObj.Get();
  if (!lGlow) return;
  const bool lSequence = GameObject::FindObjectOfType<ReelkitController>() != nullptr;
  // Each switch is made only when the state differs, so SetActive is not called on every frame.
  if (lSequence && lGlow->ActiveSelf()) lGlow->SetActive(false);
  if (!lSequence && !lGlow->ActiveSelf()) lGlow->SetActive(true);
}

void ParkController::UpdateSpecialOffer() {
  Button* lButton = specialOfferButton.Get();
  if (!lButton) return;
  GameObject& lObject = lButton->GetGameObject();
  ParkControllerNeighbours& lNeighbours = ParkControllerNeighbours::Current();
  // Asked again on every frame, so an offer that starts, ends or is removed changes the button
  // without any event.
  const auto lEntry = lNeighbours.FirstSpecialOffer();
  if (!lEntry || !lEntry->offerActivated) {
    lObject.SetActive(false);
    return;
  }
  lObject.SetActive(true);
  const std::optional<DateTime> lStart = DateTime::TryParse(lEntry->startDate);
  // A start date that does not parse leaves no end time to show, so the button that was just
  // switched on goes off again.
  if (!lStart) {
    lObject.SetActive(false);
    return;
  }
  const std::optional<double> lDays = lNeighbours.OfferDaysActive(lEntry->specialOfferId);
  if (!lDays) {
    Log::Info("Caught special offer entry with missing master special offer! Offer ID: " + lEntry->specialOfferId);
    // Dropping the entry keeps the same orphan from being found and logged on every frame; the
    // next Update looks at whichever offer is first by then.
    lNeighbours.RemoveSpecialOffer(lEntry->specialOfferId);
    return;
  }
  // The end is the start plus the active days: a start on the 1st with 3 days counts towards the
  // 4th at the same hour. The days are a double, so 1.5 means 36 hours.
  if (Text* lTime = specialOfferTimeText.Get())
    lTime->SetText(Utilities::GetTimeDifference(lStart->AddDays(*lDays)));
}

// --- The puzzle-setup panel ---

void ParkController::HandlePersistentDataChanged(std::shared_ptr<LevelInfo> aLevel, const std::vector<std::string>* aNewBoosters) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!aLevel || !lData) return;
  // The level is looked up before anything is written: a level the sequence does not have leaves the
  // queued level as it was.
  std::string lError;
  auto lDocument = Resources::LoadXml(aLevel->LevelSequence(), &lError);
  // The number in the element name is the zero-based index: the level titled 1 is looked up as
  // Level_0.
  const std::string lElement = fmt::format("Level_{}", aLevel->Level());
  const Xml::Node lNode = lDocument ? lDocument->document_element().child(lElement.c_str()) : Xml::Node();
  // The element's text is the level-data name. A sequence that does not load, a missing element
  // and an element without text all end as an empty name and share the branch below.
  const std::string lName = lNode ? lNode.text().get() : "";
  if (lName.empty()) {
    // The end of the campaign hides the park's play button; a missing random or side level leaves it.
    const bool lMain = aLevel->LevelSequence() == PersistentGameData::MAIN_LEVEL_SEQUENCE;
    Log::WarningF("ParkController: the level sequence {} has no {}{}", aLevel->LevelSequence(), lElement,
                  lMain ? "; the play button is hidden" : "; the level stays as it was");
    if (Button* lPlay = bottomRightPlayButton.Get(); lPlay && lMain) lPlay->GetGameObject().SetActive(false);
    for (const Handle<ImageTextPair>& lSlot : objectiveIcons)
      if (ImageTextPair* lPair = lSlot.Get()) lPair->GetGameObject().SetActive(false);
    return;
  }
  // Stored together with the level info below: UpdateText takes the title's number from this field
  // and the level's type from that info, so changing one alone would mix two levels.
  currentLevel = aLevel->Level();
  lData->SetCurrentLevelInfo(aLevel);
  // All slots go off before any is filled; otherwise a level with two goals shown after one with
  // four would keep the last two old icons.
  for (const Handle<ImageTextPair>& lSlot : objectiveIcons)
    if (ImageTextPair* lPair = lSlot.Get()) lPair->GetGameObject().SetActive(false);
  const std::string lTilePath = lData->TileListDataPath().empty() ? std::string(kBaseTileDataListPath) : lData->TileListDataPath();
  const std::shared_ptr<TileDataList> lTiles = TileDataList::Load(lTilePath);
  // When the level data does not load, objectives and booster permissions are skipped, but the
  // difficulty, title and booster sprites below are still set.
  const std::shared_ptr<const LevelData> lLevelData = LevelData::Load("LevelData/" + lName);
  if (lLevelData) {
    size_t lSlot = 0;
    const std::vector<int32_t>& lGoals = lLevelData->GoalIds();
    const std::vector<int32_t>& lCounts = lLevelData->GoalRequirements();
    // Goals and slots advance separately, because a goal without an icon takes no slot. If the
    // second of three goals has none, the third lands in slot 1 while its count is still read at
    // position 2. Goals beyond the last slot are not shown.
    for (size_t g = 0; g < lGoals.size() && lSlot < objectiveIcons.size(); ++g) {
      std::string lIcon;
      if (lTiles) {
        // Each table that has the id replaces the icon: track modifier over tile modifier over tile.
        if (const auto* lTile = lTiles->TileDataById().Find(lGoals[g]); lTile && *lTile) lIcon = (*lTile)->Icon();
        if (const auto* lModifier = lTiles->TileModifierDataById().Find(lGoals[g]); lModifier && *lModifier) lIcon = (*lModifier)->Icon();
        if (const auto* lTrack = lTiles->TrackModifierDataById().Find(lGoals[g]); lTrack && *lTrack) lIcon = (*lTrack)->Icon();
      }
      if (lIcon.empty()) continue;
      ImageTextPair* lPair = objectiveIcons[lSlot].Get();
      // Moves on before the null check, so an unassigned slot uses up its place and the next goal
      // goes to the one after it.
      ++lSlot;
      if (!lPair) continue;
      lPair->GetGameObject().SetActive(true);
      lPair->SetPicture(lIcon);
      if (Text* lCount = lPair->MyText()) lCount->SetText(g < lCounts.size() ? std::to_string(lCounts[g]) : std::string());
    }
    const std::vector<bool>& lAllowed = lLevelData->AllowedBoostersCarryIn();
    // Stops at the shorter of the two lists. A booster the level does not allow stays visible but
    // cannot be pressed.
    for (size_t i = 0; i < lAllowed.size() && i < boosterIcons.size(); ++i) {
      SetShown(boosterIcons[i].parent, true);
      if (Button* lButton = boosterIcons[i].button.Get()) lButton->SetInteractable(lAllowed[i]);
    }
  }
  // Prefers the name inside the level data and falls back to the sequence's name when the data did
  // not load. The field has to be set before SetDifficultyUI, which takes no argument and reads
  // it.
  nextMainLevelDifficulty = GetDifficulty(lLevelData ? lLevelData->name : lName);
  if (FXHardUI* lSwap = HardUISwap()) lSwap->GrabDefaults();
  SetDifficultyUI();
  UpdateText();
  // Every icon is written on each fill, so sprites from an earlier event do not linger. A list of
  // 2 names with 4 boosters replaces the first two and puts the defaults on the others.
  for (size_t i = 0; i < boosterIcons.size(); ++i)
    if (Image* lIcon = boosterIcons[i].icon.Get())
      lIcon->SetSprite(aNewBoosters && i < aNewBoosters->size() ? (*aNewBoosters)[i] : boosterIcons[i].defaultSprite);
}

void ParkController::OpenMainPuzzleSetup() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // The panel may last have been filled with a random or side level, so the main level is queued
  // again before opening.
  HandlePersistentDataChanged(std::make_shared<LevelInfo>(std::string(PersistentGameData::MAIN_LEVEL_SEQUENCE),
                                                          lData->currentLevelNumber, LevelInfo::LevelType::LEVEL_STANDARD, ""),
                              nullptr);
  OpenPuzzleSetup();
}

void ParkController::OpenPuzzleSetup() {
  SetDifficultyUI();
  const PersistentGameData* lData = PersistentGameData::Instance();
  // Tests the main level number, not the queued level, so a random level opened at main level 0
  // would skip the panel as well.
  if (lData && lData->currentLevelNumber != 0) {
    if (MenuManager* lMenus = Menus()) lMenus->ShowMenu(kPuzzleSetupMenu);
    return;
  }
  // A new player goes straight into the level, through the lives gate.
  OpenPuzzle();
}

void ParkController::OpenPuzzle() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const Lives& lLives = lData->GetLives();
  // Infinite-lives time lets the player in even when the counter stands at 0.
  if (lLives.Value() >= 1 || lLives.InfiniteLivesTime() > 0) {
    NavigateToScene* lNavigate = sceneNavigator.Get();
    if (!lNavigate) lNavigate = GetComponent<NavigateToScene>();
    if (lNavigate) lNavigate->Activate();
    return;
  }
  if (MenuManager* lMenus = Menus()) lMenus->ShowMenu(kGetMoreLivesMenu);
}

void ParkController::ToggleBooster(int aIndex) {
  if (aIndex < 0 || aIndex >= static_cast<int>(boosterIcons.size())) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const auto lSlot = static_cast<size_t>(aIndex);
  const VirtualCurrency* lStock = lSlot < lData->boosters.size() ? lData->boosters[lSlot] : nullptr;
  // A missing stock entry counts as owning none, so both cases lead to the purchase popup and the
  // selection is left untouched.
  if (!lStock || lStock->Value() < 1) {
    // The coin booster popup sells it; a park without the popup tells the player why nothing is chosen.
    MenuManager* lMenus = Menus();
    BaseShowable* lPopup = nullptr;
    // The popup is filled in before it is shown, so it opens on the booster that was tapped.
    if (lMenus && lMenus->TryGetShowable(kBoosterPurchaseMenu, lPopup) && lPopup) {
      if (PurchaseBoosterController* lPurchase = lPopup->GetComponent<PurchaseBoosterController>()) {
        lPurchase->showBoosterData(aIndex, false);
        lPurchase->matchInterface = {};
        Handle<ParkController> lSelf(this);
        // Refreshes this one entry after the popup closes, so a purchase shows up in its count. It
        // also clears that booster's selection and leaves the others alone.
        lPurchase->onClosed = [lSelf, aIndex] {
          if (ParkController* lPark = lSelf.Get()) lPark->Refresh(aIndex);
        };
      }
    }
    if (!ParkMenus::Show(kBoosterPurchaseMenu) && lMenus)
      lMenus->TriggerMessagePopup("Boosters", "You have none of this booster, and the park shop is not open yet.");
    return;
  }
  if (lSlot >= lData->selectedBoosters.size()) return;
  // The flag in the player data is the source and the selection image is set from it, so a second
  // tap takes the booster back out.
  lData->selectedBoosters[lSlot] = !lData->selectedBoosters[lSlot];
  SetShown(boosterIcons[lSlot].selection, lData->selectedBoosters[lSlot]);
}

// Refresh clears the selection of each entry, so the panel starts with none of its boosters chosen
// every time it is shown.
void ParkController::OnShow() {
  for (size_t i = 0; i < boosterIcons.size(); ++i) Refresh(static_cast<int>(i));
}

void ParkController::Refresh(int aIndex) {
  if (aIndex < 0 || aIndex >= static_cast<int>(boosterIcons.size())) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const auto lSlot = static_cast<size_t>(aIndex);
  BoosterIcon& lEntry = boosterIcons[lSlot];
  const VirtualCurrency* lStock = lSlot < lData->boosters.size() ? lData->boosters[lSlot] : nullptr;
  const int lCount = lStock ? lStock->Value() : 0;
  Text* lText = lEntry.countText.Get();
  if (lText) lText->SetText(std::to_string(lCount));
  SetShown(lEntry.selection, false);
  // At zero the count just written is blanked, and the grey icon with its plus sign takes over;
  // any stock restores the white icon and hides the plus.
  if (lCount <= 0) {
    if (Image* lIcon = lEntry.icon.Get()) lIcon->SetColor(Colors::Grey);
    if (lText) lText->SetText("");
    SetShown(lEntry.plusIconImage, true);
  } else {
    if (Image* lIcon = lEntry.icon.Get()) lIcon->SetColor(Colors::White);
    SetShown(lEntry.plusIconImage, false);
  }
  // Cleared along with the selection image above, so the flag and the picture agree; a flag left
  // set would count as chosen without being shown.
  if (lSlot < lData->selectedBoosters.size()) lData->selectedBoosters[lSlot] = false;
}

void ParkController::UpdateText() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const MenuTranslator* lTranslator = translator.Get();
  if (Text* lTitle = match3LevelName.Get()) {
    const std::shared_ptr<LevelInfo>& lInfo = lData->CurrentLevelInfo();
    // A random level's title carries no number. Other levels show the index plus one, so index 0
    // reads as level 1. Without a translator the key itself serves as the text.
    if (lInfo && lInfo->Type() == LevelInfo::LevelType::LEVEL_RANDOM)
      lTitle->SetText(lTranslator ? lTranslator->GetAltText("LEVEL_RANDOM") : std::string("LEVEL_RANDOM"));
    else
      lTitle->SetText((lTranslator ? lTranslator->GetAltText("LEVEL") : std::string("LEVEL")) + " " + std::to_string(currentLevel + 1));
  }
  // Follows the main campaign even while the panel holds a random level: with main level index 41
  // the label reads 42, whatever the title says.
  if (Text* lLabel = playButtonLabel.Get()) lLabel->SetText(std::to_string(lData->currentLevelNumber + 1));
}

void ParkController::SetDifficultyUI() {
  FXHardUI* lSwap = HardUISwap();
  if (nextMainLevelDifficulty == 2) {
    Log::Info("LEVEL DIFF: SUPER HARD");
    if (lSwap) lSwap->SetUISuperHard();
  } else if (nextMainLevelDifficulty == 1) {
    Log::Info("LEVEL DIFF: HARD");
    if (lSwap) lSwap->SetUIHard();
  } else {
    // The topper and the ribbon of a hard level shown before go too, or a normal level would read
    // "Hard level!".
    if (lSwap) {
      lSwap->ResetBGAndInner();
      lSwap->ResetDifficulty();
    }
    Log::Info("LEVEL DIFF: NORMAL ");
  }
}

int ParkController::GetDifficulty(const std::string& aLevelName) { return LevelDifficultyTable::Shipped().Lookup(aLevelName); }

void ParkController::ReloadPark() {
  Log::Warning("Reloading Park Scene");
  NavigateToScene* lNavigate = GetComponent<NavigateToScene>();
  if (!lNavigate) return;
  const std::string lTarget = lNavigate->sceneName;
  // The component's own target is replaced just for this call and put back afterwards, because
  // OpenPuzzle may use the same component to start a level. This relies on Activate reading
  // sceneName before it returns.
  lNavigate->sceneName = "Park";
  lNavigate->Activate();
  lNavigate->sceneName = lTarget;
}

void ParkController::ActivateSideLevel(const std::shared_ptr<SideLevelEvent>& aEvent) {
  // The scene is searched only while no button is held; a failed search leaves the handle empty,
  // so the next call tries again.
  if (!sideLevelButton) sideLevelButton = Handle<SideLevelButtonController>(GameObject::FindObjectOfType<SideLevelButtonController>(true));
  if (SideLevelButtonController* lButton = sideLevelButton.Get())
    lButton->Initialize(aEvent, this);
  else
    Log::Warning("ParkController: no side-level button in this park");
  // An event without an inner box background passes an empty sprite name, even if its own
  // innerBoxSprite is set; the popup skin is passed on in both cases.
  if (FXHardUI* lSkin = HardUISwap(); lSkin && aEvent)
    lSkin->SetEventSprites(aEvent->innerBoxBackground.empty() ? std::string() : aEvent->innerBoxSprite, aEvent->popupSkin);
  // Stored even when no button or skin was found, and a null event replaces the previous one.
  currentEvent = aEvent;
}
