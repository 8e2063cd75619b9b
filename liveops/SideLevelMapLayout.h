#pragma once
// The side-level map's layout as the designer places it (content "LiveEvents/SideLevelsMap"): the size
// of the scrolled content, the art of its three sections and of the nodes, the start node and one node
// per side level, each with the content's horizontal scroll position that brings it into view and the
// curve the marker walks to the next node. Positions are in the content's own space, its centre at 0,0.
//
// Every curve starts on its node and ends on the next one (the start node's on the first level node);
// the last node leads nowhere and has none. A node without a curve pays at once when the marker is to
// leave it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct SideLevelMapPathPoint {
  Vector2 point{0, 0};  // on the path
  Vector2 in{0, 0};     // incoming control point, as an offset from the point
  Vector2 out{0, 0};    // outgoing control point, as an offset from the point
};

struct SideLevelMapNodeLayout {
  Vector2 position{0, 0};
  float targetX = 0;  // the content's horizontal anchored position that shows this node
  std::vector<SideLevelMapPathPoint> pathToNextNode;  // empty: none
};

struct SideLevelMapLayout {
  static constexpr const char* kResourcePath = "LiveEvents/SideLevelsMap";
  static constexpr size_t kMaxNodes = 64;       // a longer trail is a typo, not an event
  static constexpr size_t kMaxPathPoints = 32;
  static constexpr float kOnNode = 0.5f;        // how far a curve's end may lie from its node
  static constexpr float kMaxExtent = 100000;   // content units, either way

  Vector2 contentSize{3240, 1400};
  std::string mapA, mapB, mapC;           // the three sections, left to right
  std::string levelIcon, lastLevelIcon;   // every node but the last, the last
  std::string wonLevelIcon;               // the mark on a won node
  std::string startIcon;
  float playerSpeed = 1.0f;     // share of a curve walked per second
  float initializeTime = 1.0f;  // seconds between the opening and the walk
  SideLevelMapNodeLayout startNode;
  std::vector<SideLevelMapNodeLayout> levelNodes;

  // The layout of a content text; none, with aError "<file>: <place>: <what>", when it is broken.
  static std::optional<SideLevelMapLayout> Parse(std::string_view aText, std::string_view aFile, std::string& aError);
  // The game's layout; none, with aError, when it is missing or broken.
  static std::optional<SideLevelMapLayout> Load(std::string& aError);
};
