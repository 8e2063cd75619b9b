/*
 * Derives both expansion paths from the content folder, with stored settings able to turn either
 * answer into none. FetchOBB deletes the setting that hides the main file, so the next
 * GetMainOBBPath finds it.
 */
#include "services/ExpansionFiles.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace {
struct State {
  std::string publicKey;
  int fetches = 0;
};
State& Get() {
  static State sState;
  return sState;
}
}  // namespace

void ExpansionFiles::SetPublicKey(std::string aKey) { Get().publicKey = std::move(aKey); }
const std::string& ExpansionFiles::PublicKey() { return Get().publicKey; }

std::optional<std::string> ExpansionFiles::GetExpansionFilePath() {
  if (StoredSettings::GetInt(kNoFolderSetting, 0) == 1) return std::nullopt;
  return Application::ContentPath().parent_path().string();
}

std::optional<std::string> ExpansionFiles::GetMainOBBPath(const std::optional<std::string>& aFolder) {
  // aFolder is tested only for being present; its text plays no part in the returned path.
  if (!aFolder || StoredSettings::GetInt(kMissingSetting, 0) == 1) return std::nullopt;
  return Application::ContentPath().string();
}

void ExpansionFiles::FetchOBB() {
  ++Get().fetches;
  Log::Info("Expansion files: download started");
  StoredSettings::DeleteKey(kMissingSetting);
}

int ExpansionFiles::FetchCount() { return Get().fetches; }
// The stored settings are left as they are.
void ExpansionFiles::Reset() { Get() = State{}; }
