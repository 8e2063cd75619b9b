/*
 * Reads the totem list from JSON, wires each totem's effects to its two events and runs them. Load
 * parses the resource, FromJson checks it through ListReader, and ConnectEffects then attaches the
 * parsed effects to the events. Raising an event therefore ends in Run, which picks the operation
 * by its name. The lookup by id is a separate step: Find gives null for every id until Init has
 * filled the map.
 */
#include "park/totems/TotemData.h"

#include <array>

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

// Changes the definition in memory only; the player's saved list of unlocked totems is not touched
// here. A repeated call returns before the log line.
void TotemData::Unlock() {
  if (!isLocked) return;
  isLocked = false;
  Log::Info("Unlocked: " + id);
}

void TotemData::TotemActivateTest() const { Log::Info("Calling OnActivate on totem: " + id); }
void TotemData::TotemDeActivateTest() const { Log::Info("Calling OnDeactivate on totem: " + id); }

// The amount is signed: with 1 under onActivate and -1 under onDeactivate, placing a totem asks
// for one life more and replacing it asks for one less. Without player data nothing happens.
void TotemData::ModifyLifeCap(int aAmount) const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  Lives& lLives = lData->GetLives();
  // Read before AdjustCap, because the log line needs the value from before the change.
  const int lOld = lLives.Max();
  if (lLives.AdjustCap(aAmount)) Log::Info(fmt::format("Adjusted life cap from {} to {}", lOld, lLives.Max()));
}

// A name that matches no branch does nothing. Adding an operation takes a branch here as well as
// an entry in Call and kCalls, since the reader accepts just the names in that table.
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

// Every call adds a fresh set of listeners, so a second call would make a ModifyLifeCap of 1 count
// as 2 on each activation. The listeners also capture this, so a connected definition must stay at
// its address.
void TotemData::ConnectEffects() {
  // The definitions live as long as the list that owns them; the listeners hold plain copies.
  for (const Effect& lEffect : activateEffects) onActivate.AddSceneListener([this, lEffect] { Run(lEffect); });
  for (const Effect& lEffect : deactivateEffects) onDeactivate.AddSceneListener([this, lEffect] { Run(lEffect); });
}

// The map shares ownership with the vector. Null entries are skipped, and running this again
// leaves the ids already indexed as they are.
void TotemDataList::Init() {
  for (const auto& lTotem : totemData)
    if (lTotem && !totemDataById.count(lTotem->id)) totemDataById.emplace(lTotem->id, lTotem);
}

// The pointer is borrowed: the list keeps ownership of the definition.
TotemData* TotemDataList::Find(const std::string& aId) const {
  auto lIt = totemDataById.find(aId);
  return lIt == totemDataById.end() ? nullptr : lIt->second.get();
}

namespace {
// The values double as positions in kCalls, so both must keep the same order. ModifyLifeCap is 3,
// for example, and kCalls[3] holds its name.
enum class Call { Unlock, TotemActivateTest, TotemDeActivateTest, ModifyLifeCap };
constexpr std::array<std::pair<std::string_view, Call>, 4> kCalls{{{"Unlock", Call::Unlock},
                                                                   {"TotemActivateTest", Call::TotemActivateTest},
                                                                   {"TotemDeActivateTest", Call::TotemDeActivateTest},
                                                                   {"ModifyLifeCap", Call::ModifyLifeCap}}};

// Reads the list in named steps, a totem and its effect lists; the content reader keeps the first fault.
struct ListReader {
  TotemDataList list;
  ContentReader reader;

  void ReadAll(const OrderedJson& aJson) {
    reader.ForEach(aJson, "totemData", "", true, [&](const OrderedJson& e, const std::string& w) { ReadTotem(e, w); });
  }

  void ReadTotem(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    auto lTotem = std::make_shared<TotemData>();
    reader.Read(e, "id", w, lTotem->id, true);
    reader.Read(e, "totemName", w, lTotem->totemName, true);
    reader.Read(e, "totemSprite", w, lTotem->totemSprite, true);
    reader.Read(e, "isLocked", w, lTotem->isLocked);
    reader.Read(e, "cost", w, lTotem->cost);
    ReadEffects(e, "onActivate", w, lTotem->activateEffects);
    ReadEffects(e, "onDeactivate", w, lTotem->deactivateEffects);
    // The reader's state covers the whole list, so after the first fault no later totem is added
    // either.
    if (reader.Ok()) list.totemData.push_back(std::move(lTotem));
  }

  void ReadEffects(const OrderedJson& aTotem, const char* aField, const std::string& aWhere,
                   std::vector<TotemData::Effect>& aOut) {
    reader.ForEach(aTotem, aField, aWhere, false, [&](const OrderedJson& e, const std::string& w) {
      if (!reader.RequireObject(e, w)) return;
      TotemData::Effect lEffect;
      Call lCall{};
      reader.ReadOneOf(e, "call", w, lCall, kCalls, true);
      reader.Read(e, "amount", w, lEffect.amount);
      // lCall starts as the zero value, which is Unlock; going on after a failed read could store
      // an operation that the content never named.
      if (reader.Failed()) return;
      lEffect.call = std::string(kCalls[static_cast<size_t>(lCall)].first);
      aOut.push_back(std::move(lEffect));
    });
  }
};
}  // namespace

// All or nothing: one fault anywhere drops the totems already read. aError is written on failure
// only, and the returned list is neither indexed nor connected yet.
std::optional<TotemDataList> TotemDataList::FromJson(const OrderedJson& aJson, std::string& aError) {
  ListReader lRead;
  lRead.ReadAll(aJson);
  if (lRead.reader.Failed()) {
    aError = lRead.reader.Error();
    return std::nullopt;
  }
  return std::move(lRead.list);
}

std::shared_ptr<TotemDataList> TotemDataList::Load(const std::string& aPath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  std::optional<TotemDataList> lList = lJson ? FromJson(*lJson, lError) : std::nullopt;
  if (!lList) {
    Log::ErrorF("Totem list {}", ContentReader::Line(aPath, lError.empty() ? std::string("not found") : lError));
    return nullptr;
  }
  auto lShared = std::make_shared<TotemDataList>(std::move(*lList));
  // Connecting waits until the whole list has been accepted. Moving the list did not move the
  // definitions, because the vector holds pointers to them, so the captured addresses stay valid.
  for (const auto& lTotem : lShared->totemData) lTotem->ConnectEffects();
  return lShared;
}
