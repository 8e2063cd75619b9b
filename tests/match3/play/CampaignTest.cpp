// The campaign in "LevelSequence": every level loads and assembles on the level scene, and every goal
// can be met (it has an icon, and the level brings the tiles, modifiers or specials it asks for).
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "LevelFixture.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "match3/board/data/TileData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/data/TrackData.h"
#include "match3/board/tiles/TileType.h"

namespace {
constexpr int32_t kVomitTile = 204;     // thrown onto the board by the vomit meter of a vomit level
constexpr int32_t kIceCreamCone = 206;  // served by an ice-cream track
// A level with more goals than this is reported as a problem, however reachable each goal is.
constexpr size_t kObjectiveSlots = 5;

// Serves two kinds of question below: "is it there at all" (> 0) and "are there enough" (>= the
// amount needed). An empty list counts as 0.
int32_t CountOf(const std::vector<int32_t>& aIds, int32_t aId) {
  return static_cast<int32_t>(std::count(aIds.begin(), aIds.end(), aId));
}

// Why a level's goals cannot all be met; empty when they can.
std::string UnreachableGoals(const LevelData& aLevel, const TileDataList& aTiles) {
  // Problems are gathered rather than returned at the first one, so a single run names everything
  // wrong with a level. Each fragment ends in "; " to keep them apart.
  std::string lProblems;
  if (aLevel.goalIds.size() != aLevel.goalRequirements.size()) lProblems += "goal ids and requirements differ in length; ";
  if (aLevel.goalIds.size() > kObjectiveSlots) lProblems += "more goals than objective icons; ";
  for (size_t j = 0; j < aLevel.goalIds.size(); ++j) {
    const int32_t lId = aLevel.goalIds[j];
    // The two lists may differ in length. A goal without a requirement counts as needing 0, which
    // keeps the index in range and is reported by the next check too.
    const int32_t lNeeded = j < aLevel.goalRequirements.size() ? aLevel.goalRequirements[j] : 0;
    // Without this, a modifier goal asking for 0 would pass unnoticed, since a count of 0
    // satisfies >= 0.
    if (lNeeded < 1) lProblems += fmt::format("goal {} asks for {}; ", lId, lNeeded);
    bool lIcon = false;
    bool lReachable = false;
    if (const auto* lTile = aTiles.tileDataById.Find(lId)) {
      lIcon = !(*lTile)->icon.empty();
      const bool lPrimary = std::any_of(aTiles.primaryTileData.begin(), aTiles.primaryTileData.end(),
                                        [lId](const auto& aData) { return aData->id == lId; });
      bool lForced = false;
      bool lIceCream = false;
      for (const auto& lTrack : aLevel.allTracks) {
        lForced = lForced || CountOf(lTrack->forcedSpawnTiles, lId) > 0;
        lIceCream = lIceCream || lTrack->Classification() == TrackClassification::IceCream;
      }
      // Any one source is enough. A primary tile passes if the level may spawn it (an empty list
      // of available ids permits every primary one) or if a single one starts on the board.
      // Another tile that is only placed at the start must be there in the full amount: two placed
      // for a goal of 3 do not do.
      lReachable = (lPrimary && (aLevel.availableTileIds.empty() || CountOf(aLevel.availableTileIds, lId) > 0)) ||
                   CountOf(aLevel.existingTileIds, lId) >= (lPrimary ? 1 : lNeeded) ||
                   CountOf(aLevel.extraTileIds, lId) > 0 || lForced || lId == kVomitTile ||
                   (lId == kIceCreamCone && lIceCream);
      // A booster comes from a long match (the rainbow from the meter) when the level allows it.
      for (size_t i = 0; i < aTiles.boosterTileData.size(); ++i) {
        // The position in the booster list is also the index into the level's flags. Booster 102
        // is at index 2, so the third flag decides for it. An empty flag list allows all boosters,
        // while a list too short to reach the index allows nothing there.
        if (aTiles.boosterTileData[i]->id != lId) continue;
        const auto& lAllowed = aLevel.allowedBoostersInGame;
        lReachable = lReachable || lAllowed.empty() || (i < lAllowed.size() && lAllowed[i]);
      }
    }
    if (const auto* lModifier = aTiles.tileModifierDataById.Find(lId)) {
      lIcon = !(*lModifier)->icon.empty();
      // Modifiers are counted only from what the level places, so the whole amount must be listed:
      // one 302 against a goal of 3 gives 1 >= 3, which is false.
      lReachable = CountOf(aLevel.modifierIds, lId) >= lNeeded;
    }
    if (const auto* lTrackModifier = aTiles.trackModifierDataById.Find(lId)) {
      lIcon = !(*lTrackModifier)->icon.empty();
      lReachable = CountOf(aLevel.trackModifierIds, lId) >= lNeeded;
    }
    // An id found in none of the three tables leaves both flags false and so yields two messages,
    // this one and the next.
    if (!lIcon) lProblems += fmt::format("goal {} has no icon; ", lId);
    if (!lReachable) lProblems += fmt::format("goal {} is never on the board ({} needed); ", lId, lNeeded);
  }
  return lProblems;
}

// Gives the level names in play order; the position in the result is the index LoadLevel takes. A
// document that fails to load gives an empty list.
std::vector<std::string> Campaign() {
  std::vector<std::string> lNames;
  auto lDocument = Resources::LoadXml("LevelSequence");
  if (!lDocument) return lNames;
  // The loop has no upper bound: it ends at the first missing number, so a gap in the numbering
  // would hide every level after it.
  for (int i = 0;; ++i) {
    const Xml::Node lNode = lDocument->document_element().child(fmt::format("Level_{}", i).c_str());
    if (!lNode) break;
    lNames.emplace_back(lNode.text().get());
  }
  return lNames;
}

class CampaignTest : public LevelFixture {};

TEST_F(CampaignTest, EveryLevelLoadsAssemblesAndCanBeWon) {
  const std::vector<std::string> lNames = Campaign();
  // Keeps the loop from passing with nothing to check when the sequence is missing or cut short.
  ASSERT_GE(lNames.size(), 30u);
  for (size_t i = 0; i < lNames.size(); ++i) {
    // Adds the level's name to any failure in this round, as most of the checks below do not
    // mention it.
    SCOPED_TRACE(lNames[i]);
    // The data is loaded here on its own, apart from the scene's loading below, so the goals are
    // checked before the level is assembled.
    auto lLevel = LevelData::Load("LevelData/" + lNames[i]);
    ASSERT_TRUE(lLevel);
    EXPECT_EQ(UnreachableGoals(*lLevel, *base->Tiles()), "");
    ASSERT_TRUE(base->LoadLevel(static_cast<int32_t>(i)));
    // Indices start at 0 and the displayed number at 1, so index 0 shows "1".
    EXPECT_EQ(base->levelNumberDisplay.Get()->GetText(), std::to_string(i + 1));
    EXPECT_EQ(base->Objectives().size(), lLevel->goalIds.size());  // every goal is tracked
    EXPECT_GE(base->Swaps(), 10);
    base->FinishIntro();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StateIs(GameState::Standard) || StateIs(GameState::WaitingToShuffle));
  }
  // Developer boards stay out of the campaign.
  for (const std::string& lName : lNames) EXPECT_EQ(lName.rfind("Level_", 0), std::string::npos) << lName;
}

