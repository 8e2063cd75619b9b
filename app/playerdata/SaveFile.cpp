/*
 * Copies the live player state into a flat save record and applies a loaded record back to it.
 * Write and Read both work on PersistentGameData::Instance() and mostly mirror each other, so a
 * plain value that must survive a restart needs a line in each. Read does more than copy: it
 * limits the level, credits the lives regained since the save and filters the granted purchase
 * ids. Other modules' records leave as JSON texts in Write, and Read does not touch them. Purchase
 * ids pass through the shared list PurchaseGrants::Recorded(), which Write copies and Read
 * replaces.
 */
#include "app/playerdata/SaveFile.h"
#include "app/playerdata/PurchaseGrants.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app/playerdata/DeviceId.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "online/PlayerOnline.h"
#include "framework/Utilities.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Xml.h"
#include "app/playerdata/DailyLoginData.h"
#include "online/LocalPushData.h"
#include "park/totems/TotemObjectData.h"
#include "story/StoryProgressData.h"
#include "story/TaskObjectData.h"

namespace {
// The part's text: its record's.
template <typename R>
std::string TextOf(const std::shared_ptr<R>& aRecord) {
  // A part that has no record yet is saved as an empty text, which the embedded records' readers
  // take as a new record.
  if (!aRecord) return "";
  // Chosen at compile time for each record type: one that offers Text() supplies its own text, any
  // other is serialized with ToJson().
  if constexpr (requires { aRecord->Text(); })
    return aRecord->Text();
  else
    return aRecord->ToJson();
}

// A currency without a counter is saved as 0 instead of failing the whole write.
int CurrencyValue(PersistentGameData& aData, Currencies aCurrency) {
  VirtualCurrency* lCurrency = aData.FindCurrency(aCurrency);
  return lCurrency ? lCurrency->Value() : 0;
}

// A saved value whose currency has no counter is dropped silently.
void SetCurrency(PersistentGameData& aData, Currencies aCurrency, int aValue) {
  if (VirtualCurrency* lCurrency = aData.FindCurrency(aCurrency)) lCurrency->SetValue(aValue);
}

// The saved text is taken to be in UTC already: the kind is set on the parsed value, with no shift
// of the hours.
DateTime ParseUtc(const std::string& aText) { return DateTime::SpecifyKind(DateTime::Parse(aText), DateTimeKind::Utc); }

// The number of levels of the main sequence (Level_0, Level_1, ... without a gap); nullopt when the
// sequence does not load.
std::optional<int> MainSequenceLength() {
  auto lDocument = Resources::LoadXml(PersistentGameData::MAIN_LEVEL_SEQUENCE);
  if (!lDocument) return std::nullopt;
  const Xml::Node lRoot = lDocument->document_element();
  // Counting stops at the first missing number: with Level_0, Level_1, Level_2 and Level_4 the
  // result is 3. A document without Level_0 gives 0, which is not the same as nullopt.
  int lCount = 0;
  while (lRoot.child(fmt::format("Level_{}", lCount).c_str())) ++lCount;
  return lCount;
}

// The saved level within 0 .. the main sequence's length (all its levels won); without the sequence,
// within 0 .. the largest level that can still be raised by one.
int LevelInRange(int aLevel, SavedRecord::Notes* aNotes) {
  const std::optional<int> lLength = MainSequenceLength();
  // The length itself is valid, because the level counts levels won: with 200 levels, 200 stays
  // and 250 becomes 200. Without the sequence only INT_MAX is too large, since adding one to it
  // would overflow.
  const int lLast = lLength ? *lLength : INT_MAX - 1;
  const int lValid = std::clamp(aLevel, 0, lLast);
  // The value is corrected even when the caller passes no notes; only the message is lost.
  if (lValid != aLevel && aNotes) {
    if (aLevel < 0)
      aNotes->push_back(fmt::format("member \"level\": {} is below 0; read as 0", aLevel));
    else if (lLength)
      aNotes->push_back(fmt::format("member \"level\": {} is past the end of the level sequence \"{}\" ({} levels); read as {}",
                                    aLevel, PersistentGameData::MAIN_LEVEL_SEQUENCE, *lLength, lValid));
    else
      aNotes->push_back(fmt::format("member \"level\": {} is past the largest level; read as {}", aLevel, lValid));
  }
  return lValid;
}

}  // namespace

