// The backend's request parser and operations: the input's first line names the operation, the rest
// is the request body, sent with a logged-in player's ticket to a service on an in-memory database.
// Whatever comes in, the answer is a success or an error with a known code, a name and a report.
#include <memory>

#include "backend/Error.h"
#include "backend/Service.h"
#include "tests/fuzz/FuzzSupport.h"
#include "joyridge/SourcePaths.h"

namespace {
struct Backend {
  std::unique_ptr<backend::Service> service;
  std::string ticket;
  Backend() {
    backend::ServiceOptions lOptions;
    lOptions.contentDir = JOYRIDGE_SOURCE_CONTENT;
    lOptions.passwordIterations = 1000;
    lOptions.wallClock = [] { return *backend::ParseIsoTime("2026-12-26T12:00:00Z"); };
    service = std::make_unique<backend::Service>(backend::Store::Open("sqlite::memory:"), lOptions);
    const backend::Answer lLogin =
        service->Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "fuzz-device"}, {"createAccount", true}}, "");
    ticket = lLogin.result.value("sessionTicket", "");
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static Backend sBackend;
  const std::string_view lInput = Fuzz::Text(aData, aSize);
  const size_t lNewline = lInput.find('\n');
  const std::string_view lOperation = lInput.substr(0, lNewline);
  const std::string_view lBody = lNewline == std::string_view::npos ? std::string_view() : lInput.substr(lNewline + 1);
  const backend::Answer lAnswer = sBackend.service->CallText(lOperation, lBody, sBackend.ticket);
  if (!lAnswer.ok) {
    if (backend::ErrorName(lAnswer.error.code).empty()) Fuzz::Fail("backend request", "an error without a known code");
    if (lAnswer.error.name.empty() || lAnswer.error.message.empty())
      Fuzz::Fail("backend request", "an error without its name or report");
    if (lAnswer.error.code == backend::kInternalError) Fuzz::Fail("backend request", lAnswer.error.message);
  } else if (!lAnswer.result.is_object()) {
    Fuzz::Fail("backend request", "a success whose result is not an object");
  }
  return 0;
}