// One goal setup and the verdict expected of it. An empty problem means the goals must be
// accepted.
struct GoalCase {
  const char* name;
  // Pasted in just before the closing brace of the level's JSON, so it needs commas between its
  // members but none at the end.
  const char* goals;  // the JSON members of the goals and what the level brings
  const char* problem;
};
JR_CASE_PRINTS_NAME(GoalCase)

class GoalCheck : public LevelFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalCheck, RefusesAGoalThatCannotBeMet) {
  // The shared level is a single column of three cells that spawns only tiles 1 and 2. Whatever
  // else a goal needs must come from the case's own members.
  const std::string lJson = std::string(R"({"allTracks": [{"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false,
      "classification": 0}], "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1], )") +
                            GetParam().goals + "}";
  auto lLevel = LevelData::FromJson(OrderedJson::parse(lJson), "Level_Check");
  ASSERT_TRUE(lLevel);
  const std::string lProblems = UnreachableGoals(*lLevel, *base->Tiles());
  // Acceptance demands an empty report, whereas a refusal looks for a part of the text only,
  // because one goal can raise several problems.
  if (std::string(GetParam().problem).empty())
    EXPECT_EQ(lProblems, "");
  else
    EXPECT_NE(lProblems.find(GetParam().problem), std::string::npos) << lProblems;
}
// The booster and ice cases come in pairs that differ in one value, the third flag or the amount
// asked for, so the verdict can turn on nothing else.
INSTANTIATE_TEST_SUITE_P(
    Campaign, GoalCheck,
    ::testing::Values(GoalCase{"SpawnedColour", R"("goalIds": [2], "goalRequirements": [9])", ""},
                      GoalCase{"ColourThatNeverSpawns", R"("goalIds": [4], "goalRequirements": [9])", "goal 4 is never"},
                      GoalCase{"NoIcon", R"("goalIds": [999], "goalRequirements": [1])", "goal 999 has no icon"},
                      GoalCase{"BoosterAllowed", R"("goalIds": [102], "goalRequirements": [2],
                                                    "allowedBoostersInGame": [true, true, true, true, false])", ""},
                      GoalCase{"BoosterNotAllowed", R"("goalIds": [102], "goalRequirements": [2],
                                                       "allowedBoostersInGame": [true, true, false, true, false])",
                               "goal 102 is never"},
                      GoalCase{"TooFewIce", R"("goalIds": [302], "goalRequirements": [3], "modifierCoords": [[0,2]],
                                               "modifierIds": [302])", "goal 302 is never"},
                      GoalCase{"EnoughIce", R"("goalIds": [302], "goalRequirements": [1], "modifierCoords": [[0,2]],
                                              "modifierIds": [302])", ""},
                      GoalCase{"BramblesNotPlanted", R"("goalIds": [400], "goalRequirements": [1])", "goal 400 is never"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace
