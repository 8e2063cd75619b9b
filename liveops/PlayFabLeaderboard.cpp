/*
 * Fetches a league's standings around the local player and shows them as rows with portrait, score
 * and expected tier change. Initialize checks the panel's parts, fills the header and starts the
 * first fetch; GetLeaderBoard lets one request run at a time, and its answer goes through
 * ReadAnswer before GetLeaderboardSuccess builds the rows. A failed fetch is shown at once when
 * the menu is open, or kept for the next OnShow. Rows and panel are held by handles in the
 * callbacks, because either may be destroyed before an answer arrives.
 */
#include "liveops/PlayFabLeaderboard.h"

#include <limits>
#include <map>

#include <fmt/format.h>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "app/menus/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/Utilities.h"
#include "liveops/EventPopup.h"
#include "liveops/LiveEvent.h"
#include "liveops/LiveEventManager.h"
#include "online/PlayFabManager.h"
#include "online/PlayerPortraitManager.h"
#include "services/WebTextureDownloader.h"

namespace {
constexpr const char* kStandingsTexts = "LeagueStandings.xml";

// A text of the standings' table in the player's language; the key itself when absent.
std::string Translated(const char* aFile, const std::string& aKey) {
  if (aKey.empty()) return {};
  const LocalizationManager* lLocalization = LocalizationManager::Instance();
  const std::string lLanguage =
      lLocalization && !lLocalization->CurrentLanguageAbbreviation.empty() ? lLocalization->CurrentLanguageAbbreviation : "en";
  // Tables stay loaded for the whole run, one per file and language. With English the key is
  // "LeagueStandings.xml|en"; after a change of language the next lookup loads another table and
  // keeps the first.
  static std::map<std::string, TranslationContainer> sTables;
  const std::string lTableKey = std::string(aFile) + "|" + lLanguage;
  auto lIt = sTables.find(lTableKey);
  if (lIt == sTables.end()) lIt = sTables.emplace(lTableKey, TranslationContainer(aFile, lLanguage)).first;
  return lIt->second.Contains(aKey) ? lIt->second.Item(aKey) : aKey;
}

// This and the two setters below skip an empty or dead handle, so a row or panel without some of
// its optional parts still works.
void SetShown(const Handle<Text>& aText, bool aShown) {
  if (Text* lText = aText.Get()) lText->SetEnabled(aShown);
}
void SetText(const Handle<Text>& aText, const std::string& aValue) {
  if (Text* lText = aText.Get()) lText->SetText(aValue);
}
void SetSprite(const Handle<Image>& aImage, const std::string& aSprite) {
  if (Image* lImage = aImage.Get()) lImage->SetSprite(aSprite);
}

// The type is tested first because get<std::string> throws on any other JSON type; a missing
// member and one of the wrong type both read as empty.
std::string TextMember(const nlohmann::json& aObject, const char* aName) {
  const auto lIt = aObject.find(aName);
  return lIt != aObject.end() && lIt->is_string() ? lIt->get<std::string>() : std::string();
}
}  // namespace

// ---- a row ----

void LeaderboardEntry::SetEntryText(int aPosition, const std::string& aName, int64_t aScore) {
  SetText(positionText, std::to_string(aPosition));
  SetText(nameText, aName);
  SetText(scoreText, std::to_string(aScore));
}

