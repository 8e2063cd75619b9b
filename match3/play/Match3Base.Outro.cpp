// The win: the pay-out of the swaps left (boosters that pop for coins), the rewards in their order,
// and the outro of the win panel that ends with a tap back to the park.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/play/HintController.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/fx/FXCoinScript.h"
#include "match3/play/fx/FXLast3SwapsScript.h"
#include "match3/play/fx/FXTicketHolderScript.h"
#include "match3/play/panels/SkipController.h"
#include "match3/play/tutorial/TutorialController.h"

using Brassfern::Utilities::AudioManager;

namespace {
// Takes a won level from the last goal met to the tap that leaves it. EnterWin pays the base
// coins; the step methods then run repeatedly, turning swaps into boosters and popping them, until
// FinishExplosions pays the rest and sets Won. WonStep plays the outro on a timer, with
// StepOutroState choosing the next stage and its length. The balance is settled in EnterWin and
// FinishExplosions, while SpawnRewardCoin and TriggerCoinCounter handle what is displayed.
// isSkippingRewards cuts the phases short, and basePaidAtWin keeps the base from being paid twice.
constexpr const char* kSpecialCoinEvent = "special_coin_event";
constexpr float kPromptRate = 4.0f;     // the tap prompt's fade-in, per second
// Reaching the 0.5 alpha of kDarkened from 0 takes a quarter of a second at this rate.
constexpr float kDarkenRate = 2.0f;     // the board darkener's, per second
constexpr float kPanelFadeRate = 6.0f;  // the win panel's fade-in while skipping
constexpr float kSkippedCoinLife = 0.02f;
const Color kDarkened{0, 0, 0, 0.5f};

// A missing manager, database or clip means silence, not an error. The lookup fills in the volume,
// so it has to come before PlaySound.
void PlayFirstClip(const std::shared_ptr<Brassfern::Utilities::AudioDatabase>& aDatabase, std::string_view aKey,
                   bool aHashKey) {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !aDatabase) return;
  float lVolume = 1;
  AudioClipPtr lClip = aDatabase->GetFirstClip(aKey, lVolume);
  if (!lClip) return;
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, aHashKey ? std::to_string(lClip->GetInstanceID()) : "", lVolume);
}

// Moves each of the four channels by at most aStep and lands on the target instead of passing it:
// from 0 to 0.5 in steps of 0.2 gives 0.2, 0.4, 0.5.
Color MoveTowards(const Color& aFrom, const Color& aTo, float aStep) {
  Color lOut = aFrom;
  for (int i = 0; i < 4; ++i) {
    const float d = aTo[i] - aFrom[i];
    lOut[i] = std::abs(d) <= aStep ? aTo[i] : aFrom[i] + (d > 0 ? aStep : -aStep);
  }
  return lOut;
}

// Every booster tile on the board counts one coin of the skipped pay-out.
int32_t BoosterTilesOnBoard(const Match3Grid* aGrid) {
  if (!aGrid) return 0;
  std::vector<Match3Tile*> lTiles;
  aGrid->GetAllTilesOnGrid(lTiles);
  return static_cast<int32_t>(std::count_if(lTiles.begin(), lTiles.end(), [](const Match3Tile* aTile) {
    return aTile && aTile->MyTileType() == TileType::Booster;
  }));
}
}  // namespace

