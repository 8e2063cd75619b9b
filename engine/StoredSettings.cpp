#include "engine/StoredSettings.h"

#include <system_error>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
SettingsStore& Store() { return Engine::Current().Settings(); }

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
void StoredSettings::SetFloat(std::string_view aKey, float aValue) { Store().Values()[std::string(aKey)] = aValue; }
void StoredSettings::SetString(std::string_view aKey, std::string_view aValue) {
  Store().Values()[std::string(aKey)] = std::string(aValue);
}
bool StoredSettings::HasKey(std::string_view aKey) { return Store().Values().count(aKey) != 0; }
void StoredSettings::DeleteKey(std::string_view aKey) {
  auto& lValues = Store().Values();
  if (auto lIt = lValues.find(aKey); lIt != lValues.end()) lValues.erase(lIt);
}
void StoredSettings::DeleteAll() { Store().Values().clear(); }
bool StoredSettings::Save() { return Store().Save(); }

SettingsStore::SettingsStore(std::filesystem::path aFile) : mFile(std::move(aFile)) {}

void SettingsStore::Load() {
  mValues.clear();
  std::error_code lEc;
  if (mFile.empty() || !std::filesystem::exists(mFile, lEc)) return;
  auto lText = Files::ReadText(mFile);
  std::string lError;
  std::optional<OrderedJson> lJson;
  if (lText) lJson = Json::Parse(*lText, &lError);
  bool lOk = lJson && lJson->is_object();
  if (lOk) {
    for (auto& [lKey, lValue] : lJson->items()) {
      if (lValue.is_number_integer())
        mValues[lKey] = lValue.get<int>();
      else if (lValue.is_number_float())
        mValues[lKey] = lValue.get<float>();
      else if (lValue.is_string())
        mValues[lKey] = lValue.get<std::string>();
      else {
        lOk = false;
        lError = "key '" + lKey + "' holds neither a number nor a text";
        break;
      }
    }
  } else if (lJson) {
    lError = "not a JSON object";
  }
  if (lOk) return;
  mValues.clear();
  std::filesystem::path lAside = mFile;
  lAside += ".corrupt";
  std::filesystem::copy_file(mFile, lAside, std::filesystem::copy_options::overwrite_existing, lEc);
  Log::ErrorF("Stored settings {} could not be read ({}); kept as {} and starting empty", mFile.string(),
              lText ? lError : "unreadable", lAside.filename().string());
}

bool SettingsStore::Save() {
  OrderedJson lJson = OrderedJson::object();
  for (const auto& [lKey, lValue] : mValues) std::visit([&](const auto& v) { lJson[lKey] = v; }, lValue);
  std::string lError;
  if (!Files::WriteAtomic(mFile, lJson.dump(), &lError)) {
    Log::ErrorF("Stored settings could not be written to {}: {}", mFile.string(), lError);
    return false;
  }
  return true;
}