void PersistentGameData::SaveFile::Write() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  PersistentGameData& d = *lData;
  deviceId = DeviceId::DeviceUniqueIdentifier();
  versionId = d.versionId;
  // Read measures the elapsed time from this stamp, so the two lives timers below must be the
  // values of the same moment.
  saveTime = PlayerOnline::ServerTime().ToString();
  level = d.currentLevelNumber;
  coins = d.coins.Value();
  bank = d.bank.Value();
  tickets = d.tickets.Value();
  lives = d.lives.Value();
  livesCapModifier = d.lives.LifeCapModifier();
  livesResetTime = d.lives.LifeUpTime();
  livesInfiniteTime = d.lives.InfiniteLivesTime();
  boostBalloon = CurrencyValue(d, Currencies::BOOST_BALLOON);
  boostBarrel = CurrencyValue(d, Currencies::BOOST_BARREL);
  boostFirework = CurrencyValue(d, Currencies::BOOST_FIREWORK);
  boostJackhammer = CurrencyValue(d, Currencies::BOOST_JACKHAMMER);
  boostRainbow = CurrencyValue(d, Currencies::BOOST_RAINBOW);
  boostEliteEagle = CurrencyValue(d, Currencies::BOOST_ELITE_EAGLE);
  boostEliteFreefall = CurrencyValue(d, Currencies::BOOST_ELITE_FREEFALL);
  boostEliteBroom = CurrencyValue(d, Currencies::BOOST_ELITE_BROOM);
  playerName = d.playerName;
  parkName = d.parkName;
  petName = d.petName;
  samPosition = {d.samPosition.x, d.samPosition.y, d.samPosition.z};
  samWorldPosition = {d.samWorldPosition.x, d.samWorldPosition.y, d.samWorldPosition.z};
  testOfStrengthTimestamp = d.testOfStrengthTimestamp.ToString();
  bonusTestOfStrengthAvailable = d.bonusTestOfStrengthAvailable;
  lifeAdTimestamp = d.lifeAdTimestamp.ToString();
  videoAdResetTimestamp = d.videoAdResetTimestamp.ToString();
  dailyAdViews = d.dailyAdViews;
  // The record's field has 32 bits, so only the low 32 bits of the live count are stored.
  secondsPlayed = static_cast<uint32_t>(d.secondsPlayed & 0xFFFFFFFFu);
  storyProgressJson = TextOf(d.StoryProgress());
  taskObjectDataJson = TextOf(d.TaskObjectData());
  eventDataJson = TextOf(d.EventData());
  pushDataJson = TextOf(d.PushData());
  requestDataJson = TextOf(d.RequestData());
  lastTutorialCompleted = d.lastTutorialCompletedID;
  tutorialParkTestOfStrength = d.tutorialFinishedParkTestOfStrength;
  tutorialParkVideosForCoins = d.tutorialFinishedVideosForCoins;
  tutorialEventStPatsIntro = d.tutorialFinishedEventStPatsIntro;
  tutorialShownBoosterBank = d.tutorialFinishedBoosterBank;
  tutorialShownCoinCollector = d.tutorialFinishedCoinCollector;
  tutorialShownLivesExtension = d.tutorialFinishedLivesExtension;
  pushEnabled = d.pushEnabled;
  selectedLanguageAbbreviation = Utilities::GetAbbreviationFromLanguage(d.selectedLanguage);
  promptedNewLevels = d.promptedNewLevels;
  facebookLinkBonus = d.facebookLinkBonus;
  appleLinkBonus = d.appleLinkBonus;
  playerPortraitId = d.playerPortraitId;
  hasReceivedFreeBoosters = d.hasReceivedFreeBoosters;
  specialOfferDataJson = TextOf(d.SpecialOfferData());
  isHintSystemEnabled = d.isHintSystemEnabled;
  dontPromptRatingAgain = d.dontPromptRatingAgain;
  gdprConsent = d.gdprConsent;
  dailyLoginJson = TextOf(d.DailyLoginData());
  totemDataJson = TextOf(d.TotemData());
  inventoryDataJson = TextOf(d.InventoryData());
  boosterBankDataJson = TextOf(d.BoosterBankData());
  saveFile_HasBeenGivenNewRailsPrompt = d.hasBeenGivenNewRailsPrompt;
  saveFile_HasUserConsented = d.hasUserConsented;
  grantedPurchases = PurchaseGrants::Recorded();
}

