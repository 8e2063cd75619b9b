/*
 * Builds a channel table and puts it, with a loaded database, on a manager whose object is still
 * inactive. The object is activated last, so the manager wakes with both in place.
 */
#pragma once
// Builds an audio manager the way a scene does: fields set before the object wakes.
#include <utility>

#include "engine/GameObject.h"
#include "framework/AudioManager.h"

namespace audiotest {

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

inline StringChannelDictionary StandardChannels() {
  StringChannelDictionary lChannels;
  for (const auto& [lName, lAllowed] : {std::pair{"Music", 1}, std::pair{"SFX", 2}, std::pair{"UI", 1}}) {
    AudioManager::ChannelData lData;
    lData.allowedSources = lAllowed;
    lChannels.Add(lName, lData);
  }
  return lChannels;
}

inline AudioManager& MakeManager(StringChannelDictionary aChannels = StandardChannels()) {
  auto& lObj = GameObject::Create("AudioManager");
  lObj.SetActive(false);
  auto& lManager = lObj.AddComponent<AudioManager>();
  lManager.channels = std::move(aChannels);
  lManager.cachedDatabase = AudioDatabase::Load("Audio/AudioDatabase");
  lObj.SetActive(true);
  return lManager;
}

// The channel must exist, because the result of FindChannel is dereferenced without a check; the
// index goes through at(), which checks its range.
inline AudioSource& SourceOf(AudioManager& aManager, const char* aChannel, size_t aIndex) {
  return *aManager.FindChannel(aChannel)->sources.at(aIndex).source;
}

}  // namespace audiotest
