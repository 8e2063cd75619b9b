/*
 * Runs SQL on SQLite or PostgreSQL and hands the answers of both back as the same rows of optional
 * text. A connection is opened by one of the two factory functions at the end, then Begin or
 * BeginRead starts a transaction, Query binds parameters and collects rows, and Commit or Rollback
 * ends it. Each connection object owns one native handle and its own prepared statements, found
 * again by the statement text as the caller wrote it. Library errors become DatabaseError, whose
 * retry flag tells the caller whether running the transaction again can help.
 */
#include "backend/store/Database.h"

#include <cctype>
#include <cstring>
#include <unordered_map>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace backend {

std::string SqlResult::Text(size_t aRow, size_t aColumn) const {
  const auto& lCell = rows.at(aRow).at(aColumn);
  return lCell ? *lCell : std::string();
}

int64_t SqlResult::Int(size_t aRow, size_t aColumn) const {
  const auto& lCell = rows.at(aRow).at(aColumn);
  // NULL and empty text both read as 0, so MAX over an empty table gives 0; IsNull tells the cases
  // apart.
  if (!lCell || lCell->empty()) return 0;
  try {
    return std::stoll(*lCell);
  } catch (const std::exception&) {
    // std::stoll throws for text such as "abc" and for numbers beyond 64 bits; neither is worth a
    // retry.
    throw DatabaseError("a number column holds \"" + *lCell + "\"", false);
  }
}

namespace {

// ---- SQLite ----

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& aFile) {
    // NOMUTEX turns off SQLite's own locking of the handle, so one connection may serve only one
    // thread at a time.
    const int lFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(aFile.c_str(), &mDb, lFlags, nullptr) != SQLITE_OK) {
      // A failed open usually still leaves a handle, which must be closed; its message is copied
      // first because closing frees it.
      const std::string lWhy = mDb ? sqlite3_errmsg(mDb) : "out of memory";
      sqlite3_close(mDb);
      mDb = nullptr;
      throw DatabaseError("cannot open the SQLite database " + aFile + ": " + lWhy, false);
    }
    sqlite3_busy_timeout(mDb, 5000);
    try {
      // SQLite keeps foreign_keys per connection, so each new connection has to turn it on; WAL
      // lets readers go on beside a writer.
      Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON");
    } catch (...) {
      // A file that is not a database fails here; the destructor of a half-made connection never runs.
      for (auto& [lSql, lStmt] : mCache) sqlite3_finalize(lStmt);
      mCache.clear();
      sqlite3_close(mDb);
      mDb = nullptr;
      throw;
    }
  }
  ~SqliteConnection() override {
    // sqlite3_close refuses a handle with unfinalized statements, so the cache goes first.
    for (auto& [lSql, lStmt] : mCache) sqlite3_finalize(lStmt);
    sqlite3_close(mDb);
  }

  SqlResult Query(std::string_view aSql, const std::vector<SqlValue>& aParams) override {
    sqlite3_stmt* lStmt = Prepared(aSql);
    // A cached statement still carries its last run: it takes new bindings only after a reset, and
    // the old ones survive that reset until cleared.
    sqlite3_reset(lStmt);
    sqlite3_clear_bindings(lStmt);
    for (size_t i = 0; i < aParams.size(); ++i) {
      const int lIndex = static_cast<int>(i + 1);
      int lRc = SQLITE_OK;
      if (std::holds_alternative<std::nullptr_t>(aParams[i])) {
        lRc = sqlite3_bind_null(lStmt, lIndex);
      } else if (const auto* lInt = std::get_if<int64_t>(&aParams[i])) {
        lRc = sqlite3_bind_int64(lStmt, lIndex, *lInt);
      } else {
        const std::string& lText = std::get<std::string>(aParams[i]);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the cached statement keeps no pointer
        // into aParams.
        lRc = sqlite3_bind_text(lStmt, lIndex, lText.data(), static_cast<int>(lText.size()), SQLITE_TRANSIENT);
      }
      if (lRc != SQLITE_OK) Fail("bind");
    }
    SqlResult lResult;
    const int lColumns = sqlite3_column_count(lStmt);
    for (;;) {
      const int lRc = sqlite3_step(lStmt);
      if (lRc == SQLITE_DONE) break;
      if (lRc != SQLITE_ROW) {
        // The statement stays in the cache, so it is reset even on failure; the step's own code is
        // passed on to decide about a retry.
        sqlite3_reset(lStmt);
        Fail("step", lRc);
      }
      SqlRow lRow;
      lRow.reserve(static_cast<size_t>(lColumns));
      for (int c = 0; c < lColumns; ++c) {
        if (sqlite3_column_type(lStmt, c) == SQLITE_NULL) {
          lRow.emplace_back(std::nullopt);
        } else {
          // The text is fetched before its length: an integer 42 is first converted to "42", and
          // the byte count is then 2.
          const auto* lText = reinterpret_cast<const char*>(sqlite3_column_text(lStmt, c));
          lRow.emplace_back(std::string(lText, static_cast<size_t>(sqlite3_column_bytes(lStmt, c))));
        }
      }
      lResult.rows.push_back(std::move(lRow));
    }
    lResult.changed = sqlite3_changes64(mDb);
    // An unreset statement would stay active and could hold its read lock; the rows are already
    // copied.
    sqlite3_reset(lStmt);
    return lResult;
  }

  void Script(std::string_view aSql) override {
    char* lError = nullptr;
    const std::string lSql(aSql);
    const int lRc = sqlite3_exec(mDb, lSql.c_str(), nullptr, nullptr, &lError);
    if (lRc != SQLITE_OK) {
      std::string lWhy = lError ? lError : sqlite3_errstr(lRc);
      sqlite3_free(lError);
      throw DatabaseError("SQLite: " + lWhy, lRc == SQLITE_BUSY || lRc == SQLITE_LOCKED);
    }
  }
  void Begin() override { Script("BEGIN IMMEDIATE"); }
  // No lock is taken until the first statement, so a later write can still fail as busy, which
  // Store answers by running the work again.
  void BeginRead() override { Script("BEGIN DEFERRED"); }
  void Commit() override { Script("COMMIT"); }
  void Rollback() override {
    // Some SQLite errors end the transaction by themselves; autocommit being on again means there
    // is nothing left to roll back.
    if (!sqlite3_get_autocommit(mDb)) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  std::string_view Kind() const override { return "sqlite"; }

 private:
  // $N becomes ?N; the statement is prepared once per connection.
  sqlite3_stmt* Prepared(std::string_view aSql) {
    for (auto& [lSql, lStmt] : mCache)
      if (lSql == aSql) return lStmt;
    std::string lSql(aSql);
    // $2 becomes ?2, a numbered parameter, so one value may be used several times. The cache keeps
    // the unchanged text, which is what lookups compare.
    for (char& lC : lSql)
      if (lC == '$') lC = '?';
    sqlite3_stmt* lStmt = nullptr;
    if (sqlite3_prepare_v2(mDb, lSql.c_str(), static_cast<int>(lSql.size()), &lStmt, nullptr) != SQLITE_OK)
      Fail("prepare");
    mCache.emplace_back(std::string(aSql), lStmt);
    return lStmt;
  }
  [[noreturn]] void Fail(const char* aStep, int aRc = 0) {
    const int lRc = aRc ? aRc : sqlite3_errcode(mDb);
    // The low byte is the primary code: the extended code 517 (2 * 256 + 5) gives 5, SQLITE_BUSY,
    // and so counts as a retry.
    const int lPrimary = lRc & 0xff;
    throw DatabaseError(std::string("SQLite ") + aStep + ": " + sqlite3_errmsg(mDb),
                        lPrimary == SQLITE_BUSY || lPrimary == SQLITE_LOCKED);
  }

  sqlite3* mDb = nullptr;
  std::vector<std::pair<std::string, sqlite3_stmt*>> mCache;
};

