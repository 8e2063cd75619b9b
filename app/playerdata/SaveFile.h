#pragma once
// The saved player state: one flat JSON object with 59 keys, written in this order. The state other
// modules own travels inside it as JSON texts of their own records. Write fills it from the live
// state; Read applies it back, with a catch-up of the lives timers for the time since it was written
// (the embedded texts are applied by PersistentGameData.LoadData).
#include <cstdint>
#include <string>

#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/playerdata/SavedRecordReader.h"
#include "engine/Json.h"

struct PersistentGameData::SaveFile {
  std::string deviceId;
  std::string versionId;
  std::string saveTime;
  int level = 0;
  int coins = 0;
  int bank = 0;
  int tickets = 0;
  int lives = 0;
  int livesCapModifier = 0;
  float livesResetTime = 0;
  float livesInfiniteTime = 0;
  int boostBalloon = 0;
  int boostBarrel = 0;
  int boostFirework = 0;
  int boostJackhammer = 0;
  int boostRainbow = 0;
  int boostEliteEagle = 0;
  int boostEliteFreefall = 0;
  int boostEliteBroom = 0;
  std::string playerName;
  std::string parkName;
  std::string petName;
  IntVector3Record samPosition;
  FloatVector3Record samWorldPosition;
  std::string testOfStrengthTimestamp;
  bool bonusTestOfStrengthAvailable = false;
  std::string lifeAdTimestamp;
  std::string videoAdResetTimestamp;
  int dailyAdViews = 0;
  uint32_t secondsPlayed = 0;
  std::string storyProgressJson;
  std::string taskObjectDataJson;
  std::string eventDataJson;
  std::string pushDataJson;
  std::string requestDataJson;
  int lastTutorialCompleted = 0;
  bool tutorialParkTestOfStrength = false;
  bool tutorialParkVideosForCoins = false;
  bool tutorialEventStPatsIntro = false;
  bool tutorialShownBoosterBank = false;
  bool tutorialShownCoinCollector = false;
  bool tutorialShownLivesExtension = false;
  bool pushEnabled = false;
  std::string selectedLanguageAbbreviation;
  bool promptedNewLevels = false;
  bool facebookLinkBonus = false;
  bool appleLinkBonus = false;
  std::string playerPortraitId;
  bool hasReceivedFreeBoosters = false;
  std::string specialOfferDataJson;
  bool isHintSystemEnabled = false;
  bool dontPromptRatingAgain = false;
  bool gdprConsent = false;
  std::string dailyLoginJson;
  std::string totemDataJson;
  std::string inventoryDataJson;
  std::string boosterBankDataJson;
  bool saveFile_HasBeenGivenNewRailsPrompt = false;
  bool saveFile_HasUserConsented = false;

  // Fills every member from PersistentGameData::Instance() (nothing without one).
  void Write();
  // Applies the record to PersistentGameData::Instance(); embedded texts, deviceId, versionId and
  // livesCapModifier are not applied. A level outside 0 .. the main level sequence's length reads as
  // the nearest of the two, with one line in aNotes.
  void Read(SavedRecord::Notes* aNotes = nullptr) const;

  std::string ToJson() const;
  // Parses over this record (missing keys keep their values); false (record unchanged, aError set)
  // when the text is not a save record.
  bool FromJson(std::string_view aText, std::string* aError = nullptr);
};

JR_JSON_RECORD(PersistentGameData::SaveFile, deviceId, versionId, saveTime, level, coins, bank, tickets, lives,
               livesCapModifier, livesResetTime, livesInfiniteTime, boostBalloon, boostBarrel, boostFirework,
               boostJackhammer, boostRainbow, boostEliteEagle, boostEliteFreefall, boostEliteBroom, playerName,
               parkName, petName, samPosition, samWorldPosition, testOfStrengthTimestamp, bonusTestOfStrengthAvailable,
               lifeAdTimestamp, videoAdResetTimestamp, dailyAdViews, secondsPlayed, storyProgressJson,
               taskObjectDataJson, eventDataJson, pushDataJson, requestDataJson, lastTutorialCompleted,
               tutorialParkTestOfStrength, tutorialParkVideosForCoins, tutorialEventStPatsIntro,
               tutorialShownBoosterBank, tutorialShownCoinCollector, tutorialShownLivesExtension, pushEnabled,
               selectedLanguageAbbreviation, promptedNewLevels, facebookLinkBonus, appleLinkBonus, playerPortraitId,
               hasReceivedFreeBoosters, specialOfferDataJson, isHintSystemEnabled, dontPromptRatingAgain, gdprConsent,
               dailyLoginJson, totemDataJson, inventoryDataJson, boosterBankDataJson,
               saveFile_HasBeenGivenNewRailsPrompt, saveFile_HasUserConsented)
