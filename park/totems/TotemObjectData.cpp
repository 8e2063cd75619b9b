#include "park/totems/TotemObjectData.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "park/totems/TotemData.h"

namespace {
bool ReadIds(const OrderedJson& aJson, std::vector<std::string>& aIds, std::string& aError) {
  auto lIt = aJson.find("unlockedTotemIds");
  if (lIt == aJson.end() || lIt->is_null()) return true;
  if (!lIt->is_array()) {
    aError = "member \"unlockedTotemIds\" is not a list";
    return false;
  }
  for (size_t i = 0; i < lIt->size(); ++i) {
    const OrderedJson& lId = (*lIt)[i];
    if (!lId.is_string()) {
      aError = "member \"unlockedTotemIds[" + std::to_string(i) + "]\" is not a text";
      return false;
    }
    const std::string lText = lId.get<std::string>();
    if (std::find(aIds.begin(), aIds.end(), lText) == aIds.end()) aIds.push_back(lText);
  }
  return true;
}

bool ReadPlots(const OrderedJson& aJson, std::vector<TotemPlotData>& aPlots, std::string& aError) {
  auto lIt = aJson.find("totemPlots");
  if (lIt == aJson.end() || lIt->is_null()) return true;
  if (!lIt->is_array()) {
    aError = "member \"totemPlots\" is not a list";
    return false;
  }
  for (size_t i = 0; i < lIt->size(); ++i) {
    const OrderedJson& lPlot = (*lIt)[i];
    const std::string lWhere = "member \"totemPlots[" + std::to_string(i) + "]";
    if (!lPlot.is_object()) {
      aError = lWhere + "\" is not an object";
      return false;
    }
    TotemPlotData lRecord;
    for (auto [lName, lTarget] : {std::pair<const char*, std::string*>{"plotId", &lRecord.plotId}, {"plotTotemId", &lRecord.plotTotemId}}) {
      auto lMember = lPlot.find(lName);
      if (lMember == lPlot.end() || lMember->is_null()) continue;
      if (!lMember->is_string()) {
        aError = lWhere + "." + lName + "\" is not a text";
        return false;
      }
      *lTarget = lMember->get<std::string>();
    }
    aPlots.push_back(std::move(lRecord));
  }
  return true;
}
}  // namespace

std::shared_ptr<TotemObjectData> TotemObjectData::FromJson(std::string_view aText, std::string* aError) {
  auto lRecord = std::make_shared<TotemObjectData>();
  if (aText.empty()) return lRecord;
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (lJson && !lJson->is_object()) lError = "not a JSON object";
  const bool lRead = lJson && lJson->is_object() && ReadIds(*lJson, lRecord->unlockedTotemIds, lError) &&
                     ReadPlots(*lJson, lRecord->totemPlots, lError);
  if (!lRead) {
    if (aError) *aError = lError;
    return nullptr;
  }
  lRecord->OnAfterDeserialize();
  return lRecord;
}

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
  onChanged.Invoke();
  return true;
}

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

void TotemObjectData::OnAfterDeserialize() {
  plotsById.clear();
  for (const TotemPlotData& lPlot : totemPlots) plotsById[lPlot.plotId] = lPlot;
}
