/*
 * Turns the text of a park layout into a ParkSceneData, or logs a single error line and returns
 * nothing. Load fetches the text and hands it to Parse, which checks that the root is a JSON
 * object and lets LayoutReader walk the lists in a fixed order. Each object in a list gets a
 * short-lived Reader that knows its place in the file, and all of them share one ContentReader, so
 * a fault deep inside an entry fails the whole load. An entry joins the data only while no fault
 * is recorded, and the sets of names gathered on the way catch repeats and resolve references from
 * characters to idle points.
 */
#include "park/navigation/ParkSceneData.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr float kMaxSeconds = 3600;  // a pause or stay longer than an hour is a typo

// Reads members of one JSON object of the layout through the content reader, which keeps the first fault.
class Reader {
 public:
  // Holds references to the JSON object and the content reader, so it must not outlive either; the
  // place text is its own copy.
  Reader(const OrderedJson& aJson, std::string aWhere, ContentReader& aReader)
      : json(aJson), where(std::move(aWhere)), reader(aReader) {}

  // Asks the shared content reader, so it turns false after a fault anywhere in the file, not just
  // in this object.
  bool Ok() const { return reader.Ok(); }
  // Null means either that the member is absent or that a fault came earlier, so callers can't
  // tell the two apart without Ok. The helpers here take "optional" while the content reader takes
  // "required", hence the negated flag in every call.
  const OrderedJson* Member(const char* aField, bool aOptional = false) {
    if (!Ok()) return nullptr;
    return reader.Find(json, aField, where, !aOptional);
  }
  void Fail(const char* aField, const std::string& aWhat) { reader.Fail(ContentReader::Member(where, aField), aWhat); }
  // aMayBeEmpty picks the plain read; without it the value goes through ReadName, as for names and
  // references that must hold something. Being empty and being absent are separate permissions:
  // storyPartId may be empty but has to be there.
  void Text(const char* aField, std::string& aOut, bool aMayBeEmpty, bool aOptional = false) {
    if (!Ok()) return;
    if (aMayBeEmpty)
      reader.Read(json, aField, where, aOut, !aOptional);
    else
      reader.ReadName(json, aField, where, aOut, !aOptional);
  }
  void Int(const char* aField, int& aOut, int aMin, int aMax, bool aOptional = false) {
    if (Ok()) reader.ReadInRange(json, aField, where, aOut, aMin, aMax, !aOptional);
  }
  void Float(const char* aField, float& aOut, float aMin, float aMax, bool aOptional = false) {
    if (Ok()) reader.ReadInRange(json, aField, where, aOut, aMin, aMax, !aOptional);
  }
  void Bool(const char* aField, bool& aOut, bool aOptional = false) {
    if (Ok()) reader.Read(json, aField, where, aOut, !aOptional);
  }
  void Cell(const char* aField, Vector2Int& aOut, bool aOptional = false) {
    if (Ok()) reader.ReadAxesCell(json, aField, where, aOut, ParkSceneData::kMaxCoordinate, !aOptional);
  }
  // For a list whose elements are cells themselves, such as entryPoints. There is no field to look
  // up, so the caller passes the element's own place instead of this object's.
  bool CellOf(const OrderedJson& aValue, const std::string& aWhere, Vector2Int& aOut) {
    return reader.ReadAxesCell(aValue, aWhere, aOut, ParkSceneData::kMaxCoordinate);
  }
  // A list member: each element handed to aEach with its place.
  template <typename F>
  void List(const char* aField, F aEach, bool aOptional = false) {
    reader.ForEach(json, aField, where, !aOptional, aEach);
  }

  const OrderedJson& json;
  std::string where;
  ContentReader& reader;
};

// Run on an element before a Reader is made for it, because every lookup there goes by member name
// and needs an object.
bool IsObject(const OrderedJson& aJson, const std::string& aWhere, ContentReader& aReader) {
  return aReader.RequireObject(aJson, aWhere);
}

// A name used twice, in one list, is an error.
bool Unique(std::set<std::string>& aNames, const std::string& aName, const std::string& aWhere, ContentReader& aReader) {
  // The insert both tests and records the name. Callers ask Ok first, so an entry that already
  // failed never claims a name, and the fault lands on the later of two equal entries.
  if (aNames.insert(aName).second) return true;
  aReader.Fail(ContentReader::Member(aWhere, "name"), aName + " is used twice");
  return false;
}
}  // namespace

