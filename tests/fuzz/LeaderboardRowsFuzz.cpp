// A leaderboard answer as the league standings read it: every row taken has a player id and a
// position from 0, a row left out says why, and the portrait id of a row's first tag never keeps the
// title's prefix; the tier sign of any rank is one of up, down or neither, within the tier bounds.
#include <string>

#include "liveops/PlayFabLeaderboard.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  const std::string_view lText = Fuzz::Text(aData, aSize);
  const nlohmann::json lAnswer = nlohmann::json::parse(lText.begin(), lText.end(), nullptr, false);
  if (lAnswer.is_discarded()) return 0;
  const LeaderboardAnswer lRead = PlayFabLeaderboard::ReadAnswer(lAnswer);
  size_t lGiven = 0;
  if (lAnswer.is_object() && lAnswer.contains("leaderboard") && lAnswer["leaderboard"].is_array())
    lGiven = lAnswer["leaderboard"].size();
  if (lRead.rows.size() + lRead.problems.size() < lGiven) Fuzz::Fail("leaderboard answer", "a row vanished without a line");
  for (const std::string& lProblem : lRead.problems)
    if (lProblem.empty()) Fuzz::Fail("leaderboard answer", "a row was left out without saying why");
  for (const LeaderboardRow& lRow : lRead.rows) {
    if (lRow.playerId.empty() || lRow.position < 0 || lRow.index >= lGiven)
      Fuzz::Fail("leaderboard answer", "a row without a player id or position was taken");
    const std::string lPortrait = PlayFabLeaderboard::PortraitIdOf(lRow.firstTag, "JR001", "portrait_sam");
    if (lPortrait.find("JR001.") != std::string::npos) Fuzz::Fail("leaderboard answer", "a portrait id kept the title prefix");
    for (int lTier = 0; lTier <= 2; ++lTier) {
      const int lChange = PlayFabLeaderboard::TierChangeOf(lRow.position, PlayFabLeaderboard::DivisorOf(lRow.position), lTier, "W");
      if (lTier + lChange < 0 || lTier + lChange > 2) Fuzz::Fail("leaderboard answer", "a rank leads outside the tiers");
    }
  }
  return 0;
}
