#pragma once
// The grant-once record of store purchases: the backend inventory instances the purchase controller
// has granted and not seen consumed yet. It is saved with the player's save ("grantedPurchases"), so
// the grant and its record reach the disk together; the player data clears it when it is made and the
// save's read fills it.
#include <string>
#include <vector>

namespace PurchaseGrants {
std::vector<std::string>& Recorded();
}  // namespace PurchaseGrants