// A row first gets a portrait from the local set, and only the row whose portrait id equals the
// player's own social id goes on to download a picture. An early return or a failed download
// therefore leaves a complete row.
void LeaderboardEntry::SetPortrait(const std::string& aPortraitId, const std::string& aAvatarUrl) {
  const PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance();
  // The test for an empty social id is needed because an empty portrait id would otherwise match
  // it.
  const bool lSocial = lPortraits && !lPortraits->FacebookId().empty() && aPortraitId == lPortraits->FacebookId();
  // The social slot holds the local player's own picture: another player's row never shows it.
  const std::string lSprite =
      lPortraits ? lPortraits->GetPortrait(lSocial ? lPortraits->DefaultId() : aPortraitId) : std::string();
  SetSprite(portraitImage, lSprite);
  SetText(portraitCaption, lSprite);
  if (!lSocial || aAvatarUrl.empty()) return;
  if (!WebTextureDownloader::IsFetchable(aAvatarUrl)) {
    Log::Info("Leaderboard: the avatar address of a row is not one of the backend's pictures; it shows the default portrait");
    return;
  }
  requestedAvatar = aAvatarUrl;
  // The rows may be cleared by a new fetch while the download runs, so the callback holds a handle
  // and gives up when the row is gone.
  Handle<LeaderboardEntry> lSelf(this);
  WebTextureDownloader::Download(aAvatarUrl, [lSelf](std::shared_ptr<const WebTexture> aTexture, const std::string& aError) {
    LeaderboardEntry* lRow = lSelf.Get();
    if (!lRow) return;
    if (!aTexture) {
      Log::Info("Leaderboard: no avatar picture (" + aError + "); the row keeps its portrait");
      return;
    }
    lRow->SetDownloadedPortrait(aTexture->address);
  });
}

void LeaderboardEntry::SetDownloadedPortrait(const std::string& aTextureAddress) {
  SetSprite(portraitImage, aTextureAddress);
  SetText(portraitCaption, Translated(kStandingsTexts, "LEAGUE_PHOTO"));
}

// An empty arrow sprite means no tier change: the icon and its caption are both hidden, while
// medal and tier title are set regardless.
void LeaderboardEntry::SetTier(const std::string& aArrowSprite, const std::string& aArrowWord, const std::string& aMedal,
                               const std::string& aTierTitle) {
  if (Image* lArrow = arrowIcon.Get()) {
    lArrow->SetSprite(aArrowSprite);
    lArrow->SetEnabled(!aArrowSprite.empty());
  }
  SetText(arrowCaption, aArrowWord);
  SetShown(arrowCaption, !aArrowSprite.empty());
  SetSprite(targetTier, aMedal);
  SetText(targetTierCaption, aTierTitle);
}

void LeaderboardEntry::MarkAsPlayer(const std::string& aSprite) {
  SetSprite(background, aSprite);
  SetText(playerMark, Translated(kStandingsTexts, "LEAGUE_YOU"));
  SetShown(playerMark, true);
}

// ---- reading an answer ----

LeaderboardAnswer PlayFabLeaderboard::ReadAnswer(const nlohmann::json& aAnswer) {
  // Reading is tolerant by row: a faulty row adds a line to problems and is skipped, and the
  // others are kept. Only an answer that is no object, or has no list, ends the reading early.
  LeaderboardAnswer lOut;
  if (!aAnswer.is_object()) {
    lOut.problems.push_back("the answer is not an object");
    return lOut;
  }
  // An absent or unreadable date leaves nextReset empty, and GetLeaderboardSuccess then builds no
  // rows at all.
  if (const std::string lReset = TextMember(aAnswer, "nextReset"); !lReset.empty())
    if (const auto lWhen = DateTime::TryParse(lReset)) lOut.nextReset = *lWhen;
  const auto lRows = aAnswer.find("leaderboard");
  if (lRows == aAnswer.end() || !lRows->is_array()) {
    lOut.problems.push_back("leaderboard: is not a list");
    return lOut;
  }
  for (size_t i = 0; i < lRows->size(); ++i) {
    const nlohmann::json& lRow = (*lRows)[i];
    const std::string lWhere = fmt::format("leaderboard[{}]", i);
    if (!lRow.is_object()) {
      lOut.problems.push_back(lWhere + ": is not an object");
      continue;
    }
    LeaderboardRow lRead;
    // The place in the answer's list, not the rank; the panel uses it to work out where to scroll.
    lRead.index = i;
    lRead.playerId = TextMember(lRow, "playerId");
    if (lRead.playerId.empty()) {
      lOut.problems.push_back(lWhere + ".playerId: missing");
      continue;
    }
    const auto lPos = lRow.find("position");
    // The upper bound is exclusive so that position + 1, used for the shown rank and the tier
    // ratio, still fits an int: the largest accepted value is 2147483646, which becomes
    // 2147483647.
    if (lPos == lRow.end() || !lPos->is_number_integer() || lPos->get<int64_t>() < 0 ||
        lPos->get<int64_t>() >= std::numeric_limits<int32_t>::max()) {
      lOut.problems.push_back(lWhere + ".position: is not a whole number from 0");
      continue;
    }
    lRead.position = static_cast<int>(lPos->get<int64_t>());
    if (const auto lValue = lRow.find("statValue"); lValue != lRow.end() && lValue->is_number_integer())
      lRead.statValue = lValue->get<int64_t>();
    lRead.displayName = TextMember(lRow, "displayName");
    if (const auto lProfile = lRow.find("profile"); lProfile != lRow.end() && lProfile->is_object()) {
      // The row's own name wins; the profile's name only fills a gap.
      if (lRead.displayName.empty()) lRead.displayName = TextMember(*lProfile, "displayName");
      lRead.avatarUrl = TextMember(*lProfile, "avatarUrl");
      if (const auto lTags = lProfile->find("tags"); lTags != lProfile->end() && lTags->is_array() && !lTags->empty()) {
        const nlohmann::json& lTag = (*lTags)[0];
        // A tag is its text, or an object with its "tagValue".
        lRead.firstTag = lTag.is_string() ? lTag.get<std::string>() : lTag.is_object() ? TextMember(lTag, "tagValue") : "";
      }
    }
    lOut.rows.push_back(std::move(lRead));
  }
  return lOut;
}

