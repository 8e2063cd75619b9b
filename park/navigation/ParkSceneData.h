#pragma once
// The living park as the designer lays it out, content "Park/SceneData": where guests may walk and
// which story part opens each area, where they come in, how many there are as the story goes on, the
// points they visit, the fog over the parts not yet open, where the cast idles and the rides' seats.
// Every place is a map cell (its centre is where things stand).
//
//   {"navAreas": [{"name": "Midway", "storyPartId": "<guid>", "min": {"x": 8, "y": 5}, "max": {"x": 16, "y": 12}}],
//      walkable ground (not water, not under a building) inside min..max (max exclusive) is in that
//      area; the first area listed that holds a cell wins; the rest is "Walkable", always open; an
//      empty storyPartId opens the area from the start
//    "entryPoints": [{"x": 11, "y": 1}],
//    "guestTemplates": ["Park/Guests/GuestBlue"],         registered guest templates, used in turn
//    "guestCountKeyframes": [{"storyPartId": "", "guestCount": 4}],   in story order
//    "departureRate": 0.1,                               optional
//    "pointsOfInterest": [                               by "type":
//      {"type": "SimplePointOfInterest", "name": "GateBench", "cell": {..}, "selectionWeight": 1,
//       "facing": 180, "actions": [{"animatorTrigger": "Look", "pauseDuration": 2}]},
//      {"type": "RestroomPointOfInterest", "name": .., "cell": .., "malePoint": {..}, "femalePoint": {..},
//       "timeInRestroom": 4},
//      {"type": "QueuePointOfInterest", "name": .., "cell": .. (the queue's tail), "queuePoints": [{..}],
//       "entrance": {..}, "exit": {..} (optional), "minSecondsBetweenDequeue": 4}],
//    "fogRegions": [{"name": "MidwayFog", "revealAfterStoryPartId": "<guid>", "fogMinCoords": {..},
//                    "fogMaxCoords": {..}}],                fog cells are map cells; max exclusive
//    "idlePoints": [{"name": "PipByTheGate", "cell": {..}, "facing": 180, "animationTrigger": "Idle"}],
//    "characterIdlePoints": [{"character": "Squirrel", "keyFrames": [{"storyPartId": "<guid>", "idlePoint": "PipByTheGate"}]}],
//      an empty idlePoint sends the character off the map from that story part on
//    "characterExclusions": ["Sam"],
//    "rides": [{"building": "Carousel", "chapterToActivate": 1, "animationTrigger": "Ride", "guestScale": 0.5,
//               "seats": [{"cell": {..}, "animTimeOffset": 0, "randomAnimTimeOffset": true}]}]}
//
// Facing is degrees about the vertical, 0 looking along +y of the map (north), 90 along +x. Every
// member but the optional ones must be there. A file that breaks a rule does not load: one error line
// names the file, the entry and the field, and the park opens without life (no guests, no fog, no
// idle spots).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct ParkSceneData {
  static constexpr std::string_view kResourcePath = "Park/SceneData";
  static constexpr int kMaxGuests = 500;
  static constexpr int kMaxCoordinate = 10000;

  struct NavArea {
    std::string name;
    std::string storyPartId;
    Vector2Int min{0, 0};
    Vector2Int max{0, 0};
  };
  struct GuestCount {
    std::string storyPartId;
    int guestCount = 0;
  };
  struct Action {
    std::string animatorTrigger;
    float pauseDuration = 0;
  };
  enum class PointKind { Simple, Restroom, Queue };
  struct Point {
    PointKind kind = PointKind::Simple;
    std::string name;
    Vector2Int cell{0, 0};
    int selectionWeight = 1;
    float facing = 0;
    std::vector<Action> actions;               // simple
    Vector2Int malePoint{0, 0}, femalePoint{0, 0};  // restroom
    float timeInRestroom = 4;
    std::vector<Vector2Int> queuePoints;       // queue
    Vector2Int entrance{0, 0};
    std::optional<Vector2Int> exit;
    float minSecondsBetweenDequeue = 4;
  };
  struct Fog {
    std::string name;
    std::string revealAfterStoryPartId;
    Vector2Int fogMinCoords{0, 0};
    Vector2Int fogMaxCoords{1, 1};
  };
  struct IdleSpot {
    std::string name;
    Vector2Int cell{0, 0};
    float facing = 0;
    std::string animationTrigger;
  };
  struct KeyFrame {
    std::string storyPartId;
    std::string idlePoint;  // empty: off the map
  };
  struct CharacterKeyFrames {
    std::string character;
    std::vector<KeyFrame> keyFrames;
  };
  struct Seat {
    Vector2Int cell{0, 0};
    float animTimeOffset = 0;
    bool randomAnimTimeOffset = false;
  };
  struct Ride {
    std::string building;
    int chapterToActivate = 0;
    std::string animationTrigger;
    float guestScale = 1;
    std::vector<Seat> seats;
  };

  std::vector<NavArea> navAreas;
  std::vector<Vector2Int> entryPoints;
  std::vector<std::string> guestTemplates;
  std::vector<GuestCount> guestCountKeyframes;
  float departureRate = 0.1f;
  std::vector<Point> pointsOfInterest;
  std::vector<Fog> fogRegions;
  std::vector<IdleSpot> idlePoints;
  std::vector<CharacterKeyFrames> characterIdlePoints;
  std::vector<std::string> characterExclusions;
  std::vector<Ride> rides;

  static std::optional<ParkSceneData> Load(std::string_view aResourcePath = kResourcePath);
  // The same from a JSON text; aWhere names it in the error line.
  static std::optional<ParkSceneData> Parse(std::string_view aText, std::string_view aWhere);
};
