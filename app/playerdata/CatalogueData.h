#pragma once
// The items the player owns of one catalogue, in the order bought.
#include <string>
#include <vector>

#include "engine/Json.h"

class CatalogueData {
 public:
  CatalogueData() = default;
  explicit CatalogueData(std::string aCatalogue) : id(std::move(aCatalogue)) {}

  const std::string& ID() const { return id; }
  const std::vector<std::string>& Items() const { return data; }
  // Appends an item not yet listed; false when it is.
  bool TryAdd(const std::string& aItem);
  bool Contains(const std::string& aItem) const;
  // Activates every owned item the item manager knows, in list order.
  void ActivateAllItems() const;

 private:
  std::string id;                 // catalogue id
  std::vector<std::string> data;  // owned item ids

  JR_JSON_RECORD_FRIEND(CatalogueData, id, data)
};
