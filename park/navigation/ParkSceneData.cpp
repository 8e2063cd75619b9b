#include "park/navigation/ParkSceneData.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr float kMaxSeconds = 3600;  // a pause or stay longer than an hour is a typo

// Reads members of one JSON object; the first failure is kept as "<where>: field "<name>" ...".
class Reader {
 public:
  Reader(const OrderedJson& aJson, std::string aWhere, std::string& aError) : json(aJson), where(std::move(aWhere)), error(aError) {}

  bool Ok() const { return error.empty(); }
  const OrderedJson* Member(const char* aField, bool aOptional = false) {
    if (!Ok()) return nullptr;
    auto lIt = json.find(aField);
    if (lIt == json.end()) {
      if (!aOptional) Fail(aField, "is missing");
      return nullptr;
    }
    return &*lIt;
  }
  void Fail(const char* aField, const std::string& aWhat) {
    if (Ok()) error = fmt::format("{}: field \"{}\" {}", where, aField, aWhat);
  }
  void Text(const char* aField, std::string& aOut, bool aMayBeEmpty, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!lValue->is_string()) return Fail(aField, "is not a text");
    aOut = lValue->get<std::string>();
    if (!aMayBeEmpty && aOut.empty()) Fail(aField, "is empty");
  }
  void Int(const char* aField, int& aOut, int aMin, int aMax, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!lValue->is_number_integer()) return Fail(aField, "is not a whole number");
    const int64_t lNumber = lValue->is_number_unsigned() && lValue->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                                ? INT64_MAX
                                : lValue->get<int64_t>();
    if (lNumber < aMin || lNumber > aMax) return Fail(aField, fmt::format("is not from {} to {}", aMin, aMax));
    aOut = static_cast<int>(lNumber);
  }
  void Float(const char* aField, float& aOut, float aMin, float aMax, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!lValue->is_number()) return Fail(aField, "is not a number");
    const double lNumber = lValue->get<double>();
    if (!std::isfinite(lNumber) || lNumber < aMin || lNumber > aMax) return Fail(aField, fmt::format("is not from {} to {}", aMin, aMax));
    aOut = static_cast<float>(lNumber);
  }
  void Bool(const char* aField, bool& aOut, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!lValue->is_boolean()) return Fail(aField, "is not true or false");
    aOut = lValue->get<bool>();
  }
  void Cell(const char* aField, Vector2Int& aOut, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!CellOf(*lValue, aOut)) Fail(aField, fmt::format("is not a cell {{\"x\": .., \"y\": ..}} within {}", ParkSceneData::kMaxCoordinate));
  }
  // A list member: each element handed to aEach with its index.
  template <typename F>
  void List(const char* aField, F aEach, bool aOptional = false) {
    const OrderedJson* lValue = Member(aField, aOptional);
    if (!lValue) return;
    if (!lValue->is_array()) return Fail(aField, "is not a list");
    for (size_t i = 0; i < lValue->size() && Ok(); ++i) aEach((*lValue)[i], fmt::format("{}.{}[{}]", where, aField, i));
  }

  static bool CellOf(const OrderedJson& aValue, Vector2Int& aOut) {
    if (!aValue.is_object()) return false;
    int lAxes[2] = {0, 0};
    const char* lNames[2] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
      auto lIt = aValue.find(lNames[i]);
      if (lIt == aValue.end() || !lIt->is_number_integer()) return false;
      if (lIt->is_number_unsigned() && lIt->get<uint64_t>() > static_cast<uint64_t>(ParkSceneData::kMaxCoordinate)) return false;
      const int64_t lNumber = lIt->get<int64_t>();
      if (lNumber < -ParkSceneData::kMaxCoordinate || lNumber > ParkSceneData::kMaxCoordinate) return false;
      lAxes[i] = static_cast<int>(lNumber);
    }
    aOut = {lAxes[0], lAxes[1]};
    return true;
  }

  const OrderedJson& json;
  std::string where;
  std::string& error;
};

bool IsObject(const OrderedJson& aJson, const std::string& aWhere, std::string& aError) {
  if (aJson.is_object()) return true;
  if (aError.empty()) aError = aWhere + ": not an object";
  return false;
}

// A name used twice, in one list, is an error.
bool Unique(std::set<std::string>& aNames, const std::string& aName, const std::string& aWhere, std::string& aError) {
  if (aNames.insert(aName).second) return true;
  if (aError.empty()) aError = fmt::format("{}: field \"name\" {} is used twice", aWhere, aName);
  return false;
}
}  // namespace

