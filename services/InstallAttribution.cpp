/*
 * Keeps one process-wide record of purchase reports and the uninstall token, built by the first
 * call of Current and destroyed by Reset, so a reference taken before a Reset must not be used
 * after it.
 */
#include "services/InstallAttribution.h"

#include <memory>
#include <utility>

#include "engine/Log.h"

namespace {
std::unique_ptr<InstallAttribution>& Slot() {
  static std::unique_ptr<InstallAttribution> sAttribution;
  return sAttribution;
}
}  // namespace

InstallAttribution& InstallAttribution::Current() {
  if (!Slot()) Slot() = std::make_unique<InstallAttribution>();
  return *Slot();
}

void InstallAttribution::Reset() { Slot().reset(); }

void InstallAttribution::ValidateAndSendInAppPurchase(PurchaseReport aReport) {
  // The line is built before the move below takes the report's texts.
  Log::Info("Attribution: purchase reported (" + aReport.price + " " + aReport.currency + ")");
  purchaseReports.push_back(std::move(aReport));
}

void InstallAttribution::UpdateServerUninstallToken(const std::string& aToken) {
  Log::Info(aToken.empty() ? "Attribution: uninstall tracking off" : "Attribution: uninstall token reported");
  uninstallToken = aToken;
}