std::string PlayFabLeaderboard::PortraitIdOf(const std::string& aFirstTag, const std::string& aTitleId,
                                             const std::string& aDefaultId) {
  // Cuts everything up to and including the last "<title id>." from the tag. With title id "AB12",
  // the tag "title.AB12.cat" has the separator at 6 with length 5, so the text from 11, "cat", is
  // the portrait id.
  if (aFirstTag.empty()) return aDefaultId;
  const std::string lSeparator = aTitleId + ".";
  const size_t lAt = aFirstTag.rfind(lSeparator);
  // An empty title id leaves a separator of just ".", which would cut at any dot, so the tag is
  // then returned whole, as it is when the separator does not occur.
  if (lSeparator.size() == 1 || lAt == std::string::npos) return aFirstTag;
  return aFirstTag.substr(lAt + lSeparator.size());
}

// Gives 1 for promotion, -1 for relegation and 0 for staying. Until the worst player's id has
// arrived from the title data no change is predicted.
int PlayFabLeaderboard::TierChangeOf(int aPosition, int aDivisor, int aTier, const std::string& aWorstPlayerId) {
  if (aWorstPlayerId == NO_ID) return 0;
  // Positions count from 0, hence the + 1: position 4 with divisor 50 gives 5 / 50 = 0.1. Both
  // sides are cast, since an integer division would give 0 here.
  const float lRatio = static_cast<float>(aPosition + 1) / static_cast<float>(aDivisor);
  // Only tiers up to 1 can rise and only tiers above 0 can fall, so a leader in tier 2 and a last
  // player in tier 0 both get 0.
  if (lRatio <= kPromotionBound && aTier <= 1) return 1;
  if (lRatio >= kRelegationBound && aTier > 0) return -1;
  return 0;
}

std::string PlayFabLeaderboard::ErrorMessage(const backend::Error& aError) {
  return fmt::format("Unable to fetch leaderboard. \n \n Error Code: {} ({})", aError.code, aError.name);
}

// ---- the panel ----

LeagueEvent* PlayFabLeaderboard::League() const { return currEvent.lock().get(); }