// The resource path doubles as the name of the source in Parse's error line.
std::optional<ParkSceneData> ParkSceneData::Load(std::string_view aResourcePath) {
  std::optional<TextAsset> lText = Resources::LoadText(aResourcePath);
  if (!lText) {
    Log::ErrorF("Park scene data {}: no such content file", aResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, aResourcePath);
}

namespace {
// Reads a park layout in named steps, one per list; the content reader keeps the first fault.
struct LayoutReader {
  using D = ParkSceneData;
  ParkSceneData data;
  ContentReader reader;
  // One set for each list, so a fog region may share its name with a nav area. spotNames also
  // serves as the lookup table for the characters' key frames.
  std::set<std::string> areaNames, pointNames, fogNames, spotNames, characters;

  // The order of the calls matters, not the order of members in the file: idlePoints has to be
  // read before characterIdlePoints, whose key frames are checked against the names collected from
  // it.
  void ReadAll(const OrderedJson& aJson) {
    Reader lTop(aJson, "", reader);
    lTop.List("navAreas", [&](const OrderedJson& e, const std::string& w) { ReadNavArea(e, w); });
    // Counted after the whole list is in: 31 areas pass, 32 fail the file. The Ok test leaves an
    // earlier fault to speak for itself.
    if (reader.Ok() && data.navAreas.size() > 31) reader.Fail("navAreas", "holds more than 31 areas");
    lTop.List("entryPoints", [&](const OrderedJson& e, const std::string& w) {
      Vector2Int lCell;
      if (lTop.CellOf(e, w, lCell)) data.entryPoints.push_back(lCell);
    });
    lTop.List("guestTemplates", [&](const OrderedJson& e, const std::string& w) {
      // The type test stands first so that get is only asked for a string when the element is one.
      if (!e.is_string() || e.get<std::string>().empty()) return reader.Fail(w, "is not a template's resource path");
      data.guestTemplates.push_back(e.get<std::string>());
    });
    lTop.List("guestCountKeyframes", [&](const OrderedJson& e, const std::string& w) { ReadGuestCount(e, w); });
    lTop.Float("departureRate", data.departureRate, 0, 1, true);
    lTop.List("pointsOfInterest", [&](const OrderedJson& e, const std::string& w) { ReadPoint(e, w); });
    lTop.List("fogRegions", [&](const OrderedJson& e, const std::string& w) { ReadFog(e, w); });
    lTop.List("idlePoints", [&](const OrderedJson& e, const std::string& w) { ReadIdleSpot(e, w); });
    lTop.List("characterIdlePoints", [&](const OrderedJson& e, const std::string& w) { ReadCharacter(e, w); });
    lTop.List(
        "characterExclusions",
        [&](const OrderedJson& e, const std::string& w) {
          if (!e.is_string()) return reader.Fail(w, "is not a text");
          data.characterExclusions.push_back(e.get<std::string>());
        },
        true);
    lTop.List("rides", [&](const OrderedJson& e, const std::string& w) { ReadRide(e, w); }, true);
  }

  void ReadNavArea(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::NavArea lArea;
    r.Text("name", lArea.name, false);
    r.Text("storyPartId", lArea.storyPartId, true);
    r.Cell("min", lArea.min);
    r.Cell("max", lArea.max);
    // Equal corners pass. As max is exclusive, min (8, 5) with max (16, 12) covers x 8 to 15 and y
    // 5 to 11, which is 56 cells, while max equal to min on an axis covers none.
    if (r.Ok() && (lArea.max.x < lArea.min.x || lArea.max.y < lArea.min.y)) r.Fail("max", "is below min");
    if (r.Ok() && lArea.name == "Walkable") r.Fail("name", "\"Walkable\" is the park's always-open area");
    if (r.Ok() && Unique(areaNames, lArea.name, w, reader)) data.navAreas.push_back(lArea);
  }

  void ReadGuestCount(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::GuestCount lFrame;
    r.Text("storyPartId", lFrame.storyPartId, true);
    r.Int("guestCount", lFrame.guestCount, 0, D::kMaxGuests);
    // Kept in the file's order; nothing here sorts the frames, so the list itself must follow the
    // story.
    if (r.Ok()) data.guestCountKeyframes.push_back(lFrame);
  }

  void ReadPoint(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::Point lPoint;
    std::string lType;
    // The type is read before anything else because it decides which further members the entry
    // must have.
    r.Text("type", lType, false);
    if (!r.Ok()) return;
    if (lType == "SimplePointOfInterest")
      lPoint.kind = D::PointKind::Simple;
    else if (lType == "RestroomPointOfInterest")
      lPoint.kind = D::PointKind::Restroom;
    else if (lType == "QueuePointOfInterest")
      lPoint.kind = D::PointKind::Queue;
    else
      return r.Fail("type", fmt::format("\"{}\" is not a kind of point of interest", lType));
    r.Text("name", lPoint.name, false);
    r.Cell("cell", lPoint.cell);
    r.Int("selectionWeight", lPoint.selectionWeight, -1000, 1000, true);
    r.Float("facing", lPoint.facing, -360, 360, true);
    // Reads just the members of the chosen kind; the fields of the other kinds keep their initial
    // values, so users of a Point should look at kind first.
    switch (lPoint.kind) {
      case D::PointKind::Simple: ReadSimplePoint(r, lPoint); break;
      case D::PointKind::Restroom: ReadRestroom(r, lPoint); break;
      case D::PointKind::Queue: ReadQueue(r, lPoint); break;
    }
    // The name is checked before the move, which empties lPoint.
    if (r.Ok() && Unique(pointNames, lPoint.name, w, reader)) data.pointsOfInterest.push_back(std::move(lPoint));
  }

  void ReadSimplePoint(Reader& r, D::Point& aPoint) {
    r.List("actions", [&](const OrderedJson& a, const std::string& aw) {
      if (!IsObject(a, aw, reader)) return;
      Reader ra(a, aw, reader);
      D::Action lAction;
      ra.Text("animatorTrigger", lAction.animatorTrigger, true);
      ra.Float("pauseDuration", lAction.pauseDuration, 0, kMaxSeconds);
      if (ra.Ok()) aPoint.actions.push_back(lAction);
    });
  }

  void ReadRestroom(Reader& r, D::Point& aPoint) {
    r.Cell("malePoint", aPoint.malePoint);
    r.Cell("femalePoint", aPoint.femalePoint);
    r.Float("timeInRestroom", aPoint.timeInRestroom, 0, kMaxSeconds, true);
  }

  void ReadQueue(Reader& r, D::Point& aPoint) {
    r.List("queuePoints", [&](const OrderedJson& q, const std::string& qw) {
      Vector2Int lCell;
      if (r.CellOf(q, qw, lCell)) aPoint.queuePoints.push_back(lCell);
    });
    r.Cell("entrance", aPoint.entrance);
    // Looks first whether the member is there, so that exit stays unset when it is left out, yet a
    // malformed cell still counts as a fault.
    if (r.Member("exit", true)) {
      Vector2Int lExit;
      r.Cell("exit", lExit);
      aPoint.exit = lExit;
    }
    r.Float("minSecondsBetweenDequeue", aPoint.minSecondsBetweenDequeue, 0, kMaxSeconds, true);
  }

  void ReadFog(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::Fog lFog;
    r.Text("name", lFog.name, false);
    r.Text("revealAfterStoryPartId", lFog.revealAfterStoryPartId, true);
    r.Cell("fogMinCoords", lFog.fogMinCoords);
    r.Cell("fogMaxCoords", lFog.fogMaxCoords);
    if (r.Ok() && (lFog.fogMaxCoords.x < lFog.fogMinCoords.x || lFog.fogMaxCoords.y < lFog.fogMinCoords.y))
      r.Fail("fogMaxCoords", "is below fogMinCoords");
    // Safe from a false product only behind the test above: two negative extents would multiply to
    // a positive number. A region of 256 by 256 is exactly 65536 cells and passes; 257 by 256 is
    // 65792 and fails.
    if (r.Ok() && (lFog.fogMaxCoords.x - lFog.fogMinCoords.x) * (lFog.fogMaxCoords.y - lFog.fogMinCoords.y) > 65536)
      r.Fail("fogMaxCoords", "makes a region of more than 65536 cells");
    if (r.Ok() && Unique(fogNames, lFog.name, w, reader)) data.fogRegions.push_back(lFog);
  }

  void ReadIdleSpot(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::IdleSpot lSpot;
    r.Text("name", lSpot.name, false);
    r.Cell("cell", lSpot.cell);
    r.Float("facing", lSpot.facing, -360, 360, true);
    // May be empty and may also be left out, unlike the trigger of a ride, which has to be
    // present.
    r.Text("animationTrigger", lSpot.animationTrigger, true, true);
    if (r.Ok() && Unique(spotNames, lSpot.name, w, reader)) data.idlePoints.push_back(lSpot);
  }

  void ReadCharacter(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::CharacterKeyFrames lEntry;
    r.Text("character", lEntry.character, false);
    r.List("keyFrames", [&](const OrderedJson& k, const std::string& kw) {
      if (!IsObject(k, kw, reader)) return;
      Reader rk(k, kw, reader);
      D::KeyFrame lFrame;
      rk.Text("storyPartId", lFrame.storyPartId, true);
      rk.Text("idlePoint", lFrame.idlePoint, true);
      // An empty idlePoint is valid and skips the lookup. Any other text must match a name in
      // spotNames exactly, so a misspelt reference stops the load here and not later in the park.
      if (rk.Ok() && !lFrame.idlePoint.empty() && !spotNames.count(lFrame.idlePoint))
        rk.Fail("idlePoint", fmt::format("names no idle point of the file: {}", lFrame.idlePoint));
      if (rk.Ok()) lEntry.keyFrames.push_back(lFrame);
    });
    // A character gets one entry holding all its key frames; a second entry for the same character
    // is refused, not merged.
    if (r.Ok() && !characters.insert(lEntry.character).second) r.Fail("character", fmt::format("{} is listed twice", lEntry.character));
    if (r.Ok()) data.characterIdlePoints.push_back(std::move(lEntry));
  }

  void ReadRide(const OrderedJson& e, const std::string& w) {
    if (!IsObject(e, w, reader)) return;
    Reader r(e, w, reader);
    D::Ride lRide;
    r.Text("building", lRide.building, false);
    r.Int("chapterToActivate", lRide.chapterToActivate, -1, 1000);
    r.Text("animationTrigger", lRide.animationTrigger, true);
    // The lower bound keeps the scale above zero.
    r.Float("guestScale", lRide.guestScale, 0.01f, 100, true);
    r.List("seats", [&](const OrderedJson& s, const std::string& sw) {
      if (!IsObject(s, sw, reader)) return;
      Reader rs(s, sw, reader);
      D::Seat lSeat;
      rs.Cell("cell", lSeat.cell);
      rs.Float("animTimeOffset", lSeat.animTimeOffset, 0, 1, true);
      rs.Bool("randomAnimTimeOffset", lSeat.randomAnimTimeOffset, true);
      if (rs.Ok()) lRide.seats.push_back(lSeat);
    });
    if (r.Ok()) data.rides.push_back(std::move(lRide));
  }
};
}  // namespace

std::optional<ParkSceneData> ParkSceneData::Parse(std::string_view aText, std::string_view aWhere) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  // Two failures share this branch: text that does not parse, reported with the parser's message,
  // and valid JSON whose root is something else, such as a list.
  if (!lJson || !lJson->is_object()) {
    Log::ErrorF("Park scene data {}: {}", aWhere, lJson ? std::string("not a JSON object") : lError);
    return std::nullopt;
  }
  LayoutReader lLayout;
  lLayout.ReadAll(*lJson);
  // Checked once after all the steps; whatever was read before the fault is dropped with lLayout.
  if (lLayout.reader.Failed()) {
    Log::ErrorF("Park scene data {}", lLayout.reader.Line(aWhere));
    return std::nullopt;
  }
  // The move is needed because data is a member of a local, which a plain return would copy.
  return std::move(lLayout.data);
}
