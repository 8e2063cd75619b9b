#pragma once
// The backend service: every operation of backend/Operations.h over one store. It keeps no state of
// its own between calls (everything lives in the store), so any number of services, in one process or
// in several servers, can share one database. Each call is one transaction: it happens whole or not
// at all, and a refused call changes nothing.
//
//   auto lService = backend::Service(backend::Store::Open("sqlite:/tmp/b.sqlite"), {.contentDir = "content"});
//   backend::Answer lLogin = lService.Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "..."},
//                                          {"createAccount", true}}, "");
//   lService.Call("GetServerTime", {}, lLogin.result["sessionTicket"].get<std::string>());
//
// Secrets: session tickets (256 bits) come from the OS secure random source; tickets, device ids and
// social tokens are stored only as SHA-256 hashes, passwords only as salted PBKDF2 hashes; none of them
// is ever put into an error text or a log line.
//
// Server time: UTC; the wall clock, unless the backend setting "clock" fixes it (Admin::SetClock).
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "backend/store/Store.h"

namespace backend {

using Clock = std::chrono::system_clock;

struct ServiceOptions {
  // Seeds title data, catalogue and leaderboard settings from DIR/Backend/*.json on the first start of
  // an empty database; empty: seed nothing.
  std::filesystem::path contentDir;
  // PBKDF2 rounds for new passwords (a stored hash keeps its own count).
  int passwordIterations = 210000;
  // The wall clock; tests replace it. The "clock" setting still overrides it.
  std::function<Clock::time_point()> wallClock;
};

struct Answer {
  bool ok = false;
  nlohmann::json result = nlohmann::json::object();
  Error error;
  static Answer Ok(nlohmann::json aResult);
  static Answer Fail(int aCode, std::string aMessage);
};

// The largest request body the service reads (a save record fits many times over).
inline constexpr size_t kMaxRequestBytes = 4 * 1024 * 1024;

class Service {
 public:
  Service(std::shared_ptr<Store> aStore, ServiceOptions aOptions);

  // One call; aTicket is the session ticket ("" for none).
  Answer Call(std::string_view aOperation, const nlohmann::json& aRequest, std::string_view aTicket);
  // The same from the request's text: malformed JSON, a body that is not an object or one over
  // kMaxRequestBytes is an error answer and nothing happens. This is the server's request parser.
  Answer CallText(std::string_view aOperation, std::string_view aBody, std::string_view aTicket);

  // Seeds an empty database from the content folder (once: a second start finds it seeded).
  void SeedIfEmpty();
  // The server time now.
  Clock::time_point Now();

  Store& GetStore() { return *mStore; }
  const ServiceOptions& Options() const { return mOptions; }

  struct Context;

 private:
  std::shared_ptr<Store> mStore;
  ServiceOptions mOptions;
};

// UTC ISO 8601 with seconds ("2026-12-26T09:30:21Z").
std::string IsoTime(Clock::time_point aTime);
// Reads IsoTime's form (fractions and a "+00:00" zone allowed); nullopt otherwise.
std::optional<Clock::time_point> ParseIsoTime(std::string_view aText);

}  // namespace backend
