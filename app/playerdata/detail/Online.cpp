/*
 * Holds the installed backend in one static slot and answers for the online state from it and the
 * PlayFab manager.
 */
#include "app/playerdata/detail/Online.h"

#include "online/PlayFabManager.h"

namespace PlayerOnline {
namespace {
std::shared_ptr<Backend>& BackendSlot() {
  static std::shared_ptr<Backend> sBackend;
  return sBackend;
}
}  // namespace

Backend* BackendInstance() { return BackendSlot().get(); }

bool BackendManagerExists() { return BackendInstance() || PlayFabManager::Instance(); }

DateTime ServerTime() { return DateTime::SpecifyKind(PlayFabManager::ServerTime(), DateTimeKind::Utc); }

std::shared_ptr<Backend> InstallBackend(std::shared_ptr<Backend> aBackend) {
  // The swap leaves the previous backend in aBackend, so the caller gets it back and can reinstall
  // it.
  std::swap(BackendSlot(), aBackend);
  return aBackend;
}

}  // namespace PlayerOnline
