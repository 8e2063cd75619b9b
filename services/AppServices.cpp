/*
 * Keeps the app instance, the analytics switch and outbox, and the token and message listeners in
 * one process-wide record. Dependency checks, token requests and messages answer through
 * RunNextFrame, and their queued work looks the record up when it runs, not when it is queued. The
 * dependency result and the token come from stored settings, read only while an engine exists.
 * Reset replaces the whole record but does not touch those settings.
 */
#include "services/AppServices.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "services/detail/NextFrame.h"

namespace {
struct State {
  std::optional<AppServices::App> app;
  bool collection = false;
  std::vector<AppServices::LoggedEvent> outbox;
  // Listener lists are replaced on Reset, so listeners of one run never reach the next.
  std::unique_ptr<Event<const std::string&, const std::string&>> tokenReceived =
      std::make_unique<Event<const std::string&, const std::string&>>();
  std::unique_ptr<Event<const std::string&, const AppServices::Message&>> messageReceived =
      std::make_unique<Event<const std::string&, const AppServices::Message&>>();
};
State& S() {
  static State sState;
  return sState;
}

// 128 bits from the operating system's secure random source, as hex; empty if it has none to give.
std::string NewToken() {
  std::array<unsigned char, 16> lBytes{};
  // RAND_bytes reports success only as 1; on any other result the buffer is not used.
  if (RAND_bytes(lBytes.data(), static_cast<int>(lBytes.size())) != 1) return {};
  std::string lText;
  // Two digits a byte keep the text at 32 characters: byte 10 gives "0a", not "a".
  for (unsigned char lByte : lBytes) lText += fmt::format("{:02x}", lByte);
  return lText;
}
}  // namespace

std::string_view AppServices::StatusName(DependencyStatus aStatus) {
  switch (aStatus) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: break;
  }
  return "UnavailableOther";
}

void AppServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> aContinuation) {
  int lSetting = 0;
  if (Engine::CurrentOrNull()) lSetting = StoredSettings::GetInt(kDependencySetting, 0);
  // The range is checked before the cast, so a setting such as -1 counts as UnavailableOther. The
  // status is fixed here, and a later change of the setting does not alter a queued answer.
  const DependencyStatus lStatus = lSetting >= 0 && lSetting <= static_cast<int>(DependencyStatus::UnavailableOther)
                                       ? static_cast<DependencyStatus>(lSetting)
                                       : DependencyStatus::UnavailableOther;
  services_detail::RunNextFrame([lStatus, lContinue = std::move(aContinuation)] {
    // Set before the continuation runs, so DefaultInstance already has a value inside it. Another
    // status leaves the app as it was.
    if (lStatus == DependencyStatus::Available) S().app = App{};
    if (lContinue) lContinue(lStatus);
  });
}

std::optional<AppServices::App> AppServices::DefaultInstance() { return S().app; }

void AppServices::SetAnalyticsCollectionEnabled(bool aEnabled) { S().collection = aEnabled; }
bool AppServices::AnalyticsCollectionEnabled() { return S().collection; }

void AppServices::LogEvent(const std::string& aName, const std::vector<Parameter>& aParameters) {
  State& s = S();
  // Events logged while collection is off are dropped, not held for later; collection starts off.
  if (!s.collection) return;
  // At the limit the oldest event makes room for the new one.
  if (s.outbox.size() >= kOutboxLimit) s.outbox.erase(s.outbox.begin());
  s.outbox.push_back({aName, aParameters});
}

const std::vector<AppServices::LoggedEvent>& AppServices::Outbox() { return S().outbox; }

Event<const std::string&, const std::string&>& AppServices::OnTokenReceived() { return *S().tokenReceived; }
Event<const std::string&, const AppServices::Message&>& AppServices::OnMessageReceived() {
  return *S().messageReceived;
}

std::string AppServices::Token() {
  if (!Engine::CurrentOrNull()) return {};
  std::string lToken = StoredSettings::GetString(kTokenSetting);
  // A token is made once and stored, so later calls return the same one. A failed draw is not
  // stored, which lets the next call try again.
  if (lToken.empty()) {
    lToken = NewToken();
    if (!lToken.empty()) StoredSettings::SetString(kTokenSetting, lToken);
  }
  return lToken;
}

void AppServices::RequestToken() {
  services_detail::RunNextFrame([] {
    // The token may be empty here; listeners are called all the same.
    const std::string lToken = Token();
    OnTokenReceived().Invoke(std::string(kSender), lToken);
  });
}

void AppServices::DeliverMessage(Message aMessage) {
  services_detail::RunNextFrame([lMessage = std::move(aMessage)] { OnMessageReceived().Invoke(lMessage.from, lMessage); });
}

// References taken from OnTokenReceived or OnMessageReceived end here, so ask for them again
// afterwards.
void AppServices::Reset() { S() = State{}; }
