/*
 * Carries out the steps of a tutorial script: each action runs its DoEnable when the sequence
 * reaches it, and the two waits are polled through CheckConditions. Tov_TutorialInitializeDialogue
 * stores the dialogue objects in the sequence's run-time map, and later actions find them there by
 * key. Most other work is passed to the scene's TutorialController, while a few actions go
 * directly to the board, Match3Base or the elite boosters. A missing object makes an action do
 * nothing, so a script carries on in a scene that lacks it.
 */
#include "match3/play/tutorial/TutorialActions.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/Utilities.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/tutorial/TutorialData.h"
#include "match3/play/Match3Base.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/tutorial/TutorialController.h"

namespace TutorialActions {
using Brassfern::Utilities::AudioManager;
namespace {
constexpr const char* kNextSound = "TutorialNext";

TutorialController* Controller() { return GameObject::FindObjectOfType<TutorialController>(); }

// Scripts give cells as floats. Rounding to the nearest whole number keeps 2.9999 at cell 3, where
// a plain cast would cut it to 2.
Vector2Int Cell(Vector2 aCell) {
  return Vector2Int(static_cast<int>(std::lround(aCell.x)), static_cast<int>(std::lround(aCell.y)));
}

// The object stored under aKey in the sequence's run-time map, or null.
Object* RuntimeObject(const ReelkitEvent& aEvent, const char* aKey) {
  const auto& lMap = aEvent.RuntimeObjects();
  if (!lMap) return nullptr;
  // Looking up with find leaves the map unchanged when the key is absent, which operator[] would
  // not.
  auto lIt = lMap->find(aKey);
  return lIt == lMap->end() ? nullptr : lIt->second.GetObject();
}

// Tests the tutorial data entry only. The box and body text have their own keys and may still be
// missing, so the actions that use them check for themselves.
bool HasDialogue(const ReelkitEvent& aEvent) { return RuntimeObject(aEvent, kTutorialDataKey) != nullptr; }

// For the (D) actions: the controller once the dialogue is registered, else null.
TutorialController* DialogueController(const ReelkitEvent& aEvent) {
  return HasDialogue(aEvent) ? Controller() : nullptr;
}

void AddIfAbsent(ReelkitSequence& aSequence, const char* aKey, Object* aObject) {
  const auto& lMap = aSequence.RuntimeObjects();
  // An entry that is already there wins, so running the initialize action again changes nothing. A
  // null object is left out, because a stored null would block a later attempt to fill the key.
  if (!lMap || !aObject || lMap->count(aKey)) return;
  lMap->emplace(aKey, Brassfern::Reelkit::ReelkitEntry(aObject));
}
}  // namespace

void RegisterTutorialEvents() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  // A new event class needs its own line in this list as well as its declaration, or the script
  // registry will not learn of it from here.
  REELKIT_REGISTER_EVENT(Tov_TutorialInitializeDialogue);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetDialogueText);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetButtonText);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetPortrait);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetEmotion);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetDialogueBoxPosition);
  REELKIT_REGISTER_EVENT(Tov_TutorialFadeInDialogue);
  REELKIT_REGISTER_EVENT(Tov_TutorialFadeOutDialogue);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetAdvanceType);
  REELKIT_REGISTER_EVENT(Tov_TutorialUnlockTile);
  REELKIT_REGISTER_EVENT(Tov_TutorialUnlockTileRange);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetTileToWatch);
  REELKIT_REGISTER_EVENT(Tov_TutorialHighlightTile);
  REELKIT_REGISTER_EVENT(Tov_TutorialHighlightBooster);
  REELKIT_REGISTER_EVENT(Tov_TutorialHighlightObject);
  REELKIT_REGISTER_EVENT(Tov_TutorialHighlightRect);
  REELKIT_REGISTER_EVENT(Tov_TutorialEnableHighlights);
  REELKIT_REGISTER_EVENT(Tov_TutorialDisableHighlights);
  REELKIT_REGISTER_EVENT(Tov_TutorialAddArrowGridPosition);
  REELKIT_REGISTER_EVENT(Tov_TutorialAddArrowWorldPosition);
  REELKIT_REGISTER_EVENT(Tov_TutorialAddArrowToObjName);
  REELKIT_REGISTER_EVENT(Tov_TutorialEnableVirtualInput);
  REELKIT_REGISTER_EVENT(Tov_TutorialDisableVirtualInput);
  REELKIT_REGISTER_EVENT(Tov_TutorialSoloEliteBoosterButton);
  REELKIT_REGISTER_EVENT(Tov_TutorialResetEliteBoosterButtons);
  REELKIT_REGISTER_EVENT(Tov_TutorialFreeBooster);
  REELKIT_REGISTER_EVENT(Tov_TutorialForceSpawnBooster);
  REELKIT_REGISTER_EVENT(Tov_TutorialEnableForcedClover);
  REELKIT_REGISTER_EVENT(Tov_TutorialDisableForcedClover);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetCloverValue);
  REELKIT_REGISTER_EVENT(Tov_TutorialNormalizeTileWeights);
  REELKIT_REGISTER_EVENT(Tov_TutorialResetTileWeights);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetTileAllowInputOnSpawn);
  REELKIT_REGISTER_EVENT(Tov_TutorialToggleDragGuide);
  REELKIT_REGISTER_EVENT(Tov_TutorialSetOverrideExplosions);
  REELKIT_REGISTER_EVENT(Tov_TutorialReportFinishedCoinTutorial);
  REELKIT_REGISTER_EVENT(Tov_TutorialAssumeDirectControl);
  REELKIT_REGISTER_EVENT(Tov_TutorialTest);
  REELKIT_REGISTER_EVENT(Tov_TutorialWaitForAdvance);
  REELKIT_REGISTER_EVENT(Tov_TutorialWaitForFade);
}

