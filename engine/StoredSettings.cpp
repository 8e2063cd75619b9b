/*
 * Keeps typed settings in memory and stores them as one JSON object. The static StoredSettings
 * calls work on the map of the current engine's SettingsStore; setters and deletes change only
 * that map, and Save writes it out whole. Load replaces the map from the file, with Parse
 * accepting either the entire text or nothing.
 */
#include "engine/StoredSettings.h"

#include <cmath>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
SettingsStore& Store() { return Engine::Current().Settings(); }

// Null both for a missing key and for a value of another type, with no conversion: after SetInt of
// 1, GetFloat with default 0.5 returns 0.5.
template <typename T>
const T* Get(std::string_view aKey) {
  auto& lValues = Store().Values();
  auto lIt = lValues.find(aKey);
  if (lIt == lValues.end()) return nullptr;
  return std::get_if<T>(&lIt->second);
}
}  // namespace

int StoredSettings::GetInt(std::string_view aKey, int aDefault) {
  const int* lV = Get<int>(aKey);
  return lV ? *lV : aDefault;
}
float StoredSettings::GetFloat(std::string_view aKey, float aDefault) {
  const float* lV = Get<float>(aKey);
  return lV ? *lV : aDefault;
}
std::string StoredSettings::GetString(std::string_view aKey, std::string_view aDefault) {
  const std::string* lV = Get<std::string>(aKey);
  return lV ? *lV : std::string(aDefault);
}
void StoredSettings::SetInt(std::string_view aKey, int aValue) { Store().Values()[std::string(aKey)] = aValue; }
void StoredSettings::SetFloat(std::string_view aKey, float aValue) {
  // JSON has no form for infinity or NaN, so such a value could not survive Save and Load.
  if (!std::isfinite(aValue)) {
    Log::ErrorF("StoredSettings.SetFloat: '{}' is not a finite number; the setting is left as it was", aKey);
    return;
  }
  Store().Values()[std::string(aKey)] = aValue;
}
void StoredSettings::SetString(std::string_view aKey, std::string_view aValue) {
  Store().Values()[std::string(aKey)] = std::string(aValue);
}
bool StoredSettings::HasKey(std::string_view aKey) { return Store().Values().count(aKey) != 0; }
void StoredSettings::DeleteKey(std::string_view aKey) {
  auto& lValues = Store().Values();
  // Found first and erased by iterator, so no std::string has to be built from the view.
  if (auto lIt = lValues.find(aKey); lIt != lValues.end()) lValues.erase(lIt);
}
void StoredSettings::DeleteAll() { Store().Values().clear(); }
bool StoredSettings::Save() { return Store().Save(); }

SettingsStore::SettingsStore(std::filesystem::path aFile) : mFile(std::move(aFile)) {}

// The JSON form decides the stored type: 1 becomes an int, 1.0 a float. One value of another kind,
// such as true or null, rejects the whole text, and aError names its key.
std::optional<std::map<std::string, SettingsStore::Value, std::less<>>> SettingsStore::Parse(std::string_view aText,
                                                                                        std::string& aError) {
  std::optional<OrderedJson> lJson = Json::Parse(aText, &aError);
  if (!lJson) return std::nullopt;
  if (!lJson->is_object()) {
    aError = "not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, Value, std::less<>> lValues;
  for (auto& [lKey, lValue] : lJson->items()) {
    try {
      if (lValue.is_number_integer()) {
        int lInt = 0;
        Json::ReadValue(lValue, lInt);
        lValues[lKey] = lInt;
      } else if (lValue.is_number_float()) {
        float lFloat = 0;
        Json::ReadValue(lValue, lFloat);
        lValues[lKey] = lFloat;
      } else if (lValue.is_string()) {
        lValues[lKey] = lValue.get<std::string>();
      } else {
        aError = "key '" + lKey + "' holds neither a number nor a text";
        return std::nullopt;
      }
    } catch (const Json::MemberError& lEx) {
      aError = "key '" + lKey + "': " + lEx.Reason();
      return std::nullopt;
    }
  }
  return lValues;
}

void SettingsStore::Load() {
  // Cleared first, so a missing or unreadable file leaves no earlier values behind.
  mValues.clear();
  std::error_code lEc;
  if (mFile.empty() || !std::filesystem::exists(mFile, lEc)) return;
  auto lText = Files::ReadText(mFile);
  // Stands as the reason when no text could be read; a failing Parse puts its own in its place.
  std::string lError = "unreadable";
  if (lText) {
    if (auto lValues = Parse(*lText, lError)) {
      mValues = std::move(*lValues);
      return;
    }
  }
  const std::filesystem::path lAside = Files::FreeCorruptPath(mFile);
  // Copied before starting empty, because the next successful Save replaces the contents of mFile.
  std::filesystem::copy_file(mFile, lAside, std::filesystem::copy_options::overwrite_existing, lEc);
  Log::ErrorF("Stored settings {} could not be read ({}); kept as {} and starting empty", mFile.string(), lError,
              lAside.filename().string());
}

bool SettingsStore::Save() {
  OrderedJson lJson = OrderedJson::object();
  for (const auto& lEntry : mValues) {
    const std::string& lKey = lEntry.first;
    // Visiting writes each value in its own type, which is what lets Parse tell ints, floats and
    // texts apart again.
    std::visit([&](const auto& v) { lJson[lKey] = v; }, lEntry.second);
  }
  std::string lError;
  if (!Files::WriteAtomic(mFile, lJson.dump(), &lError)) {
    Log::ErrorF("Stored settings could not be written to {}: {}", mFile.string(), lError);
    return false;
  }
  return true;
}
