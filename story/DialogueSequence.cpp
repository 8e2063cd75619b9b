/*
 * Turns a JSON conversation into frames, and fills in their text as a separate step. Load keeps
 * each parsed sequence by path and hands the same object to every caller, so text written by
 * Initialize is seen by all of them. Loading leaves the frames' text empty: Initialize has to run
 * before they are shown, and again after a language change.
 */
#include "story/DialogueSequence.h"

#include <algorithm>
#include <unordered_map>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Reads a conversation in named steps, a frame and its two speakers; the content reader keeps the
// first fault.
struct SequenceReader {
  DialogueSequence sequence;
  ContentReader reader;

  void ReadAll(const OrderedJson& aJson) {
    if (!reader.RequireObject(aJson, "")) return;
    reader.Read(aJson, "fileName", "", sequence.fileName, true);
    reader.ForEach(aJson, "frames", "", true, [&](const OrderedJson& e, const std::string& w) { ReadFrame(e, w); });
  }

  void ReadFrame(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    DialogueFrame lFrame;
    ReadSpeaker(e, "left", w, lFrame.left);
    ReadSpeaker(e, "right", w, lFrame.right);
    reader.Read(e, "isLeftSpeaking", w, lFrame.isLeftSpeaking);
    reader.Read(e, "textId", w, lFrame.textId, true);
    // Once a fault is recorded no further frame is added; FromJson then drops the whole sequence
    // and leaves its target untouched.
    if (reader.Ok()) sequence.frames.push_back(std::move(lFrame));
  }

  void ReadSpeaker(const OrderedJson& aFrame, const char* aSide, const std::string& aWhere, DialogueSpeaker& aSpeaker) {
    // A side is optional: without it the frame keeps a speaker with no character and the Default
    // expression.
    const OrderedJson* lJson = reader.Find(aFrame, aSide, aWhere, false);
    if (!lJson) return;
    const std::string w = ContentReader::Member(aWhere, aSide);
    if (!reader.RequireObject(*lJson, w)) return;
    DialogueSpeaker lSpeaker;
    std::string lPath;
    reader.Read(*lJson, "character", w, lPath);
    reader.ReadOneOf(*lJson, "expression", w, lSpeaker.expression, Character::Expressions());
    if (reader.Failed()) return;
    // An empty path is valid and means no character, but a path that loads nothing fails the whole
    // sequence.
    if (!lPath.empty()) {
      lSpeaker.character = Character::Load(lPath);
      if (!lSpeaker.character) return reader.Fail(ContentReader::Member(w, "character"), "names no character: " + ContentReader::Quoted(lPath));
    }
    aSpeaker = std::move(lSpeaker);
  }
};
}  // namespace

bool DialogueSequence::FromJson(const OrderedJson& aJson, DialogueSequence& aSequence, std::string& aError) {
  SequenceReader lRead;
  lRead.ReadAll(aJson);
  if (lRead.reader.Failed()) {
    aError = lRead.reader.Error();
    return false;
  }
  aSequence = std::move(lRead.sequence);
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
    Log::ErrorF("Failed to load dialogue {}", ContentReader::Line(aPath, lError.empty() ? "missing" : lError));
    return nullptr;
  }
  // Only successes are kept, so a path that failed is read and logged again on the next call.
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
    // Overwriting with the id also removes text left from an earlier language. The list of
    // reported ids lives in the shared sequence, so repeated calls do not repeat the warning.
    lFrame.text = lFrame.textId;
    if (std::find(reportedMissingIds.begin(), reportedMissingIds.end(), lFrame.textId) == reportedMissingIds.end()) {
      reportedMissingIds.push_back(lFrame.textId);
      Log::WarningF("Dialogue text {} is not in {}; showing the id", lFrame.textId, fileName);
    }
  }
}
