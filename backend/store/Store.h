#pragma once
// The backend's store: a database address, a pool of connections to it, the schema's versioned
// migrations, and transactions. Every operation of the service runs as one Transaction.
//
// Addresses: "sqlite:FILE" (FILE may be ":memory:", one connection then), "postgresql://..." or
// "postgres://..." (libpq's address form).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/store/Database.h"

namespace backend {

class Store {
 public:
  // Opens the store and brings its schema up to date; throws DatabaseError (an unknown address kind
  // too, with a line saying which kinds there are).
  static std::shared_ptr<Store> Open(const std::string& aAddress);

  // Runs aWork inside one transaction on a pooled connection: committed when aWork returns, rolled back
  // when it throws (the exception goes on). A lock or serialization conflict runs it again, up to 5 times.
  // aMostlyReads: the work seldom writes; on SQLite it then runs beside the writer instead of taking
  // its turn (a conflict when it does write runs it again as a writer).
  void Transaction(const std::function<void(Connection&)>& aWork, bool aMostlyReads = false);

  std::string_view Kind() const { return mKind; }
  // The schema version the store is at (the number of migrations applied).
  int SchemaVersion();
  static int LatestSchemaVersion();

  // For tests of the PostgreSQL store: drops every table of the schema (an empty database again).
  void DropEverything();

 private:
  Store(std::string aKind, std::string aTarget);
  std::unique_ptr<Connection> Take();
  void Give(std::unique_ptr<Connection> aConnection);
  void Migrate();

  std::string mKind;    // "sqlite" or "postgresql"
  std::string mTarget;  // the file or the libpq address
  size_t mMaxIdle = 16;
  std::mutex mMutex;
  std::vector<std::unique_ptr<Connection>> mIdle;
  std::unique_ptr<Connection> mOnly;  // ":memory:": the one connection
  std::mutex mOnlyMutex;
  // SQLite runs one write transaction at a time: the callers of one process queue here in turn
  // instead of polling the file's lock (whose back-off sleeps up to 100 ms a try).
  std::mutex mSqliteTurn;
};

}  // namespace backend
