/*
 * Gives each contract test a new database, a service with a fixed clock and an admin working
 * through that service. ScratchDatabase turns a store kind into an address, backed by a temporary
 * directory or a PostgreSQL schema, and removes what it made when it goes. The request helpers all
 * pass through Call, and the login helpers build on Ok, so a failed login is reported where it
 * happens. SetUp builds from the database upwards and TearDown goes the other way.
 */
#include "backend/BackendFixture.h"

#include "backend/Crypto.h"
#include "backend/store/Database.h"
#include "joyridge/SourcePaths.h"

namespace backend_test {

std::string PostgresAddress() {
  const char* lValue = std::getenv(kPostgresVariable);
  return lValue ? lValue : "";
}

// SQLite is there on any machine; PostgreSQL joins only when an address is set, so a plain run
// needs no server.
std::vector<std::string> StoreKinds() {
  std::vector<std::string> lKinds = {"sqlite"};
  if (!PostgresAddress().empty()) lKinds.push_back("postgresql");
  return lKinds;
}

ScratchDatabase::ScratchDatabase(const std::string& aKind) : mKind(aKind) {
  if (aKind == "sqlite") {
    // The random part keeps runs at the same time out of each other's directories.
    mDir = std::filesystem::temp_directory_path() / ("joyridge-backend-" + backend::crypto::RandomHex(8));
    std::filesystem::create_directories(mDir);
    mAddress = "sqlite:" + (mDir / "backend.sqlite").string();
    return;
  }
  mSchema = "jr_test_" + backend::crypto::RandomHex(8);
  const std::string lBase = PostgresAddress();
  backend::OpenPostgres(lBase)->Script("CREATE SCHEMA " + mSchema);
  // Adds the schema as the search path of each connection opened from this address, so table names
  // without a schema land in it. "%3D" is an encoded "=", and "&" replaces "?" when the address
  // already has parameters.
  mAddress = lBase + (lBase.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + mSchema;
}

ScratchDatabase::~ScratchDatabase() {
  if (!mDir.empty()) {
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }
  if (!mSchema.empty()) {
    // An exception leaving a destructor would end the program, so a failed drop is swallowed and
    // the tests go on.
    try {
      backend::OpenPostgres(PostgresAddress())->Script("DROP SCHEMA " + mSchema + " CASCADE");
    } catch (const std::exception&) {
    }
  }
}

backend::ServiceOptions TestOptions() {
  backend::ServiceOptions lOptions;
  lOptions.contentDir = JOYRIDGE_SOURCE_CONTENT;
  lOptions.passwordIterations = kTestIterations;
  lOptions.wallClock = [] { return kStart; };
  return lOptions;
}

void BackendContract::SetUp() {
  mDb = std::make_unique<ScratchDatabase>(GetParam());
  mStore = mDb->Open();
  mService = std::make_unique<backend::Service>(mStore, TestOptions());
  mAdmin = std::make_unique<backend::Admin>(*mService);
}

void BackendContract::TearDown() {
  // The admin refers to the service and the service uses the store, so users go before what they
  // use; the database is removed last, once the fixture has let go of its store.
  mAdmin.reset();
  mService.reset();
  mStore.reset();
  mDb.reset();
}

backend::Answer BackendContract::Call(const std::string& aOperation, const nlohmann::json& aRequest,
                                      const std::string& aTicket) {
  return mService->Call(aOperation, aRequest, aTicket);
}

nlohmann::json BackendContract::Ok(const std::string& aOperation, const nlohmann::json& aRequest,
                                   const std::string& aTicket) {
  backend::Answer lA = Call(aOperation, aRequest, aTicket);
  EXPECT_TRUE(lA.ok) << aOperation << ": " << lA.error.Report();
  return lA.result;
}

int BackendContract::Code(const std::string& aOperation, const nlohmann::json& aRequest, const std::string& aTicket) {
  backend::Answer lA = Call(aOperation, aRequest, aTicket);
  if (!lA.ok) {
    // An error's name is the one its code maps to, or the number as text when the code has none.
    EXPECT_EQ(lA.error.name, backend::ErrorName(lA.error.code).empty() ? std::to_string(lA.error.code)
                                                                        : std::string(backend::ErrorName(lA.error.code)));
    EXPECT_FALSE(lA.error.message.empty());
  }
  return lA.ok ? 0 : lA.error.code;
}

BackendContract::Player BackendContract::DeviceLogin(const std::string& aDevice, bool aCreate) {
  nlohmann::json lR = Ok("LoginWithAndroidDeviceID", {{"androidDeviceId", aDevice}, {"createAccount", aCreate}}, "");
  return {lR.value("playerId", ""), lR.value("sessionTicket", "")};
}

std::string BackendContract::SocialToken(const std::string& aSocialId, const std::string& aName) {
  // The password is derived from the id, so a test can log the same user in again without keeping
  // it.
  mAdmin->SeedSocialAccount(aSocialId, aName.empty() ? "Friend " + aSocialId : aName, "secret-" + aSocialId);
  return Ok("social.Login", {{"userId", aSocialId}, {"password", "secret-" + aSocialId}}, "").value("accessToken", "");
}

BackendContract::Player BackendContract::SocialPlayer(const std::string& aSocialId, const std::string& aDevice) {
  const std::string lToken = SocialToken(aSocialId);
  Player lP = DeviceLogin(aDevice);
  Ok("LinkFacebookAccount", {{"accessToken", lToken}, {"forceLink", false}}, lP.ticket);
  return lP;
}

}  // namespace backend_test
