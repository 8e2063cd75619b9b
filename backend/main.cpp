// joyridge-backend: the backend service's HTTP server, and its admin commands on the database.
//
//   joyridge-backend --listen 127.0.0.1:8500 --db sqlite:backend.sqlite --content content
//   joyridge-backend --db postgresql://joyridge@db/joyridge seed-account --device DEVICE --name NAME
//
// The server prints "joyridge-backend: listening on HOST:PORT" once it listens, serves until SIGINT or
// SIGTERM, and writes one access line a call to standard error with --access-log.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "backend/Admin.h"
#include "backend/Server.h"

namespace {

// Points at main's local server, set only after Bind succeeded and cleared once Run returns. While
// it is null, OnSignal does nothing.
backend::Server* sServer = nullptr;

void OnSignal(int) {
  // Stopping the server from the signal's thread is what httplib's stop is for.
  if (sServer) sServer->Stop();
}

// Returns the exit code as well as printing, so main can write `return Fail(...)`. Errors go to
// standard error, which leaves standard output to the new player id and the listening line.
int Fail(const std::string& aLine) {
  std::cerr << "joyridge-backend: " << aLine << '\n';
  return 1;
}

// A leading "@" makes the rest a file name: "@key.pem" reads key.pem. "@" is not in the Base64
// alphabet, so a key given directly cannot be mistaken for one. An unreadable file throws
// AdminError, which main turns into a message and exit code 1.
std::string ReadKey(const std::string& aValue) {
  if (!aValue.starts_with("@")) return aValue;
  std::ifstream lIn(aValue.substr(1));
  if (!lIn) throw backend::AdminError("cannot read " + aValue.substr(1));
  std::stringstream lText;
  lText << lIn.rdbuf();
  // Files usually end in a line break that is not part of the key, so "abc\r\n" becomes "abc".
  // Only the end is trimmed; breaks inside the text stay.
  std::string lKey = lText.str();
  while (!lKey.empty() && (lKey.back() == '\n' || lKey.back() == '\r' || lKey.back() == ' ')) lKey.pop_back();
  return lKey;
}

}  // namespace