std::optional<ParkSceneData> ParkSceneData::Load(std::string_view aResourcePath) {
  std::optional<TextAsset> lText = Resources::LoadText(aResourcePath);
  if (!lText) {
    Log::ErrorF("Park scene data {}: no such content file", aResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, aResourcePath);
}

std::optional<ParkSceneData> ParkSceneData::Parse(std::string_view aText, std::string_view aWhere) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson || !lJson->is_object()) {
    Log::ErrorF("Park scene data {}: {}", aWhere, lJson ? std::string("not a JSON object") : lError);
    return std::nullopt;
  }
  ParkSceneData lData;
  Reader lTop(*lJson, "the file", lError);
  std::set<std::string> lAreaNames, lPointNames, lFogNames, lSpotNames;

  lTop.List("navAreas", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    NavArea lArea;
    r.Text("name", lArea.name, false);
    r.Text("storyPartId", lArea.storyPartId, true);
    r.Cell("min", lArea.min);
    r.Cell("max", lArea.max);
    if (r.Ok() && (lArea.max.x < lArea.min.x || lArea.max.y < lArea.min.y)) r.Fail("max", "is below min");
    if (r.Ok() && lArea.name == "Walkable") r.Fail("name", "\"Walkable\" is the park's always-open area");
    if (r.Ok() && Unique(lAreaNames, lArea.name, w, lError)) lData.navAreas.push_back(lArea);
  });
  if (lError.empty() && lData.navAreas.size() > 31) lError = "the file: field \"navAreas\" holds more than 31 areas";
  lTop.List("entryPoints", [&](const OrderedJson& e, const std::string& w) {
    Vector2Int lCell;
    if (!Reader::CellOf(e, lCell)) {
      if (lError.empty()) lError = w + ": not a cell {\"x\": .., \"y\": ..}";
      return;
    }
    lData.entryPoints.push_back(lCell);
  });
  lTop.List("guestTemplates", [&](const OrderedJson& e, const std::string& w) {
    if (!e.is_string() || e.get<std::string>().empty()) {
      if (lError.empty()) lError = w + ": not a template's resource path";
      return;
    }
    lData.guestTemplates.push_back(e.get<std::string>());
  });
  lTop.List("guestCountKeyframes", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    GuestCount lFrame;
    r.Text("storyPartId", lFrame.storyPartId, true);
    r.Int("guestCount", lFrame.guestCount, 0, kMaxGuests);
    if (r.Ok()) lData.guestCountKeyframes.push_back(lFrame);
  });
  lTop.Float("departureRate", lData.departureRate, 0, 1, true);
  lTop.List("pointsOfInterest", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    Point lPoint;
    std::string lType;
    r.Text("type", lType, false);
    if (!r.Ok()) return;
    if (lType == "SimplePointOfInterest")
      lPoint.kind = PointKind::Simple;
    else if (lType == "RestroomPointOfInterest")
      lPoint.kind = PointKind::Restroom;
    else if (lType == "QueuePointOfInterest")
      lPoint.kind = PointKind::Queue;
    else
      return r.Fail("type", fmt::format("\"{}\" is not a kind of point of interest", lType));
    r.Text("name", lPoint.name, false);
    r.Cell("cell", lPoint.cell);
    r.Int("selectionWeight", lPoint.selectionWeight, -1000, 1000, true);
    r.Float("facing", lPoint.facing, -360, 360, true);
    switch (lPoint.kind) {
      case PointKind::Simple:
        r.List("actions", [&](const OrderedJson& a, const std::string& aw) {
          if (!IsObject(a, aw, lError)) return;
          Reader ra(a, aw, lError);
          Action lAction;
          ra.Text("animatorTrigger", lAction.animatorTrigger, true);
          ra.Float("pauseDuration", lAction.pauseDuration, 0, kMaxSeconds);
          if (ra.Ok()) lPoint.actions.push_back(lAction);
        });
        break;
      case PointKind::Restroom:
        r.Cell("malePoint", lPoint.malePoint);
        r.Cell("femalePoint", lPoint.femalePoint);
        r.Float("timeInRestroom", lPoint.timeInRestroom, 0, kMaxSeconds, true);
        break;
      case PointKind::Queue:
        r.List("queuePoints", [&](const OrderedJson& q, const std::string& qw) {
          Vector2Int lCell;
          if (!Reader::CellOf(q, lCell)) {
            if (lError.empty()) lError = qw + ": not a cell {\"x\": .., \"y\": ..}";
            return;
          }
          lPoint.queuePoints.push_back(lCell);
        });
        r.Cell("entrance", lPoint.entrance);
        if (r.Member("exit", true)) {
          Vector2Int lExit;
          r.Cell("exit", lExit);
          lPoint.exit = lExit;
        }
        r.Float("minSecondsBetweenDequeue", lPoint.minSecondsBetweenDequeue, 0, kMaxSeconds, true);
        break;
    }
    if (r.Ok() && Unique(lPointNames, lPoint.name, w, lError)) lData.pointsOfInterest.push_back(std::move(lPoint));
  });
  lTop.List("fogRegions", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    Fog lFog;
    r.Text("name", lFog.name, false);
    r.Text("revealAfterStoryPartId", lFog.revealAfterStoryPartId, true);
    r.Cell("fogMinCoords", lFog.fogMinCoords);
    r.Cell("fogMaxCoords", lFog.fogMaxCoords);
    if (r.Ok() && (lFog.fogMaxCoords.x < lFog.fogMinCoords.x || lFog.fogMaxCoords.y < lFog.fogMinCoords.y))
      r.Fail("fogMaxCoords", "is below fogMinCoords");
    if (r.Ok() && (lFog.fogMaxCoords.x - lFog.fogMinCoords.x) * (lFog.fogMaxCoords.y - lFog.fogMinCoords.y) > 65536)
      r.Fail("fogMaxCoords", "makes a region of more than 65536 cells");
    if (r.Ok() && Unique(lFogNames, lFog.name, w, lError)) lData.fogRegions.push_back(lFog);
  });
  lTop.List("idlePoints", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    IdleSpot lSpot;
    r.Text("name", lSpot.name, false);
    r.Cell("cell", lSpot.cell);
    r.Float("facing", lSpot.facing, -360, 360, true);
    r.Text("animationTrigger", lSpot.animationTrigger, true, true);
    if (r.Ok() && Unique(lSpotNames, lSpot.name, w, lError)) lData.idlePoints.push_back(lSpot);
  });
  std::set<std::string> lCharacters;
  lTop.List("characterIdlePoints", [&](const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, lError)) return;
    Reader r(e, w, lError);
    CharacterKeyFrames lEntry;
    r.Text("character", lEntry.character, false);
    r.List("keyFrames", [&](const OrderedJson& k, const std::string& kw) {
      if (!IsObject(k, kw, lError)) return;
      Reader rk(k, kw, lError);
      KeyFrame lFrame;
      rk.Text("storyPartId", lFrame.storyPartId, true);
      rk.Text("idlePoint", lFrame.idlePoint, true);
      if (rk.Ok() && !lFrame.idlePoint.empty() && !lSpotNames.count(lFrame.idlePoint))
        rk.Fail("idlePoint", fmt::format("names no idle point of the file: {}", lFrame.idlePoint));
      if (rk.Ok()) lEntry.keyFrames.push_back(lFrame);
    });
    if (r.Ok() && !lCharacters.insert(lEntry.character).second) r.Fail("character", fmt::format("{} is listed twice", lEntry.character));
    if (r.Ok()) lData.characterIdlePoints.push_back(std::move(lEntry));
  });
  lTop.List(
      "characterExclusions",
      [&](const OrderedJson& e, const std::string& w) {
        if (!e.is_string()) {
          if (lError.empty()) lError = w + ": not a text";
          return;
        }
        lData.characterExclusions.push_back(e.get<std::string>());
      },
      true);
  lTop.List(
      "rides",
      [&](const OrderedJson& e, const std::string& w) {
        if (!IsObject(e, w, lError)) return;
        Reader r(e, w, lError);
        Ride lRide;
        r.Text("building", lRide.building, false);
        r.Int("chapterToActivate", lRide.chapterToActivate, -1, 1000);
        r.Text("animationTrigger", lRide.animationTrigger, true);
        r.Float("guestScale", lRide.guestScale, 0.01f, 100, true);
        r.List("seats", [&](const OrderedJson& s, const std::string& sw) {
          if (!IsObject(s, sw, lError)) return;
          Reader rs(s, sw, lError);
          Seat lSeat;
          rs.Cell("cell", lSeat.cell);
          rs.Float("animTimeOffset", lSeat.animTimeOffset, 0, 1, true);
          rs.Bool("randomAnimTimeOffset", lSeat.randomAnimTimeOffset, true);
          if (rs.Ok()) lRide.seats.push_back(lSeat);
        });
        if (r.Ok()) lData.rides.push_back(std::move(lRide));
      },
      true);
  if (!lError.empty()) {
    Log::ErrorF("Park scene data {}: {}", aWhere, lError);
    return std::nullopt;
  }
  return lData;
}
