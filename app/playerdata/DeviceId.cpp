/*
 * Looks for the device's id in its file, then in the stored setting, and makes a GUID when neither
 * holds one. What it ends up with is written to the file, so the next call stops at the first
 * step.
 */
#include "app/playerdata/DeviceId.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace DeviceId {
namespace {
std::filesystem::path FilePath() { return Application::PersistentDataPath() / kFileName; }
}  // namespace

std::optional<std::string> FromText(std::string_view aText) {
  // The file is written with a line end, which is cut off here so that the id returned equals the
  // one written.
  const size_t lBegin = aText.find_first_not_of(" \t\r\n");
  if (lBegin == std::string_view::npos) return std::nullopt;
  const size_t lEnd = aText.find_last_not_of(" \t\r\n");
  const std::string_view lId = aText.substr(lBegin, lEnd - lBegin + 1);
  if (!Guid::TryParse(lId)) return std::nullopt;
  return std::string(lId);
}

std::string DeviceUniqueIdentifier() {
  if (Application::PersistentDataPath().empty()) {
    // No data folder (a bare engine): the stored setting alone keeps the id.
    std::string lId = StoredSettings::GetString(kSettingKey);
    if (lId.empty()) {
      lId = Guid::NewSecureGuid().ToString();
      StoredSettings::SetString(kSettingKey, lId);
    }
    return lId;
  }
  const std::filesystem::path lFile = FilePath();
  const std::optional<std::string> lText = Files::ReadText(lFile);
  if (lText) {
    if (std::optional<std::string> lId = FromText(*lText)) return *lId;
    Log::ErrorF("Device id file {} does not hold a device id; a new one is made", lFile.string());
  }
  std::string lId = StoredSettings::GetString(kSettingKey);
  // An empty setting, or one that is no GUID, is not taken over.
  if (!FromText(lId)) lId = Guid::NewSecureGuid().ToString();
  std::string lError;
  if (!Files::WriteAtomic(lFile, lId + "\n", &lError)) {
    // The id still lives in the stored settings for this run and the next.
    Log::ErrorF("Device id could not be written to {}: {}", lFile.string(), lError);
    // The next call finds the id here; otherwise each call could make a different one while the
    // file cannot be written.
    StoredSettings::SetString(kSettingKey, lId);
    StoredSettings::Save();
  }
  return lId;
}
}  // namespace DeviceId
