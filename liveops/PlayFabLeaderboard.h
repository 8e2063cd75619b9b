#pragma once
// The league standings (menu "League"): the rows of the bound league's leaderboard around the player,
// each with its rank, name, portrait, score and the medal (and arrow) of the tier that rank leads to;
// the league's title, the player's tier, the league's ribbon on the park's button and a countdown to
// the league's end. The park binds it at park start (ParkControllerNeighbours::InitializeLeaderboard)
// and refetches it when the league has cached its size; a portrait switch refetches it too.
//
// Choices:
// - A fetch error that a show of "League" has reported is cleared, so later shows open normally.
// - While nobody is logged in the backend wrappers answer nothing: a fetch then is one line, keeps
//   the rows it has and is not left running, so the next fetch online goes out.
// - An avatar address is fetched only through the web-texture downloader and only when it is one of
//   the backend's own pictures; a row of the social-picture portrait shows the default portrait until
//   its picture has arrived (never the local player's own picture), and keeps it on any failure.
// - Names are shown as they are written (no rich-text tags); the terminal shows control characters
//   as codes.
// - The panel fetches when it is enabled, which the "League" menu does each time it opens from the
//   park; coming back to it from a popup over it keeps its rows (no second fetch, no popup loop).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"

class GameObject;
class Image;
class LeagueEvent;
class Text;

// One row of the standings, made from the panel's row template.
class LeaderboardEntry : public Component {
  JR_COMPONENT(LeaderboardEntry)
 public:
  LeaderboardEntry() = default;

  // Scene data.
  Handle<Image> portraitImage;
  Handle<Text> positionText, nameText, scoreText;
  Handle<Image> targetTier;  // medal of the tier this rank leads to
  Handle<Image> arrowIcon;   // promotion or demotion arrow; switched off for neither
  // What the terminal reads of the pictures (it draws no UI image): the portrait's sprite, the
  // arrow's word, the medal's tier title, and the player's own-row mark.
  Handle<Text> portraitCaption, arrowCaption, targetTierCaption, playerMark;
  Handle<Image> background;  // the row's own image: currentPlayerSprite for the player's row

  void SetEntryText(int aPosition, const std::string& aName, int64_t aScore);
  // The catalogue's portrait of the id (the default one for an empty or unknown id); for the
  // social-picture portrait with an address, the default one until the address's picture arrives.
  void SetPortrait(const std::string& aPortraitId, const std::string& aAvatarUrl);
  // A picture over the whole downloaded texture.
  void SetDownloadedPortrait(const std::string& aTextureAddress);
  // The arrow (none: switched off) and the medal with its tier title.
  void SetTier(const std::string& aArrowSprite, const std::string& aArrowWord, const std::string& aMedal,
               const std::string& aTierTitle);
  void MarkAsPlayer(const std::string& aSprite);

  // Run-time state: the address a download was asked for (empty: none).
  std::string requestedAvatar;
};

// One row of a leaderboard answer as the standings read it.
struct LeaderboardRow {
  size_t index = 0;          // its place in the answer, rows left out counted
  std::string playerId;
  std::string displayName;    // "" when the answer has none
  int64_t statValue = 0;
  int position = 0;           // from 0
  std::string firstTag;       // "" without tags
  std::string avatarUrl;      // "" without one
};
struct LeaderboardAnswer {
  std::vector<LeaderboardRow> rows;
  std::optional<DateTime> nextReset;  // the statistic's next reset; none: the answer shows no rows
  std::vector<std::string> problems;  // one line per row left out ("leaderboard[3].position: ...")
};

class PlayFabLeaderboard : public Component {
  JR_COMPONENT(PlayFabLeaderboard)
 public:
  static constexpr int PLAYFAB_LEADERBOARD_RESULTS_MAX = 100;
  static constexpr const char* NO_ID = "no_id";
  static constexpr const char* kMenu = "League";
  static constexpr int kMinDivisor = 10;
  static constexpr float kPromotionBound = 0.1f;
  static constexpr float kRelegationBound = 0.7f;
  // The backend id of the worst-player account (the title data's "worstPlayerId"); "no_id" until the
  // login stores it. Process-wide.
  static inline std::string WORST_PLAYER_ID = "no_id";

  struct TierData {
    std::string tierMedal;  // sprite
    std::string tierTitle;  // text key
  };

  PlayFabLeaderboard() = default;

  // Scene data.
  std::string leaderboardStat;
  std::vector<TierData> tierData;  // by tier 0..2
  std::string promotionArrow, demotionArrow;  // sprites
  Handle<Text> leaderboardTitle, tierTitle;
  Handle<Image> tierIcon, buttonIcon;
  Handle<GameObject> leaderboardContentObj;
  Handle<GameObject> leaderboardEntryObj;  // row template, carries a LeaderboardEntry
  std::vector<Handle<Text>> timeTillResetTexts;
  std::string currentPlayerSprite;
  float rowHeight = 100;  // pixels between rows, for the scroll offset
  // Run-time state.
  bool leaderboardInProgress = false;
  bool isInitialized = false;
  std::vector<Handle<LeaderboardEntry>> leaderboard;
  DateTime leaderboardResetTime;
  float contentPosYStart = 0;
  std::weak_ptr<LeagueEvent> currEvent;
  std::optional<backend::Error> error;

  bool Initialize(const std::shared_ptr<LeagueEvent>& aLeague);
  // Refetches the rows; aEnd rows are asked for, aStart is not used.
  void GetLeaderBoard(int aStart, int aEnd);
  void GetLeaderboardSuccess(const nlohmann::json& aAnswer);
  void GetLeaderboardError(const backend::Error& aError);
  // The showing of "League": a stored error closes it and is reported once; then the scroll.
  void OnShow();
  // The league's event popup with its title, description, inner box and end.
  void ShowInfo();

  // The bound league, or null.
  LeagueEvent* League() const;
  // The rows of an answer; a row without a player id or position is left out with a line.
  static LeaderboardAnswer ReadAnswer(const nlohmann::json& aAnswer);
  // The portrait id of a row's first tag: the piece after the last title id + "."; the default
  // portrait's id without a tag.
  static std::string PortraitIdOf(const std::string& aFirstTag, const std::string& aTitleId, const std::string& aDefaultId);
  // The row's tier sign: 1 promotion, -1 relegation, 0 neither; aDivisor is at least 10.
  static int TierChangeOf(int aPosition, int aDivisor, int aTier, const std::string& aWorstPlayerId);
  // The divisor of a cached size: the size when 11 or more, else 10.
  static int DivisorOf(int aLeaderboardSize) { return aLeaderboardSize >= kMinDivisor + 1 ? aLeaderboardSize : kMinDivisor; }
  // The message of a fetch error.
  static std::string ErrorMessage(const backend::Error& aError);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateCountdowns();
  void ClearRows();
};
