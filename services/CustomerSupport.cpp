/*
 * Keeps the install values in one process-wide State and builds the FAQ address from it; Install
 * replaces the whole State and has to come before ShowFAQs.
 */
#include "services/CustomerSupport.h"

#include "engine/Log.h"
#include "services/WebBrowser.h"

namespace {
struct State {
  std::string apiKey, domain, appId;
  bool installed = false;
};
State& Get() {
  static State sState;
  return sState;
}
}  // namespace

void CustomerSupport::Install(std::string aApiKey, std::string aDomain, std::string aAppId) {
  Get() = State{std::move(aApiKey), std::move(aDomain), std::move(aAppId), true};
}
bool CustomerSupport::IsInstalled() { return Get().installed; }
void CustomerSupport::ShowFAQs() {
  if (!Get().installed) {
    Log::Error("CustomerSupport.ShowFAQs: not installed");
    return;
  }
  // The domain is joined as it was given, so it must carry no scheme.
  WebBrowser::Open("https://" + Get().domain + "/faq");
}
void CustomerSupport::Reset() { Get() = State{}; }
