/*
 * Turns a script's JSON text into a list of events, or into one error line and no list. Load
 * fetches the text for the logging form of Parse, which wraps the form that hands the error back.
 * For each entry the registry makes an event from "type", the event reads its own fields, and a
 * branch then has its jump targets checked. The first bad entry drops the whole script.
 */
#include "framework/reelkit/ReelkitScriptData.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitBranch.h"
#include "framework/reelkit/ReelkitEventRegistry.h"

namespace Brassfern::Reelkit {

std::optional<ReelkitScriptData> ReelkitScriptData::Load(std::string_view aResourcePath) {
  auto lAsset = Resources::LoadText(aResourcePath);
  if (!lAsset) {
    Log::WarningF("Reelkit script \"{}\" not found", aResourcePath);
    return std::nullopt;
  }
  return Parse(lAsset->text, aResourcePath);
}

std::optional<ReelkitScriptData> ReelkitScriptData::Parse(std::string_view aText, std::string_view aScriptName) {
  std::string lError;
  auto lScript = Parse(aText, aScriptName, lError);
  if (!lScript) Log::Error(lError);
  return lScript;
}

std::optional<ReelkitScriptData> ReelkitScriptData::Parse(std::string_view aText, std::string_view aScriptName,
                                                          std::string& aError) {
  std::string lParseError;
  auto lJson = Json::Parse(aText, &lParseError);
  if (!lJson) {
    aError = fmt::format("Reelkit script \"{}\": not JSON ({})", aScriptName, lParseError);
    return std::nullopt;
  }
  // find runs only on an object; for other JSON the end iterator stands in, and the test below
  // gives the same error for a wrong root, a missing list and a list of the wrong kind.
  auto lList = lJson->is_object() ? lJson->find("scriptEvents") : lJson->end();
  if (!lJson->is_object() || lList == lJson->end() || !lList->is_array()) {
    aError = fmt::format("Reelkit script \"{}\": no \"scriptEvents\" list", aScriptName);
    return std::nullopt;
  }

  ReelkitScriptData lScript;
  ContentReader lReader;
  const std::string lFile = fmt::format("Reelkit script \"{}\"", aScriptName);
  const auto lCount = static_cast<int64_t>(lList->size());
  for (int64_t lIndex = 0; lIndex < lCount; ++lIndex) {
    const OrderedJson& lEntry = (*lList)[static_cast<size_t>(lIndex)];
    const std::string lWhere = ContentReader::Index("scriptEvents", static_cast<size_t>(lIndex));
    auto Fail = [&](const std::string& aWhere, const std::string& aWhat) {
      lReader.Fail(aWhere, aWhat);
      aError = lReader.Line(lFile);
    };
    if (lEntry.is_null()) {
      // The empty slot keeps later events at their authored positions, which branch targets count
      // by.
      lScript.scriptEvents.push_back(nullptr);
      continue;
    }
    if (!lEntry.is_object()) {
      Fail(lWhere, "is not an object");
      return std::nullopt;
    }
    auto lType = lEntry.find("type");
    if (lType == lEntry.end() || !lType->is_string()) {
      Fail(ContentReader::Member(lWhere, "type"), "missing");
      return std::nullopt;
    }
    auto lEvent = ReelkitEventRegistry::Create(lType->get<std::string>());
    if (!lEvent) {
      Fail(ContentReader::Member(lWhere, "type"), fmt::format("unknown event type \"{}\"", lType->get<std::string>()));
      return std::nullopt;
    }
    ReelkitFieldReader lFields(lEntry, lWhere, lReader);
    lEvent->ReadFields(lFields);
    // ReadFields returns nothing, so a failed field shows only here. All entries share the reader,
    // but parsing ends at the first failure, so it holds no error when an entry starts.
    if (!lFields.Ok()) {
      aError = lReader.Line(lFile);
      return std::nullopt;
    }
    if (auto* lBranch = dynamic_cast<ReelkitBranch*>(lEvent.get())) {
      for (const ReelkitBranch::BranchTo* lTarget : lBranch->Targets()) {
        // Compared with the full entry count, not the events loaded so far, so forward jumps pass.
        // With 5 entries, 5 is accepted and 6 refused. A negative value passes too; the sequence
        // takes it as going on to the next event.
        if (lTarget && lTarget->value > lCount) {
          Fail(lWhere, fmt::format("jump target {} (\"{}\") is outside the script of {} events", lTarget->value,
                                   lTarget->label, lCount));
          return std::nullopt;
        }
      }
    }
    lScript.scriptEvents.push_back(std::move(lEvent));
  }
  return lScript;
}

}  // namespace Brassfern::Reelkit
