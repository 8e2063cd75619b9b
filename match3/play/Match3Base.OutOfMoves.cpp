// Out of swaps with a goal unmet: the out-of-moves panel with its play-on offers, the keep-trying
// prompt of a win-streak event, the give-up that costs a life, and the retry panel.
#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/LoadingController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/HintController.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/panels/OutOfMovesMenuController.h"
#include "online/AnalyticsManager.h"

using Brassfern::Utilities::AudioManager;

namespace {
// Carries a level that ran out of swaps to either a bought continuation or a retry. EnterLose
// opens the panel and ShowOffer fills it from CurrentOffer; a purchase passes through
// ProcessPlayOn, which checks state and balance, to PlayOn, which takes the coins and resumes
// standard play. Declining goes through AskKeepTrying and GiveUp, which charges the life, to
// FinishGivingUp, which brings in the retry panel. currentState, continueCount, gaveUp and
// askedKeepTrying are shared by these steps and decide what a repeated press does.
constexpr const char* kStoreMenu = "Store";

// PlayOn reports with continue_used yes, GiveUp with no, so an attempt continued twice and then
// given up sends three records. Without player data, level and playtime go out as 0.
void LogFailLevel(bool aContinueUsed) {
  if (!AnalyticsManager::Instance()) return;
  const PersistentGameData* lData = PersistentGameData::Instance();
  AnalyticsManager::LogEvent(
      "fail_level", {AnalyticsParameter("level", std::to_string(lData ? lData->currentLevelNumber : 0)),
                     AnalyticsParameter("continue_used", std::string(aContinueUsed ? "yes" : "no")),
                     AnalyticsParameter("playtime", static_cast<double>(lData ? lData->gameStats.matchTime : 0.0f))});
}

template <typename T>
void ShowObject(const Handle<T>& aPart, bool aShown) {
  if (T* lPart = aPart.Get()) lPart->GetGameObject().SetActive(aShown);
}
}  // namespace

// Null when continueData is empty, so callers must test the result. The pointer leads into
// continueData and is valid only while that container stays unchanged.
const Match3Base::ContinueData* Match3Base::CurrentOffer() const {
  if (continueData.empty()) return nullptr;
  // clamp needs an upper bound of at least 0, hence the test for an empty list first. With three
  // offers a count of 5 gives index 2.
  const size_t lIndex = static_cast<size_t>(std::clamp(continueCount, 0, static_cast<int32_t>(continueData.size()) - 1));
  return &continueData[lIndex];
}

void Match3Base::EnterLose() {
  EnableCoinCanvas();
  currentState = GameState::Lost;
  Log::Info("LEVEL LOST: " + levelName);
  if (HintController* lHints = hintController.Get()) lHints->ReportLevelFinished();
  if (CanvasAnimatorPair* lPanel = outOfMovesCanvas.Get()) lPanel->Show(true);
  if (OutOfMovesMenuController* lMenu = outOfMovesMenu.Get()) lMenu->OnShow();
  ShowOffer();
  if (match3AudioDatabase)
    if (AudioManager* lAudio = AudioManager::Instance()) {
      float lVolume = 1;
      lAudio->PlaySound(match3AudioDatabase->GetFirstClip("Match3_Lose", lVolume), AudioManager::kSFXChannel, "", lVolume);
    }
}

void Match3Base::ShowOffer() {
  const ContinueData* lOffer = CurrentOffer();
  // Without offers there is no play-on to buy.
  if (GameObject* lButton = playOnButton.Get()) lButton->SetActive(lOffer != nullptr);
  if (Text* lPrice = playOnText.Get()) {
    lPrice->GetGameObject().SetActive(lOffer != nullptr);
    lPrice->SetText(lOffer ? std::to_string(lOffer->cost) : "");
  }
  if (Text* lTurns = outOfMovesContinueMovesText.Get()) {
    lTurns->GetGameObject().SetActive(lOffer != nullptr);
    lTurns->SetText(lOffer ? "+" + std::to_string(lOffer->turns) : "");
  }
  // A negative booster index marks an offer of swaps alone, which hides the plus sign and the
  // holder too.
  const bool lBooster = lOffer && lOffer->boosterIndexToSpawn >= 0;
  if (GameObject* lPlus = outOfMovesContinuePlusText.Get()) lPlus->SetActive(lBooster);
  if (GameObject* lHolder = outOfMovesContinueBoosterHolder.Get()) lHolder->SetActive(lBooster);
  // Shows the picture whose position equals the booster index and hides the others. lBooster is
  // tested first, so a null offer is not read.
  for (size_t i = 0; i < outOfMovesContinueBoosterImages.size(); ++i)
    ShowObject(outOfMovesContinueBoosterImages[i], lBooster && static_cast<int32_t>(i) == lOffer->boosterIndexToSpawn);
}

