#include "story/DialogueSequence.h"

#include <algorithm>
#include <unordered_map>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
bool ReadSpeaker(const OrderedJson& aJson, DialogueSpeaker& aSpeaker, std::string& aError) {
  if (!aJson.is_object()) {
    aError = "must be an object";
    return false;
  }
  DialogueSpeaker lSpeaker;
  if (auto lIt = aJson.find("character"); lIt != aJson.end()) {
    if (!lIt->is_string()) {
      aError = "\"character\" must be a text";
      return false;
    }
    const std::string lPath = lIt->get<std::string>();
    if (!lPath.empty()) {
      lSpeaker.character = Character::Load(lPath);
      if (!lSpeaker.character) {
        aError = "\"character\" names no character: \"" + lPath + "\"";
        return false;
      }
    }
  }
  if (auto lIt = aJson.find("expression"); lIt != aJson.end()) {
    if (!lIt->is_string() || !Character::ParseExpression(lIt->get<std::string>(), lSpeaker.expression)) {
      aError = "\"expression\" must name an expression (Default, Happy, Sad, Angry, Confused, Surprised, Annoyed, Proud)";
      return false;
    }
  }
  aSpeaker = std::move(lSpeaker);
  return true;
}
}  // namespace

bool DialogueSequence::FromJson(const OrderedJson& aJson, DialogueSequence& aSequence, std::string& aError) {
  if (!aJson.is_object() || !aJson.contains("fileName") || !aJson["fileName"].is_string()) {
    aError = "\"fileName\" must be a text";
    return false;
  }
  if (!aJson.contains("frames") || !aJson["frames"].is_array()) {
    aError = "\"frames\" must be a list";
    return false;
  }
  DialogueSequence lSequence;
  lSequence.fileName = aJson["fileName"].get<std::string>();
  const OrderedJson& lFrames = aJson["frames"];
  for (size_t i = 0; i < lFrames.size(); ++i) {
    const OrderedJson& lEntry = lFrames[i];
    const std::string lWhere = "\"frames\"[" + std::to_string(i) + "]";
    if (!lEntry.is_object()) {
      aError = lWhere + " must be an object";
      return false;
    }
    DialogueFrame lFrame;
    for (const char* lSide : {"left", "right"}) {
      if (!lEntry.contains(lSide)) continue;
      if (!ReadSpeaker(lEntry[lSide], std::string_view(lSide) == "left" ? lFrame.left : lFrame.right, aError)) {
        aError = lWhere + "." + lSide + ": " + aError;
        return false;
      }
    }
    if (auto lIt = lEntry.find("isLeftSpeaking"); lIt != lEntry.end()) {
      if (!lIt->is_boolean()) {
        aError = lWhere + ".isLeftSpeaking must be true or false";
        return false;
      }
      lFrame.isLeftSpeaking = lIt->get<bool>();
    }
    if (!lEntry.contains("textId") || !lEntry["textId"].is_string()) {
      aError = lWhere + ".textId must be a text";
      return false;
    }
    lFrame.textId = lEntry["textId"].get<std::string>();
    lSequence.frames.push_back(std::move(lFrame));
  }
  aSequence = std::move(lSequence);
  return true;
}

std::shared_ptr<DialogueSequence> DialogueSequence::Load(std::string_view aPath) {
  static std::unordered_map<std::string, std::shared_ptr<DialogueSequence>> sLoaded;
  const std::string lKey(aPath);
  if (auto lIt = sLoaded.find(lKey); lIt != sLoaded.end()) return lIt->second;
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
  auto lSequence = std::make_shared<DialogueSequence>();
  if (!lJson || !FromJson(*lJson, *lSequence, lError)) {
    Log::ErrorF("Failed to load dialogue {}: {}", aPath, lError.empty() ? "missing" : lError);
    return nullptr;
  }
  sLoaded.emplace(lKey, lSequence);
  return lSequence;
}

void DialogueSequence::Initialize() {
  LocalizationManager* lLocalization = LocalizationManager::Instance();
  if (!lLocalization) {
    Log::Info("LocalizationManager is null before setting initial language.");
    return;
  }
  const std::string lLanguage =
      lLocalization->CurrentLanguageAbbreviation.empty() ? std::string("en") : lLocalization->CurrentLanguageAbbreviation;
  TranslationContainer lTable(fileName, lLanguage);
  for (DialogueFrame& lFrame : frames) {
    if (lTable.Contains(lFrame.textId)) {
      lFrame.text = lTable.Item(lFrame.textId);
      continue;
    }
    lFrame.text = lFrame.textId;
    if (std::find(reportedMissingIds.begin(), reportedMissingIds.end(), lFrame.textId) == reportedMissingIds.end()) {
      reportedMissingIds.push_back(lFrame.textId);
      Log::WarningF("Dialogue text {} is not in {}; showing the id", lFrame.textId, fileName);
    }
  }
}
