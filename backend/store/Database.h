#pragma once
// One connection to the backend's SQL database, SQLite or PostgreSQL, behind one small interface, so
// the service's statements are written once. Statements use $1, $2, ... for their parameters (the
// SQLite connection rewrites them to ?1, ?2, ...); results come back as text, NULL as nullopt.
//
// Failures throw DatabaseError; a statement never runs with outside text spliced into it.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace backend {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;

struct SqlResult {
  std::vector<SqlRow> rows;
  int64_t changed = 0;  // rows inserted, updated or deleted
  bool Empty() const { return rows.empty(); }
  // Row aRow, column aColumn as text ("" for NULL) or as a number (0 for NULL).
  std::string Text(size_t aRow, size_t aColumn) const;
  int64_t Int(size_t aRow, size_t aColumn) const;
  bool IsNull(size_t aRow, size_t aColumn) const { return !rows.at(aRow).at(aColumn).has_value(); }
};

class DatabaseError : public std::runtime_error {
 public:
  // aRetry: a lock or serialization conflict; the whole transaction may be run again.
  DatabaseError(const std::string& aWhat, bool aRetry) : std::runtime_error(aWhat), mRetry(aRetry) {}
  bool Retry() const { return mRetry; }

 private:
  bool mRetry;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual SqlResult Query(std::string_view aSql, const std::vector<SqlValue>& aParams = {}) = 0;
  // Statements without parameters, several separated by ';' (migrations).
  virtual void Script(std::string_view aSql) = 0;
  virtual void Begin() = 0;  // a write transaction (SQLite: BEGIN IMMEDIATE)
  // A transaction that mostly reads (SQLite: BEGIN DEFERRED, beside the writer; it takes the write lock
  // only if it writes after all).
  virtual void BeginRead() { Begin(); }
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual std::string_view Kind() const = 0;  // "sqlite" or "postgresql"
};

// aFile: a file name, or ":memory:" (one connection only then). WAL journal, 5 s busy wait.
std::unique_ptr<Connection> OpenSqlite(const std::string& aFile);
// aAddress: a libpq connection address ("postgresql://user@host:port/db" or "host=... dbname=...").
std::unique_ptr<Connection> OpenPostgres(const std::string& aAddress);

}  // namespace backend
