#pragma once
// The install-attribution SDK's stand-in: the game reports each store purchase for validation and the
// messaging token for uninstall tracking. It keeps the reports of this process for the program and
// the tests to read (newest last) and writes one line per report, never the signature, the purchase
// record or the token. Nothing is sent anywhere; the answers are not used by the game.
#include <map>
#include <string>
#include <vector>

class InstallAttribution {
 public:
  struct PurchaseReport {
    std::string publicKey;     // the store licence public key the game holds (a setting)
    std::string signature;     // the store's signature over purchaseData
    std::string purchaseData;  // the purchase record (the receipt's inner layer)
    std::string price;         // the localized price as decimal text
    std::string currency;      // ISO currency code
    std::map<std::string, std::string> additionalParameters;
  };

  // The process's SDK (made on first use).
  static InstallAttribution& Current();
  static void Reset();

  void ValidateAndSendInAppPurchase(PurchaseReport aReport);
  void UpdateServerUninstallToken(const std::string& aToken);

  const std::vector<PurchaseReport>& PurchaseReports() const { return purchaseReports; }
  const std::string& UninstallToken() const { return uninstallToken; }

 private:
  std::vector<PurchaseReport> purchaseReports;
  std::string uninstallToken;
};