void Match3Base::EnterWin() {
  // A broom still picked or riding lets go, or the pay-out could not spend the swaps left.
  ReleaseEliteBoostersAtLevelEnd();
  EnableCoinCanvas();
  currentState = GameState::OnWinSpawningBoosters;
  Log::Info("LEVEL WON: " + levelName);
  wonLevel = true;
  if (SkipController* lSkip = skipController.Get(); lSkip && !isOverridingCoinsForTutorial) lSkip->SetButtonVisible(true);
  if (FXLast3SwapsScript* lWarning = last3SwapsCtrl.Get()) lWarning->disableEffect();
  if (HintController* lHints = hintController.Get()) lHints->ReportLevelFinished();
  SetQuitLock(false);
  StopTutorialAtWin();
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->boosterSpawn = BoosterController::BoosterSpawn::Coin;
  if (VomitController* lVomit = vomitController.Get()) lVomit->allowVomitSpawn = false;
  if (AudioManager* lAudio = AudioManager::Instance()) {
    lAudio->SetChannelVolumne(AudioManager::kMusicChannel, kWinMusicVolume);
    PlayFirstClip(lAudio->cachedDatabase, "Match3_JustFinished", true);
  }
  // This count drives the coins shown in the outro; the balance is raised separately below.
  rewardCoinsToDistribute = coinsOnWin;
  if (FXTicketHolderScript* lTickets = ticketScript.Get()) lTickets->UpdateCounter();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // Stays false for a test level, which leaves on the next line without base coins, win callbacks
  // or a save. FinishExplosions then takes the base as 0.
  basePaidAtWin = false;
  if (!lData->testLevel.empty()) return;
  // The counter now counts up with the coins as they land.
  if (coinListener >= 0) lData->coins.OnValueChanged().RemoveListener(static_cast<uint64_t>(coinListener));
  coinListener = -1;
  lData->coins.AddValue(coinsOnWin, false);
  lData->gameStats.coinsCollected += coinsOnWin;
  basePaidAtWin = true;
  lData->gameStats.turnsRemaining = swaps;
  if (const std::shared_ptr<LevelInfo> lInfo = lData->CurrentLevelInfo()) lInfo->OnLevelWin().Invoke();
  UpdateTicketSkipItems();
  // Counted while the swaps are still swaps; once turned into boosters they would count twice.
  // With 5 swaps and 2 booster tiles turnsRemaining is 7, which is what a skip pays on top of the
  // base.
  lData->gameStats.turnsRemaining += BoosterTilesOnBoard(grid.get());
  LevelPlayNeighbours::Current().CheckForOffers();
  lData->SaveData(nullptr);
}

// Runs repeatedly until the swaps are spent; the onWin flag limits the win report and the booster
// bank to the first pass.
void Match3Base::OnWinSpawningBoostersStep() {
  if (!onWin) {
    LevelPlayNeighbours::Current().OnLevelWin();
    if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->BoosterBankData())
      lData->BoosterBankData()->IncrementBoosterBank();
    onWin = true;
  }
  if (Match3GameBoard* lBoard = gameBoard.Get()) lBoard->UpdateTiles();
  BoosterController* lBoosters = boosterController.Get();
  // The conversion is asked again on each pass until it returns true. It is evaluated before
  // isSkippingRewards, so a skip still makes that call before moving on.
  if (!lBoosters || lBoosters->ConvertSwapsToBoosters(swaps) || isSkippingRewards) currentState = GameState::Explosions;
}

void Match3Base::ExplosionsStep() {
  Match3GameBoard* lBoard = gameBoard.Get();
  if (lBoard) lBoard->UpdateTiles();
  BoosterController* lBoosters = boosterController.Get();
  const bool lPopping = lBoosters && lBoosters->HandlePoppingBoosters();
  // Tiles can still be moving after the last booster has popped, so both must have come to rest. A
  // skip ends the wait at once, and a missing board counts as at rest.
  const bool lDone = isSkippingRewards || (!lPopping && (!lBoard || lBoard->BoardIsStagnant()));
  if (!lDone) return;
  // The bonus-coins tutorial holds the win until its pages are read.
  if (isOverridingCoinsForTutorial) {
    // The first pass to get here opens the tutorial and later ones wait for
    // hasCompletedBonusCoinsTutorial. The pass that sees it set lifts the hold but still returns,
    // so FinishExplosions runs one pass later.
    if (!hasTriggeredTutorialDisplay) {
      hasTriggeredTutorialDisplay = true;
      Log::Info("Reelkit trigger for Bonus Coin Tutorial");
      if (GameObject* lWindow = haltedTutorialObj.Get()) lWindow->SetActive(true);
      if (TutorialController* lTutorial = tutorialController.Get()) lTutorial->forceAsyncTutorialSpawn();
    } else if (hasCompletedBonusCoinsTutorial) {
      isOverridingCoinsForTutorial = false;
    }
    return;
  }
  FinishExplosions();
}