// ---- PostgreSQL ----

class PostgresConnection : public Connection {
 public:
  explicit PostgresConnection(const std::string& aAddress) {
    mConn = PQconnectdb(aAddress.c_str());
    if (!mConn || PQstatus(mConn) != CONNECTION_OK) {
      // PQfinish is due even after a failed connect and frees the message, hence the copy.
      std::string lWhy = mConn ? PQerrorMessage(mConn) : "out of memory";
      PQfinish(mConn);
      mConn = nullptr;
      while (!lWhy.empty() && std::isspace(static_cast<unsigned char>(lWhy.back()))) lWhy.pop_back();
      throw DatabaseError("cannot connect to PostgreSQL: " + lWhy, false);
    }
    // Notices (a table that already exists, ...) stay out of the program's output.
    PQsetNoticeProcessor(mConn, [](void*, const char*) {}, nullptr);
  }
  ~PostgresConnection() override { PQfinish(mConn); }

  SqlResult Query(std::string_view aSql, const std::vector<SqlValue>& aParams) override {
    // Sized once and not resized, so the c_str() pointers kept in lValues stay valid until the
    // call. An entry left null is sent as SQL NULL.
    std::vector<std::string> lTexts(aParams.size());
    std::vector<const char*> lValues(aParams.size(), nullptr);
    for (size_t i = 0; i < aParams.size(); ++i) {
      if (const auto* lInt = std::get_if<int64_t>(&aParams[i])) {
        lTexts[i] = std::to_string(*lInt);
        lValues[i] = lTexts[i].c_str();
      } else if (const auto* lText = std::get_if<std::string>(&aParams[i])) {
        // Parameters go to libpq as zero-terminated text, which would end at the first NUL.
        if (lText->find('\0') != std::string::npos) throw DatabaseError("a text holds a NUL character", false);
        lValues[i] = lText->c_str();
      }
    }
    // Each statement is prepared once per connection (parsed and planned once), up to a few hundred.
    const std::string lSql(aSql);
    PGresult* lRes = nullptr;
    auto lIt = mPrepared.find(lSql);
    if (lIt == mPrepared.end() && mPrepared.size() < kMaxPrepared) {
      // Names run s0, s1, ... by map size. The map only grows or is emptied with its session, so
      // no name is taken twice; prepared statements also outlive a rollback.
      const std::string lName = "s" + std::to_string(mPrepared.size());
      Check(PQprepare(mConn, lName.c_str(), lSql.c_str(), static_cast<int>(aParams.size()), nullptr), true);
      lIt = mPrepared.emplace(lSql, lName).first;
    }
    if (lIt != mPrepared.end())
      lRes = PQexecPrepared(mConn, lIt->second.c_str(), static_cast<int>(aParams.size()), lValues.data(), nullptr, nullptr, 0);
    else
      lRes = PQexecParams(mConn, lSql.c_str(), static_cast<int>(aParams.size()), nullptr, lValues.data(), nullptr,
                          nullptr, 0);
    // The result is still needed here, so Check frees it only when it throws.
    Check(lRes);
    SqlResult lResult;
    const int lRows = PQntuples(lRes), lColumns = PQnfields(lRes);
    lResult.rows.reserve(static_cast<size_t>(lRows));
    for (int r = 0; r < lRows; ++r) {
      SqlRow lRow;
      lRow.reserve(static_cast<size_t>(lColumns));
      for (int c = 0; c < lColumns; ++c) {
        if (PQgetisnull(lRes, r, c))
          lRow.emplace_back(std::nullopt);
        else
          lRow.emplace_back(std::string(PQgetvalue(lRes, r, c), static_cast<size_t>(PQgetlength(lRes, r, c))));
      }
      lResult.rows.push_back(std::move(lRow));
    }
    // The count is text inside the result, empty for commands without one, so it is read before
    // PQclear.
    const char* lChanged = PQcmdTuples(lRes);
    lResult.changed = (lChanged && *lChanged) ? std::atoll(lChanged) : 0;
    PQclear(lRes);
    return lResult;
  }

