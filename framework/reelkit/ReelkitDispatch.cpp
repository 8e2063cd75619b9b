/*
 * Keeps identifier and handle pairs in a plain vector and finds entries by linear search.
 * Registering overwrites or appends; both kinds of delivery resolve the handle just before the
 * call, so a controller destroyed by then is skipped.
 */
#include "framework/reelkit/ReelkitDispatch.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/reelkit/ReelkitController.h"

namespace Brassfern::Reelkit {

ReelkitDispatch& ReelkitDispatch::GetInstance() {
  static ReelkitDispatch sInstance;
  return sInstance;
}

void ReelkitDispatch::RegisterController(ReelkitController& aController) {
  auto lIt = std::find_if(allControllers.begin(), allControllers.end(),
                          [&](const auto& aEntry) { return aEntry.first == aController.identifier; });
  // Overwriting keeps the walk order: registering a, b and then a again leaves a first, now
  // pointing to the newer controller.
  if (lIt != allControllers.end())
    lIt->second = &aController;
  else
    allControllers.emplace_back(aController.identifier, &aController);
}

void ReelkitDispatch::Trigger(std::string_view aValue, bool aStopOnFirst) {
  // Walk a snapshot: a controller reached here may register another.
  const auto lSnapshot = allControllers;
  for (const auto& [lIdentifier, lController] : lSnapshot) {
    if (ReelkitController* lLive = lController.Get()) lLive->Trigger(aValue);
    // Stops after the first entry, not the first delivery: a destroyed controller in front still
    // ends the walk.
    if (aStopOnFirst) break;
  }
}

void ReelkitDispatch::Trigger(std::string_view aValue, std::string_view aIdentifier) {
  auto lIt = std::find_if(allControllers.begin(), allControllers.end(),
                          [&](const auto& aEntry) { return aEntry.first == aIdentifier; });
  if (lIt == allControllers.end()) {
    Log::ErrorF("ReelkitDispatch: no controller registered as \"{}\"; \"{}\" was not delivered", aIdentifier,
                aValue);
    return;
  }
  if (ReelkitController* lLive = lIt->second.Get()) lLive->Trigger(aValue);
}

}  // namespace Brassfern::Reelkit