void Match3Base::ProcessPlayOn() {
  // Both tests are needed. After a purchase the state is Standard, which stops a second press from
  // paying again; after FinishGivingUp the state is Lost once more, but the panel is hidden.
  if (currentState != GameState::Lost || !outOfMovesCanvas.Get() || !outOfMovesCanvas.Get()->IsShown()) return;
  const ContinueData* lOffer = CurrentOffer();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lOffer || !lData) return;
  // A balance equal to the price is enough: 900 coins buy an offer of 900 and leave 0. With less,
  // nothing is taken and the panel stays open for another press.
  if (lData->coins.Value() < lOffer->cost) {
    Log::Info(fmt::format("Play on costs {} coins, {} held: to the store", lOffer->cost, lData->coins.Value()));
    MenuManager* lMenus = MenuManager::Instance();
    BaseShowable* lStore = nullptr;
    if (lMenus && lMenus->TryGetShowableTemplate(kStoreMenu, lStore))
      lMenus->ShowMenu(kStoreMenu);
    else if (lMenus)
      lMenus->TriggerMessagePopup(kStoreMenu, "The coin shop is not open yet.");
    return;
  }
  PlayOn();
}

// Does not compare price and balance itself: ProcessPlayOn has done so, and any other caller must
// do it first.
void Match3Base::PlayOn() {
  const ContinueData* lOffer = CurrentOffer();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lOffer || !lData) return;
  // The steps below work from this copy, so payment, swaps and log line agree without relying on a
  // pointer into continueData.
  const ContinueData lBought = *lOffer;
  LogFailLevel(true);
  // A broom's hold on the swap count would swallow the swaps bought.
  ReleaseEliteBoostersAtLevelEnd();
  lData->coins.SubtractValue(lBought.cost, false);
  lData->SaveData(nullptr);
  AppendSwapCount(lBought.turns);
  // Without a tile list the count is 0 and the test below fails before the list is read. With five
  // booster kinds, indices 0 to 3 pass and 4 is refused.
  const size_t lBoosterKinds = tileDataList ? tileDataList->boosterTileData.size() : 0;
  // The rainbow, last of the booster tiles, is never given.
  if (lBought.boosterIndexToSpawn >= 0 && static_cast<size_t>(lBought.boosterIndexToSpawn) + 1 < lBoosterKinds)
    if (BoosterController* lBoosters = boosterController.Get())
      lBoosters->ReplaceRandomTileWithBooster(tileDataList->boosterTileData[static_cast<size_t>(lBought.boosterIndexToSpawn)]->id);
  // Moves to the next offer and stays on the last: with three offers the index goes 0, 1, 2, 2, so
  // the third price applies to all later purchases.
  continueCount = std::min(continueCount + 1, static_cast<int32_t>(continueData.size()) - 1);
  if (CanvasAnimatorPair* lPanel = outOfMovesCanvas.Get()) lPanel->Show(false);
  if (OutOfMovesMenuController* lMenu = outOfMovesMenu.Get()) lMenu->OnHide();
  if (CanvasAnimatorPair* lCoins = coinCanvas.Get())
    if (Animator* lAnimator = lCoins->MyAnimator()) lAnimator->SetBool("IsVisible", false);
  DisableCoinCanvas();
  // Counterpart of the ReportLevelFinished call in EnterLose, needed because the level goes on.
  if (HintController* lHints = hintController.Get()) lHints->ReportLevelActive();
  currentState = GameState::Standard;
  if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->EnableBackButton();
  Log::Info(fmt::format("Played on: +{} swaps for {} coins", lBought.turns, lBought.cost));
}

