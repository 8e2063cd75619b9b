#pragma once
// The engine's key-value store of ints, floats and texts, kept in "settings.json" in the data folder.
// Read at start, written by Save and at quit. A getter for a missing key, or a key holding another
// type, returns the default given. A float that is infinite or NaN is never stored (SetFloat logs one
// line and leaves the setting as it was), so the file never holds one.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class StoredSettings {
 public:
  static int GetInt(std::string_view aKey, int aDefault = 0);
  static float GetFloat(std::string_view aKey, float aDefault = 0.0f);
  static std::string GetString(std::string_view aKey, std::string_view aDefault = "");
  static void SetInt(std::string_view aKey, int aValue);
  static void SetFloat(std::string_view aKey, float aValue);
  static void SetString(std::string_view aKey, std::string_view aValue);
  static bool HasKey(std::string_view aKey);
  static void DeleteKey(std::string_view aKey);
  static void DeleteAll();
  // Writes the file; false (logged) when it cannot be written.
  static bool Save();
};

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  explicit SettingsStore(std::filesystem::path aFile);
  // Reads the file. A file that is not a settings file (not a JSON object, a member that is neither a
  // number nor a text, an integer outside int, a float outside float) is logged in one line naming
  // the file and the key, kept beside as ".corrupt" (".corrupt.1", ... when that is taken), and the
  // store starts empty.
  void Load();
  // The values of a settings file's text; nullopt with aError naming the key when it is not one.
  static std::optional<std::map<std::string, Value, std::less<>>> Parse(std::string_view aText, std::string& aError);
  bool Save();
  std::map<std::string, Value, std::less<>>& Values() { return mValues; }
  const std::filesystem::path& File() const { return mFile; }

 private:
  std::filesystem::path mFile;
  std::map<std::string, Value, std::less<>> mValues;
};