// Returns whether the panel is complete enough to fetch. The header is filled even when parts are
// missing, but isInitialized then stays false and GetLeaderBoard refuses to run. The league is
// held weakly, so the panel does not keep it alive.
bool PlayFabLeaderboard::Initialize(const std::shared_ptr<LeagueEvent>& aLeague) {
  currEvent = aLeague;
  if (!aLeague) {
    Log::Error("Leaderboard: no league to show");
    isInitialized = false;
    return false;
  }
  const std::string lName = aLeague->LeaderboardName();
  bool lComplete = true;
  // Logs and carries on instead of returning, so one call reports several missing parts together.
  auto lFail = [&](const std::string& aLine) {
    Log::Error(aLine);
    lComplete = false;
  };
  // A running fetch counts as a failure, because its answer belongs to the stat that was requested
  // earlier and a second request would be refused anyway.
  if (leaderboardInProgress) lFail("Leaderboard: " + lName + " is currently being fetched!");
  if (aLeague->leaderboardName.empty()) lFail("Leaderboard does not have a stat assigned!");
  if (!leaderboardContentObj.Get()) lFail("Missing content parent for the " + lName + " leaderboard!");
  // The template's component is looked at only while nothing has failed before, so its line may
  // appear only after the earlier faults are mended.
  if (!leaderboardEntryObj.Get())
    lFail("No entry object was assigned to the " + lName + " leaderboard!");
  else if (lComplete && !leaderboardEntryObj.Get()->GetComponent<LeaderboardEntry>())
    lFail("Entry object is missing an entry component for the " + lName + " leaderboard!");
  if (timeTillResetTexts.empty()) lFail("No reset text object was assigned to the " + lName + " leaderboard!");

  SetText(leaderboardTitle, LiveEventManager::Translate(aLeague->eventTitle));
  // The countdown runs to the league's own end, not to the reset date in the standings answer.
  leaderboardResetTime = aLeague->EndTime();
  const int lTier = aLeague->Tier();
  // The tier is an index into tierData: with three entries, 0 to 2 are valid. Any other value is
  // logged and leaves icon and title as they were, but does not stop the fetch.
  if (lTier >= 0 && lTier < static_cast<int>(tierData.size())) {
    SetSprite(tierIcon, tierData[static_cast<size_t>(lTier)].tierMedal);
    SetText(tierTitle, LiveEventManager::Translate(tierData[static_cast<size_t>(lTier)].tierTitle));
  } else {
    Log::Error(fmt::format("Leaderboard: no tier data for tier {} of the {} leaderboard", lTier, lName));
  }
  if (Image* lRibbon = buttonIcon.Get()) {
    lRibbon->SetSprite(aLeague->ribbonSprite);
    if (Transform* lParent = lRibbon->GetTransform().GetParent()) lParent->GetGameObject().SetActive(true);
  }
  UpdateCountdowns();
  // Both isInitialized and leaderboardStat have to be set before the fetch below, which returns at
  // once without the first and sends the second as the name of the leaderboard.
  isInitialized = lComplete;
  if (lComplete) {
    leaderboardStat = lName;
    GetLeaderBoard(0, PLAYFAB_LEADERBOARD_RESULTS_MAX);
  }
  return lComplete;
}

// The request is made around the player, so the start is not used, and the end serves as the
// number of rows, clamped to at least 1 and at most PLAYFAB_LEADERBOARD_RESULTS_MAX; an end of 0
// thus asks for one row.
void PlayFabLeaderboard::GetLeaderBoard(int aStart, int aEnd) {
  (void)aStart;
  if (leaderboardInProgress || !isInitialized) return;
  PlayFabManager* lManager = PlayFabManager::Instance();
  // Logged out, the wrapper would send nothing and never answer: the fetch is not left running.
  if (!lManager || !lManager->IsLoggedIn()) {
    Log::Info("Leaderboard: " + leaderboardStat + " cannot be fetched while offline; the rows stay as they are.");
    return;
  }
  // Set before the request is sent and cleared first thing in both answer handlers; a path that
  // left it set would block later fetches. The rows are cleared only now, after the login test, so
  // that an offline panel keeps its old ones.
  leaderboardInProgress = true;
  ClearRows();
  PlayFabManager::ProfileConstraints lConstraints;
  lConstraints.showTags = true;
  lConstraints.showAvatarUrl = true;
  lConstraints.showDisplayName = true;
  Handle<PlayFabLeaderboard> lSelf(this);
  lManager->GetLeaderboardAroundPlayer(
      leaderboardStat, "", std::clamp(aEnd, 1, PLAYFAB_LEADERBOARD_RESULTS_MAX), std::nullopt, lConstraints,
      [lSelf](const nlohmann::json& aAnswer) {
        if (PlayFabLeaderboard* lPanel = lSelf.Get()) lPanel->GetLeaderboardSuccess(aAnswer);
      },
      [lSelf](const backend::Error& aError) {
        if (PlayFabLeaderboard* lPanel = lSelf.Get()) lPanel->GetLeaderboardError(aError);
      });
}