// Must run once per win, as it adds coins; leaving the Explosions state first is what ensures
// that.
void Match3Base::FinishExplosions() {
  currentState = GameState::Won;
  if (HintController* lHints = hintController.Get()) lHints->ReportLevelFinished();
  PersistentGameData* lData = PersistentGameData::Instance();
  // Stands in for the statistics when there is no player data, so the sums below need no null
  // test; what is written to it is dropped.
  Match3Stats lNone;
  Match3Stats& lStats = lData ? lData->gameStats : lNone;
  Log::Info(fmt::format("Swaps remaining: {} , turns left: {}", swaps, lStats.turnsRemaining));
  // The part the balance already holds. With a base of 20 and 7 turns left, a skip sets
  // coinsCollected to 27 and adds 27 - 20 = 7 to the balance.
  const int32_t lBase = basePaidAtWin ? coinsOnWin : 0;
  if (isSkippingRewards) {
    Log::Info(fmt::format("Skipping rewards and noticed some prespawned coins, awarding base + swaps only {} + {}",
                          lBase, lStats.turnsRemaining));
    // A skip pays the base and one coin for each swap and booster left, in place of whatever the
    // boosters would have dropped and whatever was collected in play.
    lStats.coinsCollected = lBase + lStats.turnsRemaining;
    UpdateTicketSkipItems();
    if (FXTicketHolderScript* lTickets = ticketScript.Get(); lTickets && !isSkippingTicket) {
      lTickets->IncrementDisplayValue(1);
      lTickets->UpdateCounter();
    }
  } else {
    Log::Info("Normal coins");
  }
  if (lData) {
    // The base was paid at the win entry (not for a test level); never below nothing.
    lData->coins.AddValue(std::max(lStats.coinsCollected - lBase, 0), false);
    // The bank takes the full amount, base included, because EnterWin added the base to the coins
    // alone: 27 in the example above.
    lData->GetBank().AddValue(lStats.coinsCollected, true);
  }
  LevelPlayNeighbours::Current().RaiseLevelFinished();
  if (AudioManager* lAudio = AudioManager::Instance()) PlayFirstClip(lAudio->cachedDatabase, "Match3_Win", false);
}

