#pragma once
// The park's ground and where its buildings stand, as the designer lays them out in
// content "Park/Overworld":
//
//   {"chunkSize": 8,
//    "ground": ["........", "..####..", ...],     top row first: the highest y; '.' grass, '#' path,
//                                                 '~' water, '*' flowers
//    "buildings": [{"name": "FrontGate", "taskObject": "Story/TaskObjects/FrontGate",
//                   "cell": {"x": 5, "y": 0}, "size": {"x": 3, "y": 1}, "glyph": "G",
//                   "storyKeyFrames": [{"storyPartId": "0c62dee7-...", "isDestroyed": false,
//                                       "isActive": true, "isComplete": true}]}],
//    "navNodes": [{"name": "GateFront", "cell": {"x": 11, "y": 1}}],
//    "curves": [{"name": "GateStroll", "cells": [{"x": 11, "y": 1}, {"x": 14, "y": 3}]}]}
//
// A building's key frames (optional, in story order) say how it looks when the park loads after a
// part of the story (the latest completed one wins; the booleans default as shown). Nav nodes are the
// named places cutscenes send figures and the camera to; curves are paths through cells. Both lie on
// the ground, with unique names.
//
// Every row has the same width; a building lies inside the ground and on no other building; names and
// glyphs are unique letters. A layout that breaks a rule does not load: one error line names the file,
// the index and the field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

struct LayoutKeyFrame {
  std::string storyPartId;
  bool isDestroyed = false;
  bool isActive = true;
  bool isComplete = true;
};

struct LayoutNavNode {
  std::string name;
  Vector2Int cell{0, 0};
};

struct LayoutCurve {
  std::string name;
  std::vector<Vector2Int> cells;  // at least one
};

struct BuildingPlacement {
  std::string name;        // the building's object name
  std::string taskObject;  // resource path of its building asset
  Vector2Int cell{0, 0};   // the map cell of its corner with the smallest x and y
  Vector2Int size{1, 1};   // cells it covers along x and y
  char glyph = 'B';        // its letter on the terminal's map
  std::vector<LayoutKeyFrame> storyKeyFrames;  // in story order
};

struct OverworldLayout {
  static constexpr std::string_view kResourcePath = "Park/Overworld";
  static constexpr std::string_view kGroundKinds = ".#~*";

  int chunkSize = 8;                     // cells a side of a ground chunk
  std::vector<std::string> ground;       // top row first
  std::vector<BuildingPlacement> buildings;
  std::vector<LayoutNavNode> navNodes;
  std::vector<LayoutCurve> curves;

  int Width() const { return ground.empty() ? 0 : static_cast<int>(ground.front().size()); }
  int Height() const { return static_cast<int>(ground.size()); }
  // The ground kind at a map cell; ' ' outside the map.
  char GroundAt(Vector2Int aCell) const;

  static std::optional<OverworldLayout> Load(std::string_view aResourcePath = kResourcePath);
  // The same from a JSON text; aWhere names it in the error line.
  static std::optional<OverworldLayout> Parse(std::string_view aText, std::string_view aWhere);
};

// The ground of the map, kept on the map's object for whoever draws it.
class OverworldGround : public Component {
  JR_COMPONENT(OverworldGround)
 public:
  OverworldGround() = default;
  OverworldLayout layout;  // scene data
};

// The cells a building covers and its letter, on the building's object.
class BuildingFootprint : public Component {
  JR_COMPONENT(BuildingFootprint)
 public:
  BuildingFootprint() = default;
  Vector2Int cell{0, 0};
  Vector2Int size{1, 1};
  char glyph = 'B';

  bool Covers(Vector2Int aCell) const {
    return aCell.x >= cell.x && aCell.x < cell.x + size.x && aCell.y >= cell.y && aCell.y < cell.y + size.y;
  }
};
