#pragma once
// A Reelkit script asset: the script's events in order; an event's position is its index for branches.
//
// Content form (JSON, e.g. content/TutorialSeq/Intro.json):
//   {"scriptEvents": [{"type": "WaitForString", "eventGuid": "...", "stringToWaitFor": "advance"}, ...]}
// `type` is the event's class name (ReelkitEventRegistry); the other members are the class's fields.
// A `null` entry is a broken event: it loads as an absent entry, and the sequence reports it.
//
// Loading fails, with one error line naming the script and the index, on text that is not JSON, a
// missing "scriptEvents" list, an entry that is not an object, an unknown type, a missing or mistyped
// field, or a jump target past the end of the script (a target equal to the event count finishes the
// script and is allowed).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitScriptData {
 public:
  std::vector<std::unique_ptr<ReelkitEvent>> scriptEvents;  // null where the entry is broken

  // The script at a resource path; nullopt when there is none (a warning) or it does not load (an
  // error).
  static std::optional<ReelkitScriptData> Load(std::string_view aResourcePath);
  // The script in aText; aScriptName names it in the error line.
  static std::optional<ReelkitScriptData> Parse(std::string_view aText, std::string_view aScriptName);
  // As Parse, handing the error line back instead of logging it.
  static std::optional<ReelkitScriptData> Parse(std::string_view aText, std::string_view aScriptName,
                                                std::string& aError);
};

}  // namespace Brassfern::Reelkit
