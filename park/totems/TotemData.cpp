#include "park/totems/TotemData.h"

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void TotemData::Unlock() {
  if (!isLocked) return;
  isLocked = false;
  Log::Info("Unlocked: " + id);
}

void TotemData::TotemActivateTest() const { Log::Info("Calling OnActivate on totem: " + id); }
void TotemData::TotemDeActivateTest() const { Log::Info("Calling OnDeactivate on totem: " + id); }

void TotemData::ModifyLifeCap(int aAmount) const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  Lives& lLives = lData->GetLives();
  const int lOld = lLives.Max();
  if (lLives.AdjustCap(aAmount)) Log::Info(fmt::format("Adjusted life cap from {} to {}", lOld, lLives.Max()));
}

void TotemData::Run(const Effect& aEffect) {
  if (aEffect.call == "Unlock")
    Unlock();
  else if (aEffect.call == "TotemActivateTest")
    TotemActivateTest();
  else if (aEffect.call == "TotemDeActivateTest")
    TotemDeActivateTest();
  else if (aEffect.call == "ModifyLifeCap")
    ModifyLifeCap(aEffect.amount);
}

void TotemData::ConnectEffects() {
  // The definitions live as long as the list that owns them; the listeners hold plain copies.
  for (const Effect& lEffect : activateEffects) onActivate.AddSceneListener([this, lEffect] { Run(lEffect); });
  for (const Effect& lEffect : deactivateEffects) onDeactivate.AddSceneListener([this, lEffect] { Run(lEffect); });
}

void TotemDataList::Init() {
  for (const auto& lTotem : totemData)
    if (lTotem && !totemDataById.count(lTotem->id)) totemDataById.emplace(lTotem->id, lTotem);
}

TotemData* TotemDataList::Find(const std::string& aId) const {
  auto lIt = totemDataById.find(aId);
  return lIt == totemDataById.end() ? nullptr : lIt->second.get();
}

namespace {
const char* kCalls[] = {"Unlock", "TotemActivateTest", "TotemDeActivateTest", "ModifyLifeCap"};

bool ReadEffects(const OrderedJson& aTotem, const char* aMember, std::vector<TotemData::Effect>& aOut,
                 const std::string& aWhere, std::string& aError) {
  auto lIt = aTotem.find(aMember);
  if (lIt == aTotem.end()) return true;
  if (!lIt->is_array()) {
    aError = fmt::format("{}.{} is not a list", aWhere, aMember);
    return false;
  }
  for (size_t i = 0; i < lIt->size(); ++i) {
    const OrderedJson& lEntry = (*lIt)[i];
    const std::string lAt = fmt::format("{}.{}[{}]", aWhere, aMember, i);
    TotemData::Effect lEffect;
    if (!lEntry.is_object() || !lEntry.contains("call") || !lEntry["call"].is_string()) {
      aError = lAt + ": missing text member \"call\"";
      return false;
    }
    lEffect.call = lEntry["call"].get<std::string>();
    if (std::find(std::begin(kCalls), std::end(kCalls), lEffect.call) == std::end(kCalls)) {
      aError = fmt::format("{}: \"{}\" is not a totem operation", lAt, lEffect.call);
      return false;
    }
    if (auto lAmount = lEntry.find("amount"); lAmount != lEntry.end()) {
      if (!lAmount->is_number_integer()) {
        aError = lAt + ".amount is not a whole number";
        return false;
      }
      lEffect.amount = lAmount->get<int>();
    }
    aOut.push_back(std::move(lEffect));
  }
  return true;
}
}  // namespace

std::optional<TotemDataList> TotemDataList::FromJson(const OrderedJson& aJson, std::string& aError) {
  TotemDataList lList;
  auto lItems = aJson.is_object() ? aJson.find("totemData") : aJson.end();
  if (!aJson.is_object() || lItems == aJson.end() || !lItems->is_array()) {
    aError = "missing list \"totemData\"";
    return std::nullopt;
  }
  for (size_t i = 0; i < lItems->size(); ++i) {
    const OrderedJson& lEntry = (*lItems)[i];
    const std::string lWhere = fmt::format("totemData[{}]", i);
    if (!lEntry.is_object()) {
      aError = lWhere + " is not an object";
      return std::nullopt;
    }
    auto lTotem = std::make_shared<TotemData>();
    for (auto [lName, lTarget] : {std::pair<const char*, std::string*>{"id", &lTotem->id}, {"totemName", &lTotem->totemName},
                                  {"totemSprite", &lTotem->totemSprite}}) {
      auto lIt = lEntry.find(lName);
      if (lIt == lEntry.end() || !lIt->is_string()) {
        aError = fmt::format("{}: missing text member \"{}\"", lWhere, lName);
        return std::nullopt;
      }
      *lTarget = lIt->get<std::string>();
    }
    if (auto lIt = lEntry.find("isLocked"); lIt != lEntry.end()) {
      if (!lIt->is_boolean()) {
        aError = lWhere + ".isLocked is not true or false";
        return std::nullopt;
      }
      lTotem->isLocked = lIt->get<bool>();
    }
    if (auto lIt = lEntry.find("cost"); lIt != lEntry.end()) {
      if (!lIt->is_number_integer()) {
        aError = lWhere + ".cost is not a whole number";
        return std::nullopt;
      }
      lTotem->cost = lIt->get<int>();
    }
    if (!ReadEffects(lEntry, "onActivate", lTotem->activateEffects, lWhere, aError) ||
        !ReadEffects(lEntry, "onDeactivate", lTotem->deactivateEffects, lWhere, aError))
      return std::nullopt;
    lList.totemData.push_back(std::move(lTotem));
  }
  return lList;
}

std::shared_ptr<TotemDataList> TotemDataList::Load(const std::string& aPath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  std::optional<TotemDataList> lList = lJson ? FromJson(*lJson, lError) : std::nullopt;
  if (!lList) {
    Log::ErrorF("Totem list {}: {}", aPath, lError.empty() ? std::string("not found") : lError);
    return nullptr;
  }
  auto lShared = std::make_shared<TotemDataList>(std::move(*lList));
  for (const auto& lTotem : lShared->totemData) lTotem->ConnectEffects();
  return lShared;
}
