#pragma once
// The rows of a query on a backend store, each as its columns' texts: what tests read back from the
// backend's database.
#include <string>
#include <vector>

#include "backend/store/Store.h"

inline std::vector<std::vector<std::string>> StoreRows(backend::Store& aStore, const std::string& aSql,
                                                       const std::vector<backend::SqlValue>& aParams = {}) {
  std::vector<std::vector<std::string>> lRows;
  aStore.Transaction([&](backend::Connection& aDb) {
    const backend::SqlResult lResult = aDb.Query(aSql, aParams);
    for (size_t r = 0; r < lResult.rows.size(); ++r) {
      std::vector<std::string> lRow;
      for (size_t c = 0; c < lResult.rows[r].size(); ++c) lRow.push_back(lResult.Text(r, c));
      lRows.push_back(std::move(lRow));
    }
  });
  return lRows;
}