int main(int aArgc, char** aArgv) {
  CLI::App lApp{"joyridge-backend: the Joyridge backend service over HTTP, and its admin commands", "joyridge-backend"};
  std::string lListen = "127.0.0.1:8500";
  std::string lDb;
  std::string lContent;
  bool lAccessLog = false;
  int lThreads = 64;
  lApp.add_option("--listen", lListen, "HOST:PORT to serve on (loopback by default; port 0 picks a free one)");
  // Required on the main app, so the admin commands need it too; it goes before the command's
  // name.
  lApp.add_option("--db", lDb, "The database: sqlite:FILE or postgresql://...")->required();
  lApp.add_option("--content", lContent, "The content folder whose Backend files seed an empty database");
  lApp.add_flag("--access-log", lAccessLog, "One line a call (operation, status, time) on standard error");
  lApp.add_option("--threads", lThreads, "Connections served at once (default 64)")->check(CLI::Range(1, 4096));
  // No command means serve; two commands in one run are refused at parsing.
  lApp.require_subcommand(0, 1);

  // Several commands bind the same variable: lSocial is seed-account's --social, seed-social's id
  // and befriend's first user. That works because at most one command is accepted per run.
  std::string lDevice, lName, lSocial, lPassword, lPlayer, lStat, lKey, lValue, lOther;
  int64_t lScore = 0;
  bool lRemove = false;
  auto* lSeedAccount = lApp.add_subcommand("seed-account", "Makes a player; prints its player id");
  lSeedAccount->add_option("--device", lDevice, "Its device id");
  lSeedAccount->add_option("--name", lName, "Its display name");
  lSeedAccount->add_option("--social", lSocial, "The social network user it is linked to");
  auto* lSeedSocial = lApp.add_subcommand("seed-social", "Makes (or resets) a social network user");
  lSeedSocial->add_option("id", lSocial, "The user's id")->required();
  lSeedSocial->add_option("name", lName, "The user's full name")->required();
  lSeedSocial->add_option("--password", lPassword, "Its password (6 or more characters)")->required();
  auto* lFriends = lApp.add_subcommand("befriend", "Makes two social network users friends");
  lFriends->add_option("a", lSocial, "One user")->required();
  lFriends->add_option("b", lOther, "The other")->required();
  auto* lSetScore = lApp.add_subcommand("set-score", "Sets a player's leaderboard score");
  lSetScore->add_option("player", lPlayer, "The player id")->required();
  lSetScore->add_option("statistic", lStat, "The statistic")->required();
  lSetScore->add_option("value", lScore, "The score")->required();
  auto* lReset = lApp.add_subcommand("reset-leaderboard", "Starts a new version of a leaderboard");
  lReset->add_option("statistic", lStat, "The statistic")->required();
  auto* lBan = lApp.add_subcommand("ban", "Bans a player (its sessions end)");
  lBan->add_option("player", lPlayer, "The player id")->required();
  auto* lUnban = lApp.add_subcommand("unban", "Lifts a ban");
  lUnban->add_option("player", lPlayer, "The player id")->required();
  auto* lTitle = lApp.add_subcommand("set-title-data", "Sets (or with --remove removes) a title-data key");
  lTitle->add_option("key", lKey, "The key")->required();
  // Not marked required, since --remove goes without it; the check after parsing asks for one of
  // the two.
  lTitle->add_option("value", lValue, "The text");
  lTitle->add_flag("--remove", lRemove, "Remove the key");
  auto* lClock = lApp.add_subcommand("set-clock", "Fixes the server clock at a UTC time, or \"real\" for the wall clock");
  lClock->add_option("time", lValue, "2026-12-26T09:30:21Z or real")->required();
  auto* lStoreKey = lApp.add_subcommand("set-store-key", "Sets the store's receipt-signing public key");
  lStoreKey->add_option("key", lValue, "Base64 X.509 public key, or @FILE")->required();

  try {
    // Parsing has its own try because --help also arrives as a ParseError; exit prints the help or
    // the error and gives the matching code. The database has not been opened yet.
    lApp.parse(aArgc, aArgv);
  } catch (const CLI::ParseError& lError) {
    return lApp.exit(lError);
  }

  try {
    std::shared_ptr<backend::Store> lStore = backend::Store::Open(lDb);
    // Any command makes this an admin run, which returns without starting the server.
    if (!lApp.get_subcommands().empty()) {
      backend::Admin lAdmin(lStore);
      if (lSeedAccount->parsed()) std::cout << lAdmin.SeedAccount(lDevice, lName, lSocial) << '\n';
      if (lSeedSocial->parsed()) lAdmin.SeedSocialAccount(lSocial, lName, lPassword);
      if (lFriends->parsed()) lAdmin.MakeSocialFriends(lSocial, lOther);
      if (lSetScore->parsed()) lAdmin.SetScore(lPlayer, lStat, lScore);
      if (lReset->parsed()) lAdmin.ResetStatistic(lStat);
      if (lBan->parsed()) lAdmin.SetBanned(lPlayer, true);
      if (lUnban->parsed()) lAdmin.SetBanned(lPlayer, false);
      if (lTitle->parsed()) {
        // Counts the argument instead of testing for empty text, so `set-title-data KEY ""` still
        // sets an empty value. With --remove a given value is ignored.
        if (!lRemove && lTitle->count("value") == 0) return Fail("set-title-data: give a value or --remove");
        lAdmin.SetTitleData(lKey, lRemove ? std::nullopt : std::optional(lValue));
      }
      if (lClock->parsed()) lAdmin.SetClock(lValue == "real" ? std::nullopt : std::optional(lValue));
      if (lStoreKey->parsed()) lAdmin.SetStorePublicKey(ReadKey(lValue));
      return 0;
    }

    backend::ServerOptions lOptions;
    if (!backend::ParseListenAddress(lListen, &lOptions.host, &lOptions.port))
      return Fail("--listen takes HOST:PORT, such as 127.0.0.1:8500");
    lOptions.threads = lThreads;
    lOptions.errorLog = [](const std::string& aLine) { std::cerr << "joyridge-backend: " << aLine << '\n'; };
    if (lAccessLog) lOptions.accessLog = [](const std::string& aLine) { std::cerr << aLine << '\n'; };
    backend::ServiceOptions lServiceOptions;
    lServiceOptions.contentDir = lContent;
    // Declared before lServer, which is built on it, so it is destroyed after it.
    backend::Service lService(lStore, lServiceOptions);
    backend::Server lServer(lService, lOptions);
    std::string lError;
    if (!lServer.Bind(&lError)) return Fail(lError);
    // Set before the handlers are installed, so the first signal they catch already finds the
    // server.
    sServer = &lServer;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "joyridge-backend: listening on " << lOptions.host << ":" << lServer.Port() << std::endl;
    lServer.Run();
    // lServer is destroyed when main returns; a late signal must find null, not a dead object.
    sServer = nullptr;
    return 0;
  } catch (const backend::AdminError& lError) {
    return Fail(lError.what());
  } catch (const std::exception& lError) {
    return Fail(lError.what());
  }
}
