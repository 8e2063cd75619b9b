#pragma once
// The store's content records: sellable store ids with fallback prices and discount windows
// (PurchaseId), products with their rewards (InAppPurchaseData, InAppPurchase) and the special-offer
// definitions (SpecialOffer). They are read from the store content file and from the backend's hotfix.
#include <string>
#include <vector>

#include "app/playerdata/InAppPurchaseReward.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Json.h"

struct PurchaseId {
  std::string id;                 // store product id; also the backend catalogue item id
  float cost = 0;                 // fallback price, shown as "$" + the number
  bool overrideDefaultId = false; // may take a product's default id's place on a store tile
  bool isDiscountId = false;      // offered only inside its discount window
  float discountPercent = 0;      // "N% OFF" from its floor while the window is open, when above 0
  std::string discountTimeBegin;  // window, time-stamp texts
  std::string discountTimeEnd;
  // The window's ends; a text that does not parse is the earliest date-time.
  DateTime DiscountTimeBegin() const;
  DateTime DiscountTimeEnd() const;
};
JR_JSON_RECORD(PurchaseId, id, cost, overrideDefaultId, isDiscountId, discountPercent, discountTimeBegin, discountTimeEnd)

struct InAppPurchaseData {
  std::vector<std::string> purchaseIds;               // every store id of the product, in tile priority order
  std::vector<InAppPurchaseReward> purchaseRewards;   // what one purchase grants, in display order
  float infiniteLifeHours = 0;
};
JR_JSON_RECORD(InAppPurchaseData, purchaseIds, purchaseRewards, infiniteLifeHours)

// A registered product: its content (replaced in place by merges) and the event raised on every grant.
struct InAppPurchase {
  InAppPurchaseData data;
  Event<> onPurchaseComplete;
};

struct SpecialOffer {
  std::string offerId;
  std::string purchaseId;
  int minLevelRequirement = 0;
  int failAmountRequirement = 0;
  float daysActive = 0;
  float cost = 0;
  int salePercentage = 0;
};
JR_JSON_RECORD(SpecialOffer, offerId, purchaseId, minLevelRequirement, failAmountRequirement, daysActive, cost,
               salePercentage)

// The price text of a fallback cost: "$" + at most seven significant digits, no trailing zeros.
std::string FallbackPriceText(float aCost);