// Puts one question between the wish to leave and the loss of a life. With an event reward tier
// the first call only asks; the next call, or a call without such a tier, goes on to GiveUp.
void Match3Base::AskKeepTrying() {
  LevelPlayNeighbours& lNeighbours = LevelPlayNeighbours::Current();
  if (!askedKeepTrying && lNeighbours.HasSpecialEventRewardTier()) {
    const bool lOutOfMovesInFront = outOfMovesCanvas.Get() && outOfMovesCanvas.Get()->IsShown();
    OutOfMovesMenuController* lMenu = lOutOfMovesInFront ? outOfMovesMenu.Get() : endGameMenu.Get();
    if (lMenu) {
      lMenu->Clear();
      lMenu->MakeGiveUpButtonInteractive();
    }
    lNeighbours.OnKeepTrying(lMenu);
    askedKeepTrying = true;
    Log::Info("Keep trying: the event asks the player to play on");
    return;
  }
  GiveUp(true);
}

void Match3Base::GiveUp(bool aBalloonPop) {
  // One failed attempt costs one life: the back key and the button cannot give up twice.
  if (gaveUp || currentState == GameState::GivingUp) return;
  // The state alone would not block a second charge, because FinishGivingUp sets it back to Lost;
  // this flag stays set.
  gaveUp = true;
  LevelPlayNeighbours& lNeighbours = LevelPlayNeighbours::Current();
  lNeighbours.OnLevelLose();
  lNeighbours.IncrementLevelFail();
  LogFailLevel(false);
  currentState = GameState::GivingUp;
  SetQuitLock(false);
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->hasFailedMatch3Game = true;
    // Taken and saved before the balloon animation, so the loss does not depend on the wait
    // running to its end and FinishGivingUp reads the reduced number.
    lData->lives.SubtractValue(1, false);
    lData->SaveData(nullptr);
  }
  Log::Info("Gave up: " + levelName);
  if (aBalloonPop)
    StartRoutine(WaitForBalloonPop());
  else
    FinishGivingUp();
}

// Missing balloons are skipped, but the wait still takes place before the panels change.
Routine Match3Base::WaitForBalloonPop() {
  for (Animator* lBalloon : {outOfLivesBalloonAnimator.Get(), quitGameBalloonAnimator.Get()})
    if (lBalloon) lBalloon->SetTrigger("Pop");
  co_await WaitForSeconds(kBalloonPopSeconds);
  FinishGivingUp();
}

void Match3Base::FinishGivingUp() {
  // When a pending special offer is shown, this call ends with the state still GivingUp and the
  // panels untouched.
  if (LevelPlayNeighbours::Current().ShowPendingSpecialOffer()) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  // GiveUp has already taken the life: 1 becomes 0, and with no infinite time running the result
  // is true. With 0 lives and 300 left on the infinite timer it is false.
  const bool lNoLives = lData && lData->lives.Value() <= 0 && lData->lives.InfiniteLivesTime() <= 0;
  if (lNoLives) {
    Log::Info("No lives left: back to the park");
    // This does not end the method: the panels, balloons and booster choice below are still reset.
    ReturnToPark();
  }
  currentState = GameState::Lost;
  if (CanvasAnimatorPair* lCoins = coinCanvas.Get())
    if (Animator* lAnimator = lCoins->MyAnimator()) lAnimator->SetBool("IsVisible", false);
  DisableCoinCanvas();
  // Both are hidden because giving up can start from either panel.
  for (CanvasAnimatorPair* lPanel : {outOfMovesCanvas.Get(), endGameCanvas.Get()})
    if (lPanel) lPanel->Show(false);
  if (OutOfMovesMenuController* lMenu = outOfMovesMenu.Get()) lMenu->OnHide();
  allowInput.RemoveLock(pauseLock);
  if (Text* lTitle = retryLevelNumberDisplay.Get()) {
    Match3PublicInterface* lFacade = publicInterface.Get();
    MenuTranslator* lTexts = lFacade ? lFacade->MiscTranslations() : nullptr;
    const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
    const bool lRandom = lInfo && lInfo->Type() == LevelInfo::LevelType::LEVEL_RANDOM;
    const std::string lNumber = levelNumberDisplay.Get() ? levelNumberDisplay.Get()->GetText() : "";
    // A random level shows its translated word alone; other levels add the number copied from the
    // level display. Without a translator the word is left empty.
    lTitle->SetText(lRandom ? (lTexts ? lTexts->GetAltText("RANDOM") : "") : (lTexts ? lTexts->GetAltText("LEVEL") : "") + " " + lNumber);
  }
  // With no lives left the retry panel is not offered: the loading screen is already on its way.
  if (!lNoLives)
    if (CanvasAnimatorPair* lPanel = retryCanvas.Get()) lPanel->Show(true);
  for (Animator* lBalloon : {outOfLivesBalloonAnimator.Get(), quitGameBalloonAnimator.Get()})
    if (lBalloon) lBalloon->SetTrigger("Reset");
  if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->EnableBackButton();
  AddQuitOnRetryBackButtonFunctionality();
  // The retry panel starts with no booster chosen; its buttons choose again for the next attempt.
  UpdateBoosterCounts(false);
  if (lData) lData->selectedBoosters.fill(false);
}