void Match3Base::WonStep() {
  const float lDelta = Time::DeltaTime();
  winOutroTimer += lDelta;
  // Fills up objectives that are still short, so 7 of 10 becomes 10 of 10. The flag ends the work
  // once all are met, and at once for an empty list, since 0 equals 0.
  if (!areObjectiveIconsTriggered) {
    size_t lMet = 0;
    for (auto& [lId, lObjective] : allObjectives) {
      if (lObjective.currentCount < lObjective.requiredCount) {
        lObjective.currentCount = lObjective.requiredCount;
        lObjective.displayCount = 0;
        lObjective.UpdateText();
      }
      if (lObjective.IsMet()) ++lMet;
    }
    if (lMet == allObjectives.size()) areObjectiveIconsTriggered = true;
  }
  if (Text* lPrompt = tapToContinueText.Get()) {
    const Color lWhite{1, 1, 1, 1};
    // Transparent until the last stage, so the prompt does not invite a tap before one is
    // accepted.
    lPrompt->SetColor(currentOutroState == WinOutroState::Finished ? MoveTowards(lPrompt->GetColor(), lWhite, lDelta * kPromptRate)
                                                                   : Color(1, 1, 1, 0));
  }
  if (SpriteRenderer* lDarkener = boardDarkenerSprRend.Get()) {
    // The first pass starts the fade from full transparency, whatever colour the renderer had.
    // Without the flag each pass would start it over.
    if (!darkenerStarted) {
      darkenerStarted = true;
      lDarkener->SetColor(Color(0, 0, 0, 0));
      lDarkener->SetEnabled(true);
    }
    lDarkener->SetColor(MoveTowards(lDarkener->GetColor(), kDarkened, lDelta * kDarkenRate));
  }
  // Init is left out, so without a skip the panel stays away until the first stage has run its
  // time.
  if (currentOutroState == WinOutroState::MovingCanvas || currentOutroState == WinOutroState::RewardingTickets ||
      currentOutroState == WinOutroState::RewardingCoins) {
    if (!winPanelShown) {
      winPanelShown = true;
      if (Canvas* lPanel = winCanvasTest.Get()) {
        lPanel->SetEnabled(true);
        if (Animator* lAnimator = lPanel->GetGameObject().GetComponentInChildren<Animator>()) lAnimator->SetBool("IsVisible", true);
      }
    }
    UpdateTicketSkipItems();
  }
  if (isSkippingRewards) {
    if (Canvas* lPanel = winCanvasTest.Get()) lPanel->SetEnabled(true);
    winPanelShown = true;
    if (CanvasGroup* lGroup = winCanvasGroup.Get()) lGroup->alpha = std::min(lGroup->alpha + lDelta * kPanelFadeRate, 1.0f);
    // Repeated on each pass, so coins that appear after the skip began are removed as well.
    for (FXCoinScript* lCoin : GameObject::FindObjectsOfType<FXCoinScript>()) lCoin->DestroyAfter(kSkippedCoinLife);
    // Happens once, since it sets the state it tests for. Zeroing the count and leaving
    // RewardingCoins both stop further coins from spawning.
    if (currentOutroState != WinOutroState::Finished) {
      for (Text* lLabel : {rewardCoinText.Get(), eventBonusText.Get(), coinMultiplierText.Get()})
        if (lLabel) lLabel->SetText("");
      if (Image* lPicture = rewardCoinImage.Get()) lPicture->SetEnabled(false);
      rewardCoinsToDistribute = 0;
      UpdateTicketSkipItems();
      currentOutroState = WinOutroState::Finished;
      // No timer value exceeds infinity, so the timer test below does not call StepOutroState
      // again.
      winOutroThreshold = INFINITY;
      if (SkipController* lSkip = skipController.Get()) lSkip->SetButtonVisible(false);
      RefreshCoinCanvas();
    }
  } else if (CanvasGroup* lGroup = winCanvasGroup.Get(); lGroup && winPanelShown) {
    // Without an animation to bring the panel in, it shows as soon as it is enabled.
    lGroup->alpha = 1;
  }
  if (winOutroTimer > winOutroThreshold) {
    winOutroTimer = 0;
    StepOutroState();
  }
  if (currentOutroState == WinOutroState::RewardingCoins && rewardCoinsToDistribute > 0) {
    coinSpawnTimer += lDelta;
    if (coinSpawnTimer > coinSpawnThreshold) {
      // Subtracting keeps the remainder: with a threshold of 0.1 a timer of 0.13 leaves 0.03, so
      // short delays carry over to the next coin. At most one coin spawns per pass.
      coinSpawnTimer -= coinSpawnThreshold;
      SpawnRewardCoin();
    }
  }
  // outroTapped lets a single tap through, as more passes may follow before the scene is gone. The
  // test level is cleared and saved before leaving, so it does not carry over to the next level.
  if (currentOutroState == WinOutroState::Finished && !outroTapped && Utilities::SinglePointerUp()) {
    outroTapped = true;
    if (PersistentGameData* lData = PersistentGameData::Instance()) {
      lData->testLevel.clear();
      lData->SaveData(nullptr);
    }
    QuitLevel();
  }
}

// Moves on one stage per call and sets how long the new stage lasts. The order is Init,
// MovingCanvas, RewardingTickets, RewardingCoins, Finished, with the tickets left out when
// isSkippingTicket is set.
void Match3Base::StepOutroState() {
  switch (currentOutroState) {
    case WinOutroState::Init:
      currentOutroState = WinOutroState::MovingCanvas;
      winOutroThreshold = kMovingCanvasSeconds;
      break;
    case WinOutroState::MovingCanvas:
      if (isSkippingTicket) {
        currentOutroState = WinOutroState::RewardingCoins;
        winOutroThreshold = kRewardingCoinsSeconds;
        if (Image* lTicket = bigTicketSprRend.Get()) lTicket->SetEnabled(false);
      } else {
        currentOutroState = WinOutroState::RewardingTickets;
        winOutroThreshold = kRewardingTicketsSeconds;
        if (FXTicketHolderScript* lTickets = ticketScript.Get()) lTickets->TriggerCounterUpdate(1);
      }
      break;
    case WinOutroState::RewardingTickets:
      currentOutroState = WinOutroState::RewardingCoins;
      winOutroThreshold = kRewardingCoinsSeconds;
      break;
    case WinOutroState::RewardingCoins:
      currentOutroState = WinOutroState::Finished;
      winOutroThreshold = INFINITY;
      if (SkipController* lSkip = skipController.Get()) lSkip->SetButtonVisible(false);
      break;
    case WinOutroState::Finished: break;
  }
}

