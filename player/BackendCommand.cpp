/*
 * Answers the backend command by checking its words and passing them on to the engine's
 * BackendClient. The bare word reports the client's state in any mode, while the forms that change
 * how calls are answered need development mode. A form's words are all read before the client is
 * called, so a mistyped command changes nothing.
 */
#include "player/BackendCommand.h"

#include <charconv>

#include <fmt/format.h>

#include "app/scenes/DevelopmentMode.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "services/BackendClient.h"

namespace BackendCommand {
namespace {
Result Fail(std::string aText) { return {false, std::move(aText)}; }

// The whole word must be the number: "5x" stops the parse early and is refused, as is a value
// outside aMin to aMax. aValue may have been overwritten even when this returns false.
bool ReadCount(const std::string& aWord, int aMin, int aMax, int& aValue) {
  const auto [lPtr, lErr] = std::from_chars(aWord.data(), aWord.data() + aWord.size(), aValue);
  return lErr == std::errc() && lPtr == aWord.data() + aWord.size() && aValue >= aMin && aValue <= aMax;
}

// "any", in whatever case, becomes the empty string; other names keep the case they were typed in.
std::string Operation(const std::string& aWord) { return Files::Lower(aWord) == "any" ? std::string() : aWord; }
}  // namespace

Result Run(Engine& aEngine, const std::vector<std::string>& aWords) {
  BackendClient& lClient = aEngine.Extension<BackendClient>();
  if (aWords.size() == 1)
    return {true, fmt::format("backend: {}, {} call(s) waiting for an answer, {}\n", lClient.TransportName(),
                              lClient.PendingCount(), lClient.IsLoggedIn() ? "logged in" : "not logged in")};
  if (!DevelopmentMode::Enabled()) return Fail("backend: scripted failures need the development option (--dev)");
  const std::string lWhat = Files::Lower(aWords[1]);
  int lTimes = 1;
  if (lWhat == "fail") {
    int lCode = 0;
    // The size test comes first, so aWords[3] exists when it is read. "backend fail any 1123 2"
    // gives code 1123 twice; without the last word lTimes stays 1.
    if (aWords.size() < 4 || aWords.size() > 5 || !ReadCount(aWords[3], 1, 1000000, lCode))
      return Fail("backend fail: expected \"backend fail OPERATION|any CODE [TIMES]\"");
    if (aWords.size() == 5 && !ReadCount(aWords[4], 1, 1000000, lTimes))
      return Fail("backend fail: TIMES is a whole number from 1");
    lClient.ScriptError(Operation(aWords[2]), lCode, lTimes);
    return {true, fmt::format("backend: the next {} call(s) of {} answer {}\n", lTimes, aWords[2], lCode)};
  }
  if (lWhat == "silence") {
    if (aWords.size() < 3 || aWords.size() > 4) return Fail("backend silence: expected \"backend silence OPERATION|any [TIMES]\"");
    if (aWords.size() == 4 && !ReadCount(aWords[3], 1, 1000000, lTimes))
      return Fail("backend silence: TIMES is a whole number from 1");
    lClient.ScriptNoAnswer(Operation(aWords[2]), lTimes);
    return {true, fmt::format("backend: the next {} call(s) of {} never answer\n", lTimes, aWords[2])};
  }
  if (lWhat == "network") {
    // A missing or extra word leaves lState empty, which ends in the same usage error as a wrong
    // word.
    const std::string lState = aWords.size() == 3 ? Files::Lower(aWords[2]) : "";
    if (lState != "off" && lState != "on") return Fail("backend network: expected \"backend network off\" or \"on\"");
    lClient.SetNetworkOff(lState == "off");
    return {true, fmt::format("backend: the network is {}\n", lState)};
  }
  if (lWhat == "clear" && aWords.size() == 2) {
    lClient.ClearScriptedFailures();
    return {true, "backend: no scripted failures\n"};
  }
  return Fail(fmt::format("backend: unknown \"{}\"; expected fail, silence, network or clear", aWords[1]));
}
}  // namespace BackendCommand