void Match3Base::RetryLevel() {
  RemoveQuitOnRetryBackButtonFunctionality();
  // A negative coinListener means none is registered. The coins belong to the player data, not to
  // this object, so the listener is taken off before the scene is loaded anew.
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && coinListener >= 0)
    lData->coins.OnValueChanged().RemoveListener(static_cast<uint64_t>(coinListener));
  coinListener = -1;
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene("Match3");
  else
    Log::Error("Match3Base: no loading screen to play the level again");
}

// Also run by the back-key override, which is thus removed while it is being carried out.
void Match3Base::QuitLevel() {
  RemoveQuitOnRetryBackButtonFunctionality();
  ReturnToPark();
}

void Match3Base::AddQuitOnRetryBackButtonFunctionality() {
  Log::Info("Add quit on retry menu");
  BackButtonManager* lBack = BackButtonManager::Instance();
  // A non-negative id means the override is already in place. A second one would overwrite that
  // id, and the first could no longer be removed.
  if (!lBack || quitOnRetryOverride >= 0) return;
  // The callback holds a handle instead of this, and does nothing when the handle yields null.
  Handle<Match3Base> lSelf(this);
  quitOnRetryOverride = static_cast<int64_t>(lBack->AddOverrideEvent([lSelf] {
    if (Match3Base* lBase = lSelf.Get()) lBase->QuitLevel();
  }));
}

void Match3Base::RemoveQuitOnRetryBackButtonFunctionality() {
  if (quitOnRetryOverride < 0) return;
  Log::Info("remove quit on retry menu");
  if (BackButtonManager* lBack = BackButtonManager::Instance())
    lBack->RemoveOverrideEvent(static_cast<uint64_t>(quitOnRetryOverride));
  quitOnRetryOverride = -1;
}

void Match3Base::AddEliteBoosterPurchaseBackButtonFunctionality() {
  BackButtonManager* lBack = BackButtonManager::Instance();
  // While ids are held a second call adds nothing, so one removal takes off the whole set.
  if (!lBack || !eliteBoosterPurchaseOverrides.empty()) return;
  Handle<Match3Base> lSelf(this);
  // Closing the popup hides it, and its hide takes these overrides away while the back key is still
  // running them (a removed override is not run): the closing comes last.
  eliteBoosterPurchaseOverrides.push_back(lBack->AddOverrideEvent([lSelf] {
    Match3Base* lBase = lSelf.Get();
    if (EliteBoosterController* lElite = lBase ? lBase->eliteBoosterController.Get() : nullptr)
      lElite->ReportFinishedWithStoreWindow();
  }));
  eliteBoosterPurchaseOverrides.push_back(lBack->AddOverrideEvent([lSelf] {
    Match3Base* lBase = lSelf.Get();
    if (Match3PublicInterface* lFacade = lBase ? lBase->publicInterface.Get() : nullptr) lFacade->DisableCoinCanvas();
  }));
  eliteBoosterPurchaseOverrides.push_back(lBack->AddOverrideEvent([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  }));
}

void Match3Base::RemoveEliteBoosterPurchaseBackButtonFunctionality() {
  BackButtonManager* lBack = BackButtonManager::Instance();
  if (lBack)
    for (const uint64_t lId : eliteBoosterPurchaseOverrides) lBack->RemoveOverrideEvent(lId);
  // Emptied even without a manager, because leftover ids would block the next add.
  eliteBoosterPurchaseOverrides.clear();
}