void Match3Base::SpawnRewardCoin() {
  if (rewardCoinsToDistribute <= 0) return;
  GameObject* lCoinObject = rewardCoinObj.Get();
  // Without the reward object the coin appears at the position stored last.
  if (lCoinObject) {
    Vector3 lScreen = lCoinObject->GetTransform().Position();
    if (const RectTransform* lRect = lCoinObject->GetComponent<RectTransform>()) {
      // The middle of the rectangle is used because the transform's own position need not lie
      // there. The camera then turns this screen point into a world position.
      const Vector2 lCentre = lRect->WorldRect().Center();
      lScreen = Vector3(lCentre.x, lCentre.y, 0);
    }
    if (const Camera* lCamera = Camera::Main()) rewardCoinSpawnPos = lCamera->ScreenToWorldPoint(lScreen);
    rewardCoinSpawnPos.z = -1;
  }
  // Written before the count goes down, so with three left the label reads 3. After the last coin
  // the labels are emptied and no 0 is shown.
  if (Text* lLabel = rewardCoinText.Get()) lLabel->SetText(std::to_string(rewardCoinsToDistribute));
  if (GameObject* lCoin = coinPopPrefab.Get()) GameObject::Instantiate(*lCoin, rewardCoinSpawnPos, Quaternion(1, 0, 0, 0));
  if (AudioManager* lAudio = AudioManager::Instance()) PlayFirstClip(lAudio->cachedDatabase, "UI_RewardCoinSpawn", false);
  --rewardCoinsToDistribute;
  if (rewardCoinsToDistribute <= 0) {
    for (Text* lLabel : {rewardCoinText.Get(), eventBonusText.Get(), coinMultiplierText.Get()})
      if (lLabel) lLabel->SetText("");
    if (Image* lPicture = rewardCoinImage.Get()) lPicture->SetEnabled(false);
  }
}

void Match3Base::TriggerCoinCounter(bool aIsEndCoin) {
  int32_t lAmount = 1;
  LevelPlayNeighbours& lNeighbours = LevelPlayNeighbours::Current();
  // Only an end coin during the event counts for more than 1, and the multiplier is rounded down:
  // 2.5 gives 2.
  if (aIsEndCoin && lNeighbours.IsSpecialCoinEventActive())
    lAmount = static_cast<int32_t>(std::floor(lNeighbours.GetEventMultiplier(kSpecialCoinEvent)));
  displayCoinValue += lAmount;
  const PersistentGameData* lData = PersistentGameData::Instance();
  // A skip removes coins early, so the running count could fall short of what was paid; the real
  // balance is shown instead.
  const int32_t lShown = isSkippingRewards && lData ? lData->coins.Value() : displayCoinValue;
  if (Text* lText = currentCoinsText.Get()) lText->SetText(std::to_string(lShown));
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 1;
    if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip("UI_RewardCoinCollect", lVolume))
      lAudio->PlaySound(lClip, AudioManager::kSFXChannel, std::to_string(lClip->GetInstanceID()), 1.0f);
  }
  if (Animator* lAnimator = coinCounterAnimator.Get()) lAnimator->SetTrigger("CoinHopTrigger");
}

// Called at several points of the win because the flag it copies may have changed since. It only
// hides: clearing the flag does not bring the ticket or the rays back here.
void Match3Base::UpdateTicketSkipItems() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  isSkippingTicket = lData && lData->isSkippingTicketAnimation;
  if (!isSkippingTicket) return;
  if (Image* lTicket = bigTicketSprRend.Get()) lTicket->SetEnabled(false);
  if (GameObject* lRays = lightRaysAnchor.Get()) lRays->SetActive(false);
}

// Has no effect outside the event. Rounding down as TriggerCoinCounter does makes the label state
// what an end coin adds: 2.5 shows as x 2.
void Match3Base::enableEventWinText() {
  LevelPlayNeighbours& lNeighbours = LevelPlayNeighbours::Current();
  if (!lNeighbours.IsSpecialCoinEventActive()) return;
  for (Text* lLabel : {eventBonusText.Get(), coinMultiplierText.Get()})
    if (lLabel) lLabel->GetGameObject().SetActive(true);
  if (Text* lLabel = coinMultiplierText.Get())
    lLabel->SetText(fmt::format("x {}", static_cast<int32_t>(std::floor(lNeighbours.GetEventMultiplier(kSpecialCoinEvent)))));
}