  void Script(std::string_view aSql) override {
    const std::string lSql(aSql);
    Check(PQexec(mConn, lSql.c_str()), true);
  }
  void Begin() override { Script("BEGIN"); }
  void Commit() override { Script("COMMIT"); }
  void Rollback() override {
    // After an error PostgreSQL accepts little but a rollback; a connection that was just reset is
    // idle and needs none.
    if (PQtransactionStatus(mConn) != PQTRANS_IDLE) PQclear(PQexec(mConn, "ROLLBACK"));
  }
  std::string_view Kind() const override { return "postgresql"; }

 private:
  // Takes over aRes on failure, and on success only with aClear. A null result counts as a fatal
  // error without a retry.
  void Check(PGresult* aRes, bool aClear = false) {
    const ExecStatusType lStatus = aRes ? PQresultStatus(aRes) : PGRES_FATAL_ERROR;
    if (lStatus == PGRES_COMMAND_OK || lStatus == PGRES_TUPLES_OK) {
      if (aClear) PQclear(aRes);
      return;
    }
    const char* lState = aRes ? PQresultErrorField(aRes, PG_DIAG_SQLSTATE) : nullptr;
    // 40001 serialization failure, 40P01 deadlock: the transaction may run again.
    const bool lRetry = lState && (std::strcmp(lState, "40001") == 0 || std::strcmp(lState, "40P01") == 0);
    // The message is copied before PQreset can replace it, and lRetry is settled before PQclear
    // frees the state text.
    std::string lWhy = PQerrorMessage(mConn);
    PQclear(aRes);
    while (!lWhy.empty() && std::isspace(static_cast<unsigned char>(lWhy.back()))) lWhy.pop_back();
    if (PQstatus(mConn) == CONNECTION_BAD) {
      // Reconnects so that the pooled object can serve again; the error is still thrown, as the
      // transaction ended with the old session.
      PQreset(mConn);
      mPrepared.clear();  // a new session has none of them
    }
    throw DatabaseError("PostgreSQL: " + lWhy, lRetry);
  }

  static constexpr size_t kMaxPrepared = 256;
  PGconn* mConn = nullptr;
  std::unordered_map<std::string, std::string> mPrepared;  // statement text -> prepared name
};

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& aFile) { return std::make_unique<SqliteConnection>(aFile); }
std::unique_ptr<Connection> OpenPostgres(const std::string& aAddress) {
  return std::make_unique<PostgresConnection>(aAddress);
}

}  // namespace backend