void Tov_TutorialInitializeDialogue::DoEnable(ReelkitSequence& aSequence) {
  AddIfAbsent(aSequence, kDialogueBoxRootKey, GameObject::Find("TutorialCanvas"));
  AddIfAbsent(aSequence, kDialogueBodyTextKey, GameObject::Find("Body Text"));
  // Stores the GameObject that holds the TutorialData, not the component itself, because
  // Tov_TutorialSetButtonText casts the entry to GameObject and then asks it for the component.
  // This entry also switches on the actions that go through DialogueController, so it is stored
  // last, after the box and the body text.
  if (TutorialData* lData = GameObject::FindObjectOfType<TutorialData>()) AddIfAbsent(aSequence, kTutorialDataKey, &lData->GetGameObject());
}

void Tov_TutorialSetDialogueText::ReadFields(ReelkitFieldReader& aReader) {
  // The base class reads its own fields first; every ReadFields here keeps that call. The quoted
  // keys are the names used in scripts, so a member can be renamed freely but its key cannot.
  ReelkitAction::ReadFields(aReader);
  aReader.Field("menuTranslator", menuTranslator);
  aReader.Field("contentText", contentText);
}

void Tov_TutorialSetDialogueText::DoEnable(ReelkitSequence&) {
  MenuTranslator* lTranslator = menuTranslator.GetData(this);
  // dynamic_cast of a null pointer gives null, so one test below covers both an absent entry and
  // one that is not a GameObject.
  auto* lBody = dynamic_cast<GameObject*>(RuntimeObject(*this, kDialogueBodyTextKey));
  if (!lTranslator || !lBody) return;
  // contentText is looked up in the tutorial's text table and the result is shown, so scripts hold
  // a text key here and not the sentence itself.
  if (Text* lText = lBody->GetComponent<Text>()) lText->SetText(lTranslator->GetAltText(contentText));
}

void Tov_TutorialSetButtonText::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("menuTranslator", menuTranslator);
  aReader.Field("buttonText", buttonText);
}

// Reaches the label through the stored tutorial data, so it needs Tov_TutorialInitializeDialogue
// to have run earlier in the sequence.
void Tov_TutorialSetButtonText::DoEnable(ReelkitSequence&) {
  auto* lDataObject = dynamic_cast<GameObject*>(RuntimeObject(*this, kTutorialDataKey));
  MenuTranslator* lTranslator = menuTranslator.GetData(this);
  TutorialData* lData = lDataObject ? lDataObject->GetComponent<TutorialData>() : nullptr;
  if (!lData || !lTranslator) return;
  if (Text* lLabel = lData->ContinueButtonText()) lLabel->SetText(lTranslator->GetAltText(buttonText));
}

