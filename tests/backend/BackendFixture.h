#pragma once
// The backend's contract tests run on every store: SQLite on a fresh file, and PostgreSQL when the
// environment variable JOYRIDGE_TEST_POSTGRES holds a server's address in URL form
// ("postgresql://USER@HOST:PORT/DB"); each PostgreSQL test works in a schema of its own, dropped after.
// The service's clock is fixed (no test reads the wall clock).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/Admin.h"
#include "backend/Service.h"
#include "backend/store/Store.h"

namespace backend_test {

inline constexpr const char* kPostgresVariable = "JOYRIDGE_TEST_POSTGRES";
inline constexpr double kNetworkWait = 30.0;  // the most a test waits for a loopback answer before it fails
inline constexpr int kTestIterations = 1000;  // password hash rounds: the real count is a setting
inline const backend::Clock::time_point kStart = *backend::ParseIsoTime("2026-12-26T12:00:00Z");

// "" when the variable is unset.
std::string PostgresAddress();
// The store kinds the contract runs on here: "sqlite", and "postgresql" when an address is set.
std::vector<std::string> StoreKinds();

// One fresh, empty store of a kind, removed when it goes; two Open calls give two stores ("two
// servers") on the same database.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::string& aKind);
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;
  const std::string& Address() const { return mAddress; }
  std::shared_ptr<backend::Store> Open() const { return backend::Store::Open(mAddress); }

 private:
  std::string mKind;
  std::string mAddress;
  std::filesystem::path mDir;
  std::string mSchema;
};

backend::ServiceOptions TestOptions();

class BackendContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  backend::Answer Call(const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket = "");
  // A successful call's result (the test fails with the error's report otherwise).
  nlohmann::json Ok(const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket);
  // The error code of a call that must fail (0 when it succeeded).
  int Code(const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket = "");
  struct Player {
    std::string id, ticket;
  };
  Player DeviceLogin(const std::string& aDevice, bool aCreate = true);
  // A social user (id = password holder) with an access token.
  std::string SocialToken(const std::string& aSocialId, const std::string& aName = "");
  Player SocialPlayer(const std::string& aSocialId, const std::string& aDevice);

  std::unique_ptr<ScratchDatabase> mDb;
  std::shared_ptr<backend::Store> mStore;
  std::unique_ptr<backend::Service> mService;
  std::unique_ptr<backend::Admin> mAdmin;
};

}  // namespace backend_test
