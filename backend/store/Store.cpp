/*
 * Picks the engine from the address, lends connections to callers and wraps their work in
 * transactions that are retried on conflicts. Open builds the store and migrates it before anyone
 * else sees it, and the schema methods go through the same Transaction as outside callers. File
 * and PostgreSQL connections move between the idle list and one transaction at a time, whereas
 * ":memory:" keeps a single connection behind its own mutex.
 */
#include "backend/store/Store.h"

#include <array>
#include <string_view>

#include "backend/store/Schema.h"

namespace backend {

std::shared_ptr<Store> Store::Open(const std::string& aAddress) {
  std::shared_ptr<Store> lStore;
  if (aAddress.starts_with("sqlite:")) {
    const std::string lFile = aAddress.substr(7);
    if (lFile.empty()) throw DatabaseError("the address \"sqlite:\" names no file", false);
    lStore.reset(new Store("sqlite", lFile));
    // Each new ":memory:" connection would be a separate empty database, so this one stays open
    // for the store's lifetime.
    if (lFile == ":memory:") lStore->mOnly = OpenSqlite(lFile);
  } else if (aAddress.starts_with("postgresql://") || aAddress.starts_with("postgres://")) {
    lStore.reset(new Store("postgresql", aAddress));
  } else {
    throw DatabaseError("the database address must start with \"sqlite:\" or \"postgresql://\"", false);
  }
  lStore->Migrate();
  return lStore;
}

Store::Store(std::string aKind, std::string aTarget) : mKind(std::move(aKind)), mTarget(std::move(aTarget)) {}

std::unique_ptr<Connection> Store::Take() {
  {
    std::lock_guard lLock(mMutex);
    if (!mIdle.empty()) {
      auto lConnection = std::move(mIdle.back());
      mIdle.pop_back();
      return lConnection;
    }
  }
  // Opening happens outside the lock, so a slow connect does not hold up other callers.
  return mKind == "sqlite" ? OpenSqlite(mTarget) : OpenPostgres(mTarget);
}

void Store::Give(std::unique_ptr<Connection> aConnection) {
  std::lock_guard lLock(mMutex);
  // With the idle list full, the connection is closed when aConnection goes out of scope.
  if (mIdle.size() < mMaxIdle) mIdle.push_back(std::move(aConnection));
}

// aWork may run several times, so it must set its outputs afresh. On SQLite it must not start a
// writing Transaction on the same store, as the thread would wait for a mutex it already holds.
void Store::Transaction(const std::function<void(Connection&)>& aWork, bool aMostlyReads) {
  constexpr int kTries = 5;
  for (int lTry = 1;; ++lTry) {
    // Only the first try runs as a reader; tries 2 to 5 take the write path.
    const bool lReading = aMostlyReads && lTry == 1;
    std::unique_lock<std::mutex> lOnlyLock;
    std::unique_lock<std::mutex> lTurn;
    std::unique_ptr<Connection> lOwned;
    Connection* lConnection = nullptr;
    if (mKind == "sqlite" && !mOnly && !lReading) lTurn = std::unique_lock(mSqliteTurn);
    if (mOnly) {
      lOnlyLock = std::unique_lock(mOnlyMutex);
      lConnection = mOnly.get();
    } else {
      lOwned = Take();
      lConnection = lOwned.get();
    }
    try {
      if (lReading)
        lConnection->BeginRead();
      else
        lConnection->Begin();
      aWork(*lConnection);
      lConnection->Commit();
      if (lOwned) Give(std::move(lOwned));
      return;
    } catch (const DatabaseError& lError) {
      // Rolled back before being pooled, so the next user finds no open transaction.
      lConnection->Rollback();
      if (lOwned) Give(std::move(lOwned));
      if (!lError.Retry() || lTry >= kTries) throw;
    } catch (...) {
      lConnection->Rollback();
      if (lOwned) Give(std::move(lOwned));
      throw;
    }
  }
}

int Store::LatestSchemaVersion() { return static_cast<int>(SchemaMigrations().size()); }

int Store::SchemaVersion() {
  int lVersion = 0;
  Transaction([&](Connection& aDb) {
    lVersion = static_cast<int>(aDb.Query("SELECT MAX(version) FROM schema_migrations").Int(0, 0));
  });
  return lVersion;
}

void Store::Migrate() {
  // Two servers starting at once on one PostgreSQL database: the advisory lock lets one migrate while
  // the other waits; SQLite's BEGIN IMMEDIATE does the same.
  Transaction([&](Connection& aDb) {
    if (aDb.Kind() == "postgresql") aDb.Query("SELECT pg_advisory_xact_lock(3340001)");
    aDb.Script("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied TEXT NOT NULL)");
    // All pending scripts and their version rows share this transaction: a database at 0 with one
    // script ends at 1, or stays at 0 on failure.
    const int lAt = static_cast<int>(aDb.Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations").Int(0, 0));
    const auto& lMigrations = SchemaMigrations();
    if (lAt > static_cast<int>(lMigrations.size()))
      throw DatabaseError("the database's schema (version " + std::to_string(lAt) +
                              ") is newer than this program's (version " + std::to_string(lMigrations.size()) + ")",
                          false);
    for (size_t i = static_cast<size_t>(lAt); i < lMigrations.size(); ++i) {
      aDb.Script(lMigrations[i]);
      aDb.Query("INSERT INTO schema_migrations (version, applied) VALUES (CAST($1 AS INTEGER), $2)",
                {static_cast<int64_t>(i + 1), std::string("migration")});
    }
  });
}

void Store::DropEverything() {
  Transaction([&](Connection& aDb) {
    for (const std::string_view lTable : SchemaTables())
      aDb.Script("DROP TABLE IF EXISTS " + std::string(lTable) + (aDb.Kind() == "postgresql" ? " CASCADE" : ""));
    // Without this table the next migration starts from version 0 again.
    aDb.Script("DROP TABLE IF EXISTS schema_migrations");
  });
}

}  // namespace backend