void Tov_TutorialSetPortrait::DoEnable(ReelkitSequence&) {
  // Scripts store the character as a plain number, which makes the values of WindowCharacterEnum
  // part of the script format: reordering them would change the portraits of existing scripts. The
  // same holds for the emotion and the advance type below.
  if (TutorialController* lCtrl = Controller()) lCtrl->setCharacterPortrait(static_cast<WindowCharacterEnum>(newCharacter));
}

void Tov_TutorialSetEmotion::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->setEmotion(static_cast<WindowEmotionEnum>(newEmotion));
}

void Tov_TutorialSetDialogueBoxPosition::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->setDialogueAnchorPosition(screenPosition);
}

// Triggers the animator of the stored dialogue box directly, without the controller. It therefore
// depends on the box entry in the run-time map, while the fade-out goes through the controller and
// does not.
void Tov_TutorialFadeInDialogue::DoEnable(ReelkitSequence&) {
  if (auto* lRoot = dynamic_cast<GameObject*>(RuntimeObject(*this, kDialogueBoxRootKey)))
    if (Animator* lAnimator = lRoot->GetComponent<Animator>()) lAnimator->SetTrigger("FadeIn");
}

void Tov_TutorialFadeOutDialogue::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->tutorialFadeOut();
  // The sound does not depend on the controller: it is played even when none was found above.
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  // GetFirstClip gives back the clip and also fills in lVolume, which is then passed on to
  // PlaySound.
  float lVolume = 0;
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(kNextSound, lVolume))
    lAudio->PlaySound(lClip, AudioManager::kSFXChannel, "", lVolume);
}

void Tov_TutorialSetAdvanceType::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->setAdvanceType(static_cast<TutorialAdvanceTypeEnum>(advanceType));
}

void Tov_TutorialUnlockTile::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->unlockTile(Cell(tileCoordinates));
}

void Tov_TutorialUnlockTileRange::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("startTileCoordinates", startTileCoordinates);
  aReader.Field("endTileCoordinates", endTileCoordinates);
}

// Unlocks a straight line of cells, both ends included. From [2, 3] to [5, 3] it unlocks x 2, 3, 4
// and 5 in row 3. The loops only count upwards, so the start must be the lower end; a range
// written from high to low unlocks nothing.
void Tov_TutorialUnlockTileRange::DoEnable(ReelkitSequence&) {
  TutorialController* lCtrl = Controller();
  if (!lCtrl) return;
  const Vector2Int lStart = Cell(startTileCoordinates);
  const Vector2Int lEnd = Cell(endTileCoordinates);
  if (lStart.x != lEnd.x) {
    // Both coordinates differ, so the ends do not lie on one row or column. The action logs this
    // and unlocks none of the cells.
    if (lStart.y != lEnd.y) {
      Log::Info("INVALID INPUTS FOR RANGE");
      return;
    }
    for (int x = lStart.x; x <= lEnd.x; ++x) lCtrl->unlockTile({x, lStart.y});
    return;
  }
  // Reached when x is the same at both ends. Equal start and end cells also come here and unlock
  // that single cell.
  for (int y = lStart.y; y <= lEnd.y; ++y) lCtrl->unlockTile({lStart.x, y});
}

void Tov_TutorialSetTileToWatch::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->setTileToWatch(Cell(tileCoordinates));
}

void Tov_TutorialHighlightTile::DoEnable(ReelkitSequence&) {
  // Going through DialogueController instead of Controller is what ties an action to the dialogue
  // having been initialized. Choose between the two with care when adding an action.
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->highlightTile(Cell(tileCoordinates));
}

void Tov_TutorialHighlightBooster::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->findAndHighlightBoosterPiece();
}

void Tov_TutorialHighlightObject::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->AddHighlightToObject(objectiveName);
}

void Tov_TutorialHighlightRect::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("rectCenter", rectCenter);
  aReader.Field("rectWidth", rectWidth);
  aReader.Field("rectHeight", rectHeight);
}

