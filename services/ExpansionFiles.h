#pragma once
// The expansion-file downloader stand-in. The main expansion file is the content folder itself:
// the folder is the content folder's parent, the main file's path is the content folder. Stored
// settings play the other roads: kNoFolderSetting 1 (no external storage), kMissingSetting 1 (the
// main file is absent until FetchOBB "downloads" it).
#include <optional>
#include <string>
#include <string_view>

class ExpansionFiles {
 public:
  static constexpr std::string_view kNoFolderSetting = "Services.NoExpansionFolder";
  static constexpr std::string_view kMissingSetting = "Services.MissingExpansionFile";

  static void SetPublicKey(std::string aKey);
  static const std::string& PublicKey();
  // The expansion-file folder; none when external storage is unavailable.
  static std::optional<std::string> GetExpansionFilePath();
  // The main expansion file in aFolder; none when absent or for no folder.
  static std::optional<std::string> GetMainOBBPath(const std::optional<std::string>& aFolder);
  static std::optional<std::string> GetMainOBBPath() { return GetMainOBBPath(GetExpansionFilePath()); }
  // Starts the download of the missing files: here the main file is there at once.
  static void FetchOBB();
  static int FetchCount();
  static void Reset();
};
