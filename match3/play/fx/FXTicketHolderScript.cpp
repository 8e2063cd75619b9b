/*
 * Keeps the ticket number on show: Start takes it from the saved count without writing the text,
 * and each TriggerCounterUpdate raises it and then redraws it.
 */
#include "match3/play/fx/FXTicketHolderScript.h"

#include <string>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/Text.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void FXTicketHolderScript::Start() {
  if (const PersistentGameData* lData = PersistentGameData::Instance()) displayValue = lData->tickets.Value();
}

void FXTicketHolderScript::TriggerCounterUpdate(int32_t aInputAmount) {
  if (Animator* lAnimator = ticketCounterAnimator.Get()) lAnimator->SetTrigger("Pop");
  displayValue += aInputAmount;
  UpdateCounter();
  // By now the number is raised and redrawn, so a missing audio manager or clip database costs
  // only the sound.
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 1;
    lAudio->PlaySound(lAudio->cachedDatabase->GetFirstClip("UI_TicketPop", lVolume), AudioManager::kSFXChannel, "", lVolume);
  }
}

void FXTicketHolderScript::UpdateCounter() {
  if (Text* lText = ticketHolderText.Get()) lText->SetText(std::to_string(displayValue));
}