void PersistentGameData::SaveFile::Read(SavedRecord::Notes* aNotes) const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  PersistentGameData& d = *lData;

  // 1. The time since the record was written.
  const std::optional<DateTime> lSaved = DateTime::TryParse(saveTime);
  DateTime lReference;
  // Server time is used only when the stamp parses and a backend manager exists; otherwise the
  // device's UTC clock stands in.
  if (lSaved && PlayerOnline::BackendManagerExists()) {
    lReference = PlayerOnline::ServerTime();
  } else {
    Log::Info("WE HAVE NOT INITIALIZED SERVER TIME WHEN WE LOADED!!!");
    lReference = DateTime::UtcNow();
  }
  // An unreadable stamp counts from DateTime::MinValue, so the elapsed time becomes enormous: any
  // ordinary infinite-lives time runs out and the regained lives reach a very high number.
  const DateTime lFrom = lSaved ? *lSaved : DateTime::MinValue();
  // A clock that is behind the stamp gives 0 rather than a negative time, so lives are not taken
  // away and timers do not grow.
  const double lElapsed = std::clamp((lReference - lFrom).TotalSeconds(), 0.0, static_cast<double>(FLT_MAX));

  // 2. Level and the plain currencies.
  d.currentLevelNumber = LevelInRange(level, aNotes);
  d.coins.SetValue(coins);
  d.bank.SetValue(bank);
  d.tickets.SetValue(tickets);

  // 3. Lives catch-up: the first life after R seconds, then one every T seconds.
  const double lPerLife = d.lives.TimeTillLifeUp();
  const double lReset = livesResetTime;
  // A regeneration time of 0 or less would break the division and the remainder below, so the
  // saved lives are then taken as they are and the life timer is not set.
  if (lPerLife > 0) {
    double lGained = std::floor(lElapsed / lPerLife);
    // The whole periods are counted first, and one more life is due when the leftover time reaches
    // the saved timer. With T = 1800, R = 600 and 4000 seconds elapsed, there are 2 periods and
    // 400 left over, so 2 lives (at 600 and 2400). At 4300 the leftover is 700, which adds the
    // life due at 4200.
    if (lReset <= std::fmod(lElapsed, lPerLife)) lGained += 1;
    // The sum is made and limited as a double, because converting a double outside the int range
    // to int is undefined.
    const double lTotal = std::clamp(static_cast<double>(lives) + lGained, static_cast<double>(INT_MIN),
                                     static_cast<double>(INT_MAX));
    d.lives.SetValue(static_cast<int>(lTotal));
    // The new timer is the old one less the elapsed time, brought back into one period: in the
    // example, 600 - 4000 = -3400, and two periods of 1800 make it 200, the wait from 4000 until
    // the life at 4200.
    d.lives.SetLifeUpTime(Utilities::WrapValue(static_cast<float>(lReset - lElapsed), 0.0f, static_cast<float>(lPerLife)));
  } else {
    d.lives.SetValue(lives);
  }
  // Infinite lives run down in real time and stop at 0: 3600 saved seconds after 4000 elapsed
  // leave none.
  d.lives.SetInfiniteLivesTime(static_cast<float>(std::max(0.0, static_cast<double>(livesInfiniteTime) - lElapsed)));

  // 4. Boosters, then plain assignments.
  SetCurrency(d, Currencies::BOOST_BALLOON, boostBalloon);
  SetCurrency(d, Currencies::BOOST_BARREL, boostBarrel);
  SetCurrency(d, Currencies::BOOST_FIREWORK, boostFirework);
  SetCurrency(d, Currencies::BOOST_JACKHAMMER, boostJackhammer);
  SetCurrency(d, Currencies::BOOST_RAINBOW, boostRainbow);
  SetCurrency(d, Currencies::BOOST_ELITE_EAGLE, boostEliteEagle);
  SetCurrency(d, Currencies::BOOST_ELITE_FREEFALL, boostEliteFreefall);
  SetCurrency(d, Currencies::BOOST_ELITE_BROOM, boostEliteBroom);
  d.playerName = playerName;
  d.parkName = parkName;
  d.petName = petName;
  d.samPosition = {samPosition.x, samPosition.y, samPosition.z};
  d.samWorldPosition = {samWorldPosition.x, samWorldPosition.y, samWorldPosition.z};
  d.lastTutorialCompletedID = lastTutorialCompleted;
  d.tutorialFinishedParkTestOfStrength = tutorialParkTestOfStrength;
  d.tutorialFinishedVideosForCoins = tutorialParkVideosForCoins;
  d.tutorialFinishedEventStPatsIntro = tutorialEventStPatsIntro;
  d.tutorialFinishedBoosterBank = tutorialShownBoosterBank;
  d.tutorialFinishedCoinCollector = tutorialShownCoinCollector;
  d.tutorialFinishedLivesExtension = tutorialShownLivesExtension;
  d.secondsPlayed = secondsPlayed;
  d.pushEnabled = pushEnabled;
  d.promptedNewLevels = promptedNewLevels;
  d.facebookLinkBonus = facebookLinkBonus;
  d.appleLinkBonus = appleLinkBonus;
  d.playerPortraitId = playerPortraitId;
  d.hasReceivedFreeBoosters = hasReceivedFreeBoosters;
  d.isHintSystemEnabled = isHintSystemEnabled;
  d.bonusTestOfStrengthAvailable = bonusTestOfStrengthAvailable;
  d.hasBeenGivenNewRailsPrompt = saveFile_HasBeenGivenNewRailsPrompt;
  d.gdprConsent = gdprConsent;
  d.dontPromptRatingAgain = dontPromptRatingAgain;

  // 5. Consent: a consent answer stored on this device counts too.
  d.hasUserConsented = saveFile_HasUserConsented;
  // The default -1 means that no answer is stored. The stored setting can only turn the flag on;
  // it does not clear a consent that came with the save.
  if (StoredSettings::GetInt("Consent", -1) >= 0) d.hasUserConsented = true;

  // 6. Language.
  d.selectedLanguage = Utilities::GetLanguageFromAbbreviation(selectedLanguageAbbreviation);
  // The hook is an empty function until a subsystem installs it, and calling an empty
  // std::function throws, hence the test. The language is kept in the player data either way.
  if (const auto& lSetLanguage = PlayerNeighbours::Current().setCurrentLanguage) lSetLanguage(d.selectedLanguage);

  // 7. Time stamps, 8. ad views.
  d.testOfStrengthTimestamp = ParseUtc(testOfStrengthTimestamp);
  d.lifeAdTimestamp = ParseUtc(lifeAdTimestamp);
  d.videoAdResetTimestamp = ParseUtc(videoAdResetTimestamp);
  d.dailyAdViews = dailyAdViews;

  // 9. The grant-once record of store purchases: ids of a sane length, at most 256 of them.
  std::vector<std::string>& lGranted = PurchaseGrants::Recorded();
  // Emptied first, so ids recorded before this read do not mix with those of the loaded save.
  lGranted.clear();
  // Empty ids and ids over 64 bytes are skipped without using up a place; of 300 acceptable ids
  // the first 256 are kept. Repeated ids are not merged.
  for (const std::string& lId : grantedPurchases)
    if (!lId.empty() && lId.size() <= 64 && lGranted.size() < 256) lGranted.push_back(lId);
}

// The keys and their order come from the JR_JSON_RECORD list in the header, so a new member must
// be added there too or it does not reach the text.
std::string PersistentGameData::SaveFile::ToJson() const { return Json::ToJson(*this); }

// Because keys missing from the text keep their present values, parse into a fresh record when the
// defaults are wanted for them.
bool PersistentGameData::SaveFile::FromJson(std::string_view aText, std::string* aError) {
  return Json::FromJsonOverwrite(aText, *this, aError);
}
