#pragma once
// The backend's admin commands: they work on the database directly (the server offers none of them
// over HTTP). joyridge-backend's subcommands and the tests call them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/Service.h"

namespace backend {

// What content/Backend holds: Backend.json (titleId, worstPlayerName, leaderboards with their reset
// intervals), TitleData.json (key to text) and Catalog.json (catalogVersion, items). A missing file
// seeds nothing of its kind; a broken one throws DatabaseError naming the file and the entry.
struct SeedContent {
  struct Item {
    std::string itemId, displayName, itemClass, currency;
    int64_t priceHundredths = 0;
    int64_t uses = 1;
  };
  std::string titleId = "JR001";
  std::string worstPlayerName = "Worst Player";
  std::vector<std::pair<std::string, std::string>> leaderboards;  // statistic name, reset interval
  std::vector<std::pair<std::string, std::string>> titleData;
  std::string catalogVersion = "main";
  std::vector<Item> items;
};
SeedContent ReadSeedContent(const std::filesystem::path& aContentDir);

class AdminError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Admin {
 public:
  explicit Admin(std::shared_ptr<Store> aStore, int aPasswordIterations = 210000);
  explicit Admin(Service& aService);
  ~Admin();

  // A player with a device id and/or a social id (either may be ""); returns the player id.
  std::string SeedAccount(const std::string& aDeviceId, const std::string& aDisplayName, const std::string& aSocialId = "");
  void SeedSocialAccount(const std::string& aSocialId, const std::string& aName, const std::string& aPassword);
  void MakeSocialFriends(const std::string& aA, const std::string& aB);
  void SetScore(const std::string& aPlayerId, const std::string& aStatistic, int64_t aValue);
  // Starts a new version of a leaderboard now.
  void ResetStatistic(const std::string& aStatistic);
  void SetBanned(const std::string& aPlayerId, bool aBanned);
  // nullopt removes the key.
  void SetTitleData(const std::string& aKey, const std::optional<std::string>& aValue);
  // Fixes the server clock at a UTC time; nullopt: the wall clock again.
  void SetClock(const std::optional<std::string>& aIsoTime);
  // The store's receipt-signing public key, Base64 of its X.509 DER form.
  void SetStorePublicKey(const std::string& aBase64);

  // Read-outs for tests and operators: the pushes recorded for a player ("sender|subject|message"),
  // and the number of rows of a schema table (of one player when aPlayerId is given).
  std::vector<std::string> PushesFor(const std::string& aPlayerId);
  int64_t CountRows(const std::string& aTable, const std::string& aPlayerId = "");

 private:
  Service& S();
  void Run(const std::function<void(Service::Context&)>& aWork);
  std::unique_ptr<Service> mService;
  Service* mBorrowed = nullptr;
};

}  // namespace backend
