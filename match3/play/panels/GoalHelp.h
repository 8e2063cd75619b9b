#pragma once
// The intro panel's line that explains a goal the first time the level sequence asks for it: the goal
// kinds that no earlier level of the sequence had, one sentence each in the player's language, from
// the text table "GoalHelp.xml" (id "GOAL_HELP_" + the goal's id). Plain colours need none: the
// panel's title tells the player to match them. A level outside its sequence's list (a test board, a
// debug load) explains nothing. The line follows the loaded level and the language by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Match3Base;
class Text;
class TileDataList;

class GoalHelp : public Component {
  JR_COMPONENT(GoalHelp)
 public:
  static constexpr const char* kTextFile = "GoalHelp.xml";

  // Scene data.
  Handle<Match3Base> level;  // the level controller whose level it explains
  Handle<Text> text;         // the panel's line

  // The goal kinds level aIndex of aSequence asks for first, in its goal order, colours left out;
  // empty when the sequence has no such level.
  static std::vector<int32_t> NewGoalKinds(const std::string& aSequence, int32_t aIndex, const TileDataList& aTiles);
  static std::string KeyOf(int32_t aGoalId) { return "GOAL_HELP_" + std::to_string(aGoalId); }

 protected:
  void Update() override;

 private:
  std::string shownFor;  // the level and language the line was written for
};
