/*
 * Passes the player data's backend calls either to an installed object or to a stateless adapter
 * over PlayFabManager. The choice is made anew at every BackendInstance call, so installing calls
 * or losing the manager takes effect at the next one.
 */
#include "online/PlayerOnline.h"

#include "online/PlayFabManager.h"

namespace PlayerOnline {
namespace {
std::shared_ptr<Backend>& BackendSlot() {
  static std::shared_ptr<Backend> sBackend;
  return sBackend;
}

// The backend manager's wrappers, while one exists.
class ManagerBackend final : public Backend {
 public:
  void SetUserData(const std::map<std::string, std::string>& aData, std::function<void()> aOnSuccess,
                   std::function<void(std::string)> aOnError) override {
    // The manager is looked up again here because a caller may still hold the adapter after the
    // manager has gone; the call then does nothing and neither callback runs.
    if (PlayFabManager* lManager = PlayFabManager::Instance())
      lManager->SetUserData(
          aData,
          [lOk = std::move(aOnSuccess)](const nlohmann::json&) {
            if (lOk) lOk();
          },
          [lError = std::move(aOnError)](const backend::Error& aError) {
            if (lError) lError(aError.Report());
          });
  }
  void GetServerTime(std::function<void(DateTime)> aOnSuccess, std::function<void(std::string)> aOnError) override {
    if (PlayFabManager* lManager = PlayFabManager::Instance())
      lManager->GetServerTime(
          [lOk = std::move(aOnSuccess)](const PlayFabManager::DateTimeWrapper&) {
            // The answer's own text is ignored: the manager has already stored it as its clock,
            // which is read here.
            if (lOk) lOk(PlayFabManager::ServerTime());
          },
          [lError = std::move(aOnError)](const backend::Error& aError) {
            if (lError) lError(aError.Report());
          });
  }
};
}  // namespace

Backend* BackendInstance() {
  if (Backend* lInstalled = BackendSlot().get()) return lInstalled;
  static ManagerBackend sManager;
  return PlayFabManager::Instance() ? &sManager : nullptr;
}

bool BackendManagerExists() { return BackendInstance() || PlayFabManager::Instance(); }

DateTime ServerTime() { return DateTime::SpecifyKind(PlayFabManager::ServerTime(), DateTimeKind::Utc); }

std::shared_ptr<Backend> InstallBackend(std::shared_ptr<Backend> aBackend) {
  // After the swap the parameter holds the previous calls, so returning it lets the caller put
  // them back later.
  std::swap(BackendSlot(), aBackend);
  return aBackend;
}

}  // namespace PlayerOnline
