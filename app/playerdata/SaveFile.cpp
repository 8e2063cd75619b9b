#include "app/playerdata/SaveFile.h"
#include "app/playerdata/detail/PurchaseGrants.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "app/playerdata/detail/DeviceId.h"
#include "app/detail/Neighbours.h"
#include "app/playerdata/detail/Online.h"
#include "framework/Utilities.h"
#include "engine/StoredSettings.h"

namespace {
// The part's text: the one kept as read when it did not parse at the last load, else its record's.
template <typename R>
std::string TextOf(const PersistentGameData& aData, std::string_view aKey, const std::shared_ptr<R>& aRecord) {
  if (const std::string* lKept = aData.KeptText(aKey)) return *lKept;
  if (!aRecord) return "";
  if constexpr (requires { aRecord->Text(); })
    return aRecord->Text();
  else
    return aRecord->ToJson();
}

int CurrencyValue(PersistentGameData& aData, Currencies aCurrency) {
  VirtualCurrency* lCurrency = aData.FindCurrency(aCurrency);
  return lCurrency ? lCurrency->Value() : 0;
}

void SetCurrency(PersistentGameData& aData, Currencies aCurrency, int aValue) {
  if (VirtualCurrency* lCurrency = aData.FindCurrency(aCurrency)) lCurrency->SetValue(aValue);
}

DateTime ParseUtc(const std::string& aText) { return DateTime::SpecifyKind(DateTime::Parse(aText), DateTimeKind::Utc); }

}  // namespace

void PersistentGameData::SaveFile::Write() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  PersistentGameData& d = *lData;
  deviceId = DeviceId::DeviceUniqueIdentifier();
  versionId = d.versionId;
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
  secondsPlayed = static_cast<uint32_t>(d.secondsPlayed & 0xFFFFFFFFu);
  storyProgressJson = TextOf(d, "storyProgressJson", d.StoryProgress());
  taskObjectDataJson = TextOf(d, "taskObjectDataJson", d.TaskObjectData());
  eventDataJson = TextOf(d, "eventDataJson", d.EventData());
  pushDataJson = TextOf(d, "pushDataJson", d.PushData());
  requestDataJson = TextOf(d, "requestDataJson", d.RequestData());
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
  specialOfferDataJson = TextOf(d, "specialOfferDataJson", d.SpecialOfferData());
  isHintSystemEnabled = d.isHintSystemEnabled;
  dontPromptRatingAgain = d.dontPromptRatingAgain;
  gdprConsent = d.gdprConsent;
  dailyLoginJson = TextOf(d, "dailyLoginJson", d.DailyLoginData());
  totemDataJson = TextOf(d, "totemDataJson", d.TotemData());
  inventoryDataJson = TextOf(d, "inventoryDataJson", d.InventoryData());
  boosterBankDataJson = TextOf(d, "boosterBankDataJson", d.BoosterBankData());
  saveFile_HasBeenGivenNewRailsPrompt = d.hasBeenGivenNewRailsPrompt;
  saveFile_HasUserConsented = d.hasUserConsented;
  grantedPurchases = PurchaseGrants::Recorded();
}

void PersistentGameData::SaveFile::Read() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  PersistentGameData& d = *lData;

  // 1. The time since the record was written.
  const std::optional<DateTime> lSaved = DateTime::TryParse(saveTime);
  DateTime lReference;
  if (lSaved && PlayerOnline::BackendManagerExists()) {
    lReference = PlayerOnline::ServerTime();
  } else {
    Log::Info("WE HAVE NOT INITIALIZED SERVER TIME WHEN WE LOADED!!!");
    lReference = DateTime::UtcNow();
  }
  const DateTime lFrom = lSaved ? *lSaved : DateTime::MinValue();
  const double lElapsed = std::clamp((lReference - lFrom).TotalSeconds(), 0.0, static_cast<double>(FLT_MAX));

  // 2. Level and the plain currencies.
  d.currentLevelNumber = level;
  d.coins.SetValue(coins);
  d.bank.SetValue(bank);
  d.tickets.SetValue(tickets);

  // 3. Lives catch-up: the first life after R seconds, then one every T seconds.
  const double lPerLife = d.lives.TimeTillLifeUp();
  const double lReset = livesResetTime;
  if (lPerLife > 0) {
    double lGained = std::floor(lElapsed / lPerLife);
    if (lReset <= std::fmod(lElapsed, lPerLife)) lGained += 1;
    const double lTotal = std::clamp(static_cast<double>(lives) + lGained, static_cast<double>(INT_MIN),
                                     static_cast<double>(INT_MAX));
    d.lives.SetValue(static_cast<int>(lTotal));
    d.lives.SetLifeUpTime(Utilities::WrapValue(static_cast<float>(lReset - lElapsed), 0.0f, static_cast<float>(lPerLife)));
  } else {
    d.lives.SetValue(lives);
  }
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
  if (StoredSettings::GetInt("Consent", -1) >= 0) d.hasUserConsented = true;

  // 6. Language.
  d.selectedLanguage = Utilities::GetLanguageFromAbbreviation(selectedLanguageAbbreviation);
  if (const auto& lSetLanguage = PlayerNeighbours::Current().setCurrentLanguage) lSetLanguage(d.selectedLanguage);

  // 7. Time stamps, 8. ad views.
  d.testOfStrengthTimestamp = ParseUtc(testOfStrengthTimestamp);
  d.lifeAdTimestamp = ParseUtc(lifeAdTimestamp);
  d.videoAdResetTimestamp = ParseUtc(videoAdResetTimestamp);
  d.dailyAdViews = dailyAdViews;

  // 9. The grant-once record of store purchases: ids of a sane length, at most 256 of them.
  std::vector<std::string>& lGranted = PurchaseGrants::Recorded();
  lGranted.clear();
  for (const std::string& lId : grantedPurchases)
    if (!lId.empty() && lId.size() <= 64 && lGranted.size() < 256) lGranted.push_back(lId);
}

std::string PersistentGameData::SaveFile::ToJson() const { return Json::ToJson(*this); }

bool PersistentGameData::SaveFile::FromJson(std::string_view aText, std::string* aError) {
  return Json::FromJsonOverwrite(aText, *this, aError);
}