void Tov_TutorialHighlightRect::DoEnable(ReelkitSequence&) {
  // The order is centre x, centre y, width, height: the last two are sizes and not the opposite
  // corner.
  if (TutorialController* lCtrl = DialogueController(*this))
    lCtrl->addMiscHighlight({rectCenter.x, rectCenter.y, rectWidth, rectHeight});
}

// Showing and removing highlights uses the plain Controller lookup, so unlike the actions that add
// them, these two also run without the dialogue entry.
void Tov_TutorialEnableHighlights::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->spawnNewHighlights();
}

void Tov_TutorialDisableHighlights::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->despawnHighlights();
}

void Tov_TutorialAddArrowGridPosition::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->spawnNewArrowGrid(Cell(tileCoordinates));
}

void Tov_TutorialAddArrowWorldPosition::DoEnable(ReelkitSequence&) {
  // World coordinates are passed on as written, fractions included; only the grid version above
  // rounds to a cell.
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->spawnNewArrow(worldCoordinates);
}

void Tov_TutorialAddArrowToObjName::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->spawnArrowToObject(objectName);
}

void Tov_TutorialEnableVirtualInput::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->enableVirtualInput(VirtualInputAnimationNumber);
}

void Tov_TutorialDisableVirtualInput::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->disableVirtualInput();
}

void Tov_TutorialSoloEliteBoosterButton::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->SoloEliteBoosterButton(ButtonSlotNumber);
}

void Tov_TutorialResetEliteBoosterButtons::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->ResetBoosterButtons();
}

void Tov_TutorialFreeBooster::DoEnable(ReelkitSequence&) {
  // A level without elite boosters has none to give.
  EliteBoosterController* lElite = GameObject::FindObjectOfType<EliteBoosterController>();
  if (!lElite) {
    Log::Info("Tov_TutorialFreeBooster: no elite booster controller in this level");
    return;
  }
  // The free booster is enabled before Refresh, so that the refresh already works with the changed
  // state.
  lElite->enableFreeTutorialBooster(boosterIndex);
  lElite->Refresh();
}

void Tov_TutorialForceSpawnBooster::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("boosterID", boosterID);
  aReader.Field("spawnBoardCoordinates", spawnBoardCoordinates);
}

void Tov_TutorialForceSpawnBooster::DoEnable(ReelkitSequence&) {
  // The booster number is handed over unchanged and only the position is rounded to a cell. This
  // needs a controller but not the dialogue entry.
  if (TutorialController* lCtrl = Controller()) lCtrl->forceSpawnBooster(boosterID, Cell(spawnBoardCoordinates));
}

void Tov_TutorialEnableForcedClover::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->tutorialEnableForcingClover();
}

void Tov_TutorialDisableForcedClover::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->tutorialDisableForcingClover();
}

void Tov_TutorialSetCloverValue::DoEnable(ReelkitSequence&) {
  if (TutorialController* lCtrl = Controller()) lCtrl->setCloverForcedValue(isClover);
}

void Tov_TutorialNormalizeTileWeights::DoEnable(ReelkitSequence&) {
  // Tile weights belong to the board, so this action and the next look it up in the scene and need
  // neither the controller nor a script reference.
  if (Match3GameBoard* lBoard = GameObject::FindObjectOfType<Match3GameBoard>()) lBoard->NormalizeTilePoolWeights();
}

void Tov_TutorialResetTileWeights::DoEnable(ReelkitSequence&) {
  if (Match3GameBoard* lBoard = GameObject::FindObjectOfType<Match3GameBoard>()) lBoard->ResetTilePoolsToCachedWeights();
}

void Tov_TutorialSetTileAllowInputOnSpawn::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("gameBoard", gameBoard);
  aReader.Field("trackIndex", trackIndex);
  aReader.Field("value", value);
}

void Tov_TutorialSetTileAllowInputOnSpawn::DoEnable(ReelkitSequence&) {
  // Here the board comes from the script's own gameBoard reference, resolved for this event, and
  // not from a scene search. An unbound reference gives no board and the action is skipped.
  if (Match3GameBoard* lBoard = gameBoard.GetData(this)) lBoard->SetTileAllowInputOnSpawn(trackIndex, value);
}

