/*
 * Converts the player's totem record between saved text and working form, and edits it. Reading
 * fills a list of plots and then a map by plot id; lookups and edits use the map, and writing
 * builds a new list from it. The two edit methods raise the change event after a real change,
 * while FromJson raises nothing. Whoever fills totemPlots directly must call OnAfterDeserialize
 * before lookups can see the records.
 */
#include "park/totems/TotemObjectData.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "park/totems/TotemData.h"

std::shared_ptr<TotemObjectData> TotemObjectData::FromJson(std::string_view aText, std::string* aError,
                                                           SavedRecord::Notes* aNotes) {
  auto lRecord = std::make_shared<TotemObjectData>();
  if (aText.empty()) return lRecord;
  std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  // Read before the plots, because each plot's totem is checked against this list.
  if (!SavedRecord::ReadList(*lJson, "unlockedTotemIds", lRecord->unlockedTotemIds, aNotes, aError)) return nullptr;
  // Only a totem the player owns stands on a plot, and on one plot only: the first record of it counts.
  const std::vector<std::string>& lOwned = lRecord->unlockedTotemIds;
  std::set<std::string> lPlaced;
  // Checks one plot record; a throw rejects that record. With "a" unlocked and the records p1:a
  // and p2:a, p1 is kept and p2 is refused, because "a" is already in lPlaced.
  auto lReadPlot = [&](const OrderedJson& aJson, TotemPlotData& aOut, const SavedRecord::Entry&) {
    Json::detail::RequireObject(aJson);
    Json::detail::ReadMember(aJson, "plotId", aOut.plotId);
    Json::detail::ReadMember(aJson, "plotTotemId", aOut.plotTotemId);
    if (aOut.plotId.empty()) throw Json::MemberError("plotId", "missing or empty");
    // A record without a totem is a valid empty plot. It skips the ownership and duplicate checks,
    // so several plots may be empty at once.
    if (aOut.plotTotemId.empty()) return;
    if (std::find(lOwned.begin(), lOwned.end(), aOut.plotTotemId) == lOwned.end())
      throw Json::MemberError("plotTotemId", fmt::format("the totem \"{}\" is not unlocked", aOut.plotTotemId));
    if (lPlaced.contains(aOut.plotTotemId))
      throw Json::MemberError("plotTotemId", fmt::format("the totem \"{}\" stands on an earlier plot", aOut.plotTotemId));
    // Inserted last, so a record refused by the checks above does not claim its totem.
    lPlaced.insert(aOut.plotTotemId);
  };
  if (!SavedRecord::ReadList(*lJson, "totemPlots", lRecord->totemPlots, aNotes, aError, "plotId", lReadPlot)) return nullptr;
  lRecord->OnAfterDeserialize();
  return lRecord;
}

// Rebuilds the list in a temporary copy, which keeps this method const and leaves totemPlots as it
// was. The plots are written in order of plot id, since they come from a sorted map.
std::string TotemObjectData::ToJson() const {
  TotemObjectData lCopy;
  lCopy.plotsById = plotsById;
  lCopy.OnBeforeSerialize();
  OrderedJson lJson = OrderedJson::object();
  lJson["unlockedTotemIds"] = unlockedTotemIds;
  OrderedJson lPlots = OrderedJson::array();
  for (const TotemPlotData& lPlot : lCopy.totemPlots) {
    OrderedJson lEntry = OrderedJson::object();
    lEntry["plotId"] = lPlot.plotId;
    lEntry["plotTotemId"] = lPlot.plotTotemId;
    lPlots.push_back(std::move(lEntry));
  }
  lJson["totemPlots"] = std::move(lPlots);
  return lJson.dump();
}

// An unknown plot and a plot recorded as empty both give an empty text, so callers cannot tell
// them apart.
std::string TotemObjectData::TotemOnPlot(const std::string& aPlotId) const {
  auto lIt = plotsById.find(aPlotId);
  return lIt == plotsById.end() ? std::string() : lIt->second.plotTotemId;
}

bool TotemObjectData::UnlockTotem(const TotemData& aTotem) { return UnlockTotem(aTotem.id); }

bool TotemObjectData::UnlockTotem(const std::string& aId) {
  if (std::find(unlockedTotemIds.begin(), unlockedTotemIds.end(), aId) != unlockedTotemIds.end()) {
    Log::Info("Already unlocked totem: " + aId);
    return false;
  }
  unlockedTotemIds.push_back(aId);
  Log::Info("Unlocked totem: " + aId);
  // Raised after the id is in the list, so a listener that saves writes the new totem too.
  onChanged.Invoke();
  return true;
}

// Adds the record or overwrites the one the plot has. Storing the same totem again returns before
// the event, so it triggers no save.
bool TotemObjectData::EditTotemPlot(const std::string& aPlotId, const std::string& aTotemId) {
  auto lIt = plotsById.find(aPlotId);
  if (lIt != plotsById.end()) {
    if (lIt->second.plotTotemId == aTotemId) return false;
    lIt->second.plotTotemId = aTotemId;
  } else {
    plotsById.emplace(aPlotId, TotemPlotData{aPlotId, aTotemId});
  }
  onChanged.Invoke();
  return true;
}

void TotemObjectData::OnBeforeSerialize() {
  totemPlots.clear();
  for (const auto& [lId, lPlot] : plotsById) totemPlots.push_back(lPlot);
}

// Clears the map first, so no record from an earlier state survives.
void TotemObjectData::OnAfterDeserialize() {
  plotsById.clear();
  for (const TotemPlotData& lPlot : totemPlots) plotsById[lPlot.plotId] = lPlot;
}