void PlayFabLeaderboard::GetLeaderboardSuccess(const nlohmann::json& aAnswer) {
  // Cleared before the early return below, so an answer that cannot be shown does not block the
  // next fetch.
  leaderboardInProgress = false;
  const LeaderboardAnswer lAnswer = ReadAnswer(aAnswer);
  const auto lRaw = aAnswer.is_object() ? aAnswer.find("leaderboard") : aAnswer.end();
  // The logged count is that of the raw list, including rows that ReadAnswer rejected, so it can
  // be higher than the number of rows shown.
  const size_t lCount = aAnswer.is_object() && lRaw != aAnswer.end() && lRaw->is_array() ? lRaw->size() : 0;
  Log::Info(fmt::format("Leaderboard: {} returned with {} entries.", leaderboardStat, lCount));
  for (const std::string& lProblem : lAnswer.problems)
    Log::Warning("Leaderboard: " + leaderboardStat + ": " + lProblem + "; the row is left out");
  LeagueEvent* lLeague = League();
  const LeagueEventEntry* lEntry = lLeague ? lLeague->LeagueData() : nullptr;
  // Without a league or a saved entry the size is 0, and DivisorOf turns the size into the divisor
  // of the tier ratio.
  const int lDivisor = DivisorOf(lEntry ? lEntry->leaderboardSize : 0);
  GameObject* lContent = leaderboardContentObj.Get();
  GameObject* lTemplate = leaderboardEntryObj.Get();
  // The old rows were already cleared when the fetch began, so returning here leaves the list
  // empty.
  if (!lAnswer.nextReset || !lContent || !lTemplate) return;
  const int lTier = lLeague ? lLeague->Tier() : 0;
  const PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance();
  const std::string lDefaultPortrait = lPortraits ? lPortraits->DefaultId() : std::string();
  const PlayFabManager* lManager = PlayFabManager::Instance();
  const std::string lMe = lManager ? lManager->CurrentUser().ID() : std::string();
  // Null for a tier outside the table, which the loop needs because tier + change can step past
  // its last entry.
  auto lTierAt = [&](int aTier) -> const TierData* {
    return aTier >= 0 && aTier < static_cast<int>(tierData.size()) ? &tierData[static_cast<size_t>(aTier)] : nullptr;
  };
  for (const LeaderboardRow& lRow : lAnswer.rows) {
    // A player without a positive score gets no row; the positions of the others stay those of the
    // answer.
    if (lRow.statValue <= 0) continue;
    GameObject& lObject = GameObject::Instantiate(*lTemplate, &lContent->GetTransform(), true);
    lObject.GetTransform().SetLocalScale({1, 1, 1});
    lObject.SetActive(true);
    LeaderboardEntry* lEntryRow = lObject.GetComponent<LeaderboardEntry>();
    if (!lEntryRow) continue;
    // A nameless player is shown by id, so "7F" becomes "Guest_7F".
    const std::string lName = lRow.displayName.empty() ? "Guest_" + lRow.playerId : lRow.displayName;
    lEntryRow->SetEntryText(lRow.position + 1, lName, lRow.statValue);
    lEntryRow->SetPortrait(PortraitIdOf(lRow.firstTag, PlayFabManager::TitleId(), lDefaultPortrait), lRow.avatarUrl);
    const int lChange = TierChangeOf(lRow.position, lDivisor, lTier, WORST_PLAYER_ID);
    // Shows the medal of the tier the player is heading for. Tier 1 with a promotion looks up
    // entry 2; when the table has only entries 0 and 1, the current tier's medal is used.
    const TierData* lTarget = lTierAt(lTier + lChange);
    if (!lTarget) lTarget = lTierAt(lTier);
    const std::string lArrow = lChange > 0 ? promotionArrow : lChange < 0 ? demotionArrow : std::string();
    const std::string lWord =
        lChange > 0 ? Translated(kStandingsTexts, "LEAGUE_PROMOTION") : lChange < 0 ? Translated(kStandingsTexts, "LEAGUE_RELEGATION") : "";
    lEntryRow->SetTier(lArrow, lWord, lTarget ? lTarget->tierMedal : std::string(),
                       lTarget ? LiveEventManager::Translate(lTarget->tierTitle) : std::string());
    leaderboard.emplace_back(lEntryRow);
    if (!lMe.empty() && lRow.playerId == lMe) {
      lEntryRow->MarkAsPlayer(currentPlayerSprite);
      // Stored now and applied in OnShow: with a row height of 100 and index 3 the content starts
      // at 300, which scrolls the player's own row into view.
      contentPosYStart = rowHeight * static_cast<float>(lRow.index);
    }
  }
}

