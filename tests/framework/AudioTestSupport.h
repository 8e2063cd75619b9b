#pragma once
// Builds an audio manager the way a scene does: fields set before the object wakes.
#include <vector>

#include "engine/GameObject.h"
#include "framework/AudioManager.h"

namespace audiotest {

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

inline AudioManager::ChannelEntry Channel(const char* aName, int aAllowedSources) {
  AudioManager::ChannelEntry lEntry;
  lEntry.name = aName;
  lEntry.data.allowedSources = aAllowedSources;
  return lEntry;
}

inline std::vector<AudioManager::ChannelEntry> StandardChannels() {
  return {Channel("Music", 1), Channel("SFX", 2), Channel("UI", 1)};
}

inline AudioManager& MakeManager(std::vector<AudioManager::ChannelEntry> aChannels = StandardChannels()) {
  auto& lObj = GameObject::Create("AudioManager");
  lObj.SetActive(false);
  auto& lManager = lObj.AddComponent<AudioManager>();
  lManager.channels = std::move(aChannels);
  lManager.cachedDatabase = AudioDatabase::Load("Audio/AudioDatabase");
  lObj.SetActive(true);
  return lManager;
}

inline AudioSource& SourceOf(AudioManager& aManager, const char* aChannel, size_t aIndex) {
  return *aManager.FindChannel(aChannel)->sources.at(aIndex).source;
}

}  // namespace audiotest
