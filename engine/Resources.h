#pragma once
// Resources by path from the content folder: "LevelData/Level_12" is content/LevelData/Level_12.json
// (or .xml, .txt, or any other ending). Lookup ignores case. A miss is an empty result, never an error
// of its own; callers log what they were looking for. Templates (prefabs) are registered builders,
// found by the same kind of path, built once on first use.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"
#include "engine/Xml.h"

class GameObject;

struct TextAsset {
  std::string name;  // the file name without its ending
  std::string path;  // the resource path as asked
  std::string text;
};

// A background resource load: the asset is there when IsDone (at the routine step of the next frame).
class ResourceRequest : public CustomWait {
 public:
  bool IsDone() const;
  bool KeepWaiting() const override { return !IsDone(); }
  float Progress() const { return IsDone() ? 1.0f : 0.0f; }
  // Empty when the path names nothing.
  const std::optional<TextAsset>& Asset() const { return mAsset; }
  GameObject* Template() const;

 private:
  friend class Resources;
  std::optional<TextAsset> mAsset;
  std::string mTemplatePath;
  uint64_t mReadyFrame = 0;
};

class Resources {
 public:
  using TemplateBuilder = std::function<void(GameObject& aRoot)>;

  static std::optional<TextAsset> LoadText(std::string_view aPath);
  // nullopt when missing or not JSON (aError says which).
  static std::optional<OrderedJson> LoadJson(std::string_view aPath, std::string* aError = nullptr);
  static std::unique_ptr<Xml::Document> LoadXml(std::string_view aPath, std::string* aError = nullptr);
  // Every text asset directly in a folder ("Localization/Text"), sorted by path.
  static std::vector<TextAsset> LoadAllText(std::string_view aFolder);
  static bool Exists(std::string_view aPath);
  // The file behind a path, for tools and error messages.
  static std::optional<std::filesystem::path> FileOf(std::string_view aPath);

  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view aPath);

  // Process-wide template registration: aBuilder fills the (inactive, scene-less) root object.
  static void RegisterTemplate(std::string aPath, TemplateBuilder aBuilder);
  static bool IsTemplateRegistered(std::string_view aPath);
  // The template object, built on first use; null for an unknown path. Never give it callbacks:
  // copy it with GameObject::Instantiate.
  static GameObject* LoadTemplate(std::string_view aPath);
};

// The content index the engine builds at start.
class ContentIndex {
 public:
  explicit ContentIndex(std::filesystem::path aRoot);
  const std::filesystem::path& Root() const { return mRoot; }
  std::optional<std::filesystem::path> Find(std::string_view aPath) const;
  std::vector<std::filesystem::path> InFolder(std::string_view aFolder) const;

 private:
  std::filesystem::path mRoot;
  std::map<std::string, std::vector<std::filesystem::path>> mByKey;  // lower-case path without ending
};
