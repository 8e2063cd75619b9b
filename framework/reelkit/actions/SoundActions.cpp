// The sound and animation actions.
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/reelkit/ReelkitSoundManager.h"
#include "framework/reelkit/actions/AnimatorTrigger.h"
#include "framework/reelkit/actions/CrossfadeAudio.h"
#include "framework/reelkit/actions/LerpSoundVolume.h"
#include "framework/reelkit/actions/LerpSourceVolume.h"
#include "framework/reelkit/actions/PlaySound.h"
#include "framework/reelkit/actions/PlaySoundChunk.h"
#include "framework/reelkit/actions/ResetAnimatorTrigger.h"
#include "framework/reelkit/actions/SetAudioChannelPriority.h"
#include "framework/reelkit/actions/StopLoopingSound.h"
#include "framework/reelkit/actions/StopSound.h"
#include "framework/reelkit/detail/VolumeFade.h"

namespace Brassfern::Reelkit {

void AnimatorTrigger::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  if (Animator* lAnimator = targetAnimator.GetData(this)) lAnimator->SetTrigger(triggerName);
}

void ResetAnimatorTrigger::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  if (Animator* lAnimator = targetAnimator.GetData(this)) lAnimator->ResetTrigger(triggerName);
}

void PlaySound::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  // GetInstance makes the manager on first use, so no earlier set-up is needed.
  ReelkitSoundManager::GetInstance().PlaySound(sound.GetData(this), channel, loop, volume);
}

void PlaySoundChunk::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  // The times come before the volume. All three are floats, so a mixed-up order would still
  // compile.
  ReelkitSoundManager::GetInstance().PlaySound(sound.GetData(this), channel, loop, startTime, endTime, volume);
}

void SetAudioChannelPriority::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  ReelkitSoundManager::GetInstance().SetChannelPriority(channel, priority);
}

void StopLoopingSound::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  ReelkitSoundManager::GetInstance().StopLooping(channel);
}

void StopSound::DoEnable(ReelkitSequence& aSequence) {
  (void)aSequence;
  ReelkitSoundManager::GetInstance().StopSoundEffect(channel);
}

void LerpSoundVolume::DoEnable(ReelkitSequence& aSequence) {
  ReelkitSoundManager& lManager = ReelkitSoundManager::GetInstance();
  // Read before the fade starts, so the fade sets out from the volume the channel has now.
  startValue = lManager.GetChannelVolume(channelName);
  const std::string lChannel = channelName;
  const float lFinal = finalValue;
  // Captures a copy of the channel name and fetches the manager at each call, so the setter does
  // not depend on this action's fields.
  auto lSet = [lChannel](float aVolume) { ReelkitSoundManager::GetInstance().SetChannelVolume(lChannel, aVolume); };
  aSequence.StartRoutine(detail::VolumeFade(lSet, startValue, finalValue, fadeTime, [lSet, lFinal] { lSet(lFinal); }));
}

void LerpSourceVolume::DoEnable(ReelkitSequence& aSequence) {
  AudioSource* lSource = source.GetData(this);
  // Without a source no fade starts and startValue keeps its old value.
  if (!lSource) return;
  startValue = lSource->Volume();
  // The reference is resolved again at every step: a source destroyed meanwhile is skipped.
  auto lSet = [this](float aVolume) {
    if (AudioSource* lLive = source.GetData(this)) lLive->SetVolume(aVolume);
  };
  const float lFinal = finalValue;
  aSequence.StartRoutine(detail::VolumeFade(lSet, startValue, finalValue, fadeTime, [lSet, lFinal] { lSet(lFinal); }));
}

void CrossfadeAudio::DoEnable(ReelkitSequence& aSequence) {
  ReelkitSoundManager& lManager = ReelkitSoundManager::GetInstance();
  // Must come before the volume reads below, since it sets up the crossfade channel whose volume
  // is read.
  lManager.PlaySound(newSound.GetData(this), kCrossfadeChannel, newSoundLoop, newSoundStartVolume);
  startFadeDownValue = lManager.GetChannelVolume(channel);
  // Read back because it can differ from newSoundStartVolume: a clip played without looping plays
  // at the source's own volume.
  startFadeUpValue = lManager.GetChannelVolume(kCrossfadeChannel);
  const std::string lDown = channel;
  auto lSetDown = [lDown](float aVolume) { ReelkitSoundManager::GetInstance().SetChannelVolume(lDown, aVolume); };
  auto lSetUp = [](float aVolume) { ReelkitSoundManager::GetInstance().SetChannelVolume(kCrossfadeChannel, aVolume); };
  // Both fades take the same fadeTime and report to FadeOver, which waits for the second report.
  aSequence.StartRoutine(detail::VolumeFade(lSetDown, startFadeDownValue, 0, fadeTime, [this] { FadeOver(); }));
  aSequence.StartRoutine(
      detail::VolumeFade(lSetUp, startFadeUpValue, newSoundFinalVolume, fadeTime, [this] { FadeOver(); }));
}

void CrossfadeAudio::FadeOver() {
  // Starting from 0, the first fade to end makes the count 1 and returns; the second makes it 2
  // and goes on. The swap therefore never cuts off a fade still running, whichever ends first.
  if (++completedFades <= 1) return;
  ReelkitSoundManager& lManager = ReelkitSoundManager::GetInstance();
  // Both volumes are set before the swap, while each name still means the channel that was faded.
  // Afterwards the new sound answers to channel, and the silenced one holds the crossfade name.
  lManager.SetChannelVolume(kCrossfadeChannel, newSoundFinalVolume);
  lManager.SetChannelVolume(channel, 0);
  lManager.SwapAudioChannels(channel, kCrossfadeChannel);
}

}  // namespace Brassfern::Reelkit
