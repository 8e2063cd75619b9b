// The backend under load: joyridge-backend on loopback with 32 concurrent clients, each logging in and
// then looping over a user-data write, a statistic update and a leaderboard read, on SQLite and (with
// JOYRIDGE_TEST_POSTGRES set) on PostgreSQL; beside it, pgbench runs the same single-row statements
// that those three calls run, with 32 clients on the same PostgreSQL database.
// Counters: calls_per_s, p50_ms and p99_ms of one call (pgbench: tps, one call's statements a
// transaction).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <unistd.h>

#include <httplib.h>

#include "backend/BackendFixture.h"
#include "support/BackendProcess.h"
#include "backend/store/Database.h"

using nlohmann::json;

namespace {

// The pgbench part repeats this number as text, in random(1, 32) and in -c 32; all three have to
// change together.
constexpr int kClients = 32;
// Gives 32 * 150 * 3 = 14400 timed calls a run.
constexpr int kRounds = 150;  // per client; three calls a round

struct LoadResult {
  double callsPerSecond = 0, p50Ms = 0, p99Ms = 0;
  int failures = 0;
};

// Starts one thread per client, lets them log in, releases them together and merges their
// latencies after the join. Each thread writes only its own vector, so the timings need no lock.
LoadResult RunLoad(const std::string& aUrl) {
  std::vector<std::vector<double>> lLatencies(kClients);
  std::atomic<int> lFailures{0};
  std::atomic<int> lReady{0};
  std::atomic<bool> lGo{false};
  std::vector<std::thread> lThreads;
  for (int c = 0; c < kClients; ++c) {
    // c is captured by value because the loop goes on changing it; the rest is by reference and
    // outlives the threads, which are joined below.
    lThreads.emplace_back([&, c] {
      httplib::Client lHttp(aUrl);
      lHttp.set_keep_alive(true);
      // Sends small requests at once instead of letting TCP gather them, which would add waiting
      // time to the latencies.
      lHttp.set_tcp_nodelay(true);
      lHttp.set_read_timeout(30, 0);
      auto lPost = [&](const std::string& aOp, const json& aBody, const std::string& aTicket) -> json {
        httplib::Headers lHeaders;
        if (!aTicket.empty()) lHeaders.emplace("X-Session-Ticket", aTicket);
        auto lRes = lHttp.Post(("/v1/" + aOp).c_str(), lHeaders, aBody.dump(), "application/json");
        // A null lRes means no HTTP answer came at all. A failure yields an empty object and the
        // client carries on, so the failures counter belongs beside the timings.
        if (!lRes || lRes->status != 200) {
          // Only the first failure among all threads is printed, which keeps a broken server from
          // flooding the output.
          if (lFailures++ == 0)
            std::fprintf(stderr, "bench_Backend: %s failed: %s\n", aOp.c_str(),
                         lRes ? lRes->body.c_str() : httplib::to_string(lRes.error()).c_str());
          return json::object();
        }
        // With exceptions off, a body that is not JSON parses to a discarded value, which is no
        // object and so becomes an empty one.
        const json lBody = json::parse(lRes->body, nullptr, false);
        return lBody.is_object() ? lBody : json::object();
      };
      const json lLogin = lPost("LoginWithAndroidDeviceID",
                                {{"androidDeviceId", "bench-device-" + std::to_string(c)}, {"createAccount", true}}, "");
      const std::string lTicket =
          lLogin.contains("result") && lLogin["result"].is_object() ? lLogin["result"].value("sessionTicket", "") : "";
      // Counted after the login, so logins stay outside the measured time. It is counted after a
      // failed login as well, otherwise the main thread would wait forever.
      ++lReady;
      while (!lGo) std::this_thread::yield();
      auto& lMine = lLatencies[static_cast<size_t>(c)];
      // Room for all 450 entries up front, so no reallocation falls among the calls.
      lMine.reserve(kRounds * 3);
      for (int r = 0; r < kRounds; ++r) {
        // The score rises by 10 a round: client 5 sends 35 in round 3. The bodies are built before
        // the clock of each call starts.
        const json lCalls[3][2] = {
            {"SetUserData", {{"data", {{"Level", std::to_string(r)}}}}},
            {"UpdatePlayerStatistics", {{"statistics", {{{"statisticName", "League_rank_0"}, {"value", r * 10 + c}}}}}},
            {"GetLeaderboard", {{"statisticName", "League_rank_0"}, {"startPosition", 0}, {"maxResultsCount", 10}}}};
        for (const auto& lCall : lCalls) {
          const auto lStart = std::chrono::steady_clock::now();
          // The measured time covers writing the request as JSON and parsing the answer, not just
          // the network and the server.
          lPost(lCall[0].get<std::string>(), lCall[1], lTicket);
          lMine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lStart).count());
        }
      }
    });
  }
  while (lReady < kClients) std::this_thread::yield();
  // Taken once every client is ready and before the gate opens, so no call can start ahead of the
  // clock.
  const auto lStart = std::chrono::steady_clock::now();
  lGo = true;
  for (std::thread& lThread : lThreads) lThread.join();
  // Ends with the slowest client, so calls per second include the tail in which some clients are
  // already done.
  const double lSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
  std::vector<double> lAll;
  for (const auto& lOne : lLatencies) lAll.insert(lAll.end(), lOne.begin(), lOne.end());
  std::sort(lAll.begin(), lAll.end());
  LoadResult lResult;
  lResult.callsPerSecond = static_cast<double>(lAll.size()) / lSeconds;
  // In the sorted list of 14400, the median is entry 7200 and the 99th percentile entry 14256;
  // both indexes stay below the size for any list that is not empty.
  lResult.p50Ms = lAll.empty() ? 0 : lAll[lAll.size() / 2];
  lResult.p99Ms = lAll.empty() ? 0 : lAll[lAll.size() * 99 / 100];
  lResult.failures = lFailures;
  return lResult;
}