void Tov_TutorialToggleDragGuide::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("gameBoard", gameBoard);
  aReader.Field("value", value);
}

void Tov_TutorialToggleDragGuide::DoEnable(ReelkitSequence&) {
  if (Match3GameBoard* lBoard = gameBoard.GetData(this)) lBoard->ToggleDragGuide(value);
}

void Tov_TutorialSetOverrideExplosions::DoEnable(ReelkitSequence&) {
  if (Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>()) lBase->OverrideExplosionsForTutorial();
}

void Tov_TutorialReportFinishedCoinTutorial::DoEnable(ReelkitSequence&) {
  if (Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>()) lBase->ReportFinishedBonusCoinTutorial();
}

void Tov_TutorialAssumeDirectControl::DoEnable(ReelkitSequence&) {
  // Depends on the dialogue entry too, so a script that ends with this action but never
  // initialized the dialogue does not reach enableInput.
  if (TutorialController* lCtrl = DialogueController(*this)) lCtrl->enableInput();
}

void Tov_TutorialTest::DoEnable(ReelkitSequence&) { Log::Info(" Tutorial test: " + output); }

void Tov_TutorialWaitForAdvance::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitTrigger::ReadFields(aReader);
  // These two are read through State and not Field: they change while the wait runs, whereas the
  // actions' fields hold values written in the script.
  aReader.State("triggerString", triggerString);
  aReader.State("outputValue", outputValue);
}

void Tov_TutorialWaitForAdvance::ActivateTrigger(const std::any& aValue) {
  if (!tutorialCtrl.Get()) tutorialCtrl = Controller();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so any other
  // value leaves the earlier text in place. The value must hold a std::string: a bare literal put
  // into std::any is stored as const char* and would not match.
  if (const auto* lText = std::any_cast<std::string>(&aValue)) triggerString = *lText;
}

bool Tov_TutorialWaitForAdvance::CheckConditions() {
  // The controller is kept in a handle between checks and looked up again only when the handle is
  // empty or its object has gone. Until one is found, the wait does not pass.
  if (!tutorialCtrl.Get()) tutorialCtrl = Controller();
  TutorialController* lCtrl = tutorialCtrl.Get();
  if (!lCtrl) return false;
  // The lock is tested before the switch, so a pointer release during the lock is not looked at.
  // Trigger text is different: ActivateTrigger stores it regardless of the lock, and it can still
  // count at the first check after the lock opens.
  if (lCtrl->advanceLock.IsLocked()) return false;
  // The type is read at each check, so a change made by Tov_TutorialSetAdvanceType takes effect at
  // the next one.
  switch (lCtrl->getAdvanceType()) {
    // A click is polled at the moment of the check and needs no trigger text.
    case TutorialAdvanceTypeEnum::ClickAnywhere: outputValue = Utilities::SinglePointerUp(); break;
    case TutorialAdvanceTypeEnum::ClickButton:
    case TutorialAdvanceTypeEnum::MakeMatch:
    // Button, match and booster use share one word, so the sender need not know which of them the
    // step waits for. The comparison is exact: for MakeMatch, "advance" passes and "elitebooster"
    // does not, even if "advance" came before it and was overwritten.
    case TutorialAdvanceTypeEnum::EliteBooster_Use: outputValue = triggerString == "advance"; break;
    case TutorialAdvanceTypeEnum::Booster_Select: outputValue = triggerString == "elitebooster"; break;
    case TutorialAdvanceTypeEnum::Booster_Use: break;
  }
  return outputValue;
}

void Tov_TutorialWaitForFade::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitTrigger::ReadFields(aReader);
  // Only the elapsed time is read here. fadeDuration has no key, so scripts cannot set it and it
  // keeps the default of 0.175 seconds.
  aReader.State("elapsedTime", elapsedTime);
}

bool Tov_TutorialWaitForFade::CheckConditions() {
  // Time is added before the comparison, so the current frame counts. Starting from 0 at 60 frames
  // a second, ten checks give about 0.167 and the eleventh about 0.183, which passes 0.175.
  // ResetConditions must zero the sum before the wait is used again, or it would pass at once.
  elapsedTime += Time::DeltaTime();
  return elapsedTime >= fadeDuration;
}

}  // namespace TutorialActions
