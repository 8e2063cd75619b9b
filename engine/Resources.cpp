/*
 * Finds content files by forgiving path keys and loads them as text, JSON or XML. ContentIndex
 * scans the root once, in its constructor, and lookups then go through its map, so files added
 * later are not found. Resources asks the current engine's index for the file and reads its
 * contents afresh on each load. Asynchronous requests use the same loading path and merely report
 * completion later.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {
std::string Key(std::string_view aPath) {
  std::string lKey = Files::Lower(aPath);
  std::replace(lKey.begin(), lKey.end(), '\\', '/');
  while (!lKey.empty() && lKey.front() == '/') lKey.erase(lKey.begin());
  while (!lKey.empty() && lKey.back() == '/') lKey.pop_back();
  return lKey;
}
// Decides which file wins when several share a key: level.json comes before level.xml, then
// level.txt, then other endings.
int EndingRank(const std::filesystem::path& aPath) {
  const std::string lExt = Files::Lower(aPath.extension().string());
  if (lExt == ".json") return 0;
  if (lExt == ".xml") return 1;
  if (lExt == ".txt") return 2;
  return 3;
}
}  // namespace

ContentIndex::ContentIndex(std::filesystem::path aRoot) : mRoot(std::move(aRoot)) {
  // The error code overloads report filesystem failures without throwing; a failed step ends the
  // scan and keeps what was gathered so far.
  std::error_code lEc;
  if (mRoot.empty() || !std::filesystem::is_directory(mRoot, lEc)) return;
  for (auto lIt = std::filesystem::recursive_directory_iterator(mRoot, lEc);
       !lEc && lIt != std::filesystem::recursive_directory_iterator(); lIt.increment(lEc)) {
    if (!lIt->is_regular_file(lEc)) continue;
    const auto lRel = std::filesystem::relative(lIt->path(), mRoot, lEc).generic_string();
    std::string lWithout = lRel;
    const size_t lSlash = lWithout.find_last_of('/');
    const size_t lNameStart = lSlash == std::string::npos ? 0 : lSlash + 1;
    // The dot must lie past the start of the file name, so "v1.2/readme" and ".config" keep their
    // full form.
    if (auto lDot = lWithout.find_last_of('.'); lDot != std::string::npos && lDot > lNameStart)
      lWithout = lWithout.substr(0, lDot);
    mByKey[Key(lWithout)].push_back(lIt->path());
    // A file with an ending gets two keys, so "ui/menu.json" answers to "ui/menu" as well.
    if (lWithout != lRel) mByKey[Key(lRel)].push_back(lIt->path());
  }
  for (auto& [lKey, lList] : mByKey)
    std::sort(lList.begin(), lList.end(), [](const auto& a, const auto& b) {
      // Comparing paths on equal rank makes the winner independent of the order in which the
      // directory was read.
      return EndingRank(a) != EndingRank(b) ? EndingRank(a) < EndingRank(b) : a < b;
    });
}

std::optional<std::filesystem::path> ContentIndex::Find(std::string_view aPath) const {
  auto lIt = mByKey.find(Key(aPath));
  if (lIt == mByKey.end() || lIt->second.empty()) return std::nullopt;
  return lIt->second.front();
}

std::vector<std::filesystem::path> ContentIndex::InFolder(std::string_view aFolder) const {
  const std::string lFolder = Key(aFolder);
  std::vector<std::filesystem::path> lOut;
  for (const auto& [lKey, lList] : mByKey) {
    const size_t lSlash = lKey.find_last_of('/');
    const std::string lParent = lSlash == std::string::npos ? std::string() : lKey.substr(0, lSlash);
    // Only direct children match, not deeper folders. Top-level keys have an empty parent, so an
    // empty folder name lists the root.
    if (lParent != lFolder) continue;
    for (const auto& lPath : lList)
      if (std::find(lOut.begin(), lOut.end(), lPath) == lOut.end()) lOut.push_back(lPath);
  }
  std::sort(lOut.begin(), lOut.end());
  return lOut;
}

std::optional<std::filesystem::path> Resources::FileOf(std::string_view aPath) {
  return Engine::Current().Content().Find(aPath);
}

bool Resources::Exists(std::string_view aPath) { return FileOf(aPath).has_value() || IsTemplateRegistered(aPath); }

std::optional<TextAsset> Resources::LoadText(std::string_view aPath) {
  auto lFile = FileOf(aPath);
  if (!lFile) return std::nullopt;
  auto lText = Files::ReadText(*lFile);
  if (!lText) return std::nullopt;
  // The asset carries the path as requested, whereas LoadAllText records the path of the file
  // found.
  return TextAsset{lFile->stem().string(), std::string(aPath), std::move(*lText)};
}

std::optional<OrderedJson> Resources::LoadJson(std::string_view aPath, std::string* aError) {
  auto lAsset = LoadText(aPath);
  if (!lAsset) {
    if (aError) *aError = "not found";
    return std::nullopt;
  }
  return Json::Parse(lAsset->text, aError);
}

std::unique_ptr<Xml::Document> Resources::LoadXml(std::string_view aPath, std::string* aError) {
  auto lAsset = LoadText(aPath);
  if (!lAsset) {
    if (aError) *aError = "not found";
    return nullptr;
  }
  return Xml::Parse(lAsset->text, aError);
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view aFolder) {
  std::vector<TextAsset> lOut;
  for (const auto& lPath : Engine::Current().Content().InFolder(aFolder))
    if (auto lText = Files::ReadText(lPath)) lOut.push_back({lPath.stem().string(), lPath.string(), std::move(*lText)});
  return lOut;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view aPath) {
  auto lRequest = std::make_shared<ResourceRequest>();
  // Reading happens right here, within the call; only readiness is deferred. A request made in
  // frame 10 is done from frame 11 on.
  lRequest->mAsset = LoadText(aPath);
  // A readable file takes precedence over a template registered under the same path.
  if (!lRequest->mAsset && IsTemplateRegistered(aPath)) lRequest->mTemplatePath = std::string(aPath);
  lRequest->mReadyFrame = Time::FrameCount() + 1;
  return lRequest;
}

bool ResourceRequest::IsDone() const { return Time::FrameCount() >= mReadyFrame; }

GameObject* ResourceRequest::Template() const {
  // The template is looked up at each call, not when the request was made, and stays null until
  // the request is done.
  return mTemplatePath.empty() || !IsDone() ? nullptr : Resources::LoadTemplate(mTemplatePath);
}