void Report(benchmark::State& aState, const LoadResult& aResult) {
  aState.counters["calls_per_s"] = aResult.callsPerSecond;
  aState.counters["p50_ms"] = aResult.p50Ms;
  aState.counters["p99_ms"] = aResult.p99Ms;
  aState.counters["failures"] = aResult.failures;
}

// Every iteration gets a new database and server process. lServer is declared after lDb and
// therefore destroyed first, while the database object still exists.
void BM_BackendServer(benchmark::State& aState, const std::string& aKind) {
  for (auto _ : aState) {
    backend_test::ScratchDatabase lDb(aKind);
    backend_test::BackendProcess lServer(lDb.Address());
    if (!lServer.Started()) {
      aState.SkipWithError("joyridge-backend did not start");
      return;
    }
    Report(aState, RunLoad(lServer.Url()));
  }
}

// pgbench on the same schema, the statements of the three calls (each call one transaction, as the
// service runs it) on 32 players of its own.
void BM_Pgbench(benchmark::State& aState) {
  for (auto _ : aState) {
    backend_test::ScratchDatabase lDb("postgresql");
    lDb.Open();  // the schema
    {
      // The inner block closes this connection before pgbench starts, so it takes no part in the
      // load.
      auto lConn = backend::OpenPostgres(lDb.Address());
      for (int i = 1; i <= kClients; ++i) {
        // Ids run from pgbench_1 to pgbench_32, matching what the scripts build from 'pgbench_' ||
        // :n; the tickets follow the same numbering.
        const std::string lId = "pgbench_" + std::to_string(i);
        lConn->Query("INSERT INTO players (player_id, created) VALUES ($1, '2026-12-26T12:00:00Z')", {lId});
        lConn->Query("INSERT INTO sessions (ticket_hash, player_id, title_id, created) VALUES ($1, $2, 'JR001', "
                     "'2026-12-26T12:00:00Z')",
                     {"ticket_" + std::to_string(i), lId});
      }
      lConn->Query("INSERT INTO statistic_definitions (name, version, reset_interval) VALUES ('League_rank_0', 0, 'Never')");
    }
    // Each run of a script draws its own player n and opens a transaction here; the COMMIT stands
    // at the end of each of the three scripts.
    const std::string lPrologue =
        "\\set n random(1, 32)\nBEGIN;\n"
        "SELECT value FROM settings WHERE setting_key = 'clock';\n"
        "SELECT value FROM settings WHERE setting_key = 'titleId';\n"
        "SELECT player_id, title_id FROM sessions WHERE ticket_hash = 'ticket_' || :n;\n"
        "SELECT banned FROM players WHERE player_id = 'pgbench_' || :n;\n";
    // The process id keeps the scripts of two benchmarks running at once apart.
    const std::string lDir = std::filesystem::temp_directory_path() / ("pgbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(lDir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before pgbench reads it. The first write for a player inserts the row and later ones update
    // it.
    std::ofstream(lDir + "/write.sql") << lPrologue
                                       << "INSERT INTO user_data (player_id, data_key, value, permission, last_updated) "
                                          "VALUES ('pgbench_' || :n, 'Level', '12', 'Public', '2026-12-26T12:00:00Z') "
                                          "ON CONFLICT (player_id, data_key) DO UPDATE SET value = excluded.value, "
                                          "permission = excluded.permission, last_updated = excluded.last_updated;\n"
                                          "UPDATE players SET data_version = data_version + 1 WHERE player_id = "
                                          "'pgbench_' || :n RETURNING data_version;\nCOMMIT;\n";
    std::ofstream(lDir + "/stat.sql") << lPrologue
                                      << "SELECT version, reset_interval, next_reset FROM statistic_definitions WHERE name = "
                                         "'League_rank_0';\n"
                                         "INSERT INTO statistics (player_id, name, version, value, updated) VALUES "
                                         "('pgbench_' || :n, 'League_rank_0', 0, :n, '2026-12-26T12:00:00Z') ON CONFLICT "
                                         "(player_id, name, version) DO UPDATE SET value = excluded.value, updated = "
                                         "excluded.updated;\nCOMMIT;\n";
    // Equal scores are ordered by the earlier update and then by player id, so the ten rows come
    // in a fixed order.
    std::ofstream(lDir + "/board.sql") << lPrologue
                                       << "SELECT version, reset_interval, next_reset FROM statistic_definitions WHERE name = "
                                          "'League_rank_0';\n"
                                          "SELECT s.player_id, s.value, p.display_name FROM statistics s JOIN players p ON "
                                          "p.player_id = s.player_id WHERE s.name = 'League_rank_0' AND s.version = 0 ORDER "
                                          "BY s.value DESC, s.updated ASC, s.player_id ASC LIMIT 10 OFFSET 0;\nCOMMIT;\n";
    const std::string lBin = [] {
      std::string lBest;
      for (const auto& lEntry : std::filesystem::directory_iterator("/usr/lib/postgresql"))
        if (std::filesystem::exists(lEntry.path() / "bin/pgbench")) lBest = std::max(lBest, (lEntry.path() / "bin/pgbench").string());
      return lBest;
    }();
    if (lBin.empty()) {
      aState.SkipWithError("no pgbench");
      return;
    }
    // -n skips the vacuum of pgbench's own tables, which this database does not have. The three -f
    // scripts have equal weight, so each makes up about a third of the transactions during the 5
    // seconds. The address is quoted because it may hold characters the shell would interpret, and
    // 2>&1 brings error messages into lOutput.
    const std::string lCommand = lBin + " -n -M extended -c 32 -j 8 -T 5 -f " + lDir + "/write.sql -f " + lDir +
                                 "/stat.sql -f " + lDir + "/board.sql '" + lDb.Address() + "' 2>&1";
    std::string lOutput;
    if (FILE* lPipe = ::popen(lCommand.c_str(), "r")) {
      char lBuffer[512];
      while (std::fgets(lBuffer, sizeof lBuffer, lPipe)) lOutput += lBuffer;
      ::pclose(lPipe);
    }
    // Done after pclose, which waits for pgbench to end, so the scripts exist as long as it may
    // read them.
    std::filesystem::remove_all(lDir);
    const size_t lAt = lOutput.find("tps = ");
    // A run without a tps line has failed; the start of its output goes into the message to show
    // why.
    if (lAt == std::string::npos) {
      aState.SkipWithError(("pgbench failed: " + lOutput.substr(0, 300)).c_str());
      return;
    }
    // Skips the 6 characters of "tps = "; std::stod then reads the number and stops at the text
    // behind it.
    aState.counters["tps"] = std::stod(lOutput.substr(lAt + 6));
    const size_t lLat = lOutput.find("latency average = ");
    // The label is 18 characters long; the figure is an average, not a percentile like those of
    // the server benchmark.
    if (lLat != std::string::npos) aState.counters["avg_ms"] = std::stod(lOutput.substr(lLat + 18));
  }
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. One iteration is enough because each is a whole load run, and real time is used
// because most of the work happens in other threads and processes.
const bool kRegistered = [] {
  benchmark::RegisterBenchmark("BM_BackendServer/sqlite", BM_BackendServer, std::string("sqlite"))
      ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
  // Without a PostgreSQL address these two are not registered at all, so a run on SQLite alone
  // reports no errors for them.
  if (!backend_test::PostgresAddress().empty()) {
    benchmark::RegisterBenchmark("BM_BackendServer/postgresql", BM_BackendServer, std::string("postgresql"))
        ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Pgbench/postgresql", BM_Pgbench)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