// A popup is raised only while the standings are the current menu; otherwise the error waits in
// the member so that it does not interrupt another screen.
void PlayFabLeaderboard::GetLeaderboardError(const backend::Error& aError) {
  leaderboardInProgress = false;
  MenuManager* lMenus = MenuManager::Instance();
  if (lMenus && lMenus->IsMenuCurrent(kMenu)) {
    lMenus->TriggerMessagePopup("Error", ErrorMessage(aError));
    return;
  }
  error = aError;
}

void PlayFabLeaderboard::OnShow() {
  if (error) {
    // Copied first, because the reset below destroys the stored error while its message is still
    // needed.
    const backend::Error lError = *error;
    // Reported once: a later show opens the standings.
    error.reset();
    if (MenuManager* lMenus = MenuManager::Instance()) {
      lMenus->CloseMenuByKey(kMenu);
      lMenus->TriggerMessagePopup("Error", ErrorMessage(lError));
    }
  }
  if (GameObject* lContent = leaderboardContentObj.Get())
    if (RectTransform* lRect = lContent->GetComponent<RectTransform>()) {
      // Only the vertical position is replaced; the horizontal one keeps its layout value.
      const Vector2 lAt = lRect->AnchoredPosition();
      lRect->SetAnchoredPosition({lAt.x, contentPosYStart});
    }
}

void PlayFabLeaderboard::ShowInfo() {
  LeagueEvent* lLeague = League();
  if (!lLeague) return;
  if (const std::optional<DateTime> lEnd = DateTime::TryParse(lLeague->endTime))
    Log::Info("League info: the league ends " + lLeague->endTime + " (" + lEnd->ToString() + ")");
  // An info copy of the event popup: the league's title, description, inner box and end.
  EventMenuController::ShowFor(*lLeague);
}

// Refetches whenever the panel is enabled. Before a successful Initialize the fetch returns at
// once, so enabling the panel early only refreshes the countdown texts.
void PlayFabLeaderboard::OnEnable() {
  UpdateCountdowns();
  GetLeaderBoard(0, PLAYFAB_LEADERBOARD_RESULTS_MAX);
}

void PlayFabLeaderboard::Update() { UpdateCountdowns(); }

// The difference is computed once and written to all reset texts, so they cannot disagree within
// one update.
void PlayFabLeaderboard::UpdateCountdowns() {
  const std::string lLeft = Utilities::GetTimeDifference(leaderboardResetTime);
  for (const Handle<Text>& lText : timeTillResetTexts) SetText(lText, lLeft);
}

// Destroys the whole object of a row and not just its component, and skips rows that are already
// gone. The list is emptied afterwards so no dead handles remain for the next answer.
void PlayFabLeaderboard::ClearRows() {
  for (const Handle<LeaderboardEntry>& lRow : leaderboard)
    if (LeaderboardEntry* lLive = lRow.Get()) GameObject::Destroy(&lLive->GetGameObject());
  leaderboard.clear();
}
